#include "assets/pictures/canvas.h"
#include "assets/pictures/pictures.h"
#include "assets/pictures/shapes.h"

#include <QPolygon>

#include <algorithm>

namespace zrkn::pictures {
namespace {

// The scene: a building's entrance with steps at the top of a paved path,
// trees either side, a signpost and two figures on the way in.
constexpr Rgb kSkyTop{120, 176, 232};
constexpr Rgb kSkyLow{196, 226, 248};
constexpr Rgb kCloud{248, 248, 248};
constexpr Rgb kHills{112, 168, 120};
constexpr Rgb kGrass{104, 176, 80};
constexpr Rgb kGrassDark{80, 148, 64};
constexpr Rgb kFlower{240, 224, 96};
constexpr Rgb kWall{224, 204, 164};
constexpr Rgb kWallShade{192, 170, 130};
constexpr Rgb kRoof{164, 76, 56};
constexpr Rgb kRoofDark{120, 52, 40};
constexpr Rgb kWindow{96, 144, 200};
constexpr Rgb kWindowLight{176, 208, 240};
constexpr Rgb kDoor{88, 60, 44};
constexpr Rgb kDoorLight{128, 92, 64};
constexpr Rgb kStep{188, 186, 180};
constexpr Rgb kStepEdge{132, 130, 126};
constexpr Rgb kPaving{200, 188, 164};
constexpr Rgb kPavingJoint{168, 156, 132};
constexpr Rgb kTrunk{112, 76, 48};
constexpr Rgb kLeaves{48, 120, 56};
constexpr Rgb kLeavesLight{80, 152, 72};
constexpr Rgb kWood{156, 108, 64};
constexpr Rgb kWoodDark{104, 68, 40};
constexpr Rgb kSkin{240, 200, 160};
constexpr Rgb kShadow{72, 128, 60};
constexpr Rgb kPathShadow{160, 148, 128};
constexpr Rgb kOutline{40, 40, 48};

// The message frame.
constexpr Rgb kFrameOutline{80, 89, 87};
constexpr Rgb kLeftBandOuter{136, 152, 160};
constexpr Rgb kLeftBandInner{168, 184, 191};
constexpr Rgb kWhite{248, 248, 248};
constexpr Rgb kBlack{0, 0, 0};
constexpr Rgb kRightBandEdge{210, 216, 221};
constexpr Rgb kRightBandMiddle{168, 183, 191};
constexpr Rgb kRightBandOuter{135, 152, 160};

void drawSkyAndGround(Canvas& c) {
    c.shadeRows(0, 255, 0, 52, kSkyTop, kSkyLow);
    ellipse(c, 40, 14, 16, 5, kCloud);
    ellipse(c, 54, 11, 11, 5, kCloud);
    ellipse(c, 206, 22, 18, 5, kCloud);
    ellipse(c, 222, 19, 10, 4, kCloud);
    ellipse(c, 60, 70, 90, 22, kHills);
    ellipse(c, 200, 72, 96, 24, kHills);
    c.fill(0, 255, 64, 191, kGrass);
    for (int y = 70; y < 192; y += 9)
        for (int x = (y * 7) % 13; x < 256; x += 23)
            c.rowAcross(x, x + 2, y, kGrassDark);
    const QPoint flowers[] = {{12, 128},  {22, 140},  {44, 120},  {70, 134}, {206, 126},
                              {230, 138}, {244, 118}, {192, 140}, {8, 104},  {250, 100}};
    for (QPoint f : flowers) {
        c.pixel(f.x(), f.y(), kFlower);
        c.pixel(f.x() + 1, f.y() + 1, kFlower);
    }
}

void drawBuilding(Canvas& c) {
    // The roof overhangs the wall; the entrance is in the middle.
    c.fill(80, 176, 30, 96, kWall);
    c.fill(80, 85, 30, 96, kWallShade);
    polygon(c, QPolygon({QPoint(72, 32), QPoint(92, 14), QPoint(164, 14), QPoint(184, 32)}), kRoof);
    c.fill(72, 184, 31, 33, kRoofDark);
    // Rows of tiles, following the roof's slope.
    for (int y = 18; y < 31; y += 4) {
        const int inset = (32 - y) * 20 / 18 + 2;
        c.rowAcross(72 + inset, 184 - inset, y, kRoofDark);
    }
    for (int x : {92, 150}) {
        c.fill(x, x + 15, 44, 61, kWindow);
        c.fill(x + 2, x + 6, 46, 52, kWindowLight);
        c.outline(x - 1, x + 16, 43, 62, kWoodDark);
        c.columnDown(x + 8, 44, 61, kWoodDark);
    }
    // The entrance: an awning over a double door.
    polygon(c, QPolygon({QPoint(110, 52), QPoint(146, 52), QPoint(150, 58), QPoint(106, 58)}),
            kRoof);
    c.fill(114, 142, 59, 96, kDoor);
    c.fill(116, 127, 61, 96, kDoorLight);
    c.fill(129, 140, 61, 96, kDoorLight);
    c.pixel(125, 79, kOutline);
    c.pixel(131, 79, kOutline);
    // Three steps, each wider than the one above.
    int left = 110;
    int right = 146;
    for (int y = 97; y <= 105; y += 3) {
        c.fill(left, right, y, y + 2, kStep);
        c.rowAcross(left, right, y + 2, kStepEdge);
        left -= 3;
        right += 3;
    }
}

void drawPath(Canvas& c) {
    // From the lowest step the path widens towards the viewer.
    polygon(c, QPolygon({QPoint(102, 108), QPoint(154, 108), QPoint(206, 191), QPoint(50, 191)}),
            kPaving);
    for (int y = 116; y < 192; y += 10) {
        const int half = 26 + (y - 108) * 52 / 83 / 2 * 2;
        c.rowAcross(128 - half + 1, 128 + half - 1, y, kPavingJoint);
        for (int x = 128 - half + 8 + (y / 10 % 2) * 8; x < 128 + half - 4; x += 16)
            c.columnDown(x, y + 1, std::min(y + 9, 191), kPavingJoint);
    }
}

void drawTree(Canvas& c, int x, int groundY, int size) {
    ellipse(c, x, groundY, size / 2 + 2, 3, kShadow);
    c.fill(x - 2, x + 2, groundY - size, groundY, kTrunk);
    ellipse(c, x, groundY - size - size / 3, size * 2 / 3, size * 3 / 4, kLeaves);
    ellipse(c, x - size / 4, groundY - size - size / 2, size / 3, size / 3, kLeavesLight);
    ellipse(c, x + size / 3, groundY - size - size / 6, size / 4, size / 4, kLeavesLight);
}

void drawSignpost(Canvas& c) {
    c.fill(185, 187, 104, 132, kWoodDark);
    polygon(c,
            QPolygon({QPoint(174, 98), QPoint(198, 98), QPoint(204, 104), QPoint(198, 110),
                      QPoint(174, 110)}),
            kWood);
    c.outline(174, 198, 98, 110, kWoodDark);
    c.letter(177, 101, "INN", kWoodDark);
}

// A small figure seen from the front: head, hair or cap, body, legs.
void drawFigure(Canvas& c, int x, int feetY, Rgb cap, Rgb body) {
    ellipse(c, x + 3, feetY, 6, 2, kPathShadow);
    c.fill(x, x + 2, feetY - 5, feetY, kOutline);
    c.fill(x + 4, x + 6, feetY - 5, feetY, kOutline);
    c.fill(x - 1, x + 7, feetY - 14, feetY - 6, body);
    c.columnDown(x - 2, feetY - 13, feetY - 8, kSkin);
    c.columnDown(x + 8, feetY - 13, feetY - 8, kSkin);
    c.fill(x, x + 6, feetY - 21, feetY - 15, kSkin);
    c.fill(x - 1, x + 7, feetY - 24, feetY - 20, cap);
    c.pixel(x + 2, feetY - 17, kOutline);
    c.pixel(x + 4, feetY - 17, kOutline);
}

void drawScene(Canvas& c) {
    drawSkyAndGround(c);
    drawBuilding(c);
    drawPath(c);
    drawTree(c, 34, 112, 30);
    drawTree(c, 226, 116, 32);
    drawTree(c, 62, 84, 16);
    drawTree(c, 196, 86, 16);
    drawSignpost(c);
    drawFigure(c, 116, 138, {208, 56, 48}, {64, 96, 176});
    drawFigure(c, 136, 130, {96, 64, 40}, {232, 168, 64});
}

void drawMessageFrame(Canvas& c) {
    // The outline's rounded corners leave the outermost three pixels of each
    // corner to the scene.
    c.rowAcross(5, 250, 146, kFrameOutline);
    c.rowAcross(4, 251, 147, kFrameOutline);
    c.fill(3, 252, 148, 187, kFrameOutline);
    c.rowAcross(4, 251, 188, kFrameOutline);
    c.rowAcross(5, 250, 189, kFrameOutline);
    c.fill(5, 7, 148, 187, kLeftBandOuter);
    c.fill(8, 9, 148, 187, kLeftBandInner);
    c.fill(10, 234, 148, 187, kWhite);
    c.outline(13, 230, 152, 181, kBlack);
    c.fill(235, 236, 148, 187, kRightBandEdge);
    c.fill(237, 239, 148, 187, kRightBandMiddle);
    c.fill(240, 250, 148, 187, kRightBandOuter);
    // ... and round off the bands' outer corners on the inside.
    for (int x : {5, 250})
        for (int y : {148, 187})
            c.pixel(x, y, kFrameOutline);
    // The "more" pointer: a white triangle narrowing one pixel a side every
    // two rows.
    for (int row = 0; row < 8; ++row)
        c.rowAcross(241 + row / 2, 248 - row / 2, 173 + row, kWhite);
}

} // namespace

// Form06: an outdoor scene above an empty message frame.
QImage drawJnnMessage() {
    Canvas c(kGrass);
    drawScene(c);
    drawMessageFrame(c);
    return c.finish();
}

} // namespace zrkn::pictures
