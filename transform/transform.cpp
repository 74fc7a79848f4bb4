#include "transform.h"

#include "analysis/windowmeans.h"
#include "numeric/conversions.h"
#include "numeric/real6.h"
#include "numeric/translatable.h"
#include "series/lineseries.h"   // MaxSeriesLength

#include <boost/math/tools/minima.hpp>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <string>

namespace slc {

namespace {

std::string Number(long long value) { return std::to_string(value); }

// A value of the new series, rounded as an imported value is; `index` is its place in the new
// series, so that the user can find it.
double Stored(Extended value, std::size_t index)
{
    try {
        return RoundToReal6(value);
    } catch (const EMathError &) {
        throw TransformError(Fill(SLC_TR_NOOP("transform", "Vrednost sa indeksom %1 posle transformacije je prevelik broj"),
                                  {Number(static_cast<long long>(index))}));
    }
}

void RequireLength(std::size_t n, std::size_t needed, const std::string &message)
{
    if (n < needed)
        throw TransformError(message);
}

std::string Counts(std::string_view pattern, std::size_t needed, std::size_t n)
{
    return Fill(pattern, {Number(static_cast<long long>(needed)), Number(static_cast<long long>(n))});
}

// The first value <= 0 refuses a logarithm: `pattern` names its value and index.
void RequirePositive(std::span<const double> values, std::string_view pattern)
{
    const auto bad = std::find_if(values.begin(), values.end(), [](double y) { return !(y > 0); });
    if (bad != values.end())
        throw TransformError(Fill(pattern, {ValueToText(*bad), Number(bad - values.begin())}));
}

std::vector<double> Logs(std::span<const double> values)
{
    std::vector<double> logs(values.size());
    std::transform(values.begin(), values.end(), logs.begin(), [](double y) { return std::log(y); });
    return logs;
}

// The profile log-likelihood from the logarithms of the values and their sum. expm1 keeps
// (y^lambda - 1)/lambda exact near lambda = 0; |lambda log y| stays below 5 * 89 for Real6 values,
// so each term is a finite double, and the long double sums hold their squares. The sums run about
// the transform of the mean logarithm, near the mean, so one pass loses nothing to cancellation
// and the search takes no memory per step.
double LogLikelihood(std::span<const double> logs, long double sumLogs, double lambda)
{
    const auto n = static_cast<long double>(logs.size());
    const auto transformed = [lambda](double l) { return lambda == 0 ? l : std::expm1(lambda * l) / lambda; };
    const long double shift = transformed(static_cast<double>(sumLogs / n));
    long double sum = 0;
    long double squares = 0;
    for (const double l : logs) {
        const long double d = transformed(l) - shift;
        sum += d;
        squares += d * d;
    }
    const long double variance = (squares - sum * sum / n) / n;
    return static_cast<double>((lambda - 1.0L) * sumLogs - n / 2 * std::log(variance));
}

long double Sum(std::span<const double> values)
{
    long double sum = 0;
    for (const double v : values)
        sum += v;
    return sum;
}

bool Constant(std::span<const double> values)
{
    const auto [low, high] = std::minmax_element(values.begin(), values.end());
    return *low == *high;
}

// y(t) - y(t - lag) once, rounded, in place: the first n - lag values of `values` become the
// differences (each reads a value that the pass has not yet overwritten) and the rest is cut.
void Difference(std::vector<double> &values, std::size_t lag)
{
    const std::size_t count = values.size() - lag;
    for (std::size_t i = 0; i < count; ++i)
        values[i] = Stored(static_cast<Extended>(values[i + lag]) - static_cast<Extended>(values[i]), i);
    values.resize(count);
}

} // namespace

TransformResult Differences(std::span<const double> values, int lag, int order)
{
    Transformation t;
    t.lag = lag;
    t.order = order;
    CheckParameters(t);
    const auto needed = static_cast<std::size_t>(lag) * static_cast<std::size_t>(order) + 1;
    RequireLength(values.size(), needed,
                  Fill(SLC_TR_NOOP("transform", "Razlike sa pomakom %1 reda %2 traze bar %3 vrednosti; serija ima %4"),
                       {Number(lag), Number(order), Number(static_cast<long long>(needed)),
                        Number(static_cast<long long>(values.size()))}));
    TransformResult result;
    result.values.assign(values.begin(), values.end());
    for (int pass = 0; pass < order; ++pass)
        Difference(result.values, static_cast<std::size_t>(lag));
    return result;
}

TransformResult SeasonalDifferences(std::span<const double> values, int period)
{
    Transformation t;
    t.kind = TransformKind::SeasonalDifferences;
    t.period = period;
    CheckParameters(t);
    const auto needed = static_cast<std::size_t>(period) + 1;
    RequireLength(values.size(), needed,
                  Fill(SLC_TR_NOOP("transform", "Sezonske razlike sa periodom %1 traze bar %2 vrednosti; serija ima %3"),
                       {Number(period), Number(static_cast<long long>(needed)),
                        Number(static_cast<long long>(values.size()))}));
    TransformResult result;
    result.values.assign(values.begin(), values.end());
    Difference(result.values, static_cast<std::size_t>(period));
    return result;
}

TransformResult Logarithm(std::span<const double> values)
{
    RequirePositive(values, SLC_TR_NOOP("transform", "Logaritam vrednosti %1 (indeks %2) nije definisan; vrednosti moraju biti pozitivne"));
    TransformResult result;
    result.values.resize(values.size());
    for (std::size_t i = 0; i < values.size(); ++i)
        result.values[i] = Stored(std::log(values[i]), i);
    return result;
}

namespace {
constexpr std::string_view kBoxCoxNotPositive =
    SLC_TR_NOOP("transform", "Box-Cox vrednosti %1 (indeks %2) nije definisan; vrednosti moraju biti pozitivne");
}

double BoxCoxLogLikelihood(std::span<const double> values, double lambda)
{
    RequirePositive(values, kBoxCoxNotPositive);
    const std::vector<double> logs = Logs(values);
    return LogLikelihood(logs, Sum(logs), lambda);
}

BoxCoxEstimate EstimateBoxCoxLambda(std::span<const double> values)
{
    RequirePositive(values, kBoxCoxNotPositive);
    RequireLength(values.size(), 2,
                  Counts(SLC_TR_NOOP("transform", "Ocena lambde trazi bar %1 vrednosti; serija ima %2"), 2, values.size()));
    if (Constant(values))
        throw TransformError(SLC_TR_NOOP("transform", "Lambda se ne moze oceniti za konstantnu seriju"));
    const std::vector<double> logs = Logs(values);
    const long double sumLogs = Sum(logs);
    const auto minus = [&](double lambda) { return -LogLikelihood(logs, sumLogs, lambda); };
    // Half the bits of a double: the location of a smooth maximum is known to about 1e-8.
    std::uintmax_t iterations = 200;
    const auto [found, value] =
        boost::math::tools::brent_find_minima(minus, kBoxCoxLowest, kBoxCoxHighest, 26, iterations);
    BoxCoxEstimate estimate{found, false};
    // Brent's search ends just inside a bound when the likelihood still rises there.
    constexpr double kNear = 1e-4;
    if (found > kBoxCoxHighest - kNear && minus(kBoxCoxHighest) <= minus(kBoxCoxHighest - kNear))
        estimate = {kBoxCoxHighest, true};
    else if (found < kBoxCoxLowest + kNear && minus(kBoxCoxLowest) <= minus(kBoxCoxLowest + kNear))
        estimate = {kBoxCoxLowest, true};
    static_cast<void>(value);
    return estimate;
}

TransformResult BoxCox(std::span<const double> values, std::optional<double> lambda)
{
    RequirePositive(values, kBoxCoxNotPositive);
    TransformResult result;
    if (lambda) {
        Transformation t;
        t.kind = TransformKind::BoxCox;
        t.lambda = lambda;
        CheckParameters(t);
        result.lambda = *lambda;
    } else {
        const BoxCoxEstimate estimate = EstimateBoxCoxLambda(values);
        result.lambda = estimate.lambda;
        result.lambdaAtBound = estimate.atBound;
    }
    const double l = result.lambda;
    result.values.resize(values.size());
    for (std::size_t i = 0; i < values.size(); ++i) {
        const double y = std::log(values[i]);
        result.values[i] = Stored(l == 0 ? y : std::expm1(l * y) / l, i);
    }
    return result;
}

TransformResult RemoveLinearTrend(std::span<const double> values)
{
    const std::size_t n = values.size();
    RequireLength(n, 2, Counts(SLC_TR_NOOP("transform", "Linearni trend trazi bar %1 vrednosti; serija ima %2"), 2, n));
    const auto count = static_cast<long double>(n);
    const long double meanT = (count + 1) / 2;
    const long double meanY = Sum(values) / count;
    // The sum of (t - mean t)^2 over t = 1..n, exact in long double for every n of a series.
    const long double stt = count * (count * count - 1) / 12;
    long double sty = 0;
    for (std::size_t i = 0; i < n; ++i)
        sty += (static_cast<long double>(i + 1) - meanT) * (values[i] - meanY);
    const long double slope = sty / stt;
    TransformResult result;
    result.slope = static_cast<double>(slope);
    result.intercept = static_cast<double>(meanY - slope * meanT);
    result.values.resize(n);
    for (std::size_t i = 0; i < n; ++i)
        result.values[i] = Stored((values[i] - meanY) - slope * (static_cast<long double>(i + 1) - meanT), i);
    return result;
}

TransformResult RemovePolynomialTrend(std::span<const double> values, int degree)
{
    Transformation t;
    t.kind = TransformKind::PolynomialTrend;
    t.degree = degree;
    CheckParameters(t);
    const std::size_t n = values.size();
    const auto needed = static_cast<std::size_t>(degree) + 1;
    RequireLength(n, needed,
                  Fill(SLC_TR_NOOP("transform", "Polinomijalni trend stepena %1 trazi bar %2 vrednosti; serija ima %3"),
                       {Number(degree), Number(static_cast<long long>(needed)), Number(static_cast<long long>(n))}));
    // The discrete Chebyshev (Gram) polynomials, orthogonal over the n equally spaced points
    // t = 1..n mapped to x in [-1, 1]: monic, p(m+1) = x p(m) - beta(m) p(m-1) with the known
    // beta(m) = s^2 m^2 (n^2 - m^2) / (4 (4 m^2 - 1)), s the step of x. One pass projects the
    // centred values on each, a second takes the fit away. Raw powers of t up to 65535^5 would
    // leave nothing of the fit's precision, and the basis needs no array of its own.
    // The basis in double is exact to about 1e-16 relative, far below the Real6 rounding of the
    // result, and cheaper than the x87; the sums stay in long double.
    const auto count = static_cast<long double>(n);
    const double centre = static_cast<double>((count + 1) / 2);
    const double step = static_cast<double>(2 / (count - 1));
    const long double mean = Sum(values) / count;
    double beta[6] = {};
    for (int m = 1; m < degree; ++m) {
        const long double mm = static_cast<long double>(m) * m;
        beta[m] = static_cast<double>(static_cast<long double>(step) * step * mm * (count * count - mm) / (4 * (4 * mm - 1)));
    }
    const auto evaluate = [&](std::size_t i, double *p) {
        const double x = (static_cast<double>(i + 1) - centre) * step;
        p[0] = 1;
        p[1] = x;
        for (int m = 1; m < degree; ++m)
            p[m + 1] = x * p[m] - beta[m] * p[m - 1];
    };
    long double norm[6] = {};
    long double projection[6] = {};
    double p[6];
    for (std::size_t i = 0; i < n; ++i) {
        evaluate(i, p);
        const long double centred = values[i] - mean;
        for (int m = 1; m <= degree; ++m) {
            norm[m] += static_cast<long double>(p[m] * p[m]);
            projection[m] += centred * p[m];
        }
    }
    long double coefficient[6] = {};
    for (int m = 1; m <= degree; ++m)
        coefficient[m] = projection[m] / norm[m];
    TransformResult result;
    result.values.resize(n);
    for (std::size_t i = 0; i < n; ++i) {
        evaluate(i, p);
        long double fit = 0;
        for (int m = degree; m >= 1; --m)
            fit += coefficient[m] * p[m];
        result.values[i] = Stored((values[i] - mean) - fit, i);
    }
    return result;
}

TransformResult RemoveMovingAverage(std::span<const double> values, int k)
{
    Transformation t;
    t.kind = TransformKind::MovingAverage;
    t.k = k;
    CheckParameters(t);
    const std::size_t n = values.size();
    const auto needed = 2 * static_cast<std::size_t>(k) + 1;
    RequireLength(n, needed,
                  Fill(SLC_TR_NOOP("transform", "Pokretna sredina sa k = %1 trazi bar %2 vrednosti; serija ima %3"),
                       {Number(k), Number(static_cast<long long>(needed)), Number(static_cast<long long>(n))}));
    // The arithmetic of the program's moving average (MovingAverage's own), without a store.
    std::vector<double> means(n - 2 * static_cast<std::size_t>(k));
    try {
        WindowMeans(values, 2 * k + 1, means);
    } catch (const EMathError &) {
        throw TransformError(Fill(SLC_TR_NOOP("transform", "Pokretna sredina sa k = %1 se ne moze izracunati: zbir je prevelik broj"),
                                  {Number(k)}));
    }
    TransformResult result;
    result.values.resize(means.size());
    for (std::size_t i = 0; i < means.size(); ++i)
        result.values[i] = Stored(static_cast<Extended>(values[i + k]) - static_cast<Extended>(means[i]), i);
    return result;
}

TransformResult RemoveSeasonalMeans(std::span<const double> values, int period)
{
    Transformation t;
    t.kind = TransformKind::SeasonalMeans;
    t.period = period;
    CheckParameters(t);
    const std::size_t n = values.size();
    const auto s = static_cast<std::size_t>(period);
    // Each position's mean needs two values to leave anything to test.
    RequireLength(n, 2 * s,
                  Fill(SLC_TR_NOOP("transform", "Sezonski proseci sa periodom %1 traze bar %2 vrednosti; serija ima %3"),
                       {Number(period), Number(static_cast<long long>(2 * s)), Number(static_cast<long long>(n))}));
    std::vector<long double> sums(s, 0.0L);
    std::vector<std::size_t> counts(s, 0);
    for (std::size_t i = 0; i < n; ++i) {
        sums[i % s] += values[i];
        ++counts[i % s];
    }
    for (std::size_t j = 0; j < s; ++j)
        sums[j] /= static_cast<long double>(counts[j]);
    TransformResult result;
    result.values.resize(n);
    for (std::size_t i = 0; i < n; ++i)
        result.values[i] = Stored(values[i] - sums[i % s], i);
    return result;
}

TransformResult Standardize(std::span<const double> values)
{
    const std::size_t n = values.size();
    RequireLength(n, 2, Counts(SLC_TR_NOOP("transform", "Standardizacija trazi bar %1 vrednosti; serija ima %2"), 2, n));
    if (Constant(values))
        throw TransformError(SLC_TR_NOOP("transform", "Konstantna serija se ne moze standardizovati"));
    const long double mean = Sum(values) / static_cast<long double>(n);
    long double squares = 0;
    for (const double v : values)
        squares += (v - mean) * (v - mean);
    const long double sd = std::sqrt(squares / static_cast<long double>(n - 1));
    TransformResult result;
    result.mean = static_cast<double>(mean);
    result.sd = static_cast<double>(sd);
    result.values.resize(n);
    for (std::size_t i = 0; i < n; ++i)
        result.values[i] = Stored((values[i] - mean) / sd, i);
    return result;
}

TransformResult Apply(const Transformation &t, std::span<const double> values)
{
    CheckParameters(t);
    if (values.empty())
        throw TransformError(SLC_TR_NOOP("transform", "Serija je prazna"));
    switch (t.kind) {
    case TransformKind::Differences:
        return Differences(values, t.lag, t.order);
    case TransformKind::SeasonalDifferences:
        return SeasonalDifferences(values, t.period);
    case TransformKind::Logarithm:
        return Logarithm(values);
    case TransformKind::BoxCox:
        return BoxCox(values, t.lambda);
    case TransformKind::LinearTrend:
        return RemoveLinearTrend(values);
    case TransformKind::PolynomialTrend:
        return RemovePolynomialTrend(values, t.degree);
    case TransformKind::MovingAverage:
        return RemoveMovingAverage(values, t.k);
    case TransformKind::SeasonalMeans:
        return RemoveSeasonalMeans(values, t.period);
    case TransformKind::Standardize:
        return Standardize(values);
    }
    return {};
}

} // namespace slc
