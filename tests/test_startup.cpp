// Start-up: the program opens the game-choice window alone, centred, with the
// focus on "J/N/N", and a key pressed at once follows it.

#include "tests/support/session.h"

#include <QGuiApplication>
#include <QScreen>

using namespace zrkn;

// Starts the program through its runtime instead of showing a window by name, then checks what is
// loaded and who has the focus. The key test sends one key per data row to the focused widget and
// expects the next window to have replaced the first. Both wait for the window to become active,
// since Qt has no focus widget without an active window.
class TestStartup : public QObject {
    Q_OBJECT
private slots:
    void opensTheGameChoiceWindowAlone();
    void keyAtOnceOpensTheJnnMenu_data();
    void keyAtOnceOpensTheJnnMenu();
};

void TestStartup::opensTheGameChoiceWindowAlone() {
    test::Session session;
    QCOMPARE(session.runtime().start(), Failure::None);
    QWidget* window = session.window("Form00");
    QVERIFY(test::waitActive(window));
    QCOMPARE(session.loaded(), QStringList{"Form00"});
    QCOMPARE(window->windowTitle(), QStringLiteral("Select Game"));
    QCOMPARE(window->size(), QSize(221, 70));
    const QRect area = QGuiApplication::primaryScreen()->availableGeometry();
    // Half pixels are rounded: a window 221 wide cannot stand exactly centred in an area of even
    // width.
    QVERIFY(qAbs(window->geometry().center().x() - area.center().x()) <= 1);
    QVERIFY(qAbs(window->geometry().center().y() - area.center().y()) <= 1);
    QCOMPARE(test::focusName(), QStringLiteral("Command1"));
}

void TestStartup::keyAtOnceOpensTheJnnMenu_data() {
    QTest::addColumn<int>("key");
    QTest::newRow("Enter") << int(Qt::Key_Return);
    QTest::newRow("keypad Enter") << int(Qt::Key_Enter);
    QTest::newRow("Space") << int(Qt::Key_Space);
}

void TestStartup::keyAtOnceOpensTheJnnMenu() {
    QFETCH(int, key);
    test::Session session;
    session.runtime().start();
    QVERIFY(test::waitActive(session.window("Form00")));
    QTest::keyClick(QApplication::focusWidget(), Qt::Key(key));
    test::Session::settle();
    // A single name also shows that the game-choice window is unloaded.
    QCOMPARE(session.loaded(), QStringList{"Form02"});
    QVERIFY(!session.ended());
}

ZRKN_TEST_MAIN(TestStartup)
#include "test_startup.moc"
