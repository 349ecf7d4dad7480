// The edit boxes' right-click menu: the platform edit box's six items, each
// enabled only where it can act; Paste goes the way of Ctrl+V; Esc closes the
// menu and leaves the box alone; the menu goes with its window and never keeps
// the program alive.

#include "tests/support/session.h"
#include "tests/support/typing.h"

#include <QClipboard>
#include <QContextMenuEvent>
#include <QMenu>

using namespace zrkn;

namespace {

// In menu order with separators left out. The ampersands mark shortcut letters and belong to the
// action texts, so every comparison and every lookup by choose() must spell them too.
const QStringList kItems{"&Undo", "Cu&t", "&Copy", "&Paste", "&Delete", "Select &All"};

// A right click in the middle of the box, as the window system reports it.
QMenu* rightClick(EditBox* box) {
    QWidget* viewport = box->viewport();
    const QPoint middle = viewport->rect().center();
    // The event needs the same point twice: in viewport coordinates, and on the screen.
    QContextMenuEvent event(QContextMenuEvent::Mouse, middle, viewport->mapToGlobal(middle));
    QApplication::sendEvent(viewport, &event);
    // sendEvent() delivers at once, so the menu is looked for without waiting. The result is null
    // if no popup is open or the popup is no QMenu.
    return qobject_cast<QMenu*>(QApplication::activePopupWidget());
}

QStringList itemsOf(const QMenu* menu) {
    QStringList items;
    for (const QAction* action : menu->actions())
        if (!action->isSeparator())
            items << action->text();
    return items;
}

// Keeps menu order, so the expected lists in the data rows must follow it.
QStringList enabledItemsOf(const QMenu* menu) {
    QStringList items;
    for (const QAction* action : menu->actions())
        if (!action->isSeparator() && action->isEnabled())
            items << action->text();
    return items;
}

void choose(QMenu* menu, const QString& item) {
    for (QAction* action : menu->actions())
        if (action->text() == item) {
            QVERIFY2(action->isEnabled(), qPrintable(item));
            // Triggering the action directly bypasses the menu's own mouse and key handling, so
            // the menu has to be closed separately.
            action->trigger();
            menu->close();
            // Closing may queue the menu's deletion, which runs here; neither menu nor action is
            // touched afterwards.
            test::Session::settle();
            return;
        }
    QFAIL(qPrintable("no item " + item));
}

} // namespace

// Qt Test calls init() and cleanup() around every test function and every data row, so each case
// gets a new session, window and clipboard text.
class TestEditMenu : public QObject {
    Q_OBJECT
private slots:
    void init();
    void cleanup();

    void itemsEnabledWhereTheyCanAct_data();
    void itemsEnabledWhereTheyCanAct();
    void pasteMakesLineEndsOneKindAsCtrlV();
    void selectAllDeleteAndUndo();
    void escapeClosesTheMenuAndLeavesTheBox();
    void menuGoesWithItsWindow_data();
    void menuGoesWithItsWindow();

private:
    // Holds the runtime behind the two plain pointers below, which init() sets again for each
    // case.
    std::unique_ptr<test::Session> m_session;
    QWidget* m_window = nullptr;
    EditBox* m_box = nullptr;
};

void TestEditMenu::init() {
    m_session = std::make_unique<test::Session>();
    m_window = m_session->show("Form04");
    m_box = test::editBox(m_window, QStringLiteral("Text1(0)"));
    // A failure here keeps the test function from running with a null box.
    QVERIFY(m_box);
    m_box->setFocus(Qt::MouseFocusReason);
    // The clipboard outlives a session, so it is filled again after a row that cleared it.
    QGuiApplication::clipboard()->setText(QStringLiteral("pasted"));
}

void TestEditMenu::cleanup() {
    // Some tests end with their menu still open; it is closed while its session still exists.
    if (QWidget* popup = QApplication::activePopupWidget())
        popup->close();
    m_session.reset();
}

void TestEditMenu::itemsEnabledWhereTheyCanAct_data() {
    QTest::addColumn<QString>("typed"); // typed at the end of the initial text
    QTest::addColumn<int>("selected");  // characters selected back from the caret
    QTest::addColumn<bool>("emptied");  // the box emptied by the keyboard first
    QTest::addColumn<bool>("emptyClipboard");
    QTest::addColumn<QStringList>("enabled");

    QTest::newRow("as opened") << "" << 0 << false << false << QStringList{"&Paste", "Select &All"};
    QTest::newRow("after typing") << "xy" << 0 << false << false
                                  << QStringList{"&Undo", "&Paste", "Select &All"};
    // Three steps back from the end select three characters. Nothing was edited, so Undo stays
    // disabled.
    QTest::newRow("with a selection")
        << "" << 3 << false << false
        << QStringList{"Cu&t", "&Copy", "&Paste", "&Delete", "Select &All"};
    QTest::newRow("nothing on the clipboard")
        << "" << 0 << false << true << QStringList{"Select &All"};
    // Emptying is itself an edit, so Undo is enabled, while no text is left to select.
    QTest::newRow("empty box") << "" << 0 << true << false << QStringList{"&Undo", "&Paste"};
}

void TestEditMenu::itemsEnabledWhereTheyCanAct() {
    QFETCH(QString, typed);
    QFETCH(int, selected);
    QFETCH(bool, emptied);
    QFETCH(bool, emptyClipboard);
    QFETCH(QStringList, enabled);

    if (emptyClipboard)
        QGuiApplication::clipboard()->clear();
    if (emptied)
        test::emptyBox(m_box);
    // The caret goes to the end first, so that typing appends and Shift+Left has text before it to
    // select.
    QTest::keyClick(m_box, Qt::Key_End, Qt::ControlModifier);
    QTest::keyClicks(m_box, typed);
    for (int i = 0; i < selected; ++i)
        QTest::keyClick(m_box, Qt::Key_Left, Qt::ShiftModifier);

    QMenu* menu = rightClick(m_box);
    QVERIFY(menu);
    // Disabled items must still be listed, so the whole menu is compared before its enabled part.
    QCOMPARE(itemsOf(menu), kItems);
    QCOMPARE(enabledItemsOf(menu), enabled);
}

void TestEditMenu::pasteMakesLineEndsOneKindAsCtrlV() {
    // One break of each kind: CR LF, CR and LF. Each comes back as CR LF, so 19 characters become
    // 21.
    const QString mixed = QStringLiteral("one\r\ntwo\rthree\nfour");
    QGuiApplication::clipboard()->setText(mixed);
    test::emptyBox(m_box);
    QTest::keyClick(m_box, Qt::Key_V, Qt::ControlModifier);
    const QString byKey = m_box->text();
    QCOMPARE(byKey, QStringLiteral("one\r\ntwo\r\nthree\r\nfour"));

    // Without emptying again, the text from Ctrl+V would still be there and the comparison would
    // not test the menu's Paste alone.
    test::emptyBox(m_box);
    choose(rightClick(m_box), QStringLiteral("&Paste"));
    QCOMPARE(m_box->text(), byKey);
}

void TestEditMenu::selectAllDeleteAndUndo() {
    const QString initial = m_box->text();
    choose(rightClick(m_box), QStringLiteral("Select &All"));
    // A selection holds one character per line break where text() has two, so the 2 stands for two
    // breaks in the initial text.
    QCOMPARE(m_box->textCursor().selectedText().size(), initial.size() - 2); // CR LF as one

    QMenu* menu = rightClick(m_box);
    QVERIFY(menu);
    // Everything is selected already: nothing more to select.
    QVERIFY(!enabledItemsOf(menu).contains(QStringLiteral("Select &All")));
    choose(menu, QStringLiteral("&Delete"));
    QCOMPARE(m_box->text(), QString());

    // A single Undo must restore the whole deleted text, line breaks included.
    choose(rightClick(m_box), QStringLiteral("&Undo"));
    QCOMPARE(m_box->text(), initial);
}

void TestEditMenu::escapeClosesTheMenuAndLeavesTheBox() {
    QTest::keyClick(m_box, Qt::Key_End, Qt::ControlModifier);
    QTest::keyClick(m_box, Qt::Key_Left, Qt::ShiftModifier);
    const QString text = m_box->text();
    // A copy, which later caret moves in the box leave where it is.
    const QTextCursor caret = m_box->textCursor();

    QMenu* menu = rightClick(m_box);
    QVERIFY(menu);
    QTest::keyClick(menu, Qt::Key_Escape);
    test::Session::settle();
    QVERIFY(!QApplication::activePopupWidget());
    QCOMPARE(m_box->text(), text);
    QCOMPARE(m_box->textCursor(), caret);
    // Asks the window for its own focus child, which it remembers even while it is not the active
    // window.
    QCOMPARE(m_window->focusWidget(), m_box); // where the focus goes back to
}

void TestEditMenu::menuGoesWithItsWindow_data() {
    QTest::addColumn<bool>("aboutOpen");
    QTest::newRow("the last window") << false;
    QTest::newRow("beside the About window") << true;
}

void TestEditMenu::menuGoesWithItsWindow() {
    QFETCH(bool, aboutOpen);
    if (aboutOpen)
        m_session->show("Form4");
    // QPointer turns null when the menu is destroyed, which tells deletion apart from mere hiding.
    QPointer<QMenu> menu = rightClick(m_box);
    QVERIFY(menu);
    m_window->windowHandle()->close(); // the close box
    test::Session::settle();
    QVERIFY(menu.isNull());
    QVERIFY(!QApplication::activePopupWidget());
    // With aboutOpen false the closed window was the last, so ended() must be true; with Form4
    // still open it must be false.
    QCOMPARE(m_session->ended(), !aboutOpen);
}

ZRKN_TEST_MAIN(TestEditMenu)
#include "test_edit_menu.moc"
