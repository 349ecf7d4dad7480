#include "tests/e2e/desktop.h"

#include "tests/e2e/xtools.h"

#include <QGuiApplication>
#include <QTest>

#include <cerrno>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <fcntl.h>
#include <poll.h>
#include <string>
#include <sys/prctl.h>
#include <sys/wait.h>
#include <unistd.h>
#include <vector>

namespace zrkn::e2e {
namespace {

// Starts a program whose output is of no interest; keepOpen is a descriptor it
// inherits. The child is told to end when this process ends, so that no
// server outlives a crashed or timed-out test.
pid_t spawn(std::vector<std::string> arguments, int keepOpen = -1) {
    std::vector<char*> argv;
    for (std::string& a : arguments)
        argv.push_back(a.data());
    argv.push_back(nullptr);
    const pid_t parent = getpid();
    const pid_t child = fork();
    if (child != 0)
        return child;
    prctl(PR_SET_PDEATHSIG, SIGTERM);
    if (getppid() != parent)
        _exit(1);
    // Its messages stay on standard error, where a failing test shows them.
    const int nothing = open("/dev/null", O_RDWR);
    for (int fd : {STDIN_FILENO, STDOUT_FILENO})
        if (fd != keepOpen)
            dup2(nothing, fd);
    execvp(argv[0], argv.data());
    _exit(127);
}

void stop(pid_t& pid) {
    if (pid <= 0)
        return;
    kill(pid, SIGTERM);
    int status = 0;
    while (waitpid(pid, &status, 0) < 0 && errno == EINTR) {
    }
    pid = 0;
}

} // namespace

Desktop::~Desktop() {
    stop(m_windowManager);
    stop(m_server);
}

bool Desktop::startServer(QSize screen) {
    // The server picks a free display number itself and writes it down the
    // pipe once it accepts connections.
    int pipeFds[2];
    if (pipe(pipeFds) != 0)
        return false;
    const std::string size =
        std::to_string(screen.width()) + "x" + std::to_string(screen.height()) + "x24";
    m_server = spawn({"Xvfb", "-displayfd", std::to_string(pipeFds[1]), "-screen", "0", size,
                      "-nolisten", "tcp", "-noreset"},
                     pipeFds[1]);
    close(pipeFds[1]);

    std::string number;
    pollfd readable{pipeFds[0], POLLIN, 0};
    char c = 0;
    while (poll(&readable, 1, kPatienceMs) > 0 && read(pipeFds[0], &c, 1) == 1 && c != '\n')
        number += c;
    close(pipeFds[0]);
    if (number.empty() || c != '\n') {
        std::fprintf(stderr, "e2e: the X server (Xvfb) did not start\n");
        return false;
    }
    setenv("DISPLAY", (":" + number).c_str(), 1);
    setenv("QT_QPA_PLATFORM", "xcb", 1);
    // No session bus on this desktop, and none to be started: with no address
    // Qt's X platform asks D-Bus to launch one per display, which forks the
    // program, and whose failure leaves a buffer in libdbus that the leak
    // checker reports at exit. An address that cannot exist fails at once.
    // The program inherits it with the rest of the environment.
    setenv("DBUS_SESSION_BUS_ADDRESS", "unix:path=/dev/null/no-bus", 1);
    return true;
}

bool Desktop::startWindowManager() {
    m_windowManager = spawn({"openbox", "--sm-disable"});
    // The window manager is ready once it names itself on the root window.
    if (!QTest::qWaitFor([] { return exitCodeOf("wmctrl", {"-m"}) == 0; }, kPatienceMs)) {
        std::fprintf(stderr, "e2e: the window manager (openbox) did not start\n");
        return false;
    }
    return true;
}

int runOnDesktop(int argc, char** argv, const std::function<int()>& body, QSize screen) {
    Desktop desktop;
    if (!desktop.startServer(screen))
        return 1;
    QGuiApplication app(argc, argv);
    if (!desktop.startWindowManager())
        return 1;
    return body();
}

} // namespace zrkn::e2e
