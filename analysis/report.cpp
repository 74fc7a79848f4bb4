#include "numeric/translatable.h"
#include "report.h"

#include "analysis/cycliccorrelation.h"
#include "analysis/exactdistributions.h"
#include "analysis/formatfixed.h"
#include "analysis/randomnesstests.h"
#include "numeric/conversions.h"
#include "numeric/errors.h"
#include "series/lineseries.h"

#include <boost/math/distributions/chi_squared.hpp>

#include <algorithm>
#include <cmath>
#include <exception>
#include <functional>
#include <limits>

namespace slc {

namespace {

namespace bm = boost::math;
// Trouble in a distribution function gives a NaN or an infinity, which Figure::Of turns into a
// reason, never an exception.
using Quiet = bm::policies::policy<bm::policies::domain_error<bm::policies::ignore_error>,
                                   bm::policies::overflow_error<bm::policies::ignore_error>,
                                   bm::policies::pole_error<bm::policies::ignore_error>,
                                   bm::policies::evaluation_error<bm::policies::ignore_error>>;

std::string Whole(std::size_t count)
{
    return std::to_string(count);
}

const std::string constant = SLC_TR_NOOP("analysis", "serija je konstantna");
const std::string tooLongForWindow = SLC_TR_NOOP("analysis", "serija ima vise od 65535 vrednosti");

PValues ExactPValues(const std::vector<long double> &distribution, std::size_t observed)
{
    return PValuesFromTails(LowerTail(distribution, observed), UpperTail(distribution, observed));
}

// The window's own figure, or why it has none: `why` explains the failure that the window
// reports, whose message follows it.
Figure WindowFigure(const std::function<Real6()> &compute, const std::string &why)
{
    try {
        return Figure::Of(compute().ToDouble());
    } catch (const std::exception &error) {
        return Figure::None(NoValue(Fill(SLC_TR_NOOP("analysis", "%1 (prozor: %2)"),
                                         {why.empty() ? SLC_TR_NOOP("analysis", "racun se prekida") : why, error.what()})));
    }
}

// What the series gives the figures: the values, and the store the window's functions read.
struct Input {
    std::span<const double> values;
    std::size_t n = 0;
    bool fitsWindow = false;          // at most 65535 values, as the window's n counts
    LineSeries series;
    std::uint16_t windowN = 0;
    bool isConstant = false;
    std::size_t ties = 0;             // neighbours with equal values
};

Input MakeInput(std::span<const double> values)
{
    Input in;
    in.values = values;
    in.n = values.size();
    in.fitsWindow = in.n <= MaxSeriesLength;
    if (in.fitsWindow) {
        in.series.AppendPoints(0, values);
        in.windowN = static_cast<std::uint16_t>(in.n);
    }
    for (std::size_t i = 1; i < in.n; ++i)
        in.ties += values[i] == values[i - 1] ? 1 : 0;
    in.isConstant = in.n > 0 && in.ties == in.n - 1;
    return in;
}

long double Sum(std::span<const double> values)
{
    long double sum = 0.0L;
    for (double v : values)
        sum += v;
    return sum;
}

SeriesFigures SeriesPart(const Input &in)
{
    SeriesFigures f;
    f.n = in.n;
    if (in.n == 0) {
        const std::string reason = NoValue(SLC_TR_NOOP("analysis", "serija je prazna"));
        f.mean = f.minimum = f.maximum = Figure::None(reason);
    } else {
        f.mean = Figure::Of(static_cast<double>(Sum(in.values) / in.n));
        const auto [low, high] = std::minmax_element(in.values.begin(), in.values.end());
        f.minimum = Figure::Of(*low);
        f.maximum = Figure::Of(*high);
    }
    f.windowMean = in.fitsWindow
        ? WindowFigure([&] { return SeriesMean(in.series, in.windowN); },
                       in.n == 0 ? SLC_TR_NOOP("analysis", "serija je prazna") : "")
        : Figure::None(NoValue(tooLongForWindow));
    return f;
}

// What the window compares for a verdict, with this alpha's numbers.
std::string VerdictRule(const std::string &statistic, const std::string &verdicts, double alpha)
{
    const auto number = [](Extended x) { return FormatFixed(x, 18, 2); };
    return Fill(SLC_TR_NOOP("analysis", "%1 kada je integral normalne gustine od 0 do |%2| veci od %3 - alfa = "
                                    "%4, tj. kada je P(Z > |%2|) manje od alfa = %5, odnosno dvostrana "
                                    "p-vrednost manja od 2 alfa = %6; inace NE"),
                {verdicts, statistic, FormatFixed(0.5L, 18, 1), number(0.5L - alpha), number(alpha),
                 number(2.0L * alpha)});
}

// The window's statistic and its verdict at the alpha typed as `alphaText`.
struct WindowTest {
    std::function<Real6(const LineSeries &, std::uint16_t)> statistic;
    std::function<std::string(Real6, const std::string &)> verdict;
    std::string statisticName;   // "Rn", "Zn"
    std::string verdicts;        // which verdicts the rule gives
};

void AddWindowFigures(const Input &in, const WindowTest &test, const std::string &alphaText,
                      CountTestFigures &f)
{
    Verdict &v = f.verdict;
    try {
        v.alpha = Figure::Of(static_cast<double>(TextToInt(alphaText) * 0.01L));
        v.rule = VerdictRule(test.statisticName, test.verdicts, v.alpha.value);
    } catch (const std::exception &error) {
        v.alpha = Figure::None(NoValue(Fill(SLC_TR_NOOP("analysis", "alfa nije ceo broj (prozor: %1)"), {error.what()})));
    }
    if (!in.fitsWindow) {
        f.windowStatistic = Figure::None(NoValue(tooLongForWindow));
        v.reason = f.windowStatistic.reason;
        return;
    }
    f.windowStatistic = WindowFigure([&] { return test.statistic(in.series, in.windowN); },
                                     in.n < 2 ? Fill(SLC_TR_NOOP("analysis", "potrebne su bar %1 vrednosti"), {"2"}) : "");
    if (!f.windowStatistic.HasValue())
        v.reason = f.windowStatistic.reason;
    else if (!v.alpha.HasValue())
        v.reason = v.alpha.reason;
    else
        v.text = test.verdict(Real6(static_cast<Extended>(f.windowStatistic.value)), alphaText);
}

std::string TiesNote(const Input &in, const std::string &whatTiesAreNot)
{
    if (in.isConstant)
        return SLC_TR_NOOP("analysis", "Serija je konstantna: svi susedi su jednaki, pa test nema smisla; prozor "
                           "ipak racuna svoju statistiku.");
    if (in.ties == 0)
        return std::string();
    return Fill(SLC_TR_NOOP("analysis", "Jednaki susedi (%1) %2; p-vrednosti pretpostavljaju seriju bez jednakih "
                                    "vrednosti."),
                {Whole(in.ties), whatTiesAreNot});
}

// Fills the figures that follow from the count, its mean and its variance; the exact p-values
// come from `distributionOf(n)` for the n it covers.
void AddCountFigures(const Input &in, std::size_t count, double expected, double variance,
                     std::vector<long double> (*distributionOf)(std::size_t), CountTestFigures &f)
{
    f.count = Figure::Of(static_cast<double>(count));
    f.expected = Figure::Of(expected);
    f.variance = Figure::Of(variance);
    if (in.isConstant) {
        f.z = Figure::None(NoValue(constant));
        f.normal = f.exact = NoPValues(f.z.reason);
        return;
    }
    f.z = Figure::Of((static_cast<double>(count) - expected) / std::sqrt(variance));
    f.normal = NormalPValues(f.z.value);
    f.exact = in.n <= ExactLimit ? ExactPValues(distributionOf(in.n), count)
                                 : NoPValues(NoValue(Fill(SLC_TR_NOOP("analysis", "tacna raspodela se racuna za n do %1"),
                                                          {Whole(ExactLimit)})));
}

CountTestFigures RisePart(const Input &in, const std::string &alphaText)
{
    CountTestFigures f;
    f.n = in.n;
    AddWindowFigures(in, {RiseStatistic, TrendVerdict, "Rn", SLC_TR_NOOP("analysis", "Rastuci ili Opadajuci (po znaku Rn)")},
                     alphaText, f);
    if (in.n < 2) {
        const std::string reason = NeedsValues(2);
        f.count = f.ties = f.expected = f.variance = f.z = Figure::None(reason);
        f.normal = f.exact = NoPValues(reason);
        return f;
    }
    std::size_t rises = 0;
    for (std::size_t i = 1; i < in.n; ++i)
        rises += in.values[i] > in.values[i - 1] ? 1 : 0;
    f.ties = Figure::Of(static_cast<double>(in.ties));
    const double n = static_cast<double>(in.n);
    AddCountFigures(in, rises, (n - 1) / 2, (n + 1) / 12, RiseDistribution<long double>, f);
    f.note = TiesNote(in, SLC_TR_NOOP("analysis", "se ne broje kao rast"));
    return f;
}

CountTestFigures TurningPointPart(const Input &in, const std::string &alphaText)
{
    CountTestFigures f;
    f.n = in.n;
    AddWindowFigures(in, {TurningPointStatistic, SeasonalVerdict, "Zn", SLC_TR_NOOP("analysis", "DA")}, alphaText, f);
    f.ties = in.n < 2 ? Figure::None(NeedsValues(2)) : Figure::Of(static_cast<double>(in.ties));
    if (in.n < 3) {
        const std::string reason = NeedsValues(3);
        f.count = f.expected = f.variance = f.z = Figure::None(reason);
        f.normal = f.exact = NoPValues(reason);
        return f;
    }
    std::size_t turns = 0;
    for (std::size_t i = 1; i + 1 < in.n; ++i) {
        const double before = in.values[i - 1], middle = in.values[i], after = in.values[i + 1];
        turns += (before < middle && after < middle) || (before > middle && after > middle) ? 1 : 0;
    }
    const double n = static_cast<double>(in.n);
    AddCountFigures(in, turns, 2 * (n - 2) / 3, (16 * n - 29) / 90,
                    TurningPointDistribution<long double>, f);
    f.note = TiesNote(in, SLC_TR_NOOP("analysis", "nisu tacke zaokreta"));
    return f;
}

double Median(std::span<const double> values)
{
    std::vector<double> sorted(values.begin(), values.end());
    const std::size_t half = sorted.size() / 2;
    std::nth_element(sorted.begin(), sorted.begin() + half, sorted.end());
    const double upper = sorted[half];
    if (sorted.size() % 2 == 1)
        return upper;
    const double lower = *std::max_element(sorted.begin(), sorted.begin() + half);
    // Halving first keeps the sum of two large values in range; the result is the same.
    return lower / 2 + upper / 2;
}

RunsFigures RunsPart(const Input &in)
{
    RunsFigures f;
    if (in.n == 0) {
        const std::string reason = NoValue(SLC_TR_NOOP("analysis", "serija je prazna"));
        f.median = f.atMedian = f.above = f.below = f.runs = f.expected = f.variance = f.z =
            Figure::None(reason);
        f.normal = f.exact = NoPValues(reason);
        return f;
    }
    const double median = Median(in.values);
    std::size_t above = 0, below = 0, runs = 0;
    int previousSide = 0;
    for (double v : in.values) {
        const int side = v > median ? 1 : v < median ? -1 : 0;
        if (side == 0)
            continue;
        (side > 0 ? above : below) += 1;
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
    if (f.variance.value > 0) {
        f.z = Figure::Of((static_cast<double>(runs) - f.expected.value) / std::sqrt(f.variance.value));
        f.normal = NormalPValues(f.z.value);
    } else {
        f.z = Figure::None(NoValue(SLC_TR_NOOP("analysis", "varijansa broja nizova je nula")));
        f.normal = NoPValues(f.z.reason);
    }
    f.exact = above + below <= ExactLimit
        ? ExactPValues(RunsDistribution(above, below), runs)
        : NoPValues(NoValue(Fill(SLC_TR_NOOP("analysis", "tacna raspodela se racuna za najvise %1 vrednosti iznad "
                                             "i ispod medijane"),
                                 {Whole(ExactLimit)})));
    return f;
}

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
            const Figure none = Figure::None(NoValue(constant));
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

void AddLagFigures(const Input &in, const Correlogram &correlogram, const std::string &lagText,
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
        why = Fill(SLC_TR_NOOP("analysis", "m = %1 nije manje od n = %2"), {Whole(m), Whole(in.n)});
    else if (why.empty() && in.isConstant)
        why = constant;
    f.cyclicAtLag = why.empty() ? correlogram.OrdinaryAndCyclic(m).second : Figure::None(NoValue(why));
    f.windowCyclic = in.fitsWindow
        ? WindowFigure([&] { return CyclicCorrelation(in.series, in.windowN, m); }, why)
        : Figure::None(NoValue(tooLongForWindow));
    if (!f.lag.HasValue())
        f.windowCyclic = f.cyclicAtLag = f.lag;
}

AutocorrelationFigures AutocorrelationPart(const Input &in, const ReportSettings &settings)
{
    AutocorrelationFigures f;
    const Correlogram correlogram(in.values);
    AddLagFigures(in, correlogram, settings.run.lag, f);
    f.band = in.n == 0 ? Figure::None(NoValue(SLC_TR_NOOP("analysis", "serija je prazna")))
                       : Figure::Of(1.96 / std::sqrt(static_cast<double>(in.n)));
    f.lags = settings.lags > 0 && in.n >= 2
        ? std::min<std::size_t>(std::size_t(settings.lags), in.n - 1)
        : DefaultLags(in.n);
    std::string reason;
    if (in.n < 2)
        reason = NeedsValues(2);
    else if (in.isConstant)
        reason = NoValue(SLC_TR_NOOP("analysis", "serija je konstantna (varijansa je nula)"));
    if (!reason.empty()) {
        f.r.reason = f.cyclic.reason = reason;
        f.ljungBox = f.ljungBoxP = Figure::None(reason);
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
    return f;
}

WindowLines WindowPart(const Input &in, const TestRunSettings &settings)
{
    WindowLines lines;
    if (!in.fitsWindow) {
        lines.failure = tooLongForWindow;
        return lines;
    }
    TestRunReport report;
    try {
        RunTests(in.series, in.windowN, settings, report);
    } catch (const std::exception &error) {
        lines.failure = error.what();
    }
    lines.lines = report.lines;
    return lines;
}

} // namespace

std::size_t DefaultLags(std::size_t n)
{
    if (n < 2)
        return 0;
    const auto byLength = static_cast<std::size_t>(std::floor(10 * std::log10(static_cast<double>(n))));
    return std::min(n - 1, byLength);
}

RandomnessReport BuildReport(std::span<const double> values, const ReportSettings &settings)
{
    const Input in = MakeInput(values);
    RandomnessReport report;
    report.settings = settings;
    report.series = SeriesPart(in);
    report.rise = RisePart(in, settings.run.alfaR);
    report.turningPoints = TurningPointPart(in, settings.run.alfaZ);
    report.runs = RunsPart(in);
    report.autocorrelation = AutocorrelationPart(in, settings);
    report.window = WindowPart(in, settings.run);
    return report;
}

} // namespace slc
