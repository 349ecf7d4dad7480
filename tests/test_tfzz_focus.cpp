// Focus in the TF/ZZ previews: where it goes when each opens, how Tab moves
// it, and the back button pressed from the keyboard.

#include "tests/support/session.h"

#include <QWindow>

using namespace zrkn;
using namespace zrkn::test;

// Drives the two previews with keys sent to the native window, not to a chosen widget, so that Qt
// itself has to find the control with the focus. One test walks the two focus stops in both
// directions. The other brings the focus to the back button, presses a key and expects the menu in
// place of the preview.
class TestTfzzFocus : public QObject {
    Q_OBJECT
private slots:
    void tabOrder_data();
    void tabOrder();
    void backButtonFromTheKeyboard_data();
    void backButtonFromTheKeyboard();
};

void TestTfzzFocus::tabOrder_data() {
    QTest::addColumn<QString>("window");
    QTest::addColumn<QString>("first");
    QTest::addColumn<QString>("second");
    QTest::newRow("message box: the box first") << "Form08"
                                                << "Text1"
                                                << "Command1";
    QTest::newRow("catalogue: the back button first") << "Form09"
                                                      << "Command1"
                                                      << "Text1";
}

void TestTfzzFocus::tabOrder() {
    QFETCH(QString, window);
    QFETCH(QString, first);
    QFETCH(QString, second);
    Session session;
    QWidget* w = session.show(window.toStdString());
    QVERIFY(w);
    QCOMPARE(focusName(), first);
    QTest::keyClick(w->windowHandle(), Qt::Key_Tab);
    QCOMPARE(focusName(), second);
    // There are just two stops, so the second Tab has to wrap round to the first.
    QTest::keyClick(w->windowHandle(), Qt::Key_Tab);
    QCOMPARE(focusName(), first);
    // Backwards from the first control wraps to the last, which with two stops is the second.
    QTest::keyClick(w->windowHandle(), Qt::Key_Backtab, Qt::ShiftModifier);
    QCOMPARE(focusName(), second);
    QTest::keyClick(w->windowHandle(), Qt::Key_Backtab, Qt::ShiftModifier);
    QCOMPARE(focusName(), first);
}

void TestTfzzFocus::backButtonFromTheKeyboard_data() {
    QTest::addColumn<QString>("window");
    // How many Tabs bring the focus to the back button: none in Form09, where it opens with the
    // focus, and one in Form08, where the text box comes first.
    QTest::addColumn<int>("tabsFirst");
    QTest::addColumn<int>("key");
    QTest::newRow("Enter at once in the catalogue") << "Form09" << 0 << int(Qt::Key_Return);
    QTest::newRow("keypad Enter at once in the catalogue") << "Form09" << 0 << int(Qt::Key_Enter);
    QTest::newRow("Space at once in the catalogue") << "Form09" << 0 << int(Qt::Key_Space);
    QTest::newRow("Enter after Tab in the message box") << "Form08" << 1 << int(Qt::Key_Return);
}

void TestTfzzFocus::backButtonFromTheKeyboard() {
    QFETCH(QString, window);
    QFETCH(int, tabsFirst);
    QFETCH(int, key);
    Session session;
    QWidget* w = session.show(window.toStdString());
    QVERIFY(w);
    for (int i = 0; i < tabsFirst; ++i)
        QTest::keyClick(w->windowHandle(), Qt::Key_Tab);
    // Makes sure of the starting point, so that a wrong tab order shows up here and not as a key
    // without effect.
    QCOMPARE(focusName(), QStringLiteral("Command1"));
    QTest::keyClick(w->windowHandle(), Qt::Key(key));
    // At once: the menu is up and the preview gone before anything else runs.
    QWidget* menu = session.window("Form03");
    QVERIFY(menu);
    QVERIFY(menu->isVisible());
    // A null window means that the preview is no longer loaded, not merely hidden.
    QCOMPARE(session.window(window.toStdString()), nullptr);
    Session::settle();
    // Checked again after pending work has run, so that nothing delayed brings the preview back or
    // ends the program.
    QCOMPARE(session.loaded(), QStringList{QStringLiteral("Form03")});
    QVERIFY(!session.ended());
}

ZRKN_TEST_MAIN(TestTfzzFocus)
#include "test_tfzz_focus.moc"
