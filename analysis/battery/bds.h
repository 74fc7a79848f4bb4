#pragma once
// The BDS test of independence (Brock, Dechert, Scheinkman and LeBaron) against any dependence,
// nonlinear included, from the correlation integrals of the embedded series.
#include "analysis/figures.h"
#include "numeric/translatable.h"

#include <cstddef>
#include <span>
#include <vector>

namespace slc {

struct BdsSettings {
    std::size_t maxDimension = 5;   // embedding dimensions 2 .. maxDimension
    double distance = 1.5;          // epsilon in sample standard deviations (n - 1 divisor)

    bool operator==(const BdsSettings &) const = default;
};

struct BdsDimension {
    std::size_t m = 0;
    Figure correlation;     // C_m: the share of close pairs of m-histories
    Figure correlation1;    // C_1 over the values after the first m - 1
    Figure statistic;       // sqrt(n - m + 1) (C_m - C_1^m) / sigma_m
    PValues normal;         // two-sided: any dependence
};

struct BdsFigures {
    static constexpr const char *key = "bds";
    static constexpr const char *detects = SLC_TR_NOOP("analysis", "nelinearna zavisnost");

    std::size_t n = 0;
    Figure epsilon;         // two values are close when |y_i - y_j| < epsilon
    Figure correlation1;    // C_1 over the whole series
    Figure k;               // sum_i d_i (d_i - 1) / (n (n-1) (n-2)), d_i the values close to y_i
    std::vector<BdsDimension> dimensions;   // m = 2 .. maxDimension
};

// The close pairs are counted in bit sets, 64 pairs a word, keeping only the last few rows: the
// memory grows as n, never as n^2, and n = 65535 takes a fraction of a second.
BdsFigures BdsTest(std::span<const double> values, const BdsSettings &settings = {});

} // namespace slc
