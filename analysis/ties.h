#pragma once
// Equal neighbours of a series: the rise and turning-point statistics count such a pair as
// neither a rise nor a turn, so with many of them their verdicts say little.
#include <cstddef>
#include <span>

namespace slc {

struct NeighbourTies {
    std::size_t equal = 0;   // pairs of neighbours with equal values
    std::size_t pairs = 0;   // n - 1 pairs in all (0 for fewer than two values)

    // More than 5 % of the pairs are equal.
    bool Many() const { return equal * 20 > pairs; }
};

NeighbourTies CountNeighbourTies(std::span<const double> values);

} // namespace slc
