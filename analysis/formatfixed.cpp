#include "formatfixed.h"

#include "numeric/checked.h"
#include "numeric/conversions.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

namespace slc {

namespace {

constexpr int MaxDigits = 18;
// One digit past the last decimal that can be kept, to decide the rounding.
constexpr int FractionDigitsNeeded = MaxDigits + 1;

// The integer part of a non-negative value, all of its digits; empty for 0.
std::string IntegerDigits(Extended wholeValue)
{
    if (wholeValue < 1.0L)
        return {};
    // An integral value has a finite decimal expansion, which printf writes without rounding;
    // the largest extended value has 4933 digits.
    char text[5000];
    std::snprintf(text, sizeof text, "%.0Lf", wholeValue);
    return text;
}

// The first FractionDigitsNeeded decimals of a fraction in [0, 1), truncated, not rounded.
std::string FractionDigits(Extended fraction)
{
    std::string text(FractionDigitsNeeded, '0');
    if (fraction == 0.0L)
        return text;
    int exponent = 0;
    const Extended normalised = std::frexp(fraction, &exponent);   // fraction = normalised * 2^exponent
    // fraction = significand / 2^shift exactly, with a 64-bit significand.
    const auto significand = static_cast<std::uint64_t>(std::ldexp(normalised, 64));
    const int shift = 64 - exponent;
    // Below 2^-64 every needed decimal is 0. Otherwise significand * 10^19 < 2^128, so the
    // running remainder times 10 never overflows.
    if (shift >= 128)
        return text;
    unsigned __int128 remainder = significand;
    const unsigned __int128 mask = (static_cast<unsigned __int128>(1) << shift) - 1;
    for (char &digit : text) {
        remainder *= 10;
        digit = static_cast<char>('0' + static_cast<int>(remainder >> shift));
        remainder &= mask;
    }
    return text;
}

// Adds one unit in the last place of a digit string; true when the carry runs out of it.
bool IncrementDigits(std::string &digits)
{
    for (auto it = digits.rbegin(); it != digits.rend(); ++it) {
        if (*it != '9') {
            ++*it;
            return false;
        }
        *it = '0';
    }
    return true;
}

std::string ZeroText(int digits)
{
    std::string text = "0";
    if (digits > 0)
        text += DecimalSeparator() + std::string(static_cast<std::size_t>(digits), '0');
    return text;
}

} // namespace

std::string FormatFixed(Extended value, int precision, int digits)
{
    checked::Check(value);
    precision = std::clamp(precision, 1, MaxDigits);
    digits = std::clamp(digits, 0, MaxDigits);
    const bool negative = value < 0.0L;
    const Extended magnitude = std::fabs(value);
    const Extended whole = std::floor(magnitude);
    const std::string integerDigits = IntegerDigits(whole);
    // The subtraction of the integer part is exact.
    const std::string expansion = integerDigits + FractionDigits(magnitude - whole);

    // The value is 0.c1c2c3... * 10^e with c1 the first non-zero digit of the expansion.
    const std::size_t first = expansion.find_first_not_of('0');
    if (first == std::string::npos)
        return ZeroText(digits);
    int e = static_cast<int>(integerDigits.size()) - static_cast<int>(first);
    const int kept = std::min(precision, e + digits);
    if (kept < 0)
        return ZeroText(digits);

    std::string significant = expansion.substr(first, static_cast<std::size_t>(kept));
    if (expansion[first + static_cast<std::size_t>(kept)] >= '5' && IncrementDigits(significant)) {
        significant.insert(significant.begin(), '1');
        ++e;
    }
    if (significant.find_first_not_of('0') == std::string::npos)
        return ZeroText(digits);

    std::string text = negative ? "-" : "";
    if (e > precision) {
        text += significant[0];
        const std::size_t last = significant.find_last_not_of('0');
        if (last > 0)
            text += DecimalSeparator() + significant.substr(1, last);
        return text + "E" + std::to_string(e - 1);
    }
    // The digit of decimal position k (1 = tenths) is significant[e + k - 1]; outside it is 0.
    const auto digitAt = [&](int index) {
        return index >= 0 && index < static_cast<int>(significant.size())
            ? significant[static_cast<std::size_t>(index)] : '0';
    };
    if (e <= 0)
        text += '0';
    for (int index = 0; index < e; ++index)
        text += digitAt(index);
    if (digits > 0) {
        text += DecimalSeparator();
        for (int k = 1; k <= digits; ++k)
            text += digitAt(e + k - 1);
    }
    return text;
}

} // namespace slc
