#pragma once

// Sample lettering at the game's line height: the built-in 5 x 7 font
// stretched to a given number of ink rows, with its words spaced out so that a
// line's ink ends on a given column. The TF/ZZ screens place their lettering
// to the pixel.

#include "assets/pictures/canvas.h"

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <optional>
#include <string_view>
#include <vector>

namespace zrkn::pictures {

struct TallLine {
    int x0;                // first ink column
    std::optional<int> x1; // last ink column (shadow included); none: natural spacing
    int y0;                // first ink row
    int rows;              // ink rows of the letters, the shadow's extra row not counted
    std::string_view text;
};

namespace tall_lettering_detail {

struct Word {
    QImage mask; // the word at 1 x 1, white ink on black
    int firstInk = 0;
    int lastInk = 0;
};

inline Word wordOf(std::string_view text) {
    Canvas canvas({0, 0, 0}, Canvas::letterWidth(text), 7);
    canvas.letter(0, 0, text, {255, 255, 255});
    Word word{canvas.finish()};
    word.firstInk = word.mask.width();
    for (int x = 0; x < word.mask.width(); ++x)
        for (int y = 0; y < 7; ++y)
            if (qRed(word.mask.pixel(x, y)) > 128) {
                word.firstInk = std::min(word.firstInk, x);
                word.lastInk = x;
            }
    return word;
}

inline void stamp(Canvas& canvas, const Word& word, int x, int y0, int rows, Rgb colour) {
    for (int r = 0; r < rows; ++r) {
        const int source = r * 7 / rows;
        for (int c = 0; c < word.mask.width(); ++c)
            if (qRed(word.mask.pixel(c, source)) > 128)
                canvas.pixel(x + c, y0 + r, colour);
    }
}

} // namespace tall_lettering_detail

inline void drawTallLine(Canvas& canvas, const TallLine& line, Rgb ink,
                         std::optional<Rgb> shadow = std::nullopt) {
    using namespace tall_lettering_detail;
    std::vector<Word> words;
    for (std::string_view rest = line.text; !rest.empty();) {
        const auto blank = rest.find(' ');
        words.push_back(wordOf(rest.substr(0, blank)));
        rest = blank == std::string_view::npos ? std::string_view() : rest.substr(blank + 1);
    }
    const int gap = 6; // one blank cell of the font
    std::vector<int> starts;
    int pen = line.x0 - words.front().firstInk;
    for (const Word& w : words) {
        starts.push_back(pen);
        pen += w.mask.width() + gap;
    }
    if (line.x1) {
        const int naturalEnd = starts.back() + words.back().lastInk + (shadow ? 1 : 0);
        const int extra = *line.x1 - naturalEnd;
        const int gaps = int(words.size()) - 1;
        if (extra < 0 || (extra > 0 && gaps == 0)) {
            std::fprintf(stderr, "lettering \"%.*s\" cannot end on column %d\n",
                         int(line.text.size()), line.text.data(), *line.x1);
            std::abort();
        }
        for (int i = 1; i <= gaps; ++i)
            starts[std::size_t(i)] += extra * i / gaps;
    }
    for (std::size_t i = 0; i < words.size(); ++i) {
        if (shadow)
            stamp(canvas, words[i], starts[i] + 1, line.y0 + 1, line.rows, *shadow);
        stamp(canvas, words[i], starts[i], line.y0, line.rows, ink);
    }
}

} // namespace zrkn::pictures
