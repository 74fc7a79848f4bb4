// The random sources: the seeded one repeats on every machine, the clock's follows the clock.
#include "simulation/randomsource.h"
#include "tests/testsupport.h"

#include <gtest/gtest.h>
#include <vector>

namespace {

std::vector<double> Draw(slc::RandomSource &random, int count)
{
    std::vector<double> numbers;
    for (int i = 0; i < count; ++i)
        numbers.push_back(static_cast<double>(random.Next()));
    return numbers;
}

} // namespace

TEST(SeededRandomSource, GivesTheStandardsMersenneNumbersScaledExactly)
{
    // The standard fixes the 10000th number of mt19937_64 seeded with 5489 as
    // 9981545732273789042; its top 53 bits over 2^53 are the 10000th draw.
    slc::SeededRandomSource random(5489);
    const std::vector<double> numbers = Draw(random, 10000);
    EXPECT_EQ(slctest::Bits(numbers.back()),
              slctest::Bits(static_cast<double>(9981545732273789042ULL >> 11) * 0x1p-53));
    for (double u : numbers)
        ASSERT_TRUE(u >= 0 && u < 1) << u;
}

TEST(SeededRandomSource, StartsAgainFromItsSeedAtEverySimulation)
{
    slc::SeededRandomSource random(42);
    random.SeedFromClock();
    const std::vector<double> first = Draw(random, 100);
    Draw(random, 7);
    random.SeedFromClock();
    EXPECT_EQ(slctest::Bits(Draw(random, 100)), slctest::Bits(first));

    slc::SeededRandomSource other(43);
    other.SeedFromClock();
    EXPECT_NE(slctest::Bits(Draw(other, 100)), slctest::Bits(first));
}

TEST(ClockRandomSource, SeededWithANumberGivesWhatTheSeededSourceGives)
{
    slc::ClockRandomSource clock;
    clock.Seed(42);
    slc::SeededRandomSource seeded(42);
    EXPECT_EQ(slctest::Bits(Draw(clock, 100)), slctest::Bits(Draw(seeded, 100)));
}
