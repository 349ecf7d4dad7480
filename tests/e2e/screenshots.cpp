// Writes a picture of each of the eleven windows, frame and all, as it opens
// on a desktop with a real window manager: docs/screenshots/<window>.png.

#include "tests/e2e/desktop.h"
#include "tests/e2e/expected.h"
#include "tests/e2e/tour.h"
#include "tests/e2e/xtools.h"

#include <QDir>
#include <QImage>

#include <cstdio>

using namespace zrkn::e2e;

namespace {

// "J/N/N message box" -> "jnn-message-box"
QString fileNameOf(const ExpectedWindow& window) {
    return window.words.toLower().remove(QLatin1Char('/')).replace(QLatin1Char(' '), '-') +
           QStringLiteral(".png");
}

// Form4 sits beside Form00 instead of replacing it, and reach() only travels along buttons that
// unload their own window. So the way there is to reach Form00 and click its button, after which
// pressed() waits until both windows are open.
bool open(Tour& tour, const QString& window) {
    if (window != QStringLiteral("Form4"))
        return tour.reach(window);
    const QString gameChoice = QStringLiteral("Form00");
    if (!tour.reach(gameChoice))
        return false;
    tour.press(gameChoice, QStringLiteral("About..."));
    return tour.pressed(gameChoice, QStringLiteral("About..."));
}

} // namespace

int main(int argc, char** argv) {
    return runOnDesktop(argc, argv, [&] {
        const QDir folder(argc > 1 ? QString::fromLocal8Bit(argv[1])
                                   : QStringLiteral("docs/screenshots"));
        // Makes the folder together with any missing parents, and also succeeds when it is already
        // there.
        if (!folder.mkpath(QStringLiteral(".")))
            return 1;
        // One tour serves the whole loop, so the program is restarted only when reach() finds
        // other windows open than it expects.
        Tour tour;
        for (const ExpectedWindow& window : expectedWindows()) {
            const QString path = folder.filePath(fileNameOf(window));
            if (!open(tour, window.name) || !tour.waitActive(window.name)) {
                std::fprintf(stderr, "screenshots: %s did not open\n", qPrintable(window.caption));
                return 1;
            }
            // Called for the wait alone: its picture holds just the client area, while the one
            // saved below includes the frame.
            tour.steadyClient(window.name);
            if (!grabScreen(frameRect(tour.idOf(window.name))).save(path)) {
                std::fprintf(stderr, "screenshots: cannot write %s\n", qPrintable(path));
                return 1;
            }
            std::printf("%s\n", qPrintable(path));
        }
        return 0;
    });
}
