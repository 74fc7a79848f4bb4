#pragma once
// Reading a store's values in a loop without a check per value, where no index can fail.
#include "series/lineseries.h"

#include <cstdint>

namespace slc {

// Calls body(values) with values(i) the store's value at index i, for a loop that reads no index
// above `highest`. When that index lies past the store's end, values(i) is PointValue(i), so the
// loop fails where it always has; otherwise it reads the values directly.
template <class Body>
auto WithStoredValues(const LineSeries &series, std::uint32_t highest, Body body)
{
    if (highest < series.Count()) {
        const double *y = series.YValues().data();
        return body([y](std::uint32_t i) { return y[i]; });
    }
    return body([&series](std::uint32_t i) { return series.PointValue(i); });
}

} // namespace slc
