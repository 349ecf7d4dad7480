// Form05's catalogue entry page with nothing entered: the upper page on a green
// grid, the empty dark description panel across the screen with its tab, and
// the toolbar of page buttons at the foot.

#include "assets/pictures/canvas.h"
#include "assets/pictures/pictures.h"

#include <cstdlib>

namespace zrkn::pictures {
namespace {

constexpr Rgb kBlack{0, 0, 0};
constexpr Rgb kPageGreen{96, 176, 104};
constexpr Rgb kGridGreen{72, 148, 82};
constexpr Rgb kWhite{248, 248, 248};
constexpr Rgb kInk{40, 44, 52};
constexpr Rgb kFaintRule{200, 204, 212};

constexpr Rgb kPanelGrey{168, 172, 180};
constexpr Rgb kPanelEdge{96, 100, 112};
constexpr Rgb kHexGreen{64, 192, 100};
constexpr Rgb kHexEdge{24, 96, 48};

constexpr Rgb kTabBlack{25, 25, 25};
constexpr Rgb kStripe{176, 208, 48};
constexpr Rgb kTopEdge{22, 22, 24};
constexpr Rgb kDescription{56, 56, 56};
constexpr Rgb kBottomEdge{20, 20, 22};

constexpr Rgb kToolbar{44, 48, 68};
constexpr Rgb kButtonFace{196, 200, 212};
constexpr Rgb kButtonEdge{20, 22, 32};
constexpr Rgb kTabFace{112, 120, 156};
constexpr Rgb kHighlight{248, 208, 64};
constexpr Rgb kCross{216, 40, 40};
constexpr Rgb kReturn{48, 100, 220};

// The page's green ground, ruled in squares of 8 pixels.
void gridGround(Canvas& c, int y0, int y1) {
    c.fill(0, 255, y0, y1, kPageGreen);
    c.rule(0, 255, y0, y1, 0, 0, 8, kGridGreen);
}

// Fills x0..x1 by y0..y1 with its top-left and bottom-right corners cut away
// diagonally by cut pixels.
void cutCornerFill(Canvas& c, int x0, int x1, int y0, int y1, int cut, Rgb colour) {
    for (int y = y0; y <= y1; ++y) {
        const int left = x0 + std::max(0, cut - (y - y0));
        const int right = x1 - std::max(0, cut - (y1 - y));
        c.rowAcross(left, right, y, colour);
    }
}

// The header panel at the left: grey, two corners cut, ruler ticks along its
// long edges, the page title and an empty number and name.
void headerPanel(Canvas& c) {
    constexpr int x0 = 0, x1 = 125, y0 = 8, y1 = 87, cut = 8;
    cutCornerFill(c, x0, x1, y0, y1, cut, kPanelEdge);
    cutCornerFill(c, x0 + 1, x1 - 1, y0 + 1, y1 - 1, cut, kPanelGrey);
    for (int x = x0 + cut + 2; x <= x1 - cut - 2; x += 4) {
        const int length = x % 8 == 2 ? 3 : 2;
        c.columnDown(x, y0 + 1, y0 + length, kPanelEdge);
        c.columnDown(x, y1 - length, y1 - 1, kPanelEdge);
    }
    c.letter(22, 16, "Zarkolog", kInk);
    c.letter(10, 36, "No.", kInk);
    c.rowAcross(30, 62, 43, kPanelEdge);
    c.letter(10, 56, "Name", kInk);
    c.rowAcross(36, 92, 63, kPanelEdge);
}

// The green hexagon at the header panel's upper right, x 104..121, y 9..25.
void hexagon(Canvas& c) {
    constexpr int x0 = 104, x1 = 121, y0 = 9, y1 = 25, middle = (y0 + y1) / 2;
    for (int y = y0; y <= y1; ++y) {
        const int inset = std::abs(y - middle) / 2;
        c.rowAcross(x0 + inset, x1 - inset, y, kHexEdge);
        if (y > y0 && y < y1)
            c.rowAcross(x0 + inset + 1, x1 - inset - 1, y, kHexGreen);
    }
    c.fill(111, 114, 15, 19, kHexEdge);
}

// The large data panel at the right: a dark title tab over a white body with
// a dark outline and empty ruled fields.
void dataPanel(Canvas& c) {
    c.fill(126, 178, 4, 13, kInk);
    c.letter(130, 6, "Data", kWhite);
    c.fill(126, 249, 14, 109, kInk);
    c.fill(127, 248, 15, 108, kWhite);
    int y = 22;
    for (std::string_view field : {"Type", "Height", "Weight", "Area", "Seen"}) {
        c.letter(146, y, field, kInk);
        c.rowAcross(146, 243, y + 10, kFaintRule);
        y += 17;
    }
}

// The small picture box: a fine grid under a dark title tab, drawn over the
// edges of both panels.
void pictureBox(Canvas& c) {
    c.fill(100, 118, 43, 48, kInk);
    c.fill(104, 114, 45, 46, kFaintRule);
    c.fill(100, 139, 49, 83, kInk);
    c.fill(101, 138, 50, 82, kWhite);
    c.rule(101, 138, 50, 82, 104, 53, 4, kFaintRule);
}

// The near-black tab rising from the description panel's top-left corner,
// its right end slanting out from x 51 to x 55, with three stripes.
void descriptionTab(Canvas& c) {
    for (int row = 0; row < 6; ++row) {
        const int y = 109 + row;
        const int shift = row * 4 / 5;
        c.rowAcross(0, 51 + shift, y, kTabBlack);
        for (int stripe = 0; stripe < 3; ++stripe)
            c.rowAcross(40 + 4 * stripe + shift, 41 + 4 * stripe + shift, y, kStripe);
    }
}

void button(Canvas& c, int x0, int x1, Rgb face) {
    c.fill(x0, x1, 171, 188, kButtonEdge);
    c.fill(x0 + 1, x1 - 1, 172, 187, face);
    c.rowAcross(x0 + 1, x1 - 1, 172, {255, 255, 255});
}

// A triangle pointing left (direction -1) or right (+1), its flat side at x.
void arrowHead(Canvas& c, int x, int yMiddle, int direction, int size, Rgb colour) {
    for (int i = 0; i < size; ++i)
        c.columnDown(x + direction * i, yMiddle - (size - 1 - i), yMiddle + (size - 1 - i), colour);
}

void toolbar(Canvas& c) {
    c.fill(0, 255, 169, 190, kToolbar);
    c.rowAcross(0, 255, 191, kBlack);

    button(c, 2, 17, kButtonFace);
    arrowHead(c, 12, 180, -1, 5, kInk);
    button(c, 20, 35, kButtonFace);
    arrowHead(c, 25, 180, +1, 5, kInk);

    int x = 39;
    bool first = true;
    for (std::string_view page : {"Info", "Area", "Form", "Cry"}) {
        button(c, x, x + 29, first ? kHighlight : kTabFace);
        const int width = Canvas::letterWidth(page) - 1;
        c.letter(x + (30 - width) / 2, 177, page, first ? kInk : kWhite);
        x += 31;
        first = false;
    }

    button(c, 170, 187, kButtonFace);
    c.outline(174, 183, 175, 184, kInk);

    button(c, 194, 211, kButtonFace);
    for (int i = 0; i < 10; ++i) {
        c.rowAcross(197 + i, 198 + i, 175 + i, kCross);
        c.rowAcross(207 - i, 208 - i, 175 + i, kCross);
    }

    button(c, 218, 253, kButtonFace);
    c.fill(240, 241, 175, 182, kReturn);
    c.fill(232, 241, 181, 182, kReturn);
    arrowHead(c, 232, 181, -1, 5, kReturn);
}

} // namespace

QImage drawQkCatalogue() {
    Canvas c(kPageGreen);
    gridGround(c, 0, 114);
    headerPanel(c);
    hexagon(c);
    dataPanel(c);
    pictureBox(c);

    descriptionTab(c);
    c.rowAcross(0, 255, 115, kTopEdge);
    c.fill(0, 255, 116, 163, kDescription);
    c.rowAcross(0, 255, 164, kBottomEdge);
    c.fill(0, 255, 165, 167, kPageGreen);
    c.rowAcross(0, 255, 168, kBlack);
    toolbar(c);
    return c.finish();
}

} // namespace zrkn::pictures
