#include "assets/pictures/canvas.h"
#include "assets/pictures/pictures.h"

namespace zrkn::pictures {

// A small generic glyph: a page with a folded corner. The screen picture lies
// in front of it and the back button covers it, so it never shows.
QImage drawHiddenGlyph() {
    Canvas c({192, 192, 192}, 16, 16);
    c.fill(3, 12, 1, 14, {255, 255, 255});
    c.outline(3, 12, 1, 14, {0, 0, 0});
    c.fill(9, 12, 1, 4, {192, 192, 192});
    c.outline(9, 12, 1, 4, {0, 0, 0});
    for (int y = 6; y <= 12; y += 2)
        c.rowAcross(5, 10, y, {0, 0, 128});
    return c.finish();
}

} // namespace zrkn::pictures
