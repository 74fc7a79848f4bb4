// Fuzz target: TextToValue and TextToInt on arbitrary text, held against their grammars written
// out here a second time, and the value round trips through ValueToText and Real6.
#include "fuzzcheck.h"
#include "numeric/conversions.h"
#include "numeric/errors.h"
#include "numeric/real6.h"

#include <cmath>
#include <cstdint>
#include <cstring>
#include <optional>
#include <string>
#include <string_view>

namespace {

using slc::Extended;
using slc::fuzz::AsMessage;
using slc::fuzz::Require;

bool IsDigit(char c) { return c >= '0' && c <= '9'; }

// What the grammar alone says of a text: whether it has the form of a number, and the decimal
// exponent of its first non-zero digit (the value is d.ddd x 10^Magnitude), none for zero.
struct FloatSyntax {
    bool Valid = false;
    std::optional<long long> Magnitude;
    bool Negative = false;
};

FloatSyntax ParseFloatSyntax(std::string_view text, char separator)
{
    FloatSyntax s;
    std::size_t i = 0;
    const std::size_t n = text.size();
    const auto digits = [&] {
        const std::size_t start = i;
        while (i < n && IsDigit(text[i]))
            ++i;
        return text.substr(start, i - start);
    };
    while (i < n && text[i] == ' ')
        ++i;
    if (i < n && (text[i] == '+' || text[i] == '-'))
        s.Negative = text[i++] == '-';
    const std::string_view whole = digits();
    bool separatorSeen = false;
    std::string_view fraction;
    if (i < n && text[i] == separator) {
        ++i;
        separatorSeen = true;
        fraction = digits();
    }
    if (whole.empty() && !separatorSeen)
        return s;
    long long exponent = 0;
    if (i < n && (text[i] == 'e' || text[i] == 'E')) {
        ++i;
        bool negative = false;
        if (i < n && (text[i] == '+' || text[i] == '-'))
            negative = text[i++] == '-';
        while (i < n && IsDigit(text[i]) && exponent < 500)
            exponent = exponent * 10 + (text[i++] - '0');
        if (negative)
            exponent = -exponent;
    }
    while (i < n && text[i] == ' ')
        ++i;
    if (i != n)
        return s;
    s.Valid = true;
    if (const std::size_t first = whole.find_first_not_of('0'); first != std::string_view::npos)
        s.Magnitude = static_cast<long long>(whole.size() - first) - 1 + exponent;
    else if (const std::size_t first = fraction.find_first_not_of('0'); first != std::string_view::npos)
        s.Magnitude = -static_cast<long long>(first) - 1 + exponent;
    return s;
}

// The largest extended value is 1.19e4932: a magnitude of 4932 may go either way.
constexpr long long HighestMagnitude = 4932;

bool SameBits(Extended a, Extended b)
{
    return std::memcmp(&a, &b, 10) == 0;
}

// TextToValue under the separator in force, checked; the value, or none when it was refused.
std::optional<Extended> CheckTextToValue(std::string_view text)
{
    const FloatSyntax syntax = ParseFloatSyntax(text, slc::DecimalSeparator());
    std::optional<Extended> value;
    try {
        value = slc::TextToValue(text);
    } catch (const slc::EConvertError &error) {
        Require(error.what() == AsMessage("'" + std::string(text) + "' is not a valid floating point value"),
                std::string("conversion error text: ") + error.what(), text);
        Require(!syntax.Valid || (syntax.Magnitude && *syntax.Magnitude >= HighestMagnitude),
                "a number within the range was refused", text);
        return std::nullopt;
    }
    const Extended v = *value;
    Require(syntax.Valid, "a text outside the grammar was accepted", text);
    Require(std::isfinite(v), "a value that is not finite", text);
    if (!syntax.Magnitude) {
        Require(v == 0, "digits that are all zeros gave a value other than 0", text);
        return value;
    }
    Require(*syntax.Magnitude <= HighestMagnitude, "a number beyond the range was accepted", text);
    Require(v == 0 || std::signbit(v) == syntax.Negative, "the sign was lost", text);
    // Denormals lose digits, and rounding may reach the next power of ten.
    if (*syntax.Magnitude >= -4900 && *syntax.Magnitude < HighestMagnitude) {
        const Extended decimalExponent = std::log10(std::fabs(v));
        Require(decimalExponent >= *syntax.Magnitude - 1e-12L
                    && decimalExponent <= *syntax.Magnitude + 1 + 1e-12L,
                "the value is not of the size its digits give", text);
    }
    if (v == 0)
        return value;

    // Whatever TextToValue accepts, ValueToText writes as a text that reads back near it.
    const std::string written = slc::ValueToText(v);
    Extended reread = 0;
    try {
        reread = slc::TextToValue(written);
    } catch (const slc::Error &) {
        slc::fuzz::Fail("ValueToText wrote '" + written + "', which does not read back", text);
    }
    if (std::fabs(v) >= 0x1p-16382L)
        Require(std::fabs(reread - v) <= std::fabs(v) * 1e-14L,
                "ValueToText '" + written + "' lost more than 15 digits", text);

    // A Real6 comes back from its text exactly.
    try {
        const slc::Real6 stored(v);
        const std::string text6 = slc::ValueToText(stored);
        Require(slc::Real6(slc::TextToValue(text6)).ToDouble() == stored.ToDouble(),
                "the Real6 written as '" + text6 + "' reads back as another", text);
    } catch (const slc::EOverflow &) {
        Require(std::fabs(v) > slc::Real6::Largest(), "Real6 overflow below the largest Real6", text);
    }
    return value;
}

// The whole-number grammar: leading blanks, an optional sign, digits to the end, 32 bits signed.
std::optional<std::int32_t> ReferenceInt(std::string_view text)
{
    std::size_t i = text.find_first_not_of(' ');
    if (i == std::string_view::npos)
        return std::nullopt;
    const bool negative = text[i] == '-';
    if (text[i] == '+' || text[i] == '-')
        ++i;
    std::string_view digits = text.substr(i);
    if (digits.empty() || digits.find_first_not_of("0123456789") != std::string_view::npos)
        return std::nullopt;
    digits.remove_prefix(std::min(digits.find_first_not_of('0'), digits.size()));
    if (digits.size() > 10)
        return std::nullopt;
    std::int64_t value = 0;
    for (char c : digits)
        value = value * 10 + (c - '0');
    if (negative)
        value = -value;
    if (value < INT32_MIN || value > INT32_MAX)
        return std::nullopt;
    return static_cast<std::int32_t>(value);
}

void CheckTextToInt(std::string_view text)
{
    const std::optional<std::int32_t> expected = ReferenceInt(text);
    try {
        const std::int32_t value = slc::TextToInt(text);
        Require(expected.has_value(), "a text outside the whole-number grammar was accepted", text);
        Require(value == *expected, "TextToInt gave " + std::to_string(value), text);
    } catch (const slc::EConvertError &error) {
        Require(!expected.has_value(), "a whole number was refused", text);
        Require(error.what() == AsMessage("'" + std::string(text) + "' is not a valid integer value"),
                std::string("conversion error text: ") + error.what(), text);
    }
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size)
{
    const std::string_view text(reinterpret_cast<const char *>(data), size);
    CheckTextToInt(text);

    // The same number typed under either separator is the same value.
    slc::SetDecimalSeparator('.');
    const std::optional<Extended> point = CheckTextToValue(text);
    slc::SetDecimalSeparator(',');
    const std::optional<Extended> comma = CheckTextToValue(slc::fuzz::SwapSeparators(text));
    CheckTextToValue(text);
    slc::SetDecimalSeparator('.');
    Require(point.has_value() == comma.has_value() && (!point || SameBits(*point, *comma)),
            "the separators disagree", text);
    return 0;
}
