#pragma once

#include <QMargins>
#include <QPoint>
#include <QRect>
#include <QSize>

class QWidget;

namespace zrkn {

// Where a window's client area goes so that the whole window, frame and title
// bar included, stands centred on the screen's available area. A window larger
// than the area keeps its frame's top-left corner on it, so that the title bar
// and the close box can still be reached.
QPoint centredClientPlace(const QRect& area, QSize client, const QMargins& frame);

// Centres top-level windows with their frames. The frame's size is known only
// from the window manager, once a window is on the screen: each window is
// placed with the frame the window before it showed, and placed again at its
// first exposure, before anything of it is painted, where its own frame turns
// out otherwise (in practice only the first window of a run).
class WindowPlacement {
public:
    // Before the window is first shown.
    void place(QWidget* window) const;
    // Right after the window is first shown.
    void followFrame(QWidget* window);

private:
    class FirstExposure;
    QMargins m_frame;
};

} // namespace zrkn
