// Both arithmetics of the window means against the definition: every addition of extended
// values stored into a Real6, the mean divided in extended precision and stored into a Real6.
#include "analysis/windowmeans.h"
#include "numeric/errors.h"
#include "numeric/real6.h"
#include "tests/testsupport.h"

#include <gtest/gtest.h>

#include <bit>
#include <cmath>
#include <functional>
#include <initializer_list>
#include <random>
#include <string>
#include <vector>

using slc::Extended;
using slc::Real6;
using slc::WindowArithmetic;

namespace {

using Means = std::function<void(const std::vector<double> &, std::int32_t, std::vector<double> &)>;

// The bits of every mean, or the error's text.
std::string Outcome(const Means &means, const std::vector<double> &values, std::int32_t width)
{
    std::vector<double> result(values.size() - static_cast<std::size_t>(width) + 1);
    try {
        means(values, width, result);
    } catch (const slc::Error &e) {
        return e.what();
    }
    std::string text;
    for (double m : result)
        text += std::to_string(slctest::Bits(m)) + ' ';
    return text;
}

void Definition(const std::vector<double> &values, std::int32_t width, std::vector<double> &means)
{
    for (std::size_t i = 0; i < means.size(); ++i) {
        Real6 sum(0.0L);
        for (std::int32_t j = 0; j < width; ++j)
            sum = Real6(static_cast<Extended>(sum) + static_cast<Extended>(values[i + static_cast<std::size_t>(j)]));
        means[i] = Real6(static_cast<Extended>(sum) / static_cast<Extended>(width)).ToDouble();
    }
}

Means With(WindowArithmetic arithmetic)
{
    return [arithmetic](const std::vector<double> &values, std::int32_t width, std::vector<double> &means) {
        slc::WindowMeans(values, width, means, arithmetic);
    };
}

std::vector<WindowArithmetic> Arithmetics()
{
    std::vector<WindowArithmetic> arithmetics;
    for (const WindowArithmetic a : {WindowArithmetic::Portable, WindowArithmetic::Avx2, WindowArithmetic::Avx512})
        if (slc::Available(a))
            arithmetics.push_back(a);
    return arithmetics;
}

// Series of `count` values drawn by `value`, with random half-widths up to maxK; each arithmetic
// must give the definition's outcome, bit for bit or the same error.
void CompareOnSeries(const char *kind, int series, int count, int maxK, std::uint64_t seed,
                     const std::function<double(std::mt19937_64 &, int)> &value)
{
    std::mt19937_64 random(seed);
    for (int s = 0; s < series; ++s) {
        std::vector<double> values;
        for (int i = 0; i < count; ++i)
            values.push_back(Real6(value(random, i)).ToDouble());
        const auto width = static_cast<std::int32_t>(2 * (random() % (maxK + 1)) + 1);
        const std::string expected = Outcome(Definition, values, width);
        for (const WindowArithmetic arithmetic : Arithmetics())
            ASSERT_EQ(Outcome(With(arithmetic), values, width), expected)
                << kind << ", series " << s << ", width " << width << ", arithmetic " << int(arithmetic);
    }
}

double Uniform(std::mt19937_64 &random, double low, double high)
{
    return std::uniform_real_distribution<double>(low, high)(random);
}

TEST(WindowMeans, NoiseAcrossZero)
{
    // Sums that need the extended significand: values near zero beside values near 2.
    CompareOnSeries("noise", 60, 3000, 60, 1, [](std::mt19937_64 &r, int i) {
        return std::sin(i * 0.05) + Uniform(r, -1, 1);
    });
}

TEST(WindowMeans, NarrowRange)
{
    // Sums exact in a double: only the Real6 rounding is left.
    CompareOnSeries("narrow", 40, 3000, 60, 2, [](std::mt19937_64 &r, int) { return Uniform(r, 90, 110); });
}

TEST(WindowMeans, RandomSignificandsAndExponents)
{
    // Every rounding of a 40-bit sum, with ties, in blocks on either side of the vectors' bounds.
    CompareOnSeries("exponents", 60, 2000, 40, 3, [](std::mt19937_64 &r, int) {
        const double significand = 1.0 + static_cast<double>(r() >> 24) * 0x1p-40;
        const int exponent = static_cast<int>(r() % 24) - 12;
        return std::ldexp(r() & 1 ? -significand : significand, exponent);
    });
    CompareOnSeries("wide exponents", 40, 1000, 20, 4, [](std::mt19937_64 &r, int) {
        const double significand = 1.0 + static_cast<double>(r() >> 24) * 0x1p-40;
        return std::ldexp(r() & 1 ? -significand : significand, static_cast<int>(r() % 80) - 40);
    });
}

TEST(WindowMeans, SumsThatNeedTheExtendedSignificand)
{
    // Exponents 14 apart: most double sums are inexact, and now and then one lands exactly half
    // way between two Real6 values while the exact sum lies on the other side.
    CompareOnSeries("extended", 100, 2000, 20, 10, [](std::mt19937_64 &r, int) {
        const double significand = 1.0 + static_cast<double>(r() >> 24) * 0x1p-40;
        return std::ldexp(r() & 1 ? -significand : significand, static_cast<int>(r() % 14) - 10);
    });
}

// Four windows of `width` values that each hold `summands` in order among zeros, so every
// window's sum is that of the summands.
std::vector<double> FourWindowsOf(std::initializer_list<double> summands, std::int32_t width)
{
    std::vector<double> values(static_cast<std::size_t>(width) + 3, 0.0);
    std::size_t i = 3;
    for (const double s : summands)
        values[i++] = Real6(s).ToDouble();
    return values;
}

TEST(WindowMeans, RoundingsThatTheDoubleSumHides)
{
    struct Case {
        const char *what;
        std::initializer_list<double> summands;
    } cases[] = {
        // 2^15 + 1 + 2^-25 - 2^-39: the double sum rounds up to the tie 2^15 + 1 + 2^-25, the
        // exact sum lies below it and rounds down to 2^15 + 1.
        {"below a tie", {0x1p15, 0x1.0000008p0 - 0x1p-39}},
        {"below a tie, negative", {-0x1p15, -(0x1.0000008p0 - 0x1p-39)}},
        // 2^15 + 1 - 1 - 2^-39: the double sum is 2^15, the exact one just below the power of two.
        {"below a power of two", {0x1.0002p15, -(1 + 0x1p-39)}},
        {"above a tie", {0x1p15, 0x1.0000008p0 + 0x1p-39}},
        // 2^26 + 1 + 2^-14 - 2^-39 needs 66 bits: the extended sum rounds up to the tie, which
        // then rounds away from zero; the exact sum would round down.
        {"beyond the extended significand", {0x1p26, 1 + 0x1p-14 - 0x1p-39}},
        // A mean below the Real6 range is 0.
        {"mean below the range", {0x1p-89 + 0x1p-128, -0x1p-89}},
        // A sum below the range is 0 too, and the next value shows it.
        {"sum below the range", {0x1p-95 + 0x1p-134, -0x1p-95, 0x1p-95}},
    };
    for (const Case &c : cases) {
        const std::vector<double> values = FourWindowsOf(c.summands, 9);
        for (const WindowArithmetic arithmetic : Arithmetics())
            EXPECT_EQ(Outcome(With(arithmetic), values, 9), Outcome(Definition, values, 9)) << c.what;
    }
}

TEST(WindowMeans, MeansHalfWayBetweenTwoReal6Values)
{
    // Only long windows give a double quotient exactly half way between two Real6 values with the
    // exact quotient on either side of it; found by trying sums and widths.
    std::mt19937_64 random(11);
    int found = 0;
    while (found < 40) {
        const double sum = Real6(std::ldexp(1.0 + static_cast<double>(random() >> 24) * 0x1p-40, 10)).ToDouble();
        const auto width = static_cast<std::int32_t>(8193 + random() % 60000);
        const auto bits = std::bit_cast<std::uint64_t>(sum / width);
        if ((bits & 0x1fff) != 0x1000)
            continue;
        ++found;
        const std::vector<double> values = FourWindowsOf({sum}, width);
        for (const WindowArithmetic arithmetic : Arithmetics())
            ASSERT_EQ(Outcome(With(arithmetic), values, width), Outcome(Definition, values, width))
                << std::hexfloat << sum << " / " << width;
    }
}

TEST(WindowMeans, SmallWholeNumbersAndZeros)
{
    // Sums that cancel to zero and start again; windows of zeros only.
    CompareOnSeries("integers", 40, 2000, 30, 5, [](std::mt19937_64 &r, int) {
        return static_cast<double>(static_cast<int>(r() % 7) - 3);
    });
    CompareOnSeries("zeros", 5, 200, 10, 6, [](std::mt19937_64 &, int) { return 0.0; });
}

TEST(WindowMeans, EdgesOfTheReal6Range)
{
    // Means below 2^-128 become 0; sums above the largest Real6 raise the overflow, from the
    // same group of windows in every arithmetic.
    CompareOnSeries("tiny", 20, 500, 20, 7, [](std::mt19937_64 &r, int) {
        return std::ldexp(Uniform(r, -1, 1), -115 - static_cast<int>(r() % 12));
    });
    CompareOnSeries("huge", 20, 500, 20, 8, [](std::mt19937_64 &r, int) { return Uniform(r, -1.7e38, 1.7e38); });
    CompareOnSeries("overflow late", 20, 500, 5, 9, [](std::mt19937_64 &r, int i) {
        return i > 300 ? Uniform(r, 1e38, 1.7e38) : Uniform(r, -2, 2);
    });
}

TEST(WindowMeans, ValuesThatAreNoReal6)
{
    // The vectors take finite Real6 values only; anything else is summed as the store's values
    // would never need.
    std::vector<double> values(100, 1.0);
    for (const double odd : {0.1, -0.0, 1e-310, double(INFINITY), double(NAN)}) {
        values[50] = odd;
        for (const WindowArithmetic arithmetic : Arithmetics())
            EXPECT_EQ(Outcome(With(arithmetic), values, 11), Outcome(Definition, values, 11)) << odd;
    }
    // 1 + 2^-32 - 2^-52 has 53 bits: added to 2^8 it lands below a Real6 tie that the double
    // sum would reach.
    std::vector<double> wide(12, 0.0);
    wide[3] = 0x1p8;
    wide[4] = 1 + 0x1p-32 - 0x1p-52;
    for (const WindowArithmetic arithmetic : Arithmetics())
        EXPECT_EQ(Outcome(With(arithmetic), wide, 9), Outcome(Definition, wide, 9));
    // Zeros with a sign: every sum of zeros is +0, as is its mean.
    const std::vector<double> negativeZeros(40, -0.0);
    for (const std::int32_t width : {1, 3})
        for (const WindowArithmetic arithmetic : Arithmetics())
            EXPECT_EQ(Outcome(With(arithmetic), negativeZeros, width), Outcome(Definition, negativeZeros, width));
}

} // namespace
