#pragma once
// The transformations of a series: from its values to new values (each rounded to Real6, as an
// imported value is) and the figures a status line shows, or a TransformError whose text is the
// message for the user. Indices in messages are the series' own, from 0, as the editor and the
// chart number the values.
#include "transform/transformation.h"

#include <cstddef>
#include <span>
#include <vector>

namespace slc {

struct TransformResult {
    std::vector<double> values;   // each a Real6 value
    // Linear trend: the line a + b*t on t = 1..n that was removed.
    double intercept = 0;
    double slope = 0;
    // Box-Cox: the lambda used; lambdaAtBound when it was estimated and the likelihood still
    // rose at the end of [-5, 5], so the bound stands in for the maximum.
    double lambda = 0;
    bool lambdaAtBound = false;
    // Standardize: the mean and the standard deviation (divisor n - 1) that were used.
    double mean = 0;
    double sd = 0;
};

// The interval in which Box-Cox's lambda is sought.
inline constexpr double kBoxCoxLowest = -5;
inline constexpr double kBoxCoxHighest = 5;

// y(t) - y(t - lag), `order` times; n shrinks by lag * order. Each pass is rounded to Real6, so
// order 2 equals differencing twice.
TransformResult Differences(std::span<const double> values, int lag, int order);
TransformResult SeasonalDifferences(std::span<const double> values, int period);
// Natural logarithm; refuses the first value <= 0.
TransformResult Logarithm(std::span<const double> values);

struct BoxCoxEstimate {
    double lambda = 0;
    bool atBound = false;
};
// The profile log-likelihood of Box-Cox at `lambda`, as scipy.stats.boxcox_llf defines it:
// (lambda - 1) * sum(log y) - n/2 * log(var(y^(lambda))), var with divisor n.
double BoxCoxLogLikelihood(std::span<const double> values, double lambda);
// The lambda of the greatest likelihood in [-5, 5]; refuses a value <= 0 and a constant series.
BoxCoxEstimate EstimateBoxCoxLambda(std::span<const double> values);
// (y^lambda - 1) / lambda, log y at lambda = 0; without a lambda it is estimated first.
TransformResult BoxCox(std::span<const double> values, std::optional<double> lambda);

// Residuals of the least-squares line on t = 1..n.
TransformResult RemoveLinearTrend(std::span<const double> values);
// Residuals of the least-squares polynomial of `degree` (1..5) on t = 1..n.
TransformResult RemovePolynomialTrend(std::span<const double> values, int degree);
// y(t) - MA(t) for the n - 2k values where the program's moving average of 2k + 1 terms exists.
TransformResult RemoveMovingAverage(std::span<const double> values, int k);
// Each value less the mean of the values at its position in the period (positions from index 0).
TransformResult RemoveSeasonalMeans(std::span<const double> values, int period);
// (y - mean) / sd, sd with the divisor n - 1.
TransformResult Standardize(std::span<const double> values);

// The transformation `t` on `values`; an empty series is refused. A Box-Cox without a lambda
// reports the estimate in `lambda`: the caller keeps it in its Transformation, so that the
// history names the lambda that was used.
TransformResult Apply(const Transformation &t, std::span<const double> values);

} // namespace slc
