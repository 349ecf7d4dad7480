#pragma once

#include "shell/definitions.h"
#include "shell/failure.h"
#include "shell/placement.h"

#include <QHash>
#include <QIcon>
#include <QObject>
#include <QPointer>
#include <QWidget>

#include <functional>
#include <memory>
#include <span>
#include <string>
#include <vector>

namespace zrkn {

class FormWindow;
class Runtime;

enum class Operation { Show, Unload };

// The single instance of a window. It is created by Take instance and kept
// until the runtime goes; its window is built by each Load and destroyed by
// each Unload.
class Instance {
public:
    std::string_view name() const { return m_name; }
    const WindowDef* definition() const { return m_definition; }
    bool loaded() const { return m_window != nullptr; }
    QWidget* window() const; // the loaded window, or null

private:
    friend class Runtime;
    Instance(std::string_view name, const WindowDef* definition)
        : m_name(name), m_definition(definition) {}

    std::string_view m_name;
    const WindowDef* m_definition;
    QPointer<QWidget> m_window; // a FormWindow
};

// A run-time error: raised by a handler whose window operation failed; it
// ends the handler and is caught by the Click dispatch.
struct RuntimeError {
    Failure failure;
    std::string object;
    Operation operation;
};

QString messageOf(const RuntimeError& error);

// A window of the project: its name and its definition (null when it has none).
struct WindowEntry {
    std::string_view name;
    const WindowDef* definition;
};

// The code bound to a push button's Click: runs with the instance of the
// button's own window and the button's binding.
using ClickHandler = std::function<void(Runtime&, Instance& own, const ClickBinding&)>;

struct Project {
    std::span<const WindowEntry> windows;
    std::string_view startup;
    ClickHandler click;
};

// The form runtime: builds windows from their definitions, shows and unloads
// them, dispatches Click, and ends the process when no window is loaded.
// It knows nothing of any particular window.
class Runtime : public QObject {
    Q_OBJECT
public:
    // endOfProcess runs, from the event loop, once no window is loaded any
    // more; by default it ends the event loop with exit code 0.
    explicit Runtime(Project project, std::function<void()> endOfProcess = {});
    ~Runtime() override;

    // Shows the start-up window; the caller then runs the event loop.
    Failure start();

    Instance& takeInstance(std::string_view window);
    Failure show(Instance& instance);
    Failure unload(Instance& instance);
    [[noreturn]] void raiseRuntimeError(Failure failure, const Instance& object,
                                        Operation operation);

    // Calls the handler bound to a push button's Click and catches a run-time
    // error that it raises.
    void click(Instance& own, const ControlDef& button);
    void closeBox(Instance& instance);

    // Without creating an instance: the slot's instance, or null.
    Instance* existingInstance(std::string_view window) const;
    bool anyLoaded() const;

signals:
    // A run-time error's message went up on the screen.
    void runtimeErrorShown(const QString& message);

private:
    std::size_t slotOf(std::string_view window) const;
    Failure load(Instance& instance);
    // Every window shows the same embedded icon; it is read once, not at
    // every Load.
    QIcon iconOf(std::string_view path);
    void showRuntimeError(const RuntimeError& error);
    void checkEndOfProcess();

    Project m_project;
    std::function<void()> m_endOfProcess;
    std::vector<std::unique_ptr<Instance>> m_slots;
    QHash<QString, QIcon> m_icons;
    WindowPlacement m_placement;
    bool m_endChecked = false;
};

} // namespace zrkn
