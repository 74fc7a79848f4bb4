#pragma once
// Moving a whole series between the store and texts, so that a replacement that fails
// leaves the store as it was.
#include "lineseries.h"

#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace slc {

// A typed or read value as the store holds it: TextToValue rounded to Real6.
double SeriesValue(std::string_view text);

// Whether `text` reads as a value: a series file's first line that does was most likely a value
// taken for the header, which the user is told about.
bool ReadsAsValue(std::string_view text);

// The values of `texts`, in order; throws at the first text that is not a number.
std::vector<double> SeriesValues(std::span<const std::string> texts);

// ValueToText of the first n values of `series`.
std::vector<std::string> SeriesTexts(const LineSeries &series, std::uint16_t n);

// Replaces the points of `series` with (k, values[k]); cannot fail.
void ReplacePoints(LineSeries &series, const std::vector<double> &values);

} // namespace slc
