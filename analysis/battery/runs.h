#pragma once
// The runs above and below the median (Wald-Wolfowitz), values equal to the median left out.
#include "numeric/translatable.h"
#include "analysis/battery/testinput.h"

namespace slc {

struct RunsFigures {
    static constexpr const char *key = "runs";
    static constexpr const char *detects = SLC_TR_NOOP("analysis", "grupisanje ili oscilacija");

    Figure median;
    Figure atMedian;    // values equal to the median, left out
    Figure above;
    Figure below;
    Figure runs;
    Figure expected;    // 2 a b / N + 1
    Figure variance;    // 2 a b (2 a b - N) / (N^2 (N - 1))
    Figure z;
    PValues normal;
    PValues exact;      // from the distribution of the runs, a + b <= ExactLimit
};

RunsFigures RunsTest(const TestInput &in);

// The middle value, or the mean of the two middle values; the cut the runs are counted about.
// Needs at least one value.
double SeriesMedian(std::span<const double> values);

} // namespace slc
