#include "lineseries.h"

#include "numeric/errors.h"
#include "numeric/real6.h"

#include <algorithm>

namespace slc {

void LineSeries::ClearPoints()
{
    m_x.clear();
    m_y.clear();
    m_total = m_minimum = m_maximum = 0.0;
    ++m_revision;
}

namespace {

// The running figures after the value y, the first of the series when `first`.
inline void Follow(double y, bool first, double &total, double &minimum, double &maximum)
{
    total = SumThroughExtended(total, y);
    if (first) {
        minimum = maximum = y;
    } else {
        minimum = std::min(minimum, y);
        maximum = std::max(maximum, y);
    }
}

} // namespace

std::size_t LineSeries::AppendPoint(double x, double y)
{
    std::size_t index = m_x.size();
    if (index > 0 && x < m_x.back()) {
        // Walk back past every larger x; an equal x keeps its place before the new point.
        while (index > 0 && x < m_x[index - 1])
            --index;
        m_x.insert(m_x.begin() + static_cast<std::ptrdiff_t>(index), x);
        m_y.insert(m_y.begin() + static_cast<std::ptrdiff_t>(index), y);
    } else {
        m_x.push_back(x);
        m_y.push_back(y);
    }

    Follow(y, m_y.size() == 1, m_total, m_minimum, m_maximum);
    ++m_revision;
    return index;
}

void LineSeries::AppendPoints(double firstX, std::span<const double> ys)
{
    if (ys.empty())
        return;
    if (!m_x.empty() && firstX < m_x.back()) {
        for (std::size_t i = 0; i < ys.size(); ++i)
            AppendPoint(firstX + static_cast<double>(i), ys[i]);
        return;
    }
    // Every x is at least the last one, so each point goes to the end; the running figures stay
    // in registers between the points.
    Reserve(m_x.size() + ys.size());
    double total = m_total;
    double minimum = m_minimum;
    double maximum = m_maximum;
    for (std::size_t i = 0; i < ys.size(); ++i) {
        const double y = ys[i];
        m_x.push_back(firstX + static_cast<double>(i));
        m_y.push_back(y);
        Follow(y, m_y.size() == 1, total, minimum, maximum);
    }
    m_total = total;
    m_minimum = minimum;
    m_maximum = maximum;
    m_revision += ys.size();
}

double LineSeries::PointValue(long long i) const
{
    if (i < 0 || static_cast<unsigned long long>(i) >= m_y.size())
        throw EListError(i);
    return m_y[static_cast<std::size_t>(i)];
}

void LineSeries::Reserve(std::size_t n)
{
    m_x.reserve(n);
    m_y.reserve(n);
}

} // namespace slc
