/*
 * Turns a span of data values into an axis range, a round tick step and a printf label format, and
 * thins a long series to the points worth drawing. The range and step come first, since the label
 * format is derived from both. Thinning takes two steps: binary searches cut the ascending x
 * values down to an index range, then one pass over it groups points by pixel column. The
 * functions share no state.
 */
#include "chartscale.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

namespace slc {

namespace {

// Ticks at a step finer than this share of the magnitude would be lost in the doubles' rounding
// as the chart adds the step up, and the chart would lay out ticks without end.
constexpr double NarrowestRelativeSpan = 0x1p-30;

double Magnitude(double low, double high)
{
    return std::max(std::fabs(low), std::fabs(high));
}

} // namespace

AxisScale ScaleFor(double low, double high)
{
    if (!std::isfinite(low) || !std::isfinite(high))
        return {};
    if (low > high)
        std::swap(low, high);
    // Equal ends get a margin of 1 or one percent, whichever is larger: 500 becomes 495 to 505,
    // and 0 becomes -1 to 1.
    if (!(low < high)) {
        const double margin = std::max(1.0, std::fabs(low) / 100);
        low -= margin;
        high += margin;
    }
    const double narrowest = Magnitude(low, high) * NarrowestRelativeSpan;
    if (high - low < narrowest) {
        const double middle = low / 2 + high / 2;
        low = middle - narrowest / 2;
        high = middle + narrowest / 2;
    }
    // Halves, so that a range across the whole double range does not overflow.
    const double rough = (high / 5 - low / 5);
    const double power = std::pow(10.0, std::floor(std::log10(rough)));
    const double ratio = rough / power;
    // Rounds up, so the step is at least a fifth of the range: 0 to 7 gives rough 1.4, power 1 and
    // step 2.
    const double step = (ratio <= 1 ? 1 : ratio <= 2 ? 2 : ratio <= 5 ? 5 : 10) * power;
    return {low, high, step};
}

long long ImpliedTicks(double min, double max, double step, long long limit)
{
    // The negated tests also turn a NaN argument into 0.
    if (!(step > 0) || !(min <= max))
        return 0;
    // The first multiple of step at or above min: min 0.3 with step 0.2 starts at 0.4.
    const double first = 0 - std::floor((0 - min) / step) * step;
    long long count = 0;
    for (double value = first; value <= max && count < limit; value += step)
        ++count;
    return count;
}

std::string TickLabelFormat(const AxisScale &scale)
{
    const double magnitude = Magnitude(scale.min, scale.max);
    // The small addition keeps a power of ten whose logarithm lands just under a whole number from
    // losing one exponent.
    const int stepExponent = static_cast<int>(std::floor(std::log10(scale.step) + 1e-9));
    char format[16];
    if (magnitude < 1e7 && stepExponent >= -6) {
        std::snprintf(format, sizeof format, "%%.%df", std::max(0, -stepExponent));
    } else {
        const int leading = magnitude > 0 ? static_cast<int>(std::floor(std::log10(magnitude))) : 0;
        std::snprintf(format, sizeof format, "%%.%de", std::clamp(leading - stepExponent, 0, 16));
    }
    return format;
}

IndexRange VisiblePoints(const std::vector<double> &xs, double xMin, double xMax)
{
    auto first = std::lower_bound(xs.begin(), xs.end(), xMin);
    auto last = std::upper_bound(first, xs.end(), xMax);
    if (first != xs.begin())
        --first;
    if (last != xs.end())
        ++last;
    return {std::size_t(first - xs.begin()), std::size_t(last - xs.begin())};
}

std::vector<std::size_t> ReducedLine(const std::vector<double> &xs, const std::vector<double> &ys,
                                     IndexRange range, double xMin, double xMax, int columns)
{
    std::vector<std::size_t> kept;
    if (range.first >= range.last)
        return kept;
    columns = std::max(columns, 1);
    const double width = xMax > xMin ? xMax - xMin : 1;
    const auto column = [&](std::size_t i) {
        const double c = std::floor((xs[i] - xMin) / width * columns);
        return static_cast<long long>(std::clamp(c, -1.0, double(columns)));
    };
    kept.reserve(std::size_t(columns) * 4 + 2);
    std::size_t i = range.first;
    while (i < range.last) {
        const long long c = column(i);
        std::size_t low = i, high = i, last = i;
        for (std::size_t j = i + 1; j < range.last && column(j) == c; ++j) {
            if (ys[j] < ys[low])
                low = j;
            if (ys[j] > ys[high])
                high = j;
            last = j;
        }
        kept.push_back(i);
        // Sorting the two extremes by index puts equal indices next to each other, so comparing
        // with the last kept one removes duplicates.
        for (std::size_t k : {std::min(low, high), std::max(low, high), last})
            if (k != kept.back())
                kept.push_back(k);
        i = last + 1;
    }
    return kept;
}

} // namespace slc
