#include "cycliccorrelation.h"

#include "numeric/checked.h"

namespace slc {

namespace {

// Mean of the n - m values starting at the given offset. The loop bound n - m - 1 is a 16-bit
// counter's, so for m >= n it wraps to at least n and the store reports index n.
Real6 OverlapMean(const LineSeries &series, std::uint16_t n, std::uint16_t m, std::uint16_t offset)
{
    const std::int32_t count = static_cast<std::int32_t>(n) - m;
    const std::uint32_t last = static_cast<std::uint16_t>(count - 1);
    Real6 sum(0.0L);
    for (std::uint32_t i = 0; i <= last; ++i)
        sum = Real6(sum + series.PointValue(i + offset));
    return Real6(sum / static_cast<Extended>(count));
}

} // namespace

Real6 CyclicCorrelation(const LineSeries &series, std::uint16_t n, std::uint16_t m)
{
    const Real6 mean1 = OverlapMean(series, n, m, 0);
    const Real6 mean2 = OverlapMean(series, n, m, m);
    Real6 s12(0.0L);
    Real6 s11(0.0L);
    Real6 s22(0.0L);
    for (std::uint32_t i = 0; i < n; ++i) {
        const Extended a = series.PointValue(i) - static_cast<Extended>(mean1);
        const Extended b = series.PointValue((i + m) % n) - static_cast<Extended>(mean2);
        s12 = Real6(s12 + a * b);
        s11 = Real6(s11 + a * a);
        s22 = Real6(s22 + b * b);
    }
    return Real6(checked::Div(s12, checked::Sqrt(checked::Mul(s11, s22))));
}

} // namespace slc
