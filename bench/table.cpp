/*
 * Collects rows and prints them as a Markdown table that also lines up as plain text. Rows are
 * kept until print() because the column widths depend on all of them.
 */
#include "bench/table.h"

#include <algorithm>
#include <cstdio>

namespace zrkn::bench {

void Table::section(std::string title) {
    m_rows.push_back({.figure = std::move(title), .section = true});
}

void Table::row(std::string figure, std::string measured, std::string floor, std::string goal) {
    m_rows.push_back({std::move(figure), std::move(measured), std::move(floor), std::move(goal)});
}

void Table::print() const {
    // The widths start at the lengths of the four headings, so "measured" needs at least 8.
    std::size_t w[4] = {6, 8, 5, 4};
    for (const Row& r : m_rows) {
        // Section titles are left out, so a long one overruns its cell instead of widening the
        // column.
        if (r.section)
            continue;
        w[0] = std::max(w[0], r.figure.size());
        w[1] = std::max(w[1], r.measured.size());
        w[2] = std::max(w[2], r.floor.size());
        w[3] = std::max(w[3], r.goal.size());
    }
    auto line = [&](const std::string& a, const std::string& b, const std::string& c,
                    const std::string& d) {
        std::printf("| %-*s | %*s | %*s | %-*s |\n", int(w[0]), a.c_str(), int(w[1]), b.c_str(),
                    int(w[2]), c.c_str(), int(w[3]), d.c_str());
    };
    line("figure", "measured", "floor", "goal");
    // The colon right-aligns a column in Markdown. For width 8, nine dashes and the colon fill the
    // ten characters between the bars.
    std::printf("|%s|%s:|%s:|%s|\n", std::string(w[0] + 2, '-').c_str(),
                std::string(w[1] + 1, '-').c_str(), std::string(w[2] + 1, '-').c_str(),
                std::string(w[3] + 2, '-').c_str());
    for (const Row& r : m_rows) {
        if (r.section)
            line("**" + r.figure + "**", "", "", "");
        else
            line(r.figure, r.measured, r.floor, r.goal);
    }
    std::fflush(stdout);
}

std::string milliseconds(double ms) {
    char text[32];
    // Short times keep more digits: 9.5 gives "9.500 ms", 12.34 gives "12.3 ms".
    std::snprintf(text, sizeof text, ms < 10 ? "%.3f ms" : "%.1f ms", ms);
    return text;
}

std::string medianAndWorst(double median, double worst) {
    return milliseconds(median) + " / " + milliseconds(worst);
}

std::string megabytes(long kilobytes) {
    char text[32];
    std::snprintf(text, sizeof text, "%.1f MB", double(kilobytes) / 1024);
    return text;
}

} // namespace zrkn::bench
