// Using the J/N/N previews: the back button holds the focus at first and
// returns to the edition menu, Tab reaches the box, the box holds the lines
// its frame is made for and scrolls past them, and typed text does not
// outlive the window.

#include "tests/support/session.h"
#include "tests/support/typing.h"

using namespace zrkn;

// Drives the Form06 and Form07 previews with synthetic key presses and reads back focus, text,
// line positions and loaded windows. Each test runs once per row of its _data slot and opens its
// own test::Session, so nothing typed in one row reaches the next. The press and type helpers aim
// at whatever widget has the focus, so a test has to press Tab off Command1 before its keys can
// reach Text1. The last test goes through the Form02 menu twice, to compare a reopened preview
// with its initial text.
class TestJnnTyping : public QObject {
    Q_OBJECT
private slots:
    void backKeyReturnsToMenu_data();
    void backKeyReturnsToMenu();
    void lettersWaitForTheBox_data();
    void lettersWaitForTheBox();
    void tabGoesToTheBoxAndBack_data();
    void tabGoesToTheBoxAndBack();
    void linesThatFitThenScroll_data();
    void linesThatFitThenScroll();
    void typedTextGoneAfterComingBack_data();
    void typedTextGoneAfterComingBack();
};

namespace {

// The focus is looked up anew at each call, so after a Tab the next press goes to the widget that
// Tab moved to.
void press(Qt::Key key, Qt::KeyboardModifiers modifiers = Qt::NoModifier) {
    QTest::keyClick(QApplication::focusWidget(), key, modifiers);
}

// The receiver is picked once, before the first letter, and gets the whole string.
void type(const QString& text) {
    QTest::keyClicks(QApplication::focusWidget(), text);
}

// Values in a row must follow this order. A test that needs more columns adds them after this
// call, as the menuButton column is.
void addPreviewColumns() {
    QTest::addColumn<QString>("window");
    QTest::addColumn<QString>("initialText");
}

// Fills just the two columns above; a table with a third column has to write its own rows.
void addPreviewRows() {
    // The two initial texts differ in the case of the first letter, and the comparisons are
    // case-sensitive.
    QTest::newRow("message box") << "Form06"
                                 << "insert text";
    QTest::newRow("catalogue") << "Form07"
                               << "Insert text";
}

} // namespace

void TestJnnTyping::backKeyReturnsToMenu_data() {
    QTest::addColumn<QString>("window");
    QTest::addColumn<int>("key");
    QTest::newRow("Enter in the message box") << "Form06" << int(Qt::Key_Return);
    QTest::newRow("Space in the message box") << "Form06" << int(Qt::Key_Space);
    QTest::newRow("Enter in the catalogue") << "Form07" << int(Qt::Key_Return);
    QTest::newRow("Space in the catalogue") << "Form07" << int(Qt::Key_Space);
}

// The focus is checked before the key is sent, which proves that the key lands on Command1 and
// that no click or Tab was needed first.
void TestJnnTyping::backKeyReturnsToMenu() {
    QFETCH(QString, window);
    QFETCH(int, key);
    test::Session session;
    QVERIFY(session.show(window.toStdString()));
    QCOMPARE(test::focusName(), QStringLiteral("Command1"));
    press(Qt::Key(key));
    QVERIFY(test::waitActive(session.window("Form02")));
    test::Session::settle();
    // The list must match exactly: a preview still loaded beside Form02 fails here even though the
    // menu is already active.
    QCOMPARE(session.loaded(), QStringList{"Form02"});
    QVERIFY(!session.ended());
}

void TestJnnTyping::lettersWaitForTheBox_data() {
    addPreviewColumns();
    addPreviewRows();
}

void TestJnnTyping::lettersWaitForTheBox() {
    QFETCH(QString, window);
    QFETCH(QString, initialText);
    test::Session session;
    QWidget* w = session.show(window.toStdString());
    QVERIFY(w);
    EditBox* box = test::editBox(w);
    QVERIFY(box);
    QCOMPARE(box->text(), initialText);
    // Command1 has the focus here, so the letters go to the button; they must neither change the
    // box nor press the button and leave the window.
    type(QStringLiteral("abc"));
    QCOMPARE(box->text(), initialText);
    QCOMPARE(session.loaded(), QStringList{window});
    QCOMPARE(test::focusName(), QStringLiteral("Command1"));

    press(Qt::Key_Tab);
    // Ctrl+End puts the caret behind the initial text, so the result can be predicted: "insert
    // text" becomes "insert textabc".
    press(Qt::Key_End, Qt::ControlModifier);
    type(QStringLiteral("abc"));
    QCOMPARE(box->text(), initialText + "abc");
}

void TestJnnTyping::tabGoesToTheBoxAndBack_data() {
    addPreviewColumns();
    addPreviewRows();
}

void TestJnnTyping::tabGoesToTheBoxAndBack() {
    QFETCH(QString, window);
    test::Session session;
    QVERIFY(session.show(window.toStdString()));
    // There are just two stops, so the second Tab wraps round to the button.
    const QStringList forward{"Command1", "Text1", "Command1"};
    QCOMPARE(test::focusName(), forward[0]);
    for (qsizetype i = 1; i < forward.size(); ++i) {
        press(Qt::Key_Tab);
        QCOMPARE(test::focusName(), forward[i]);
    }
    // Qt reports Shift+Tab as Key_Backtab with the Shift modifier, so both are sent.
    press(Qt::Key_Backtab, Qt::ShiftModifier);
    QCOMPARE(test::focusName(), QStringLiteral("Text1"));
    press(Qt::Key_Backtab, Qt::ShiftModifier);
    QCOMPARE(test::focusName(), QStringLiteral("Command1"));
}

void TestJnnTyping::linesThatFitThenScroll_data() {
    QTest::addColumn<QString>("window");
    QTest::addColumn<int>("lines");
    QTest::newRow("two in the message box") << "Form06" << 2;
    QTest::newRow("three in the catalogue") << "Form07" << 3;
}

// With the edition face missing its stand-in must still give the box the
// lines its frame holds: each whole line in view from the box's top row.
// One line more scrolls the first out of sight, with no scroll bar.
void TestJnnTyping::linesThatFitThenScroll() {
    QFETCH(QString, window);
    QFETCH(int, lines);
    test::Session session;
    QWidget* w = session.show(window.toStdString());
    QVERIFY(w);
    EditBox* box = test::editBox(w);
    QVERIFY(box);
    const QString face = test::faceInUse(box);
    if (face == QStringLiteral("Zarkoni JNNo"))
        QSKIP("the edition face itself is installed; its metrics decide the fit");
    QCOMPARE(face, QStringLiteral("Unifont"));

    // Tab gives the box the focus and Ctrl+A selects its initial text, so the first typed line
    // replaces it and only the numbered lines count towards the fit.
    press(Qt::Key_Tab);
    press(Qt::Key_A, Qt::ControlModifier);
    test::typeLines(box, test::numberedLines(lines));
    QCOMPARE(test::lineRects(box).first().top(), 0);
    QVERIFY2(test::wholeInView(box, test::lineRects(box).last()),
             "the last line that fits is cut off");

    // The empty first entry leaves the current last line as it is and the words land on a new one:
    // with lines at 2 the box then holds three, and the view moves down by one.
    test::typeLines(box, {"", "one line too many"});
    // A negative bottom means the whole line is above the box's top row, not merely cut by it.
    QVERIFY2(test::lineRects(box).first().bottom() < 0, "the first line is still in view");
    QVERIFY(test::wholeInView(box, test::lineRects(box).last()));
    QVERIFY(!test::showsAScrollBar(box));

    press(Qt::Key_Home, Qt::ControlModifier);
    QCOMPARE(test::lineRects(box).first().top(), 0);
}

// menuButton names the Form02 button that opens the row's preview: Command2 for Form06, Command3
// for Form07.
void TestJnnTyping::typedTextGoneAfterComingBack_data() {
    addPreviewColumns();
    QTest::addColumn<QString>("menuButton");
    QTest::newRow("message box") << "Form06"
                                 << "insert text"
                                 << "Command2";
    QTest::newRow("catalogue") << "Form07"
                               << "Insert text"
                               << "Command3";
}

void TestJnnTyping::typedTextGoneAfterComingBack() {
    QFETCH(QString, window);
    QFETCH(QString, initialText);
    QFETCH(QString, menuButton);
    test::Session session;
    QWidget* menu = session.show("Form02");
    QVERIFY(menu);
    test::clickButton(menu, menuButton);
    QWidget* preview = session.window(window.toStdString());
    QVERIFY(test::waitActive(preview));
    press(Qt::Key_Tab);
    type(QStringLiteral("typed by the translator"));
    // Only a difference is asked for, because the caret was not placed and the typed words may
    // land anywhere in the text.
    QVERIFY(test::editBox(preview)->text() != initialText);

    test::clickButton(preview, QStringLiteral("Command1"));
    // Opening the preview unloaded the first Form02, so the menu has to be fetched again; the old
    // pointer must not be used. The same goes for preview after the second click.
    menu = session.window("Form02");
    QVERIFY(test::waitActive(menu));
    test::Session::settle();
    // The preview must be gone before it is opened again, or the last comparison would say nothing
    // about a newly loaded window.
    QCOMPARE(session.loaded(), QStringList{"Form02"});

    test::clickButton(menu, menuButton);
    preview = session.window(window.toStdString());
    QVERIFY(test::waitActive(preview));
    QCOMPARE(test::editBox(preview)->text(), initialText);
}

ZRKN_TEST_MAIN(TestJnnTyping)
#include "test_jnn_typing.moc"
