#include "analysis/formatfixed.h"
#include "numeric/errors.h"
#include "seriesbuilder.h"

#include <gtest/gtest.h>

#include <limits>

using slc::Extended;
using slctest::SeparatorScope;
using slc::FormatFixed;

namespace {

struct Case {
    Extended value;
    int precision;
    int digits;
    const char *text;
};

void ExpectTexts(const Case *begin, const Case *end)
{
    for (const Case *c = begin; c != end; ++c)
        EXPECT_EQ(FormatFixed(c->value, c->precision, c->digits), c->text)
            << static_cast<double>(c->value) << " " << c->precision << " " << c->digits;
}

TEST(FormatFixed, FixedNotation)
{
    const Case cases[] = {
        {3.0L, 5, 5, "3.00000"},
        {12.3456L, 5, 5, "12.34600"},            // five significant digits, padded to five decimals
        {0.000123456L, 5, 5, "0.00012"},         // five decimals at most
        {1.5453348L, 6, 6, "1.545330"},
        {-4.7000967L, 6, 6, "-4.700100"},
        {-4.4206317119678715L, 6, 6, "-4.420630"},
        {0.65465367070828506L, 6, 6, "0.654654"},
        {2.2103158559839358L, 6, 6, "2.210320"}, // 2.210315|8 rounds up
        {123.456789L, 5, 5, "123.46000"},
        {0.0123456789L, 5, 5, "0.01235"},        // e = -1: four significant digits fit in five decimals
        {99999.49L, 5, 5, "99999.00000"},
        {9.9999996L, 6, 6, "10.000000"},         // the carry adds an integer digit
        {0.000006L, 5, 5, "0.00001"},            // e + d = 0: rounds at c1 itself
        {0.000004L, 5, 5, "0.00000"},
        {0.0L, 5, 5, "0.00000"},
        {-0.0L, 5, 5, "0.00000"},
        {7.25L, 5, 0, "7"},                      // no decimals, no separator
        {0.0L, 5, 0, "0"},
    };
    ExpectTexts(std::begin(cases), std::end(cases));
}

TEST(FormatFixed, HalfUpOnTheExactExpansion)
{
    // Dyadic values whose decimal expansion ends exactly on a 5.
    const Case cases[] = {
        {0.5L, 5, 0, "1"},
        {2.5L, 5, 0, "3"},                       // half up, not to even
        {0.125L, 5, 2, "0.13"},
        {-0.125L, 5, 2, "-0.13"},
        {0.375L, 2, 5, "0.38000"},               // the precision cuts before the decimals do
        {1.0L - 0x1p-64L, 18, 18, "1.000000000000000000"},   // 0.99999999999999999994...
        {0.1L, 18, 18, "0.100000000000000000"},  // the extended 0.1 is 0.1000000000000000000013...
        {1.0L / 3.0L, 30, 25, "0.333333333333333333"},        // precision and digits stop at 18
    };
    ExpectTexts(std::begin(cases), std::end(cases));
}

TEST(FormatFixed, NegativeValueRoundingToZeroHasNoMinus)
{
    const Case cases[] = {
        {-0.000001L, 5, 5, "0.00000"},
        {-0.000004L, 5, 5, "0.00000"},
        {-0x1p-70L, 6, 6, "0.000000"},
        {-0.4L, 5, 0, "0"},
        {-0.000006L, 5, 5, "-0.00001"},          // rounds away from zero: keeps the minus
    };
    ExpectTexts(std::begin(cases), std::end(cases));
}

TEST(FormatFixed, ExponentFormBeyondThePrecision)
{
    const Case cases[] = {
        {123456.7L, 5, 5, "1.2346E5"},
        {-123456.7L, 5, 5, "-1.2346E5"},
        {100000.0L, 5, 5, "1E5"},
        {99999.5L, 5, 5, "1E5"},                 // 10^5 - 0.5 carries into a sixth digit
        {120000.0L, 5, 5, "1.2E5"},              // no trailing zeros
        {1e20L, 5, 5, "1E20"},
        {0x1.fffffffffep126L, 5, 5, "1.7014E38"},   // the largest Real6, 1.70141183e38
        {1e300L, 5, 5, "1E300"},
        {1234567.0L, 6, 6, "1.23457E6"},
    };
    ExpectTexts(std::begin(cases), std::end(cases));
}

TEST(FormatFixed, UsesTheLocaleSeparator)
{
    SeparatorScope comma(',');
    EXPECT_EQ(FormatFixed(3.0L, 5, 5), "3,00000");
    EXPECT_EQ(FormatFixed(-4.7000967L, 6, 6), "-4,700100");
    EXPECT_EQ(FormatFixed(123456.7L, 5, 5), "1,2346E5");
    EXPECT_EQ(FormatFixed(0.0L, 5, 5), "0,00000");
}

TEST(FormatFixed, NotANumberIsAnError)
{
    using slctest::Failure;
    EXPECT_EQ(Failure<slc::EInvalidOp>([] { FormatFixed(std::numeric_limits<Extended>::quiet_NaN(), 5, 5); }),
              "Invalid floating point operation");
    EXPECT_EQ(Failure<slc::EOverflow>([] { FormatFixed(-std::numeric_limits<Extended>::infinity(), 5, 5); }),
              "Floating point overflow");
}

} // namespace
