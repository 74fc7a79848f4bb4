#pragma once
// Numbers to text and back, with the decimal separator of the user's locale.
#include "real6.h"
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

namespace slc {

constexpr bool IsDigit(char c)
{
    return c >= '0' && c <= '9';
}

// The decimal separator in force on the calling thread: its own when it has one, else the
// program's, which is "." until the platform layer sets the locale's.
char DecimalSeparator();
// The program's separator, for every thread without one of its own.
void SetDecimalSeparator(char separator);
// The calling thread's own separator, which no other thread sees; '\0' gives the thread back to
// the program's. The report's threads write their figures so while the reading goes on.
void SetThreadDecimalSeparator(char separator);
// The calling thread's own separator, '\0' when it has none.
char ThreadDecimalSeparator();

// General format: 15 significant digits, fixed notation for decimal exponents -4..14,
// otherwise d.dddE-n; "0" for zero.
std::string ValueToText(Extended value);
// The same for a double, without the extended format on the way.
std::string ValueToText(double value);
// The longest text of ValueToText: sign, 15 digits, separator, "0." and 4 zeros, or an exponent.
inline constexpr std::size_t ValueTextLongest = 32;
// ValueToText(value) written at `text`, which has room for ValueTextLongest characters, without
// a string on the way (tens of thousands of values are written in one go); the end of the text.
char *WriteValueText(double value, char *text);

// Blanks, sign, digits, separator, digits, exponent, blanks; anything else raises
// EConvertError "'text' is not a valid floating point value".
Extended TextToValue(std::string_view text);

// Leading blanks, optional sign, decimal digits, nothing else; 32-bit signed.
// Anything else raises EConvertError "'text' is not a valid integer value".
std::int32_t TextToInt(std::string_view text);

} // namespace slc
