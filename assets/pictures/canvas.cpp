/*
 * Paints small pictures onto one QImage through one QPainter that stays open from the constructor
 * until finish(), so finish() belongs after all drawing. Rectangles, lines, ruling, shading and
 * lettering come down to fill(), which takes inclusive corner coordinates; a single pixel goes to
 * the painter directly. Lettering looks each character up in a constant table of dot patterns and
 * fills one block per dot. Text runs on to the right from its starting corner and never wraps.
 */
#include "assets/pictures/canvas.h"

#include <algorithm>
#include <array>
#include <cctype>

namespace zrkn::pictures {
namespace {

struct Glyph {
    char c;
    // Top row first; '#' is ink. Each row needs five characters, since letter() reads columns 0 to
    // 4 without checking the length.
    std::array<const char*, 7> rows;
};

// A plain 5 x 7 pixel font of our own for the sample lettering.
constexpr Glyph kGlyphs[] = {
    {'A', {" ### ", "#   #", "#   #", "#####", "#   #", "#   #", "#   #"}},
    {'B', {"#### ", "#   #", "#   #", "#### ", "#   #", "#   #", "#### "}},
    {'C', {" ### ", "#   #", "#    ", "#    ", "#    ", "#   #", " ### "}},
    {'D', {"#### ", "#   #", "#   #", "#   #", "#   #", "#   #", "#### "}},
    {'E', {"#####", "#    ", "#    ", "#### ", "#    ", "#    ", "#####"}},
    {'F', {"#####", "#    ", "#    ", "#### ", "#    ", "#    ", "#    "}},
    {'G', {" ### ", "#   #", "#    ", "# ###", "#   #", "#   #", " ####"}},
    {'H', {"#   #", "#   #", "#   #", "#####", "#   #", "#   #", "#   #"}},
    {'I', {" ### ", "  #  ", "  #  ", "  #  ", "  #  ", "  #  ", " ### "}},
    {'J', {"  ###", "   # ", "   # ", "   # ", "   # ", "#  # ", " ##  "}},
    {'K', {"#   #", "#  # ", "# #  ", "##   ", "# #  ", "#  # ", "#   #"}},
    {'L', {"#    ", "#    ", "#    ", "#    ", "#    ", "#    ", "#####"}},
    {'M', {"#   #", "## ##", "# # #", "# # #", "#   #", "#   #", "#   #"}},
    {'N', {"#   #", "#   #", "##  #", "# # #", "#  ##", "#   #", "#   #"}},
    {'O', {" ### ", "#   #", "#   #", "#   #", "#   #", "#   #", " ### "}},
    {'P', {"#### ", "#   #", "#   #", "#### ", "#    ", "#    ", "#    "}},
    {'Q', {" ### ", "#   #", "#   #", "#   #", "# # #", "#  # ", " ## #"}},
    {'R', {"#### ", "#   #", "#   #", "#### ", "# #  ", "#  # ", "#   #"}},
    {'S', {" ####", "#    ", "#    ", " ### ", "    #", "    #", "#### "}},
    {'T', {"#####", "  #  ", "  #  ", "  #  ", "  #  ", "  #  ", "  #  "}},
    {'U', {"#   #", "#   #", "#   #", "#   #", "#   #", "#   #", " ### "}},
    {'V', {"#   #", "#   #", "#   #", "#   #", "#   #", " # # ", "  #  "}},
    {'W', {"#   #", "#   #", "#   #", "# # #", "# # #", "# # #", " # # "}},
    {'X', {"#   #", "#   #", " # # ", "  #  ", " # # ", "#   #", "#   #"}},
    {'Y', {"#   #", "#   #", " # # ", "  #  ", "  #  ", "  #  ", "  #  "}},
    {'Z', {"#####", "    #", "   # ", "  #  ", " #   ", "#    ", "#####"}},
    {'0', {" ### ", "#   #", "#  ##", "# # #", "##  #", "#   #", " ### "}},
    {'1', {"  #  ", " ##  ", "  #  ", "  #  ", "  #  ", "  #  ", " ### "}},
    {'2', {" ### ", "#   #", "    #", "   # ", "  #  ", " #   ", "#####"}},
    {'3', {"#####", "   # ", "  #  ", "   # ", "    #", "#   #", " ### "}},
    {'4', {"   # ", "  ## ", " # # ", "#  # ", "#####", "   # ", "   # "}},
    {'5', {"#####", "#    ", "#### ", "    #", "    #", "#   #", " ### "}},
    {'6', {"  ## ", " #   ", "#    ", "#### ", "#   #", "#   #", " ### "}},
    {'7', {"#####", "    #", "   # ", "  #  ", " #   ", " #   ", " #   "}},
    {'8', {" ### ", "#   #", "#   #", " ### ", "#   #", "#   #", " ### "}},
    {'9', {" ### ", "#   #", "#   #", " ####", "    #", "   # ", " ##  "}},
    {'.', {"     ", "     ", "     ", "     ", "     ", " ##  ", " ##  "}},
    {',', {"     ", "     ", "     ", "     ", " ##  ", "  #  ", " #   "}},
    {'!', {"  #  ", "  #  ", "  #  ", "  #  ", "  #  ", "     ", "  #  "}},
    {'?', {" ### ", "#   #", "    #", "   # ", "  #  ", "     ", "  #  "}},
    {'\'', {"  #  ", "  #  ", " #   ", "     ", "     ", "     ", "     "}},
    {'-', {"     ", "     ", "     ", "#####", "     ", "     ", "     "}},
    {':', {"     ", " ##  ", " ##  ", "     ", " ##  ", " ##  ", "     "}},
    {'/', {"    #", "    #", "   # ", "  #  ", " #   ", "#    ", "#    "}},
    {'#', {" # # ", " # # ", "#####", " # # ", "#####", " # # ", " # # "}},
    {' ', {"     ", "     ", "     ", "     ", "     ", "     ", "     "}},
};

// Searches the table for the capital form of c; null means the font has no such character. The
// cast matters because toupper() is undefined for negative values other than EOF.
const Glyph* glyphOf(char c) {
    const char upper = char(std::toupper(static_cast<unsigned char>(c)));
    for (const Glyph& g : kGlyphs)
        if (g.c == upper)
            return &g;
    return nullptr;
}

// Interpolates one colour channel, multiplying before dividing so that the fraction is not lost
// early: from 58 to 29 at step 5 of 15 gives 58 - 145 / 15 = 49. A one-row shading has zero steps
// and simply takes from.
int channel(int from, int to, int step, int steps) {
    return steps == 0 ? from : from + (to - from) * step / steps;
}

} // namespace

Canvas::Canvas(Rgb background, int width, int height)
    : m_image(width, height, QImage::Format_RGB32) {
    // A new QImage holds undefined pixels, so the background has to cover it before anything is
    // drawn.
    m_image.fill(background.colour());
    m_painter.begin(&m_image);
    m_painter.setRenderHint(QPainter::Antialiasing, false);
}

void Canvas::pixel(int x, int y, Rgb colour) {
    if (m_image.rect().contains(x, y)) {
        m_painter.fillRect(x, y, 1, 1, colour.colour());
    }
}

void Canvas::fill(int x0, int x1, int y0, int y1, Rgb colour) {
    // A QRect made of two corner points includes both, so 3..12 is 10 pixels wide.
    m_painter.fillRect(QRect(QPoint(x0, y0), QPoint(x1, y1)), colour.colour());
}

void Canvas::outline(int x0, int x1, int y0, int y1, Rgb colour) {
    rowAcross(x0, x1, y0, colour);
    rowAcross(x0, x1, y1, colour);
    columnDown(x0, y0, y1, colour);
    columnDown(x1, y0, y1, colour);
}

void Canvas::rule(int x0, int x1, int y0, int y1, int firstColumn, int firstRow, int step,
                  Rgb colour) {
    // firstColumn may lie left of x0: counting starts there to keep the spacing and skips what
    // falls outside. With x0 = 10, x1 = 30, firstColumn = 4 and step = 8, columns 12, 20 and 28
    // are drawn. step must be positive for the loops to end.
    for (int x = firstColumn; x <= x1; x += step)
        if (x >= x0)
            columnDown(x, y0, y1, colour);
    for (int y = firstRow; y <= y1; y += step)
        if (y >= y0)
            rowAcross(x0, x1, y, colour);
}

void Canvas::shadeRows(int x0, int x1, int y0, int y1, Rgb from, Rgb to) {
    // Counts the gaps between rows, not the rows, so y0 gets exactly from and y1 exactly to.
    const int steps = y1 - y0;
    for (int y = y0; y <= y1; ++y) {
        const int i = y - y0;
        rowAcross(x0, x1, y,
                  {channel(from.r, to.r, i, steps), channel(from.g, to.g, i, steps),
                   channel(from.b, to.b, i, steps)});
    }
}

// Includes the blank column after the last letter, so it equals the distance letter() advances:
// six characters at sx = 1 take 36 pixels.
int Canvas::letterWidth(std::string_view text, int sx) {
    return int(text.size()) * 6 * sx;
}

int Canvas::letter(int x, int y, std::string_view text, Rgb ink, int sx, int sy) {
    for (char c : text) {
        // A character without a glyph draws nothing but still advances x, which keeps the result
        // in step with letterWidth().
        if (const Glyph* g = glyphOf(c)) {
            for (int row = 0; row < 7; ++row)
                for (int col = 0; col < 5; ++col)
                    if (g->rows[std::size_t(row)][col] == '#')
                        fill(x + col * sx, x + col * sx + sx - 1, y + row * sy,
                             y + row * sy + sy - 1, ink);
        }
        x += 6 * sx;
    }
    return x;
}

int Canvas::letterWithShadow(int x, int y, std::string_view text, Rgb ink, Rgb shadow, int sx,
                             int sy) {
    // The shadow goes first so that the ink covers it where they overlap; its offset stays one
    // pixel at any scale.
    letter(x + 1, y + 1, text, shadow, sx, sy);
    return letter(x, y, text, ink, sx, sy);
}

QImage Canvas::finish() {
    m_painter.end();
    return m_image;
}

} // namespace zrkn::pictures
