#pragma once

#include <vector>

namespace zrkn::bench {

// Durations of one kind of step, in milliseconds.
class Samples {
public:
    void add(double milliseconds) { m_values.push_back(milliseconds); }
    std::size_t count() const { return m_values.size(); }
    double median() const;
    double worst() const;

private:
    std::vector<double> m_values;
};

} // namespace zrkn::bench
