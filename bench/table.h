#pragma once

#include <string>
#include <vector>

namespace zrkn::bench {

// The one table that `make bench` prints: each figure beside its floor,
// measured in the same run.
class Table {
public:
    void section(std::string title);
    void row(std::string figure, std::string measured, std::string floor, std::string goal = {});
    void print() const;

private:
    struct Row {
        std::string figure, measured, floor, goal;
        bool section = false;
    };
    std::vector<Row> m_rows;
};

std::string milliseconds(double ms);
std::string medianAndWorst(double median, double worst);
std::string megabytes(long kilobytes);

} // namespace zrkn::bench
