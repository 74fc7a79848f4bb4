// The running total's step against the extended addition it stands for, and the appends in one
// pass against one append after the other.
#include "series/lineseries.h"
#include "tests/testsupport.h"

#include <gtest/gtest.h>

#include <cfloat>
#include <cmath>
#include <limits>
#include <random>
#include <string>
#include <vector>

using slctest::Bits;

namespace {

double Reference(double a, double b)
{
    return static_cast<double>(static_cast<long double>(a) + static_cast<long double>(b));
}

void ExpectSame(double a, double b)
{
    ASSERT_EQ(Bits(slc::SumThroughExtended(a, b)), Bits(Reference(a, b))) << std::hexfloat << a << " + " << b;
}

TEST(SumThroughExtended, DoubleTiesThatTheExtendedSumReaches)
{
    const double inf = std::numeric_limits<double>::infinity();
    const double cases[][2] = {
        {1, 0x1p-53 + 0x1p-70},      // the extended sum is the tie 1 + 2^-53, which rounds to 1
        {1, 0x1p-53},                // exactly on the tie
        {0x1.0000000000001p0, 0x1p-53},
        {1, 0x1p-53 - 0x1p-70},
        {1, 0x1p-53 + 0x1p-64},      // just outside half an extended unit
        {1, 0x1p-53 + 0x1p-65},      // exactly half an extended unit from the tie
        {1, -0x1p-54 - 0x1p-80},     // below a power of two the tie is a quarter unit away
        {1, -0x1p-54 + 0x1p-80},
        {-1, 0x1p-54 + 0x1p-80},
        {0x1.0000000000001p0, 0x1p-53 + 0x1p-70},
        {3, -3}, {-0.0, -0.0}, {0.0, -0.0}, {1e308, 1e308}, {-1e308, -1e308}, {inf, 1}, {inf, -inf},
        {DBL_MIN, DBL_TRUE_MIN}, {0x1p-1000, 0x1p-1060}, {1e300, 1e-300},
    };
    for (const auto &c : cases) {
        ExpectSame(c[0], c[1]);
        ExpectSame(c[1], c[0]);
    }
}

TEST(SumThroughExtended, RandomPairsMatchTheExtendedSum)
{
    // Gaps of every size; a third of the pairs aimed at a double tie, with a few extended units
    // of random offset.
    std::mt19937_64 random(41);
    for (int i = 0; i < 3000000; ++i) {
        const double a = std::ldexp(1.0 + static_cast<double>(random() >> 12) * 0x1p-52,
                                    static_cast<int>(random() % 40) - 20) * (random() & 1 ? -1 : 1);
        double b = std::ldexp(1.0 + static_cast<double>(random() >> 12) * 0x1p-52,
                              static_cast<int>(random() % 140) - 100) * (random() & 1 ? -1 : 1);
        if (i % 3 == 0) {
            const int exponent = std::ilogb(a);
            const double tie = std::ldexp(random() & 1 ? 0.5 : 0.25, exponent - 52);
            b = std::copysign(tie, random() & 1 ? a : -a)
                + std::ldexp(static_cast<double>(static_cast<int>(random() % 9) - 4), exponent - 52 - 12);
        }
        ExpectSame(a, b);
    }
}

TEST(SumThroughExtended, RunningTotalOfAStore)
{
    // The store's total is the chain of these steps.
    std::mt19937_64 random(42);
    slc::LineSeries series;
    long double total = 0;
    double reference = 0;
    for (int i = 0; i < 65535; ++i) {
        const double y = std::uniform_real_distribution<double>(-2, 2)(random);
        series.AppendPoint(i, y);
        total = static_cast<long double>(reference) + static_cast<long double>(y);
        reference = static_cast<double>(total);
    }
    EXPECT_EQ(Bits(series.ValueTotal()), Bits(reference));
}

// Everything a store shows, with the exact bits of its figures.
std::string State(const slc::LineSeries &s)
{
    std::string text;
    for (std::size_t i = 0; i < s.Count(); ++i)
        text += std::to_string(Bits(s.XValue(i))) + ':' + std::to_string(Bits(s.YValues()[i])) + ' ';
    return text + std::to_string(Bits(s.ValueTotal())) + ' ' + std::to_string(Bits(s.ValueMinimum())) + ' '
        + std::to_string(Bits(s.ValueMaximum())) + ' ' + std::to_string(s.Revision());
}

TEST(AppendPoints, SameStoreAsOneAppendAfterTheOther)
{
    std::mt19937_64 random(43);
    for (int round = 0; round < 3000; ++round) {
        slc::LineSeries bulk;
        slc::LineSeries single;
        // Some points first, then a run whose first x lies before, on or after the last one.
        const int before = static_cast<int>(random() % 4);
        for (int i = 0; i < before; ++i) {
            const double y = std::uniform_real_distribution<double>(-5, 5)(random);
            bulk.AppendPoint(i * 2, y);
            single.AppendPoint(i * 2, y);
        }
        std::vector<double> ys(random() % 40);
        for (double &y : ys)
            y = random() % 5 == 0 ? static_cast<double>(random() % 3) : std::uniform_real_distribution<double>(-1e6, 1e6)(random);
        const double firstX = static_cast<double>(random() % 8) - 1;
        bulk.AppendPoints(firstX, ys);
        for (std::size_t i = 0; i < ys.size(); ++i)
            single.AppendPoint(firstX + static_cast<double>(i), ys[i]);
        ASSERT_EQ(State(bulk), State(single)) << round;
    }
}

} // namespace
