#pragma once
// The turning-point and rise statistics of a series, standardised for a random sequence.
#include "numeric/real6.h"
#include "series/lineseries.h"

#include <cstdint>

namespace slc {

// Zn = (T - 2(n - 2)/3) / sqrt((16n - 29)/90), T the number of strict peaks and troughs among
// y1 .. y(n-2). Needs n >= 2: with fewer values the store fails with "List index out of bounds (1)".
Real6 TurningPointStatistic(const LineSeries &series, std::uint16_t n);

// Rn = (U - (n - 1)/2) / sqrt((n + 1)/12), U the number of strict rises y(i+1) > y(i).
// Needs n >= 2: the store fails with index 1 when n = 1 and with index 0 when n = 0.
Real6 RiseStatistic(const LineSeries &series, std::uint16_t n);

} // namespace slc
