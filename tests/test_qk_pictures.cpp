// The two Q/K screen pictures as the program carries them, decoded: their size
// and every flat element in its colour and place.

#include "assets/resources.h"
#include "tests/support/pixels.h"
#include "tests/support/session.h"

using namespace zrkn;
using test::area;
using test::near;
using test::strayPixel;

namespace {

QImage messagePicture() {
    return test::decodedPicture(resources::kQkMessagePicture);
}

QImage cataloguePicture() {
    return test::decodedPicture(resources::kQkCataloguePicture);
}

// The choice pointer's box, with its dark grey and its light-grey shadow.
const QRect kPointer = area(179, 184, 109, 115);
const QColor kPointerDark(80, 80, 80);
const QColor kPointerShadow(160, 160, 160);

// The kinds of colour the catalogue page is drawn in, where only the role and
// rough place of an element are fixed.
enum class Kind { Green, YellowGreen, White, Grey, NearBlack };

// The kinds overlap: (150, 200, 50) passes as YellowGreen and as Green too, since 200 leads both
// other channels by more than 30. A row that expects Green therefore does not rule out a stripe's
// colour.
bool isKind(QRgb c, Kind kind) {
    const int r = qRed(c), g = qGreen(c), b = qBlue(c);
    switch (kind) {
    case Kind::Green:
        return g > r + 30 && g > b + 30;
    case Kind::YellowGreen:
        return r > 120 && g > 160 && b < 100;
    case Kind::White:
        return r > 230 && g > 230 && b > 230;
    case Kind::Grey:
        return std::abs(r - g) < 16 && std::abs(g - b) < 16 && g > 120 && g < 210;
    case Kind::NearBlack:
        return r < 60 && g < 60 && b < 60;
    }
    // With no default in the switch, a compiler that checks enum switches can point at a new Kind
    // left without a case; until it has one, this makes its rows fail.
    return false;
}

void addFlat(const char* name, QRect rect, QColor colour) {
    QTest::newRow(name) << rect << colour;
}

} // namespace

// The macro specialises a Qt template, so it stands at global scope, outside the unnamed
// namespace, and ahead of the addColumn and QFETCH calls that carry a Kind.
Q_DECLARE_METATYPE(Kind)

class TestQkPictures : public QObject {
    Q_OBJECT
private slots:
    void bothAreFullScreenPictures();
    // Qt Test pairs slots by name: the one ending in _data fills the table, and its partner then
    // runs once for each row. Rename both together, or the partner finds no columns to fetch.
    void messageElementsInTheirColours_data();
    void messageElementsInTheirColours();
    void messageShadingTurnsSteadilyToDarkGreen();
    void pointerShowsInBothColours();
    void catalogueElementsInTheirColours_data();
    void catalogueElementsInTheirColours();
    void catalogueRolesInTheirPlaces_data();
    void catalogueRolesInTheirPlaces();
};

void TestQkPictures::bothAreFullScreenPictures() {
    QCOMPARE(messagePicture().size(), QSize(256, 192));
    QCOMPARE(cataloguePicture().size(), QSize(256, 192));
}

void TestQkPictures::messageElementsInTheirColours_data() {
    QTest::addColumn<QRect>("area");
    QTest::addColumn<QColor>("colour");
    const QColor black(0, 0, 0), darkGreen(11, 26, 7), band(80, 80, 80), line(192, 192, 192),
        white(248, 248, 248);
    // Arguments run left, right, top, bottom, ends included. Rows 0 to 95 are flat black, rows 96
    // to 119 are left to the shading test, and flat dark green starts at 120.
    addFlat("background above the shading", area(0, 255, 0, 95), black);
    addFlat("background below, left of the frames", area(0, 2, 120, 191), darkGreen);
    addFlat("background below, between the frames", area(0, 170, 120, 146), darkGreen);
    addFlat("background below, right of the frames", area(253, 255, 120, 191), darkGreen);
    addFlat("background below the choice frame", area(171, 252, 141, 146), darkGreen);
    addFlat("background below the message frame", area(0, 255, 189, 191), darkGreen);
    // From the top down, rows 99 and 100 are band, 101 is line, 102 to 137 interior, 138 line
    // again, 139 and 140 band. The sides have no band: the line in column 171 is already the
    // outermost.
    addFlat("choice frame, top band", area(171, 252, 99, 100), band);
    addFlat("choice frame, bottom band", area(171, 252, 139, 140), band);
    addFlat("choice frame, top line", area(171, 252, 101, 101), line);
    addFlat("choice frame, bottom line", area(171, 252, 138, 138), line);
    addFlat("choice frame, left line", area(171, 171, 101, 138), line);
    addFlat("choice frame, right line", area(252, 252, 101, 138), line);
    addFlat("choice frame, interior left of the pointer", area(172, 177, 102, 137), white);
    addFlat("choice frame, interior right of the lettering", area(249, 251, 102, 137), white);
    addFlat("choice frame, interior above the lettering", area(172, 251, 102, 106), white);
    addFlat("message frame, top band", area(3, 252, 147, 148), band);
    addFlat("message frame, bottom band", area(3, 252, 187, 188), band);
    addFlat("message frame, top line", area(3, 252, 149, 149), line);
    addFlat("message frame, bottom line", area(3, 252, 186, 186), line);
    addFlat("message frame, left line", area(3, 3, 149, 186), line);
    addFlat("message frame, right line", area(252, 252, 149, 186), line);
    addFlat("message frame, interior at the left", area(4, 10, 150, 185), white);
    addFlat("message frame, interior at the right", area(241, 251, 150, 185), white);
    addFlat("message frame, interior above the lettering", area(4, 251, 150, 152), white);
}

void TestQkPictures::messageElementsInTheirColours() {
    // This local hides test::area for the rest of the body, so a rectangle built here would need
    // the qualified name. It must also match the column's string.
    QFETCH(QRect, area);
    QFETCH(QColor, colour);
    const QString fault = strayPixel(messagePicture(), area, colour);
    QVERIFY2(fault.isEmpty(), qPrintable(fault));
}

void TestQkPictures::messageShadingTurnsSteadilyToDarkGreen() {
    const QImage picture = messagePicture();
    int previousGreen = 0;
    for (int y = 96; y <= 119; ++y) {
        const QRgb first = picture.pixel(0, y);
        // After column 170 the step is 83, which lands on 253, so columns 171 to 252 are skipped
        // on every row, even on rows 96 to 98, where the frame has not begun.
        for (int x = 1; x <= 255; x += x == 170 ? 83 : 1) // the choice frame left out
            QVERIFY2(near(picture.pixel(x, y), first, 2), qPrintable(QString::number(y)));
        // Green may hold or rise by up to 4 from one row to the next. As previousGreen starts at
        // 0, the first row too may have at most 4.
        QVERIFY2(qGreen(first) >= previousGreen, qPrintable(QString::number(y)));
        QVERIFY2(qGreen(first) - previousGreen <= 4, qPrintable(QString::number(y)));
        previousGreen = qGreen(first);
    }
    QVERIFY(near(picture.pixel(0, 96), QColor(0, 0, 0), 3));
    QVERIFY(near(picture.pixel(0, 119), QColor(11, 26, 7), 3));
    // The row limits alone would let the shading stay black to row 112 and then climb 4 a row to
    // the end; asking for 7 to 19 in the middle rules that out.
    QVERIFY(qGreen(picture.pixel(0, 108)) > 6 && qGreen(picture.pixel(0, 108)) < 20);
}

void TestQkPictures::pointerShowsInBothColours() {
    const QImage picture = messagePicture();
    // The box is 6 by 7, so 42 pixels. Both counts are lower limits: blended pixels at the
    // pointer's edges do no harm, yet neither colour may be missing.
    QVERIFY(test::pixelsNear(picture, kPointer, kPointerDark) >= 10);
    QVERIFY(test::pixelsNear(picture, kPointer, kPointerShadow) >= 6);
    // The pointer lies within its box: the interior around it is white.
    QVERIFY(strayPixel(picture, area(178, 178, 102, 137), QColor(248, 248, 248)).isEmpty());
    QVERIFY(strayPixel(picture, area(185, 191, 102, 137), QColor(248, 248, 248)).isEmpty());
    QVERIFY(strayPixel(picture, area(172, 191, 116, 137), QColor(248, 248, 248)).isEmpty());
}

void TestQkPictures::catalogueElementsInTheirColours_data() {
    QTest::addColumn<QRect>("area");
    QTest::addColumn<QColor>("colour");
    // Together with the two edge lines this covers rows 115 to 164 without a gap, so a panel
    // shifted by one row shows up in one of the three.
    addFlat("description panel", area(0, 255, 116, 163), QColor(56, 56, 56));
    addFlat("top edge line", area(0, 255, 115, 115), QColor(22, 22, 24));
    addFlat("bottom edge line", area(0, 255, 164, 164), QColor(20, 20, 22));
    addFlat("tab, left of its stripes", area(0, 38, 109, 114), QColor(25, 25, 25));
    addFlat("black line under the green strip", area(0, 255, 168, 168), QColor(0, 0, 0));
    addFlat("foot of the toolbar", area(0, 255, 191, 191), QColor(0, 0, 0));
}

void TestQkPictures::catalogueElementsInTheirColours() {
    QFETCH(QRect, area);
    QFETCH(QColor, colour);
    const QString fault = strayPixel(cataloguePicture(), area, colour);
    QVERIFY2(fault.isEmpty(), qPrintable(fault));
}

void TestQkPictures::catalogueRolesInTheirPlaces_data() {
    QTest::addColumn<QPoint>("at");
    QTest::addColumn<Kind>("kind");
    QTest::newRow("grid ground above the header panel") << QPoint(60, 3) << Kind::Green;
    QTest::newRow("header panel") << QPoint(60, 30) << Kind::Grey;
    QTest::newRow("header panel's cut corner") << QPoint(124, 86) << Kind::Green;
    QTest::newRow("hexagon") << QPoint(108, 17) << Kind::Green;
    QTest::newRow("small box") << QPoint(102, 60) << Kind::White;
    QTest::newRow("small box's title tab") << QPoint(101, 44) << Kind::NearBlack;
    QTest::newRow("data panel") << QPoint(240, 104) << Kind::White;
    QTest::newRow("data panel's title tab") << QPoint(127, 5) << Kind::NearBlack;
    QTest::newRow("grid ground below the header panel") << QPoint(60, 100) << Kind::Green;
    QTest::newRow("grid ground right of the tab") << QPoint(100, 112) << Kind::Green;
    // The tab's right end slants outwards going down: on row 109 column 51 is dark and 54 already
    // ground, while on row 114 column 55 is still dark.
    QTest::newRow("tab's top right end") << QPoint(51, 109) << Kind::NearBlack;
    QTest::newRow("beyond the tab's top right end") << QPoint(54, 109) << Kind::Green;
    QTest::newRow("tab's foot right end") << QPoint(55, 114) << Kind::NearBlack;
    QTest::newRow("tab's first stripe") << QPoint(40, 109) << Kind::YellowGreen;
    QTest::newRow("tab's last stripe") << QPoint(53, 114) << Kind::YellowGreen;
    QTest::newRow("green strip, left") << QPoint(0, 165) << Kind::Green;
    QTest::newRow("green strip, right") << QPoint(255, 167) << Kind::Green;
}

void TestQkPictures::catalogueRolesInTheirPlaces() {
    QFETCH(QPoint, at);
    QFETCH(Kind, kind);
    const QRgb seen = cataloguePicture().pixel(at);
    QVERIFY2(isKind(seen, kind), qPrintable(test::describe(seen)));
}

// The Q_OBJECT class is defined in this .cpp, not in a header, so moc's output has to be included
// below, after the class.
ZRKN_TEST_MAIN(TestQkPictures)
#include "test_qk_pictures.moc"
