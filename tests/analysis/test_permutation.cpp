// The permutation engine: its generator pinned, exact counts over every ordering against the
// battery's exact distributions, random permutations against them within their standard error,
// the same bits for any number of threads, and the statistics against the battery's own figures.
#include "analysis/battery/bartels.h"
#include "analysis/battery/counttests.h"
#include "analysis/battery/coxstuart.h"
#include "analysis/battery/mannkendall.h"
#include "analysis/battery/runs.h"
#include "analysis/battery/autocorrelation.h"
#include "analysis/permutation.h"
#include "analysis/permutationstatistics.h"
#include "tests/testsupport.h"

#include "referenceseries.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdint>
#include <limits>
#include <memory>
#include <stdexcept>
#include <numeric>
#include <string>
#include <vector>

using slctest::Bits;

namespace {

// The six tests with exact distributions: each one's statistic for the engine and the p-values
// the battery reports for the same values.
struct ExactTest {
    const char *name;
    std::unique_ptr<slc::PermutationStatistic> statistic;
    slc::PValues exact;
};

std::vector<ExactTest> ExactTests(const std::vector<double> &values)
{
    const slc::TestInput in = slc::MakeTestInput(values);
    std::vector<ExactTest> tests;
    tests.push_back({"rise", std::make_unique<slc::RisePermutation>(values), slc::RiseTest(in).exact});
    tests.push_back({"turning_points", std::make_unique<slc::TurningPointPermutation>(values),
                     slc::TurningPointTest(in).exact});
    tests.push_back({"runs", std::make_unique<slc::RunsPermutation>(values), slc::RunsTest(in).exact});
    tests.push_back({"mann_kendall", std::make_unique<slc::MannKendallPermutation>(values),
                     slc::MannKendallTest(values).exact});
    tests.push_back({"cox_stuart", std::make_unique<slc::CoxStuartPermutation>(values),
                     slc::CoxStuartTest(values).exact});
    tests.push_back({"bartels", std::make_unique<slc::BartelsPermutation>(values), slc::BartelsTest(values).exact});
    return tests;
}

std::vector<slc::PermutationJob> Jobs(const std::vector<ExactTest> &tests)
{
    std::vector<slc::PermutationJob> jobs;
    for (const ExactTest &test : tests)
        jobs.push_back({test.statistic.get(), slc::PermutationTail::TwoSided});
    return jobs;
}

slc::PermutationSettings Settings(std::uint64_t permutations, unsigned threads, std::uint64_t seed = 1)
{
    slc::PermutationSettings settings;
    settings.permutations = permutations;
    settings.threads = threads;
    settings.seed = seed;
    return settings;
}

// A series of n values from the minimal standard generator, taken mod `levels` (ties when small).
std::vector<double> Park(std::size_t n, std::uint64_t levels, std::uint64_t x = 12345)
{
    std::vector<double> values;
    for (std::size_t k = 0; k < n; ++k) {
        x = 16807 * x % 2147483647;
        values.push_back(static_cast<double>(x % levels));
    }
    return values;
}

TEST(PermutationGenerator, OutputsArePinned)
{
    // SplitMix64's published first output from the state 0.
    EXPECT_EQ(slc::SplitMix64(0).Next(), 0xE220A8397B1DCDAFULL);
    // Seed 1 (checked against a plain Python transcription of the generator, Lemire's draws and
    // the shuffle): the first outputs of permutations 0 and 1, and the first shuffle of ten places. A
    // change of generator, of the derivation of its state or of the bounded draws shows here.
    slc::SplitMix64 first = slc::PermutationGenerator(1, 0);
    const std::uint64_t a = first.Next(), b = first.Next();
    EXPECT_EQ(a, 0x4181B152FB77616FULL) << std::hex << a;
    EXPECT_EQ(b, 0x169C646D52269D62ULL) << std::hex << b;
    const std::uint64_t c = slc::PermutationGenerator(1, 1).Next();
    EXPECT_EQ(c, 0x528BBB6DBFAAA791ULL) << std::hex << c;
    std::vector<std::uint32_t> swaps(9);
    slc::DrawSwaps(1, 0, swaps);
    std::vector<int> places(10);
    std::iota(places.begin(), places.end(), 0);
    slc::ApplySwaps<int>(swaps, places);
    EXPECT_EQ(places, (std::vector<int>{5, 6, 1, 8, 7, 4, 3, 9, 0, 2}));
}

TEST(PermutationGenerator, BoundedDrawsStayBelowTheBound)
{
    slc::SplitMix64 random(7);
    for (std::uint64_t bound : {1ULL, 2ULL, 3ULL, 7ULL, 1000ULL, (1ULL << 63) + 1, ~0ULL}) {
        for (int k = 0; k < 1000; ++k)
            ASSERT_LT(random.Below(bound), bound) << bound;
    }
}

// Every one of the 5040 orderings of seven values gives the battery's exact p-values bit for bit.
TEST(PermutationEngine, EveryOrderingOfSevenGivesTheExactP)
{
    const std::vector<std::vector<double>> series = {
        {3, 1, 4, 1.5, 5, 9, 2.6},
        {1, 2, 3, 4, 5, 6, 7},
        {1, 7, 2, 6, 3, 5, 4},
        {0.5, -2, 8, 7.25, 3, 1e6, -1e-3},
        {7, 6, 5, 4, 3, 2, 1},
    };
    for (const std::vector<double> &values : series) {
        const std::vector<ExactTest> tests = ExactTests(values);
        const std::vector<slc::PermutationJob> jobs = Jobs(tests);
        const slc::PermutationOutcome outcome = slc::PermutationPValues(jobs, Settings(5040, 2));
        ASSERT_FALSE(outcome.cancelled);
        for (std::size_t j = 0; j < tests.size(); ++j) {
            SCOPED_TRACE(std::string(tests[j].name) + " of " + std::to_string(values[0]) + " ...");
            const slc::PermutationP &p = outcome.p[j][0];
            ASSERT_TRUE(tests[j].exact.twoSided.HasValue()) << tests[j].exact.twoSided.reason;
            EXPECT_TRUE(p.exact);
            EXPECT_EQ(p.orderings, 5040u);
            EXPECT_EQ(Bits(p.p), Bits(tests[j].exact.twoSided.value)) << p.p;
            EXPECT_EQ(Bits(p.lower), Bits(tests[j].exact.lower.value)) << p.lower;
            EXPECT_EQ(Bits(p.upper), Bits(tests[j].exact.upper.value)) << p.upper;
            EXPECT_EQ(Bits(p.standardError), Bits(0.0));
        }
    }
}

// With tied values every one of the n! orderings still counts once: one value above six equal
// ones starts the series in 720 of the 5040 orderings, and only then is there no rise.
TEST(PermutationEngine, TiedOrderingsAreCountedEach)
{
    const std::vector<double> values = {1, 0, 0, 0, 0, 0, 0};
    const slc::RisePermutation rise(values);
    const slc::PermutationJob job{&rise, slc::PermutationTail::TwoSided};
    const slc::PermutationP p = slc::PermutationPValues({&job, 1}, Settings(9999, 1)).p[0][0];
    EXPECT_TRUE(p.exact);
    EXPECT_EQ(Bits(p.lower), Bits(1.0 / 7));
    EXPECT_EQ(Bits(p.upper), Bits(1.0));
    EXPECT_EQ(Bits(p.p), Bits(2.0 / 7));
}

// For eight values without ties a million random permutations agree with the exact p within four
// standard errors, each tail and the two-sided p.
TEST(PermutationEngine, RandomPermutationsAgreeWithTheExactP)
{
    const std::vector<std::vector<double>> series = {
        {2, 9, 4, 1, 7, 3, 8, 5.5},
        {1, 3, 2, 5, 4, 6, 8, 7},
    };
    for (const std::vector<double> &values : series) {
        const std::vector<ExactTest> tests = ExactTests(values);
        const std::vector<slc::PermutationJob> jobs = Jobs(tests);
        slc::PermutationSettings settings = Settings(1000000, 2);
        settings.enumerate = false;   // 8! = 40320 orderings would otherwise be counted
        const slc::PermutationOutcome outcome = slc::PermutationPValues(jobs, settings);
        for (std::size_t j = 0; j < tests.size(); ++j) {
            SCOPED_TRACE(std::string(tests[j].name) + " of " + std::to_string(values[0]) + " ...");
            const slc::PermutationP &p = outcome.p[j][0];
            EXPECT_FALSE(p.exact);
            EXPECT_EQ(p.orderings, 1000000u);
            const auto tailError = [](double t) { return std::sqrt(t * (1 - t) / 1e6); };
            const double smaller = std::min(p.lower, p.upper);
            const slc::PValues &exact = tests[j].exact;
            EXPECT_LE(std::fabs(p.lower - exact.lower.value), 4 * tailError(p.lower)) << p.lower << " " << exact.lower.value;
            EXPECT_LE(std::fabs(p.upper - exact.upper.value), 4 * tailError(p.upper)) << p.upper << " " << exact.upper.value;
            // Twice a tail: twice its error.
            EXPECT_EQ(Bits(p.standardError), Bits(2 * tailError(smaller)));
            EXPECT_LE(std::fabs(p.p - exact.twoSided.value), 4 * p.standardError) << p.p << " " << exact.twoSided.value;
        }
    }
}

// The same seed gives the same bits with 1, 2 and 5 threads; another seed other permutations.
TEST(PermutationEngine, ThreadsDoNotChangeTheResult)
{
    const std::vector<double> values = Park(300, 20);
    std::vector<ExactTest> tests = ExactTests(values);
    const slc::PortmanteauPermutation portmanteau(values, 24);
    std::vector<slc::PermutationJob> jobs = Jobs(tests);
    jobs.push_back({&portmanteau, slc::PermutationTail::Upper});
    const auto run = [&](unsigned threads, std::uint64_t seed) {
        std::vector<std::uint64_t> bits;
        for (const auto &job : slc::PermutationPValues(jobs, Settings(1999, threads, seed)).p)
            for (const slc::PermutationP &p : job)
                for (double x : {p.observed, p.p, p.lower, p.upper, p.standardError})
                    bits.push_back(Bits(x));
        return bits;
    };
    const std::vector<std::uint64_t> one = run(1, 1);
    EXPECT_EQ(run(2, 1), one);
    EXPECT_EQ(run(5, 1), one);
    EXPECT_NE(run(2, 2), one);
}

// A p is never 0, and two-sided never above 1: a rising series no shuffle reaches, a constant one
// every shuffle equals, no permutations at all, and series too short to shuffle.
TEST(PermutationEngine, PIsNeverZeroNorAboveOne)
{
    std::vector<double> ramp(100);
    std::iota(ramp.begin(), ramp.end(), 1.0);
    const std::vector<ExactTest> rising = ExactTests(ramp);
    const slc::PortmanteauPermutation smooth(ramp, 5);
    std::vector<slc::PermutationJob> jobs = Jobs(rising);
    jobs.push_back({&smooth, slc::PermutationTail::Upper});
    const slc::PermutationOutcome outcome = slc::PermutationPValues(jobs, Settings(999, 2));
    EXPECT_EQ(Bits(outcome.p[0][0].upper), Bits(1.0 / 1000));   // 99 rises
    EXPECT_EQ(Bits(outcome.p[0][0].p), Bits(2.0 / 1000));
    EXPECT_EQ(Bits(outcome.p[0][0].standardError), Bits(2 * std::sqrt(0.001 * 0.999 / 999)));
    EXPECT_EQ(Bits(outcome.p[3][0].p), Bits(2.0 / 1000));       // Mann-Kendall's largest S
    for (const slc::PermutationP &p : outcome.p[6]) {            // Ljung-Box, Box-Pierce
        EXPECT_EQ(Bits(p.p), Bits(1.0 / 1000));
        EXPECT_EQ(Bits(p.standardError), Bits(std::sqrt(0.001 * 0.999 / 999)));
    }

    struct Case {
        std::vector<double> values;
        std::uint64_t permutations;
    };
    const std::vector<Case> cases = {
        {std::vector<double>(50, 3.0), 999}, {{}, 999}, {{4.0}, 999}, {{1, 2}, 999}, {Park(40, 1000), 0},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(std::to_string(c.values.size()) + " values, B = " + std::to_string(c.permutations));
        const std::vector<ExactTest> tests = ExactTests(c.values);
        const slc::PortmanteauPermutation portmanteau(c.values, 5);
        std::vector<slc::PermutationJob> jobs = Jobs(tests);
        jobs.push_back({&portmanteau, slc::PermutationTail::Upper});
        for (const auto &job : slc::PermutationPValues(jobs, Settings(c.permutations, 3)).p)
            for (const slc::PermutationP &p : job) {
                EXPECT_EQ(Bits(p.p), Bits(1.0));
                EXPECT_EQ(Bits(p.standardError), Bits(0.0));
            }
    }
}

// Each statistic is the battery's, with the battery's rules for ties, on a heavily tied series.
TEST(PermutationStatistics, ObservedAreTheBatterysFigures)
{
    for (const std::vector<double> &values : {Park(301, 4), Park(200, 1000), slctest::Values(slctest::S::Ties)}) {
        SCOPED_TRACE(values.size());
        const slc::TestInput in = slc::MakeTestInput(values);
        const std::vector<ExactTest> tests = ExactTests(values);
        std::vector<double> observed;
        for (const ExactTest &test : tests) {
            std::vector<double> scratch(test.statistic->ScratchSize()), out(1);
            test.statistic->Evaluate(test.statistic->Items(), scratch, out);
            observed.push_back(out[0]);
        }
        EXPECT_EQ(observed[0], slc::RiseTest(in).count.value);
        EXPECT_EQ(observed[1], slc::TurningPointTest(in).count.value);
        EXPECT_EQ(observed[2], slc::RunsTest(in).runs.value);
        EXPECT_EQ(observed[3], slc::MannKendallTest(values).s.value);
        const slc::CoxStuartFigures cox = slc::CoxStuartTest(values);
        EXPECT_EQ(observed[4], 2 * cox.positive.value - cox.pairs.value);
        bool tied = false;
        const std::vector<std::int64_t> ranks = slc::DoubledRanks(values, tied);
        double spread = 0;
        for (std::int64_t a : ranks)
            spread += double(a - std::int64_t(values.size() + 1)) * double(a - std::int64_t(values.size() + 1));
        EXPECT_EQ(Bits(observed[5] / spread), Bits(slc::BartelsTest(values).rvn.value));

        const slc::AutocorrelationFigures acf = slc::AutocorrelationTest(in, "1", 12);
        const slc::PortmanteauPermutation portmanteau(values, 12);
        std::vector<double> out(2);
        portmanteau.Evaluate(portmanteau.Items(), {}, out);
        EXPECT_NEAR(out[0], acf.ljungBox.value, 1e-12 * acf.ljungBox.value);
        EXPECT_NEAR(out[1], acf.boxPierce.q.value, 1e-12 * acf.boxPierce.q.value);
    }
}

// Orderings whose Ljung-Box statistic is the same in exact arithmetic count as equal even where
// rounding tells them apart: the observed series and its reverse, whose statistics differ in
// their last bits, are both in the lower and in the upper tail, so the two tails together hold
// 8! + 2 orderings (8! + 1 when only equal bits counted).
TEST(PermutationStatistics, PortmanteauCountsRoundingAsEqual)
{
    const std::vector<double> values = {71.7, 88.6, 84.9, 87.7, 36.1, 62.2, 51, 25.6};
    const slc::PortmanteauPermutation portmanteau(values, 3);
    const std::span<const double> items = portmanteau.Items();
    const std::vector<double> forward(items.begin(), items.end()), backward(items.rbegin(), items.rend());
    std::vector<double> a(2), b(2);
    portmanteau.Evaluate(forward, {}, a);
    portmanteau.Evaluate(backward, {}, b);
    // The case needs a rounding difference to show anything.
    ASSERT_NE(Bits(a[0]), Bits(b[0]));
    ASSERT_NE(Bits(a[1]), Bits(b[1]));
    const slc::PermutationJob job{&portmanteau, slc::PermutationTail::Upper};
    const slc::PermutationOutcome outcome = slc::PermutationPValues({&job, 1}, Settings(40320, 2));
    for (const slc::PermutationP &p : outcome.p[0]) {
        EXPECT_TRUE(p.exact);
        EXPECT_EQ(std::llround((p.lower + p.upper) * 40320), 40322);
    }
}

TEST(PermutationStatistics, ValuesThatAreNotFiniteAreRefused)
{
    for (double bad : {std::numeric_limits<double>::quiet_NaN(), std::numeric_limits<double>::infinity()}) {
        const std::vector<double> values = {1, bad, 3};
        EXPECT_THROW(ExactTests(values), std::invalid_argument);
        EXPECT_THROW(slc::PortmanteauPermutation(values, 1), std::invalid_argument);
        EXPECT_THROW(slc::MannKendallPermutation{values}, std::invalid_argument);
    }
    const slc::PermutationJob nothing{nullptr, slc::PermutationTail::Upper};
    EXPECT_THROW(slc::PermutationPValues({&nothing, 1}, Settings(99, 1)), std::invalid_argument);
    const slc::RisePermutation three(std::vector<double>{1, 2, 3}), four(std::vector<double>{1, 2, 3, 4});
    const slc::PermutationJob mixed[] = {{&three, slc::PermutationTail::Upper}, {&four, slc::PermutationTail::Upper}};
    EXPECT_THROW(slc::PermutationPValues(mixed, Settings(99, 1)), std::invalid_argument);
}

TEST(PermutationEngine, CancelStopsTheWork)
{
    const std::vector<double> values = Park(500, 1000);
    const slc::MannKendallPermutation statistic(values);
    const slc::PermutationJob job{&statistic, slc::PermutationTail::TwoSided};
    std::atomic<bool> cancel{true};
    std::atomic<std::uint64_t> done{0};
    slc::PermutationSettings settings = Settings(9999, 2);
    settings.cancel = &cancel;
    settings.done = &done;
    EXPECT_TRUE(slc::PermutationPValues({&job, 1}, settings).cancelled);
    cancel = false;
    EXPECT_FALSE(slc::PermutationPValues({&job, 1}, settings).cancelled);
    EXPECT_EQ(done.load(), 9999u);
}

} // namespace
