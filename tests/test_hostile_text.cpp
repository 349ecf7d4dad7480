// Hostile text pasted into every edit box of every preview: a megabyte at
// once, one endless word, control characters, tabs and stray line ends,
// right-to-left and combining text, emoji and characters beyond the basic
// plane. The box keeps it, wraps it within its width and keeps the caret's
// line in view, answers keys afterwards, and the window unloads cleanly.

#include "shell/editbox.h"
#include "shell/names.h"
#include "tests/support/session.h"

#include <QClipboard>
#include <QPointer>
#include <QScrollBar>
#include <QTextBlock>
#include <QTextLayout>

using namespace zrkn;
using namespace zrkn::test;

class TestHostileText : public QObject {
    Q_OBJECT
private slots:
    void pasteIntoEveryBox_data();
    void pasteIntoEveryBox();
};

namespace {

QString megabyteParagraph() {
    const QString words = QStringLiteral("the fit of a line within its frame ");
    QString text;
    text.reserve(1 << 20);
    while (text.size() + words.size() <= (1 << 20))
        text += words;
    return text;
}

QString longWord() {
    return QStringLiteral("Zarkolog").repeated(1250); // 10,000 characters
}

QString controlCharacters() {
    QString text = QStringLiteral("nul");
    for (char16_t c = 0; c < 0x20; ++c)
        if (c != u'\t' && c != u'\n' && c != u'\r')
            text += QChar(c) + QStringLiteral("x");
    for (char16_t c : {u'\x7f', u'\x85', u'\x9b', u'\u200b', u'\u200e', u'\u202e', u'\ufeff',
                       u'\ufdd0', u'\ufdd1', u'\ufffc', u'\ufffd', u'\uffff'})
        text += QChar(c) + QStringLiteral("y");
    return text;
}

QString tabsAndLoneLineEnds() {
    return QStringLiteral("\tone\ttwo\t\tthree\rfour\nfive\r\n\r\rsix\n\n\t\r");
}

QString scriptsAndPictographs() {
    return QStringLiteral("שלום עולם مرحبا بالعالم ") +                    // right to left
           QStringLiteral("e\u0301\u0302\u0303\u0304 a") +                 // stacked marks
           QString(u'\u0336').repeated(40) +                               // a tower of marks
           QStringLiteral(" \U0001F600\U0001F44D\U0001F3FD ") +            // emoji, skin tone
           QStringLiteral("\U0001F468\u200D\U0001F469\u200D\U0001F467 ") + // joined family
           QStringLiteral("\U0001D518\U0001D52B\U0001D526 \U00020000\U0010FFFD");
}

QString unpairedSurrogates() {
    return QStringLiteral("high") + QChar(0xD800) + QStringLiteral(" low") + QChar(0xDC00) +
           QStringLiteral(" reversed") + QChar(0xDE00) + QChar(0xD83D);
}

QString mixture() {
    return (longWord().left(3000) + controlCharacters() + tabsAndLoneLineEnds() +
            scriptsAndPictographs() + unpairedSurrogates())
        .repeated(20);
}

// What the box holds after a paste: every line end, CR LF or a lone CR or
// LF, is one line break. Qt's text document also takes the noncharacters
// U+FDD0 and U+FDD1, its own frame markers, as line breaks.
QString asLines(QString text) {
    text.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    for (char16_t end : {u'\r', u'\ufdd0', u'\ufdd1'})
        text.replace(QChar(end), QLatin1Char('\n'));
    return text;
}

void paste(EditBox* box, const QString& text) {
    QApplication::clipboard()->setText(text);
    QTest::keyClick(box, Qt::Key_V, Qt::ControlModifier);
}

// Lines wrap within the box and the caret's line shows in it, with no scroll
// bar and no sideways scrolling.
void checkShowsAsPlainText(EditBox* box) {
    QVERIFY(!box->verticalScrollBar()->isVisible());
    QVERIFY(!box->horizontalScrollBar()->isVisible());
    QCOMPARE(box->horizontalScrollBar()->maximum(), 0);
    QCOMPARE(box->horizontalScrollBar()->value(), 0);
    const QTextLayout* layout = box->textCursor().block().layout();
    QVERIFY(layout->lineCount() > 0);
    const QString block = box->textCursor().block().text();
    for (int i = 0; i < layout->lineCount(); ++i) {
        const QTextLine line = layout->lineAt(i);
        // A tab is never broken, and one can be wider than the box.
        if (block.mid(line.textStart(), line.textLength()).contains(QLatin1Char('\t')))
            continue;
        QVERIFY2(line.naturalTextWidth() <= box->viewport()->width(),
                 qPrintable(QStringLiteral("line %1 of %2").arg(i).arg(layout->lineCount())));
    }
    // Lines in a fallback face for emoji or marks can be taller than the
    // box's own; the caret's line is in view when its middle is.
    const int middle = box->cursorRect().center().y();
    QVERIFY2(middle >= 0 && middle < box->viewport()->height(),
             qPrintable(QStringLiteral("caret's middle at row %1 of %2")
                            .arg(middle)
                            .arg(box->viewport()->height())));
}

} // namespace

void TestHostileText::pasteIntoEveryBox_data() {
    QTest::addColumn<QString>("window");
    QTest::addColumn<QString>("box");
    QTest::addColumn<QString>("text");
    const std::pair<const char*, QString> texts[] = {
        {"1 MB pasted at once", megabyteParagraph()},
        {"a 10,000-character word", longWord()},
        {"NUL and other control characters", controlCharacters()},
        {"tabs and lone CR or LF", tabsAndLoneLineEnds()},
        {"right to left, combining marks, emoji, astral", scriptsAndPictographs()},
        {"unpaired surrogate halves", unpairedSurrogates()},
        {"a mix", mixture()},
    };
    for (const WindowEntry& entry : windowRegistry())
        for (const ControlDef& c : entry.definition->controls) {
            if (c.kind != ControlKind::TextBox)
                continue;
            const QString box = controlName(c);
            for (const auto& [what, text] : texts)
                QTest::addRow("%s %s, %s", entry.name.data(), qPrintable(box), what)
                    << toQString(entry.name) << box << text;
        }
}

void TestHostileText::pasteIntoEveryBox() {
    QFETCH(QString, window);
    QFETCH(QString, box);
    QFETCH(QString, text);

    Session session;
    QPointer<QWidget> preview = session.show(window.toStdString());
    QVERIFY(preview);
    QPointer<EditBox> edit = qobject_cast<EditBox*>(control(preview, box));
    QVERIFY(edit);
    QTest::mouseClick(edit->viewport(), Qt::LeftButton);
    QCOMPARE(focusName(), box);
    QTest::keyClick(edit, Qt::Key_End, Qt::ControlModifier);
    const QString before = edit->toPlainText();

    paste(edit, text);
    QCOMPARE(edit->toPlainText(), before + asLines(text));
    checkShowsAsPlainText(edit);
    if (QTest::currentTestFailed())
        return;

    // Keys still act at once where the caret stands.
    const int length = edit->document()->characterCount();
    const int blocks = edit->blockCount();
    QTest::keyClick(edit, Qt::Key_Q);
    QCOMPARE(edit->document()->characterCount(), length + 1);
    QTest::keyClick(edit, Qt::Key_Return);
    QCOMPARE(edit->blockCount(), blocks + 1);
    checkShowsAsPlainText(edit);
    if (QTest::currentTestFailed())
        return;
    QTest::keyClick(edit, Qt::Key_Backspace);
    QTest::keyClick(edit, Qt::Key_Backspace);
    QCOMPARE(edit->toPlainText(), before + asLines(text));
    QTest::keyClick(edit, Qt::Key_Home, Qt::ControlModifier);
    QCOMPARE(edit->textCursor().position(), 0);
    checkShowsAsPlainText(edit);
    if (QTest::currentTestFailed())
        return;
    QTest::keyClick(edit, Qt::Key_Tab);
    QVERIFY(focusName() != box);

    // The back button unloads the preview with its box and all it held.
    clickButton(preview, "Command1");
    Session::settle();
    QVERIFY(preview.isNull());
    QVERIFY(edit.isNull());
    QCOMPARE(session.loaded().size(), 1);
}

ZRKN_TEST_MAIN(TestHostileText)
#include "test_hostile_text.moc"
