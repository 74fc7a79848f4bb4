#pragma once
// One line series of the chart as the program sees it: points (x, y) kept in ascending x,
// with a running total, minimum and maximum of the y values.
#include <cstddef>
#include <vector>

namespace slc {

// The most values a series holds: SeriesLength is 16 bits wide.
inline constexpr std::size_t MaxSeriesLength = 65535;

class LineSeries {
public:
    void ClearPoints();
    // Callers pass a y that has already been rounded to Real6.
    std::size_t AppendPoint(double x, double y);
    // Throws EListError "List index out of bounds (i)" when i is not below Count().
    double PointValue(long long i) const;
    double ValueTotal() const { return m_total; }
    double ValueMinimum() const { return m_minimum; }
    double ValueMaximum() const { return m_maximum; }

    std::size_t Count() const { return m_y.size(); }
    double XValue(std::size_t i) const { return m_x[i]; }
    const std::vector<double> &XValues() const { return m_x; }
    const std::vector<double> &YValues() const { return m_y; }
    void Reserve(std::size_t n);

    // Bumped by every change, so the window can tell whether the chart needs the points again.
    unsigned long long Revision() const { return m_revision; }

private:
    std::vector<double> m_x;
    std::vector<double> m_y;
    double m_total = 0.0;
    double m_minimum = 0.0;
    double m_maximum = 0.0;
    unsigned long long m_revision = 0;
};

} // namespace slc
