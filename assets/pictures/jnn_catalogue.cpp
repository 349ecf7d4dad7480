#include "assets/pictures/canvas.h"
#include "assets/pictures/pictures.h"
#include "assets/pictures/shapes.h"

#include <QPolygon>

#include <string_view>
#include <vector>

namespace zrkn::pictures {
namespace {

// The page: an ochre header bar over a light green chequered background.
constexpr Rgb kOchre{208, 184, 96};
constexpr Rgb kOchrePale{240, 228, 176};
constexpr Rgb kOlive{88, 84, 32};
constexpr Rgb kTab{232, 214, 140};
constexpr Rgb kTitle{96, 64, 16};
constexpr Rgb kChequerLight{199, 247, 190}; // the two average (194, 242, 185)
constexpr Rgb kChequerDark{189, 237, 180};
constexpr Rgb kFrameDark{88, 124, 96};
constexpr Rgb kWhite{248, 248, 248};
constexpr Rgb kPictureSky{228, 244, 236};
constexpr Rgb kPictureGround{196, 226, 198};
constexpr Rgb kBanner{64, 120, 80};
constexpr Rgb kBannerStrip{104, 160, 112};
constexpr Rgb kBadge{224, 104, 48};
constexpr Rgb kInk{48, 48, 56};
constexpr Rgb kInkShadow{184, 184, 184};
constexpr Rgb kRule{150, 180, 150};

// The creature of the entry.
constexpr Rgb kFur{232, 120, 56};
constexpr Rgb kFurDark{176, 76, 40};
constexpr Rgb kBelly{248, 224, 184};
constexpr Rgb kFlame{248, 200, 80};
constexpr Rgb kEye{32, 32, 40};

// The description panel.
constexpr Rgb kPanelBlue{106, 142, 201};
constexpr Rgb kPanelBody{128, 167, 242};
constexpr Rgb kTextEdge{162, 189, 178};
constexpr Rgb kMargin{168, 168, 168};

// A filled rectangle whose four corner pixels are cut.
void roundedBox(Canvas& c, int x0, int x1, int y0, int y1, Rgb colour) {
    c.fill(x0 + 1, x1 - 1, y0, y1, colour);
    c.fill(x0, x1, y0 + 1, y1 - 1, colour);
}

void drawHeader(Canvas& c) {
    c.fill(0, 255, 0, 14, kOchre);
    c.rowAcross(0, 255, 15, kOchrePale);
    c.rowAcross(0, 255, 16, kOlive);
    // The marker at the bar's left end, under the back button.
    polygon(c, QPolygon({QPoint(8, 3), QPoint(13, 8), QPoint(8, 13), QPoint(3, 8)}), kOlive);
    // The tab title, starting just right of the back button.
    roundedBox(c, 19, 72, 3, 15, kTab);
    c.letter(22, 6, "ZARKOLOG", kTitle);
    // Page dots at the right end.
    for (int i = 0; i < 3; ++i)
        c.fill(232 + i * 7, 235 + i * 7, 6, 9, i == 0 ? kOlive : kOchrePale);
}

void drawChequer(Canvas& c) {
    for (int y = 17; y < 192; y += 8)
        for (int x = 0; x < 256; x += 8)
            c.fill(x, x + 7, y, y + 7, ((x + y - 17) / 8) % 2 ? kChequerDark : kChequerLight);
}

void drawCreature(Canvas& c, int cx, int cy) {
    // Tail: a flame curling up behind the body.
    polygon(c,
            QPolygon({QPoint(cx + 14, cy + 20), QPoint(cx + 36, cy + 6), QPoint(cx + 38, cy - 14),
                      QPoint(cx + 30, cy - 4), QPoint(cx + 28, cy - 20), QPoint(cx + 20, cy + 4)}),
            kFur);
    polygon(c,
            QPolygon({QPoint(cx + 20, cy + 14), QPoint(cx + 32, cy + 4), QPoint(cx + 33, cy - 6),
                      QPoint(cx + 27, cy + 2), QPoint(cx + 26, cy - 10), QPoint(cx + 22, cy + 6)}),
            kFlame);
    ellipse(c, cx, cy + 36, 24, 4, kPictureGround);
    ellipse(c, cx, cy + 14, 19, 16, kFur);
    ellipse(c, cx, cy + 18, 11, 10, kBelly);
    ellipse(c, cx - 10, cy + 30, 6, 3, kFurDark);
    ellipse(c, cx + 10, cy + 30, 6, 3, kFurDark);
    // Head with two tall ears.
    polygon(c,
            QPolygon({QPoint(cx - 16, cy - 14), QPoint(cx - 20, cy - 36), QPoint(cx - 4, cy - 22)}),
            kFur);
    polygon(c,
            QPolygon({QPoint(cx + 16, cy - 14), QPoint(cx + 20, cy - 36), QPoint(cx + 4, cy - 22)}),
            kFur);
    polygon(c,
            QPolygon({QPoint(cx - 14, cy - 18), QPoint(cx - 17, cy - 31), QPoint(cx - 8, cy - 22)}),
            kFurDark);
    polygon(c,
            QPolygon({QPoint(cx + 14, cy - 18), QPoint(cx + 17, cy - 31), QPoint(cx + 8, cy - 22)}),
            kFurDark);
    ellipse(c, cx, cy - 10, 18, 14, kFur);
    ellipse(c, cx, cy - 3, 10, 6, kBelly);
    c.fill(cx - 9, cx - 6, cy - 14, cy - 9, kEye);
    c.fill(cx + 6, cx + 9, cy - 14, cy - 9, kEye);
    c.pixel(cx - 8, cy - 13, kWhite);
    c.pixel(cx + 7, cy - 13, kWhite);
    c.fill(cx - 1, cx + 1, cy - 6, cy - 5, kEye);
    c.fill(cx - 15, cx - 13, cy - 6, cy - 5, kBadge);
    c.fill(cx + 13, cx + 15, cy - 6, cy - 5, kBadge);
}

void drawEntryPicture(Canvas& c) {
    c.outline(6, 99, 22, 123, kFrameDark);
    c.fill(7, 98, 23, 122, kWhite);
    c.shadeRows(9, 96, 25, 120, kPictureSky, kPictureGround);
    drawCreature(c, 50, 70);
}

void drawBanner(Canvas& c) {
    roundedBox(c, 106, 251, 22, 50, kBanner);
    // The emblem: a flame in a white disc.
    ellipse(c, 120, 36, 10, 10, kWhite);
    polygon(c, QPolygon({QPoint(120, 28), QPoint(126, 38), QPoint(120, 44), QPoint(114, 38)}),
            kBadge);
    ellipse(c, 120, 39, 2, 2, kFlame);
    c.letter(136, 26, "042", kWhite);
    c.letter(162, 26, "FENNIT", kWhite);
    c.fill(134, 248, 37, 47, kBannerStrip);
    c.letter(138, 39, "EMBER FOX", kWhite);
}

void drawDetails(Canvas& c) {
    roundedBox(c, 106, 147, 58, 70, kBadge);
    c.letter(112, 61, "EMBER", kWhite);
    // The footprint box: a white disc with a paw.
    ellipse(c, 226, 82, 20, 20, kFrameDark);
    ellipse(c, 226, 82, 18, 18, kWhite);
    ellipse(c, 226, 87, 6, 5, kInk);
    for (int dx : {-8, -3, 3, 8})
        ellipse(c, 226 + dx, dx == -8 || dx == 8 ? 79 : 76, 2, 2, kInk);
    // Height and weight, each over a rule.
    c.letter(108, 84, "HT", kInk);
    c.letter(160, 84, "0.6 M", kInk);
    c.rowAcross(106, 196, 93, kRule);
    c.letter(108, 100, "WT", kInk);
    c.letter(154, 100, "7.5 KG", kInk);
    c.rowAcross(106, 196, 109, kRule);
}

// The sample description: one line of the pixel font with its shadow, its
// words spread so that the line runs from x0 to x1, both included. Every
// word used ends in a letter that reaches the cell's right column.
void justifiedLine(Canvas& c, int x0, int x1, int y, const std::vector<std::string_view>& words) {
    int letters = 0;
    for (std::string_view w : words)
        letters += int(w.size());
    const int gaps = int(words.size()) - 1;
    const int natural = Canvas::letterWidth("x") * (letters + gaps);
    int extra = x1 - x0 + 1 - natural;
    int x = x0;
    for (std::size_t i = 0; i < words.size(); ++i) {
        x = c.letterWithShadow(x, y, words[i], kInk, kInkShadow) + Canvas::letterWidth(" ");
        if (int(i) < gaps) {
            const int share = extra / (gaps - int(i));
            x += share;
            extra -= share;
        }
    }
}

// The last line is set ragged; its commas hang one row lower, below the
// line's other letters, as written commas do.
void raggedLine(Canvas& c, int x, int y, std::string_view text) {
    for (char ch : text) {
        if (ch == ',')
            c.letterWithShadow(x, y + 1, ",", kInk, kInkShadow);
        else
            c.letterWithShadow(x, y, std::string_view(&ch, 1), kInk, kInkShadow);
        x += Canvas::letterWidth(" ");
    }
}

void drawDescriptionPanel(Canvas& c) {
    // Outline with rounded corners; the corners' outer pixels stay page.
    c.rowAcross(4, 251, 130, kPanelBlue);
    c.rowAcross(4, 251, 189, kPanelBlue);
    c.columnDown(2, 132, 187, kPanelBlue);
    c.columnDown(253, 132, 187, kPanelBlue);
    for (int x : {3, 252})
        for (int y : {131, 188})
            c.pixel(x, y, kPanelBlue);
    c.fill(4, 251, 131, 188, kPanelBody);
    c.fill(3, 252, 132, 187, kPanelBody);
    // A bar with rounded ends in each side part.
    for (int x0 : {9, 237}) {
        c.fill(x0 + 2, x0 + 7, 137, 182, kPanelBlue);
        c.fill(x0 + 1, x0 + 8, 138, 181, kPanelBlue);
        c.fill(x0, x0 + 9, 139, 180, kPanelBlue);
    }
    // The white text area with its cut corners, edged in grey-green.
    c.rowAcross(27, 228, 135, kTextEdge);
    c.rowAcross(27, 228, 184, kTextEdge);
    c.columnDown(26, 136, 183, kTextEdge);
    c.columnDown(229, 136, 183, kTextEdge);
    c.fill(27, 228, 136, 183, kWhite);
    for (int x : {27, 228})
        for (int y : {136, 183})
            c.pixel(x, y, kTextEdge);
    c.columnDown(40, 137, 180, kMargin);
    c.columnDown(216, 137, 183, kMargin);
    justifiedLine(c, 42, 212, 139, {"THE", "SMALL", "FLAME", "ON", "ITS", "TAIL"});
    justifiedLine(c, 42, 212, 155, {"BURNS", "BRIGHTER", "WHEN", "IT", "FEELS"});
    raggedLine(c, 42, 171, "HAPPY, AND LOW WHEN IT IS");
}

} // namespace

// Form07: a catalogue entry page with its framed description panel.
QImage drawJnnCatalogue() {
    Canvas c(kChequerLight);
    drawHeader(c);
    drawChequer(c);
    drawEntryPicture(c);
    drawBanner(c);
    drawDetails(c);
    drawDescriptionPanel(c);
    return c.finish();
}

} // namespace zrkn::pictures
