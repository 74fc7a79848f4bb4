// The statistics that read the store's values directly, and the overlap sums run side by side,
// against the loops they replace (every value through PointValue, one sum after the other), on
// random series with and without values missing from the store.
#include "analysis/cycliccorrelation.h"
#include "analysis/randomnesstests.h"
#include "numeric/checked.h"
#include "numeric/errors.h"
#include "seriesbuilder.h"

#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <random>
#include <string>

using slc::Extended;
using slc::LineSeries;
using slc::Real6;

namespace {

// The index n - d is wrapped to 16 bits, so it is not negative for short series: n = 1 and d = 2
// give 65535, and the loops below then run on through the store instead of being skipped.
std::uint32_t LastIndex(std::uint16_t n, int d)
{
    return static_cast<std::uint16_t>(static_cast<std::int32_t>(n) - d);
}

// Counts interior points that are strict peaks or troughs, then standardises the count. A tie with
// either neighbour is no turn.
Real6 PreviousTurningPointStatistic(const LineSeries &series, std::uint16_t n)
{
    std::uint16_t turns = 0;
    // With n = 3 only i = 1 is tested; with n = 2 the last index is 0 and the loop is empty.
    for (std::uint32_t i = 1; i <= LastIndex(n, 2); ++i) {
        const double middle = series.PointValue(i);
        const double before = series.PointValue(i - 1);
        const double after = series.PointValue(i + 1);
        if ((before < middle && after < middle) || (before > middle && after > middle))
            ++turns;
    }
    // The expected count is 2(n - 2)/3 and its variance (16n - 29)/90. For n = 10 that is 16/3 and
    // 131/90. The integer parts stay exact and are divided only in long double.
    const std::int32_t expectedTwice = 2 * (static_cast<std::int32_t>(n) - 2);
    const std::int32_t variance90 = 16 * static_cast<std::int32_t>(n) - 29;
    return Real6((turns - expectedTwice / 3.0L) / std::sqrt(variance90 / 90.0L));
}

Real6 PreviousRiseStatistic(const LineSeries &series, std::uint16_t n)
{
    std::uint16_t rises = 0;
    // The counter is wider than 16 bits because the bound can be 65535, which a 16-bit counter
    // could never exceed.
    for (std::uint32_t i = 0; i <= LastIndex(n, 2); ++i) {
        const double current = series.PointValue(i);
        if (series.PointValue(i + 1) > current)
            ++rises;
    }
    // n values form n - 1 neighbouring pairs, half of them expected to rise: for n = 10 the mean
    // is 4.5 and the variance 11/12.
    const std::int32_t pairs = static_cast<std::int32_t>(n) - 1;
    const std::int32_t variance12 = static_cast<std::int32_t>(n) + 1;
    return Real6((rises - pairs / 2.0L) / std::sqrt(variance12 / 12.0L));
}

Real6 PreviousOverlapMean(const LineSeries &series, std::uint16_t n, std::uint16_t m, std::uint16_t offset)
{
    // When m reaches n the count is zero or negative, and the last index wraps: m = n gives 65535,
    // m = n + 1 gives 65534. The division comes only after that long loop.
    const std::int32_t count = static_cast<std::int32_t>(n) - m;
    const std::uint32_t last = static_cast<std::uint16_t>(count - 1);
    Real6 sum(0.0L);
    // The sum is narrowed to Real6 after each addition, so rounding and overflow depend on the
    // order of the terms; adding in a wider type and narrowing once could change the bits.
    for (std::uint32_t i = 0; i <= last; ++i)
        sum = Real6(sum + series.PointValue(i + offset));
    return Real6(sum / static_cast<Extended>(count));
}

Real6 PreviousCyclicCorrelation(const LineSeries &series, std::uint16_t n, std::uint16_t m)
{
    // The first mean is finished before the second starts, so a failure in the first is the one
    // reported, even if the second would fail at an earlier index.
    const Real6 mean1 = PreviousOverlapMean(series, n, m, 0);
    const Real6 mean2 = PreviousOverlapMean(series, n, m, m);
    Real6 s12(0.0L);
    Real6 s11(0.0L);
    Real6 s22(0.0L);
    // The means cover only the n - m overlapping values, but these sums cover all n, wrapping
    // round. With n = 5 and m = 2, the means use indices 0 to 2 and 2 to 4, while i = 3 pairs with
    // index 0.
    for (std::uint32_t i = 0; i < n; ++i) {
        const Extended a = series.PointValue(i) - static_cast<Extended>(mean1);
        const Extended b = series.PointValue((i + m) % n) - static_cast<Extended>(mean2);
        s12 = Real6(s12 + a * b);
        s11 = Real6(s11 + a * a);
        s22 = Real6(s22 + b * b);
    }
    // A series of equal small integers makes s11 and s22 zero, so Div receives a zero denominator.
    return Real6(slc::checked::Div(s12, slc::checked::Sqrt(slc::checked::Mul(s11, s22))));
}

// Turns a result into text, either the bit pattern of the value or the error's message, so that
// one string comparison demands identical bits and identical failures. Other exceptions pass
// through.
std::string Outcome(const std::function<Real6()> &statistic)
{
    try {
        return std::to_string(slctest::Bits(statistic().ToDouble()));
    } catch (const slc::Error &e) {
        return e.what();
    }
}

TEST(StatisticsDirect, MatchThePointValueLoopsOnRandomSeries)
{
    // The fixed seed repeats the same engine draws on each run, so the printed s identifies a
    // failing case.
    std::mt19937_64 random(31);
    const std::function<double(int)> kinds[] = {
        [&](int i) { return std::sin(i * 0.3) + std::uniform_real_distribution<double>(-1, 1)(random); },
        [&](int) { return static_cast<double>(random() % 3); },                          // ties and constants
        [&](int) { return std::ldexp(1.0 + static_cast<double>(random() >> 24) * 0x1p-40,
                                     static_cast<int>(random() % 40) - 20); },            // every gap of the sums
        [&](int i) { return i % 2 ? 1e20 : -1e20; },                                     // squares overflow
        [&](int i) { return i % 7 == 3 ? 1.7e38 : 1.0; },                                // sums overflow
        // One overlap sum overflows while the other runs on to a missing value.
        [&](int) { return std::uniform_real_distribution<double>(-1.7e38, 1.7e38)(random); },
    };
    for (int s = 0; s < 20000; ++s) {
        const int count = static_cast<int>(random() % 120);
        const LineSeries series = slctest::Generate(count, kinds[random() % std::size(kinds)]);
        // n from the store's count, or past it, or wrapped below two values.
        const auto n = static_cast<std::uint16_t>(random() % 4 == 0 ? count + random() % 3 : count);
        // One case in eight takes m from 65533 to 65535. Otherwise m runs from 0 to count + 1,
        // which includes m equal to or past n; the + 2 also keeps the modulus above zero for an
        // empty series.
        const auto m = static_cast<std::uint16_t>(random() % 8 == 0 ? 65535 - random() % 3 : random() % (count + 2));
        ASSERT_EQ(Outcome([&] { return slc::TurningPointStatistic(series, n); }),
                  Outcome([&] { return PreviousTurningPointStatistic(series, n); })) << s;
        ASSERT_EQ(Outcome([&] { return slc::RiseStatistic(series, n); }),
                  Outcome([&] { return PreviousRiseStatistic(series, n); })) << s;
        ASSERT_EQ(Outcome([&] { return slc::CyclicCorrelation(series, n, m); }),
                  Outcome([&] { return PreviousCyclicCorrelation(series, n, m); })) << s << " n " << n << " m " << m;
    }
}

TEST(StatisticsDirect, MatchThePointValueLoopsOnFullSeries)
{
    // The largest series, where every value is read directly.
    std::mt19937_64 random(32);
    const LineSeries series = slctest::Generate(65535, [&](int i) {
        return std::sin(i * 0.05) + i * 1e-5 + std::uniform_real_distribution<double>(-1, 1)(random);
    });
    // The shifts run from 0, where the series is paired with itself, to 65534, where the overlap
    // is a single value.
    for (const std::uint16_t m : {0, 1, 50, 32767, 65534}) {
        EXPECT_EQ(Outcome([&] { return slc::CyclicCorrelation(series, 65535, m); }),
                  Outcome([&] { return PreviousCyclicCorrelation(series, 65535, m); })) << m;
    }
    EXPECT_EQ(Outcome([&] { return slc::TurningPointStatistic(series, 65535); }),
              Outcome([&] { return PreviousTurningPointStatistic(series, 65535); }));
    EXPECT_EQ(Outcome([&] { return slc::RiseStatistic(series, 65535); }),
              Outcome([&] { return PreviousRiseStatistic(series, 65535); }));
}

} // namespace
