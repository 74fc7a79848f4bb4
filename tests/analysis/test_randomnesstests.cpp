#include "analysis/randomnesstests.h"
#include "numeric/errors.h"
#include "seriesbuilder.h"

#include <gtest/gtest.h>

#include <string>

using slc::LineSeries;
using slc::RiseStatistic;
using slc::TurningPointStatistic;
using slctest::Bits;
using slctest::Failure;
using slctest::MakeSeries;

namespace {

// Each expected value is Real6 of Zn = (T - 2(n-2)/3) / sqrt((16n-29)/90) or
// Rn = (U - (n-1)/2) / sqrt((n+1)/12) with T and U counted by hand; the decimals are the formula's.
TEST(RandomnessTests, StatisticsOfSmallSeries)
{
    struct Case {
        const char *name;
        LineSeries series;
        double zn;
        double rn;
    } cases[] = {
        {"rising pair", MakeSeries({1, 2}), 0.0, 1.0},                           // T = 0, U = 1
        {"falling pair", MakeSeries({2, 1}), 0.0, -1.0},                         // U = 0
        {"equal pair", MakeSeries({3, 3}), 0.0, -1.0},                           // an equal pair is no rise
        {"1 3 2 4 3 5", MakeSeries({1, 3, 2, 4, 3, 5}),
         0x1.8b9b100b24p+0, 0x1.4f2ec413ccp-1},                                  // T = 4: 1.545335; U = 3: 0.654654
        {"1 .. 10", slctest::Ramp(10), -0x1.1aeba145a4p+2, 0x1.2cce626f3cp+2},   // T = 0: -4.420632; U = 9: 4.700097
        {"1 3 1 3 ...", MakeSeries({1, 3, 1, 3, 1, 3, 1, 3, 1, 3}),
         0x1.1aeba145a4p+1, 0x1.0b621e9bc4p-1},                                  // T = 8: 2.210316; U = 5: 0.522233
        {"constant", MakeSeries({7, 7, 7, 7, 7, 7, 7, 7, 7, 7}),
         -0x1.1aeba145a4p+2, -0x1.2cce626f3cp+2},                                // T = 0; U = 0: -4.700097
        {"plateau top", MakeSeries({1, 2, 2, 1}),
         -0x1.11acee5602p+1, -0x1.8c97ef43f8p-1},                                // T = 0: -2.138090; U = 1: -0.774597
        {"plateau bottom", MakeSeries({3, 1, 1, 3}),
         -0x1.11acee5602p+1, -0x1.8c97ef43f8p-1},                                // T = 0; U = 1
        {"one peak", MakeSeries({1, 2, 1, 1}),
         -0x1.11acee5602p-1, -0x1.8c97ef43f8p-1},                                // T = 1: -0.534522; U = 1
    };
    for (const Case &c : cases) {
        const auto n = static_cast<std::uint16_t>(c.series.Count());
        EXPECT_EQ(Bits(TurningPointStatistic(c.series, n).ToDouble()), Bits(c.zn)) << c.name;
        EXPECT_EQ(Bits(RiseStatistic(c.series, n).ToDouble()), Bits(c.rn)) << c.name;
    }
}

TEST(RandomnessTests, LongestSeriesCountsEveryTurnAndRise)
{
    // 0, 1, 0, 1, ... of 65535 values: every inner value turns (T = 65533) and 32767 pairs rise;
    // a 16-bit loop bound or counter that wrapped would lose them.
    const LineSeries series = slctest::Generate(65535, [](int i) { return i % 2; });
    // (65533 - 2 * 65533 / 3) / sqrt((16 * 65535 - 29) / 90) = 21844.33 / 107.937 = 202.3808
    EXPECT_EQ(Bits(TurningPointStatistic(series, 65535).ToDouble()), Bits(0x1.94c2fe90ep+7));
    // (32767 - 65534 / 2) / sqrt(65536 / 12) = 0
    EXPECT_EQ(Bits(RiseStatistic(series, 65535).ToDouble()), Bits(0.0));
}

TEST(RandomnessTests, TooShortSeriesFailsAtTheStore)
{
    struct Case {
        LineSeries series;
        std::uint16_t n;
        const char *turningPointMessage;
        const char *riseMessage;
    } cases[] = {
        {MakeSeries({4}), 1, "List index out of bounds (1)", "List index out of bounds (1)"},
        {LineSeries(), 0, "List index out of bounds (1)", "List index out of bounds (0)"},
    };
    for (const Case &c : cases) {
        EXPECT_EQ(Failure<slc::EListError>([&] { TurningPointStatistic(c.series, c.n); }),
                  c.turningPointMessage) << c.n;
        EXPECT_EQ(Failure<slc::EListError>([&] { RiseStatistic(c.series, c.n); }), c.riseMessage) << c.n;
    }
}

TEST(RandomnessTests, ReadsOnlyTheFirstNValues)
{
    // n below the number of points: the statistics see y0 .. y(n-1) only.
    const LineSeries series = MakeSeries({1, 3, 2, 4, 3, 5, 100, 0});
    EXPECT_EQ(Bits(TurningPointStatistic(series, 6).ToDouble()), Bits(0x1.8b9b100b24p+0));
    EXPECT_EQ(Bits(RiseStatistic(series, 6).ToDouble()), Bits(0x1.4f2ec413ccp-1));
}

} // namespace
