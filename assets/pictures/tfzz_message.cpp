// Form08's screen: a path at dusk, all in blue tones, with a walker and the
// creature that follows them, above the game's message frame.

#include "assets/pictures/canvas.h"
#include "assets/pictures/pictures.h"
#include "assets/pictures/shapes.h"
#include "assets/pictures/tall_lettering.h"

#include <QPainterPath>

namespace zrkn::pictures {
namespace {

struct Area {
    int x0, x1, y0, y1;
    Rgb colour;
};

// The message frame, drawn in this order, each area over the ones before:
// the whole frame starts as its dark outer edge, so the corners of the orange
// outline stay dark and round it off.
constexpr Area kMessageFrame[] = {
    {2, 253, 145, 190, {42, 40, 56}},      // dark outer edge
    {5, 250, 147, 147, {197, 81, 6}},      // orange outline, top
    {4, 4, 148, 183, {200, 80, 3}},        // orange outline, left
    {251, 251, 148, 183, {200, 80, 3}},    // orange outline, right
    {5, 250, 148, 184, {65, 64, 80}},      // frame body and the panel at its right
    {10, 234, 150, 150, {156, 152, 166}},  // lavender-grey line, top
    {10, 10, 151, 184, {153, 151, 162}},   // lavender-grey line, left
    {11, 11, 151, 184, {224, 224, 228}},   // text area's light edge, left
    {232, 234, 151, 184, {224, 224, 228}}, // text area's light strip, right
    {12, 231, 151, 184, {248, 248, 248}},  // text area
    {3, 252, 185, 185, {224, 224, 225}},   // light row under the text area
    {3, 252, 186, 187, {154, 152, 169}},   // lavender-grey band
    {14, 14, 152, 180, {168, 168, 166}},   // grey rule before the text
    {247, 248, 184, 188, {205, 96, 28}},   // marker
};

void sky(Canvas& c) {
    c.shadeRows(0, 255, 0, 40, {10, 12, 34}, {34, 40, 84});
    c.shadeRows(0, 255, 41, 78, {35, 42, 87}, {84, 92, 148});
    const QPoint stars[] = {{40, 8},   {71, 21},  {97, 6},   {128, 15}, {152, 4},
                            {176, 24}, {23, 30},  {60, 37},  {110, 33}, {139, 42},
                            {88, 18},  {191, 10}, {118, 50}, {8, 48},   {163, 36}};
    for (QPoint s : stars)
        c.pixel(s.x(), s.y(), {170, 180, 226});
    c.pixel(97, 5, {120, 128, 180});
    c.pixel(97, 7, {120, 128, 180});
    c.pixel(96, 6, {120, 128, 180});
    c.pixel(98, 6, {120, 128, 180});

    // A crescent moon: the disc less a disc set off towards the upper left.
    QPainterPath disc;
    disc.addEllipse(214, 12, 18, 18);
    QPainterPath bite;
    bite.addEllipse(209, 8, 17, 17);
    QPainter& p = c.painter();
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(214, 220, 246));
    p.drawPath(disc.subtracted(bite));
}

void hills(Canvas& c) {
    polygon(c,
            {{0, 70},
             {30, 62},
             {62, 66},
             {96, 57},
             {130, 64},
             {168, 58},
             {204, 66},
             {232, 60},
             {255, 65},
             {255, 90},
             {0, 90}},
            {44, 50, 96});
    polygon(c,
            {{0, 80},
             {44, 73},
             {90, 78},
             {140, 71},
             {186, 77},
             {230, 72},
             {255, 76},
             {255, 92},
             {0, 92}},
            {34, 42, 80});
}

void tree(Canvas& c, int x, int groundY, int size) {
    const int top = groundY - size;
    const Rgb trunk{30, 30, 52};
    c.fill(x - size / 8, x + size / 8, top, groundY, trunk);
    const Rgb dark{22, 40, 66};
    const Rgb mid{32, 56, 88};
    const Rgb light{48, 76, 112};
    ellipse(c, x, top - size / 8, size / 2, size * 3 / 8, dark);
    ellipse(c, x - size * 3 / 8, top + size / 12, size * 3 / 8, size / 4, dark);
    ellipse(c, x + size * 3 / 8, top + size / 12, size * 3 / 8, size / 4, dark);
    ellipse(c, x - size / 12, top - size / 6, size / 4, size / 6, mid);
    ellipse(c, x - size / 12, top - size / 2 + 2 + size / 10, size / 6, size / 10, light);
}

void ground(Canvas& c) {
    c.shadeRows(0, 255, 90, 191, {36, 62, 84}, {30, 54, 76});
    // The sandy path from the back right to the front left.
    polygon(c,
            {{150, 92},
             {176, 92},
             {160, 110},
             {136, 126},
             {110, 140},
             {60, 160},
             {0, 176},
             {0, 150},
             {50, 136},
             {96, 122},
             {126, 108}},
            {104, 108, 138});
    polygon(c,
            {{158, 95},
             {168, 95},
             {150, 110},
             {124, 124},
             {90, 136},
             {40, 150},
             {20, 152},
             {70, 136},
             {110, 122},
             {138, 110}},
            {120, 124, 154});
    // Sand patches off the path.
    ellipse(c, 218, 118, 22, 6, {98, 104, 134});
    ellipse(c, 217, 117, 15, 3, {114, 118, 150});
    ellipse(c, 29, 104, 15, 4, {98, 104, 134});
    // Grass patches, a shade darker, with tufts.
    ellipse(c, 85, 106, 25, 6, {28, 52, 72});
    ellipse(c, 203, 134, 35, 8, {28, 52, 72});
    ellipse(c, 237, 102, 15, 4, {28, 52, 72});
    const QPoint tufts[] = {{70, 104},  {88, 102},  {100, 106}, {180, 130}, {198, 134}, {216, 129},
                            {228, 137}, {236, 101}, {30, 120},  {244, 118}, {8, 140},   {150, 140}};
    for (QPoint t : tufts) {
        c.pixel(t.x(), t.y(), {62, 98, 112});
        c.pixel(t.x() - 1, t.y() + 1, {62, 98, 112});
        c.pixel(t.x() + 1, t.y() + 1, {62, 98, 112});
        c.pixel(t.x(), t.y() + 1, {46, 80, 98});
    }
}

void fence(Canvas& c) {
    const Rgb post{94, 90, 124};
    const Rgb postShade{62, 60, 90};
    const Rgb rail{82, 80, 112};
    // Rails run behind the path, left and right of it.
    for (auto [x0, x1] : {std::pair{0, 120}, std::pair{184, 255}}) {
        c.rowAcross(x0, x1, 88, rail);
        c.rowAcross(x0, x1, 94, rail);
        c.rowAcross(x0, x1, 95, postShade);
        for (int x = x0 + 4; x + 2 <= x1; x += 18) {
            c.fill(x, x + 2, 84, 100, post);
            c.columnDown(x + 2, 85, 100, postShade);
            c.pixel(x + 1, 83, post);
        }
    }
}

void walker(Canvas& c, int x, int feetY) {
    ellipse(c, x + 1, feetY, 9, 2, {20, 36, 54}); // shadow
    const Rgb trousers{36, 38, 72};
    const Rgb jacket{56, 84, 156};
    const Rgb jacketShade{40, 62, 122};
    const Rgb skin{178, 168, 200};
    const Rgb hair{26, 24, 44};
    // Legs mid-stride, the front one forward.
    polygon(c, {{x - 1, feetY - 12}, {x + 2, feetY - 12}, {x + 6, feetY}, {x + 3, feetY}},
            trousers);
    polygon(c, {{x - 2, feetY - 12}, {x + 1, feetY - 12}, {x - 3, feetY}, {x - 6, feetY}},
            {28, 30, 60});
    c.fill(x + 3, x + 7, feetY, feetY, {20, 20, 36});
    c.fill(x - 7, x - 3, feetY, feetY, {20, 20, 36});
    // Body, the near arm swinging back.
    c.fill(x - 3, x + 3, feetY - 22, feetY - 12, jacket);
    c.columnDown(x - 3, feetY - 22, feetY - 12, jacketShade);
    polygon(c, {{x - 1, feetY - 21}, {x + 1, feetY - 21}, {x - 4, feetY - 13}, {x - 6, feetY - 14}},
            jacketShade);
    c.fill(x - 6, x - 5, feetY - 14, feetY - 13, skin);
    // Head with a cap.
    ellipse(c, x, feetY - 26, 3, 3, skin);
    c.fill(x - 3, x + 3, feetY - 30, feetY - 28, {150, 40, 52});
    c.fill(x + 3, x + 5, feetY - 28, feetY - 28, {150, 40, 52});
    c.pixel(x - 3, feetY - 27, hair);
    c.pixel(x - 3, feetY - 26, hair);
    c.pixel(x + 2, feetY - 25, {40, 36, 60}); // eye
}

void companion(Canvas& c, int x, int feetY) {
    ellipse(c, x, feetY, 7, 2, {20, 36, 54}); // shadow
    const Rgb fur{118, 150, 214};
    const Rgb furShade{84, 110, 176};
    const Rgb belly{190, 204, 236};
    // A tail curling up behind it.
    polygon(c, {{x - 6, feetY - 5}, {x - 11, feetY - 12}, {x - 9, feetY - 14}, {x - 4, feetY - 7}},
            furShade);
    ellipse(c, x, feetY - 6, 6, 5, fur);
    ellipse(c, x + 1, feetY - 5, 3, 2, belly);
    // Head, looking ahead to the walker, with two long ears.
    ellipse(c, x + 4, feetY - 14, 5, 4, fur);
    polygon(c, {{x, feetY - 15}, {x - 1, feetY - 24}, {x + 3, feetY - 21}, {x + 4, feetY - 16}},
            furShade);
    polygon(c, {{x + 5, feetY - 16}, {x + 7, feetY - 25}, {x + 9, feetY - 21}, {x + 9, feetY - 15}},
            fur);
    c.pixel(x + 7, feetY - 22, belly);
    c.pixel(x + 7, feetY - 21, belly);
    c.pixel(x + 6, feetY - 14, {20, 20, 40});
    c.pixel(x + 8, feetY - 12, {60, 60, 100});
    c.fill(x - 4, x - 2, feetY, feetY, furShade);
    c.fill(x + 2, x + 4, feetY, feetY, furShade);
}

void messageFrame(Canvas& c) {
    for (const Area& a : kMessageFrame)
        c.fill(a.x0, a.x1, a.y0, a.y1, a.colour);
    // Two lines of the game's lettering, 16 rows apart, that the edit box
    // covers whole.
    const Rgb ink{80, 80, 88};
    const Rgb shadow{200, 200, 206};
    drawTallLine(
        c, {.x0 = 16, .x1 = 203, .y0 = 154, .rows = 12, .text = "Dusk settles over the old farm,"},
        ink, shadow);
    drawTallLine(c, {.x0 = 16, .y0 = 171, .rows = 11, .text = "and the path home is quiet."}, ink,
                 shadow);
}

} // namespace

QImage drawTfzzMessage() {
    Canvas c({10, 12, 34});
    sky(c);
    hills(c);
    tree(c, 34, 100, 40);
    tree(c, 92, 84, 22);
    tree(c, 226, 104, 44);
    tree(c, 186, 88, 24);
    ground(c);
    fence(c);
    tree(c, 250, 132, 30);
    companion(c, 104, 134);
    walker(c, 126, 130);
    messageFrame(c);
    return c.finish();
}

} // namespace zrkn::pictures
