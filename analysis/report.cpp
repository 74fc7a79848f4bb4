#include "report.h"

#include "analysis/cycliccorrelation.h"
#include "analysis/exactdistributions.h"
#include "analysis/formatfixed.h"
#include "analysis/randomnesstests.h"
#include "numeric/conversions.h"
#include "numeric/errors.h"
#include "series/lineseries.h"

#include <boost/math/distributions/chi_squared.hpp>
#include <boost/math/distributions/normal.hpp>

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

std::string NoValue(const std::string &why)
{
    return "nema vrednosti: " + why;
}

std::string Whole(std::size_t count)
{
    return std::to_string(count);
}

std::string NeedsValues(std::size_t count)
{
    return NoValue("potrebne su bar " + Whole(count) + " vrednosti");
}

const std::string constant = "serija je konstantna";
const std::string tooLongForWindow = "serija ima vise od 65535 vrednosti";

PValues NoPValues(const std::string &reason)
{
    return {Figure::None(reason), Figure::None(reason), Figure::None(reason)};
}

PValues FromTails(double lower, double upper)
{
    // A tail summed from many terms may come out a rounding above 1.
    lower = std::min(lower, 1.0);
    upper = std::min(upper, 1.0);
    return {Figure::Of(std::min(1.0, 2 * std::min(lower, upper))), Figure::Of(lower),
            Figure::Of(upper)};
}

PValues NormalPValues(double z)
{
    const bm::normal_distribution<double, Quiet> normal;
    return FromTails(bm::cdf(normal, z), bm::cdf(bm::complement(normal, z)));
}

PValues ExactPValues(const std::vector<long double> &distribution, std::size_t observed)
{
    return FromTails(LowerTail(distribution, observed), UpperTail(distribution, observed));
}

// The window's own figure, or why it has none: `why` explains the failure that the window
// reports, whose message follows it.
Figure WindowFigure(const std::function<Real6()> &compute, const std::string &why)
{
    try {
        return Figure::Of(compute().ToDouble());
    } catch (const std::exception &error) {
        return Figure::None(NoValue((why.empty() ? std::string("racun se prekida") : why)
                                    + " (prozor: " + error.what() + ")"));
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
        in.series.Reserve(in.n);
        for (std::size_t i = 0; i < in.n; ++i)
            in.series.AppendPoint(static_cast<double>(i), values[i]);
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
        const std::string reason = NoValue("serija je prazna");
        f.mean = f.minimum = f.maximum = Figure::None(reason);
    } else {
        f.mean = Figure::Of(static_cast<double>(Sum(in.values) / in.n));
        const auto [low, high] = std::minmax_element(in.values.begin(), in.values.end());
        f.minimum = Figure::Of(*low);
        f.maximum = Figure::Of(*high);
    }
    f.windowMean = in.fitsWindow
        ? WindowFigure([&] { return SeriesMean(in.series, in.windowN); },
                       in.n == 0 ? "serija je prazna" : "")
        : Figure::None(NoValue(tooLongForWindow));
    return f;
}

// What the window compares for a verdict, with this alpha's numbers.
std::string VerdictRule(const std::string &statistic, const std::string &verdicts, double alpha)
{
    const auto number = [](Extended x) { return FormatFixed(x, 18, 2); };
    return verdicts + " kada je integral normalne gustine od 0 do |" + statistic + "| veci od "
        + FormatFixed(0.5L, 18, 1) + " - alfa = " + number(0.5L - alpha) + ", tj. kada je P(Z > |" + statistic
        + "|) manje od alfa = " + number(alpha) + ", odnosno dvostrana p-vrednost manja od 2 alfa = "
        + number(2.0L * alpha) + "; inace NE";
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
        v.alpha = Figure::None(NoValue("alfa nije ceo broj (prozor: " + std::string(error.what()) + ")"));
    }
    if (!in.fitsWindow) {
        f.windowStatistic = Figure::None(NoValue(tooLongForWindow));
        v.reason = f.windowStatistic.reason;
        return;
    }
    f.windowStatistic = WindowFigure([&] { return test.statistic(in.series, in.windowN); },
                                     in.n < 2 ? "potrebne su bar 2 vrednosti" : "");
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
        return "Serija je konstantna: svi susedi su jednaki, pa test nema smisla; prozor ipak racuna "
               "svoju statistiku.";
    if (in.ties == 0)
        return std::string();
    return "Jednaki susedi (" + Whole(in.ties) + ") " + whatTiesAreNot
        + "; p-vrednosti pretpostavljaju seriju bez jednakih vrednosti.";
}

// Fills the figures that follow from the count, its mean and its variance.
void AddCountFigures(const Input &in, std::size_t count, double expected, double variance,
                     const std::vector<long double> *distribution, CountTestFigures &f)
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
    f.exact = distribution ? ExactPValues(*distribution, count)
                           : NoPValues(NoValue("tacna raspodela se racuna za n do "
                                               + Whole(ExactLimit)));
}

CountTestFigures RisePart(const Input &in, const std::string &alphaText)
{
    CountTestFigures f;
    f.n = in.n;
    AddWindowFigures(in, {RiseStatistic, TrendVerdict, "Rn", "Rastuci ili Opadajuci (po znaku Rn)"},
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
    std::vector<long double> distribution;
    if (in.n <= ExactLimit)
        distribution = RiseDistribution<long double>(in.n);
    AddCountFigures(in, rises, (n - 1) / 2, (n + 1) / 12,
                    in.n <= ExactLimit ? &distribution : nullptr, f);
    f.note = TiesNote(in, "se ne broje kao rast");
    return f;
}

CountTestFigures TurningPointPart(const Input &in, const std::string &alphaText)
{
    CountTestFigures f;
    f.n = in.n;
    AddWindowFigures(in, {TurningPointStatistic, SeasonalVerdict, "Zn", "DA"}, alphaText, f);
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
    std::vector<long double> distribution;
    if (in.n <= ExactLimit)
        distribution = TurningPointDistribution<long double>(in.n);
    AddCountFigures(in, turns, 2 * (n - 2) / 3, (16 * n - 29) / 90,
                    in.n <= ExactLimit ? &distribution : nullptr, f);
    f.note = TiesNote(in, "nisu tacke zaokreta");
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
        const std::string reason = NoValue("serija je prazna");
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
        reason = NoValue("sve vrednosti su jednake medijani");
    else if (above == 0 || below == 0)
        reason = NoValue("sve vrednosti razlicite od medijane su sa iste strane medijane");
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
        f.z = Figure::None(NoValue("varijansa broja nizova je nula"));
        f.normal = NoPValues(f.z.reason);
    }
    f.exact = above + below <= ExactLimit
        ? ExactPValues(RunsDistribution(above, below), runs)
        : NoPValues(NoValue("tacna raspodela se racuna za najvise " + Whole(ExactLimit)
                            + " vrednosti iznad i ispod medijane"));
    return f;
}

// The window's cyclic correlation at lag m, in double: the means over the n - m overlapping
// values, the sums over all n with the lagged index taken round the ring.
Figure CyclicInDouble(std::span<const double> y, std::size_t m)
{
    const std::size_t n = y.size();
    const std::size_t overlap = n - m;
    const double mean1 = static_cast<double>(Sum(y.first(overlap)) / overlap);
    const double mean2 = static_cast<double>(Sum(y.subspan(m, overlap)) / overlap);
    long double s12 = 0.0L, s11 = 0.0L, s22 = 0.0L;
    for (std::size_t i = 0; i < n; ++i) {
        const long double a = y[i] - mean1;
        const long double b = y[(i + m) % n] - mean2;
        s12 += a * b;
        s11 += a * a;
        s22 += b * b;
    }
    if (s11 == 0.0L || s22 == 0.0L)
        return Figure::None(NoValue(constant));
    return Figure::Of(static_cast<double>(s12 / std::sqrt(s11 * s22)));
}

// r_1 .. r_M: the lagged products of the deviations from the mean over their sum of squares.
std::vector<double> Autocorrelations(std::span<const double> y, std::size_t lags)
{
    const std::size_t n = y.size();
    const double mean = static_cast<double>(Sum(y) / n);
    std::vector<double> deviations(n);
    long double c0 = 0.0L;
    for (std::size_t i = 0; i < n; ++i) {
        deviations[i] = y[i] - mean;
        c0 += static_cast<long double>(deviations[i]) * deviations[i];
    }
    std::vector<double> r;
    for (std::size_t k = 1; k <= lags; ++k) {
        long double ck = 0.0L;
        for (std::size_t i = 0; i + k < n; ++i)
            ck += static_cast<long double>(deviations[i]) * deviations[i + k];
        r.push_back(static_cast<double>(ck / c0));
    }
    return r;
}

void AddLagFigures(const Input &in, const std::string &lagText, AutocorrelationFigures &f)
{
    std::string why;
    std::uint16_t m = 0;
    try {
        // As the window passes it on: modulo 65536.
        m = static_cast<std::uint16_t>(TextToInt(lagText));
        f.lag = Figure::Of(m);
    } catch (const std::exception &error) {
        why = "m nije ceo broj";
        f.lag = Figure::None(NoValue(why + " (prozor: " + error.what() + ")"));
    }
    if (why.empty() && m >= in.n)
        why = "m = " + Whole(m) + " nije manje od n = " + Whole(in.n);
    else if (why.empty() && in.isConstant)
        why = constant;
    f.cyclicAtLag = why.empty() ? CyclicInDouble(in.values, m) : Figure::None(NoValue(why));
    f.windowCyclic = in.fitsWindow
        ? WindowFigure([&] { return CyclicCorrelation(in.series, in.windowN, m); }, why)
        : Figure::None(NoValue(tooLongForWindow));
    if (!f.lag.HasValue())
        f.windowCyclic = f.cyclicAtLag = f.lag;
}

AutocorrelationFigures AutocorrelationPart(const Input &in, const ReportSettings &settings)
{
    AutocorrelationFigures f;
    AddLagFigures(in, settings.run.lag, f);
    f.band = in.n == 0 ? Figure::None(NoValue("serija je prazna"))
                       : Figure::Of(1.96 / std::sqrt(static_cast<double>(in.n)));
    f.lags = settings.lags > 0 && in.n >= 2
        ? std::min<std::size_t>(std::size_t(settings.lags), in.n - 1)
        : DefaultLags(in.n);
    std::string reason;
    if (in.n < 2)
        reason = NeedsValues(2);
    else if (in.isConstant)
        reason = NoValue(constant + " (varijansa je nula)");
    if (!reason.empty()) {
        f.r.reason = f.cyclic.reason = reason;
        f.ljungBox = f.ljungBoxP = Figure::None(reason);
        return f;
    }
    f.r.values = Autocorrelations(in.values, f.lags);
    for (std::size_t m = 1; m <= f.lags; ++m) {
        const Figure c = CyclicInDouble(in.values, m);
        if (!c.HasValue()) {
            f.cyclic = {{}, c.reason};
            break;
        }
        f.cyclic.values.push_back(c.value);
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

Figure Figure::Of(double value)
{
    if (!std::isfinite(value))
        return None(NoValue("racun ne daje konacan broj"));
    return {value, std::string()};
}

Figure Figure::None(std::string reason)
{
    return {0.0, std::move(reason)};
}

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
