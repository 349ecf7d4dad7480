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

// Letters typed at the end of the edit box of Form09, each until the box is
// painted again, each taken back by Backspace so that the length stays put.
TypingFigures measureTyping(FrameWatchApplication& app, Runtime& runtime);

} // namespace zrkn::bench
