/*
 * Drives a Runtime as a user would and reads its state back for the tests. show() loads a window
 * and waits for it; window() and loaded() ask the runtime what is there now. Work may still be
 * queued after a press, so settle() comes before a check of the outcome.
 */
#include "tests/support/session.h"
#include "shell/names.h"

#include "shell/editbox.h"

#include <QApplication>
#include <QPushButton>

namespace zrkn::test {

Session::Session(Project project) : m_project(project) {
    m_runtime = std::make_unique<Runtime>(m_project, [this] { m_ended = true; });
}

Session::~Session() {
    m_runtime.reset();
    // Message windows of run-time errors belong to no runtime.
    for (QWidget* w : QApplication::topLevelWidgets())
        if (w->inherits("QMessageBox"))
            delete w;
    settle();
}

QWidget* Session::show(std::string_view name) {
    Instance& instance = m_runtime->takeInstance(name);
    // A failed show gives null; a window that merely misses activation in time is still returned.
    if (m_runtime->show(instance) != Failure::None)
        return nullptr;
    QWidget* w = instance.window();
    waitActive(w);
    return w;
}

QWidget* Session::window(std::string_view name) const {
    Instance* instance = m_runtime->existingInstance(name);
    return instance ? instance->window() : nullptr;
}

QStringList Session::loaded() const {
    QStringList names;
    for (const WindowEntry& entry : m_project.windows)
        if (window(entry.name))
            names << toQString(entry.name);
    return names;
}

void Session::settle() {
    // One round can queue more work: a delete posted during round one's processEvents() is carried
    // out as round two begins.
    for (int i = 0; i < 3; ++i) {
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QCoreApplication::processEvents();
    }
}

QWidget* control(QWidget* window, const QString& name) {
    return window ? window->findChild<QWidget*>(name, Qt::FindDirectChildrenOnly) : nullptr;
}

QImage grabClient(QWidget* window) {
    QPixmap pixmap = window->grab();
    QImage image = pixmap.toImage().convertToFormat(QImage::Format_RGB32);
    // At a device pixel ratio of 2 a 300 x 200 window grabs as 600 x 400, and is scaled back here.
    if (image.size() != window->size())
        image = image.scaled(window->size());
    return image;
}

void hideCarets(QWidget* window) {
    for (EditBox* box : window->findChildren<EditBox*>())
        box->setCursorWidth(0);
}

void clickButton(QWidget* window, const QString& name) {
    QWidget* button = control(window, name);
    // A missing button fails the test but returns from here alone; the caller runs on.
    QVERIFY2(button, qPrintable(name));
    QTest::mouseClick(button, Qt::LeftButton);
}

bool waitActive(QWidget* window) {
    if (!window)
        return false;
    return QTest::qWaitForWindowActive(window);
}

QString focusName() {
    QWidget* focus = QApplication::focusWidget();
    return focus ? focus->objectName() : QString();
}

} // namespace zrkn::test
