/*
 * Writes the result lines of a test run one after another: RunTests does the basic figures first,
 * then each checked test, whose statistic comes from its own function and whose verdict, for two
 * of them, rests on Significant. Exceptions pass straight through, so the place of each assignment
 * decides which lines are filled when something fails.
 */
#include "testrun.h"

#include "analysis/cycliccorrelation.h"
#include "analysis/formatfixed.h"
#include "analysis/normalintegral.h"
#include "analysis/randomnesstests.h"
#include "numeric/checked.h"
#include "numeric/conversions.h"
#include "numeric/translatable.h"

#include <cmath>

namespace slc {

namespace {

// True when the normal probability of |statistic| exceeds 0.5 - alpha, alpha being the two
// digits typed after "0.". The probability is taken before the field is read, so a statistic
// that fails stops the run before a bad field is noticed.
bool Significant(Real6 statistic, const std::string &alphaDigits)
{
    const Real6 p = NormalIntegral(Real6(std::fabs(static_cast<Extended>(statistic))));
    const std::int32_t a = TextToInt(alphaDigits);
    // Digits "05" give 0.5 - 0.05 = 0.45, and a probability equal to the threshold is not
    // significant.
    const Extended threshold = 0.5L - a * 0.01L;
    return static_cast<Extended>(p) > threshold;
}

} // namespace

std::string SeasonalVerdict(Real6 zn, const std::string &alphaDigits)
{
    return Significant(zn, alphaDigits) ? SLC_TR_NOOP("analysis", "Sezonska: DA") : SLC_TR_NOOP("analysis", "Sezonska: NE");
}

std::string TrendVerdict(Real6 rn, const std::string &alphaDigits)
{
    if (!Significant(rn, alphaDigits))
        return SLC_TR_NOOP("analysis", "Trend: NE");
    // The sign is looked at only once the statistic is significant.
    return static_cast<Extended>(rn) >= 0.0L ? SLC_TR_NOOP("analysis", "Trend: Rastuci") : SLC_TR_NOOP("analysis", "Trend: Opadajuci");
}

Real6 SeriesMean(const LineSeries &series, std::uint16_t n)
{
    // The quotient is taken in extended precision and rounded to Real6 just once.
    return Real6(checked::Div(series.ValueTotal(), static_cast<Extended>(n)));
}

void RunTests(const LineSeries &series, std::uint16_t n, const TestRunSettings &settings,
              TestRunReport &report)
{
    report[ResultLine::SampleSize] = Fill(SLC_TR_NOOP("analysis", "Obim uzorka (n): %1"), {std::to_string(n)});
    // With n = 0 the division fails here, so the sample size is the only line filled.
    report[ResultLine::Mean] = Fill(SLC_TR_NOOP("analysis", "Srednja vrednost serije: %1"),
                                        {FormatFixed(SeriesMean(series, n), 5, 5)});
    report[ResultLine::MinMax] = Fill(SLC_TR_NOOP("analysis", "Min: %1    Max: %2"),
        {FormatFixed(series.ValueMinimum(), 5, 5), FormatFixed(series.ValueMaximum(), 5, 5)});

    // The verdict is worked out before either line is assigned, so unreadable alpha digits leave
    // both seasonal lines, and everything after them, unset.
    if (settings.turningPoint) {
        const Real6 zn = TurningPointStatistic(series, n);
        report[ResultLine::Seasonal] = SeasonalVerdict(zn, settings.alfaZ);
        report[ResultLine::SeasonalStatistic] = Fill(SLC_TR_NOOP("analysis", "Test tacaka zaokreta, Zn = %1"), {FormatFixed(zn, 6, 6)});
    } else {
        // An empty string clears the line's old text; nullopt would keep it.
        report[ResultLine::SeasonalStatistic] = std::string();
        report[ResultLine::Seasonal] = std::string();
    }

    if (settings.rise) {
        // Computed after the turning points although shown before them, so a failure there leaves
        // the trend lines unset too.
        const Real6 rn = RiseStatistic(series, n);
        report[ResultLine::Trend] = TrendVerdict(rn, settings.alfaR);
        report[ResultLine::TrendStatistic] = Fill(SLC_TR_NOOP("analysis", "Test rasta, Rn = %1"), {FormatFixed(rn, 6, 6)});
    } else {
        report[ResultLine::TrendStatistic] = std::string();
        report[ResultLine::Trend] = std::string();
    }

    if (settings.cyclic) {
        // The lag is read from the text itself and passed on modulo 65536.
        const auto m = static_cast<std::uint16_t>(TextToInt(settings.lag));
        // A typed lag of 65586 arrives here as 50.
        report[ResultLine::Cyclic] = Fill(SLC_TR_NOOP("analysis", "Test ciklicnih korelacija, Cm = %1"),
                                           {FormatFixed(CyclicCorrelation(series, n, m), 5, 5)});
    } else {
        report[ResultLine::Cyclic] = std::string();
    }
}

} // namespace slc
