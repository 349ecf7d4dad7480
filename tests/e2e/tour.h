#pragma once

// One run of the built program on the desktop, and a way about its windows
// with real clicks. A tour keeps its run from step to step, so that checks in
// a row go on from where the last one left the program.

#include <QImage>
#include <QPoint>
#include <QProcess>
#include <QProcessEnvironment>
#include <QRect>
#include <QString>
#include <QStringList>

#include <memory>

namespace zrkn::e2e {

class Tour {
public:
    // Every run of the tour starts the program with these arguments, this
    // environment and in this working directory (none: the suite's own).
    explicit Tour(QStringList arguments = {},
                  QProcessEnvironment environment = QProcessEnvironment::systemEnvironment(),
                  QString workingDirectory = {});
    ~Tour();

    // Starts the program anew, ending a run that is still going.
    bool start();
    // Opens the window built afresh, so that it shows as on its first opening:
    // from the window open now along the buttons, or from a new run.
    bool reach(const QString& window);
    // Something was done in the open window that it keeps (focus, text).
    void touched() { m_fresh = false; }

    // The names of the program's windows on the screen, sorted.
    QStringList openWindows() const;
    // Waits until the program shows exactly these windows.
    bool waitForOpen(QStringList windows) const;
    // The X window of an open window of the program, or an empty string.
    QString idOf(const QString& window) const;
    // Waits until the window has the keyboard focus.
    bool waitActive(const QString& window) const;

    // A point of a window's client area on the screen.
    QPoint onScreen(const QString& window, QPoint inClient) const;
    // Clicks the middle of a button of an open window.
    void press(const QString& window, const QString& button) const;
    // Waits for what a button of the window does once pressed, by a click or
    // a key: its target open, beside the windows given and its own window
    // where it leaves that open. The tour goes on from there.
    bool pressed(const QString& window, const QString& button, QStringList besides = {});
    // The window's client area as it shows once nothing moves in it any more.
    QImage steadyClient(const QString& window) const;
    // A click into a box of the active window and the text typed, until the
    // text shows there: once it shows, whatever the click changed (the focus
    // leaving a button) shows too.
    bool typeIntoBox(const QString& window, const QRect& box, const QString& text);

    // Waits for the program to end: its exit code, or -1 when it goes on or
    // did not exit by itself.
    int waitForEnd(int timeoutMs);
    bool running() const;
    // The process of the run, as the windows name it.
    qint64 processId() const;

private:
    QStringList m_arguments;
    QProcessEnvironment m_environment;
    QString m_workingDirectory;
    std::unique_ptr<QProcess> m_program;
    QString m_current; // the window the tour left open on its own
    bool m_fresh = false;
};

} // namespace zrkn::e2e
