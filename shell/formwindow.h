#pragma once

#include <QWidget>

#include <functional>

namespace zrkn {

// The top-level widget of a loaded window. Its title-bar close box is handed
// to the runtime; the window itself decides nothing.
class FormWindow : public QWidget {
    Q_OBJECT
public:
    explicit FormWindow(std::function<void()> closeBox);

protected:
    void closeEvent(QCloseEvent* event) override;

private:
    std::function<void()> m_closeBox;
};

} // namespace zrkn
