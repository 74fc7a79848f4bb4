#include "conversions.h"

#include "errors.h"

#include <algorithm>
#include <array>
#include <atomic>
#include <bit>
#include <clocale>
#include <cmath>
#include <cstdio>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <locale.h>

namespace slc {

namespace {

// Relaxed is enough: the separator orders no other memory, and the window's thread is the only
// one that changes it while others run.
std::atomic<char> g_separator{'.'};
thread_local char t_separator = '\0';

// The C library's own locale follows the environment once Qt starts; every number that
// crosses it here is written and read in the "C" locale.
locale_t CLocale()
{
    static const locale_t locale = newlocale(LC_ALL_MASK, "C", locale_t(0));
    return locale;
}

// |value| rounded to 18 significant decimal digits (to nearest, ties to even): the digits as a
// whole number from 10^17 to below 10^18, and the decimal exponent of the first digit.
struct Digits18 {
    std::uint64_t digits = 0;
    int exponent = 0;
};

constexpr std::uint64_t kTen17 = 100000000000000000ull;
constexpr std::uint64_t kTen18 = 1000000000000000000ull;

// The C library's exact conversion, for every magnitude that the integer one below leaves out.
Digits18 PrintedDigits(Extended magnitude)
{
    char buffer[64];
    const locale_t previous = uselocale(CLocale());
    std::snprintf(buffer, sizeof buffer, "%.17Le", magnitude);
    uselocale(previous);
    Digits18 d;
    const char *p = buffer;
    for (; *p && *p != 'e'; ++p)
        if (IsDigit(*p))
            d.digits = d.digits * 10 + static_cast<std::uint64_t>(*p - '0');
    d.exponent = std::atoi(p + 1);
    return d;
}

using UInt128 = unsigned __int128;

constexpr int BitLength(UInt128 x)
{
    const auto high = static_cast<std::uint64_t>(x >> 64);
    return high ? 128 - std::countl_zero(high) : 64 - std::countl_zero(static_cast<std::uint64_t>(x));
}

constexpr auto kPowersOfTen = [] {
    std::array<UInt128, 39> powers{};
    powers[0] = 1;
    for (std::size_t i = 1; i < powers.size(); ++i)
        powers[i] = powers[i - 1] * 10;
    return powers;
}();

constexpr auto kPowerOfTenBits = [] {
    std::array<int, 39> bits{};
    for (std::size_t i = 0; i < bits.size(); ++i)
        bits[i] = BitLength(kPowersOfTen[i]);
    return bits;
}();

// The same digits in integer arithmetic: the magnitude m * 2^q (m not 0) is scaled by 10^(17 - e)
// as the fraction num / den of two integers below 2^127, and the quotient rounded on its
// remainder. False where that does not fit (magnitudes far from 1).
bool IntegerDigits(std::uint64_t m, int q, Digits18 &d)
{
    const int zeros = std::countr_zero(m);
    m >>= zeros;
    q += zeros;
    const int bits = 64 - std::countl_zero(m);
    const int k = q + bits - 1;   // 2^k <= |value| < 2^(k + 1)
    if (k < -200 || k > 200)
        return false;
    // floor(k * log10(2)), exact for |k| <= 1650: 10^e <= |value| < 10^(e + 2).
    int e = (k * 78913) >> 18;
    const int p = 17 - e;
    if (p > 38 || p < -38)
        return false;
    UInt128 num = m;
    UInt128 den = 1;
    if (p >= 0) {
        if (bits + kPowerOfTenBits[static_cast<std::size_t>(p)] > 127)
            return false;
        num *= kPowersOfTen[static_cast<std::size_t>(p)];
    } else {
        den = kPowersOfTen[static_cast<std::size_t>(-p)];
    }
    if (q >= 0) {
        if (BitLength(num) + q > 127)
            return false;
        num <<= q;
    } else {
        if (BitLength(den) - q > 126)
            return false;
        den <<= -q;
    }
    // den is a power of two unless |value| >= 10^18.
    UInt128 quotient = 0;
    UInt128 remainder = 0;
    if ((den & (den - 1)) == 0) {
        quotient = num >> (BitLength(den) - 1);
        remainder = num & (den - 1);
    } else {
        quotient = num / den;
        remainder = num % den;
    }
    // The quotient lies from 10^17 to below 10^19, the remainder below den.
    auto digits = static_cast<std::uint64_t>(quotient);
    bool up = false;
    if (digits >= kTen18) {
        // One digit too many: it joins the remainder, and the digit decides unless it is a 5.
        const std::uint64_t dropped = digits % 10;
        digits /= 10;
        ++e;
        up = dropped > 5 || (dropped == 5 && (remainder != 0 || (digits & 1) != 0));
    } else {
        const UInt128 twice = remainder << 1;
        up = twice > den || (twice == den && (digits & 1) != 0);
    }
    digits += up ? 1 : 0;
    if (digits == kTen18) {
        digits = kTen17;
        ++e;
    }
    d.digits = digits;
    d.exponent = e;
    return true;
}

// The digits of a normal extended magnitude; the C library's for any other.
Digits18 SignificantDigits(Extended magnitude)
{
    std::uint64_t m = 0;
    std::uint16_t signExponent = 0;
    SplitExtended(magnitude, m, signExponent);
    const int biased = signExponent & 0x7fff;
    Digits18 d;
    if (biased == 0 || biased == 0x7fff || (m >> 63) == 0 || !IntegerDigits(m, biased - 16383 - 63, d))
        d = PrintedDigits(magnitude);
    return d;
}

constexpr long double kExactPowersOfTen[] = {
    1e0L, 1e1L, 1e2L, 1e3L, 1e4L, 1e5L, 1e6L, 1e7L, 1e8L, 1e9L, 1e10L, 1e11L, 1e12L, 1e13L,
    1e14L, 1e15L, 1e16L, 1e17L, 1e18L, 1e19L, 1e20L, 1e21L, 1e22L, 1e23L, 1e24L, 1e25L, 1e26L, 1e27L};
// 10^27 = 2^27 * 5^27 and 5^27 < 2^63: every power up to it is exact in extended precision.
constexpr int kLargestExactPower = 27;

// The value of digits * 10^scale (digits a whole number below 2^64, `negative` its sign) when one
// correctly rounded multiplication or division of two exact extended numbers gives it: that is
// the correctly rounded value, the one strtold gives. False when the power of ten is not exact.
bool ScaledExactly(std::uint64_t digits, std::int64_t scale, bool negative, Extended &value)
{
    if (digits == 0) {
        value = negative ? -0.0L : 0.0L;
        return true;
    }
    for (; scale > kLargestExactPower && digits <= UINT64_MAX / 10; --scale)
        digits *= 10;
    for (; scale < -kLargestExactPower && digits % 10 == 0; ++scale)
        digits /= 10;
    if (scale > kLargestExactPower || scale < -kLargestExactPower)
        return false;
    Extended whole = static_cast<Extended>(digits);
    if (negative)
        whole = -whole;
    value = scale >= 0 ? whole * kExactPowersOfTen[scale] : whole / kExactPowersOfTen[-scale];
    return true;
}

// Eight characters at once, the first in the lowest byte.
std::uint64_t LoadEight(const char *p)
{
    std::uint64_t v = 0;
    std::memcpy(&v, p, 8);
    return v;
}

constexpr bool kLittleEndian = std::endian::native == std::endian::little;

bool AllEightDigits(std::uint64_t v)
{
    // A byte above '9' carries into its top bit when 0x46 is added, one below '0' borrows.
    return (((v + 0x4646464646464646) | (v - 0x3030303030303030)) & 0x8080808080808080) == 0;
}

// The value of eight digit characters, by pairs, then fours, then the eight.
std::uint64_t EightDigitsValue(std::uint64_t v)
{
    v -= 0x3030303030303030;
    v = v * 10 + (v >> 8);
    return (((v & 0x000000ff000000ff) * (100 + (1000000ull << 32)))
            + (((v >> 16) & 0x000000ff000000ff) * (1 + (10000ull << 32)))) >> 32;
}

// The end of the run of digits that starts at i.
std::size_t DigitRunEnd(std::string_view text, std::size_t i)
{
    if constexpr (kLittleEndian) {
        while (i + 8 <= text.size() && AllEightDigits(LoadEight(text.data() + i)))
            i += 8;
    }
    while (i < text.size() && IsDigit(text[i]))
        ++i;
    return i;
}

// The digits of `whole` and `fraction` as one whole number, when there are at most 19 of them
// after the leading zeros.
bool GatherDigits(std::string_view whole, std::string_view fraction, std::uint64_t &digits)
{
    std::size_t significant = 0;
    for (std::string_view run : {whole, fraction}) {
        if (digits == 0)
            run.remove_prefix(std::min(run.find_first_not_of('0'), run.size()));
        significant += run.size();
        if (significant > 19)
            return false;
        std::size_t i = 0;
        if constexpr (kLittleEndian) {
            for (; i + 8 <= run.size(); i += 8)
                digits = digits * 100000000 + EightDigitsValue(LoadEight(run.data() + i));
        }
        for (; i < run.size(); ++i)
            digits = digits * 10 + static_cast<std::uint64_t>(run[i] - '0');
    }
    return true;
}

// Writes the decimal digits of `digits` and returns their count.
int WriteDigits(std::uint64_t digits, char *out)
{
    char reversed[20];
    int count = 0;
    do {
        reversed[count++] = static_cast<char>('0' + digits % 10);
        digits /= 10;
    } while (digits != 0);
    for (int i = 0; i < count; ++i)
        out[i] = reversed[count - 1 - i];
    return count;
}

constexpr auto kDigitPairs = [] {
    std::array<char, 200> pairs{};
    for (int i = 0; i < 100; ++i) {
        pairs[2 * i] = static_cast<char>('0' + i / 10);
        pairs[2 * i + 1] = static_cast<char>('0' + i % 10);
    }
    return pairs;
}();

// Writes v (below 10^4) as exactly four digits.
void WriteFourDigits(std::uint32_t v, char *out)
{
    std::memcpy(out, &kDigitPairs[2 * (v / 100)], 2);
    std::memcpy(out + 2, &kDigitPairs[2 * (v % 100)], 2);
}

// Writes the fifteen digits of v (from 10^14 to below 10^15) in four independent pieces, and
// returns their count without the trailing zeros.
int WriteFifteenDigits(std::uint64_t v, char *out)
{
    const auto high = static_cast<std::uint32_t>(v / 100000000);   // seven digits
    const auto low = static_cast<std::uint32_t>(v % 100000000);    // eight digits
    char digits[16];
    WriteFourDigits(high / 10000, digits);   // a leading zero, dropped below
    WriteFourDigits(high % 10000, digits + 4);
    WriteFourDigits(low / 10000, digits + 8);
    WriteFourDigits(low % 10000, digits + 12);
    int count = 15;
    while (count > 1 && digits[count] == '0')
        --count;
    std::memcpy(out, digits + 1, static_cast<std::size_t>(count));
    return count;
}

} // namespace

char DecimalSeparator()
{
    const char own = t_separator;
    return own != '\0' ? own : g_separator.load(std::memory_order_relaxed);
}
void SetDecimalSeparator(char separator) { g_separator.store(separator, std::memory_order_relaxed); }
void SetThreadDecimalSeparator(char separator) { t_separator = separator; }
char ThreadDecimalSeparator() { return t_separator; }

namespace {

// The text of a non-zero value from its eighteen digits. Fifteen digits are taken with a
// sixteenth digit of 5 or more rounding up: the two steps can differ from one rounding to
// fifteen, and saved files depend on the result.
char *DigitsToText(const Digits18 &d, bool negative, char *text)
{
    const char separator = DecimalSeparator();
    std::uint64_t fifteen = d.digits / 1000 + (d.digits % 1000 >= 500 ? 1 : 0);
    int e = d.exponent;
    if (fifteen == kTen18 / 1000) {
        fifteen /= 10;
        ++e;
    }
    char digits[16];
    const int count = WriteFifteenDigits(fifteen, digits);

    char *out = text;
    if (negative)
        *out++ = '-';
    const auto put = [&](const char *from, int n) {
        std::memcpy(out, from, static_cast<std::size_t>(n));
        out += n;
    };
    const auto zeros = [&](int n) {
        std::memset(out, '0', static_cast<std::size_t>(n));
        out += n;
    };
    if (e >= -4 && e <= 14) {
        if (e < 0) {
            *out++ = '0';
            *out++ = separator;
            zeros(-e - 1);
            put(digits, count);
        } else if (count <= e + 1) {
            put(digits, count);
            zeros(e + 1 - count);
        } else {
            put(digits, e + 1);
            *out++ = separator;
            put(digits + e + 1, count - e - 1);
        }
    } else {
        *out++ = digits[0];
        if (count > 1) {
            *out++ = separator;
            put(digits + 1, count - 1);
        }
        *out++ = 'E';
        if (e < 0)
            *out++ = '-';
        char exponent[8];
        put(exponent, WriteDigits(static_cast<std::uint64_t>(e < 0 ? -e : e), exponent));
    }
    return out;
}

std::string DigitsToText(const Digits18 &d, bool negative)
{
    char text[ValueTextLongest];
    return std::string(text, DigitsToText(d, negative, text));
}

} // namespace

std::string ValueToText(Extended value)
{
    if (value == 0)
        return "0";
    if (std::isnan(value))
        throw EInvalidOp();
    if (std::isinf(value))
        throw EOverflow();
    return DigitsToText(SignificantDigits(std::fabs(value)), value < 0);
}

std::string ValueToText(double value)
{
    const auto bits = std::bit_cast<std::uint64_t>(value);
    const int biased = static_cast<int>((bits >> 52) & 0x7ff);
    Digits18 d;
    // A normal double's bits as they are; zeros, denormals, infinities and NaN as extended.
    if (biased == 0 || biased == 0x7ff
        || !IntegerDigits((bits & ((std::uint64_t{1} << 52) - 1)) | (std::uint64_t{1} << 52), biased - 1075, d))
        return ValueToText(static_cast<Extended>(value));
    return DigitsToText(d, (bits >> 63) != 0);
}

char *WriteValueText(double value, char *text)
{
    const auto bits = std::bit_cast<std::uint64_t>(value);
    const int biased = static_cast<int>((bits >> 52) & 0x7ff);
    Digits18 d;
    if (biased == 0 || biased == 0x7ff
        || !IntegerDigits((bits & ((std::uint64_t{1} << 52) - 1)) | (std::uint64_t{1} << 52), biased - 1075, d)) {
        const std::string written = ValueToText(static_cast<Extended>(value));
        std::memcpy(text, written.data(), written.size());
        return text + written.size();
    }
    return DigitsToText(d, (bits >> 63) != 0, text);
}

Extended TextToValue(std::string_view text)
{
    const auto fail = [&]() { return EConvertError::NotFloat(text); };
    std::size_t i = 0;
    const std::size_t n = text.size();
    const auto digitRun = [&]() {
        const std::size_t start = i;
        i = DigitRunEnd(text, i);
        return text.substr(start, i - start);
    };
    while (i < n && text[i] == ' ')
        ++i;

    std::string_view sign;
    if (i < n && (text[i] == '+' || text[i] == '-'))
        sign = text.substr(i++, 1);
    const std::string_view whole = digitRun();
    bool separator = false;
    std::string_view fraction;
    if (i < n && text[i] == DecimalSeparator()) {
        ++i;
        separator = true;
        fraction = digitRun();
    }
    if (whole.empty() && !separator)
        throw fail();

    bool negativeExponent = false;
    int exponent = 0;
    if (i < n && (text[i] == 'E' || text[i] == 'e')) {
        ++i;
        if (i < n && (text[i] == '+' || text[i] == '-'))
            negativeExponent = text[i++] == '-';
        while (i < n && IsDigit(text[i]) && exponent < 500)
            exponent = exponent * 10 + (text[i++] - '0');
    }
    while (i < n && text[i] == ' ')
        ++i;
    if (i != n)
        throw fail();

    std::uint64_t digits = 0;
    const std::int64_t scale = (negativeExponent ? -exponent : exponent) - static_cast<std::int64_t>(fraction.size());
    Extended value = 0;
    if (GatherDigits(whole, fraction, digits) && ScaledExactly(digits, scale, sign == "-", value))
        return value;

    // Rebuilt in the C locale's form for strtold in one piece, and only once the text is known
    // to be a number: a cell or a file's line may hold megabytes of digits.
    std::string number;
    number.reserve(sign.size() + whole.size() + fraction.size() + 16);
    number += sign;
    number += whole;
    number += '.';
    number += fraction;
    // A lone separator reads as 0.
    if (whole.empty() && fraction.empty())
        number += '0';
    number += negativeExponent ? "e-" : "e";
    number += std::to_string(exponent);

    value = strtold_l(number.c_str(), nullptr, CLocale());
    if (std::isinf(value))
        throw fail();
    return value;
}

std::int32_t TextToInt(std::string_view text)
{
    const auto fail = [&]() { return EConvertError::NotInteger(text); };
    std::size_t i = 0;
    const std::size_t n = text.size();
    while (i < n && text[i] == ' ')
        ++i;
    bool negative = false;
    if (i < n && (text[i] == '+' || text[i] == '-'))
        negative = text[i++] == '-';
    if (i == n)
        throw fail();
    std::int64_t value = 0;
    for (; i < n; ++i) {
        if (!IsDigit(text[i]))
            throw fail();
        value = value * 10 + (text[i] - '0');
        if (value > std::int64_t{1} << 31)
            throw fail();
    }
    if (negative)
        value = -value;
    if (value > INT32_MAX || value < INT32_MIN)
        throw fail();
    return static_cast<std::int32_t>(value);
}

} // namespace slc
