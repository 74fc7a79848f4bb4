/*
 * Decides whether a result on screen still matches the window's series and settings, and words the
 * explanation of a verdict and the notice of a stale result. RecordRun stores with each written
 * line the shared values and a key from LineSettings. Judge later compares the current series and
 * a current key with that record, so the caller has to build its key with LineSettings too. A line
 * the run did not write keeps its earlier source.
 */
#include "staleness.h"

#include "analysis/normalintegral.h"
#include "app/reportformat/reportformat.h"

#include <QCoreApplication>
#include <cmath>
#include <cstring>

namespace slc {

bool SameValues(std::span<const double> a, std::span<const double> b)
{
    // Equal sizes come first, so memcmp cannot read past the shorter span; the empty test keeps a
    // possibly null data pointer away from it.
    return a.size() == b.size()
        && (a.empty() || std::memcmp(a.data(), b.data(), a.size() * sizeof(double)) == 0);
}

bool ResultSource::Describes(std::span<const double> current, const std::string &currentSettings) const
{
    return Judge(current, currentSettings) == Staleness::Current;
}

Staleness ResultSource::Judge(std::span<const double> current, const std::string &currentSettings) const
{
    // The series is tested before the settings, so when both differ the answer is Series; so it is
    // before anything was computed.
    if (!values || !SameValues(*values, current))
        return Staleness::Series;
    return settings == currentSettings ? Staleness::Current : Staleness::Setting;
}

std::string LineSettings(ResultLine line, const TestRunSettings &settings)
{
    switch (line) {
    case ResultLine::Trend:
        return settings.alfaR;
    case ResultLine::Seasonal:
        return settings.alfaZ;
    case ResultLine::Cyclic:
        return settings.lag;
    default:
        // One constant key for the remaining lines, so only another series can make them stale.
        return std::string();
    }
}

void WindowResults::RecordRun(const ValuesRead &values, const TestRunSettings &settings,
                              const TestRunReport &report)
{
    for (std::size_t i = 0; i < ResultLineCount; ++i) {
        if (!report.lines[i])
            continue;
        lines[i] = {values, LineSettings(ResultLine(i), settings)};
        // These belonged to the previous values. Nothing here refills them, so the caller must
        // store the new ones after this call.
        statistics[i].reset();
        fullValues[i].clear();
    }
}

QString VerdictFigures(Real6 statistic)
{
    const Extended z = std::fabs(static_cast<Extended>(statistic));
    // For a statistic of -1.96 the integral is about 0.475, so about 0.025 is compared, while the
    // two-sided value below is about 0.05.
    const Extended compared = 0.5L - static_cast<Extended>(NormalIntegral(Real6(z)));
    // P(|Z| >= |z|) for a standard normal Z.
    const double twoSided = std::erfc(static_cast<double>(z) / std::sqrt(2.0));
    return QCoreApplication::translate("TfrmMain", "0.5 - integral od 0 do |z| = %1 (|z| = %2)")
               .arg(ReportNumber(static_cast<double>(compared)), ReportNumber(static_cast<double>(z)))
        + QLatin1Char('\n')
        + QCoreApplication::translate("TfrmMain", "Dvostrana p-vrednost normalne raspodele = %1")
              .arg(ReportNumber(twoSided));
}

QString VerdictRule()
{
    return QCoreApplication::translate(
        "TfrmMain", "DA kada je 0.5 - integral od 0 do |z| manje od alfa; to je priblizno "
                    "jednostrana p-vrednost, dvostrana je dvostruko veca");
}

QString StaleNotice()
{
    return QCoreApplication::translate("TfrmMain",
                                       "Rezultat se odnosi na prethodnu seriju; pokrenite Testiraj");
}

QString StaleNotice(ResultLine line, Staleness why)
{
    if (why != Staleness::Setting)
        return StaleNotice();
    // Only the verdicts and the cyclic correlation depend on a setting: an alpha, and m.
    return line == ResultLine::Cyclic
        ? QCoreApplication::translate("TfrmMain", "Rezultat je dobijen pri drugom m; pokrenite Testiraj")
        : QCoreApplication::translate("TfrmMain", "Rezultat je dobijen pri drugom alfa; pokrenite Testiraj");
}

} // namespace slc
