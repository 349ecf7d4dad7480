// Every push button follows the navigation rule: its target opens while its
// own window is still on the screen, then its own window goes.

#include "tests/support/session.h"

#include "shell/formwindow.h"

using namespace zrkn;

namespace {

// Records, in order, each project window that appears or disappears.
class WindowLog : public QObject {
public:
    // A filter on the application sees the events of all widgets in its thread, so windows created
    // after the log are recorded too.
    WindowLog() { qApp->installEventFilter(this); }
    ~WindowLog() override { qApp->removeEventFilter(this); }
    // One string per event in order of delivery, such as "show Form02" and then "hide Form00".
    QStringList entries;

protected:
    // Runs before the window handles the event itself, and returns false so that the event still
    // goes on to it.
    bool eventFilter(QObject* object, QEvent* event) override {
        // Buttons and other child widgets get Show and Hide events as well; the cast gives null
        // for them and keeps them out of the log.
        if (auto* window = qobject_cast<FormWindow*>(object)) {
            if (event->type() == QEvent::Show)
                entries << "show " + window->objectName();
            else if (event->type() == QEvent::Hide)
                entries << "hide " + window->objectName();
        }
        return false;
    }
};

} // namespace

// The table test covers the buttons that replace their own window; the three about tests cover
// Command4 of Form00, which opens Form4 and leaves its own window in place.
class TestNavigation : public QObject {
    Q_OBJECT
private slots:
    void buttonShowsTargetThenUnloadsOwn_data();
    void buttonShowsTargetThenUnloadsOwn();
    void aboutKeepsTheGameChoiceWindow();
    void aboutTwiceMakesOneAboutWindow();
    void aboutWindowStaysThroughNavigation();
};

// Button names do not carry a fixed meaning across windows: Command1 leads back from Form02 and
// Form03, but in Form01 it opens Form05 and Command3 leads back.
void TestNavigation::buttonShowsTargetThenUnloadsOwn_data() {
    QTest::addColumn<QString>("own");
    QTest::addColumn<QString>("button");
    QTest::addColumn<QString>("target");
    QTest::newRow("J/N/N opens its menu") << "Form00"
                                          << "Command1"
                                          << "Form02";
    QTest::newRow("TF/ZZ opens its menu") << "Form00"
                                          << "Command2"
                                          << "Form03";
    QTest::newRow("Q/K opens its menu") << "Form00"
                                        << "Command3"
                                        << "Form01";
    QTest::newRow("Q/K Zarkolog") << "Form01"
                                  << "Command1"
                                  << "Form05";
    QTest::newRow("Q/K Normal Box") << "Form01"
                                    << "Command2"
                                    << "Form04";
    QTest::newRow("back from the Q/K menu") << "Form01"
                                            << "Command3"
                                            << "Form00";
    QTest::newRow("back from the J/N/N menu") << "Form02"
                                              << "Command1"
                                              << "Form00";
    QTest::newRow("J/N/N Normal Box") << "Form02"
                                      << "Command2"
                                      << "Form06";
    QTest::newRow("J/N/N Zarkolog") << "Form02"
                                    << "Command3"
                                    << "Form07";
    QTest::newRow("back from the TF/ZZ menu") << "Form03"
                                              << "Command1"
                                              << "Form00";
    QTest::newRow("TF/ZZ Normal Box") << "Form03"
                                      << "Command2"
                                      << "Form08";
    QTest::newRow("TF/ZZ Zarkolog") << "Form03"
                                    << "Command3"
                                    << "Form09";
    QTest::newRow("back from the Q/K message box") << "Form04"
                                                   << "Command1"
                                                   << "Form01";
    QTest::newRow("back from the Q/K catalogue") << "Form05"
                                                 << "Command1"
                                                 << "Form01";
    QTest::newRow("back from the J/N/N message box") << "Form06"
                                                     << "Command1"
                                                     << "Form02";
    QTest::newRow("back from the J/N/N catalogue") << "Form07"
                                                   << "Command1"
                                                   << "Form02";
    QTest::newRow("back from the TF/ZZ message box") << "Form08"
                                                     << "Command1"
                                                     << "Form03";
    QTest::newRow("back from the TF/ZZ catalogue") << "Form09"
                                                   << "Command1"
                                                   << "Form03";
}

void TestNavigation::buttonShowsTargetThenUnloadsOwn() {
    QFETCH(QString, own);
    QFETCH(QString, button);
    QFETCH(QString, target);
    test::Session session;
    QWidget* window = session.show(own.toStdString());
    QVERIFY(window);
    // Created after the own window is shown, so that its first appearance is not logged and the
    // list starts with the effects of the click.
    WindowLog log;
    test::clickButton(window, button);
    // Compared before settling, so both events must have happened by the time clickButton returns.
    // For Command1 in Form00 the list is "show Form02", "hide Form00"; the reverse order would
    // mean a moment with no window on the screen.
    QCOMPARE(log.entries, (QStringList{"show " + target, "hide " + own}));
    test::Session::settle();
    // Being hidden is not enough: after settling, the own window must also have left the list of
    // loaded ones.
    QCOMPARE(session.loaded(), QStringList{target});
    QVERIFY(session.window(target.toStdString())->isVisible());
    QVERIFY(!session.ended());
}

void TestNavigation::aboutKeepsTheGameChoiceWindow() {
    test::Session session;
    QWidget* choice = session.show("Form00");
    test::clickButton(choice, "Command4");
    test::Session::settle();
    // Form4, the About window, is not Form04, the Q/K message box; one zero decides which window a
    // test means.
    QCOMPARE(session.loaded(), (QStringList{"Form00", "Form4"}));
    QVERIFY(choice->isVisible());
    QCOMPARE(session.window("Form4")->windowTitle(), QStringLiteral("About..."));
}

void TestNavigation::aboutTwiceMakesOneAboutWindow() {
    test::Session session;
    QWidget* choice = session.show("Form00");
    test::clickButton(choice, "Command4");
    QWidget* about = session.window("Form4");
    // The window is moved off its opening place, so a second click that placed it afresh would
    // show up in the position check.
    about->move(about->pos() + QPoint(40, 30));
    // Read back rather than calculated, so the test holds even if the window system adjusts the
    // requested place.
    const QPoint place = about->pos();
    test::clickButton(choice, "Command4");
    test::Session::settle();
    // The same pointer shows that the second click brought back the existing window and did not
    // replace it.
    QCOMPARE(session.window("Form4"), about);
    QCOMPARE(about->pos(), place);
    int aboutWindows = 0;
    // Counts by name over all top-level widgets, hidden ones included, because a lookup by name
    // returns a single window and would not reveal a duplicate.
    for (QWidget* w : QApplication::topLevelWidgets())
        aboutWindows += w->objectName() == "Form4" ? 1 : 0;
    QCOMPARE(aboutWindows, 1);
}

void TestNavigation::aboutWindowStaysThroughNavigation() {
    test::Session session;
    QWidget* choice = session.show("Form00");
    test::clickButton(choice, "Command4");
    test::clickButton(choice, "Command3"); // Q/K
    test::Session::settle();
    // Form4 was opened before Form01 yet is expected after it, so this list does not follow the
    // order of opening.
    QCOMPARE(session.loaded(), (QStringList{"Form01", "Form4"}));
    // Form01 did not exist when the test began, so it is fetched here by name. Going back unloads
    // it, while Form4 must survive this second change of window too.
    test::clickButton(session.window("Form01"), "Command3"); // back
    test::Session::settle();
    QCOMPARE(session.loaded(), (QStringList{"Form00", "Form4"}));
}

ZRKN_TEST_MAIN(TestNavigation)
#include "test_navigation.moc"
