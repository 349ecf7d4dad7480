// Each window opens with the focus on its lowest tab index that can take it,
// and Tab and Shift+Tab walk its controls in tab-index order, wrapping round.

#include "tests/support/session.h"

using namespace zrkn;

// Walks the focus through each window with simulated keys and compares the focused control's name
// with the expected order after each step. A data row gives a window and its controls in tab
// order; the first name is also the one that must have the focus on opening. The About window has
// no such control and gets a test of its own.
class TestTabOrder : public QObject {
    Q_OBJECT
private slots:
    void tabWalksTheControlsBothWays_data();
    void tabWalksTheControlsBothWays();
    void aboutWindowHasNoFocusStop();
};

void TestTabOrder::tabWalksTheControlsBothWays_data() {
    QTest::addColumn<QString>("window");
    QTest::addColumn<QStringList>("order");
    QTest::newRow("game choice, label skipped")
        << "Form00" << QStringList{"Command1", "Command2", "Command3", "Command4"};
    QTest::newRow("Q/K menu, back button last")
        << "Form01" << QStringList{"Command1", "Command2", "Command3"};
    QTest::newRow("J/N/N menu, back button first")
        << "Form02" << QStringList{"Command1", "Command2", "Command3"};
    QTest::newRow("TF/ZZ menu, back button first")
        << "Form03" << QStringList{"Command1", "Command2", "Command3"};
    // The number in brackets tells apart two controls that share the name Text1.
    QTest::newRow("Q/K message box") << "Form04" << QStringList{"Command1", "Text1(0)", "Text1(1)"};
    QTest::newRow("Q/K catalogue, box first") << "Form05" << QStringList{"Text1", "Command1"};
    QTest::newRow("J/N/N message box") << "Form06" << QStringList{"Command1", "Text1"};
    QTest::newRow("J/N/N catalogue") << "Form07" << QStringList{"Command1", "Text1"};
    QTest::newRow("TF/ZZ message box, box first") << "Form08" << QStringList{"Text1", "Command1"};
    QTest::newRow("TF/ZZ catalogue") << "Form09" << QStringList{"Command1", "Text1"};
}

void TestTabOrder::tabWalksTheControlsBothWays() {
    QFETCH(QString, window);
    QFETCH(QStringList, order);
    test::Session session;
    QVERIFY(session.show(window.toStdString()));
    QCOMPARE(test::focusName(), order.first());
    // Forward once round and back to the start, then backward once round.
    for (int step = 1; step <= order.size(); ++step) {
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        // The remainder wraps the walk: with four controls, step 4 gives index 0, the start.
        QCOMPARE(test::focusName(), order.at(step % order.size()));
    }
    // The walk begins on the first control, so the first step back must wrap to the last: 3, 2, 1,
    // 0 with four controls.
    for (int step = order.size() - 1; step >= 0; --step) {
        // Qt reports Shift+Tab as a key of its own, Backtab, with Shift still held.
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Backtab, Qt::ShiftModifier);
        QCOMPARE(test::focusName(), order.at(step));
    }
    // Moving the focus must not open or close a window.
    QCOMPARE(session.loaded(), QStringList{window});
}

void TestTabOrder::aboutWindowHasNoFocusStop() {
    test::Session session;
    QWidget* about = session.show("Form4");
    // Either no widget has the focus or the window itself does; a child with the focus would be a
    // stop.
    QVERIFY(!QApplication::focusWidget() || QApplication::focusWidget() == about);
    // The keys go to the window itself, as there may be no focus widget to send them to.
    for (auto key : {Qt::Key_Tab, Qt::Key_Return, Qt::Key_Escape})
        QTest::keyClick(about, key);
    test::Session::settle();
    QCOMPARE(session.loaded(), QStringList{"Form4"});
    QVERIFY(!QApplication::focusWidget() || QApplication::focusWidget() == about);
}

ZRKN_TEST_MAIN(TestTabOrder)
#include "test_tab_order.moc"
