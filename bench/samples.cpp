/*
 * Reduces the collected durations to a median and a maximum, each 0 without samples.
 */
#include "bench/samples.h"

#include <algorithm>

namespace zrkn::bench {

double Samples::median() const {
    if (m_values.empty())
        return 0;
    std::vector<double> sorted = m_values;
    const auto middle = sorted.begin() + std::ptrdiff_t(sorted.size() / 2);
    std::nth_element(sorted.begin(), middle, sorted.end());
    if (sorted.size() % 2)
        return *middle;
    // For 1, 2, 4, 9 the middle is 4 and the largest before it 2, giving 3.
    return (*middle + *std::max_element(sorted.begin(), middle)) / 2;
}

double Samples::worst() const {
    return m_values.empty() ? 0 : *std::max_element(m_values.begin(), m_values.end());
}

} // namespace zrkn::bench
