#pragma once
// The numbers behind the chart: an axis's range and round tick step for any range of values, and
// the reduced line that draws a long series as its pixel columns would show it.
#include <cstddef>
#include <string>
#include <vector>

namespace slc {

// A range shown on an axis, with ticks at multiples of `step` (1, 2 or 5 times a power of ten).
struct AxisScale {
    double min = 0;
    double max = 1;
    double step = 0.2;
};

// The range and step that show the values from low to high: the range as it is, a single value
// with room around it, a range too narrow for the doubles around it widened to one that has
// distinct ticks. About five ticks, never more than six.
AxisScale ScaleFor(double low, double high);

// How many ticks the chart lays out for a range and step, anchored at zero, counted the way the
// chart counts them; `limit` bounds the count so that a bad step cannot hang the caller.
long long ImpliedTicks(double min, double max, double step, long long limit = 1000000);

// A printf format for the tick labels of a scale: enough digits that neighbouring ticks differ,
// fixed notation for ordinary magnitudes and exponent notation for the others.
std::string TickLabelFormat(const AxisScale &scale);

// Index ranges [first, last) of the points of `xs` (ascending) that a line over the x range
// [xMin, xMax] needs: those inside it and one neighbour on each side, so the line reaches the edges.
struct IndexRange {
    std::size_t first = 0;
    std::size_t last = 0;
};
IndexRange VisiblePoints(const std::vector<double> &xs, double xMin, double xMax);

// The indices of the points that draw the same line as every point of `range` at `columns`
// pixel columns over [xMin, xMax]: in each column its first, lowest, highest and last point,
// in their order in the series. The first and last point of the range are always kept.
std::vector<std::size_t> ReducedLine(const std::vector<double> &xs, const std::vector<double> &ys,
                                     IndexRange range, double xMin, double xMax, int columns);

} // namespace slc
