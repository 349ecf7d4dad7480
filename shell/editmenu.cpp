/*
 * Builds the right-click menu in one pass: each item's enabled state is read from the box while
 * the menu is built, and its action runs on the box later, when the item is chosen.
 */
#include "shell/editmenu.h"

#include <QMenu>
#include <QPlainTextEdit>
#include <QTextCursor>
#include <QTextDocument>

namespace zrkn {
namespace {

template <typename Act> void addItem(QMenu* menu, const QString& text, bool enabled, Act act) {
    QAction* action = menu->addAction(text);
    action->setEnabled(enabled);
    QObject::connect(action, &QAction::triggered, menu, act);
}

// The document counts a closing paragraph mark that no selection covers, hence the minus one:
// "abc" counts 4 characters and is wholly selected from 0 to 3.
bool wholeTextSelected(const QPlainTextEdit* box) {
    const QTextCursor cursor = box->textCursor();
    return cursor.selectionStart() == 0 &&
           cursor.selectionEnd() == box->document()->characterCount() - 1;
}

} // namespace

QMenu* editMenuFor(QPlainTextEdit* box) {
    auto* menu = new QMenu(box);
    menu->setAttribute(Qt::WA_DeleteOnClose);
    const bool selection = box->textCursor().hasSelection();
    const bool empty = box->document()->isEmpty();

    addItem(menu, QStringLiteral("&Undo"), box->document()->isUndoAvailable(),
            [box] { box->undo(); });
    menu->addSeparator();
    addItem(menu, QStringLiteral("Cu&t"), selection, [box] { box->cut(); });
    addItem(menu, QStringLiteral("&Copy"), selection, [box] { box->copy(); });
    // Through the box's own paste, as Ctrl+V: line ends become one kind.
    addItem(menu, QStringLiteral("&Paste"), box->canPaste(), [box] { box->paste(); });
    // textCursor() returns a copy, yet the removal edits the document itself; unlike Cut, it
    // leaves the clipboard alone.
    addItem(menu, QStringLiteral("&Delete"), selection,
            [box] { box->textCursor().removeSelectedText(); });
    menu->addSeparator();
    addItem(menu, QStringLiteral("Select &All"), !empty && !wholeTextSelected(box),
            [box] { box->selectAll(); });
    return menu;
}

} // namespace zrkn
