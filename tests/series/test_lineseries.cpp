/*
 * Checks a line series through its public calls: points go in by AppendPoint, and the count,
 * running total, extremes and stored values are read back. Each test builds its own series, so
 * none depends on another. Figures are compared exactly, without a tolerance, since the rounding
 * itself is under test.
 */
#include "numeric/conversions.h"
#include "numeric/errors.h"
#include "numeric/real6.h"
#include "series/lineseries.h"

#include "tests/testsupport.h"

#include <gtest/gtest.h>

#include <bit>
#include <vector>

namespace {

using slctest::Bits;

TEST(LineSeries, EmptySeriesHasZeroFigures)
{
    slc::LineSeries s;
    s.ClearPoints();
    EXPECT_EQ(s.Count(), 0u);
    EXPECT_EQ(s.ValueTotal(), 0.0);
    EXPECT_EQ(s.ValueMinimum(), 0.0);
    EXPECT_EQ(s.ValueMaximum(), 0.0);
}

TEST(LineSeries, RunningFiguresFollowTheAppends)
{
    slc::LineSeries s;
    s.AppendPoint(0, 5.0);
    EXPECT_EQ(s.ValueTotal(), 5.0);
    // A minimum that started from 0 instead of the first point would stay 0 here.
    EXPECT_EQ(s.ValueMinimum(), 5.0);
    EXPECT_EQ(s.ValueMaximum(), 5.0);

    // All negative: the maximum is the largest negative value, not 0.
    s.ClearPoints();
    for (double y : {-3.0, -1.5, -7.25})
        s.AppendPoint(static_cast<double>(s.Count()), y);
    EXPECT_EQ(s.ValueMinimum(), -7.25);
    EXPECT_EQ(s.ValueMaximum(), -1.5);
    EXPECT_EQ(s.ValueTotal(), -11.75);

    s.ClearPoints();
    EXPECT_EQ(s.ValueTotal(), 0.0);
    EXPECT_EQ(s.ValueMinimum(), 0.0);
    EXPECT_EQ(s.ValueMaximum(), 0.0);
}

TEST(LineSeries, TotalIsRoundedToDoubleOncePerAppend)
{
    // 1 + 2^-60 is lost in double at the first append, so the total stays 1 after the second.
    slc::LineSeries s;
    s.AppendPoint(0, 1.0);
    s.AppendPoint(1, 0x1p-60);
    s.AppendPoint(2, -1.0);
    // Extended precision holds 1 + 2^-60 exactly, so a total carried unrounded between appends
    // would end at 2^-60.
    EXPECT_EQ(s.ValueTotal(), 0.0);
}

TEST(LineSeries, TenthReachesTheStoreAsItsReal6)
{
    slc::LineSeries s;
    s.AppendPoint(0, slc::RoundToReal6(slc::TextToValue("0.1")));
    EXPECT_EQ(Bits(s.PointValue(0)), Bits(0x1.999999999ap-4));   // 0.10000000000002274
}

TEST(LineSeries, PointValuePastTheEndFails)
{
    slc::LineSeries s;
    for (int k = 0; k < 3; ++k)
        s.AppendPoint(k, k * 2.0);
    EXPECT_EQ(s.PointValue(2), 4.0);
    // Narrowed to 16 unsigned bits, -1 would become 65535; the expected messages keep the two
    // apart.
    for (long long i : {3LL, 65535LL, -1LL}) {
        try {
            s.PointValue(i);
            FAIL() << i;
        } catch (const slc::EListError &e) {
            EXPECT_EQ(std::string(e.what()), "List index out of bounds (" + std::to_string(i) + ")");
        }
    }
}

TEST(LineSeries, SmallerXIsInsertedAfterEqualOnes)
{
    slc::LineSeries s;
    const std::pair<double, double> points[] = {{0, 10}, {2, 20}, {2, 21}, {5, 50}, {2, 22}, {-1, -10}};
    for (auto [x, y] : points)
        s.AppendPoint(x, y);
    // The late (2, 22) goes before x = 5 but behind 20 and 21; (-1, -10) moves to the front.
    EXPECT_EQ(s.XValues(), (std::vector<double>{-1, 0, 2, 2, 2, 5}));
    EXPECT_EQ(s.YValues(), (std::vector<double>{-10, 10, 20, 21, 22, 50}));
}

} // namespace
