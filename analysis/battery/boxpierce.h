#pragma once
// Box-Pierce's portmanteau statistic and the partial autocorrelations, both from the sample
// autocorrelations r_k that the report's correlogram and Ljung-Box use.
#include "analysis/figures.h"
#include "numeric/translatable.h"

#include <cstddef>

namespace slc {

struct BoxPierceFigures {
    static constexpr const char *key = "autocorrelation";
    static constexpr const char *detects = SLC_TR_NOOP("analysis", "zavisnost");

    std::size_t lags = 0;   // M, the number of r_k given
    Figure q;               // Q(M) = n sum r_k^2
    Figure p;               // chi-square with M degrees of freedom, upper tail
    FigureList pacf;        // phi_kk, k = 1 .. M, Durbin-Levinson on the r_k
};

// From the n values' autocorrelations r_1 .. r_M (or their reason).
BoxPierceFigures BoxPierceTest(std::size_t n, const FigureList &r);

// phi_kk for k = 1 .. r.size() by the Durbin-Levinson recursion on r_0 = 1, r_1, r_2, ...
// A list with a reason when the recursion meets a zero prediction variance.
FigureList PartialAutocorrelations(const std::vector<double> &r);

} // namespace slc
