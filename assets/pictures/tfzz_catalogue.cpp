// Form09's screen: a catalogue entry page under a red header bar, with the
// description panel across its foot.

#include "assets/pictures/canvas.h"
#include "assets/pictures/pictures.h"
#include "assets/pictures/tall_lettering.h"

namespace zrkn::pictures {
namespace {

struct Area {
    int x0, x1, y0, y1;
    Rgb colour;
};

constexpr Rgb kRed{232, 48, 48};
constexpr Rgb kWhite{248, 248, 248};
constexpr Rgb kPage{238, 240, 243};
constexpr Rgb kRule{222, 226, 232};
constexpr Rgb kInk{64, 64, 72};

// The description panel. Its outline leaves the four 2 x 2 corners out, which
// rounds them off against the page.
constexpr Area kDescriptionPanel[] = {
    {8, 247, 134, 135, {88, 88, 88}},      // outline across, top
    {8, 247, 184, 185, {88, 88, 88}},      // outline across, foot
    {6, 7, 136, 183, {88, 88, 88}},        // outline down, left
    {248, 249, 136, 183, {88, 88, 88}},    // outline down, right
    {8, 14, 136, 183, {233, 47, 48}},      // red side band, left
    {241, 247, 136, 183, {233, 47, 48}},   // red side band, right
    {15, 240, 136, 136, {248, 151, 164}},  // pink inner line, top
    {15, 240, 183, 183, {248, 151, 164}},  // pink inner line, foot
    {15, 16, 137, 182, {246, 154, 162}},   // pink inner line, left
    {239, 240, 137, 182, {246, 154, 162}}, // pink inner line, right
    {17, 238, 137, 182, kWhite},           // interior
    {41, 41, 137, 180, {169, 169, 169}},   // margin line before the text
    {10, 253, 186, 189, {191, 199, 206}},  // band under the panel
};

void header(Canvas& c) {
    c.fill(0, 255, 0, 15, kRed);
    // A down-pointing triangle, ten columns wide at the top, two at the tip.
    for (int i = 0; i < 8; ++i) {
        const int inset = (i * 4 + 3) / 7;
        c.rowAcross(3 + inset, 12 - inset, 4 + i, {255, 255, 255});
    }
    c.letter(17, 5, "ZARKOLOG  ENTRY", {255, 255, 255});
    c.letter(206, 5, "1/2", {255, 214, 214});
    c.fill(0, 255, 16, 17, {40, 40, 40});
}

void ruledPage(Canvas& c) {
    c.fill(0, 255, 18, 191, kPage);
    c.rule(0, 255, 18, 191, 4, 22, 8, kRule);
}

void creature(Canvas& c) {
    QPainter& p = c.painter();
    p.setPen(Qt::NoPen);
    // A framed card with a soft disc behind the creature.
    c.fill(8, 94, 24, 126, {255, 255, 255});
    c.outline(8, 94, 24, 126, {196, 200, 208});
    p.setBrush(QColor(252, 226, 214));
    p.drawEllipse(14, 34, 74, 74);
    p.setBrush(QColor(210, 212, 220));
    p.drawEllipse(26, 110, 52, 9);
    // The creature: a round ember cub with a flame tail.
    const QColor fur(236, 122, 52);
    const QColor furShade(196, 86, 34);
    const QColor cream(255, 232, 196);
    p.setBrush(QColor(250, 196, 60));
    p.drawPolygon(QPolygon({{66, 92}, {86, 60}, {82, 78}, {90, 70}, {80, 100}}));
    p.setBrush(QColor(242, 88, 40));
    p.drawPolygon(QPolygon({{68, 94}, {80, 72}, {80, 84}, {84, 80}, {76, 100}}));
    p.setBrush(furShade);
    p.drawEllipse(28, 72, 46, 40);
    p.setBrush(fur);
    p.drawEllipse(30, 70, 42, 38);
    p.setBrush(cream);
    p.drawEllipse(40, 86, 22, 18);
    // Head and ears.
    p.setBrush(furShade);
    p.drawPolygon(QPolygon({{30, 56}, {28, 30}, {44, 46}}));
    p.drawPolygon(QPolygon({{72, 56}, {74, 30}, {58, 46}}));
    p.setBrush(fur);
    p.drawEllipse(28, 40, 46, 38);
    p.setBrush(QColor(255, 206, 170));
    p.drawPolygon(QPolygon({{33, 50}, {31, 36}, {40, 46}}));
    p.drawPolygon(QPolygon({{69, 50}, {71, 36}, {62, 46}}));
    p.setBrush(cream);
    p.drawEllipse(38, 58, 26, 18);
    // Eyes, nose and feet.
    p.setBrush(QColor(40, 30, 30));
    p.drawEllipse(40, 54, 5, 7);
    p.drawEllipse(57, 54, 5, 7);
    p.drawEllipse(49, 64, 4, 3);
    c.pixel(41, 55, {255, 255, 255});
    c.pixel(58, 55, {255, 255, 255});
    p.setBrush(furShade);
    p.drawEllipse(34, 104, 12, 8);
    p.drawEllipse(56, 104, 12, 8);
}

void banner(Canvas& c) {
    c.fill(102, 250, 24, 44, {58, 58, 70});
    c.fill(102, 106, 24, 44, kRed);
    c.letter(112, 31, "NO.137", {255, 214, 120});
    c.letter(156, 31, "EMBERKIT", {255, 255, 255});
    c.rowAcross(102, 250, 45, {40, 40, 40});
    c.letter(104, 50, "THE EMBER CUB ZARKON", kInk);
    c.rowAcross(102, 250, 58, {200, 204, 212});
}

void entryBoxes(Canvas& c) {
    QPainter& p = c.painter();
    p.setPen(Qt::NoPen);
    // The type badge.
    p.setBrush(QColor(230, 114, 40));
    p.drawRoundedRect(104, 64, 44, 13, 4, 4);
    c.letter(114, 67, "FIRE", {255, 255, 255});
    // The footprint box.
    c.fill(104, 148, 84, 124, {255, 255, 255});
    c.outline(104, 148, 84, 124, {150, 154, 164});
    c.letter(107, 87, "PRINT", {150, 154, 164});
    p.setBrush(QColor(70, 60, 60));
    p.drawEllipse(118, 104, 16, 13);
    p.drawEllipse(114, 97, 6, 7);
    p.drawEllipse(121, 94, 6, 7);
    p.drawEllipse(128, 94, 6, 7);
    p.drawEllipse(135, 97, 6, 7);
    // Height and weight.
    c.fill(156, 250, 64, 124, {255, 255, 255});
    c.outline(156, 250, 64, 124, {150, 154, 164});
    c.rowAcross(157, 249, 94, {210, 214, 222});
    c.letter(162, 72, "HT", {150, 154, 164});
    c.letter(186, 72, "0.4 M", kInk, 1, 2);
    c.letter(162, 102, "WT", {150, 154, 164});
    c.letter(186, 102, "6.2 KG", kInk, 1, 2);
}

void descriptionPanel(Canvas& c) {
    for (const Area& a : kDescriptionPanel)
        c.fill(a.x0, a.x1, a.y0, a.y1, a.colour);
    // Three lines of the game's lettering, 16 rows apart, that the edit box
    // covers whole.
    drawTallLine(
        c, {.x0 = 44, .x1 = 208, .y0 = 139, .rows = 12, .text = "Its tail glows when it is"}, kInk);
    drawTallLine(
        c, {.x0 = 44, .x1 = 208, .y0 = 155, .rows = 12, .text = "happy, and it sleeps curled"},
        kInk);
    drawTallLine(c, {.x0 = 44, .y0 = 171, .rows = 10, .text = "up in the warm ash."}, kInk);
}

} // namespace

QImage drawTfzzCatalogue() {
    Canvas c(kPage);
    ruledPage(c);
    header(c);
    creature(c);
    banner(c);
    entryBoxes(c);
    descriptionPanel(c);
    return c.finish();
}

} // namespace zrkn::pictures
