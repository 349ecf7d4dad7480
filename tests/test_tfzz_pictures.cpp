// The two TF/ZZ screen pictures as the program embeds them, decoded: every
// element of the message frame and of the description panel in its colour,
// and the sample lettering only where the edit box will cover it.

#include "assets/resources.h"
#include "tests/support/pixels.h"
#include "tests/support/session.h"

using namespace zrkn;
using namespace zrkn::test;

// Decodes the two embedded pictures and checks them by coordinates, with no window opened. The
// flat parts are listed as rectangles with one colour each, and the lettering is checked by
// counting dark pixels. The parts that are neither flat nor lettering (the scene, the header
// triangle with the title, the corners) have tests of their own. The rectangles fit together at
// their edges, so moving one element in a picture means changing its neighbours here too.
class TestTfzzPictures : public QObject {
    Q_OBJECT
private slots:
    void pictureSize_data();
    void pictureSize();
    void flatElement_data();
    void flatElement();
    void letteringOnlyUnderTheBox_data();
    void letteringOnlyUnderTheBox();
    void duskSceneInBlueTones();
    void headerTriangleAndTitle();
    void panelCornersCurved();
};

void TestTfzzPictures::pictureSize_data() {
    QTest::addColumn<QImage>("picture");
    QTest::newRow("message box") << decodedPicture(resources::kTfzzMessagePicture);
    QTest::newRow("catalogue") << decodedPicture(resources::kTfzzCataloguePicture);
}

void TestTfzzPictures::pictureSize() {
    QFETCH(QImage, picture);
    QCOMPARE(picture.size(), QSize(256, 192));
    // A picture that lost its colours in decoding would still have the right size.
    QVERIFY(!picture.isGrayscale());
}

void TestTfzzPictures::flatElement_data() {
    QTest::addColumn<QImage>("picture");
    QTest::addColumn<QRect>("rect");
    QTest::addColumn<QColor>("colour");

    // Decoded once and handed to each row below; copies of a QImage share their pixels until one
    // is changed.
    const QImage messagePicture = decodedPicture(resources::kTfzzMessagePicture);
    const QColor navy(42, 40, 56);
    const QColor slate(65, 64, 80);
    const QColor nearWhite(248, 248, 248);
    const QColor lightEdge(224, 224, 228);
    const QColor lightRow(224, 224, 225);
    const QColor band(154, 152, 169);
    const QColor orangeSide(200, 80, 3);
    const QColor marker(205, 96, 28);
    // Adds one data row per element. The rectangles are given as first and last column, then first
    // and last row, with both ends included: area(4, 4, 148, 183) is one column of 36 rows.
    auto message = [&](const char* name, QRect r, QColor c) {
        QTest::newRow(qPrintable(QStringLiteral("message: %1").arg(QLatin1String(name))))
            << messagePicture << r << c;
    };
    message("dark outer edge, top", area(2, 253, 145, 146), navy);
    // The marker in columns 247 and 248 reaches down to row 188 and interrupts the foot, which is
    // therefore checked in three pieces: up to column 246, under the marker from row 189, and from
    // column 249 on.
    message("dark outer edge, foot left of the marker", area(2, 246, 188, 190), navy);
    message("dark outer edge, foot under the marker", area(247, 248, 189, 190), navy);
    message("dark outer edge, foot right of the marker", area(249, 253, 188, 190), navy);
    message("dark outer edge, left", area(2, 3, 147, 184), navy);
    // In rows 185 to 187 the light row and the band run from column 3 to 252, so the dark edge is
    // one column wide here instead of two.
    message("dark outer edge, left beside the bands", area(2, 2, 185, 187), navy);
    message("dark outer edge, right", area(252, 253, 147, 184), navy);
    message("dark outer edge, right beside the bands", area(253, 253, 185, 187), navy);
    message("orange outline, top", area(5, 250, 147, 147), QColor(197, 81, 6));
    message("orange outline, left", area(4, 4, 148, 183), orangeSide);
    message("orange outline, right", area(251, 251, 148, 183), orangeSide);
    message("frame body above the text area", area(5, 250, 148, 149), slate);
    message("frame body left of the text area", area(5, 9, 150, 184), slate);
    message("dark panel right of the text area", area(235, 250, 150, 183), slate);
    message("dark panel beside the marker", area(235, 246, 184, 184), slate);
    message("lavender-grey line, top", area(10, 234, 150, 150), QColor(156, 152, 166));
    message("lavender-grey line, left", area(10, 10, 151, 184), QColor(153, 151, 162));
    message("light edge of the text area, left", area(11, 11, 151, 184), lightEdge);
    message("light strip of the text area, right", area(232, 234, 151, 184), lightEdge);
    // The white of the text area is checked in pieces that leave out the grey rule in column 14
    // and the lettering from column 16 to 203.
    message("white row 151", area(12, 231, 151, 151), nearWhite);
    message("white columns 12 and 13", area(12, 13, 151, 184), nearWhite);
    message("white column 15", area(15, 15, 151, 184), nearWhite);
    message("white under the grey rule", area(14, 14, 181, 184), nearWhite);
    message("white above the lettering", area(16, 231, 152, 153), nearWhite);
    // These four rows are what the two line bands, 154 to 166 and 171 to 182, leave free between
    // them.
    message("white between the lines", area(16, 231, 167, 170), nearWhite);
    message("white below the lettering", area(16, 231, 183, 184), nearWhite);
    message("white right of the lettering", area(204, 231, 151, 184), nearWhite);
    message("grey rule", area(14, 14, 152, 180), QColor(168, 168, 166));
    message("light row under the text area", area(3, 246, 185, 185), lightRow);
    message("light row right of the marker", area(249, 252, 185, 185), lightRow);
    message("lavender-grey band", area(3, 246, 186, 187), band);
    message("lavender-grey band right of the marker", area(249, 252, 186, 187), band);
    // Reaches from the last row of the frame body, 184, across the light row and the band to row
    // 188 in the dark foot.
    message("marker", area(247, 248, 184, 188), marker);

    const QImage cataloguePicture = decodedPicture(resources::kTfzzCataloguePicture);
    const QColor red(232, 48, 48);
    const QColor outline(88, 88, 88);
    const QColor redBand(233, 47, 48);
    const QColor pinkAcross(248, 151, 164);
    const QColor pinkDown(246, 154, 162);
    // The same helper for the second picture, with a prefix of its own that keeps the row names of
    // the two apart.
    auto catalogue = [&](const char* name, QRect r, QColor c) {
        QTest::newRow(qPrintable(QStringLiteral("catalogue: %1").arg(QLatin1String(name))))
            << cataloguePicture << r << c;
    };
    // Rows 4 to 11 hold the triangle and the title, so across the full width only the rows above
    // and below them are plain red.
    catalogue("header bar above the triangle and title", area(0, 255, 0, 3), red);
    catalogue("header bar below the triangle and title", area(0, 255, 12, 15), red);
    catalogue("header bar left of the triangle", area(0, 2, 0, 15), red);
    // The triangle ends at column 12 and the title starts at column 17; the four columns between
    // are red over the full height of the bar.
    catalogue("header bar between the triangle and title", area(13, 16, 0, 15), red);
    catalogue("line under the header bar", area(0, 255, 16, 17), QColor(40, 40, 40));
    // The outline is listed without its corners: this edge starts at column 8 and the left one at
    // row 136, which leaves a square of 2 by 2 pixels to panelCornersCurved.
    catalogue("panel outline, top", area(8, 247, 134, 135), outline);
    catalogue("panel outline, foot", area(8, 247, 184, 185), outline);
    catalogue("panel outline, left", area(6, 7, 136, 183), outline);
    catalogue("panel outline, right", area(248, 249, 136, 183), outline);
    catalogue("red side band, left", area(8, 14, 136, 183), redBand);
    catalogue("red side band, right", area(241, 247, 136, 183), redBand);
    catalogue("pink inner line, top", area(15, 240, 136, 136), pinkAcross);
    catalogue("pink inner line, foot", area(15, 240, 183, 183), pinkAcross);
    catalogue("pink inner line, left", area(15, 16, 137, 182), pinkDown);
    catalogue("pink inner line, right", area(239, 240, 137, 182), pinkDown);
    catalogue("white left of the margin line", area(17, 40, 137, 182), nearWhite);
    // The margin line stops at row 180, so its column is white again in the last two rows of the
    // panel.
    catalogue("white under the margin line", area(41, 41, 181, 182), nearWhite);
    catalogue("white columns 42 and 43", area(42, 43, 137, 182), nearWhite);
    catalogue("white above the description", area(42, 238, 137, 138), nearWhite);
    // The gaps between the three lines of the description: their bands are rows 139 to 150, 155 to
    // 166 and 171 to 180.
    catalogue("white between lines one and two", area(42, 238, 151, 154), nearWhite);
    catalogue("white between lines two and three", area(42, 238, 167, 170), nearWhite);
    catalogue("white below the description", area(42, 238, 181, 182), nearWhite);
    catalogue("white right of the description", area(209, 238, 137, 182), nearWhite);
    catalogue("margin line", area(41, 41, 137, 180), QColor(169, 169, 169));
    catalogue("band under the panel", area(10, 253, 186, 189), QColor(191, 199, 206));
}

void TestTfzzPictures::flatElement() {
    QFETCH(QImage, picture);
    QFETCH(QRect, rect);
    QFETCH(QColor, colour);
    // The helper returns a text about a pixel that does not fit, or an empty one when the whole
    // rectangle has the colour, so its result serves as the failure message too.
    const QString stray = strayPixel(picture, rect, colour);
    QVERIFY2(stray.isEmpty(), qPrintable(stray));
}

void TestTfzzPictures::letteringOnlyUnderTheBox_data() {
    QTest::addColumn<QImage>("picture");
    // The whole inside of the frame, wider than the box, so that ink beside the box is found as
    // well.
    QTest::addColumn<QRect>("frameInterior");
    QTest::addColumn<QRect>("underTheBox");
    // The lettering's line bands, 16 rows apart.
    QTest::addColumn<QList<QRect>>("lineBands");
    QTest::newRow("message box: two lines under x 16..232, y 152..184")
        << decodedPicture(resources::kTfzzMessagePicture) << area(12, 231, 151, 184)
        << area(16, 232, 152, 184)
        << QList<QRect>{area(16, 203, 154, 166), area(16, 203, 171, 182)};
    // The box's edges are fractional (x 43.33..219.33, y 136..181.67): only
    // whole columns and rows inside them count.
    QTest::newRow("catalogue: three lines under x 44..219, y 136..181")
        << decodedPicture(resources::kTfzzCataloguePicture) << area(17, 238, 137, 182)
        << area(44, 219, 136, 181)
        << QList<QRect>{area(44, 208, 139, 150), area(44, 208, 155, 166), area(44, 208, 171, 180)};
}

void TestTfzzPictures::letteringOnlyUnderTheBox() {
    QFETCH(QImage, picture);
    QFETCH(QRect, frameInterior);
    QFETCH(QRect, underTheBox);
    QFETCH(QList<QRect>, lineBands);
    // Ink is counted once over the whole interior and once per line. Equal totals mean that no
    // dark pixel lies outside the lines, which holds only as long as the bands do not overlap. The
    // grey rule and the margin line lie inside the frame but outside the bands, so their grey must
    // not count as dark.
    const int inkInFrame = darkPixels(picture, frameInterior);
    int inkInLines = 0;
    for (const QRect& band : lineBands) {
        QVERIFY2(underTheBox.contains(band), "a line of lettering reaches past the box");
        const int ink = darkPixels(picture, band);
        // Without a minimum for each line, a picture with no lettering at all would pass the
        // comparison below with 0 on both sides.
        QVERIFY2(ink > 100, "a line of sample lettering is missing");
        inkInLines += ink;
    }
    QCOMPARE(inkInLines, inkInFrame);
}

void TestTfzzPictures::duskSceneInBlueTones() {
    const QImage image = decodedPicture(resources::kTfzzMessagePicture);
    // Rows 0 to 144 are the scene; the frame's dark edge begins at row 145.
    const QRgb mean = average(image, area(0, 255, 0, 144));
    QVERIFY2(qBlue(mean) > qRed(mean) && qBlue(mean) > qGreen(mean), qPrintable(describe(mean)));
    // Dusk: darker than middle grey on the whole, and a scene, not one flat colour.
    QVERIFY(qBlue(mean) < 128);
    // Here a stray pixel is wanted: at least one has to differ from the top left pixel by more
    // than the tolerance of 24.
    QVERIFY(!strayPixel(image, area(0, 255, 0, 144), image.pixelColor(0, 0), 24).isEmpty());
    // The corner the back button hides is dark.
    QVERIFY(strayPixel(image, area(0, 16, 0, 16), QColor(20, 20, 50), 30).isEmpty());
}

void TestTfzzPictures::headerTriangleAndTitle() {
    const QImage image = decodedPicture(resources::kTfzzCataloguePicture);
    const QColor white(255, 255, 255);
    const QColor red(232, 48, 48);
    // Down-pointing: its full width at the top row, two columns at the tip.
    QVERIFY(strayPixel(image, area(3, 12, 4, 4), white, 12).isEmpty());
    // The tip in columns 7 and 8 is centred under the top row's columns 3 to 12, with four columns
    // on either side.
    QVERIFY(strayPixel(image, area(7, 8, 11, 11), white, 12).isEmpty());
    // Red on both sides of the tip shows that the shape narrows; a white block would pass the two
    // checks above. Columns 6 and 9, right beside the tip, are left out.
    QVERIFY(strayPixel(image, area(3, 5, 11, 11), red, 12).isEmpty());
    QVERIFY(strayPixel(image, area(10, 12, 11, 11), red, 12).isEmpty());
    // The tab title's first ink stands in column 17.
    bool titleInk = false;
    // One nearly white pixel in the column is enough. Together with the red columns 13 to 16 in
    // flatElement_data, this fixes where the title starts.
    for (int y = 4; y <= 11; ++y)
        titleInk = titleInk || near(image.pixel(17, y), white, 40);
    QVERIFY(titleInk);
}

void TestTfzzPictures::panelCornersCurved() {
    const QImage image = decodedPicture(resources::kTfzzCataloguePicture);
    // The outermost pixel of each corner has to be light. With square corners it would have the
    // outline's grey of 88, far below 200.
    for (QPoint corner : {QPoint(6, 134), QPoint(249, 134), QPoint(6, 185), QPoint(249, 185)})
        QVERIFY2(qGray(image.pixel(corner)) > 200, qPrintable(QString::number(corner.x())));
}

ZRKN_TEST_MAIN(TestTfzzPictures)
#include "test_tfzz_pictures.moc"
