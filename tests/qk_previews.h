#pragma once

// What the Q/K preview tests share: colours of the screen pictures as JPEG
// gives them back, and a look at where an edit box's lines stand.

#include <QColor>
#include <QImage>
#include <QPlainTextEdit>
#include <QTest>
#include <QTextBlock>
#include <QTextLayout>

#include <cstdlib>

namespace zrkn::test {

// JPEG at quality 100 brings a flat colour back within a few levels.
inline constexpr int kJpegTolerance = 8;

inline bool near(QRgb seen, QColor wanted, int tolerance = kJpegTolerance) {
    return std::abs(qRed(seen) - wanted.red()) <= tolerance &&
           std::abs(qGreen(seen) - wanted.green()) <= tolerance &&
           std::abs(qBlue(seen) - wanted.blue()) <= tolerance;
}

inline QString describe(QRgb seen) {
    return QStringLiteral("(%1, %2, %3)").arg(qRed(seen)).arg(qGreen(seen)).arg(qBlue(seen));
}

// Types the lines with Return between them, as a user does.
inline void typeLines(QWidget* box, const QStringList& lines) {
    for (qsizetype i = 0; i < lines.size(); ++i) {
        if (i > 0)
            QTest::keyClick(box, Qt::Key_Return);
        QTest::keyClicks(box, lines[i]);
    }
}

// Where each line of the box's text stands, wrapped lines counted one by one,
// in the box's own coordinates: the caret's rectangle at each line's start.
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
        whole += line.top() >= 0 && line.bottom() < box->viewport()->height() ? 1 : 0;
    return whole;
}

} // namespace zrkn::test
