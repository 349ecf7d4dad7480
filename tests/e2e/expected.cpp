/*
 * Holds the table of windows that the tests compare the screen with, and answers questions about
 * it. The lookups search one shared list by name or caption and end the process on a miss, so
 * callers get a valid reference without checking. The route search follows the buttons' targets in
 * that same list, so a wrong target there misleads it too. The walk is written out by hand and has
 * to be kept in step with the table.
 */
#include "tests/e2e/expected.h"

#include <QHash>
#include <QQueue>

#include <cstdio>
#include <cstdlib>

namespace zrkn::e2e {
namespace {

const QRect kBackButton(0, 0, 17, 17);

// Buttons are given as x, y, width and height, but boxes as two corner points that both belong to
// the box: (8, 150) to (240, 185) is 233 by 36 pixels. An empty firstFocus means no button has the
// focus on opening.
QList<ExpectedWindow> windows() {
    return {
        {"Form00",
         "Select Game",
         {221, 70},
         "game choice",
         "J/N/N",
         {{"J/N/N", {8, 8, 65, 25}, "Form02"},
          {"TF/ZZ", {80, 8, 65, 25}, "Form03"},
          {"Q/K", {152, 8, 65, 25}, "Form01"},
          {"About...", {8, 40, 65, 25}, "Form4", false}},
         {}},
        {"Form01",
         "ZRKN Q/K Main",
         {258, 50},
         "Q/K menu",
         "Zarkolog",
         {{"Zarkolog", {24, 16, 105, 25}, "Form05"},
          {"Normal Box", {144, 16, 105, 25}, "Form04"},
          {"<", kBackButton, "Form00"}},
         {}},
        {"Form02",
         "ZRKN J/N/N Main",
         {263, 40},
         "J/N/N menu",
         "<",
         {{"<", kBackButton, "Form00"},
          {"Normal Box", {152, 8, 105, 25}, "Form06"},
          {"Zarkolog", {32, 8, 105, 25}, "Form07"}},
         {}},
        {"Form03",
         "ZRKN TF/ZZ Main",
         {262, 40},
         "TF/ZZ menu",
         "<",
         {{"<", kBackButton, "Form00"},
          {"Normal Box", {152, 8, 105, 25}, "Form08"},
          {"Zarkolog", {32, 8, 105, 25}, "Form09"}},
         {}},
        {"Form4", "About...", {187, 120}, "about", {}, {}, {}},
        {"Form04",
         "ZRKN Q/K Text Tester",
         {255, 192},
         "Q/K message box",
         "<",
         {{"<", kBackButton, "Form01"}},
         {QRect(QPoint(8, 150), QPoint(240, 185)), QRect(QPoint(192, 102), QPoint(248, 137))}},
        {"Form05",
         "ZRKN Q/K Zarkolog Tester",
         {256, 191},
         "Q/K catalogue",
         {},
         {{"<", kBackButton, "Form01"}},
         {QRect(QPoint(16, 116), QPoint(253, 164))}},
        {"Form06",
         "ZRKN J/N/N Text Tester",
         {256, 191},
         "J/N/N message box",
         "<",
         {{"<", kBackButton, "Form02"}},
         {QRect(QPoint(14, 152), QPoint(230, 184))}},
        {"Form07",
         "ZRKN J/N/N Zarkolog Tester",
         {256, 191},
         "J/N/N catalogue",
         "<",
         {{"<", kBackButton, "Form02"}},
         {QRect(QPoint(40, 136), QPoint(216, 184))}},
        {"Form08",
         "ZRKN TF/ZZ Text Tester",
         {256, 192},
         "TF/ZZ message box",
         {},
         {{"<", kBackButton, "Form03"}},
         {QRect(QPoint(16, 152), QPoint(232, 184))}},
        {"Form09",
         "ZRKN TF/ZZ Zarkolog Tester",
         {255, 191},
         "TF/ZZ catalogue",
         "<",
         {{"<", kBackButton, "Form03"}},
         {QRect(QPoint(43, 136), QPoint(219, 182))}},
    };
}

// Being noreturn, it lets the lookups below end without a return value.
[[noreturn]] void unknown(const char* what, const QString& name) {
    std::fprintf(stderr, "e2e: no %s named %s\n", what, qPrintable(name));
    std::abort();
}

} // namespace

const QList<ExpectedWindow>& expectedWindows() {
    // Built on the first call and kept until the process exits, so references into it stay valid.
    static const QList<ExpectedWindow> all = windows();
    return all;
}

const ExpectedWindow& expectedWindow(const QString& name) {
    for (const ExpectedWindow& window : expectedWindows())
        if (window.name == name)
            return window;
    unknown("window", name);
}

const ExpectedButton& expectedButton(const QString& window, const QString& caption) {
    for (const ExpectedButton& button : expectedWindow(window).buttons)
        if (button.caption == caption)
            return button;
    unknown("button", window + QLatin1Char(' ') + caption);
}

// Also empty when from and to are the same, so an empty result alone does not tell "already there"
// from "unreachable". Form4 is unreachable here, as its one button leaves its own window open.
QList<Step> road(const QString& from, const QString& to) {
    // Breadth first over the windows, remembering how each was first reached.
    QHash<QString, Step> reachedBy;
    QQueue<QString> queue;
    queue.enqueue(from);
    reachedBy.insert(from, {});
    while (!queue.isEmpty() && !reachedBy.contains(to)) {
        const QString window = queue.dequeue();
        for (const ExpectedButton& button : expectedWindow(window).buttons)
            if (button.unloadsOwn && !reachedBy.contains(button.target)) {
                // Only the first arrival is recorded, which keeps the road shortest and stops the
                // "<" buttons from looping.
                reachedBy.insert(button.target, {window, button.caption});
                queue.enqueue(button.target);
            }
    }
    if (!reachedBy.contains(to))
        return {};
    QList<Step> steps;
    // Traced backwards from the goal, hence prepend: for Form00 to Form07 it adds Form02's
    // "Zarkolog", then puts Form00's "J/N/N" before it.
    for (QString window = to; window != from; window = reachedBy[window].window)
        steps.prepend(reachedBy[window]);
    return steps;
}

bool placedAlong(int start, int length, int areaStart, int areaLength) {
    if (length > areaLength)
        return start == areaStart;
    // Doubled to stay in whole numbers: a length of 263 in 1024 leaves 761, so starts 380 and 381
    // give -1 and 1 and pass, while 379 gives -3.
    return qAbs(2 * (start - areaStart) + length - areaLength) <= 1;
}

QList<Step> walkThroughEveryWindow() {
    // "About..." can come first because it leaves Form00 open for the next step.
    return {
        {"Form00", "About..."}, {"Form00", "J/N/N"},    {"Form02", "Normal Box"},
        {"Form06", "<"},        {"Form02", "Zarkolog"}, {"Form07", "<"},
        {"Form02", "<"},        {"Form00", "TF/ZZ"},    {"Form03", "Normal Box"},
        {"Form08", "<"},        {"Form03", "Zarkolog"}, {"Form09", "<"},
        {"Form03", "<"},        {"Form00", "Q/K"},      {"Form01", "Normal Box"},
        {"Form04", "<"},        {"Form01", "Zarkolog"}, {"Form05", "<"},
        {"Form01", "<"},
    };
}

} // namespace zrkn::e2e
