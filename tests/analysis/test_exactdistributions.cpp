// The exact distributions of the rises, turning points and runs against every ordering of small
// series, and their sums and moments for long ones.
#include "analysis/exactdistributions.h"
#include "tests/testsupport.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <bit>
#include <cmath>
#include <cstdint>
#include <numeric>
#include <vector>

using slctest::Bits;

namespace {

struct Counted {
    std::vector<std::uint64_t> rises;
    std::vector<std::uint64_t> turns;
};

// How many of the n! orderings of 0 .. n-1 have each number of rises and of turning points.
Counted CountEveryOrdering(int n)
{
    std::vector<int> p(static_cast<std::size_t>(n));
    std::iota(p.begin(), p.end(), 0);
    Counted counted{std::vector<std::uint64_t>(std::size_t(std::max(n, 1)), 0),
                    std::vector<std::uint64_t>(std::size_t(std::max(n - 1, 1)), 0)};
    do {
        std::size_t rises = 0, turns = 0;
        for (int i = 1; i < n; ++i)
            rises += p[i] > p[i - 1] ? 1 : 0;
        for (int i = 1; i + 1 < n; ++i)
            turns += (p[i - 1] < p[i]) == (p[i + 1] < p[i]) ? 1 : 0;
        ++counted.rises[rises];
        ++counted.turns[turns];
    } while (std::next_permutation(p.begin(), p.end()));
    return counted;
}

long double Factorial(int n)
{
    long double f = 1.0L;
    for (int i = 2; i <= n; ++i)
        f *= i;
    return f;
}

// The probabilities are divided at every row, so they carry a few roundings of long double; at
// double precision that leaves them within one unit of the last place of count / n!.
void ExpectProbabilitiesOfCounts(const std::vector<long double> &probabilities,
                                 const std::vector<std::uint64_t> &counts, int n)
{
    ASSERT_EQ(probabilities.size(), counts.size());
    for (std::size_t k = 0; k < counts.size(); ++k) {
        const double expected = static_cast<double>(counts[k] / Factorial(n));
        const double actual = static_cast<double>(probabilities[k]);
        EXPECT_LE(std::fabs(actual - expected), std::nextafter(expected, 2.0) - expected)
            << "n = " << n << ", k = " << k;
    }
}

TEST(ExactDistributions, RecurrencesCountEveryOrderingUpToNine)
{
    for (int n = 1; n <= 9; ++n) {
        const Counted counted = CountEveryOrdering(n);
        EXPECT_EQ(slc::RiseDistribution<std::uint64_t>(std::size_t(n)), counted.rises) << n;
        EXPECT_EQ(slc::TurningPointDistribution<std::uint64_t>(std::size_t(n)), counted.turns) << n;
        ExpectProbabilitiesOfCounts(slc::RiseDistribution<long double>(std::size_t(n)),
                                    counted.rises, n);
        ExpectProbabilitiesOfCounts(slc::TurningPointDistribution<long double>(std::size_t(n)),
                                    counted.turns, n);
    }
    // Known rows: the Eulerian numbers of 6 (OEIS A008292); of the 24 orderings of 4, the 2
    // monotone ones have no turning point and the zigzags, twice the Euler number 5, have two.
    EXPECT_EQ(slc::RiseDistribution<std::uint64_t>(6),
              (std::vector<std::uint64_t>{1, 57, 302, 302, 57, 1}));
    EXPECT_EQ(slc::TurningPointDistribution<std::uint64_t>(4), (std::vector<std::uint64_t>{2, 12, 10}));
}

// Mean and variance of a distribution at 0, 1, 2, ...
std::pair<long double, long double> Moments(const std::vector<long double> &distribution)
{
    long double mean = 0.0L, square = 0.0L;
    for (std::size_t k = 0; k < distribution.size(); ++k) {
        mean += k * distribution[k];
        square += static_cast<long double>(k) * k * distribution[k];
    }
    return {mean, square - mean * mean};
}

TEST(ExactDistributions, LongRowsSumToOneWithTheMomentsOfTheNormalApproximation)
{
    const std::vector<long double> rises = slc::RiseDistribution<long double>(200);
    const std::vector<long double> turns = slc::TurningPointDistribution<long double>(200);
    ASSERT_EQ(rises.size(), 200u);
    ASSERT_EQ(turns.size(), 199u);
    for (const auto *row : {&rises, &turns}) {
        EXPECT_EQ(Bits(static_cast<double>(std::accumulate(row->begin(), row->end(), 0.0L))),
                  Bits(1.0));
        EXPECT_TRUE(std::all_of(row->begin(), row->end(), [](long double p) { return p > 0; }));
    }
    // The extremes are the monotone orderings: 1/200! and 2/200!, far below the double range.
    EXPECT_NEAR(static_cast<double>(std::log10(rises.front())), -374.8969, 1e-4);
    EXPECT_EQ(rises.front(), rises.back());
    EXPECT_EQ(turns.front(), 2 * rises.front());

    // The normal approximation's E and Var come from the same orderings.
    const auto [riseMean, riseVariance] = Moments(rises);
    EXPECT_NEAR(static_cast<double>(riseMean), (200 - 1) / 2.0, 1e-12);
    EXPECT_NEAR(static_cast<double>(riseVariance), (200 + 1) / 12.0, 1e-12);
    const auto [turnMean, turnVariance] = Moments(turns);
    EXPECT_NEAR(static_cast<double>(turnMean), 2 * (200 - 2) / 3.0, 1e-12);
    EXPECT_NEAR(static_cast<double>(turnVariance), (16 * 200 - 29) / 90.0, 1e-12);

    // The report's limit still sums to one.
    const std::vector<long double> atLimit = slc::TurningPointDistribution<long double>(slc::ExactLimit);
    EXPECT_NEAR(static_cast<double>(std::accumulate(atLimit.begin(), atLimit.end(), 0.0L)), 1.0, 1e-15);
    EXPECT_GT(atLimit.front(), 0.0L);
}

TEST(ExactDistributions, RunsCountEveryArrangement)
{
    for (int total = 2; total <= 12; ++total) {
        for (int above = 1; above < total; ++above) {
            std::vector<std::uint64_t> counts(std::size_t(total + 1), 0);
            std::uint64_t arrangements = 0;
            for (unsigned mask = 0; mask < (1u << total); ++mask) {
                if (std::popcount(mask) != above)
                    continue;
                ++arrangements;
                int runs = 1;
                for (int i = 1; i < total; ++i)
                    runs += ((mask >> i) & 1u) != ((mask >> (i - 1)) & 1u) ? 1 : 0;
                ++counts[std::size_t(runs)];
            }
            const std::vector<long double> distribution =
                slc::RunsDistribution(std::size_t(above), std::size_t(total - above));
            ASSERT_EQ(distribution.size(), counts.size());
            // Every probability is one division of two exact whole numbers.
            for (std::size_t r = 0; r < counts.size(); ++r)
                EXPECT_EQ(distribution[r], counts[r] / static_cast<long double>(arrangements))
                    << above << " above, " << total - above << " below, " << r << " runs";
        }
    }
    EXPECT_EQ(slc::RunsDistribution(3, 0), (std::vector<long double>{0, 1, 0, 0}));
}

TEST(ExactDistributions, TailsIncludeTheObservedValue)
{
    const std::vector<long double> d = {0.125L, 0.375L, 0.375L, 0.125L};
    EXPECT_EQ(Bits(slc::LowerTail(d, 0)), Bits(0.125));
    EXPECT_EQ(Bits(slc::LowerTail(d, 1)), Bits(0.5));
    EXPECT_EQ(Bits(slc::UpperTail(d, 1)), Bits(0.875));
    EXPECT_EQ(Bits(slc::UpperTail(d, 3)), Bits(0.125));
    EXPECT_EQ(Bits(slc::LowerTail(d, 7)), Bits(1.0));
    EXPECT_EQ(Bits(slc::UpperTail(d, 7)), Bits(0.0));
}

} // namespace
