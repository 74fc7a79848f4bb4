// The inline Real6 rounding against the full one it stands in front of.
#include "numeric/errors.h"
#include "numeric/real6.h"
#include "tests/testsupport.h"

#include <gtest/gtest.h>

#include <cmath>
#include <random>
#include <string>

using slc::Extended;

namespace {

// Turns either outcome into text, the bits of the result or the message of the error, so one
// comparison checks that both functions return the same double or fail alike.
std::string Rounded(double (*round)(Extended), Extended x)
{
    try {
        return std::to_string(slctest::Bits(round(x)));
    } catch (const slc::Error &e) {
        return e.what();
    }
}

TEST(Real6Inline, MatchesTheFullRoundingOnRandomExtendedValues)
{
    // Every exponent near and inside the Real6 range, with significands that carry on rounding.
    std::mt19937_64 random(9);
    for (int i = 0; i < 2000000; ++i) {
        std::uint64_t significand = random() | (std::uint64_t{1} << 63);
        // Forty bits are kept, 63 down to 24, and bit 23 is the half. With no shift all of these
        // are ones, so rounding carries through to the next power of two.
        if (i % 4 == 0)
            significand |= ~((std::uint64_t{1} << 23) - 1) >> (random() % 3);   // ones up to the cut
        // From -140 to 139, past both ends of the Real6 range of -128 to 126, so underflow to zero
        // and overflow are compared too.
        const int exponent = static_cast<int>(random() % 280) - 140;
        Extended x = std::ldexp(static_cast<Extended>(significand), exponent - 63);
        if (random() & 1)
            x = -x;
        ASSERT_EQ(Rounded(slc::RoundToReal6, x), Rounded(slc::detail::RoundToReal6AnyValue, x))
            << std::hexfloat << x;
    }
}

TEST(Real6Inline, MatchesTheFullRoundingAtTheEdges)
{
    const Extended cases[] = {
        0.0L, -0.0L, 0x1p-128L, 0x1.ffffffffffp-129L, 0x1.ffffffffff8p-129L, 0x1p-129L,
        0x1.fffffffffep126L, 0x1.fffffffffefp126L, 0x1.ffffffffff8p126L, 0x1p127L,
        0x1.ffffffffff8p0L, 0x1.ffffffffff7fffffep0L, 1e-4940L, HUGE_VALL, -HUGE_VALL, NAN,
    };
    // Each edge is tried with both signs, as ties go away from zero on either side.
    for (const Extended x : cases) {
        EXPECT_EQ(Rounded(slc::RoundToReal6, x), Rounded(slc::detail::RoundToReal6AnyValue, x)) << std::hexfloat << x;
        EXPECT_EQ(Rounded(slc::RoundToReal6, -x), Rounded(slc::detail::RoundToReal6AnyValue, -x)) << std::hexfloat << x;
    }
}

} // namespace
