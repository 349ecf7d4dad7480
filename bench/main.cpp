// `make bench`: start-up, navigation, typing and memory, each figure beside
// the floor of the toolkit measured in the same run. For comparison only.

#include "bench/framewatch.h"
#include "bench/navigation.h"
#include "bench/startup.h"
#include "bench/table.h"
#include "bench/typing.h"
#include "shell/application.h"
#include "shell/registry.h"

#include <cstdio>
#include <string>
#include <unistd.h>

using namespace zrkn::bench;

namespace {

// Measures first and formats afterwards: main runs the four measurements one after another in this
// process, keeps their figures, and only then do the add functions turn them into rows of one
// table. Start-up and navigation figures are used twice, since the memory section draws its
// resident sets and widget counts from both. The targets in the last column are plain text that no
// code here compares with a figure, so the exit status is 0 even when a target is missed.
constexpr int kStartupRuns = 40;
constexpr int kHops = 10000;

// Two decimals, so 30 over 24 gives "1.25". A floor of zero or less gives "0.00" instead of a
// division by zero.
std::string ratio(double a, double b) {
    char text[32];
    std::snprintf(text, sizeof text, "%.2f", b > 0 ? a / b : 0);
    return text;
}

// The process count in the heading is taken from the program's samples and stands for the bare
// series too.
void addStartup(Table& table, const StartupFigures& s) {
    table.section("Start-up, exec to the first painted frame (median of " +
                  std::to_string(s.program.count()) + " processes each)");
    table.row("Form00 / bare 221 x 70 window", milliseconds(s.program.median()),
              milliseconds(s.bare.median()));
    // The floor column reads 1.00 because it is the floor divided by itself; the same holds for
    // the second ratio, whose floor is the window with a label.
    table.row("ratio", ratio(s.program.median(), s.bare.median()), "1.00", "at most 1.25");
    table.row("Form00 / the bare window holding one label", milliseconds(s.program.median()),
              milliseconds(s.bareText.median()));
    table.row("ratio to the window with a label", ratio(s.program.median(), s.bareText.median()),
              "1.00");
}

void addNavigation(Table& table, const NavigationFigures& n) {
    table.section("Navigation, click to the target painted and the own window destroyed "
                  "(median / worst; floor: two bare windows with one button)");
    for (const BindingFigures& b : n.bindings)
        table.row(b.label + " (" + std::to_string(b.program.count()) + " hops)",
                  medianAndWorst(b.program.median(), b.program.worst()),
                  medianAndWorst(b.bare.median(), b.bare.worst()), "median at most 2 ms");
}

void addTyping(Table& table, const TypingFigures& t) {
    table.section("Typing, key press to the box painted again (median / worst; "
                  "floor: plain QPlainTextEdit)");
    // The one-millisecond target belongs to the boxes of 10000 characters alone, with or without
    // line breaks.
    for (const TypingRow& r : t.rows)
        table.row(std::to_string(r.characters) + " characters, " +
                      (r.lineBreaks ? "lines of ~40" : "one paragraph"),
                  medianAndWorst(r.program.median(), r.program.worst()),
                  medianAndWorst(r.plain.median(), r.plain.worst()),
                  r.characters == 10000 ? "at most 1 ms" : "");
    const PasteFigures& p = t.paste;
    table.row("Ctrl+V of 1 MB, one paragraph", milliseconds(p.pasteProgram.median()),
              milliseconds(p.pastePlain.median()));
    table.row("one key into the pasted 1 MB",
              medianAndWorst(p.keyProgram.median(), p.keyProgram.worst()),
              medianAndWorst(p.keyPlain.median(), p.keyPlain.worst()), "under 500 ms");
}

// Meant for whole thousands below a million: 10000 gives "10,000", and 500 stays "500". The last
// three digits are written as zeros, not computed.
std::string thousands(int n) {
    return n >= 1000 ? std::to_string(n / 1000) + ",000" : std::to_string(n);
}

void addLongWord(Table& table, const std::vector<LongWordRow>& rows) {
    table.section("One word without a break in Text1(1) of Form04, 57 x 36, to the box painted "
                  "again (median / worst; floor: plain QPlainTextEdit, the box's line width)");
    for (const LongWordRow& r : rows) {
        const std::string word = thousands(r.characters) + " characters";
        // Counted from the program's pastes but also put on the key row below, so both series need
        // the same number of samples.
        const std::string samples = " (" + std::to_string(r.pasteProgram.count()) + " each)";
        table.row("Ctrl+V of a word of " + word + samples,
                  medianAndWorst(r.pasteProgram.median(), r.pasteProgram.worst()),
                  medianAndWorst(r.pastePlain.median(), r.pastePlain.worst()));
        table.row("one key at its end" + samples,
                  medianAndWorst(r.keyProgram.median(), r.keyProgram.worst()),
                  medianAndWorst(r.keyPlain.median(), r.keyPlain.worst()));
    }
}

void addMemory(Table& table, const StartupFigures& s, const NavigationFigures& n) {
    table.section("Memory, resident set");
    table.row("at the first frame (Form00 / bare window)", megabytes(s.programResident),
              megabytes(s.bareResident));
    // Here the second column is no toolkit floor but the same process at an earlier moment, so
    // growth shows as a difference between the columns.
    table.row("after " + std::to_string(n.hops) + " hops / after the first round",
              megabytes(n.residentAfterAll), megabytes(n.residentAfterFirstRound),
              "no growth beyond noise");
    table.row("widgets alive, same two moments", std::to_string(n.widgetsAfterAll),
              std::to_string(n.widgetsAfterFirstRound), "equal");
}

} // namespace

int main(int argc, char* argv[]) {
    // Has to precede the application object, because Qt chooses its platform plugin while that is
    // constructed.
    qputenv("QT_QPA_PLATFORM", "offscreen"); // the probes inherit it
    FrameWatchApplication app(argc, argv);
    zrkn::prepareApplication();
    // A blinking caret paints on its own; no frame should be one of its.
    QApplication::setCursorFlashTime(0);

    std::printf("Zrkn Text Tester benchmarks: Qt %s, offscreen platform, %ld cores\n", qVersion(),
                sysconf(_SC_NPROCESSORS_ONLN));
    // Puts the heading out before the long measurements even when stdout is a pipe or a file and
    // therefore fully buffered.
    std::fflush(stdout);

    const StartupFigures startup = measureStartup(kStartupRuns);
    zrkn::Runtime runtime(zrkn::project(), [] {});
    // Comes first of the three measurements that share this runtime, because its walk begins at
    // the start-up window.
    const NavigationFigures navigation = measureNavigation(app, runtime, kHops);
    const TypingFigures typing = measureTyping(app, runtime);
    const std::vector<LongWordRow> longWord = measureLongWord(app, runtime);

    Table table;
    addStartup(table, startup);
    addNavigation(table, navigation);
    addTyping(table, typing);
    addLongWord(table, longWord);
    addMemory(table, startup, navigation);
    table.print();
    return 0;
}
