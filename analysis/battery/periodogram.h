#pragma once
// The periodogram at the Fourier frequencies and Fisher's g test for one hidden period, both of the
// series without its least-squares line: a trend would otherwise put its largest ordinate at the
// lowest frequency and pass for a period of n.
#include "analysis/figures.h"
#include "numeric/translatable.h"

#include <cstddef>
#include <span>
#include <string>

namespace slc {

struct PeriodogramFigures {
    static constexpr const char *key = "periodogram";
    static constexpr const char *detects = SLC_TR_NOOP("analysis", "skriveni period");

    std::size_t n = 0;
    std::size_t q = 0;          // floor((n - 1)/2) frequencies k/n, k = 1 .. q
    bool detrended = true;      // the ordinates are those of y_t - a - b t, a + b t the least-squares line
    FigureList ordinates;       // I(k/n) = |sum (y_t - a - b t) e^(-2 pi i k t / n)|^2 / n, k = 1 .. q
    Figure peak;                // the k of the largest ordinate (the first, if several)
    Figure peakFrequency;       // k / n
    Figure peakPeriod;          // n / k
    Figure fisherG;             // max I / sum I
    Figure p;                   // P(g' >= g) for a random series, the upper tail
    std::string note;           // what a peak at the lowest frequency means, when it is there
};

PeriodogramFigures PeriodogramTest(std::span<const double> values);

// P(g' >= g) for q ordinates, sum_{j=1}^{floor(1/g)} (-1)^(j-1) C(q, j) (1 - j g)^(q-1), in [0, 1].
double FisherGPValue(double g, std::size_t q);

} // namespace slc
