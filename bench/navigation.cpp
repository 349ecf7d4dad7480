/*
 * Clicks along a fixed round of windows and times each hop until the target is painted and any
 * window due to go is destroyed. The round is first checked against the project's definitions,
 * then walked with bare windows for the floor, then in the program itself. Both walks time their
 * clicks through timeClick, so they share one end condition. Hops are chained: each starts from a
 * window that an earlier hop opened, so the order of kRound matters.
 */
#include "bench/navigation.h"

#include "bench/framewatch.h"
#include "bench/wait.h"
#include "shell/geometry.h"
#include "shell/names.h"
#include "shell/registry.h"

#include <QPushButton>
#include <QTest>

#include <cstdio>
#include <cstdlib>
#include <memory>

namespace zrkn::bench {
namespace {

struct Hop {
    std::string_view own;
    std::string_view target;
};

// One round through every window and back: each of the 19 bindings once,
// ending where it began. "About..." keeps Form00; Form4 is then closed by its
// close box, outside the timing.
constexpr Hop kRound[] = {
    {"Form00", "Form01"}, {"Form01", "Form04"}, {"Form04", "Form01"}, {"Form01", "Form05"},
    {"Form05", "Form01"}, {"Form01", "Form00"}, {"Form00", "Form02"}, {"Form02", "Form06"},
    {"Form06", "Form02"}, {"Form02", "Form07"}, {"Form07", "Form02"}, {"Form02", "Form00"},
    {"Form00", "Form03"}, {"Form03", "Form08"}, {"Form08", "Form03"}, {"Form03", "Form09"},
    {"Form09", "Form03"}, {"Form03", "Form00"}, {"Form00", "Form4"},
};

// Returns the first button of the window that leads to the target, or null if there is none.
const ControlDef* buttonTo(std::string_view own, std::string_view target) {
    for (const ControlDef& control : windowDefinition(own).controls)
        if (control.click && control.click->target == target)
            return &control;
    return nullptr;
}

// The round must hold every binding of the project, each once.
void checkRoundCoversEveryBinding() {
    std::size_t bindings = 0;
    for (const WindowEntry& entry : windowRegistry())
        for (const ControlDef& control : entry.definition->controls)
            bindings += control.click ? 1 : 0;
    // The count catches a binding that the round lacks, the lookup below a hop that the project
    // lacks. Neither notices a pair listed twice, so the entries of kRound must stay distinct.
    bool complete = bindings == std::size(kRound);
    for (const Hop& hop : kRound)
        complete = complete && buttonTo(hop.own, hop.target);
    if (!complete) {
        std::fprintf(stderr, "bench: the round does not match the project's %zu bindings\n",
                     bindings);
        std::exit(2);
    }
}

bool isWindowNamed(QObject* o, const QString& name) {
    return o->isWidgetType() && static_cast<QWidget*>(o)->isWindow() && o->objectName() == name;
}

// Times one click; the own window must be destroyed, not only hidden.
double timeClick(FrameWatchApplication& app, QWidget* button, const QString& target,
                 QWidget* ownToGo) {
    // With no window to wait for, the condition is met from the start and the target's frame alone
    // ends the timing.
    bool gone = ownToGo == nullptr;
    if (ownToGo)
        QObject::connect(ownToGo, &QObject::destroyed, [&gone] { gone = true; });
    // Installed before the click, so that frames painted earlier do not count. The name is
    // captured by value because the predicate stays installed after this function returns.
    app.watch([target](QObject* o) { return isWindowNamed(o, target); });
    return timeUntil([button] { QTest::mouseClick(button, Qt::LeftButton); },
                     [&] { return gone && app.framesPainted() > 0; });
}

double programHop(FrameWatchApplication& app, Runtime& runtime, const Hop& hop) {
    // Dereferenced without a test because checkRoundCoversEveryBinding has already ended the
    // process if any hop had no button.
    const ControlDef& control = *buttonTo(hop.own, hop.target);
    QWidget* own = runtime.takeInstance(hop.own).window();
    auto* button = own->findChild<QWidget*>(toQString(control.name), Qt::FindDirectChildrenOnly);
    return timeClick(app, button, toQString(hop.target), control.click->unloadOwn ? own : nullptr);
}

void closeWindow(Runtime& runtime, std::string_view name) {
    Instance& instance = runtime.takeInstance(name);
    bool gone = false;
    // Connected before the close is requested, so the signal cannot be missed. The slot writes to
    // a local, so the window must be gone before this function returns.
    QObject::connect(instance.window(), &QObject::destroyed, [&gone] { gone = true; });
    timeUntil([&] { runtime.closeBox(instance); }, [&] { return gone; });
}

// The floor: the toolkit alone. A bare window with one push button whose
// click shows the next bare window and deletes its own.
class BareWalk {
public:
    BareWalk() { m_current = make(clientSize(windowDefinition("Form00"))); }
    ~BareWalk() { delete m_current; }

    double hop(FrameWatchApplication& app, QSize size) {
        QWidget* own = m_current;
        QWidget* next = make(size);
        // Using the own window as context ends the connection together with it. It is removed with
        // deleteLater because this slot runs inside a signal of its own child button, which must
        // outlive the call.
        QObject::connect(own->findChild<QPushButton*>(), &QPushButton::clicked, own,
                         [this, own, next] {
                             next->show();
                             own->hide();
                             own->deleteLater();
                             m_current = next;
                         });
        // Always waits for the own window to go, even on the hop whose program counterpart keeps
        // Form00.
        return timeClick(app, own->findChild<QPushButton*>(), next->objectName(), own);
    }

    void show(FrameWatchApplication& app) {
        app.watch([this](QObject* o) { return o == m_current; });
        timeUntil([this] { m_current->show(); }, [&app] { return app.framesPainted() > 0; });
    }

private:
    QWidget* make(QSize size) {
        auto* window = new QWidget;
        // Numbered names (bare1, bare2 and so on) let isWindowNamed tell the new window from the
        // one being left.
        window->setObjectName(QStringLiteral("bare%1").arg(++m_made));
        window->setFixedSize(size);
        auto* button = new QPushButton(QStringLiteral("<"), window);
        button->setGeometry(0, 0, 17, 17);
        return window;
    }

    QWidget* m_current = nullptr;
    int m_made = 0;
};

} // namespace

NavigationFigures measureNavigation(FrameWatchApplication& app, Runtime& runtime, int hops) {
    checkRoundCoversEveryBinding();
    NavigationFigures figures;
    // Filled in the order of kRound, so index i means the same hop in both walks below.
    for (const Hop& hop : kRound)
        figures.bindings.push_back({.label = std::string(hop.own) + " \"" +
                                             std::string(buttonTo(hop.own, hop.target)->caption) +
                                             "\" -> " + std::string(hop.target)});

    // The floor first, so that its windows are gone before the program's
    // memory is read.
    {
        BareWalk bare;
        bare.show(app);
        for (int round = 0; round < 100; ++round)
            for (std::size_t i = 0; i < std::size(kRound); ++i)
                figures.bindings[i].bare.add(
                    bare.hop(app, clientSize(windowDefinition(kRound[i].target))));
    }

    app.watch([](QObject* o) { return isWindowNamed(o, QStringLiteral("Form00")); });
    timeUntil([&runtime] { runtime.start(); }, [&app] { return app.framesPainted() > 0; });
    // The limit is tested between rounds only: 10000 requested hops become 527 rounds of 19, that
    // is 10013 clicks, and figures.hops reports the real number.
    for (int round = 0; figures.hops < hops; ++round) {
        for (std::size_t i = 0; i < std::size(kRound); ++i) {
            figures.bindings[i].program.add(programHop(app, runtime, kRound[i]));
            ++figures.hops;
        }
        // Without this, Form4 would still be open when the next round starts and when the widgets
        // are counted.
        closeWindow(runtime, "Form4");
        // The baseline is taken after one full round, when each window has been opened once, so
        // first-use costs do not look like growth.
        if (round == 0) {
            figures.residentAfterFirstRound = residentKilobytes();
            figures.widgetsAfterFirstRound = int(QApplication::allWidgets().size());
        }
    }
    figures.residentAfterAll = residentKilobytes();
    figures.widgetsAfterAll = int(QApplication::allWidgets().size());
    return figures;
}

} // namespace zrkn::bench
