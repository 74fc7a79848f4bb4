#include "movingaverage.h"

#include "analysis/real6sum.h"
#include "numeric/real6.h"

#include <algorithm>
#include <utility>
#include <vector>

namespace slc {

void MovingAverage(const LineSeries &in, std::uint16_t n, std::uint16_t k, LineSeries &out)
{
    const std::int32_t width = 2 * static_cast<std::int32_t>(k) + 1;
    // Each value is read from the store once; a window that does not fit reads on from index 0
    // and the store reports index n, the first one it does not have.
    std::vector<double> values;
    values.reserve(static_cast<std::size_t>(std::max<std::int32_t>(n, width)));
    for (std::int32_t i = 0; i < std::max<std::int32_t>(n, width); ++i)
        values.push_back(in.PointValue(i));

    const std::int32_t windows = std::max<std::int32_t>(static_cast<std::int32_t>(n) - 2 * k, 0);
    std::vector<std::pair<double, double>> points;
    points.reserve(static_cast<std::size_t>(windows));
    for (std::int32_t i = 0; i < windows; ++i) {
        // Summed afresh in index order, as Real6: a running sum would round differently.
        double sum = 0.0;
        for (std::int32_t j = 0; j < width; ++j)
            sum = AddReal6(sum, values[static_cast<std::size_t>(i + j)]);
        const Real6 mean(sum / static_cast<Extended>(width));
        points.emplace_back(i + k, mean.ToDouble());
    }
    for (const auto &[x, y] : points)
        out.AppendPoint(x, y);
}

} // namespace slc
