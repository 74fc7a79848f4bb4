/*
 * Counts equal neighbours in one pass, comparing values exactly.
 */
#include "ties.h"

namespace slc {

NeighbourTies CountNeighbourTies(std::span<const double> values)
{
    NeighbourTies ties;
    // Without this, size() - 1 would wrap round for an empty series.
    if (values.size() < 2)
        return ties;
    ties.pairs = values.size() - 1;
    for (std::size_t i = 1; i < values.size(); ++i)
        ties.equal += values[i] == values[i - 1] ? 1 : 0;
    return ties;
}

} // namespace slc
