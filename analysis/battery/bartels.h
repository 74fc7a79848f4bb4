#pragma once
// The Bartels rank test: von Neumann's ratio of the successive differences of the ranks.
#include "analysis/figures.h"
#include "numeric/translatable.h"

#include <cstddef>
#include <cstdint>
#include <span>
#include <vector>

namespace slc {

// The largest n for which the exact distribution comes from every ordering (10! = 3628800).
inline constexpr std::size_t BartelsExactLimit = 10;

struct BartelsFigures {
    static constexpr const char *key = "bartels";
    static constexpr const char *detects = SLC_TR_NOOP("analysis", "trend ili oscilacija");

    std::size_t n = 0;
    Figure rvn;         // sum (R_i - R_{i+1})^2 / sum (R_i - mean R)^2, average ranks for ties
    Figure expected;    // 2
    Figure variance;    // 4(n-2)(5n^2-2n-9) / (5n(n+1)(n-1)^2)
    Figure z;           // (RVN - 2) / sqrt(variance)
    PValues normal;     // lower: a trend or slow swings; upper: an oscillation
    PValues exact;      // over every ordering, n <= BartelsExactLimit without ties
};

BartelsFigures BartelsTest(std::span<const double> values);

// Twice the average ranks (whole numbers: a group of t tied values at places p .. p + t - 1 has
// the rank p + (t - 1)/2), and whether any value is tied.
std::vector<std::int64_t> DoubledRanks(std::span<const double> values, bool &tied);

// Entry d is the probability that a random ordering of 1 .. n has sum (pi_i - pi_{i+1})^2 = d,
// counted over all n! orderings (kept after the first use for each n). Needs n <= BartelsExactLimit.
const std::vector<long double> &BartelsDistribution(std::size_t n);

} // namespace slc
