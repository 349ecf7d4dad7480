#include "shell/runtime.h"
#include "shell/names.h"

#include "shell/colours.h"
#include "shell/controls.h"
#include "shell/fonts.h"
#include "shell/formwindow.h"
#include "shell/geometry.h"

#include <QCoreApplication>
#include <QIcon>
#include <QMessageBox>

#include <algorithm>
#include <cstdio>
#include <cstdlib>

namespace zrkn {
namespace {

// Layering: push buttons and edit boxes lie in front of labels and picture
// views; within each group the earlier control lies in front. Qt stacks a
// later child over an earlier one, so the back-most is built first.
std::vector<const ControlDef*> backToFront(std::span<const ControlDef> controls) {
    std::vector<const ControlDef*> order;
    order.reserve(controls.size());
    for (bool windowed : {false, true})
        for (auto it = controls.rbegin(); it != controls.rend(); ++it)
            if (isWindowed(it->kind) == windowed)
                order.push_back(&*it);
    return order;
}

std::string_view nameOf(Operation operation) {
    return operation == Operation::Show ? "Show" : "Unload";
}

} // namespace

QWidget* Instance::window() const {
    return m_window.data();
}

QString messageOf(const RuntimeError& error) {
    return QStringLiteral("Run-time error: %1 of window %2 failed: %3.")
        .arg(toQString(nameOf(error.operation)), QString::fromStdString(error.object),
             toQString(describe(error.failure)));
}

Runtime::Runtime(Project project, std::function<void()> endOfProcess)
    : m_project(project), m_endOfProcess(std::move(endOfProcess)) {
    if (!m_endOfProcess)
        m_endOfProcess = [] { QCoreApplication::exit(0); };
    m_slots.resize(m_project.windows.size());
}

Runtime::~Runtime() {
    for (auto& slot : m_slots)
        if (slot && slot->m_window)
            delete slot->m_window.data();
}

Failure Runtime::start() {
    return show(takeInstance(m_project.startup));
}

std::size_t Runtime::slotOf(std::string_view window) const {
    for (std::size_t i = 0; i < m_project.windows.size(); ++i)
        if (m_project.windows[i].name == window)
            return i;
    std::fprintf(stderr, "zrkn: no window named %.*s in the project\n", int(window.size()),
                 window.data());
    std::abort();
}

Instance& Runtime::takeInstance(std::string_view window) {
    const std::size_t slot = slotOf(window);
    if (!m_slots[slot]) {
        const WindowEntry& entry = m_project.windows[slot];
        m_slots[slot].reset(new Instance(entry.name, entry.definition));
    }
    return *m_slots[slot];
}

Instance* Runtime::existingInstance(std::string_view window) const {
    return m_slots[slotOf(window)].get();
}

bool Runtime::anyLoaded() const {
    return std::any_of(m_slots.begin(), m_slots.end(),
                       [](const auto& slot) { return slot && slot->loaded(); });
}

Failure Runtime::load(Instance& instance) {
    const WindowDef* definition = instance.m_definition;
    if (!definition)
        return Failure::NoDefinition;

    // A close that reaches a window already unloaded unloads nothing: the
    // instance may hold a window built afresh by then.
    auto window = std::make_unique<FormWindow>([this, &instance](QWidget* closed) {
        if (instance.m_window == closed)
            closeBox(instance);
    });
    FormWindow* raw = window.get();
    window->setObjectName(toQString(definition->name));
    window->setWindowTitle(toQString(definition->caption));
    window->setWindowIcon(iconOf(definition->icon));
    window->setFont(fontOf(definition->font.value_or(kDefaultFont)));
    QPalette palette = window->palette();
    palette.setColor(QPalette::Window, colourOf(definition->backColor.value_or(systemColour(15))));
    window->setPalette(palette);
    window->setAutoFillBackground(true);

    std::vector<std::pair<int, QWidget*>> focusStops;
    for (const ControlDef* control : backToFront(definition->controls)) {
        // A click that reaches a button of a window already unloaded runs nothing.
        auto onClick = [this, &instance, raw, control] {
            if (instance.m_window == raw)
                click(instance, *control);
        };
        QWidget* built = nullptr;
        if (Failure failure = buildControl(*control, raw, onClick, &built);
            failure != Failure::None)
            return failure;
        if (takesFocus(control->kind) && control->tabIndex)
            focusStops.emplace_back(*control->tabIndex, built);
    }

    std::stable_sort(focusStops.begin(), focusStops.end(),
                     [](const auto& a, const auto& b) { return a.first < b.first; });
    for (std::size_t i = 1; i < focusStops.size(); ++i)
        QWidget::setTabOrder(focusStops[i - 1].second, focusStops[i].second);
    if (!focusStops.empty())
        focusStops.front().second->setFocus(Qt::OtherFocusReason);

    // Fixed size, centred on the screen every time the window is built.
    window->setFixedSize(clientSize(*definition));
    m_placement.place(raw);
    instance.m_window = window.release();
    return Failure::None;
}

Failure Runtime::show(Instance& instance) {
    const bool wasLoaded = instance.loaded();
    if (!wasLoaded)
        if (Failure failure = load(instance); failure != Failure::None)
            return failure;
    QWidget* window = instance.window();
    // A window the user minimised comes back to the screen.
    window->setWindowState(window->windowState() & ~Qt::WindowMinimized);
    window->show();
    // A window already open is brought to the front; no second one is made.
    if (wasLoaded)
        window->raise();
    else
        m_placement.followFrame(window);
    window->activateWindow();
    return Failure::None;
}

Failure Runtime::unload(Instance& instance) {
    if (!instance.loaded())
        return Failure::None;
    // The window counts as not loaded from now on. It may be the window whose
    // handler is running, so it is destroyed only once control is back in the
    // event loop.
    QWidget* window = instance.m_window;
    instance.m_window = nullptr;
    window->hide();
    window->deleteLater();
    QMetaObject::invokeMethod(this, &Runtime::checkEndOfProcess, Qt::QueuedConnection);
    return Failure::None;
}

QIcon Runtime::iconOf(std::string_view path) {
    const QString key = toQString(path);
    auto it = m_icons.find(key);
    if (it == m_icons.end())
        it = m_icons.insert(key, QIcon(key));
    return *it;
}

void Runtime::raiseRuntimeError(Failure failure, const Instance& object, Operation operation) {
    throw RuntimeError{failure, std::string(object.name()), operation};
}

void Runtime::click(Instance& own, const ControlDef& button) {
    if (!button.click || !m_project.click)
        return;
    try {
        m_project.click(*this, own, *button.click);
    } catch (const RuntimeError& error) {
        // Reported once the handler has ended, so that nothing else runs in
        // the middle of it.
        QMetaObject::invokeMethod(
            this, [this, error] { showRuntimeError(error); }, Qt::QueuedConnection);
    }
}

void Runtime::closeBox(Instance& instance) {
    unload(instance);
}

void Runtime::showRuntimeError(const RuntimeError& error) {
    // The program goes on with the windows that are loaded; the message is
    // not a window of the project and does not keep the program alive.
    const QString message = messageOf(error);
    auto* box = new QMessageBox(QMessageBox::Critical, QStringLiteral("Zrkn Text Tester"), message,
                                QMessageBox::Ok);
    box->setAttribute(Qt::WA_DeleteOnClose);
    box->setWindowModality(Qt::NonModal);
    box->show();
    emit runtimeErrorShown(message);
}

void Runtime::checkEndOfProcess() {
    if (m_endChecked || anyLoaded())
        return;
    m_endChecked = true;
    m_endOfProcess();
}

} // namespace zrkn
