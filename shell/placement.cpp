/*
 * Centres a window by placing its client area inside the frame margins last seen. place() uses
 * that remembered frame, which starts at zero; followFrame() then hangs a one-time event filter on
 * the native window, which stores the real frame and calls place() again if it differs.
 */
#include "shell/placement.h"

#include <QEvent>
#include <QGuiApplication>
#include <QPointer>
#include <QScreen>
#include <QWidget>
#include <QWindow>

#include <algorithm>

namespace zrkn {
namespace {

QRect availableArea() {
    const QScreen* screen = QGuiApplication::primaryScreen();
    return screen ? screen->availableGeometry() : QRect(0, 0, 1024, 768);
}

} // namespace

// With a 1024x768 area at 0,0, a 258x50 client and margins of 1 but 30 at the top, the whole is
// 260x81, its corner 382,343 and the result 383,373.
QPoint centredClientPlace(const QRect& area, QSize client, const QMargins& frame) {
    const QSize whole = client.grownBy(frame);
    const int left = area.x() + std::max(0, (area.width() - whole.width()) / 2);
    const int top = area.y() + std::max(0, (area.height() - whole.height()) / 2);
    return QPoint(left + frame.left(), top + frame.top());
}

// Watches one window's native window until it is first exposed.
class WindowPlacement::FirstExposure : public QObject {
public:
    // The native window is the parent, so the watcher goes with it even if no exposure ever comes.
    FirstExposure(WindowPlacement* placement, QWidget* window)
        : QObject(window->windowHandle()), m_placement(placement), m_window(window) {
        window->windowHandle()->installEventFilter(this);
    }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        auto* handle = static_cast<QWindow*>(watched);
        if (event->type() != QEvent::Expose || !handle->isExposed())
            return false;
        handle->removeEventFilter(this);
        // This object's own handler is still running, so its deletion waits for the event loop.
        deleteLater();
        const QMargins frame = handle->frameMargins();
        if (m_window && frame != m_placement->m_frame) {
            m_placement->m_frame = frame;
            // The expose goes on to paint the window at its new place.
            m_placement->place(m_window);
        }
        return false;
    }

private:
    WindowPlacement* m_placement;
    QPointer<QWidget> m_window;
};

void WindowPlacement::place(QWidget* window) const {
    window->setGeometry(
        QRect(centredClientPlace(availableArea(), window->size(), m_frame), window->size()));
}

void WindowPlacement::followFrame(QWidget* window) {
    if (window->windowHandle())
        new FirstExposure(this, window);
}

} // namespace zrkn
