#include "shell/editbox.h"
#include "shell/editmenu.h"

#include <QContextMenuEvent>
#include <QKeyEvent>
#include <QMenu>
#include <QMimeData>
#include <QScrollBar>

namespace zrkn {
namespace {

// Every kind of line end becomes one line break of the document.
QString toDocumentLines(QString text) {
    text.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    text.replace(QLatin1Char('\r'), QLatin1Char('\n'));
    text.replace(QChar::LineSeparator, QLatin1Char('\n'));
    text.replace(QChar::ParagraphSeparator, QLatin1Char('\n'));
    return text;
}

} // namespace

EditBox::EditBox(QWidget* parent) : QPlainTextEdit(parent) {
    setFrameShape(QFrame::NoFrame);
    setLineWrapMode(QPlainTextEdit::WidgetWidth);
    setWordWrapMode(QTextOption::WrapAtWordBoundaryOrAnywhere);
    setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    // A pasted tab is not broken at the edge, so a line can run wider than
    // the box and the view would scroll sideways after the caret; the box
    // never scrolls sideways.
    connect(horizontalScrollBar(), &QScrollBar::rangeChanged, this,
            [this] { horizontalScrollBar()->setRange(0, 0); });
    setTabChangesFocus(true);
    // Qt's 4-pixel document margin would push the first line down and the
    // last out of the frame; a platform edit box starts its text at the top
    // row and keeps a thin margin at the sides only.
    document()->setDocumentMargin(0);
    setViewportMargins(1, 0, 1, 0);
    setAutoFillBackground(true);
}

QString EditBox::text() const {
    QString text = toPlainText();
    text.replace(QLatin1Char('\n'), QStringLiteral("\r\n"));
    return text;
}

void EditBox::setText(const QString& text) {
    setPlainText(toDocumentLines(text));
}

void EditBox::keyPressEvent(QKeyEvent* event) {
    // Shift+Return would insert a line separator of its own kind; every Return,
    // with or without a modifier, is the one line break.
    const bool enter = event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter;
    if (enter) {
        textCursor().insertText(QStringLiteral("\n"));
        ensureCursorVisible();
        event->accept();
        return;
    }
    QPlainTextEdit::keyPressEvent(event);
}

void EditBox::contextMenuEvent(QContextMenuEvent* event) {
    // Not exec(): the menu must not hold a loop of its own while its window
    // can be unloaded under it.
    editMenuFor(this)->popup(event->globalPos());
    event->accept();
}

void EditBox::insertFromMimeData(const QMimeData* source) {
    if (source && source->hasText()) {
        textCursor().insertText(toDocumentLines(source->text()));
        ensureCursorVisible();
        return;
    }
    QPlainTextEdit::insertFromMimeData(source);
}

} // namespace zrkn
