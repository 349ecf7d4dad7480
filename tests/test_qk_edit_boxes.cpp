// Typing in the Q/K preview boxes: lines break at the right edge, Return
// starts a line that reads back as CR LF, text past the bottom scrolls with no
// scroll bar, Tab moves on and Esc does nothing.

#include "tests/support/session.h"
#include "tests/support/typing.h"

using namespace zrkn;

namespace {

// Types into the edit boxes of Form04 and Form05 and checks the text, the line breaks, the scroll
// position and the focus that result. Most tests get their box from focusedBox, which opens the
// window in a new session and gives the box the focus; the session stays in m_session until
// cleanup, because the box belongs to a window of that session. Where the initial text would
// disturb the count of lines, a test first selects it with Ctrl+A so that typing replaces it. Box
// pairs a window with a box name for building table rows.
struct Box {
    const char* window;
    const char* name;
};

// Expects the columns window and name, in that order and with no others, to have been added
// already. The row names join box and key, as in "Text1(0), Tab".
void addBoxRows(const char* what) {
    for (Box box : {Box{"Form04", "Text1(0)"}, Box{"Form04", "Text1(1)"}, Box{"Form05", "Text1"}})
        QTest::addRow("%s, %s", box.name, what) << QString(box.window) << QString(box.name);
}

} // namespace

class TestQkEditBoxes : public QObject {
    Q_OBJECT
private slots:
    // Qt Test calls this after every row, not just after every test function, so each row starts
    // without windows from the one before.
    void cleanup() { m_session.reset(); }

    void initialTextsReadAsCrLfLines_data();
    void initialTextsReadAsCrLfLines();
    void ctrlEndShowsTheEmptyLastLine_data();
    void ctrlEndShowsTheEmptyLastLine();
    void linesPastTheBottomScrollWithoutScrollBar_data();
    void linesPastTheBottomScrollWithoutScrollBar();
    void wordsBreakAtTheRightEdge_data();
    void wordsBreakAtTheRightEdge();
    void returnInsertsCrLf_data();
    void returnInsertsCrLf();
    void tabMovesOnAndTypesNothing_data();
    void tabMovesOnAndTypesNothing();
    void escDoesNothing_data();
    void escDoesNothing();
    void catalogueBoxTakesTypingAtOnce();

private:
    EditBox* focusedBox(const QString& window, const QString& name);
    // A member and not a local of focusedBox, since the returned box is used long after that call
    // has ended.
    std::unique_ptr<test::Session> m_session;
};

// Replaces any earlier session, so a box from a previous call must not be used afterwards. The
// result can be null, which is why callers verify it before use.
EditBox* TestQkEditBoxes::focusedBox(const QString& window, const QString& name) {
    m_session = std::make_unique<test::Session>();
    QWidget* w = m_session->show(window.toStdString());
    EditBox* box = test::editBox(w, name);
    if (box)
        box->setFocus(Qt::TabFocusReason);
    return box;
}

// The line count includes the empty line after the final break: "Insert\r\ntext\r\n" is "Insert",
// "text" and an empty line, so 3.
void TestQkEditBoxes::initialTextsReadAsCrLfLines_data() {
    QTest::addColumn<QString>("window");
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("text");
    QTest::addColumn<int>("lines");
    QTest::newRow("message box") << "Form04"
                                 << "Text1(0)"
                                 << "Insert text\r\n(2 line limit)\r\n"
                                 << 3;
    QTest::newRow("choice box") << "Form04"
                                << "Text1(1)"
                                << "Insert\r\ntext\r\n"
                                << 3;
    QTest::newRow("description box") << "Form05"
                                     << "Text1"
                                     << "Insert Text (3 lines limit)\r\n"
                                     << 2;
}

void TestQkEditBoxes::initialTextsReadAsCrLfLines() {
    QFETCH(QString, window);
    QFETCH(QString, name);
    QFETCH(QString, text);
    QFETCH(int, lines);
    EditBox* box = focusedBox(window, name);
    QVERIFY(box);
    QCOMPARE(box->text(), text);
    // The document holds one block per line and no CR LF of its own, so the blocks are checked
    // apart from the text that the box hands out.
    QCOMPARE(box->document()->blockCount(), lines);
    QCOMPARE(box->document()->lastBlock().text(), QString());
}

// The description box is left out because its two initial lines fit in the three it shows, so
// Ctrl+End would not scroll it.
void TestQkEditBoxes::ctrlEndShowsTheEmptyLastLine_data() {
    QTest::addColumn<QString>("window");
    QTest::addColumn<QString>("name");
    QTest::newRow("message box") << "Form04"
                                 << "Text1(0)";
    QTest::newRow("choice box") << "Form04"
                                << "Text1(1)";
}

// The initial texts end in a line break: the third, empty line lies below the
// two that show until the caret goes there, and back up with Ctrl+Home.
void TestQkEditBoxes::ctrlEndShowsTheEmptyLastLine() {
    QFETCH(QString, window);
    QFETCH(QString, name);
    EditBox* box = focusedBox(window, name);
    QVERIFY(box);
    QCOMPARE(test::firstLineInView(box), 0);
    QTest::keyClick(box, Qt::Key_End, Qt::ControlModifier);
    QCOMPARE(test::firstLineInView(box), 1);
    QCOMPARE(test::wholeLinesInView(box), 2);
    QVERIFY(!test::showsAScrollBar(box));
    QTest::keyClick(box, Qt::Key_Home, Qt::ControlModifier);
    QCOMPARE(test::firstLineInView(box), 0);
}

void TestQkEditBoxes::linesPastTheBottomScrollWithoutScrollBar_data() {
    QTest::addColumn<QString>("window");
    QTest::addColumn<QString>("name");
    QTest::addColumn<int>("linesShown");
    QTest::newRow("message box, a third line") << "Form04"
                                               << "Text1(0)" << 2;
    QTest::newRow("description box, a fourth line") << "Form05"
                                                    << "Text1" << 3;
}

void TestQkEditBoxes::linesPastTheBottomScrollWithoutScrollBar() {
    QFETCH(QString, window);
    QFETCH(QString, name);
    QFETCH(int, linesShown);
    EditBox* box = focusedBox(window, name);
    QVERIFY(box);
    // The initial text is selected so that the first typed line replaces it; otherwise its own
    // lines would push the view down too early.
    QTest::keyClick(box, Qt::Key_A, Qt::ControlModifier);
    test::typeLines(box, test::numberedLines(linesShown));
    QCOMPARE(test::firstLineInView(box), 0);
    // The empty entry adds nothing to the current line, and "one more" goes on a new line below
    // it, one more than the box shows.
    test::typeLines(box, {"", "one more"});
    QCOMPARE(test::firstLineInView(box), 1);
    QCOMPARE(test::wholeLinesInView(box), linesShown);
    QVERIFY(!test::showsAScrollBar(box));
    // The caret going back up brings the first line back.
    for (int i = 0; i < linesShown; ++i)
        QTest::keyClick(box, Qt::Key_Up);
    QCOMPARE(test::firstLineInView(box), 0);
}

void TestQkEditBoxes::wordsBreakAtTheRightEdge_data() {
    QTest::addColumn<QString>("window");
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("typed");
    QTest::addColumn<int>("secondLineStartsAt");
    // Unifont at 15 pixels: 7.5 pixels a character, so 7 fit the choice box.
    QTest::newRow("choice box, a word wider than the box") << "Form04"
                                                           << "Text1(1)"
                                                           << "abcdefghijkl" << 7;
    // Seven characters would end inside the second word, at "ab abcd", so the break falls back to
    // the space and the next line starts at index 3, the second "a".
    QTest::newRow("choice box, a word moving whole") << "Form04"
                                                     << "Text1(1)"
                                                     << "ab abcdef" << 3;
    // Index 28 is the "r" of "run", counting from 0 with the spaces included.
    QTest::newRow("message box, a word moving whole")
        << "Form04"
        << "Text1(0)"
        << "Just how far will the words run before a break" << 28;
    // Index 27 is the "u" of "underground".
    QTest::newRow("description box, a word moving whole")
        << "Form05"
        << "Text1"
        << "A creature that sleeps all underground" << 27;
}

void TestQkEditBoxes::wordsBreakAtTheRightEdge() {
    QFETCH(QString, window);
    QFETCH(QString, name);
    QFETCH(QString, typed);
    QFETCH(int, secondLineStartsAt);
    EditBox* box = focusedBox(window, name);
    QVERIFY(box);
    QTest::keyClick(box, Qt::Key_A, Qt::ControlModifier);
    QTest::keyClicks(box, typed);
    // Nothing here types Return, so the text stays one block, and the wrapped lines can only be
    // found in that block's layout.
    QTextLayout* layout = box->document()->firstBlock().layout();
    // Must come before lineAt(1), which needs a second line to exist.
    QVERIFY(layout->lineCount() >= 2);
    QCOMPARE(layout->lineAt(1).textStart(), secondLineStartsAt);
    QVERIFY(layout->lineAt(0).naturalTextWidth() <= box->viewport()->width());
    QVERIFY(!test::showsAScrollBar(box));
}

// Qt marks the keypad's Enter with its own key code and KeypadModifier, so it is a separate case
// from Return. Key and modifiers are stored as int and cast back in the test.
void TestQkEditBoxes::returnInsertsCrLf_data() {
    QTest::addColumn<QString>("window");
    QTest::addColumn<QString>("name");
    QTest::addColumn<int>("key");
    QTest::addColumn<int>("modifiers");
    for (Box box : {Box{"Form04", "Text1(0)"}, Box{"Form05", "Text1"}}) {
        QTest::addRow("%s, Return", box.name)
            << box.window << box.name << int(Qt::Key_Return) << int(Qt::NoModifier);
        QTest::addRow("%s, keypad Enter", box.name)
            << box.window << box.name << int(Qt::Key_Enter) << int(Qt::KeypadModifier);
        QTest::addRow("%s, Shift+Return", box.name)
            << box.window << box.name << int(Qt::Key_Return) << int(Qt::ShiftModifier);
    }
}

void TestQkEditBoxes::returnInsertsCrLf() {
    QFETCH(QString, window);
    QFETCH(QString, name);
    QFETCH(int, key);
    QFETCH(int, modifiers);
    EditBox* box = focusedBox(window, name);
    QVERIFY(box);
    QTest::keyClick(box, Qt::Key_A, Qt::ControlModifier);
    QTest::keyClicks(box, "one");
    QTest::keyClick(box, Qt::Key(key), Qt::KeyboardModifiers(modifiers));
    QTest::keyClicks(box, "two");
    QCOMPARE(box->text(), QStringLiteral("one\r\ntwo"));
    // Shift+Return in a Qt text editor normally puts a line separator inside the same block, which
    // would leave the count at 1; all three keys must start a real new block.
    QCOMPARE(box->document()->blockCount(), 2);
}

void TestQkEditBoxes::tabMovesOnAndTypesNothing_data() {
    QTest::addColumn<QString>("window");
    QTest::addColumn<QString>("name");
    addBoxRows("Tab");
}

void TestQkEditBoxes::tabMovesOnAndTypesNothing() {
    QFETCH(QString, window);
    QFETCH(QString, name);
    EditBox* box = focusedBox(window, name);
    QVERIFY(box);
    const QString before = box->text();
    QTest::keyClick(box, Qt::Key_Tab);
    QVERIFY(test::focusName() != name);
    // Sent to the widget that Tab reached, not to the box, so that coming back shows the two are
    // neighbours in the tab order.
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Backtab, Qt::ShiftModifier);
    QCOMPARE(test::focusName(), name);
    // A tab character typed into the box on the way would show up here.
    QCOMPARE(box->text(), before);
}

void TestQkEditBoxes::escDoesNothing_data() {
    QTest::addColumn<QString>("window");
    QTest::addColumn<QString>("name");
    addBoxRows("Esc");
}

void TestQkEditBoxes::escDoesNothing() {
    QFETCH(QString, window);
    QFETCH(QString, name);
    EditBox* box = focusedBox(window, name);
    QVERIFY(box);
    // Makes the text differ from the initial one, so that an Esc which undid or cleared the typing
    // would be noticed.
    QTest::keyClicks(box, "x");
    const QString before = box->text();
    QTest::keyClick(box, Qt::Key_Escape);
    test::Session::settle();
    QCOMPARE(m_session->loaded(), QStringList{window});
    QCOMPARE(test::focusName(), name);
    QCOMPARE(box->text(), before);
    // The caret starts at 0 and the "x" moves it to 1; Esc must leave it there.
    QCOMPARE(box->textCursor().position(), 1);
}

// The catalogue box has the focus on opening: typing needs no click.
void TestQkEditBoxes::catalogueBoxTakesTypingAtOnce() {
    // focusedBox is not used here, because it sets the focus itself and would hide a window that
    // opens with the focus elsewhere.
    m_session = std::make_unique<test::Session>();
    QWidget* w = m_session->show("Form05");
    QVERIFY(w);
    QTest::keyClicks(QApplication::focusWidget(), "Tiny. ");
    // The new text stands in front of the old because the caret is at the start when the window
    // opens.
    QCOMPARE(test::editBox(w)->text(), QStringLiteral("Tiny. Insert Text (3 lines limit)\r\n"));
}

ZRKN_TEST_MAIN(TestQkEditBoxes)
#include "test_qk_edit_boxes.moc"
