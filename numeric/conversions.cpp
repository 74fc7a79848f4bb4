#include "conversions.h"

#include "errors.h"

#include <clocale>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <locale.h>

namespace slc {

namespace {

char g_separator = '.';

// The C library's own locale follows the environment once Qt starts; every number that
// crosses it here is written and read in the "C" locale.
locale_t CLocale()
{
    static const locale_t locale = newlocale(LC_ALL_MASK, "C", locale_t(0));
    return locale;
}

// The decimal digits of |value| rounded to `digits` significant digits (ties to even, exact),
// and the decimal exponent of the first digit.
struct Digits {
    std::string text;
    int exponent = 0;
};

Digits SignificantDigits(Extended magnitude, int digits)
{
    char buffer[64];
    const locale_t previous = uselocale(CLocale());
    std::snprintf(buffer, sizeof buffer, "%.*Le", digits - 1, magnitude);
    uselocale(previous);
    Digits d;
    const char *p = buffer;
    for (; *p && *p != 'e'; ++p)
        if (IsDigit(*p))
            d.text += *p;
    d.exponent = std::atoi(p + 1);
    return d;
}

} // namespace

char DecimalSeparator() { return g_separator; }
void SetDecimalSeparator(char separator) { g_separator = separator; }

std::string ValueToText(Extended value)
{
    if (value == 0)
        return "0";
    // Eighteen digits first, then fifteen with a fifth digit rounding up: the two steps
    // can differ from one rounding to fifteen, and saved files depend on the result.
    Digits d = SignificantDigits(std::fabs(value), 18);
    std::string digits = d.text.substr(0, 15);
    if (d.text[15] >= '5') {
        int i = 14;
        while (i >= 0 && digits[i] == '9')
            digits[i--] = '0';
        if (i < 0) {
            digits.insert(digits.begin(), '1');
            digits.pop_back();
            ++d.exponent;
        } else {
            ++digits[i];
        }
    }
    while (digits.size() > 1 && digits.back() == '0')
        digits.pop_back();

    std::string text = value < 0 ? "-" : "";
    const int e = d.exponent;
    if (e >= -4 && e <= 14) {
        if (e < 0) {
            text += '0';
            text += g_separator;
            text.append(static_cast<std::size_t>(-e - 1), '0');
            text += digits;
        } else {
            const std::size_t integerDigits = static_cast<std::size_t>(e) + 1;
            if (digits.size() <= integerDigits) {
                text += digits;
                text.append(integerDigits - digits.size(), '0');
            } else {
                text += digits.substr(0, integerDigits);
                text += g_separator;
                text += digits.substr(integerDigits);
            }
        }
    } else {
        text += digits[0];
        if (digits.size() > 1) {
            text += g_separator;
            text += digits.substr(1);
        }
        text += 'E';
        text += std::to_string(e);
    }
    return text;
}

Extended TextToValue(std::string_view text)
{
    const auto fail = [&]() { return EConvertError::NotFloat(text); };
    std::size_t i = 0;
    const std::size_t n = text.size();
    const auto digitRun = [&]() {
        const std::size_t start = i;
        while (i < n && IsDigit(text[i]))
            ++i;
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
    if (i < n && text[i] == g_separator) {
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

    const Extended value = strtold_l(number.c_str(), nullptr, CLocale());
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
