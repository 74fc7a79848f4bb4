/*
 * Tests for a trend by pairing values c places apart and counting how many pairs rise; under no
 * trend that count is binomial with probability 1/2. A series too short, or one whose pairs all
 * tie, returns early with a reason in place of the figures it cannot give.
 */
#include "coxstuart.h"
#include "analysis/quietmath.h"
#include "numeric/translatable.h"

#include <boost/math/distributions/binomial.hpp>

namespace slc {

namespace {

namespace bm = boost::math;
using Quiet = QuietMath;

} // namespace

CoxStuartFigures CoxStuartTest(std::span<const double> values)
{
    CoxStuartFigures f;
    f.n = values.size();
    if (f.n < 2) {
        const std::string reason = NeedsValues(2);
        f.shift = f.pairs = f.ties = f.positive = f.expected = f.variance = Figure::None(reason);
        f.exact = NoPValues(reason);
        return f;
    }
    // Rounding up leaves the middle value of an odd series unpaired: n = 5 gives c = 3, pairs (0,
    // 3) and (1, 4), and index 2 is unused.
    const std::size_t c = (f.n + 1) / 2;
    std::size_t positive = 0, negative = 0;
    for (std::size_t i = 0; i + c < f.n; ++i) {
        positive += values[i + c] > values[i] ? 1 : 0;
        negative += values[i + c] < values[i] ? 1 : 0;
    }
    const std::size_t pairs = positive + negative;
    f.shift = Figure::Of(static_cast<double>(c));
    f.pairs = Figure::Of(static_cast<double>(pairs));
    f.ties = Figure::Of(static_cast<double>(f.n - c - pairs));
    f.positive = Figure::Of(static_cast<double>(positive));
    if (pairs == 0) {
        const std::string reason = NoValue(SLC_TR_NOOP("analysis", "sve razlike parova su nula"));
        f.expected = f.variance = Figure::None(reason);
        f.exact = NoPValues(reason);
        return f;
    }
    f.expected = Figure::Of(static_cast<double>(pairs) / 2);
    f.variance = Figure::Of(static_cast<double>(pairs) / 4);
    const bm::binomial_distribution<double, Quiet> binomial(static_cast<double>(pairs), 0.5);
    const double k = static_cast<double>(positive);
    const double lower = bm::cdf(binomial, k);
    // Both tails include k itself, hence k - 1 here; at k = 0 that would fall outside the
    // distribution. With 4 pairs and 3 rises, lower is 15/16 and upper 5/16.
    const double upper = positive == 0 ? 1.0 : bm::cdf(bm::complement(binomial, k - 1));
    f.exact = PValuesFromTails(lower, upper);
    return f;
}

} // namespace slc
