#pragma once
// The fixed-point number format of the test report.
#include "numeric/real6.h"

#include <string>

namespace slc {

// value rounded half up on its exact decimal expansion to at most `precision` significant digits
// and at most `digits` decimals, written with DecimalSeparator() and exactly `digits` decimals;
// with more than `precision` integer digits after rounding, d.dddEx instead (1E5, 1.2346E5).
// A negative value that rounds to zero is written without its minus sign.
// precision is brought into 1..18 and digits into 0..18. A NaN or an infinity raises the
// checked-arithmetic errors, which no caller of the program ever passes.
std::string FormatFixed(Extended value, int precision, int digits);

} // namespace slc
