#include "analysis/real6sum.h"
#include "numeric/errors.h"
#include "seriesbuilder.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <random>
#include <string>

using slc::AddReal6;
using slc::Extended;
using slc::Real6;
using slctest::Bits;

namespace {

// The sum the program defines, with its error if it has one.
std::string Reference(double a, double b)
{
    try {
        return std::to_string(Bits(Real6(static_cast<Extended>(a) + static_cast<Extended>(b)).ToDouble()));
    } catch (const slc::Error &e) {
        return e.what();
    }
}

std::string Fast(double a, double b)
{
    try {
        return std::to_string(Bits(AddReal6(a, b)));
    } catch (const slc::Error &e) {
        return e.what();
    }
}

TEST(AddReal6, EdgeCasesMatchTheExtendedSum)
{
    constexpr double largest = 0x1.fffffffffep126;
    const double inf = std::numeric_limits<double>::infinity();
    const double cases[][2] = {
        {1, 0x1p-40},                       // exact tie above 1: not a Real6 pair, the general path
        {0x1p40, 1},                        // 2^40 + 1: a tie, away from zero
        {-0x1p40, -1},
        {0x1p40, -1},                       // 2^40 - 1 fits in 40 bits
        {0x1.fffffffffep0, 0x1p-39},        // carry into the exponent
        {0x1p20, 0x1.00002p-1},             // 2^20 + 2^-1 + 2^-20: a tie on the integer path, away from zero
        {-0x1p20, -0x1.00002p-1},
        {0x1p20, 0x1.00001p-1},             // just below the tie
        {0x1p23, 0x1p0},                    // gap 23, the widest on the integer path
        {0x1p24, 0x1.0000000002p0},         // gap 24, the extended path
        {0x1.0000000002p24, -0x1.fffffffffep0},
        {3, -3},                            // cancels to +0
        {-0.5, 0.5},
        {0, 5}, {5, 0}, {-0.0, 0}, {0, -2},
        {largest, largest},                 // overflow
        {largest, 0x1p86},                  // rounds up past the largest
        {-largest, -0x1p86},
        {largest, -0x1p86},
        {0x1p-128, -0x1.0000000002p-128},   // below the smallest Real6: 0
        {0x1.8p-128, -0x1p-128},            // 2^-129 underflows
        {0x1p-128, 0x1p-128},
        {0.1, 0.2},                         // not Real6 values: the extended path rounds them too
        {0x1p-1074, 1},                     // a denormal double
        {inf, 1},                           // overflow like any infinite sum
    };
    for (const auto &c : cases)
        EXPECT_EQ(Fast(c[0], c[1]), Reference(c[0], c[1])) << c[0] << " + " << c[1];
}

TEST(AddReal6, RandomPairsMatchTheExtendedSum)
{
    // Real6 values of random sign, significand and exponent, with gaps around 23 and near
    // cancellations weighted in, the kinds of pairs a window sum meets.
    std::mt19937_64 random(6);
    const auto value = [&](int exponentSpan) {
        const double significand = 1.0 + static_cast<double>(random() >> 24) * 0x1p-40;
        const int exponent = static_cast<int>(random() % (2 * exponentSpan + 1)) - exponentSpan;
        return Real6(std::ldexp(random() & 1 ? -significand : significand, exponent)).ToDouble();
    };
    int mismatches = 0;
    for (int i = 0; i < 2'000'000 && mismatches < 10; ++i) {
        const double a = value(i % 3 == 0 ? 126 : 30);
        double b = value(i % 3 == 0 ? 126 : 30);
        if (i % 5 == 0 && std::fabs(a) < 0x1p120)   // a near-cancelling partner
            b = Real6(-static_cast<Extended>(a) * (1.0L + std::ldexp(1.0L, -static_cast<int>(random() % 45)))).ToDouble();
        if (Fast(a, b) != Reference(a, b)) {
            ++mismatches;
            ADD_FAILURE() << std::hexfloat << a << " + " << b;
        }
    }
}

TEST(AddReal6, SumsBeyondTheExtendedSignificandKeepItsRounding)
{
    // 2^25 - 2^-15 plus 1 + 2^-14 - 2^-39 (exponents 24 apart) is 2^25 + 1 + 2^-15 - 2^-39: 65 bits.
    // The extended sum rounds it to the Real6 tie 2^25 + 1 + 2^-15, which rounds away from zero;
    // the exact sum would round down.
    const double a = 0x1p25 - 0x1p-15;
    const double b = 1 + 0x1p-14 - 0x1p-39;
    EXPECT_EQ(Fast(a, b), Reference(a, b));
    EXPECT_EQ(Fast(-a, -b), Reference(-a, -b));
    EXPECT_EQ(Bits(AddReal6(a, b)), Bits(0x1p25 + 1 + 0x1p-14));
}

TEST(AddReal6, ThirteenPlacesApartTheDoubleSumMayLandOnATie)
{
    // 2^14 - 2^-26 plus 1 + 2^-25 - 2^-39 is 2^14 + 1 + 2^-26 - 2^-39: 54 bits. The double sum rounds
    // to the Real6 tie 2^14 + 1 + 2^-26; the exact sum lies below it and rounds down to 2^14 + 1.
    const double a = 0x1p14 - 0x1p-26;
    const double b = 1 + 0x1p-25 - 0x1p-39;
    EXPECT_EQ(Fast(a, b), Reference(a, b));
    EXPECT_EQ(Fast(-a, -b), Reference(-a, -b));
    EXPECT_EQ(Bits(AddReal6(a, b)), Bits(0x1p14 + 1));
}

} // namespace
