#pragma once

// Ways to type into the previews' edit boxes as a user does, and to see where
// the box's lines stand and how many of them show.

#include "shell/editbox.h"
#include "tests/support/session.h"

#include <QFontInfo>
#include <QScrollBar>
#include <QStringList>
#include <QTest>
#include <QTextBlock>
#include <QTextLayout>

namespace zrkn::test {

// An edit box of a loaded window by name, or null.
inline EditBox* editBox(QWidget* window, const QString& name = QStringLiteral("Text1")) {
    return qobject_cast<EditBox*>(control(window, name));
}

// The face the box's text is drawn in once the face it asks for is looked up.
inline QString faceInUse(const QWidget* box) {
    return QFontInfo(box->font()).family();
}

// Empties the box from the keyboard: select all, delete.
inline void emptyBox(QWidget* box) {
    box->setFocus();
    QTest::keyClick(box, Qt::Key_A, Qt::ControlModifier);
    QTest::keyClick(box, Qt::Key_Delete);
}

// Types the lines with Return between them, as a user does.
inline void typeLines(QWidget* box, const QStringList& lines) {
    for (qsizetype i = 0; i < lines.size(); ++i) {
        if (i > 0)
            QTest::keyClick(box, Qt::Key_Return);
        QTest::keyClicks(box, lines[i]);
    }
}

// "line 1" to "line n": as many short lines as a box is made to hold.
inline QStringList numberedLines(int n) {
    QStringList lines;
    for (int i = 1; i <= n; ++i)
        lines << QStringLiteral("line %1").arg(i);
    return lines;
}

// Where each line of the box's text stands, wrapped lines counted one by one,
// in the coordinates of the box's viewport (whose rows are the box's rows):
// the caret's rectangle at each line's start.
inline QList<QRect> lineRects(QPlainTextEdit* box) {
    QList<QRect> lines;
    for (QTextBlock b = box->document()->firstBlock(); b.isValid(); b = b.next())
        for (int i = 0; i < b.layout()->lineCount(); ++i) {
            QTextCursor at(b);
            at.setPosition(b.position() + b.layout()->lineAt(i).textStart());
            lines << box->cursorRect(at);
        }
    return lines;
}

// Whether the line, from lineRects, shows whole from its top row to its bottom one.
inline bool wholeInView(QPlainTextEdit* box, const QRect& line) {
    return line.top() >= 0 && line.bottom() < box->viewport()->height();
}

// The number of the line that shows at the top of the box, from 0.
inline int firstLineInView(QPlainTextEdit* box) {
    const QList<QRect> lines = lineRects(box);
    for (int i = 0; i < lines.size(); ++i)
        if (lines[i].top() >= 0)
            return i;
    return -1;
}

// How many whole lines the box shows.
inline int wholeLinesInView(QPlainTextEdit* box) {
    int whole = 0;
    for (const QRect& line : lineRects(box))
        whole += wholeInView(box, line) ? 1 : 0;
    return whole;
}

// A scroll bar in view, or room kept free for one beside the text (the box
// itself keeps a pixel at each side).
inline bool showsAScrollBar(QPlainTextEdit* box) {
    return box->verticalScrollBar()->isVisible() || box->horizontalScrollBar()->isVisible() ||
           box->viewport()->width() < box->width() - 2 || box->viewport()->height() < box->height();
}

} // namespace zrkn::test
