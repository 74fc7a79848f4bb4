#include "analysis/cycliccorrelation.h"
#include "numeric/errors.h"
#include "seriesbuilder.h"

#include <gtest/gtest.h>

using slc::CyclicCorrelation;
using slc::LineSeries;
using slctest::Bits;
using slctest::Failure;
using slctest::MakeSeries;
using slctest::Ramp;

namespace {

TEST(CyclicCorrelation, Values)
{
    const LineSeries zigzag = MakeSeries({1, 3, 1, 3, 1, 3, 1, 3, 1, 3});
    struct Case {
        const char *name;
        LineSeries series;
        std::uint16_t m;
        double expected;
    } cases[] = {
        // means 5 and 6; S12 = 35, S11 = S22 = 85: Real6 of 35/85, 0.41176
        {"1..10 m=1", Ramp(10), 1, 0x1.a5a5a5a5a6p-2},
        // means 3 and 8; S12 = -105, S11 = S22 = 145: Real6 of -105/145, -0.72414
        {"1..10 m=5", Ramp(10), 5, -0x1.72c234f72cp-1},
        // means 1 and 10; S12 = -165, S11 = S22 = 285: Real6 of -165/285, -0.57895
        {"1..10 m=9", Ramp(10), 9, -0x1.286bca1af2p-1},
        // means 4 and 7; the lagged terms wrap to 1, 2, 3 at the end: S12 = -45, S11 = S22 = 105, -3/7
        {"1..10 m=3", Ramp(10), 3, -0x1.b6db6db6dcp-2},
        {"1 3 1 3 m=1", zigzag, 1, -1.0},   // every product -1 against squares 1
        {"1 3 1 3 m=2", zigzag, 2, 1.0},
        {"1 3 1 3 m=0", zigzag, 0, 1.0},
        {"1..10 m=0", Ramp(10), 0, 1.0},    // both means 5.5, S12 = S11 = S22 = 82.5
    };
    for (const Case &c : cases) {
        const auto n = static_cast<std::uint16_t>(c.series.Count());
        EXPECT_EQ(Bits(CyclicCorrelation(c.series, n, c.m).ToDouble()), Bits(c.expected)) << c.name;
    }
}

TEST(CyclicCorrelation, LagNotBelowNFailsAtIndexN)
{
    struct Case {
        LineSeries series;
        std::uint16_t n;
        std::uint16_t m;
        const char *message;
    } cases[] = {
        {Ramp(10), 10, 10, "List index out of bounds (10)"},
        {Ramp(10), 10, 11, "List index out of bounds (10)"},
        // A lag of -1 typed in medtK: the loop bound n - m - 1 wraps to exactly n.
        {Ramp(10), 10, 65535, "List index out of bounds (10)"},
        {Ramp(10), 10, 30000, "List index out of bounds (10)"},
        {Ramp(1), 1, 1, "List index out of bounds (1)"},
        {LineSeries(), 0, 0, "List index out of bounds (0)"},
    };
    for (const Case &c : cases)
        EXPECT_EQ(Failure<slc::EListError>([&] { CyclicCorrelation(c.series, c.n, c.m); }), c.message)
            << "n = " << c.n << ", m = " << c.m;
}

TEST(CyclicCorrelation, NoDeviationIsAnInvalidOperation)
{
    const LineSeries fives = MakeSeries({5, 5, 5, 5, 5, 5, 5, 5, 5, 5});
    for (std::uint16_t m : {0, 5, 9})
        EXPECT_EQ(Failure<slc::EInvalidOp>([&] { CyclicCorrelation(fives, 10, m); }),
                  "Invalid floating point operation") << m;
}

TEST(CyclicCorrelation, SquaresBeyondTheRealRangeOverflow)
{
    // Deviations of 1e20 square to 1e40, which no Real6 holds.
    const LineSeries series = MakeSeries({-1e20, 1e20, -1e20, 1e20});
    EXPECT_EQ(Failure<slc::EOverflow>([&] { CyclicCorrelation(series, 4, 1); }), "Floating point overflow");
}

} // namespace
