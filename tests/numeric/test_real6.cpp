#include "numeric/errors.h"
#include "numeric/real6.h"

#include "tests/testsupport.h"

#include <gtest/gtest.h>

#include <bit>
#include <cmath>

using slc::Extended;
using slc::RoundToReal6;

namespace {

using slctest::Bits;

TEST(Real6, RoundsToFortyBitsWithTiesAwayFromZero)
{
    struct Case {
        Extended in;
        double out;
    } cases[] = {
        {0.1L, 0x1.999999999ap-4},                        // 0.1 to 40 bits: ...9999|99 rounds up
        {1.0L + 0x1p-40L, 1.0 + 0x1p-39},                 // exact tie goes away from zero
        {-(1.0L + 0x1p-40L), -(1.0 + 0x1p-39)},
        {1.0L + 0x1p-40L - 0x1p-63L, 1.0},                // just below the tie
        {1.0L + 0x1p-39L + 0x1p-40L, 1.0 + 0x1p-38},      // tie on an odd last bit also goes up
        {0x1.ffffffffffp0L, 2.0},                         // carry into the exponent
        {0.0L, 0.0},
        {-0.0L, 0.0},
        {0x1p-128L, 0x1p-128},                            // smallest Real6
        {0x1.ffffffffffffp-129L, 0x1p-128},               // below 2^-128 but rounds up to it
        {0x1p-129L, 0.0},                                 // underflow is silent
        {-0x1p-200L, 0.0},
        {0x1p-16400L, 0.0},                               // an extended denormal
        {0x1.fffffffffep126L, 0x1.fffffffffep126},        // largest Real6
        {0x1.fffffffffe7fp126L, 0x1.fffffffffep126},      // rounds down onto the largest
    };
    for (const Case &c : cases)
        EXPECT_EQ(Bits(RoundToReal6(c.in)), Bits(c.out)) << static_cast<double>(c.in);
}

TEST(Real6, OverflowBeyondTheLargestValue)
{
    // Rounds up past the largest Real6, so the rounded value is out of range.
    for (Extended x : {0x1.ffffffffff8p126L, 0x1p127L, -0x1p127L, 1e4000L}) {
        try {
            RoundToReal6(x);
            FAIL() << "no overflow";
        } catch (const slc::EOverflow &e) {
            EXPECT_STREQ(e.what(), "Floating point overflow");
        }
    }
}

TEST(Real6, ByteLayoutBothWays)
{
    struct Case {
        double value;
        std::array<std::uint8_t, 6> bytes;
    } cases[] = {
        {0.0, {0, 0, 0, 0, 0, 0}},
        {1.0, {129, 0, 0, 0, 0, 0}},
        {-1.5, {129, 0, 0, 0, 0, 0xC0}},                   // sign bit, then the top fraction bit
        {2.0, {130, 0, 0, 0, 0, 0}},
        {1.0 + 0x1p-39, {129, 1, 0, 0, 0, 0}},            // least significant fraction bit first
        {0x1p-128, {1, 0, 0, 0, 0, 0}},
        {0x1.fffffffffep126, {255, 0xff, 0xff, 0xff, 0xff, 0x7f}},
    };
    for (const Case &c : cases) {
        const slc::Real6 r(c.value);
        EXPECT_EQ(r.Bytes(), c.bytes) << c.value;
        EXPECT_EQ(Bits(slc::Real6::FromBytes(c.bytes).ToDouble()), Bits(c.value)) << c.value;
    }
}

TEST(Real6, ReadingBackIsExact)
{
    const slc::Real6 r(3.14159L);
    const Extended widened = r;
    EXPECT_EQ(widened, static_cast<Extended>(r.ToDouble()));
    EXPECT_EQ(Bits(slc::Real6(widened).ToDouble()), Bits(r.ToDouble()));
}

} // namespace
