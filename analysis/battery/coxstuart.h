#pragma once
// The Cox-Stuart trend test: each value of the first half against its partner in the second.
#include "analysis/figures.h"
#include "numeric/translatable.h"

#include <cstddef>
#include <span>

namespace slc {

struct CoxStuartFigures {
    static constexpr const char *key = "cox_stuart";
    static constexpr const char *detects = SLC_TR_NOOP("analysis", "trend");

    std::size_t n = 0;
    Figure shift;       // c = ceil(n/2); pairs y_i, y_{i+c}, i = 1 .. n - c
    Figure pairs;       // pairs with a difference other than zero
    Figure ties;        // pairs with a zero difference, left out
    Figure positive;    // pairs with y_{i+c} > y_i
    Figure expected;    // pairs / 2
    Figure variance;    // pairs / 4
    PValues exact;      // binomial(pairs, 1/2); lower: a falling series, upper: a rising one
};

CoxStuartFigures CoxStuartTest(std::span<const double> values);

} // namespace slc
