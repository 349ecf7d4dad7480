// The J/N/N previews as the translator sees them: the embedded screen
// pictures hold their text frames where the boxes expect them, and in the
// shown windows each box hides what it must and leaves the rest in view.

#include "assets/resources.h"
#include "shell/colours.h"
#include "tests/support/pixels.h"
#include "tests/support/session.h"

#include <QImage>
#include <QSet>

using namespace zrkn;
using test::area;
using test::decodedPicture;
using test::strayPixel;

// Compares pixels in two stages: first the embedded pictures by themselves, then the windows
// Form06 and Form07 with their boxes on top. Three of the tests take data rows with a rectangle
// and ask strayPixel for a pixel that differs from the expected colour; an empty answer passes.
// The picture rows fix where lines, bands and fields lie, and the window rows use the same
// coordinates, because client pixel and picture pixel coincide. Moving a box or redrawing a
// picture therefore means looking at both sets.
class TestJnnScreens : public QObject {
    Q_OBJECT
private slots:
    void pictureElements_data();
    void pictureElements();
    void messageSceneIsDrawn();
    void sampleDescriptionBetweenMargins();
    void shownAroundTheBox_data();
    void shownAroundTheBox();
    void boxHidesTheFrameLines_data();
    void boxHidesTheFrameLines();
    void lastPictureRowNeverShown_data();
    void lastPictureRowNeverShown();
};

namespace {

// The pictures' white is 248 in each channel, not 255. The same value is expected in the shown
// windows, where the picture is drawn with its colours unchanged.
const QColor kWhite(248, 248, 248);
const QColor kBlack(0, 0, 0);

QColor boxBackground() {
    return colourOf(systemColour(5));
}

} // namespace

// Each area is left, right, top, bottom with both ends included, so area(13, 230, 152, 152) is one
// row of 218 pixels. The last column chooses the comparison: false wants the colour at each pixel,
// true compares the average alone, for the chequered page whose pixels are not of one colour.
void TestJnnScreens::pictureElements_data() {
    QTest::addColumn<QImage>("picture");
    QTest::addColumn<QRect>("area");
    QTest::addColumn<QColor>("colour");
    QTest::addColumn<bool>("averaged");

    const QImage message = decodedPicture(resources::kJnnMessagePicture);
    const QColor outline(80, 89, 87);
    // The outline is two pixels thick, and its four strips stop short of the corners: the top one
    // covers x 5 to 250, while the sides lie at 3 to 4 and 251 to 252.
    QTest::newRow("message: outline along the top")
        << message << area(5, 250, 146, 147) << outline << false;
    QTest::newRow("message: outline along the bottom")
        << message << area(5, 250, 188, 189) << outline << false;
    QTest::newRow("message: outline at the left")
        << message << area(3, 4, 149, 186) << outline << false;
    QTest::newRow("message: outline at the right")
        << message << area(251, 252, 149, 186) << outline << false;
    QTest::newRow("message: left band, grey-blue")
        << message << area(5, 7, 149, 186) << QColor(136, 152, 160) << false;
    QTest::newRow("message: left band, light grey-blue")
        << message << area(8, 9, 148, 187) << QColor(168, 184, 191) << false;
    QTest::newRow("message: white above the rectangle")
        << message << area(10, 234, 148, 151) << kWhite << false;
    QTest::newRow("message: white below the rectangle")
        << message << area(10, 234, 182, 187) << kWhite << false;
    QTest::newRow("message: white left of the rectangle")
        << message << area(10, 12, 148, 187) << kWhite << false;
    QTest::newRow("message: white right of the rectangle")
        << message << area(231, 234, 148, 187) << kWhite << false;
    // The interior, x 14 to 229 and y 153 to 180, lies directly inside the four black lines at x
    // 13 and 230 and y 152 and 181, so a line that shifts inward by a pixel fails here as well as
    // in its own row.
    QTest::newRow("message: inside the rectangle")
        << message << area(14, 229, 153, 180) << kWhite << false;
    QTest::newRow("message: rectangle, top line")
        << message << area(13, 230, 152, 152) << kBlack << false;
    QTest::newRow("message: rectangle, bottom line")
        << message << area(13, 230, 181, 181) << kBlack << false;
    QTest::newRow("message: rectangle, left line")
        << message << area(13, 13, 152, 181) << kBlack << false;
    QTest::newRow("message: rectangle, right line")
        << message << area(230, 230, 152, 181) << kBlack << false;
    QTest::newRow("message: right band, pale grey")
        << message << area(235, 236, 148, 187) << QColor(210, 216, 221) << false;
    QTest::newRow("message: right band, light grey-blue")
        << message << area(237, 239, 148, 187) << QColor(168, 183, 191) << false;
    // The band is sampled in two parts because the white triangle interrupts it on rows 173 to
    // 180.
    QTest::newRow("message: right band, grey-blue above the triangle")
        << message << area(240, 249, 149, 172) << QColor(135, 152, 160) << false;
    QTest::newRow("message: right band, grey-blue below the triangle")
        << message << area(240, 249, 181, 186) << QColor(135, 152, 160) << false;
    // Eight pixels wide at the top, x 241 to 248, and two at the point, x 244 to 245. The sides
    // between them are not sampled.
    QTest::newRow("message: triangle, top row")
        << message << area(241, 248, 173, 173) << kWhite << false;
    QTest::newRow("message: triangle, down to its point")
        << message << area(244, 245, 173, 180) << kWhite << false;

    const QImage catalogue = decodedPicture(resources::kJnnCataloguePicture);
    const QColor blue(106, 142, 201);
    const QColor body(128, 167, 242);
    const QColor edge(162, 189, 178);
    const QColor margin(168, 168, 168);
    QTest::newRow("catalogue: header bar, ochre")
        << catalogue << area(80, 220, 0, 14) << QColor(208, 184, 96) << false;
    QTest::newRow("catalogue: chequered page under the header")
        << catalogue << area(0, 255, 17, 20) << QColor(194, 242, 185) << true;
    QTest::newRow("catalogue: chequered page beside the panel")
        << catalogue << area(0, 1, 133, 186) << QColor(194, 242, 185) << true;
    QTest::newRow("catalogue: panel outline, top")
        << catalogue << area(4, 251, 130, 130) << blue << false;
    QTest::newRow("catalogue: panel outline, bottom")
        << catalogue << area(4, 251, 189, 189) << blue << false;
    QTest::newRow("catalogue: panel outline, left")
        << catalogue << area(2, 2, 132, 187) << blue << false;
    QTest::newRow("catalogue: panel outline, right")
        << catalogue << area(253, 253, 132, 187) << blue << false;
    QTest::newRow("catalogue: panel body above the text area")
        << catalogue << area(4, 251, 131, 134) << body << false;
    QTest::newRow("catalogue: panel body below the text area")
        << catalogue << area(4, 251, 185, 188) << body << false;
    QTest::newRow("catalogue: panel body left of the bar")
        << catalogue << area(3, 8, 132, 187) << body << false;
    QTest::newRow("catalogue: panel body right of the bar")
        << catalogue << area(247, 252, 132, 187) << body << false;
    QTest::newRow("catalogue: left bar") << catalogue << area(9, 18, 139, 180) << blue << false;
    QTest::newRow("catalogue: right bar") << catalogue << area(237, 246, 139, 180) << blue << false;
    // A single pixel: the bar itself is checked from y 139, while its corner at y 137 must still
    // show the panel body, which a square end would cover.
    QTest::newRow("catalogue: left bar's rounded top end")
        << catalogue << area(9, 9, 137, 137) << body << false;
    QTest::newRow("catalogue: right bar's rounded bottom end")
        << catalogue << area(246, 246, 182, 182) << body << false;
    QTest::newRow("catalogue: text area left of the margin")
        << catalogue << area(27, 39, 137, 182) << kWhite << false;
    QTest::newRow("catalogue: text area right of the margin")
        << catalogue << area(217, 228, 137, 182) << kWhite << false;
    QTest::newRow("catalogue: text area's cut corner")
        << catalogue << area(27, 27, 136, 136) << edge << false;
    QTest::newRow("catalogue: edge above the text area")
        << catalogue << area(27, 228, 135, 135) << edge << false;
    QTest::newRow("catalogue: edge below the text area")
        << catalogue << area(27, 228, 184, 184) << edge << false;
    QTest::newRow("catalogue: edge left of the text area")
        << catalogue << area(26, 26, 136, 183) << edge << false;
    QTest::newRow("catalogue: edge right of the text area")
        << catalogue << area(229, 229, 136, 183) << edge << false;
    QTest::newRow("catalogue: left margin line")
        << catalogue << area(40, 40, 137, 180) << margin << false;
    QTest::newRow("catalogue: right margin line")
        << catalogue << area(216, 216, 137, 183) << margin << false;
}

void TestJnnScreens::pictureElements() {
    QFETCH(QImage, picture);
    QFETCH(QRect, area);
    QFETCH(QColor, colour);
    QFETCH(bool, averaged);
    QCOMPARE(picture.size(), QSize(256, 192));
    if (averaged) {
        const QRgb seen = test::average(picture, area);
        QVERIFY2(test::near(seen, colour), qPrintable(test::describe(seen)));
    } else {
        const QString stray = strayPixel(picture, area, colour);
        QVERIFY2(stray.isEmpty(), qPrintable(stray));
    }
}

// Above the frame and beside it there is a picture, not a flat fill.
void TestJnnScreens::messageSceneIsDrawn() {
    const QImage image = decodedPicture(resources::kJnnMessagePicture);
    QSet<QRgb> colours;
    // Rows 0 to 145 end just above the outline. The mask keeps the upper four bits of each
    // channel, so 80 and 89 (0x50 and 0x59) count as one shade and faint noise in a flat fill adds
    // few colours.
    for (int y = 0; y <= 145; ++y)
        for (int x = 0; x < 256; ++x)
            colours.insert(image.pixel(x, y) & 0xF0F0F0);
    QVERIFY2(colours.size() > 20, qPrintable(QString::number(colours.size())));
}

// The three lines of sample text fill x 42..212, y 139..179 exactly, and the
// white field between the margin lines holds nothing else.
void TestJnnScreens::sampleDescriptionBetweenMargins() {
    const QImage image = decodedPicture(resources::kJnnCataloguePicture);
    QRect inked;
    // The scan stays between the margin lines and the edge rows at 135 and 184, whose darkest
    // channels, 168 and 162, would count as ink under the limit of 216; the field's 248 does not.
    // Each inked pixel widens the rectangle, so one stray dot outside the text changes the result.
    for (int y = 136; y <= 183; ++y)
        for (int x = 41; x <= 215; ++x)
            if (qMin(qMin(qRed(image.pixel(x, y)), qGreen(image.pixel(x, y))),
                     qBlue(image.pixel(x, y))) < 216)
                inked |= QRect(x, y, 1, 1);
    QCOMPARE(inked, area(42, 212, 139, 179));
    // Two lone dots in opposite corners would give the same bounding rectangle, so each line must
    // also have more than 100 dark pixels among the 171 by 8 examined.
    for (int top : {139, 155, 171}) {
        int dark = 0;
        for (int y = top; y < top + 8; ++y)
            for (int x = 42; x <= 212; ++x)
                dark += qGray(image.pixel(x, y)) < 100 ? 1 : 0;
        QVERIFY2(dark > 100, qPrintable(QString::number(top)));
    }
}

// The areas are those of the picture less what the box covers. White below the rectangle starts at
// row 182 in the picture but at 185 here, as Form06's box reaches down to 184.
void TestJnnScreens::shownAroundTheBox_data() {
    QTest::addColumn<QString>("window");
    QTest::addColumn<QRect>("area");
    QTest::addColumn<QColor>("colour");

    QTest::newRow("message: rectangle's left line as a rule beside the box")
        << "Form06" << area(13, 13, 152, 181) << kBlack;
    QTest::newRow("message: white rows above the box")
        << "Form06" << area(10, 234, 148, 151) << kWhite;
    QTest::newRow("message: white rows below the box")
        << "Form06" << area(10, 234, 185, 187) << kWhite;
    QTest::newRow("message: white columns left of the rule")
        << "Form06" << area(10, 12, 148, 187) << kWhite;
    QTest::newRow("message: white columns right of the box")
        << "Form06" << area(231, 234, 148, 187) << kWhite;
    QTest::newRow("message: triangle in the right band")
        << "Form06" << area(244, 245, 173, 180) << kWhite;
    // The triangle's top row begins at x 241, so column 240 keeps the band's colour all the way
    // down beside it.
    QTest::newRow("message: right band beside the triangle")
        << "Form06" << area(240, 240, 173, 180) << QColor(135, 152, 160);

    QTest::newRow("catalogue: 13 white columns left of the box")
        << "Form07" << area(27, 39, 137, 182) << kWhite;
    QTest::newRow("catalogue: 12 white columns right of the box")
        << "Form07" << area(217, 228, 137, 182) << kWhite;
    const QColor body(128, 167, 242);
    QTest::newRow("catalogue: blue panel left") << "Form07" << area(3, 8, 132, 187) << body;
    QTest::newRow("catalogue: blue panel right") << "Form07" << area(247, 252, 132, 187) << body;
    QTest::newRow("catalogue: blue panel above") << "Form07" << area(20, 235, 131, 134) << body;
    QTest::newRow("catalogue: blue panel below") << "Form07" << area(20, 235, 185, 188) << body;
}

void TestJnnScreens::shownAroundTheBox() {
    QFETCH(QString, window);
    QFETCH(QRect, area);
    QFETCH(QColor, colour);
    test::Session session;
    const QImage shown = test::grabEmptied(session.show(window.toStdString()));
    QVERIFY(!shown.isNull());
    const QString stray = strayPixel(shown, area, colour);
    QVERIFY2(stray.isEmpty(), qPrintable(stray));
}

void TestJnnScreens::boxHidesTheFrameLines_data() {
    QTest::addColumn<QString>("window");
    QTest::addColumn<QRect>("box");

    // Under Form06's box: the rectangle's top, right and bottom lines; under
    // Form07's: both margin lines and the whole sample description.
    QTest::newRow("message box") << "Form06" << area(14, 230, 152, 184);
    QTest::newRow("catalogue") << "Form07" << area(40, 216, 136, 184);
}

// The whole box, its outermost pixels included, has to be one flat background colour, so a picture
// line showing through or a glyph left in it is reported. Together with shownAroundTheBox this
// pins the box's position: one pixel further left, Form06's box would cover the black rule at x 13
// and uncover the black line at x 230.
void TestJnnScreens::boxHidesTheFrameLines() {
    QFETCH(QString, window);
    QFETCH(QRect, box);
    test::Session session;
    const QImage shown = test::grabEmptied(session.show(window.toStdString()));
    QVERIFY(!shown.isNull());
    const QString stray = strayPixel(shown, box, boxBackground());
    QVERIFY2(stray.isEmpty(), qPrintable(stray));
}

void TestJnnScreens::lastPictureRowNeverShown_data() {
    QTest::addColumn<QString>("window");
    QTest::newRow("message box") << "Form06";
    QTest::newRow("catalogue") << "Form07";
}

// The client area is one row shorter than the picture: row 190 is the last
// one in view, drawn as the picture has it.
void TestJnnScreens::lastPictureRowNeverShown() {
    QFETCH(QString, window);
    test::Session session;
    QWidget* w = session.show(window.toStdString());
    QVERIFY(w);
    const QImage shown = test::grabClient(w);
    // 191 rows are 0 to 190, so the picture's row 191 is cut off. The size is checked first
    // because pixel() needs coordinates inside the image.
    QCOMPARE(shown.size(), QSize(256, 191));
    // A window other than Form06 is compared with the catalogue picture, so a further row in the
    // data needs its own case here.
    const QImage drawn = decodedPicture(window == "Form06" ? resources::kJnnMessagePicture
                                                           : resources::kJnnCataloguePicture);
    for (int x = 20; x < 256; ++x)
        QCOMPARE(shown.pixel(x, 190), drawn.pixel(x, 190));
}

ZRKN_TEST_MAIN(TestJnnScreens)
#include "test_jnn_screens.moc"
