// The J/N/N previews as the translator sees them: the embedded screen
// pictures hold their text frames where the boxes expect them, and in the
// shown windows each box hides what it must and leaves the rest in view.

#include "assets/resources.h"
#include "shell/colours.h"
#include "tests/support/session.h"

#include <QImage>
#include <QSet>

using namespace zrkn;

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

constexpr int kTolerance = 8;

const QColor kWhite(248, 248, 248);
const QColor kBlack(0, 0, 0);

QString qstr(std::string_view s) {
    return QString::fromUtf8(s.data(), qsizetype(s.size()));
}

QImage picture(std::string_view path) {
    return QImage(qstr(path)).convertToFormat(QImage::Format_RGB32);
}

bool near(QColor a, QColor b) {
    return qAbs(a.red() - b.red()) <= kTolerance && qAbs(a.green() - b.green()) <= kTolerance &&
           qAbs(a.blue() - b.blue()) <= kTolerance;
}

QString describe(QPoint p, QColor c) {
    return QStringLiteral("(%1, %2) is (%3, %4, %5)")
        .arg(p.x())
        .arg(p.y())
        .arg(c.red())
        .arg(c.green())
        .arg(c.blue());
}

// The first pixel of the rectangle that is not near the colour, or empty.
QString firstOff(const QImage& image, const QRect& rect, QColor colour) {
    for (int y = rect.top(); y <= rect.bottom(); ++y)
        for (int x = rect.left(); x <= rect.right(); ++x)
            if (const QColor c = image.pixelColor(x, y); !near(c, colour))
                return describe({x, y}, c);
    return {};
}

QColor average(const QImage& image, const QRect& rect) {
    qint64 r = 0, g = 0, b = 0;
    for (int y = rect.top(); y <= rect.bottom(); ++y)
        for (int x = rect.left(); x <= rect.right(); ++x) {
            const QRgb p = image.pixel(x, y);
            r += qRed(p);
            g += qGreen(p);
            b += qBlue(p);
        }
    const qint64 n = qint64(rect.width()) * rect.height();
    return QColor(int(r / n), int(g / n), int(b / n));
}

// An inclusive pixel rectangle x0..x1 by y0..y1.
QRect span(int x0, int x1, int y0, int y1) {
    return QRect(QPoint(x0, y0), QPoint(x1, y1));
}

// Opens a preview with its box emptied through the keyboard and the caret
// hidden, so that a grab shows the box's background alone.
QImage grabWithEmptyBox(test::Session& session, const QString& window) {
    QWidget* w = session.show(window.toStdString());
    if (!w)
        return {};
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_A, Qt::ControlModifier);
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Delete);
    test::hideCarets(w);
    return test::grabClient(w);
}

QColor boxBackground() {
    return colourOf(systemColour(5));
}

} // namespace

void TestJnnScreens::pictureElements_data() {
    QTest::addColumn<QString>("picture");
    QTest::addColumn<QRect>("area");
    QTest::addColumn<QColor>("colour");
    QTest::addColumn<bool>("averaged");

    const QString message = qstr(resources::kJnnMessagePicture);
    const QColor outline(80, 89, 87);
    QTest::newRow("message: outline along the top")
        << message << span(5, 250, 146, 147) << outline << false;
    QTest::newRow("message: outline along the bottom")
        << message << span(5, 250, 188, 189) << outline << false;
    QTest::newRow("message: outline at the left")
        << message << span(3, 4, 149, 186) << outline << false;
    QTest::newRow("message: outline at the right")
        << message << span(251, 252, 149, 186) << outline << false;
    QTest::newRow("message: left band, grey-blue")
        << message << span(5, 7, 149, 186) << QColor(136, 152, 160) << false;
    QTest::newRow("message: left band, light grey-blue")
        << message << span(8, 9, 148, 187) << QColor(168, 184, 191) << false;
    QTest::newRow("message: white above the rectangle")
        << message << span(10, 234, 148, 151) << kWhite << false;
    QTest::newRow("message: white below the rectangle")
        << message << span(10, 234, 182, 187) << kWhite << false;
    QTest::newRow("message: white left of the rectangle")
        << message << span(10, 12, 148, 187) << kWhite << false;
    QTest::newRow("message: white right of the rectangle")
        << message << span(231, 234, 148, 187) << kWhite << false;
    QTest::newRow("message: inside the rectangle")
        << message << span(14, 229, 153, 180) << kWhite << false;
    QTest::newRow("message: rectangle, top line")
        << message << span(13, 230, 152, 152) << kBlack << false;
    QTest::newRow("message: rectangle, bottom line")
        << message << span(13, 230, 181, 181) << kBlack << false;
    QTest::newRow("message: rectangle, left line")
        << message << span(13, 13, 152, 181) << kBlack << false;
    QTest::newRow("message: rectangle, right line")
        << message << span(230, 230, 152, 181) << kBlack << false;
    QTest::newRow("message: right band, pale grey")
        << message << span(235, 236, 148, 187) << QColor(210, 216, 221) << false;
    QTest::newRow("message: right band, light grey-blue")
        << message << span(237, 239, 148, 187) << QColor(168, 183, 191) << false;
    QTest::newRow("message: right band, grey-blue above the triangle")
        << message << span(240, 249, 149, 172) << QColor(135, 152, 160) << false;
    QTest::newRow("message: right band, grey-blue below the triangle")
        << message << span(240, 249, 181, 186) << QColor(135, 152, 160) << false;
    QTest::newRow("message: triangle, top row")
        << message << span(241, 248, 173, 173) << kWhite << false;
    QTest::newRow("message: triangle, down to its point")
        << message << span(244, 245, 173, 180) << kWhite << false;

    const QString catalogue = qstr(resources::kJnnCataloguePicture);
    const QColor blue(106, 142, 201);
    const QColor body(128, 167, 242);
    const QColor edge(162, 189, 178);
    const QColor margin(168, 168, 168);
    QTest::newRow("catalogue: header bar, ochre")
        << catalogue << span(80, 220, 0, 14) << QColor(208, 184, 96) << false;
    QTest::newRow("catalogue: chequered page under the header")
        << catalogue << span(0, 255, 17, 20) << QColor(194, 242, 185) << true;
    QTest::newRow("catalogue: chequered page beside the panel")
        << catalogue << span(0, 1, 133, 186) << QColor(194, 242, 185) << true;
    QTest::newRow("catalogue: panel outline, top")
        << catalogue << span(4, 251, 130, 130) << blue << false;
    QTest::newRow("catalogue: panel outline, bottom")
        << catalogue << span(4, 251, 189, 189) << blue << false;
    QTest::newRow("catalogue: panel outline, left")
        << catalogue << span(2, 2, 132, 187) << blue << false;
    QTest::newRow("catalogue: panel outline, right")
        << catalogue << span(253, 253, 132, 187) << blue << false;
    QTest::newRow("catalogue: panel body above the text area")
        << catalogue << span(4, 251, 131, 134) << body << false;
    QTest::newRow("catalogue: panel body below the text area")
        << catalogue << span(4, 251, 185, 188) << body << false;
    QTest::newRow("catalogue: panel body left of the bar")
        << catalogue << span(3, 8, 132, 187) << body << false;
    QTest::newRow("catalogue: panel body right of the bar")
        << catalogue << span(247, 252, 132, 187) << body << false;
    QTest::newRow("catalogue: left bar") << catalogue << span(9, 18, 139, 180) << blue << false;
    QTest::newRow("catalogue: right bar") << catalogue << span(237, 246, 139, 180) << blue << false;
    QTest::newRow("catalogue: left bar's rounded top end")
        << catalogue << span(9, 9, 137, 137) << body << false;
    QTest::newRow("catalogue: right bar's rounded bottom end")
        << catalogue << span(246, 246, 182, 182) << body << false;
    QTest::newRow("catalogue: text area left of the margin")
        << catalogue << span(27, 39, 137, 182) << kWhite << false;
    QTest::newRow("catalogue: text area right of the margin")
        << catalogue << span(217, 228, 137, 182) << kWhite << false;
    QTest::newRow("catalogue: text area's cut corner")
        << catalogue << span(27, 27, 136, 136) << edge << false;
    QTest::newRow("catalogue: edge above the text area")
        << catalogue << span(27, 228, 135, 135) << edge << false;
    QTest::newRow("catalogue: edge below the text area")
        << catalogue << span(27, 228, 184, 184) << edge << false;
    QTest::newRow("catalogue: edge left of the text area")
        << catalogue << span(26, 26, 136, 183) << edge << false;
    QTest::newRow("catalogue: edge right of the text area")
        << catalogue << span(229, 229, 136, 183) << edge << false;
    QTest::newRow("catalogue: left margin line")
        << catalogue << span(40, 40, 137, 180) << margin << false;
    QTest::newRow("catalogue: right margin line")
        << catalogue << span(216, 216, 137, 183) << margin << false;
}

void TestJnnScreens::pictureElements() {
    QFETCH(QString, picture);
    QFETCH(QRect, area);
    QFETCH(QColor, colour);
    QFETCH(bool, averaged);
    const QImage image = QImage(picture).convertToFormat(QImage::Format_RGB32);
    QCOMPARE(image.size(), QSize(256, 192));
    if (averaged) {
        const QColor seen = average(image, area);
        QVERIFY2(near(seen, colour), qPrintable(describe(area.topLeft(), seen)));
    } else {
        const QString off = firstOff(image, area, colour);
        QVERIFY2(off.isEmpty(), qPrintable(off));
    }
}

// Above the frame and beside it there is a picture, not a flat fill.
void TestJnnScreens::messageSceneIsDrawn() {
    const QImage image = picture(resources::kJnnMessagePicture);
    QSet<QRgb> colours;
    for (int y = 0; y <= 145; ++y)
        for (int x = 0; x < 256; ++x)
            colours.insert(image.pixel(x, y) & 0xF0F0F0);
    QVERIFY2(colours.size() > 20, qPrintable(QString::number(colours.size())));
}

// The three lines of sample text fill x 42..212, y 139..179 exactly, and the
// white field between the margin lines holds nothing else.
void TestJnnScreens::sampleDescriptionBetweenMargins() {
    const QImage image = picture(resources::kJnnCataloguePicture);
    QRect inked;
    for (int y = 136; y <= 183; ++y)
        for (int x = 41; x <= 215; ++x)
            if (qMin(qMin(qRed(image.pixel(x, y)), qGreen(image.pixel(x, y))),
                     qBlue(image.pixel(x, y))) < 216)
                inked |= QRect(x, y, 1, 1);
    QCOMPARE(inked, span(42, 212, 139, 179));
    for (int top : {139, 155, 171}) {
        int dark = 0;
        for (int y = top; y < top + 8; ++y)
            for (int x = 42; x <= 212; ++x)
                dark += qGray(image.pixel(x, y)) < 100 ? 1 : 0;
        QVERIFY2(dark > 100, qPrintable(QString::number(top)));
    }
}

void TestJnnScreens::shownAroundTheBox_data() {
    QTest::addColumn<QString>("window");
    QTest::addColumn<QRect>("area");
    QTest::addColumn<QColor>("colour");

    QTest::newRow("message: rectangle's left line as a rule beside the box")
        << "Form06" << span(13, 13, 152, 181) << kBlack;
    QTest::newRow("message: white rows above the box")
        << "Form06" << span(10, 234, 148, 151) << kWhite;
    QTest::newRow("message: white rows below the box")
        << "Form06" << span(10, 234, 185, 187) << kWhite;
    QTest::newRow("message: white columns left of the rule")
        << "Form06" << span(10, 12, 148, 187) << kWhite;
    QTest::newRow("message: white columns right of the box")
        << "Form06" << span(231, 234, 148, 187) << kWhite;
    QTest::newRow("message: triangle in the right band")
        << "Form06" << span(244, 245, 173, 180) << kWhite;
    QTest::newRow("message: right band beside the triangle")
        << "Form06" << span(240, 240, 173, 180) << QColor(135, 152, 160);

    QTest::newRow("catalogue: 13 white columns left of the box")
        << "Form07" << span(27, 39, 137, 182) << kWhite;
    QTest::newRow("catalogue: 12 white columns right of the box")
        << "Form07" << span(217, 228, 137, 182) << kWhite;
    const QColor body(128, 167, 242);
    QTest::newRow("catalogue: blue panel left") << "Form07" << span(3, 8, 132, 187) << body;
    QTest::newRow("catalogue: blue panel right") << "Form07" << span(247, 252, 132, 187) << body;
    QTest::newRow("catalogue: blue panel above") << "Form07" << span(20, 235, 131, 134) << body;
    QTest::newRow("catalogue: blue panel below") << "Form07" << span(20, 235, 185, 188) << body;
}

void TestJnnScreens::shownAroundTheBox() {
    QFETCH(QString, window);
    QFETCH(QRect, area);
    QFETCH(QColor, colour);
    test::Session session;
    const QImage shown = grabWithEmptyBox(session, window);
    QVERIFY(!shown.isNull());
    const QString off = firstOff(shown, area, colour);
    QVERIFY2(off.isEmpty(), qPrintable(off));
}

void TestJnnScreens::boxHidesTheFrameLines_data() {
    QTest::addColumn<QString>("window");
    QTest::addColumn<QRect>("box");

    // Under Form06's box: the rectangle's top, right and bottom lines; under
    // Form07's: both margin lines and the whole sample description.
    QTest::newRow("message box") << "Form06" << span(14, 230, 152, 184);
    QTest::newRow("catalogue") << "Form07" << span(40, 216, 136, 184);
}

void TestJnnScreens::boxHidesTheFrameLines() {
    QFETCH(QString, window);
    QFETCH(QRect, box);
    test::Session session;
    const QImage shown = grabWithEmptyBox(session, window);
    QVERIFY(!shown.isNull());
    const QString off = firstOff(shown, box, boxBackground());
    QVERIFY2(off.isEmpty(), qPrintable(off));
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
    QCOMPARE(shown.size(), QSize(256, 191));
    const QImage drawn = picture(window == "Form06" ? resources::kJnnMessagePicture
                                                    : resources::kJnnCataloguePicture);
    for (int x = 20; x < 256; ++x)
        QCOMPARE(shown.pixel(x, 190), drawn.pixel(x, 190));
}

ZRKN_TEST_MAIN(TestJnnScreens)
#include "test_jnn_screens.moc"
