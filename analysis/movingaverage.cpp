#include "movingaverage.h"

#include "analysis/windowmeans.h"

#include <algorithm>
#include <vector>

namespace slc {

void MovingAverage(const LineSeries &in, std::uint16_t n, std::uint16_t k, LineSeries &out)
{
    const std::int32_t width = 2 * static_cast<std::int32_t>(k) + 1;
    // Each value is read from the store once; a window that does not fit reads on from index 0
    // and the store reports index n, the first one it does not have.
    const auto needed = static_cast<std::size_t>(std::max<std::int32_t>(n, width));
    std::vector<double> values;
    if (needed <= in.Count()) {
        values.assign(in.YValues().begin(), in.YValues().begin() + static_cast<std::ptrdiff_t>(needed));
    } else {
        values.reserve(needed);
        for (std::size_t i = 0; i < needed; ++i)
            values.push_back(in.PointValue(static_cast<long long>(i)));
    }

    // Each window is summed afresh in index order, as Real6: a running sum would round
    // differently. Points are appended only once every mean is known.
    const std::int32_t windows = std::max<std::int32_t>(static_cast<std::int32_t>(n) - 2 * k, 0);
    std::vector<double> means(static_cast<std::size_t>(windows));
    WindowMeans(values, width, means);
    out.Reserve(out.Count() + means.size());
    for (std::int32_t i = 0; i < windows; ++i)
        out.AppendPoint(i + k, means[static_cast<std::size_t>(i)]);
}

} // namespace slc
