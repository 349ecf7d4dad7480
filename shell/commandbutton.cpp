/*
 * Handles Return and Enter itself and leaves other keys to QPushButton.
 */
#include "shell/commandbutton.h"

#include <QKeyEvent>

namespace zrkn {

void CommandButton::keyPressEvent(QKeyEvent* event) {
    const bool enter = event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter;
    // A held key clicks here once; its repeats go to the base class.
    if (enter && !event->isAutoRepeat()) {
        event->accept();
        click();
        return;
    }
    QPushButton::keyPressEvent(event);
}

} // namespace zrkn
