#include "tests/e2e/xtools.h"

#include <QGuiApplication>
#include <QPixmap>
#include <QProcess>
#include <QRegularExpression>
#include <QScreen>

namespace zrkn::e2e {
namespace {

struct Finished {
    // Stays -1 when the tool could not start, crashed or ran out of time.
    int exitCode = -1;
    QString output;
};

// No shell is involved: each argument reaches the tool as one piece, so blanks in a text need no
// quoting.
Finished run(const QString& program, const QStringList& arguments) {
    QProcess process;
    // What the tools say on standard error is left unread: asked about a
    // window that has just gone, they complain, and the caller asks again.
    process.start(program, arguments);
    // After a timeout the tool does not linger, since destroying a QProcess kills what it still
    // runs.
    if (!process.waitForFinished(kPatienceMs) || process.exitStatus() != QProcess::NormalExit)
        return {};
    return {process.exitCode(), QString::fromUtf8(process.readAllStandardOutput())};
}

// The number after "label:" in xwininfo's report.
int fieldOf(const QString& report, const QString& label) {
    const QRegularExpression field(QRegularExpression::escape(label) +
                                   QStringLiteral(":\\s*(-?\\d+)"));
    // "Width: 300" gives 300. A label that is absent captures nothing and gives 0, which cannot be
    // told from a real 0.
    return field.match(report).captured(1).toInt();
}

// The values after "=" in xprop's report of one property.
QStringList propertyOf(const QString& id, const QString& property) {
    const QString report = outputOf(QStringLiteral("xprop"), {"-id", id, property});
    const qsizetype equals = report.indexOf(QLatin1Char('='));
    // A report such as "_NET_FRAME_EXTENTS(CARDINAL) = 1, 1, 24, 4" yields four strings. For a
    // property that is not set xprop prints no equals sign, hence the empty list.
    if (equals < 0)
        return {};
    return report.mid(equals + 1).trimmed().split(QStringLiteral(", "), Qt::SkipEmptyParts);
}

} // namespace

QString outputOf(const QString& program, const QStringList& arguments) {
    return run(program, arguments).output;
}

int exitCodeOf(const QString& program, const QStringList& arguments) {
    return run(program, arguments).exitCode;
}

QList<ManagedWindow> managedWindows() {
    // id, desktop, pid, host, caption (which may hold blanks)
    static const QRegularExpression line(
        QStringLiteral("^(0x[0-9a-fA-F]+)\\s+-?\\d+\\s+(\\d+)\\s+\\S+\\s(.*)$"));
    QList<ManagedWindow> windows;
    for (const QString& text : outputOf(QStringLiteral("wmctrl"), {"-lp"}).split('\n')) {
        const QRegularExpressionMatch match = line.match(text);
        // Drops the empty piece that split() leaves after the last line break.
        if (match.hasMatch())
            windows.append({match.captured(1), match.captured(2).toLongLong(), match.captured(3)});
    }
    return windows;
}

QRect clientRect(const QString& id) {
    const QString report = outputOf(QStringLiteral("xwininfo"), {"-id", id});
    return QRect(fieldOf(report, "Absolute upper-left X"), fieldOf(report, "Absolute upper-left Y"),
                 fieldOf(report, "Width"), fieldOf(report, "Height"));
}

QRect frameRect(const QString& id) {
    const QStringList extents = propertyOf(id, QStringLiteral("_NET_FRAME_EXTENTS"));
    // Without four extents the client area alone is returned. With 1, 1, 24, 4 a client of 300 x
    // 200 at (100, 80) becomes 302 x 228 at (99, 56).
    if (extents.size() != 4)
        return clientRect(id);
    // left, right, top, bottom
    return clientRect(id).adjusted(-extents[0].toInt(), -extents[2].toInt(), extents[1].toInt(),
                                   extents[3].toInt());
}

QStringList allowedActions(const QString& id) {
    return propertyOf(id, QStringLiteral("_NET_WM_ALLOWED_ACTIONS"));
}

bool isActive(const QString& id) {
    const QString active = outputOf(QStringLiteral("xdotool"), {"getactivewindow"}).trimmed();
    // xdotool prints the id in decimal and wmctrl in hexadecimal, so they are compared as numbers:
    // 4194310 is 0x00400006.
    return !active.isEmpty() && active.toULongLong() == id.toULongLong(nullptr, 16);
}

bool isViewable(const QString& id) {
    return outputOf(QStringLiteral("xwininfo"), {"-id", id})
        .contains(QStringLiteral("Map State: IsViewable"));
}

bool isMinimised(const QString& id) {
    // The frame goes only once the window manager's minimising animation is
    // over; until then a click there lands on the frame.
    static const QRegularExpression parent(QStringLiteral("Parent window id: (0x[0-9a-fA-F]+)"));
    const QString frame =
        parent.match(outputOf(QStringLiteral("xwininfo"), {"-children", "-id", id})).captured(1);
    return !isViewable(id) && !frame.isEmpty() && !isViewable(frame) &&
           propertyOf(id, QStringLiteral("_NET_WM_STATE"))
               .contains(QStringLiteral("_NET_WM_STATE_HIDDEN"));
}

QString windowClassOf(const QString& id) {
    return propertyOf(id, QStringLiteral("WM_CLASS")).join(QStringLiteral(", "));
}

int visibleWindowsOf(qint64 pid) {
    // Popup menus are not managed, so wmctrl does not list them; xdotool finds
    // every window that names the process.
    const QString found = outputOf(QStringLiteral("xdotool"),
                                   {"search", "--onlyvisible", "--pid", QString::number(pid)});
    return int(found.split('\n', Qt::SkipEmptyParts).size());
}

namespace {

void clickAt(QPoint screen, const QString& button) {
    // The pointer then leaves for the screen's corner, away from every window,
    // so that it rests over nothing that a later look at the screen includes.
    run(QStringLiteral("xdotool"),
        {"mousemove", "--sync", QString::number(screen.x()), QString::number(screen.y()), "click",
         button, "mousemove", "--sync", "0", "0"});
}

} // namespace

void clickAt(QPoint screen) {
    clickAt(screen, QStringLiteral("1"));
}

void rightClickAt(QPoint screen) {
    clickAt(screen, QStringLiteral("3"));
}

void pressKey(const QString& key) {
    run(QStringLiteral("xdotool"), {"key", key});
}

void typeText(const QString& text) {
    run(QStringLiteral("xdotool"), {"type", "--delay", "20", text});
}

void activateWindow(const QString& id) {
    // -i makes wmctrl take the argument as a window id; otherwise it would search the captions for
    // it.
    run(QStringLiteral("wmctrl"), {"-i", "-a", id});
}

void closeWindow(const QString& id) {
    run(QStringLiteral("wmctrl"), {"-i", "-c", id});
}

void requestMaximise(const QString& id) {
    run(QStringLiteral("wmctrl"), {"-i", "-r", id, "-b", "add,maximized_vert,maximized_horz"});
}

void requestMinimise(const QString& id) {
    run(QStringLiteral("xdotool"), {"windowminimize", "--sync", id});
}

void requestGeometry(const QString& id, QSize size, QPoint place) {
    run(QStringLiteral("xdotool"),
        {"windowsize", id, QString::number(size.width()), QString::number(size.height()),
         "windowmove", id, QString::number(place.x()), QString::number(place.y())});
}

QImage grabScreen(const QRect& area) {
    QScreen* screen = QGuiApplication::primaryScreen();
    // Window 0 stands for the whole screen, so the area is in screen pixels. The fixed format lets
    // two grabs be compared directly.
    return screen->grabWindow(0, area.x(), area.y(), area.width(), area.height())
        .toImage()
        .convertToFormat(QImage::Format_RGB32);
}

} // namespace zrkn::e2e
