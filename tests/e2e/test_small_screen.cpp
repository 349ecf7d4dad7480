// On a screen too small for a window, the window still opens with its title
// bar and close box on the screen, and centred along the side where it fits.

#include "tests/e2e/desktop.h"
#include "tests/e2e/expected.h"
#include "tests/e2e/tour.h"
#include "tests/e2e/xtools.h"

#include <QGuiApplication>
#include <QScreen>
#include <QTest>

using namespace zrkn::e2e;

namespace {

// Narrower than the edition menus and the previews, lower than the previews.
const QSize kScreen(240, 200);

} // namespace

class SmallScreen : public QObject {
    Q_OBJECT
private slots:
    void titleBarStaysOnTheScreen_data();
    void titleBarStaysOnTheScreen();

private:
    Tour m_tour;
};

void SmallScreen::titleBarStaysOnTheScreen_data() {
    QTest::addColumn<QString>("window");
    QTest::newRow("game choice, which fits") << "Form00";
    QTest::newRow("Q/K menu, wider than the screen") << "Form01";
    QTest::newRow("Q/K message box, wider and higher") << "Form04";
}

void SmallScreen::titleBarStaysOnTheScreen() {
    QFETCH(QString, window);
    QVERIFY(m_tour.reach(window));
    QVERIFY(m_tour.waitActive(window));
    m_tour.steadyClient(window);
    const QString id = m_tour.idOf(window);
    const QRect frame = frameRect(id);
    const QRect area = QGuiApplication::primaryScreen()->availableGeometry();
    QCOMPARE(clientRect(id).size(), expectedWindow(window).client);
    QVERIFY2(frame != clientRect(id), "no frame: the window manager is not managing it");
    QVERIFY2(placedAlong(frame.x(), frame.width(), area.x(), area.width()), "across");
    QVERIFY2(placedAlong(frame.y(), frame.height(), area.y(), area.height()), "down");
}

int main(int argc, char** argv) {
    return runOnDesktop(
        argc, argv,
        [&] {
            SmallScreen test;
            return QTest::qExec(&test, argc, argv);
        },
        kScreen);
}

#include "test_small_screen.moc"
