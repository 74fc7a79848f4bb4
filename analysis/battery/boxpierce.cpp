/*
 * Computes a chi-square statistic from the sum of squared autocorrelations, and the partial
 * autocorrelations by a recursion over the same list. When the incoming list has no values, its
 * reason is passed on to each figure.
 */
#include "boxpierce.h"
#include "analysis/quietmath.h"
#include "numeric/translatable.h"

#include <boost/math/distributions/chi_squared.hpp>

#include <cmath>

namespace slc {

namespace {

namespace bm = boost::math;
using Quiet = QuietMath;

} // namespace

// Each step extends the fit by one lag: what the earlier coefficients leave unexplained of r_k,
// over the remaining variance, is phi_kk. For r = 0.5, 0.4 the first is 0.5 and leaves 0.75; the
// second is (0.4 - 0.5 * 0.5) / 0.75 = 0.2.
FigureList PartialAutocorrelations(const std::vector<double> &r)
{
    FigureList out;
    const std::size_t m = r.size();
    // phi[j] holds the coefficients of the AR(k - 1) fit, phi[1 .. k - 1].
    std::vector<long double> phi(m + 1, 0.0L), previous(m + 1, 0.0L);
    long double variance = 1.0L;   // r_0
    for (std::size_t k = 1; k <= m; ++k) {
        long double top = r[k - 1];
        for (std::size_t j = 1; j < k; ++j)
            top -= previous[j] * r[k - j - 1];
        // Tested before the division. With r_1 = 1 the variance is used up after the first lag,
        // and the values found so far are dropped so that a reason never comes with a partial
        // list.
        if (!(variance > 0.0L)) {
            out.values.clear();
            out.reason = NoValue(SLC_TR_NOOP("analysis", "serija je potpuno predvidiva iz ranijih vrednosti "
                                                          "(varijansa greske predvidjanja je nula)"));
            return out;
        }
        const long double kk = top / variance;
        phi[k] = kk;
        // Reads the old coefficients from `previous`; updating in place would mix them with new
        // ones.
        for (std::size_t j = 1; j < k; ++j)
            phi[j] = previous[j] - kk * previous[k - j];
        variance *= 1.0L - kk * kk;
        previous = phi;
        const Figure value = Figure::Of(static_cast<double>(kk));
        if (!value.HasValue()) {
            out.values.clear();
            out.reason = value.reason;
            return out;
        }
        out.values.push_back(value.value);
    }
    return out;
}

BoxPierceFigures BoxPierceTest(std::size_t n, const FigureList &r)
{
    BoxPierceFigures f;
    f.lags = r.values.size();
    if (!r.HasValues()) {
        f.q = f.p = Figure::None(r.reason);
        f.pacf.reason = r.reason;
        return f;
    }
    // Without lags the chi-square would have zero degrees of freedom.
    if (f.lags == 0) {
        const std::string reason = NoValue(SLC_TR_NOOP("analysis", "nema nijednog pomaka"));
        f.q = f.p = Figure::None(reason);
        f.pacf.reason = reason;
        return f;
    }
    long double sum = 0.0L;
    for (double rk : r.values)
        sum += static_cast<long double>(rk) * rk;
    f.q = Figure::Of(static_cast<double>(static_cast<long double>(n) * sum));
    const bm::chi_squared_distribution<double, Quiet> chiSquare(static_cast<double>(f.lags));
    f.p = f.q.HasValue() ? Figure::Of(std::min(1.0, bm::cdf(bm::complement(chiSquare, f.q.value))))
                         : f.q;
    f.pacf = PartialAutocorrelations(r.values);
    return f;
}

} // namespace slc
