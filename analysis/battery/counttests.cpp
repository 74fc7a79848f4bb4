/*
 * Counts the rises or the turning points of a series and sets the count against its mean and
 * variance under random order, with normal p-values and, up to a length limit, exact ones.
 * `RiseTest` and `TurningPointTest` build a new set of figures through one shared helper. The two
 * verdict functions then add the window's own statistic and its verdict at the typed alpha to that
 * set, so they have to run after the test. They write only the window statistic and the verdict,
 * and leave the count figures alone.
 */
#include "counttests.h"

#include "analysis/exactdistributions.h"
#include "analysis/formatfixed.h"
#include "analysis/randomnesstests.h"
#include "analysis/testrun.h"
#include "numeric/conversions.h"
#include "numeric/translatable.h"

#include <cmath>
#include <exception>
#include <vector>

namespace slc {

namespace {

std::string Whole(std::size_t count)
{
    return std::to_string(count);
}

// What the window compares for a verdict, with this alpha's numbers.
std::string VerdictRule(const std::string &statistic, const std::string &verdicts, double alpha)
{
    const auto number = [](Extended x) { return FormatFixed(x, 18, 2); };
    // The same threshold is told in three ways, because the area from 0 to |z| is 0.5 less the
    // upper tail. Alpha = 0.05 gives 0.45 for the area, 0.05 for one tail and 0.1 for the
    // two-sided p-value.
    return Fill(SLC_TR_NOOP("analysis", "%1 kada je integral normalne gustine od 0 do |%2| veci od %3 - alfa = "
                                        "%4, tj. kada je P(Z > |%2|) manje od alfa = %5, odnosno dvostrana "
                                        "p-vrednost manja od 2 alfa = %6; inace NE"),
                {verdicts, statistic, FormatFixed(0.5L, 18, 1), number(0.5L - alpha), number(alpha),
                 number(2.0L * alpha)});
}

// The window's statistic and its verdict at the alpha typed as `alphaText`.
struct WindowTest {
    // Called only when the series fits the window.
    std::function<Real6(const LineSeries &, std::uint16_t)> statistic;
    // Takes alpha as the typed text, not the number parsed from it.
    std::function<std::string(Real6, const std::string &)> verdict;
    std::string statisticName;   // "Rn", "Zn"
    std::string verdicts;        // which verdicts the rule gives
};

// Alpha and the rule come first, so the rule is there to show even when the series is too long for
// the window. A verdict text needs both the statistic and alpha; otherwise the verdict carries a
// reason.
void AddWindowFigures(const TestInput &in, const WindowTest &test, const std::string &alphaText,
                      CountTestFigures &f)
{
    Verdict &v = f.verdict;
    try {
        // The text is a whole percentage: "5" becomes 0.05. If it does not parse, the exception
        // skips the rule as well.
        v.alpha = Figure::Of(static_cast<double>(TextToInt(alphaText) * 0.01L));
        v.rule = VerdictRule(test.statisticName, test.verdicts, v.alpha.value);
    } catch (const std::exception &error) {
        v.alpha = Figure::None(NoValue(Fill(SLC_TR_NOOP("analysis", "alfa nije ceo broj (prozor: %1)"), {error.what()})));
    }
    if (!in.fitsWindow) {
        f.windowStatistic = Figure::None(NoValue(TooLongForWindow));
        v.reason = f.windowStatistic.reason;
        return;
    }
    f.windowStatistic = WindowFigure([&] { return test.statistic(in.series, in.windowN); },
                                     in.n < 2 ? Fill(SLC_TR_NOOP("analysis", "potrebne su bar %1 vrednosti"), {"2"}) : "");
    // When both are missing, the statistic's reason is the one reported.
    if (!f.windowStatistic.HasValue())
        v.reason = f.windowStatistic.reason;
    else if (!v.alpha.HasValue())
        v.reason = v.alpha.reason;
    else
        v.text = test.verdict(Real6(static_cast<Extended>(f.windowStatistic.value)), alphaText);
}

// `whatTiesAreNot` completes the sentence after the number of ties, so it has to be a predicate
// that fits there. Without ties the note is empty.
std::string TiesNote(const TestInput &in, const std::string &whatTiesAreNot)
{
    // Has to come before the general case, which would otherwise describe a constant series as one
    // with some equal neighbours.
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
void AddCountFigures(const TestInput &in, std::size_t count, double expected, double variance,
                     std::vector<long double> (*distributionOf)(std::size_t), CountTestFigures &f)
{
    f.count = Figure::Of(static_cast<double>(count));
    f.expected = Figure::Of(expected);
    f.variance = Figure::Of(variance);
    // The count, mean and variance are kept; only z and the p-values are withheld.
    if (in.isConstant) {
        f.z = Figure::None(NoValue(ConstantSeries));
        f.normal = f.exact = NoPValues(f.z.reason);
        return;
    }
    // The callers' minimum lengths keep the variance above zero: 0.25 for rises at n = 2, 19/90
    // for turning points at n = 3.
    f.z = Figure::Of((static_cast<double>(count) - expected) / std::sqrt(variance));
    f.normal = NormalPValues(f.z.value);
    // Past the limit only the exact p-values are missing; z and the normal ones are already set.
    if (in.n > ExactLimit) {
        f.exact = NoPValues(NoValue(Fill(SLC_TR_NOOP("analysis", "tacna raspodela se racuna za n do %1"), {Whole(ExactLimit)})));
        return;
    }
    // The distribution is indexed by the count itself, so `count` is passed on unscaled.
    const std::vector<long double> distribution = distributionOf(in.n);
    f.exact = PValuesFromTails(LowerTail(distribution, count), UpperTail(distribution, count));
}

} // namespace

CountTestFigures RiseTest(const TestInput &in)
{
    CountTestFigures f;
    f.n = in.n;
    if (in.n < 2) {
        const std::string reason = NeedsValues(2);
        f.count = f.ties = f.expected = f.variance = f.z = Figure::None(reason);
        f.normal = f.exact = NoPValues(reason);
        return f;
    }
    std::size_t rises = 0;
    // The comparison is strict, so equal neighbours are not a rise; they show up in `ties` and in
    // the note.
    for (std::size_t i = 1; i < in.n; ++i)
        rises += in.values[i] > in.values[i - 1] ? 1 : 0;
    f.ties = Figure::Of(static_cast<double>(in.ties));
    const double n = static_cast<double>(in.n);
    // Each of the n - 1 steps rises with probability 1/2. For n = 11 the mean is 5 and the
    // variance 1, so 8 rises give z = 3.
    AddCountFigures(in, rises, (n - 1) / 2, (n + 1) / 12, RiseDistribution<long double>, f);
    f.note = TiesNote(in, SLC_TR_NOOP("analysis", "se ne broje kao rast"));
    return f;
}

CountTestFigures TurningPointTest(const TestInput &in)
{
    CountTestFigures f;
    f.n = in.n;
    // Ties need only two values, so they are reported even where the turning points, which need
    // three, are not.
    f.ties = in.n < 2 ? Figure::None(NeedsValues(2)) : Figure::Of(static_cast<double>(in.ties));
    if (in.n < 3) {
        const std::string reason = NeedsValues(3);
        f.count = f.expected = f.variance = f.z = Figure::None(reason);
        f.normal = f.exact = NoPValues(reason);
        return f;
    }
    std::size_t turns = 0;
    // Stops one short of the end because each point is compared with both neighbours.
    for (std::size_t i = 1; i + 1 < in.n; ++i) {
        const double before = in.values[i - 1], middle = in.values[i], after = in.values[i + 1];
        // Both sides must differ strictly, so a flat top is no turning point: 1, 2, 2, 1 counts 0.
        turns += (before < middle && after < middle) || (before > middle && after > middle) ? 1 : 0;
    }
    const double n = static_cast<double>(in.n);
    // An inner point is the largest or smallest of its three in 4 of 6 orderings, hence 2/3 for
    // each of the n - 2 points: a mean of 6 for n = 11. As n is a double here, the divisions keep
    // their fractions.
    AddCountFigures(in, turns, 2 * (n - 2) / 3, (16 * n - 29) / 90,
                    TurningPointDistribution<long double>, f);
    f.note = TiesNote(in, SLC_TR_NOOP("analysis", "nisu tacke zaokreta"));
    return f;
}

// Apply it to the result of `RiseTest`; running the test again gives new figures without the
// verdict.
void AddRiseVerdict(const TestInput &in, const std::string &alphaText, CountTestFigures &f)
{
    AddWindowFigures(in, {RiseStatistic, TrendVerdict, "Rn", SLC_TR_NOOP("analysis", "Rastuci ili Opadajuci (po znaku Rn)")},
                     alphaText, f);
}

// Unlike the rise verdict, the rule names a single positive answer, DA, whichever sign Zn has.
void AddTurningPointVerdict(const TestInput &in, const std::string &alphaText, CountTestFigures &f)
{
    AddWindowFigures(in, {TurningPointStatistic, SeasonalVerdict, "Zn", SLC_TR_NOOP("analysis", "DA")}, alphaText, f);
}

} // namespace slc
