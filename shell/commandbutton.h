#pragma once

#include <QPushButton>

namespace zrkn {

// A standard push button. Space presses it, as Qt's does; Return and keypad
// Enter press it too, which a QPushButton outside a dialog only does when it
// is autoDefault, a flag that also changes how some styles draw it.
class CommandButton : public QPushButton {
    Q_OBJECT
public:
    using QPushButton::QPushButton;

protected:
    void keyPressEvent(QKeyEvent* event) override;
};

} // namespace zrkn
