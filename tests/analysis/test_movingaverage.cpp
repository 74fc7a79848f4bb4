#include "analysis/movingaverage.h"
#include "numeric/errors.h"
#include "seriesbuilder.h"

#include <gtest/gtest.h>

#include <utility>
#include <vector>

using slc::LineSeries;
using slc::MovingAverage;
using slctest::Failure;
using slctest::MakeSeries;

namespace {

using Points = std::vector<std::pair<double, double>>;

Points PointsOf(const LineSeries &series)
{
    Points points;
    for (std::size_t i = 0; i < series.Count(); ++i)
        points.emplace_back(series.XValue(i), series.YValues()[i]);
    return points;
}

Points Average(const LineSeries &in, std::uint16_t k)
{
    LineSeries out;
    MovingAverage(in, static_cast<std::uint16_t>(in.Count()), k, out);
    return PointsOf(out);
}

TEST(MovingAverage, Windows)
{
    constexpr double big = 0x1p40;
    struct Case {
        const char *name;
        LineSeries in;
        std::uint16_t k;
        Points expected;
    } cases[] = {
        {"1..7 k=1", slctest::Ramp(7), 1, {{1, 2}, {2, 3}, {3, 4}, {4, 5}, {5, 6}}},
        // 19/5 rounded to Real6, 3.7999999999992724
        {"1 5 2 8 3 k=2", MakeSeries({1, 5, 2, 8, 3}), 2, {{2, 0x1.e666666666p+1}}},
        // k = 0: each value is its own window
        {"k=0", MakeSeries({0.1, -2, 7.5}), 0, {{0, 0x1.999999999ap-4}, {1, -2}, {2, 7.5}}},
        {"n = 2k + 1", MakeSeries({4, 2}), 0, {{0, 4}, {1, 2}}},
        // In index order 1 + 1 + 2^40 is exact and the mean is (2^40 + 2) / 3; 2^40 + 1 would first
        // round to 2^40 + 2 (a Real6 tie, away from zero).
        {"summed in index order", MakeSeries({1, 1, big}), 1, {{1, 0x1.5555555558p+38}}},
        // Each window afresh: the first is 2^40 + 1 + 1 = 2^40 + 4 after two ties, mean (2^40 + 4) / 3
        // to 40 bits; the second is 1 + 1 + 1, not (2^40 + 4) - 2^40 + 1 carried over.
        {"summed afresh", MakeSeries({big, 1, 1, 1}), 1, {{1, 0x1.555555555ap+38}, {2, 1}}},
    };
    for (const Case &c : cases)
        EXPECT_EQ(Average(c.in, c.k), c.expected) << c.name;
}

TEST(MovingAverage, WindowThatDoesNotFitFailsAtIndexNAndAppendsNothing)
{
    struct Case {
        LineSeries in;
        std::uint16_t n;
        std::uint16_t k;
        const char *message;
    } cases[] = {
        {slctest::Ramp(10), 10, 5, "List index out of bounds (10)"},        // n = 2k
        {slctest::Ramp(10), 10, 95, "List index out of bounds (10)"},
        {slctest::Ramp(10), 10, 65535, "List index out of bounds (10)"},    // k = -1 from the menu
        {slctest::Ramp(1), 1, 1, "List index out of bounds (1)"},
        {LineSeries(), 0, 0, "List index out of bounds (0)"},
    };
    for (const Case &c : cases) {
        LineSeries out;
        out.AppendPoint(-1, 42);
        EXPECT_EQ(Failure<slc::EListError>([&] { MovingAverage(c.in, c.n, c.k, out); }), c.message);
        EXPECT_EQ(PointsOf(out), (Points{{-1, 42}}));
    }
}

TEST(MovingAverage, OverflowInALaterWindowAppendsNothing)
{
    // The first window fits in a Real6; the second sums two of the largest values.
    constexpr double largest = 0x1.fffffffffep126;
    const LineSeries in = MakeSeries({-largest, 0, largest, largest});
    LineSeries out;
    EXPECT_EQ(Failure<slc::EOverflow>([&] { MovingAverage(in, 4, 1, out); }), "Floating point overflow");
    EXPECT_EQ(out.Count(), 0u);
}

TEST(MovingAverage, AppendsWithoutClearing)
{
    LineSeries out;
    MovingAverage(slctest::Ramp(3), 3, 1, out);
    MovingAverage(slctest::Ramp(3), 3, 1, out);
    EXPECT_EQ(PointsOf(out), (Points{{1, 2}, {1, 2}}));
}

TEST(MovingAverage, ReadsOnlyTheFirstNValues)
{
    LineSeries out;
    MovingAverage(MakeSeries({3, 6, 9, 1000}), 3, 1, out);
    EXPECT_EQ(PointsOf(out), (Points{{1, 6}}));
}

} // namespace
