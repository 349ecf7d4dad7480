#include "shell/formwindow.h"

#include <QCloseEvent>

namespace zrkn {

FormWindow::FormWindow(std::function<void(QWidget*)> closeBox)
    : QWidget(nullptr, Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                           Qt::WindowCloseButtonHint),
      m_closeBox(std::move(closeBox)) {}

void FormWindow::closeEvent(QCloseEvent* event) {
    // The runtime unloads the window; Qt must not close it a second time.
    event->ignore();
    if (m_closeBox)
        m_closeBox(this);
}

} // namespace zrkn
