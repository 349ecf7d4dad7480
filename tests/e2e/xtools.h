#pragma once

// What a person does and sees on the X desktop, through the usual X tools:
// xdotool for the mouse and keyboard, wmctrl for the window manager's
// requests, xwininfo and xprop for what is on the screen.

#include <QImage>
#include <QPoint>
#include <QRect>
#include <QSize>
#include <QString>
#include <QStringList>

namespace zrkn::e2e {

// How long the suite waits for the program, a tool or the desktop to do what
// it is asked. Waits poll and end as soon as it is done, so a passing run
// takes no longer for it; the margin is for a loaded machine and for a
// sanitized build, whose leak check at exit adds its own delay.
constexpr int kPatienceMs = 60000;

// Runs a tool to its end: its standard output, or its exit code.
QString outputOf(const QString& program, const QStringList& arguments);
int exitCodeOf(const QString& program, const QStringList& arguments);

// A top-level window the window manager manages.
struct ManagedWindow {
    QString id; // as wmctrl writes it, "0x00400006"
    qint64 pid = 0;
    QString caption;
};
QList<ManagedWindow> managedWindows();

// Where a window's client area is on the screen, in screen pixels.
QRect clientRect(const QString& id);
// The client area with the window manager's frame around it.
QRect frameRect(const QString& id);
// The actions the window manager offers for the window (_NET_WM_ACTION_CLOSE...).
QStringList allowedActions(const QString& id);
// Whether the window has the keyboard focus.
bool isActive(const QString& id);
// Whether the window is mapped and shows on the screen.
bool isViewable(const QString& id);
// Whether the window manager has the window minimised, and says so.
bool isMinimised(const QString& id);
// The window's WM_CLASS, as xprop writes it.
QString windowClassOf(const QString& id);
// How many windows of the process are on the screen, menus included.
int visibleWindowsOf(qint64 pid);

void clickAt(QPoint screen);
void rightClickAt(QPoint screen);
void pressKey(const QString& key); // an X key name: "Return", "space"
void typeText(const QString& text);
// Asks the window manager to bring the window to the front and focus it, as
// a click on a part of it that shows does.
void activateWindow(const QString& id);
// Asks the window manager to close the window, as its close box does.
void closeWindow(const QString& id);
// Asks the window manager to maximise the window.
void requestMaximise(const QString& id);
// Asks the window manager to minimise the window, as its minimise button does.
void requestMinimise(const QString& id);
// Asks for another size and then another place; the place is always granted.
void requestGeometry(const QString& id, QSize size, QPoint place);

// What the screen shows there.
QImage grabScreen(const QRect& area);

} // namespace zrkn::e2e
