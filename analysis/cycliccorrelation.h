#pragma once
// The cyclic correlation coefficient of a series with itself shifted by a lag, the series taken as a ring.
#include "numeric/real6.h"
#include "series/lineseries.h"

#include <cstdint>

namespace slc {

// Cm, with the two means over the n - m overlapping values and the sums over all n values, every
// sum and mean held as Real6. Needs m < n: otherwise the store fails with "List index out of
// bounds (n)". A series whose deviations are all zero fails with "Invalid floating point operation".
Real6 CyclicCorrelation(const LineSeries &series, std::uint16_t n, std::uint16_t m);

} // namespace slc
