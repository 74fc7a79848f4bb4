#include "cycliccorrelation.h"

#include "analysis/real6sum.h"
#include "analysis/storedvalues.h"
#include "numeric/checked.h"
#include "numeric/errors.h"

#include <algorithm>
#include <utility>

namespace slc {

namespace {

// Mean of the n - m values starting at the given offset. The loop bound n - m - 1 is a 16-bit
// counter's, so for m >= n it wraps to at least n and the store reports index n.
template <class Values>
Real6 OverlapMean(const Values &values, std::uint16_t n, std::uint16_t m, std::uint16_t offset)
{
    const std::int32_t count = static_cast<std::int32_t>(n) - m;
    const std::uint32_t last = static_cast<std::uint16_t>(count - 1);
    double sum = 0.0;
    for (std::uint32_t i = 0; i <= last; ++i)
        sum = AddReal6(sum, values(i + offset));
    return Real6(static_cast<Extended>(sum) / static_cast<Extended>(count));
}

// Both overlap means, their sums run side by side so that the processor overlaps the two chains
// of roundings. A failure in either makes them run again one after the other, which raises the
// error that comes first in that order.
template <class Values>
std::pair<Real6, Real6> OverlapMeans(const Values &values, std::uint16_t n, std::uint16_t m)
{
    try {
        const std::int32_t count = static_cast<std::int32_t>(n) - m;
        const std::uint32_t last = static_cast<std::uint16_t>(count - 1);
        double sum1 = 0.0;
        double sum2 = 0.0;
        for (std::uint32_t i = 0; i <= last; ++i) {
            sum1 = AddReal6(sum1, values(i));
            sum2 = AddReal6(sum2, values(i + m));
        }
        return {Real6(static_cast<Extended>(sum1) / static_cast<Extended>(count)),
                Real6(static_cast<Extended>(sum2) / static_cast<Extended>(count))};
    } catch (const Error &) {
        return {OverlapMean(values, n, m, 0), OverlapMean(values, n, m, m)};
    }
}

template <class Values>
Real6 Correlation(const Values &values, std::uint16_t n, std::uint16_t m)
{
    const auto [mean1, mean2] = OverlapMeans(values, n, m);
    Real6 s12(0.0L);
    Real6 s11(0.0L);
    Real6 s22(0.0L);
    // (i + m) mod n, stepped instead of divided.
    std::uint32_t lagged = n > 0 ? m % n : 0;
    for (std::uint32_t i = 0; i < n; ++i) {
        const Extended a = values(i) - static_cast<Extended>(mean1);
        const Extended b = values(lagged) - static_cast<Extended>(mean2);
        s12 = Real6(s12 + a * b);
        s11 = Real6(s11 + a * a);
        s22 = Real6(s22 + b * b);
        if (++lagged == n)
            lagged = 0;
    }
    return Real6(checked::Div(s12, checked::Sqrt(checked::Mul(s11, s22))));
}

} // namespace

Real6 CyclicCorrelation(const LineSeries &series, std::uint16_t n, std::uint16_t m)
{
    // The overlap's loops read up to index last + m, the main loop up to n - 1.
    const std::uint32_t last = static_cast<std::uint16_t>(static_cast<std::int32_t>(n) - m - 1);
    const std::uint32_t highest = n > 0 ? std::max<std::uint32_t>(last + m, n - 1u) : last + m;
    return WithStoredValues(series, highest, [&](const auto &values) {
        return Correlation(values, n, m);
    });
}

} // namespace slc
