#pragma once
// The centred moving average of 2k + 1 terms of a series.
#include "series/lineseries.h"

#include <cstdint>

namespace slc {

// Appends to `out`, without clearing it, one point (i + k, mean of y(i) .. y(i+2k)) for each of
// the n - 2k windows, each window summed afresh as Real6 and its mean rounded to Real6.
// When 2k + 1 > n the store fails with "List index out of bounds (n)"; on any failure nothing
// is appended.
void MovingAverage(const LineSeries &in, std::uint16_t n, std::uint16_t k, LineSeries &out);

} // namespace slc
