#pragma once

#include <QWidget>

#include <functional>

namespace zrkn {

// The top-level widget of a loaded window. Its title-bar close box is handed
// to the runtime; the window itself decides nothing.
class FormWindow : public QWidget {
    Q_OBJECT
public:
    // closeBox is called with this window when the user presses its close box.
    explicit FormWindow(std::function<void(QWidget*)> closeBox);

protected:
    void closeEvent(QCloseEvent* event) override;

private:
    std::function<void(QWidget*)> m_closeBox;
};

} // namespace zrkn
