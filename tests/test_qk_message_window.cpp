// Form04 as the user sees it: two grey boxes on the white frames of the
// dialogue screen, the frames' edges and the pointer in view around them, the
// sample lettering hidden.

#include "assets/resources.h"
#include "shell/colours.h"
#include "tests/support/pixels.h"
#include "tests/support/session.h"

using namespace zrkn;
using test::near;

namespace {

// Grabs the client area of Form04 and compares its pixels with fixed colours and with the decoded
// picture behind the boxes. Each test calls open, which starts a session and hides the carets
// before anything is grabbed, and cleanup drops that session after every row. The rectangles below
// are in client pixels and depend on one another: the areas checked around a box begin at the
// pixel next to it, and the final comparison leaves out just the boxes and the back button. Moving
// a box therefore means changing its rectangle and the neighbouring rows together.
const QColor kBoxGrey = colourOf(systemColour(10));
const QColor kWhite(248, 248, 248);
const QColor kBand(80, 80, 80);
const QColor kLine(192, 192, 192);

// QRect counts both corner points as inside, so this box covers columns 8 to 240 and rows 150 to
// 185, which is 233 by 36 pixels.
const QRect kMessageBox(QPoint(8, 150), QPoint(240, 185));
const QRect kChoiceBox(QPoint(192, 102), QPoint(248, 137));
const QRect kBackButton(QPoint(0, 0), QPoint(16, 16));
// The choice pointer's box, with its dark grey and its light-grey shadow.
const QRect kPointer(QPoint(179, 109), QPoint(184, 115));
// The same value as kBand, but it is only looked for inside kPointer, where no band runs.
const QColor kPointerDark(80, 80, 80);
const QColor kPointerShadow(160, 160, 160);

} // namespace

class TestQkMessageWindow : public QObject {
    Q_OBJECT
private slots:
    void cleanup() { m_session.reset(); }

    void showsOnlyColumnsUpTo254();
    void boxBackgroundsInTheirGrey_data();
    void boxBackgroundsInTheirGrey();
    void aroundTheBoxesAsThePictureShows_data();
    void aroundTheBoxesAsThePictureShows();
    void pointerInViewLeftOfTheChoiceBox();
    void elsewhereThePicturePixelForPixel();

private:
    QWidget* open();
    std::unique_ptr<test::Session> m_session;
};

// A caret drawn in a box would put foreign pixels into its grey, so carets are hidden before any
// grab. The widget belongs to m_session and stays usable until cleanup or the next call; null
// means the window did not open.
QWidget* TestQkMessageWindow::open() {
    m_session = std::make_unique<test::Session>();
    QWidget* w = m_session->show("Form04");
    if (w)
        test::hideCarets(w);
    return w;
}

void TestQkMessageWindow::showsOnlyColumnsUpTo254() {
    QWidget* w = open();
    QVERIFY(w);
    // Columns 0 to 254 make a width of 255.
    QCOMPARE(test::grabClient(w).size(), QSize(255, 192));
}

void TestQkMessageWindow::boxBackgroundsInTheirGrey_data() {
    QTest::addColumn<QPoint>("at");
    // Points away from the initial texts: right of them and in the empty
    // third line's rows.
    QTest::newRow("message box, top right") << kMessageBox.topRight();
    QTest::newRow("message box, bottom left") << kMessageBox.bottomLeft();
    QTest::newRow("message box, bottom right") << kMessageBox.bottomRight();
    QTest::newRow("message box, top left") << kMessageBox.topLeft();
    QTest::newRow("message box, right of the text") << QPoint(200, 168);
    QTest::newRow("choice box, top left") << kChoiceBox.topLeft();
    QTest::newRow("choice box, top right") << kChoiceBox.topRight();
    QTest::newRow("choice box, bottom left") << kChoiceBox.bottomLeft();
    QTest::newRow("choice box, bottom right") << kChoiceBox.bottomRight();
}

void TestQkMessageWindow::boxBackgroundsInTheirGrey() {
    QFETCH(QPoint, at);
    QWidget* w = open();
    QVERIFY(w);
    const QRgb seen = test::grabClient(w).pixel(at);
    QVERIFY2(near(seen, kBoxGrey, 0), qPrintable(test::describe(seen)));
}

void TestQkMessageWindow::aroundTheBoxesAsThePictureShows_data() {
    QTest::addColumn<QRect>("area");
    QTest::addColumn<QColor>("colour");
    // Takes the top-left and bottom-right pixels, both included, so a line one pixel high has the
    // same y twice.
    auto row = [](const char* name, QPoint a, QPoint b, QColor colour) {
        QTest::newRow(name) << QRect(a, b) << colour;
    };
    // The rows close up on the box without a gap: bands at 147 and 148, the line at 149, then the
    // box from 150. Below it, the line at 186 follows the box's last row, 185.
    row("message frame, bands above the box", {8, 147}, {240, 148}, kBand);
    row("message frame, line above the box", {8, 149}, {240, 149}, kLine);
    row("message frame, line below the box", {8, 186}, {240, 186}, kLine);
    row("message frame, bands below the box", {8, 187}, {240, 188}, kBand);
    row("message frame, white left of the box", {4, 150}, {7, 185}, kWhite);
    row("message frame, white right of the box", {241, 150}, {251, 185}, kWhite);
    row("choice frame, bands above the box", {192, 99}, {248, 100}, kBand);
    row("choice frame, line above the box", {192, 101}, {248, 101}, kLine);
    row("choice frame, line below the box", {192, 138}, {248, 138}, kLine);
    row("choice frame, bands below the box", {192, 139}, {248, 140}, kBand);
    // The white around the pointer is cut into pieces that go round columns 179 to 184 and rows
    // 109 to 115, since the pointer's own pixels are not white. The piece below overlaps the ones
    // at the sides, which does no harm.
    row("choice frame, white left of the pointer", {172, 102}, {178, 137}, kWhite);
    row("choice frame, white above the pointer", {179, 102}, {184, 108}, kWhite);
    row("choice frame, white right of the pointer", {185, 102}, {191, 137}, kWhite);
    row("choice frame, white below the pointer", {172, 116}, {191, 137}, kWhite);
    row("choice frame, white right of the box", {249, 102}, {251, 137}, kWhite);
}

void TestQkMessageWindow::aroundTheBoxesAsThePictureShows() {
    QFETCH(QRect, area);
    QFETCH(QColor, colour);
    QWidget* w = open();
    QVERIFY(w);
    const QString fault = test::strayPixel(test::grabClient(w), area, colour);
    QVERIFY2(fault.isEmpty(), qPrintable(fault));
}

void TestQkMessageWindow::pointerInViewLeftOfTheChoiceBox() {
    QWidget* w = open();
    QVERIFY(w);
    const QImage screen = test::grabClient(w);
    // Minimum counts within the 42 pixels of kPointer: they show that the pointer is not covered,
    // while its exact shape is left to the comparison with the picture.
    QVERIFY(test::pixelsNear(screen, kPointer, kPointerDark) >= 10);
    QVERIFY(test::pixelsNear(screen, kPointer, kPointerShadow) >= 6);
}

void TestQkMessageWindow::elsewhereThePicturePixelForPixel() {
    QWidget* w = open();
    QVERIFY(w);
    // The three rectangles are where controls cover the picture; the pointer is not among them, so
    // it has to match as well.
    const QString fault = test::differenceFromPicture(
        test::grabClient(w), test::decodedPicture(resources::kQkMessagePicture),
        {kMessageBox, kChoiceBox, kBackButton});
    QVERIFY2(fault.isEmpty(), qPrintable(fault));
}

ZRKN_TEST_MAIN(TestQkMessageWindow)
#include "test_qk_message_window.moc"
