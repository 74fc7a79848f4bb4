#include "movingaverage.h"

#include "analysis/windowmeans.h"

#include <algorithm>
#include <span>
#include <vector>

namespace slc {

void MovingAverage(const LineSeries &in, std::uint16_t n, std::uint16_t k, LineSeries &out)
{
    const std::int32_t width = 2 * static_cast<std::int32_t>(k) + 1;
    // The windows read the values from index 0 up; when they do not fit, the store reports the
    // first index it does not have (n, or the store's end), before anything is computed.
    const auto needed = static_cast<std::size_t>(std::max<std::int32_t>(n, width));
    if (needed > in.Count())
        static_cast<void>(in.PointValue(static_cast<long long>(in.Count())));
    const std::span<const double> values(in.YValues().data(), needed);

    // Each window is summed afresh in index order, as Real6: a running sum would round
    // differently. Points are appended only once every mean is known.
    const std::int32_t windows = std::max<std::int32_t>(static_cast<std::int32_t>(n) - 2 * k, 0);
    std::vector<double> means(static_cast<std::size_t>(windows));
    WindowMeans(values, width, means);
    out.AppendPoints(k, means);
}

} // namespace slc
