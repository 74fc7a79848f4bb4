#include "movingaverage.h"

#include "analysis/real6sum.h"
#include "numeric/real6.h"

#include <algorithm>
#include <utility>
#include <vector>

namespace slc {

namespace {

// Sums the windows that start at first[0] .. first[Lanes - 1], each over `width` values in index
// order and rounded to Real6 at every addition, and hands each sum on with its lane.
template <int Lanes, typename Sink>
void SumWindows(const double *first, std::int32_t width, Sink sink)
{
    double sums[Lanes] = {};
    for (std::int32_t j = 0; j < width; ++j)
        for (int lane = 0; lane < Lanes; ++lane)
            sums[lane] = AddReal6(sums[lane], first[j + lane]);
    for (int lane = 0; lane < Lanes; ++lane)
        sink(lane, sums[lane]);
}

void Emit(std::vector<std::pair<double, double>> &points, std::int32_t i, std::uint16_t k,
          std::int32_t width, double sum)
{
    const Real6 mean(sum / static_cast<Extended>(width));
    points.emplace_back(i + k, mean.ToDouble());
}

} // namespace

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
    // Each window is summed afresh in index order, as Real6: a running sum would round
    // differently. Four neighbouring windows are summed side by side only so that the processor
    // can overlap their additions; each sum still sees its own values in its own order.
    std::int32_t i = 0;
    for (; i + 4 <= windows; i += 4)
        SumWindows<4>(values.data() + i, width, [&](int lane, double sum) { Emit(points, i + lane, k, width, sum); });
    for (; i < windows; ++i)
        SumWindows<1>(values.data() + i, width, [&](int, double sum) { Emit(points, i, k, width, sum); });
    for (const auto &[x, y] : points)
        out.AppendPoint(x, y);
}

} // namespace slc
