// The window definitions as data: every name, colour and binding resolves,
// and controls that must not overlap do not.

#include "shell/colours.h"
#include "shell/geometry.h"
#include "shell/names.h"
#include "tests/support/session.h"

#include <set>

using namespace zrkn;

// Walks the registry's data with no Session and no window shown, so a bad definition is reported
// here rather than met while a window is being built.
class TestDefinitions : public QObject {
    Q_OBJECT
private slots:
    void everyWindowAtItsNameAndDefined();
    void controlNamesAreUnique();
    void colourWordsResolve();
    void bindingsTargetRegisteredWindows();
    void windowedControlsDoNotOverlap();
};

namespace {} // namespace

void TestDefinitions::everyWindowAtItsNameAndDefined() {
    for (const WindowEntry& entry : windowRegistry()) {
        // The later tests dereference the definition without a check of their own, so a null one
        // is reported here first.
        QVERIFY(entry.definition);
        QCOMPARE(entry.definition->name, entry.name);
    }
}

void TestDefinitions::controlNamesAreUnique() {
    for (const WindowEntry& entry : windowRegistry()) {
        // A fresh set for each window: "Command1" may stand in several windows, but only once in
        // each.
        std::set<QString> seen;
        for (const ControlDef& c : entry.definition->controls)
            QVERIFY2(seen.insert(controlName(c)).second, qPrintable(controlName(c)));
    }
}

void TestDefinitions::colourWordsResolve() {
    for (const WindowEntry& entry : windowRegistry()) {
        const WindowDef& w = *entry.definition;
        // An unset colour is skipped; only a word the definition gives must resolve.
        for (auto word : {w.backColor, w.fillColor})
            if (word)
                QVERIFY(isResolvable(*word));
        for (const ControlDef& c : w.controls)
            for (auto word : {c.backColor, c.foreColor, c.maskColor})
                if (word)
                    QVERIFY2(isResolvable(*word), qPrintable(controlName(c)));
    }
}

void TestDefinitions::bindingsTargetRegisteredWindows() {
    int bindings = 0;
    int keepOwn = 0;
    for (const WindowEntry& entry : windowRegistry()) {
        for (const ControlDef& c : entry.definition->controls) {
            // Holds both ways: a command button without a click binding fails, and so does a label
            // with one.
            QCOMPARE(c.click.has_value(), c.kind == ControlKind::CommandButton);
            if (!c.click)
                continue;
            ++bindings;
            keepOwn += c.click->unloadOwn ? 0 : 1;
            QVERIFY(c.click->target != entry.name);
            bool found = false;
            for (const WindowEntry& target : windowRegistry())
                found = found || target.name == c.click->target;
            QVERIFY2(found, qPrintable(controlName(c)));
        }
    }
    // Pins the total, since the loops above would also pass on an empty registry. A twentieth
    // button needs the 19 raised with it.
    QCOMPARE(bindings, 19);
    QCOMPARE(keepOwn, 1); // only "About..." keeps its own window
}

void TestDefinitions::windowedControlsDoNotOverlap() {
    for (const WindowEntry& entry : windowRegistry()) {
        const auto controls = entry.definition->controls;
        // j starts past i, so each pair is compared once: four controls give six pairs.
        for (std::size_t i = 0; i < controls.size(); ++i)
            for (std::size_t j = i + 1; j < controls.size(); ++j) {
                const ControlDef& a = controls[i];
                const ControlDef& b = controls[j];
                // Picture views lie behind everything; the About window's two
                // lower labels share one row by design.
                if (a.kind == ControlKind::Image || b.kind == ControlKind::Image)
                    continue;
                // Only label against label is let off in Form4; a label over a button there still
                // fails.
                if (a.kind == ControlKind::Label && b.kind == ControlKind::Label &&
                    entry.name == "Form4")
                    continue;
                // Touching is allowed: a control ten pixels wide at x 0 and its neighbour at x 10
                // share no pixel.
                QVERIFY2(!pixelRect(a).intersects(pixelRect(b)),
                         qPrintable(toQString(entry.name) + ' ' + controlName(a) + ' ' +
                                    controlName(b)));
            }
    }
}

ZRKN_TEST_MAIN(TestDefinitions)
#include "test_definitions.moc"
