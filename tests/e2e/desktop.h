#pragma once

// A desktop of our own for the end-to-end suite: a virtual X server on a free
// display and a real window manager on it. Both end with the Desktop, and with
// the process that started them should it die first.

#include <QSize>

#include <functional>
#include <sys/types.h>

namespace zrkn::e2e {

class Desktop {
public:
    Desktop() = default;
    Desktop(const Desktop&) = delete;
    Desktop& operator=(const Desktop&) = delete;
    ~Desktop();

    // Starts the X server with a screen of that size and points DISPLAY at
    // it. Runs before the QGuiApplication, which needs the display to exist.
    bool startServer(QSize screen);
    // Starts the window manager and waits until it manages the screen.
    bool startWindowManager();

private:
    pid_t m_server = 0;
    pid_t m_windowManager = 0;
};

// Runs body as a QGuiApplication on a desktop of its own; the exit code is
// body's, or 1 when the desktop cannot be set up.
int runOnDesktop(int argc, char** argv, const std::function<int()>& body,
                 QSize screen = QSize(1024, 768));

} // namespace zrkn::e2e
