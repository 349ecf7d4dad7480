#pragma once

// A 256 x 192 screen picture under construction. Every place is an inclusive
// pixel rectangle x0..x1 by y0..y1 from the top-left corner, as the screens'
// frames are told.

#include <QImage>
#include <QPainter>

#include <string_view>

namespace zrkn::pictures {

struct Rgb {
    int r = 0;
    int g = 0;
    int b = 0;
    QColor colour() const { return QColor(r, g, b); }
};

class Canvas {
public:
    explicit Canvas(Rgb background, int width = 256, int height = 192);

    void pixel(int x, int y, Rgb colour);
    void fill(int x0, int x1, int y0, int y1, Rgb colour);
    void rowAcross(int x0, int x1, int y, Rgb colour) { fill(x0, x1, y, y, colour); }
    void columnDown(int x, int y0, int y1, Rgb colour) { fill(x, x, y0, y1, colour); }
    // A one-pixel outline around x0..x1 by y0..y1.
    void outline(int x0, int x1, int y0, int y1, Rgb colour);
    // Ruling across x0..x1 by y0..y1: a column every step pixels from
    // firstColumn on, and a row every step pixels from firstRow on.
    void rule(int x0, int x1, int y0, int y1, int firstColumn, int firstRow, int step, Rgb colour);
    // Rows y0..y1 shaded evenly from one colour to another.
    void shadeRows(int x0, int x1, int y0, int y1, Rgb from, Rgb to);

    // Lettering in the built-in pixel font, 5 x 7 cells scaled by sx, sy, one
    // cell of space between letters; lower case is drawn as capitals. With a
    // shadow, each ink pixel casts one below and to the right. Returns the
    // column after the last letter.
    int letter(int x, int y, std::string_view text, Rgb ink, int sx = 1, int sy = 1);
    int letterWithShadow(int x, int y, std::string_view text, Rgb ink, Rgb shadow, int sx = 1,
                         int sy = 1);
    static int letterWidth(std::string_view text, int sx = 1);

    // For free drawing of a scene: antialiasing is off unless a picture turns it on.
    QPainter& painter() { return m_painter; }
    QImage finish();

private:
    QImage m_image;
    QPainter m_painter;
};

} // namespace zrkn::pictures
