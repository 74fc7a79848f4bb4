/*
 * Builds a RandomnessReport for a series in two stages: the sections that follow from the values
 * alone come first, computed directly or copied from a ReportCache, and Finish then adds what also
 * needs the settings. The summary goes last because it reads the sections already in the report.
 * The cache holds one series at a time with the keys computed for it, so a series with other bits
 * replaces it. With the cache, slow sections can be left pending, and the summary shows them
 * without numbers.
 */
#include "report.h"

#include "analysis/testlist.h"
#include "analysis/testrun.h"
#include "numeric/translatable.h"
#include "series/lineseries.h"

#include <algorithm>
#include <cstring>
#include <exception>
#include <utility>

namespace slc {

namespace {

long double Sum(std::span<const double> values)
{
    long double sum = 0.0L;
    for (double v : values)
        sum += v;
    return sum;
}

SeriesFigures SeriesPart(const TestInput &in)
{
    SeriesFigures f;
    f.n = in.n;
    if (in.n == 0) {
        const std::string reason = NoValue(SLC_TR_NOOP("analysis", "serija je prazna"));
        f.mean = f.minimum = f.maximum = Figure::None(reason);
    } else {
        // The sum and the division stay in long double, so the mean is rounded to double once, at
        // the end.
        f.mean = Figure::Of(static_cast<double>(Sum(in.values) / in.n));
        const auto [low, high] = std::minmax_element(in.values.begin(), in.values.end());
        f.minimum = Figure::Of(*low);
        f.maximum = Figure::Of(*high);
    }
    f.windowMean = in.fitsWindow
        ? WindowFigure([&] { return SeriesMean(in.series, in.windowN); },
                       in.n == 0 ? SLC_TR_NOOP("analysis", "serija je prazna") : "")
        : Figure::None(NoValue(TooLongForWindow));
    return f;
}

WindowLines WindowPart(const TestInput &in, const TestRunSettings &settings)
{
    WindowLines lines;
    if (!in.fitsWindow) {
        lines.failure = TooLongForWindow;
        return lines;
    }
    // Declared outside the try block so that lines RunTests stored before throwing are still
    // returned, next to the failure text.
    TestRunReport report;
    try {
        RunTests(in.series, in.windowN, settings, report);
    } catch (const std::exception &error) {
        lines.failure = error.what();
    }
    lines.lines = report.lines;
    return lines;
}

// The section's figures stand empty while it is computed elsewhere; the summary says so.
void MarkPending(const BatteryTest &test, RandomnessReport &report)
{
    report.pending.push_back(test.key);
}

// Reads report.settings, report.pending and the sections, so all of them must be in place before
// the call.
void Summarise(RandomnessReport &report)
{
    SummaryFigures &summary = report.summary;
    summary.alpha = Figure::Of(report.settings.summaryAlpha);
    summary.rows.clear();
    for (const BatteryTest &test : Battery()) {
        if (!test.summarise || !Computes(report.settings, test.key))
            continue;
        // A test may append several rows, so its own are those from this index on: with 3 rows
        // present and 2 appended, a pending test has rows 3 and 4 blanked.
        const std::size_t first = summary.rows.size();
        test.summarise(report, summary.rows);
        if (std::find(report.pending.begin(), report.pending.end(), test.key) != report.pending.end())
            for (std::size_t i = first; i < summary.rows.size(); ++i)
                summary.rows[i].statistic = summary.rows[i].p = Figure::None(NoValue(Pending));
    }
    // Runs once over all the rows, after the pending ones have lost their p, so no p of an
    // uncomputed section enters the adjustment.
    AdjustSummary(summary.rows, report.settings.summaryAlpha);
}

// The value sections of `keys` into `figures`.
void ComputeValueSections(const TestInput &in, const std::vector<std::string> &keys,
                          RandomnessReport &figures)
{
    // Each key must name a battery test that has fromValues, as the keys from ValueKeys do.
    for (const std::string &key : keys)
        FindTest(key)->fromValues(in, figures);
}

// Copies the value section `key` of `from` into `to`.
void CopyValueSection(const std::string &key, const RandomnessReport &from, RandomnessReport &to)
{
    // A key without a branch here copies nothing, yet Keep still marks it as done. A new test with
    // fromValues therefore needs its branch, or its section stays at its defaults in reports built
    // through the cache.
    if (key == "rise")
        to.rise = from.rise;
    else if (key == "turning_points")
        to.turningPoints = from.turningPoints;
    else if (key == "runs")
        to.runs = from.runs;
    else if (key == "mann_kendall")
        to.mannKendall = from.mannKendall;
    else if (key == "cox_stuart")
        to.coxStuart = from.coxStuart;
    else if (key == "bartels")
        to.bartels = from.bartels;
    else if (key == "periodogram")
        to.periodogram = from.periodogram;
    else if (key == "bds")
        to.bds = from.bds;
}

// The rest of the report once the value sections are in place (or pending).
void Finish(const TestInput &in, const ReportSettings &settings, RandomnessReport &report)
{
    // Stored first because Summarise takes alpha and the choice of tests from the report, not from
    // a parameter.
    report.settings = settings;
    if (Selects(settings, "series"))
        report.series = SeriesPart(in);
    for (const BatteryTest &test : Battery())
        if (test.fromSettings && Computes(settings, test.key))
            test.fromSettings(in, settings, report);
    if (Selects(settings, "window"))
        report.window = WindowPart(in, settings.run);
    if (Selects(settings, "summary"))
        Summarise(report);
}

// The keys of the selected sections that have figures from the values alone.
std::vector<std::string> ValueKeys(const ReportSettings &settings)
{
    std::vector<std::string> keys;
    for (const BatteryTest &test : Battery())
        if (test.fromValues && Computes(settings, test.key))
            keys.push_back(test.key);
    return keys;
}

} // namespace

RandomnessReport BuildReport(std::span<const double> values, const ReportSettings &settings)
{
    const TestInput in = MakeTestInput(values);
    RandomnessReport report;
    ComputeValueSections(in, ValueKeys(settings), report);
    Finish(in, settings, report);
    return report;
}

// m_any tells a kept empty series from a cache that has kept nothing. Sizes are compared before
// the bytes, and an empty series matches without calling memcmp, whose pointers could then be
// null.
bool ReportCache::Holds(std::span<const double> values) const
{
    // The bits, not the numbers: -0 and 0 are different series to a reader of the figures.
    return m_any && values.size() == m_values.size()
        && (values.empty() || std::memcmp(values.data(), m_values.data(), values.size_bytes()) == 0);
}

// For a series the cache does not hold, all the keys are missing, whatever m_done lists.
std::vector<std::string> ReportCache::Missing(std::span<const double> values,
                                              const std::vector<std::string> &keys) const
{
    if (!Holds(values))
        return keys;
    std::vector<std::string> missing;
    for (const std::string &key : keys)
        if (std::find(m_done.begin(), m_done.end(), key) == m_done.end())
            missing.push_back(key);
    return missing;
}

// Reads and changes no member of the cache: the result travels in Parts, with its own copy of the
// values, until Keep merges it.
ReportCache::Parts ReportCache::Compute(std::span<const double> values,
                                        const std::vector<std::string> &keys)
{
    Parts parts;
    parts.values.assign(values.begin(), values.end());
    parts.keys = keys;
    ComputeValueSections(MakeTestInput(parts.values), keys, parts.figures);
    return parts;
}

void ReportCache::Keep(Parts parts)
{
    if (!Holds(parts.values)) {
        m_values = std::move(parts.values);
        m_any = true;
        // m_figures keeps the old series' sections, so a section there is valid only while its key
        // is in m_done.
        m_done.clear();
    }
    for (const std::string &key : parts.keys) {
        // A section already held stays as it is and is not counted again: with rise done, parts
        // for rise and runs add only runs and raise m_computations by 1.
        if (std::find(m_done.begin(), m_done.end(), key) != m_done.end())
            continue;
        CopyValueSection(key, parts.figures, m_figures);
        m_done.push_back(key);
        ++m_computations;
    }
}

RandomnessReport BuildReport(std::span<const double> values, const ReportSettings &settings,
                             ReportCache &cache, bool computeSlow)
{
    const TestInput in = MakeTestInput(values);
    std::vector<std::string> now;
    RandomnessReport report;
    // A slow section already cached for this series is not missing, so it is shown even when
    // computeSlow is false.
    for (const std::string &key : cache.Missing(values, ValueKeys(settings))) {
        if (computeSlow || !FindTest(key)->slow)
            now.push_back(key);
        else
            MarkPending(*FindTest(key), report);
    }
    if (!now.empty()) {
        ReportCache::Parts parts;
        parts.values.assign(values.begin(), values.end());
        parts.keys = now;
        ComputeValueSections(in, now, parts.figures);
        cache.Keep(std::move(parts));
    }
    // False when nothing was computed now and the cache holds another series, for example when
    // only slow keys were missing and all were left pending; that series' figures must not be
    // copied. Otherwise each key that is not pending is in the cache by this point.
    if (cache.Holds(values))
        for (const std::string &key : ValueKeys(settings))
            if (std::find(report.pending.begin(), report.pending.end(), key) == report.pending.end())
                CopyValueSection(key, cache.m_figures, report);
    Finish(in, settings, report);
    return report;
}

} // namespace slc
