/*
 * Drives the program through its windows with real clicks and keeps a record of where it stands:
 * the window open on its own, and whether that window is still as first built. A step goes through
 * press, which clicks, then pressed, which updates the record and polls the window manager's list
 * until the expected windows are open. reach compares that record with the screen and starts a new
 * run when they disagree. Windows are looked up by process id and caption at each use, as a
 * rebuilt window may have another X id.
 */
#include "tests/e2e/tour.h"

#include "tests/e2e/expected.h"
#include "tests/e2e/ink.h"
#include "tests/e2e/xtools.h"

#include <QTest>

namespace zrkn::e2e {
namespace {

// An unknown caption comes back unchanged, so an unexpected window still makes the list of open
// windows differ from the expected one.
QString nameOfCaption(const QString& caption) {
    for (const ExpectedWindow& window : expectedWindows())
        if (window.caption == caption)
            return window.name;
    return caption; // not one of ours, such as a message box
}

} // namespace

Tour::Tour(QStringList arguments, QProcessEnvironment environment, QString workingDirectory)
    : m_arguments(std::move(arguments)), m_environment(std::move(environment)),
      m_workingDirectory(std::move(workingDirectory)) {}

Tour::~Tour() {
    if (running()) {
        m_program->kill();
        m_program->waitForFinished();
    }
}

bool Tour::start() {
    if (running()) {
        m_program->kill();
        m_program->waitForFinished();
    }
    m_program = std::make_unique<QProcess>();
    m_program->setProcessChannelMode(QProcess::ForwardedChannels);
    m_program->setProcessEnvironment(m_environment);
    m_program->setWorkingDirectory(m_workingDirectory);
    m_program->start(QStringLiteral(ZRKN_PROGRAM_PATH), m_arguments);
    m_current = QStringLiteral("Form00");
    m_fresh = true;
    // waitForStarted only tells that the process runs; its first window comes later and is waited
    // for separately.
    return m_program->waitForStarted(kPatienceMs) && waitForOpen({m_current});
}

// Any window besides m_current and Form4, such as a message box, leads to a new run. The result is
// false if the last step did not build the window anew.
bool Tour::reach(const QString& window) {
    const QString about = QStringLiteral("Form4");
    QStringList open = openWindows();
    const bool aboutOpen = open.removeOne(about);
    if (!running() || open != QStringList{m_current}) {
        if (!start())
            return false;
    } else if (aboutOpen) {
        // The About window left open beside it by the step before.
        closeWindow(idOf(about));
        if (!waitForOpen({m_current}))
            return false;
    }
    // Pressing a button that unloads the window moves m_current to its target, and the road below
    // then leads back from there.
    if (m_current == window && !m_fresh) {
        // Away and back again builds it afresh.
        for (const ExpectedButton& button : expectedWindow(window).buttons)
            if (button.unloadsOwn) {
                press(window, button.caption);
                if (!pressed(window, button.caption))
                    return false;
                break;
            }
    }
    for (const Step& step : road(m_current, window)) {
        press(step.window, step.button);
        if (!pressed(step.window, step.button))
            return false;
    }
    return m_current == window && m_fresh;
}

QStringList Tour::openWindows() const {
    QStringList names;
    // Without a run processId() is 0, which could match windows that report no process.
    if (!running())
        return names;
    for (const ManagedWindow& window : managedWindows())
        if (window.pid == processId())
            names << nameOfCaption(window.caption);
    names.sort();
    return names;
}

// Both lists are sorted, so order does not matter, but two windows of one name count as two.
bool Tour::waitForOpen(QStringList windows) const {
    windows.sort();
    if (QTest::qWaitFor([&] { return openWindows() == windows; }, kPatienceMs))
        return true;
    qWarning("e2e: open are %s, not %s", qPrintable(openWindows().join(", ")),
             qPrintable(windows.join(", ")));
    return false;
}

QString Tour::idOf(const QString& window) const {
    const QString caption = expectedWindow(window).caption;
    for (const ManagedWindow& managed : managedWindows())
        if (managed.pid == processId() && managed.caption == caption)
            return managed.id;
    return {};
}

bool Tour::waitActive(const QString& window) const {
    return QTest::qWaitFor([&] { return isActive(idOf(window)); }, kPatienceMs);
}

QPoint Tour::onScreen(const QString& window, QPoint inClient) const {
    return clientRect(idOf(window)).topLeft() + inClient;
}

void Tour::press(const QString& window, const QString& button) const {
    clickAt(onScreen(window, expectedButton(window, button).place.center()));
}

// The record changes before the wait, so after a failed step reach finds the screen at odds with
// it and starts anew.
bool Tour::pressed(const QString& window, const QString& button, QStringList besides) {
    const ExpectedButton& pressedButton = expectedButton(window, button);
    QStringList expected = besides;
    expected << pressedButton.target;
    if (!pressedButton.unloadsOwn)
        expected << window;
    // The target may be the window itself or one of those beside it, yet it is open only once.
    expected.removeDuplicates();
    if (pressedButton.unloadsOwn) {
        m_current = pressedButton.target;
        m_fresh = true;
    } else {
        m_fresh = false; // the click moved the focus
    }
    return waitForOpen(expected);
}

// The place is read once, so the window must not move meanwhile. Two equal grabs 50 ms apart count
// as steady; on a timeout the last grab is still returned, with a warning.
QImage Tour::steadyClient(const QString& window) const {
    const QRect client = clientRect(idOf(window));
    QImage last = grabScreen(client);
    const bool steady = QTest::qWaitFor(
        [&] {
            QTest::qWait(50);
            QImage next = grabScreen(client);
            const bool steady = next == last;
            last = next;
            return steady;
        },
        kPatienceMs);
    if (!steady)
        qWarning("e2e: %s does not stop changing", qPrintable(window));
    return last;
}

bool Tour::typeIntoBox(const QString& window, const QRect& box, const QString& text) {
    const QImage opened = steadyClient(window);
    clickAt(onScreen(window, box.center()));
    // Marked before typing, so the window counts as changed even if the text never shows.
    touched();
    typeText(text);
    return QTest::qWaitFor(
        [&] { return changedPixels(opened, steadyClient(window), box, true) >= kTextInk; },
        kPatienceMs);
}

int Tour::waitForEnd(int timeoutMs) {
    // waitForFinished also returns false for a process that has already ended, hence the check of
    // running() first.
    if (!m_program || (running() && !m_program->waitForFinished(timeoutMs)))
        return -1;
    return m_program->exitStatus() == QProcess::NormalExit ? m_program->exitCode() : -1;
}

bool Tour::running() const {
    return m_program && m_program->state() != QProcess::NotRunning;
}

qint64 Tour::processId() const {
    return running() ? m_program->processId() : 0;
}

} // namespace zrkn::e2e
