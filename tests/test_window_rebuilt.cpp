// A window shown again after an unload is built afresh from its definition:
// centred again and with its first focus, whatever the user did before.

#include "tests/support/session.h"

using namespace zrkn;

class TestWindowRebuilt : public QObject {
    Q_OBJECT
private slots:
    void comesBackCentredWithFirstFocus_data();
    void comesBackCentredWithFirstFocus();
};

void TestWindowRebuilt::comesBackCentredWithFirstFocus_data() {
    QTest::addColumn<QString>("window");
    QTest::addColumn<QString>("away");   // the button that leaves it
    QTest::addColumn<QString>("target"); // the window that button opens
    QTest::addColumn<QString>("back");   // the button there that comes back
    QTest::addColumn<QString>("firstFocus");
    // Each row is a round trip. Here Command3 on Form00 opens Form01, Command3 there leads back,
    // and Command1 must then have the focus.
    QTest::newRow("game choice via the Q/K menu") << "Form00"
                                                  << "Command3"
                                                  << "Form01"
                                                  << "Command3"
                                                  << "Command1";
    QTest::newRow("Q/K menu via its catalogue") << "Form01"
                                                << "Command1"
                                                << "Form05"
                                                << "Command1"
                                                << "Command1";
    QTest::newRow("TF/ZZ menu via the game choice") << "Form03"
                                                    << "Command1"
                                                    << "Form00"
                                                    << "Command2"
                                                    << "Command1";
}

void TestWindowRebuilt::comesBackCentredWithFirstFocus() {
    QFETCH(QString, window);
    QFETCH(QString, away);
    QFETCH(QString, target);
    QFETCH(QString, back);
    QFETCH(QString, firstFocus);
    test::Session session;
    QWidget* first = session.show(window.toStdString());
    // Taken before the move, as the measure for the window that comes back.
    const QRect centred = first->geometry();
    // Moves the window off its centred place, so that one merely shown again where it was left
    // would fail. From (500, 300) it would go to (400, 350).
    first->move(first->pos() + QPoint(-100, 50));
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    // The focus has to have left its first place, or the last check would prove nothing.
    QVERIFY(test::focusName() != firstFocus);

    test::clickButton(first, away);
    test::Session::settle();
    QWidget* there = session.window(target.toStdString());
    // The click on the way back waits until the target window is active.
    QVERIFY(test::waitActive(there));
    test::clickButton(there, back);
    test::Session::settle();

    QWidget* again = session.window(window.toStdString());
    // Keyboard focus belongs to the active window, so the focus is read only after this wait.
    QVERIFY(test::waitActive(again));
    // Compares the size as well as the place.
    QCOMPARE(again->geometry(), centred);
    QCOMPARE(test::focusName(), firstFocus);
}

ZRKN_TEST_MAIN(TestWindowRebuilt)
#include "test_window_rebuilt.moc"
