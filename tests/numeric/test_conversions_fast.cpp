// The integer paths of ValueToText and TextToValue against the C library's conversions they
// replace, on millions of random values and texts.
#include "numeric/conversions.h"
#include "numeric/real6.h"
#include "tests/testsupport.h"

#include <gtest/gtest.h>

#include <bit>
#include <cfloat>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <locale.h>
#include <random>
#include <string>
#include <thread>

using slc::Extended;
using slctest::SeparatorScope;

namespace {

// The locale object is made on the first call and kept for the rest of the run, so both printf and
// strtold_l can use it without freeing or remaking it on each of millions of conversions.
locale_t CLocale()
{
    static const locale_t locale = newlocale(LC_ALL_MASK, "C", locale_t(0));
    return locale;
}

// ValueToText as it was written on %.17Le, kept here as the reference.
std::string PrintfValueToText(Extended value)
{
    // Zero of either sign ends here, so -0 gives "0" without a minus, and the digits below start
    // with a nonzero one.
    if (value == 0)
        return "0";
    char buffer[64];
    // uselocale changes the locale of the calling thread only. It must be put back straight after
    // the snprintf, or everything later on this thread would run under the C locale.
    const locale_t previous = uselocale(CLocale());
    std::snprintf(buffer, sizeof buffer, "%.17Le", std::fabs(value));
    uselocale(previous);
    std::string text18;
    const char *p = buffer;
    // One digit before the point and seventeen after it make eighteen digits. The loop skips the
    // point and stops on the 'e', so p + 1 is where the exponent starts.
    for (; *p && *p != 'e'; ++p)
        if (*p >= '0' && *p <= '9')
            text18 += *p;
    int exponent = std::atoi(p + 1);
    std::string digits = text18.substr(0, 15);
    // Second rounding, from eighteen digits to fifteen, by the sixteenth digit alone and half up.
    // Fifteen nines followed by .5 print as 999999999999999500 with exponent 14; the sixteenth
    // digit is 5, so the carry runs through every nine.
    if (text18[15] >= '5') {
        int i = 14;
        while (i >= 0 && digits[i] == '9')
            digits[i--] = '0';
        // All fifteen digits were nines and are now zeros. A 1 goes in front, the last zero is
        // dropped to stay at fifteen digits, and the exponent grows by one: the example above
        // becomes 1E15.
        if (i < 0) {
            digits.insert(digits.begin(), '1');
            digits.pop_back();
            ++exponent;
        } else {
            ++digits[i];
        }
    }
    // At least one digit must stay, because the code below reads digits[0].
    while (digits.size() > 1 && digits.back() == '0')
        digits.pop_back();

    const char separator = slc::DecimalSeparator();
    std::string text = value < 0 ? "-" : "";
    const int e = exponent;
    // Exponents -4 to 14 are written in plain form, the rest with an E. So 1e-4 gives 0.0001,
    // while 1e-5 gives 1E-5.
    if (e >= -4 && e <= 14) {
        if (e < 0) {
            text += '0';
            text += separator;
            text.append(static_cast<std::size_t>(-e - 1), '0');
            text += digits;
        } else {
            const std::size_t integerDigits = static_cast<std::size_t>(e) + 1;
            // No fraction is left, so no separator is written and zeros fill up to the units: 100
            // has the single digit 1 and exponent 2, which needs three integer digits and so two
            // zeros.
            if (digits.size() <= integerDigits) {
                text += digits;
                text.append(integerDigits - digits.size(), '0');
            } else {
                text += digits.substr(0, integerDigits);
                text += separator;
                text += digits.substr(integerDigits);
            }
        }
    } else {
        text += digits[0];
        if (digits.size() > 1) {
            text += separator;
            text += digits.substr(1);
        }
        // The exponent carries no plus sign and no leading zeros, unlike the printf form it was
        // read from.
        text += 'E';
        text += std::to_string(e);
    }
    return text;
}

Extended Extend(std::uint64_t significand, int exponent, bool negative)
{
    // A 64-bit integer fits the significand of an Extended, and ldexp only moves the exponent, so
    // no rounding happens within the normal range and tests control every bit of the value.
    const Extended x = std::ldexp(static_cast<Extended>(significand), exponent);
    return negative ? -x : x;
}

void ExpectSameText(Extended x)
{
    // ASSERT_EQ returns from this helper only, so a caller's loop goes on with its next value
    // after a mismatch. The value is printed in hexadecimal to show its exact bits.
    ASSERT_EQ(slc::ValueToText(x), PrintfValueToText(x)) << std::hexfloat << x;
}

TEST(ValueToTextFast, EdgeCasesMatchThePrintfDigits)
{
    const Extended cases[] = {
        1, -1, 0.5L, 10, 100, 1e15L, 1e17L, 1e18L, 1e19L, 1e-4L, 1e-5L, 9.5L, 0.1L,
        slc::Real6(0.1L), 536870912.0009765625L,   // 19 digits ending in 5: a tie at eighteen
        536870912.0029296875L,                      // the same with an odd eighteenth digit
        999999999999999.5L, 999999999999999.4L, 99999999999999.95L, 0.99999999999999995L,
        999999999999999999.0L, 999999999999999999.5L, 1e18L - 0.5L, 123456789012345678.5L,
        0x1p126L, 0x1.fffffffffep126L, 0x1p-128L, 0x1p-9L, 0x1p-30L, 0x1p-33L, 0x1p-34L,
        0x1.fffffffffffffffep200L, 0x1p-200L, 0x1p201L, 1e-300L, 1e300L,
        LDBL_MIN, LDBL_TRUE_MIN, LDBL_MAX,
    };
    for (const Extended x : cases) {
        ExpectSameText(x);
        ExpectSameText(-x);
    }
}

TEST(ValueToTextFast, AroundEveryPowerOfTen)
{
    // Where the decimal exponent changes, the first guess of the exponent is one short.
    for (int p = -45; p <= 45; ++p) {
        // Forty steps down and then eighty comparisons going up cover the values from 40 below the
        // computed power to 39 above it, so a small error of pow doesn't move the window off the
        // power.
        Extended x = std::pow(10.0L, static_cast<Extended>(p));
        for (int step = 0; step < 40; ++step)
            x = std::nextafter(x, 0.0L);
        for (int step = 0; step < 80; ++step) {
            ExpectSameText(x);
            // Real6 ends just below 2^127, about 1.7e38, so rounding values near 1e39 would throw
            // EOverflow instead of giving a value to compare.
            if (p >= -38 && p <= 38)
                ExpectSameText(slc::Real6(x));
            x = std::nextafter(x, static_cast<Extended>(INFINITY));
        }
    }
}

// `count` random Real6 values with exponents from lowest to lowest + spread - 1.
void ExpectSameTextOfRandomReal6(std::uint64_t seed, int count, int lowest, int spread)
{
    std::mt19937_64 random(seed);
    for (int i = 0; i < count; ++i) {
        // The top 40 bits of the draw with the highest one set: a full Real6 significand, from
        // 2^39 up to 2^40 - 1.
        const std::uint64_t significand = (random() >> 24) | (std::uint64_t{1} << 39);
        // Taking off 39 makes the exponent that of the leading bit. With lowest -128 and spread
        // 255 it runs from -128 to 126, the whole Real6 range, so nothing overflows.
        const int exponent = static_cast<int>(random() % static_cast<unsigned>(spread)) + lowest - 39;
        ExpectSameText(Extend(significand, exponent, random() & 1));
    }
}

TEST(ValueToTextFast, RandomReal6ValuesMatchThePrintfDigits)
{
    // Every exponent of the Real6 range: most take the integer path, the smallest the printf one.
    ExpectSameTextOfRandomReal6(15, 1000000, -128, 255);
}

TEST(ValueToTextFast, RandomExtendedValuesMatchThePrintfDigits)
{
    // Full 64-bit significands, and shorter ones whose digits end early.
    std::mt19937_64 random(16);
    for (int i = 0; i < 1000000; ++i) {
        std::uint64_t significand = random() | (std::uint64_t{1} << 63);
        // Shifting by 0 to 63 leaves significands of 64 down to 1 bits.
        significand >>= random() % 64;
        const int exponent = static_cast<int>(random() % 280) - 140 - 63;
        ExpectSameText(Extend(significand, exponent, random() & 1));
    }
}

TEST(ValueToTextFast, TheDecimalSeparatorOfTheLocale)
{
    // The reference asks DecimalSeparator() too, so both sides must pick up the comma.
    SeparatorScope comma(',');
    ExpectSameTextOfRandomReal6(17, 100000, -60, 120);
}

TEST(ValueToTextFast, DoublesGiveTheTextOfTheirExtendedValue)
{
    // Store values come as doubles; their own path reads the double's bits.
    std::mt19937_64 random(18);
    const double specials[] = {0.0, -0.0, 1e-310, -4.9e-324, DBL_MIN, DBL_MAX, 1e-20, 1e20, 0.1, -2.0};
    for (const double d : specials)
        EXPECT_EQ(slc::ValueToText(d), slc::ValueToText(static_cast<Extended>(d))) << d;
    for (int i = 0; i < 1000000; ++i) {
        const auto bits = random();
        double d = std::bit_cast<double>(bits);
        // Random bits can form an infinity or a NaN, which are replaced here. The replacement is a
        // number from 1 up to 2 scaled by 2^-100 to 2^99, well inside the Real6 range, so
        // RoundToReal6 can't overflow.
        if (!std::isfinite(d) || i % 2 == 0)   // half of them Real6 values of the store's range
            d = slc::RoundToReal6(std::ldexp(1.0L + static_cast<Extended>(bits >> 12) * 0x1p-52L,
                                             static_cast<int>(bits % 200) - 100));
        ASSERT_EQ(slc::ValueToText(d), slc::ValueToText(static_cast<Extended>(d))) << std::hexfloat << d;
    }
}

// The report's writer of many values puts the same text where it is told, specials included.
TEST(ValueToTextFast, WrittenInPlaceAsTheText)
{
    std::mt19937_64 random(19);
    const double specials[] = {0.0, -0.0, 1e-310, -4.9e-324, DBL_MIN, DBL_MAX, -DBL_MAX, 1e-5, -1.234567890123456e-300};
    // The eight spare characters keep a slightly too long text inside the array, so the length
    // check below can report it.
    char text[slc::ValueTextLongest + 8];
    for (int i = 0; i < 200000 + int(std::size(specials)); ++i) {
        const double d = i < int(std::size(specials)) ? specials[i] : std::bit_cast<double>(random());
        if (!std::isfinite(d))
            continue;
        const char *end = slc::WriteValueText(d, text);
        ASSERT_LE(std::size_t(end - text), slc::ValueTextLongest);
        // The text is taken as the range up to the returned end; no terminating NUL is expected.
        ASSERT_EQ(std::string(static_cast<const char *>(text), end), slc::ValueToText(d)) << std::hexfloat << d;
    }
}

// A thread's own separator is in force on it alone: the other threads keep the program's, and
// '\0' gives the thread back to the program's.
TEST(ValueToTextFast, AThreadsOwnSeparatorIsNotSeenByTheOthers)
{
    SeparatorScope comma(',');
    slc::SetThreadDecimalSeparator('.');
    std::string onAnother;
    Extended readOnAnother = 0;
    // The new thread has set no separator of its own. It only stores its results, and join() must
    // come before they are read.
    std::thread([&] {
        onAnother = slc::ValueToText(2.5);
        readOnAnother = slc::TextToValue("1,25");
    }).join();
    EXPECT_EQ(onAnother, "2,5");
    EXPECT_EQ(readOnAnother, 1.25L);
    EXPECT_EQ(slc::ValueToText(2.5), "2.5");
    EXPECT_EQ(slc::TextToValue("1.25"), 1.25L);
    EXPECT_EQ(slc::ThreadDecimalSeparator(), '.');
    slc::SetThreadDecimalSeparator('\0');
    EXPECT_EQ(slc::ValueToText(2.5), "2,5");
    EXPECT_EQ(slc::DecimalSeparator(), ',');
}

// strtold on the text rebuilt in the C locale's form, as TextToValue used to convert every text.
Extended Strtold(const std::string &sign, const std::string &whole, const std::string &fraction,
                 const std::string &exponent)
{
    std::string number = sign + whole + "." + fraction;
    // Without a digit strtold would convert nothing and return +0. The added zero keeps the sign:
    // "-." becomes "-.0e0", which is -0.
    if (whole.empty() && fraction.empty())
        number += '0';
    number += "e" + exponent;
    return strtold_l(number.c_str(), nullptr, CLocale());
}

std::string ExtendedBits(Extended x)
{
    // Ten bytes hold the whole extended value; the rest of a long double is padding with no
    // defined content. Comparing bits also tells -0 from 0, which == doesn't.
    unsigned char bytes[10];
    std::memcpy(bytes, &x, 10);
    std::string hex;
    char pair[3];
    // From the highest byte down, so the sign and exponent come first in a failure message.
    for (int i = 9; i >= 0; --i) {
        std::snprintf(pair, sizeof pair, "%02x", bytes[i]);
        hex += pair;
    }
    return hex;
}

void CompareRandomTexts(char separator, int count, std::uint64_t seed)
{
    SeparatorScope scope(separator);
    std::mt19937_64 random(seed);
    // Gives 0 to maxLength digits. Style 1 zeroes the first half and style 2 the second; the other
    // two styles leave every digit random.
    const auto digitString = [&](int maxLength) {
        std::string digits(static_cast<std::size_t>(random() % (maxLength + 1)), '0');
        // Runs of zeros at either end now and then: leading zeros and exact whole numbers.
        const int style = static_cast<int>(random() % 4);
        for (std::size_t j = 0; j < digits.size(); ++j) {
            const bool zero = (style == 1 && j < digits.size() / 2) || (style == 2 && j >= digits.size() / 2);
            digits[j] = zero ? '0' : static_cast<char>('0' + random() % 10);
        }
        return digits;
    };
    for (int i = 0; i < count; ++i) {
        const std::string sign = std::string(random() % 3 == 0 ? "-" : (random() % 4 == 0 ? "+" : ""));
        const std::string whole = digitString(21);
        // Without whole digits the separator is forced. The fraction may still be empty, so a lone
        // separator is tried as well and must read as zero.
        const bool hasSeparator = whole.empty() || random() % 4 != 0;
        const std::string fraction = hasSeparator ? digitString(21) : std::string();
        std::string exponent = "0";
        std::string text = std::string(random() % 3, ' ') + sign + whole;
        if (hasSeparator)
            text += separator + fraction;
        if (random() % 3 != 0) {
            // Most exponents stay below 45; one in eight goes up to 399, far outside the powers
            // that are exact in an Extended.
            const int magnitude = static_cast<int>(random() % 8 == 0 ? random() % 400 : random() % 45);
            const char *exponentSign = random() % 2 ? "-" : (random() % 2 ? "+" : "");
            text += (random() % 2 ? "E" : "e") + std::string(exponentSign) + std::to_string(magnitude);
            // The reference gets the same exponent without its plus sign, and "0" when the text
            // has none.
            exponent = (exponentSign[0] == '-' ? "-" : "") + std::to_string(magnitude);
        }
        text += std::string(random() % 2, ' ');
        ASSERT_EQ(ExtendedBits(slc::TextToValue(text)), ExtendedBits(Strtold(sign, whole, fraction, exponent)))
            << '"' << text << '"';
    }
}

TEST(TextToValueFast, RandomTextsMatchStrtold)
{
    CompareRandomTexts('.', 1000000, 21);
}

TEST(TextToValueFast, RandomTextsWithACommaMatchStrtold)
{
    CompareRandomTexts(',', 300000, 22);
}

TEST(TextToValueFast, WrittenValuesMatchStrtold)
{
    // What a series file holds: ValueToText of Real6 values of every magnitude.
    std::mt19937_64 random(23);
    for (int i = 0; i < 1000000; ++i) {
        const std::uint64_t significand = (random() >> 24) | (std::uint64_t{1} << 39);
        const int exponent = static_cast<int>(random() % 255) - 128 - 39;
        const std::string text = slc::ValueToText(Extend(significand, exponent, random() & 1));
        // strtold_l reads the written text as it stands, so this comparison needs the program's
        // separator to be a full stop.
        const Extended reference = strtold_l(text.c_str(), nullptr, CLocale());
        ASSERT_EQ(ExtendedBits(slc::TextToValue(text)), ExtendedBits(reference)) << text;
    }
}

TEST(TextToValueFast, EdgeCasesMatchStrtold)
{
    // Nineteen and twenty digits, the largest exact powers, zeros of either sign.
    const char *const cases[][4] = {
        {"", "9999999999999999999", "", "0"},
        {"", "18446744073709551615", "", "0"},
        {"", "18446744073709551616", "", "0"},
        {"-", "1", "", "27"},
        {"", "1", "", "28"},
        {"", "1", "", "46"},
        {"", "123", "", "-27"},
        {"", "123", "", "-28"},
        {"", "1000", "", "-30"},
        {"", "1000", "", "-31"},
        {"-", "0", "000", "400"},
        {"-", "", "", "0"},
        {"", "", "0000000000000000000000001", "0"},
        {"", "3", "", "-27"},
        {"", "9", "999999999999999999", "-9"},
    };
    for (const auto &c : cases) {
        // The point is written even when the fraction is empty, as in "123.e-27", so these cases
        // also cover a separator with no digits after it.
        std::string text = std::string(c[0]) + c[1] + "." + c[2] + "e" + c[3];
        EXPECT_EQ(ExtendedBits(slc::TextToValue(text)), ExtendedBits(Strtold(c[0], c[1], c[2], c[3]))) << text;
    }
}

} // namespace
