#pragma once
// The correlogram: the ordinary sample autocorrelations with Ljung-Box and Box-Pierce and the
// partial autocorrelations, and the window's cyclic correlation beside them.
#include "numeric/translatable.h"
#include "analysis/battery/boxpierce.h"
#include "analysis/battery/testinput.h"

#include <string>

namespace slc {

struct AutocorrelationFigures {
    static constexpr const char *key = "autocorrelation";
    static constexpr const char *detects = SLC_TR_NOOP("analysis", "zavisnost");

    std::size_t lags = 0;    // M
    Figure band;             // 1.96 / sqrt(n)
    FigureList r;            // r_k, k = 1 .. M: ordinary sample autocorrelation
    FigureList cyclic;       // C_m, m = 1 .. M: the window's cyclic correlation, in double
    Figure ljungBox;         // Q(M) = n (n + 2) sum r_k^2 / (n - k)
    Figure ljungBoxP;        // chi-square with M degrees of freedom
    Figure lag;              // the window's m, read from its text
    Figure cyclicAtLag;      // C_m at that m, in double
    Figure windowCyclic;     // Cm as the window computes it (Real6)
    BoxPierceFigures boxPierce;   // at the same M, from the same r_k
};

// min(n - 1, floor(10 log10 n)), the number of lags R's acf takes; 0 for n < 2.
std::size_t DefaultLags(std::size_t n);

// `lagText` is the window's m as typed; `lags` is M (0 or less takes DefaultLags(n)).
AutocorrelationFigures AutocorrelationTest(const TestInput &in, const std::string &lagText, int lags);

} // namespace slc
