/*
 * Cuts the series at its median and counts the unbroken stretches of values on one side of it. One
 * pass over the series gives the counts, from which follow the mean, the variance and a normal
 * approximation, then exact tails when few enough values are kept. Figures that cannot be computed
 * carry a reason instead.
 */
#include "runs.h"

#include "analysis/exactdistributions.h"
#include "numeric/translatable.h"

#include <algorithm>
#include <cmath>
#include <vector>

namespace slc {

double SeriesMedian(std::span<const double> values)
{
    std::vector<double> sorted(values.begin(), values.end());
    const std::size_t half = sorted.size() / 2;
    // A partial sort is enough: nothing before `half` is larger than the element there, so for an
    // even count the lower middle is the maximum of that front part. 4, 1, 3, 2 gives 3 and 2, so
    // 2.5.
    std::nth_element(sorted.begin(), sorted.begin() + half, sorted.end());
    const double upper = sorted[half];
    if (sorted.size() % 2 == 1)
        return upper;
    const double lower = *std::max_element(sorted.begin(), sorted.begin() + half);
    // Halving first keeps the sum of two large values in range; the result is the same.
    return lower / 2 + upper / 2;
}

RunsFigures RunsTest(const TestInput &in)
{
    RunsFigures f;
    if (in.n == 0) {
        const std::string reason = NoValue(SLC_TR_NOOP("analysis", "serija je prazna"));
        f.median = f.atMedian = f.above = f.below = f.runs = f.expected = f.variance = f.z =
            Figure::None(reason);
        f.normal = f.exact = NoPValues(reason);
        return f;
    }
    const double median = SeriesMedian(in.values);
    std::size_t above = 0, below = 0, runs = 0;
    int previousSide = 0;
    for (double v : in.values) {
        const int side = v > median ? 1 : v < median ? -1 : 0;
        // Skipping before previousSide is updated lets a run continue across a median value: 4, 3,
        // 5, 1, 2 has median 3 and two runs, 4 5 and 1 2.
        if (side == 0)
            continue;
        (side > 0 ? above : below) += 1;
        // previousSide starts at 0, a side no kept value has, so the first kept value opens the
        // first run.
        runs += side != previousSide ? 1 : 0;
        previousSide = side;
    }
    f.median = Figure::Of(median);
    f.atMedian = Figure::Of(static_cast<double>(in.n - above - below));
    f.above = Figure::Of(static_cast<double>(above));
    f.below = Figure::Of(static_cast<double>(below));

    std::string reason;
    if (above + below == 0)
        reason = NoValue(SLC_TR_NOOP("analysis", "sve vrednosti su jednake medijani"));
    else if (above == 0 || below == 0)
        reason = NoValue(SLC_TR_NOOP("analysis", "sve vrednosti razlicite od medijane su sa iste strane medijane"));
    if (!reason.empty()) {
        // With one side empty the kept values form a single run, as in 1, 1, 2, where only the 2
        // is kept.
        f.runs = above + below == 0 ? Figure::None(reason) : Figure::Of(1.0);
        f.expected = f.variance = f.z = Figure::None(reason);
        f.normal = f.exact = NoPValues(reason);
        return f;
    }
    const double a = static_cast<double>(above), b = static_cast<double>(below), total = a + b;
    const double product = 2 * a * b;
    f.runs = Figure::Of(static_cast<double>(runs));
    f.expected = Figure::Of(product / total + 1);
    f.variance = Figure::Of(product * (product - total) / (total * total * (total - 1)));
    // The variance is zero when a = b = 1: two runs are then certain, and z would divide by zero.
    // The exact tails are still computed below.
    if (f.variance.value > 0) {
        f.z = Figure::Of((static_cast<double>(runs) - f.expected.value) / std::sqrt(f.variance.value));
        f.normal = NormalPValues(f.z.value);
    } else {
        f.z = Figure::None(NoValue(SLC_TR_NOOP("analysis", "varijansa broja nizova je nula")));
        f.normal = NoPValues(f.z.reason);
    }
    if (above + below > ExactLimit) {
        f.exact = NoPValues(NoValue(Fill(SLC_TR_NOOP("analysis", "tacna raspodela se racuna za najvise %1 vrednosti iznad "
                                                         "i ispod medijane"),
                                         {std::to_string(ExactLimit)})));
        return f;
    }
    // Few runs, the lower tail, point to grouping; many, the upper tail, to oscillation.
    const std::vector<long double> distribution = RunsDistribution(above, below);
    f.exact = PValuesFromTails(LowerTail(distribution, runs), UpperTail(distribution, runs));
    return f;
}

} // namespace slc
