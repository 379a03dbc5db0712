// One number a frame, and what is said of them all.
#pragma once

#include <algorithm>
#include <numeric>
#include <vector>

namespace bench {

class Samples {
public:
    void add(double value) { m_sorted.insert(std::upper_bound(m_sorted.begin(), m_sorted.end(), value), value); }

    double mean() const { return std::accumulate(m_sorted.begin(), m_sorted.end(), 0.0) / m_sorted.size(); }
    double percentile(std::size_t percent) const { return m_sorted[(m_sorted.size() * percent + 99) / 100 - 1]; }
    double median() const { return percentile(50); }
    double most() const { return m_sorted.back(); }

private:
    std::vector<double> m_sorted;
};

} // namespace bench
