// Form04's dialogue screen: a question in the message frame across the bottom,
// a two-way choice in the choice frame above it at the right, over a dark
// background that turns from black to dark green.

#include "assets/pictures/canvas.h"
#include "assets/pictures/pictures.h"

namespace zrkn::pictures {
namespace {

constexpr Rgb kBlack{0, 0, 0};
constexpr Rgb kDarkGreen{11, 26, 7};
constexpr Rgb kBand{80, 80, 80};
constexpr Rgb kLine{192, 192, 192};
constexpr Rgb kInterior{248, 248, 248};
constexpr Rgb kShadow{160, 160, 160};

// The game's lettering: dark grey ink, light-grey shading, 16 rows a line.
constexpr Rgb kInk = kBand;
constexpr int kLinePitch = 16;

// A dialogue frame over x0..x1 by y0..y1: a dark band two rows high at the top
// and at the bottom, a light line just inside them that also forms the left
// and right edges, and a white interior.
void dialogueFrame(Canvas& c, int x0, int x1, int y0, int y1) {
    c.fill(x0, x1, y0, y0 + 1, kBand);
    c.fill(x0, x1, y1 - 1, y1, kBand);
    c.outline(x0, x1, y0 + 2, y1 - 2, kLine);
    c.fill(x0 + 1, x1 - 1, y0 + 3, y1 - 3, kInterior);
}

// Lines of sample lettering from (x, y), one line pitch apart.
void sampleLines(Canvas& c, int x, int y, std::initializer_list<std::string_view> lines) {
    for (std::string_view line : lines) {
        c.letterWithShadow(x, y, line, kInk, kShadow);
        y += kLinePitch;
    }
}

// The choice pointer: a right-pointing triangle in x 179..183, y 109..114,
// its shadow one pixel below and to the right (so the whole is x 179..184,
// y 109..115).
void pointer(Canvas& c) {
    constexpr int kLeft = 179;
    constexpr int kTop = 109;
    constexpr int kRowWidths[] = {2, 4, 5, 5, 4, 2};
    for (int pass = 0; pass < 2; ++pass) {
        const int offset = pass == 0 ? 1 : 0;
        const Rgb colour = pass == 0 ? kShadow : kInk;
        for (int row = 0; row < 6; ++row)
            c.rowAcross(kLeft + offset, kLeft + offset + kRowWidths[row] - 1, kTop + offset + row,
                        colour);
    }
}

} // namespace

QImage drawQkMessage() {
    Canvas c(kDarkGreen);
    c.fill(0, 255, 0, 95, kBlack);
    c.shadeRows(0, 255, 96, 119, kBlack, kDarkGreen);

    // The choice frame; its options start at x 192, the pointer before the first.
    dialogueFrame(c, 171, 252, 99, 140);
    pointer(c);
    sampleLines(c, 192, 109, {"Yes", "No"});

    // The message frame with its two-line question.
    dialogueFrame(c, 3, 252, 147, 188);
    sampleLines(c, 12, 155, {"The keeper holds out an old map.", "Will you take it with you?"});
    return c.finish();
}

} // namespace zrkn::pictures
