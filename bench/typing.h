#pragma once

#include "bench/samples.h"

#include <vector>

namespace zrkn {
class Runtime;
}

namespace zrkn::bench {

class FrameWatchApplication;

struct TypingRow {
    int characters = 0;
    bool lineBreaks = false; // lines of about 40 characters, or one paragraph
    Samples program;         // the preview's edit box
    Samples plain;           // a plain QPlainTextEdit of the same size and font
};

struct PasteFigures {
    Samples pasteProgram, pastePlain; // Ctrl+V of 1 MB into an empty box
    Samples keyProgram, keyPlain;     // one key press into the pasted megabyte
};

struct TypingFigures {
    std::vector<TypingRow> rows;
    PasteFigures paste;
};

// One word with no break in it, pasted into the narrowest box, then one key
// at its end; beside a plain QPlainTextEdit with the box's line width.
struct LongWordRow {
    int characters = 0;
    Samples pasteProgram, pastePlain;
    Samples keyProgram, keyPlain;
};

// Letters typed at the end of the edit box of Form09, each until the box is
// painted again, each taken back by Backspace so that the length stays put.
TypingFigures measureTyping(FrameWatchApplication& app, Runtime& runtime);

// Words without a break pasted into Text1(1) of Form04, the 57-pixel Q/K
// choice box, the narrowest of all.
std::vector<LongWordRow> measureLongWord(FrameWatchApplication& app, Runtime& runtime);

} // namespace zrkn::bench
