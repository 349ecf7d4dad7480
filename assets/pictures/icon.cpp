#include "assets/pictures/icon.h"

#include "assets/pictures/canvas.h"

#include <QPainter>

#include <cmath>

namespace zrkn::pictures {
namespace {

struct Inks {
    Rgb top, bottom; // the tile, shaded from top to bottom
    Rgb frame;       // the message frame
    Rgb text;
    Rgb caret;
};

constexpr Inks kFullInks{
    {58, 111, 196}, {29, 63, 128}, {255, 255, 255}, {43, 52, 64}, {224, 60, 49}};
constexpr Inks kSixteenInks{{0, 0, 128}, {0, 0, 128}, {255, 255, 255}, {0, 0, 0}, {255, 0, 0}};

// The design is laid out on a 16 x 16 grid of cells; a cell spans whole
// pixels at every size, so the 16-pixel picture is the grid itself.
class Grid {
public:
    Grid(Canvas& canvas, int size) : m_canvas(canvas), m_size(size) {}

    void cells(int gx0, int gx1, int gy0, int gy1, Rgb colour) {
        m_canvas.fill(edge(gx0), edge(gx1 + 1) - 1, edge(gy0), edge(gy1 + 1) - 1, colour);
    }

private:
    int edge(int g) const { return int(std::lround(g * m_size / 16.0)); }
    Canvas& m_canvas;
    int m_size;
};

// A message frame with three lines of text, the last one short and followed
// by the caret, and the frame's tail pointing down to the speaker.
QImage drawDesign(int size, const Inks& inks) {
    Canvas canvas(inks.top, size, size);
    canvas.shadeRows(0, size - 1, 0, size - 1, inks.top, inks.bottom);
    Grid grid(canvas, size);
    grid.cells(2, 13, 2, 2, inks.frame); // rounded corners: the corner cells stay tile
    grid.cells(1, 14, 3, 10, inks.frame);
    grid.cells(2, 13, 11, 11, inks.frame);
    grid.cells(3, 5, 12, 12, inks.frame);
    grid.cells(3, 4, 13, 13, inks.frame);
    grid.cells(3, 3, 14, 14, inks.frame);
    grid.cells(3, 12, 4, 4, inks.text);
    grid.cells(3, 12, 6, 6, inks.text);
    grid.cells(3, 8, 8, 8, inks.text);
    grid.cells(10, 10, 7, 9, inks.caret);
    return canvas.finish();
}

} // namespace

QImage drawIcon(int size, IconColours colours) {
    const Inks& inks = colours == IconColours::Sixteen ? kSixteenInks : kFullInks;
    // The largest picture holds the design in a transparent margin.
    const int margin = size == 64 ? 7 : 0;
    QImage icon(size, size, QImage::Format_ARGB32);
    icon.fill(Qt::transparent);
    QPainter painter(&icon);
    painter.drawImage(margin, margin, drawDesign(size - 2 * margin, inks));
    painter.end();
    return icon;
}

} // namespace zrkn::pictures
