// The numbers behind the chart: axis scales for any range, and the reduced line of a long series.
#include "app/chart/chartscale.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <limits>
#include <string>
#include <vector>

namespace {

using slc::AxisScale;
using slc::ImpliedTicks;
using slc::ScaleFor;

// 1, 2 or 5 times a power of ten.
bool IsRoundStep(double step)
{
    // The step must be above zero for the logarithm. For 0.2 the logarithm is about -0.7, its
    // floor -1 and the power 0.1, which leaves a ratio of 2.
    const double power = std::pow(10.0, std::floor(std::log10(step)));
    const double ratio = step / power;
    // A ratio near 10 also counts, because rounding in log10 can put a whole power of ten just
    // under its exponent and so pick the next lower power.
    return std::fabs(ratio - 1) < 1e-9 || std::fabs(ratio - 2) < 1e-9 || std::fabs(ratio - 5) < 1e-9
           || std::fabs(ratio - 10) < 1e-9;
}

// The format must hold one conversion for a double. snprintf cuts the text at 63 characters,
// enough for the 39 digits that "%.0f" gives the largest value used here.
std::string Label(const std::string &format, double value)
{
    char text[64];
    std::snprintf(text, sizeof text, format.c_str(), value);
    return text;
}

TEST(ChartScale, EveryRangeGetsAFewRoundTicksWithDistinctLabels)
{
    const double largest = 0x1.fffffffffep126;   // the largest Real6
    const double smallest = 0x1p-128;            // the smallest Real6
    struct Case {
        const char *name;
        double low, high;
    } cases[] = {
        {"unit", 0, 1},
        {"one value", 5, 5},
        {"zero", 0, 0},
        {"tiny", 1e-30, 7e-30},
        {"smallest Real6 alone", smallest, smallest},
        {"smallest to one", smallest, 1},
        {"huge", -5e37, 5e37},
        {"whole Real6 range", -largest, largest},
        {"largest alone", largest, largest},
        {"negative", -5, -1},
        {"near 1e15, 2048 apart", 1e15, 1e15 + 2048},
        {"near 1e15, one apart", 1e15, 1e15 + 1},
        {"indices", 0, 65534},
        {"reversed", 3, -2},
    };
    for (const Case &c : cases) {
        const AxisScale s = ScaleFor(c.low, c.high);
        // The bounds go through min and max because the "reversed" case passes the higher value
        // first, and the scale must still come out in rising order.
        EXPECT_LE(s.min, std::min(c.low, c.high)) << c.name;
        EXPECT_GE(s.max, std::max(c.low, c.high)) << c.name;
        // Strictly less, also for the cases with equal ends: an axis of no width could not place a
        // value.
        EXPECT_LT(s.min, s.max) << c.name;
        EXPECT_TRUE(IsRoundStep(s.step)) << c.name << ": " << s.step;
        const long long ticks = ImpliedTicks(s.min, s.max, s.step);
        EXPECT_GE(ticks, 1) << c.name;
        EXPECT_LE(ticks, 6) << c.name;

        // The labels of neighbouring ticks read differently.
        const std::string format = slc::TickLabelFormat(s);
        // The negated floor rounds up, so this is the first multiple of the step that is not below
        // the minimum. For a minimum of -3 and a step of 2 it is -floor(1.5) * 2 = -2.
        const double first = -std::floor(-s.min / s.step) * s.step;
        std::string previous;
        // The loop ends only if adding the step changes v. Near 1e15 neighbouring doubles are
        // 0.125 apart, so a step much finer than that would leave v where it is.
        for (double v = first; v <= s.max; v += s.step) {
            const std::string label = Label(format, v);
            EXPECT_NE(label, previous) << c.name << " " << format;
            previous = label;
        }
    }
}

TEST(ChartScale, TheRangeItselfIsKeptWhenItHasRoom)
{
    const AxisScale s = ScaleFor(-3, 3);
    EXPECT_EQ(s.min, -3.0);
    EXPECT_EQ(s.max, 3.0);
    // A step of 1 would put seven ticks on -3 to 3, one more than the six allowed above; 2 puts
    // three there.
    EXPECT_EQ(s.step, 2.0);
    const AxisScale one = ScaleFor(5, 5);
    EXPECT_EQ(one.min, 4.0);
    EXPECT_EQ(one.max, 6.0);
    // A hundredth of 1000 is 10, hence 990 to 1010. For 5 it would be only 0.05, and the room
    // there is 1.
    const AxisScale big = ScaleFor(1000, 1000);   // room of a hundredth of the value
    EXPECT_EQ(big.min, 990.0);
    EXPECT_EQ(big.max, 1010.0);
}

TEST(ChartScale, LabelFormats)
{
    // The braces hold minimum, maximum and step. The step decides the decimals: ticks 0.2 apart
    // need one, ticks 20000 apart need none.
    EXPECT_EQ(slc::TickLabelFormat({0, 1, 0.2}), "%.1f");
    EXPECT_EQ(slc::TickLabelFormat({0, 65534, 20000}), "%.0f");
    EXPECT_EQ(slc::TickLabelFormat({-3, 3, 2}), "%.0f");
    EXPECT_EQ(slc::TickLabelFormat({1e-30, 7e-30, 2e-30}), "%.0e");
    EXPECT_EQ(slc::TickLabelFormat({1e15, 1e15 + 2048, 500}), "%.13e");   // down to the hundreds
}

TEST(ChartScale, ImpliedTicksCountsAsTheChartDoes)
{
    // Both ends count when they fall on a tick: 0, 0.2, 0.4, 0.6, 0.8 and 1.
    EXPECT_EQ(ImpliedTicks(0, 1, 0.2), 6);
    EXPECT_EQ(ImpliedTicks(0.1, 0.9, 0.2), 4);        // 0.2, 0.4, 0.6, 0.8
    EXPECT_EQ(ImpliedTicks(-3, 3, 2), 3);             // -2, 0, 2
    EXPECT_EQ(ImpliedTicks(0, 1e15, 0.2, 1000), 1000); // a stale step is bounded, never endless
    // The range holds only about a hundred steps of 0.01, but at 1e15 adding 0.01 does not move a
    // double, so the count runs to its bound.
    EXPECT_EQ(ImpliedTicks(1e15, 1e15 + 1, 0.01, 1000), 1000);
    // A zero step gives no ticks instead of a division by zero or an endless count.
    EXPECT_EQ(ImpliedTicks(0, 1, 0), 0);
}

TEST(ChartScale, VisiblePointsReachOneBeyondEachEdge)
{
    const std::vector<double> xs = {0, 1, 2, 3, 4, 5, 6, 7, 8, 9};
    // The result is half open: 3, 4 and 5 lie inside, 2 and 6 are the neighbours beyond the edges,
    // and last is one past 6. The neighbours let the line run on to the edges of the plot.
    const slc::IndexRange inner = slc::VisiblePoints(xs, 2.5, 5.5);
    EXPECT_EQ(inner.first, 2u);
    EXPECT_EQ(inner.last, 7u);   // 2 .. 6
    const slc::IndexRange all = slc::VisiblePoints(xs, -10, 100);
    EXPECT_EQ(all.first, 0u);
    EXPECT_EQ(all.last, 10u);
    // For an empty series only equality is asked, not which index the two hold.
    const slc::IndexRange none = slc::VisiblePoints({}, 0, 1);
    EXPECT_EQ(none.first, none.last);
}

TEST(ChartScale, ReducedLineKeepsEachColumnsFirstExtremesAndLast)
{
    // Ten points per column over three columns: in each column a low and a high somewhere inside.
    std::vector<double> xs, ys;
    for (int i = 0; i < 30; ++i) {
        xs.push_back(i);
        ys.push_back(i % 10 == 3 ? -1.0 : i % 10 == 6 ? 2.0 : 0.5);
    }
    // The arguments after the data are the index range, the horizontal range and the number of
    // columns. The first column holds indices 0 to 9, with its low at 3 and its high at 6, so 0,
    // 3, 6 and 9 stay; the other two repeat this 10 and 20 further on.
    const auto kept = slc::ReducedLine(xs, ys, {0, 30}, 0, 30, 3);
    EXPECT_EQ(kept, (std::vector<std::size_t>{0, 3, 6, 9, 10, 13, 16, 19, 20, 23, 26, 29}));

    // A falling high before the low keeps their order; a column of one point is that point.
    const std::vector<double> ys2 = {5, 9, 1, 4, 7};
    EXPECT_EQ(slc::ReducedLine({0, 1, 2, 3, 4}, ys2, {0, 5}, 0, 5, 5),
              (std::vector<std::size_t>{0, 1, 2, 3, 4}));
    // In a single column the first is 0, the high 9 at index 1, the low 1 at index 2 and the last
    // is 4. Index 3 is none of these and drops out.
    EXPECT_EQ(slc::ReducedLine({0, 1, 2, 3, 4}, ys2, {0, 5}, 0, 5, 1),
              (std::vector<std::size_t>{0, 1, 2, 4}));
    EXPECT_TRUE(slc::ReducedLine({}, {}, {0, 0}, 0, 1, 10).empty());
}

TEST(ChartScale, ReducedLineOfALongSeriesIsShortAndHoldsItsExtremes)
{
    std::vector<double> xs, ys;
    for (int i = 0; i < 65535; ++i) {
        xs.push_back(i);
        // The sine stays within -1 and 1, so the two spikes of 10 are the extremes. Each is a
        // single point, which taking every n-th point could skip.
        ys.push_back(std::sin(i * 0.001) + (i == 40000 ? 10 : 0) - (i == 12345 ? 10 : 0));
    }
    const auto kept = slc::ReducedLine(xs, ys, {0, 65535}, 0, 65534, 800);
    // At most four points per column, with one column to spare for a point exactly on the right
    // edge: 4 * 801 = 3204.
    EXPECT_LE(kept.size(), 4u * 801);
    EXPECT_EQ(kept.front(), 0u);
    EXPECT_EQ(kept.back(), 65534u);
    EXPECT_NE(std::find(kept.begin(), kept.end(), 40000u), kept.end());
    EXPECT_NE(std::find(kept.begin(), kept.end(), 12345u), kept.end());
    EXPECT_TRUE(std::is_sorted(kept.begin(), kept.end()));
}

} // namespace
