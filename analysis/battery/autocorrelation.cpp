#include "autocorrelation.h"

#include "analysis/cycliccorrelation.h"
#include "analysis/quietmath.h"
#include "numeric/conversions.h"
#include "numeric/translatable.h"

#include <boost/math/distributions/chi_squared.hpp>

#include <algorithm>
#include <cmath>
#include <exception>
#include <vector>

namespace slc {

namespace {

namespace bm = boost::math;
using Quiet = QuietMath;

// The deviations from the mean, from which one pass per lag gives both the ordinary
// autocorrelation and the window's cyclic correlation.
class Correlogram {
public:
    explicit Correlogram(std::span<const double> y) : m_n(y.size()), m_prefix(y.size() + 1, 0.0L)
    {
        for (std::size_t i = 0; i < m_n; ++i)
            m_prefix[i + 1] = m_prefix[i] + y[i];
        m_mean = m_n == 0 ? 0.0L : m_prefix[m_n] / m_n;
        m_deviations.reserve(m_n);
        // Held as doubles, half the memory to stream once per lag; the products and sums
        // stay in long double.
        for (double v : y) {
            m_deviations.push_back(static_cast<double>(v - m_mean));
            m_total += m_deviations.back();
            m_squares += static_cast<long double>(m_deviations.back()) * m_deviations.back();
        }
    }

    // r_k: the products of the deviations k apart over their sum of squares; and C_k with the
    // window's means over the n - k overlapping values (a of the first, b of the last) and its
    // sums over the whole ring. With d the deviations from the overall mean, D their sum and
    // u = mean - a, v = mean - b:
    //   S11 = sum d^2 + 2uD + n u^2,  S22 = sum d^2 + 2vD + n v^2,
    //   S12 = sum d(i) d(i + k mod n) + (u + v) D + n u v,
    // the window's sums, all from one pass over the products of the deviations.
    std::pair<Figure, Figure> OrdinaryAndCyclic(std::size_t k) const
    {
        const double *d = m_deviations.data();
        const std::size_t overlap = m_n - k;
        const long double straight = Dot(d, d + k, overlap);
        // The pairs that wrap round the ring: d(i) with d(i - (n - k)) for the last k values.
        const long double ring = straight + Dot(d + overlap, d, k);
        const long double u = m_mean - static_cast<double>(m_prefix[overlap] / overlap);
        const long double v = m_mean - static_cast<double>((m_prefix[m_n] - m_prefix[k]) / overlap);
        const long double s11 = m_squares + 2 * u * m_total + m_n * u * u;
        const long double s22 = m_squares + 2 * v * m_total + m_n * v * v;
        const long double s12 = ring + (u + v) * m_total + m_n * u * v;
        if (m_squares == 0.0L || s11 <= 0.0L || s22 <= 0.0L) {
            const Figure none = Figure::None(NoValue(ConstantSeries));
            return {none, none};
        }
        return {Figure::Of(static_cast<double>(straight / m_squares)),
                Figure::Of(static_cast<double>(s12 / std::sqrt(s11 * s22)))};
    }

private:
    // The sum of a(i) b(i), i < count, in four running sums, so that the additions do not wait
    // on each other; named variables, which the x87 keeps in its registers (an array it would not).
    static long double Dot(const double *a, const double *b, std::size_t count)
    {
        long double s0 = 0.0L, s1 = 0.0L, s2 = 0.0L, s3 = 0.0L;
        std::size_t i = 0;
        for (; i + 4 <= count; i += 4) {
            s0 += static_cast<long double>(a[i]) * b[i];
            s1 += static_cast<long double>(a[i + 1]) * b[i + 1];
            s2 += static_cast<long double>(a[i + 2]) * b[i + 2];
            s3 += static_cast<long double>(a[i + 3]) * b[i + 3];
        }
        for (; i < count; ++i)
            s0 += static_cast<long double>(a[i]) * b[i];
        return (s0 + s1) + (s2 + s3);
    }

    std::size_t m_n;
    std::vector<long double> m_prefix;   // sums of the first i values
    long double m_mean = 0.0L;
    std::vector<double> m_deviations;
    long double m_total = 0.0L;
    long double m_squares = 0.0L;
};

void AddLagFigures(const TestInput &in, const Correlogram &correlogram, const std::string &lagText,
                   AutocorrelationFigures &f)
{
    std::string why;
    std::uint16_t m = 0;
    try {
        // As the window passes it on: modulo 65536.
        m = static_cast<std::uint16_t>(TextToInt(lagText));
        f.lag = Figure::Of(m);
    } catch (const std::exception &error) {
        why = SLC_TR_NOOP("analysis", "m nije ceo broj");
        f.lag = Figure::None(NoValue(Fill(SLC_TR_NOOP("analysis", "%1 (prozor: %2)"), {why, error.what()})));
    }
    if (why.empty() && m >= in.n)
        why = Fill(SLC_TR_NOOP("analysis", "m = %1 nije manje od n = %2"), {std::to_string(m), std::to_string(in.n)});
    else if (why.empty() && in.isConstant)
        why = ConstantSeries;
    f.cyclicAtLag = why.empty() ? correlogram.OrdinaryAndCyclic(m).second : Figure::None(NoValue(why));
    f.windowCyclic = in.fitsWindow
        ? WindowFigure([&] { return CyclicCorrelation(in.series, in.windowN, m); }, why)
        : Figure::None(NoValue(TooLongForWindow));
    if (!f.lag.HasValue())
        f.windowCyclic = f.cyclicAtLag = f.lag;
}

} // namespace

AutocorrelationFigures AutocorrelationTest(const TestInput &in, const std::string &lagText, int lags)
{
    AutocorrelationFigures f;
    const Correlogram correlogram(in.values);
    AddLagFigures(in, correlogram, lagText, f);
    f.band = in.n == 0 ? Figure::None(NoValue(SLC_TR_NOOP("analysis", "serija je prazna")))
                       : Figure::Of(1.96 / std::sqrt(static_cast<double>(in.n)));
    f.lags = lags > 0 && in.n >= 2
        ? std::min<std::size_t>(std::size_t(lags), in.n - 1)
        : DefaultLags(in.n);
    std::string reason;
    if (in.n < 2)
        reason = NeedsValues(2);
    else if (in.isConstant)
        reason = NoValue(SLC_TR_NOOP("analysis", "serija je konstantna (varijansa je nula)"));
    if (!reason.empty()) {
        f.r.reason = f.cyclic.reason = reason;
        f.ljungBox = f.ljungBoxP = Figure::None(reason);
        f.boxPierce = BoxPierceTest(in.n, f.r);
        return f;
    }
    // A series that is not constant has a value at every lag.
    for (std::size_t k = 1; k <= f.lags; ++k) {
        const auto [r, cyclic] = correlogram.OrdinaryAndCyclic(k);
        f.r.values.push_back(r.value);
        f.cyclic.values.push_back(cyclic.value);
    }
    const double n = static_cast<double>(in.n);
    long double sum = 0.0L;
    for (std::size_t k = 1; k <= f.lags; ++k)
        sum += static_cast<long double>(f.r.values[k - 1]) * f.r.values[k - 1] / (n - k);
    f.ljungBox = Figure::Of(static_cast<double>(n * (n + 2) * sum));
    const bm::chi_squared_distribution<double, Quiet> chiSquare(static_cast<double>(f.lags));
    f.ljungBoxP = f.ljungBox.HasValue()
        ? Figure::Of(bm::cdf(bm::complement(chiSquare, f.ljungBox.value)))
        : f.ljungBox;
    f.boxPierce = BoxPierceTest(in.n, f.r);
    return f;
}

std::size_t DefaultLags(std::size_t n)
{
    if (n < 2)
        return 0;
    const auto byLength = static_cast<std::size_t>(std::floor(10 * std::log10(static_cast<double>(n))));
    return std::min(n - 1, byLength);
}

} // namespace slc
