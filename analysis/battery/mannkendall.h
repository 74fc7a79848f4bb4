#pragma once
// The Mann-Kendall trend test: the sign of every later value against every earlier one.
#include "analysis/figures.h"
#include "numeric/translatable.h"

#include <cstddef>
#include <span>
#include <vector>

namespace slc {

// The largest n for which the exact distribution of S is given (series without ties).
inline constexpr std::size_t MannKendallExactLimit = 60;

struct MannKendallFigures {
    static constexpr const char *key = "mann_kendall";
    static constexpr const char *detects = SLC_TR_NOOP("analysis", "trend");

    std::size_t n = 0;
    Figure s;           // S = sum over i < j of sign(y_j - y_i)
    Figure ties;        // values that equal an earlier value (n minus the distinct values)
    Figure variance;    // [n(n-1)(2n+5) - sum t(t-1)(2t+5)] / 18 over the groups of t tied values
    Figure z;           // (S - sign S) / sqrt(variance)
    Figure tauB;        // S / sqrt(n0) / sqrt(n0 - n2), n0 = n(n-1)/2, n2 the tied pairs
    PValues normal;     // lower: a falling series; upper: a rising one
    PValues exact;      // from the distribution of S, n <= MannKendallExactLimit without ties
};

MannKendallFigures MannKendallTest(std::span<const double> values);

// Entry k is the probability that a random ordering of n distinct values has exactly k
// inversions, k = 0 .. n(n-1)/2 (the Mahonian numbers over n!). S = n(n-1)/2 - 2k.
std::vector<long double> InversionDistribution(std::size_t n);

} // namespace slc
