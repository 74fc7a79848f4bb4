#include "numeric/conversions.h"
#include "numeric/errors.h"
#include "numeric/real6.h"
#include "tests/testsupport.h"

#include <gtest/gtest.h>

#include <bit>
#include <string>

using slc::Extended;
using slctest::SeparatorScope;

namespace {

std::string Swap(std::string s, char separator)
{
    for (char &c : s)
        if (c == '.')
            c = separator;
    return s;
}

std::string ConversionError(std::string_view text, bool integer = false)
{
    try {
        if (integer)
            slc::TextToInt(text);
        else
            slc::TextToValue(text);
    } catch (const slc::EConvertError &e) {
        return e.what();
    }
    return "accepted";
}

class BothSeparators : public ::testing::TestWithParam<char> {
protected:
    SeparatorScope scope{GetParam()};
    std::string S(const std::string &s) const { return Swap(s, GetParam()); }
};
INSTANTIATE_TEST_SUITE_P(Separators, BothSeparators, ::testing::Values('.', ','));

TEST_P(BothSeparators, TypedValuesComeBackAsTheStoreHoldsThem)
{
    // The digits that a typed value shows after it has been stored as a Real6.
    const std::pair<const char *, const char *> cases[] = {
        {"0.1", "0.100000000000023"},
        {"0.2", "0.200000000000045"},
        {"1.1", "1.10000000000036"},
        {"3.14159", "3.14158999999927"},
        {"100.5", "100.5"},
        {"999999999999999", "1E15"},   // fifteen nines need more than 40 bits
        {"-7", "-7"},
    };
    for (const auto &[typed, shown] : cases) {
        const slc::Real6 stored(slc::TextToValue(S(typed)));
        const std::string text = slc::ValueToText(stored);
        EXPECT_EQ(text, S(shown)) << typed;
        // The shown text stores the same number again.
        EXPECT_EQ(slc::Real6(slc::TextToValue(text)).ToDouble(), stored.ToDouble()) << typed;
    }
}

TEST_P(BothSeparators, GeneralFormatOfTheSeriesFile)
{
    const std::pair<Extended, const char *> cases[] = {
        {2, "2"},
        {-0.5, "-0.5"},
        {slc::Real6(0.1L), "0.100000000000023"},
        {0x1p-14L, "6.103515625E-5"},
        {0x1p70L, "1.18059162071741E21"},
        {0, "0"},
        {0.0001L, "0.0001"},                // exponent -4 is still fixed
        {0.00001L, "1E-5"},
        {123456789012345.0L, "123456789012345"},
        {1e15L, "1E15"},
        {1234567890123456.0L, "1.23456789012346E15"},
        {-2.5e-300L, "-2.5E-300"},
        {0.9999999999999996L, "1"},        // rounding carries into a new leading digit
        {1e4000L, "1E4000"},
        {12.5L, "12.5"},
        {0.012L, "0.012"},
    };
    for (const auto &[value, text] : cases)
        EXPECT_EQ(slc::ValueToText(value), S(text)) << static_cast<double>(value);
}

TEST(Conversions, EighteenDigitsThenFifteen)
{
    // 0.1234567890123449999 rounds to 18 digits as ...345000 and then to 15 as ...345;
    // 1.000000000000004999 becomes ...0050 at 18 digits, whose 16th digit 5 rounds up.
    EXPECT_EQ(slc::ValueToText(1.000000000000004999L), "1.00000000000001");
    EXPECT_EQ(slc::ValueToText(1.000000000000004L), "1");
}

TEST_P(BothSeparators, TextToValueGrammar)
{
    const std::pair<const char *, Extended> accepted[] = {
        {"1.5", 1.5L},
        {"  1.5  ", 1.5L},
        {"+2", 2},
        {"-2.", -2},
        {".5", 0.5L},
        {".", 0},                    // a lone separator reads as 0
        {"-.", 0},
        {"1e3", 1000},
        {"1E+3", 1000},
        {"2.5e-1", 0.25L},
        {"1e", 1},                   // the exponent's digits may be missing
        {"1e-", 1},
        {".e5", 0},
        {"1e0499", 1e499L},
        {"1e-4999", 0},              // underflow is no error
        {"00012", 12},
    };
    for (const auto &[text, value] : accepted)
        EXPECT_EQ(slc::TextToValue(S(text)), value) << text;

    const char *refused[] = {
        "", " ", "+", "-", "e5", "1.5.", "1 5", "1,000.5", "\t1", "1\t", "0x10", "1e5000",
        "1e9999", "1e+5000", "1e-5000", "1.0d", "inf", "nan", "--1", "1e+-3", "1ee3", "١",
    };
    for (const char *text : refused) {
        const std::string t = S(text);
        // Under "," the text "1,000.5" becomes "1,000,5", still refused.
        EXPECT_EQ(ConversionError(t), "'" + t + "' is not a valid floating point value") << t;
    }
}

TEST(Conversions, OtherLocalesSeparatorIsRefused)
{
    {
        SeparatorScope comma(',');
        EXPECT_EQ(ConversionError("0.5"), "'0.5' is not a valid floating point value");
    }
    EXPECT_EQ(ConversionError("0,5"), "'0,5' is not a valid floating point value");
}

TEST(Conversions, ExponentDigitsStopAtFiveHundred)
{
    // Digits are read while the exponent so far is below 500: 4999 is read whole and is out
    // of range; 5000 leaves a digit over.
    EXPECT_EQ(ConversionError("1e4999"), "'1e4999' is not a valid floating point value");
    EXPECT_EQ(slc::TextToValue("1e-4950"), 1e-4950L);
    EXPECT_EQ(slc::TextToValue("0.0000000001e500"), 1e490L);
    EXPECT_EQ(slc::TextToValue("1e0500"), 1e500L);
}

TEST(Conversions, WholeNumbers)
{
    const std::pair<const char *, std::int32_t> accepted[] = {
        {"05", 5}, {"50", 50}, {"  7", 7}, {"-3", -3}, {"+12", 12}, {"2147483647", 2147483647},
        {"-2147483648", -2147483647 - 1}, {"000000000000000001", 1},
    };
    for (const auto &[text, value] : accepted)
        EXPECT_EQ(slc::TextToInt(text), value) << text;

    const char *refused[] = {"", " ", "0 ", " 0 ", "-", "+", "1.5", "2147483648", "-2147483649",
        "99999999999999999999", "$1F", "1e2", "\t5", "5a"};
    for (const char *text : refused)
        EXPECT_EQ(ConversionError(text, true), std::string("'") + text + "' is not a valid integer value");
}

} // namespace
