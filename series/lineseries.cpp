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

    m_total = static_cast<double>(static_cast<Extended>(m_total) + static_cast<Extended>(y));
    if (m_y.size() == 1) {
        m_minimum = m_maximum = y;
    } else {
        m_minimum = std::min(m_minimum, y);
        m_maximum = std::max(m_maximum, y);
    }
    ++m_revision;
    return index;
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
