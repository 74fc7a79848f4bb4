#include "analysis/normalintegral.h"
#include "seriesbuilder.h"

#include <gtest/gtest.h>

#include <cmath>

using slc::Extended;
using slc::NormalIntegral;
using slc::Real6;
using slctest::Bits;

namespace {

double Integral(Extended x) { return NormalIntegral(Real6(x)).ToDouble(); }

// The expected bits come from this midpoint rule and were cross-checked against
// 0.5 * erfl(x / sqrtl(2)): every one agrees to within 1.1e-8 (the midpoint rule's own error plus
// the Real6 roundings of the sum), and to the eight digits of the values quoted beside them.
TEST(NormalIntegral, MidpointRuleValues)
{
    struct Case {
        Extended x;
        double expected;
    } cases[] = {
        {0.001L, 0x1.a2523d5488p-12},   // one term: 0.001 * e^(-0.0005^2/2) / sqrt(2 pi), 0.00039894223
        {1.0L, 0x1.5d897ad126p-2},      // 1000 terms, 0.34134476; erf gives 0.34134475
        {1.645L, 0x1.ccd0c23e72p-2},    // 0.45001510
        {1.96L, 0x1.e666f3f884p-2},     // 0.47500211
        {2.0L, 0x1.e8b430c97ep-2},      // 0.47724987
        {3.0L, 0x1.fe9e21e85ep-2},      // 0.49865010
        {5.0L, 0x1.ffffecc1c8p-2},      // 5000 terms, 0.49999971, below 0.5
    };
    for (const Case &c : cases)
        EXPECT_EQ(Bits(Integral(c.x)), Bits(c.expected)) << static_cast<double>(c.x);
}

TEST(NormalIntegral, NoTermAtOrBelowTheFirstMidpoint)
{
    const Extended firstMidpoint = 0x1.0624dd2f1ap-11L;   // 0.0005 rounded to Real6, just below it
    EXPECT_EQ(Real6(0.0005L).ToDouble(), static_cast<double>(firstMidpoint));
    for (Extended x : {0.0L, -0.0L, 0.0004L, 0.0005L, -1.0L, -7.0L})
        EXPECT_EQ(Bits(Integral(x)), Bits(0.0)) << static_cast<double>(x);
    // The comparison with the midpoint is strict: one Real6 step above it is the first term.
    EXPECT_EQ(Bits(Integral(firstMidpoint + 0x1p-50L)), Bits(Integral(0.001L)));
}

TEST(NormalIntegral, AboveFiveIsExactlyOneHalf)
{
    for (Extended x : {5.0L + 0x1p-37L, 5.5L, 1e30L})   // 5 + 2^-37 is the next Real6 after 5
        EXPECT_EQ(Bits(Integral(x)), Bits(0.5)) << static_cast<double>(x);
}

TEST(NormalIntegral, NeverDecreasesAndNeverExceedsOneHalf)
{
    double previous = 0.0;
    for (int i = 0; i <= 530; ++i) {
        const double p = Integral(i * 0.01L);
        EXPECT_GE(p, previous) << i;
        EXPECT_LE(p, 0.5) << i;
        previous = p;
    }
}

TEST(NormalIntegral, StepFunctionOfTheMidpoints)
{
    // Between two midpoints the number of terms does not change: 1.6446 and 1.6454 both take
    // the 1645 midpoints up to 1.6445.
    EXPECT_EQ(Bits(Integral(1.6446L)), Bits(Integral(1.6454L)));
    EXPECT_EQ(Bits(Integral(1.6446L)), Bits(Integral(1.645L)));
    EXPECT_LT(Integral(1.6444L), 0.45);   // 1644 terms
    EXPECT_GT(Integral(1.6446L), 0.45);   // 1645 terms, although the exact integral to 1.6446 is below 0.45
}

} // namespace
