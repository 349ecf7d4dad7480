// Form05 as the user sees it: a barely lighter band with light text over the
// empty description panel, the panel's tab, edges and ends in view around it,
// and the rest of the page as drawn.

#include "assets/resources.h"
#include "tests/support/pixels.h"
#include "tests/support/session.h"

using namespace zrkn;
using test::near;

namespace {

const QRect kBox(QPoint(16, 116), QPoint(253, 164));
const QRect kBackButton(QPoint(0, 0), QPoint(16, 16));
const QColor kBand(64, 64, 64);
const QColor kPanel(56, 56, 56);

} // namespace

class TestQkCatalogueWindow : public QObject {
    Q_OBJECT
private slots:
    void init();
    void cleanup() { m_session.reset(); }

    void showsAllButThePicturesLastRow();
    void boxIsABandWithLightText();
    void aroundTheBox_data();
    void aroundTheBox();
    void elsewhereThePicturePixelForPixel();

private:
    std::unique_ptr<test::Session> m_session;
    QImage m_screen;
};

void TestQkCatalogueWindow::init() {
    m_session = std::make_unique<test::Session>();
    QWidget* w = m_session->show("Form05");
    QVERIFY(w);
    test::hideCarets(w);
    m_screen = test::grabClient(w);
}

void TestQkCatalogueWindow::showsAllButThePicturesLastRow() {
    QCOMPARE(m_screen.size(), QSize(256, 191));
}

// Outside the first line's text the box is its own grey; the text is light.
void TestQkCatalogueWindow::boxIsABandWithLightText() {
    int light = 0;
    for (int y = kBox.top(); y <= kBox.bottom(); ++y)
        for (int x = kBox.left(); x <= kBox.right(); ++x) {
            const QRgb seen = m_screen.pixel(x, y);
            const bool inFirstLine = y < kBox.top() + 16 && x < 240;
            if (!inFirstLine)
                QVERIFY2(
                    near(seen, kBand, 0),
                    qPrintable(
                        QStringLiteral("(%1, %2) is %3").arg(x).arg(y).arg(test::describe(seen))));
            light += qGray(seen) > 200 ? 1 : 0;
        }
    QVERIFY(light > 100);
}

void TestQkCatalogueWindow::aroundTheBox_data() {
    QTest::addColumn<QRect>("area");
    QTest::addColumn<QColor>("colour");
    auto row = [](const char* name, QPoint a, QPoint b, QColor colour) {
        QTest::newRow(name) << QRect(a, b) << colour;
    };
    row("panel's top edge line above the box", {0, 115}, {255, 115}, QColor(22, 22, 24));
    row("tab above the box, left of its stripes", {17, 109}, {38, 114}, QColor(25, 25, 25));
    row("panel left of the box", {0, 116}, {15, 163}, kPanel);
    row("panel right of the box", {254, 116}, {255, 163}, kPanel);
    row("bottom edge line left of the box", {0, 164}, {15, 164}, QColor(20, 20, 22));
    row("bottom edge line right of the box", {254, 164}, {255, 164}, QColor(20, 20, 22));
    row("green strip under the box, whole", {0, 165}, {255, 167}, QColor(96, 176, 104));
    row("black line under the green strip", {0, 168}, {255, 168}, QColor(0, 0, 0));
}

void TestQkCatalogueWindow::aroundTheBox() {
    QFETCH(QRect, area);
    QFETCH(QColor, colour);
    const QString fault = test::strayPixel(m_screen, area, colour);
    QVERIFY2(fault.isEmpty(), qPrintable(fault));
}

// The tab's stripes, the green strip below the box and the toolbar among them.
void TestQkCatalogueWindow::elsewhereThePicturePixelForPixel() {
    const QString fault = test::differenceFromPicture(
        m_screen, test::decodedPicture(resources::kQkCataloguePicture), {kBox, kBackButton});
    QVERIFY2(fault.isEmpty(), qPrintable(fault));
}

ZRKN_TEST_MAIN(TestQkCatalogueWindow)
#include "test_qk_catalogue_window.moc"
