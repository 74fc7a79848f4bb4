#pragma once
// One line series of the chart as the program sees it: points (x, y) kept in ascending x,
// with a running total, minimum and maximum of the y values.
#include <bit>
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <span>
#include <vector>

namespace slc {

// double(Extended(a) + Extended(b)), the running total's step. The double sum s and its exact
// error e (TwoSum) give it, unless the exact sum lies within half an extended unit of a double tie
// beside s without being that tie: the extended sum then lands on the tie, and the double rounding
// may go the other way. (A sum exactly on the tie is exact in extended precision and rounds to s
// as it is; below a power of two the tie a quarter unit away rounds back to the even s.)
inline double SumThroughExtended(double a, double b)
{
    const double s = a + b;
    const double bb = s - a;
    const double e = (a - (s - bb)) + (b - bb);   // a NaN when s is not finite
    const auto bits = std::bit_cast<std::uint64_t>(s);
    const int exponent = static_cast<int>((bits >> 52) & 0x7ff);
    // Half a unit of s, where s is finite and far enough from the smallest doubles.
    const double tie = std::bit_cast<double>(static_cast<std::uint64_t>(exponent - 53) << 52);
    const double offTie = std::fabs(std::fabs(e) - tie);
    // One branch, taken almost never: exact sums and inexact ones mix at random in a series.
    const bool near = (exponent <= 64) | (exponent == 0x7ff) | ((offTie != 0) & (offTie <= tie * 0x1p-11));
    if ((e != 0) & near)
        return static_cast<double>(static_cast<long double>(a) + static_cast<long double>(b));
    return s;
}

// The most values a series holds: SeriesLength is 16 bits wide.
inline constexpr std::size_t MaxSeriesLength = 65535;

class LineSeries {
public:
    void ClearPoints();
    // Callers pass a y that has already been rounded to Real6.
    std::size_t AppendPoint(double x, double y);
    // AppendPoint(firstX + i, ys[i]) for each i in order, in one pass.
    void AppendPoints(double firstX, std::span<const double> ys);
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
