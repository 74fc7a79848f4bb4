#pragma once
// The randomness report: every figure of the battery of tests (analysis/testlist.h lists them),
// computed in double beside the window's own Real6 figures and result lines, and the summary of
// their p-values; a figure that cannot be computed carries the reason in words instead of a value.
#include "numeric/translatable.h"
#include "analysis/battery/autocorrelation.h"
#include "analysis/battery/bartels.h"
#include "analysis/battery/bds.h"
#include "analysis/battery/counttests.h"
#include "analysis/battery/coxstuart.h"
#include "analysis/battery/mannkendall.h"
#include "analysis/battery/periodogram.h"
#include "analysis/battery/runs.h"
#include "analysis/figures.h"
#include "analysis/testrun.h"
#include "transform/transformation.h"

#include <array>
#include <cstddef>
#include <optional>
#include <span>
#include <string>
#include <vector>

namespace slc {

// What the report reads from the window: the test run's own settings and the correlogram's.
struct ReportSettings {
    TestRunSettings run;        // the three check boxes, both alpha fields and m, as typed
    int movingAverageK = 50;    // speK; the report only shows it
    int lags = 0;               // M of the correlogram; 0 or less takes DefaultLags(n)
    double summaryAlpha = 0.05; // the level of the summary's decisions
    std::vector<std::string> tests;   // the section keys to compute; empty: all of them

    bool operator==(const ReportSettings &) const = default;
};

struct SeriesFigures {
    std::size_t n = 0;
    Figure mean;
    Figure windowMean;    // SeriesMean, as the window writes it (Real6)
    Figure minimum;
    Figure maximum;
};

// The window's eight result lines for the same series and settings, as "Testiraj" leaves them:
// the lines written before a failure, and the failure's message.
struct WindowLines {
    std::array<std::optional<std::string>, ResultLineCount> lines;
    std::string failure;     // empty when the run completed

    const std::optional<std::string> &operator[](ResultLine line) const
    {
        return lines[std::size_t(line)];
    }
};

// What a report is about, for its heading: where the series came from, the program that made
// the report, and when (only where a person saves or copies it, so that a report made again
// from the same input is the same). Empty fields are left out.
struct ReportMeta {
    std::string source;    // the file's name, or how the series was made
    std::string program;   // the program's name and version
    std::string created;   // date and time
    // What was done to the series since it was made or read, in order; empty for the series as
    // it came.
    std::vector<Transformation> transformations;
};

// One row of the summary: a test's p-value as the summary reads it, and Holm's adjustment of it
// over the summary's rows.
struct SummaryRow {
    std::string test;            // "mann_kendall", "ljung_box", ...
    std::string title;           // "Mann-Kendall"
    std::string detects;         // "trend"
    std::string statisticName;   // "S"
    Figure statistic;
    Figure p;                    // two-sided (exact where there is one), or the upper tail
    Figure holmP;
    std::string decision;        // at the summary's alpha; empty when there is no p
    std::string holmDecision;
};

struct SummaryFigures {
    static constexpr const char *key = "summary";

    Figure alpha;
    std::vector<SummaryRow> rows;
};

// The words of the summary's decisions.
inline const std::string Rejected = SLC_TR_NOOP("analysis", "odbacuje se");
inline const std::string NotRejected = SLC_TR_NOOP("analysis", "ne odbacuje se");
// Why a figure still being computed has no value yet.
inline const std::string Pending = SLC_TR_NOOP("analysis", "racuna se...");

struct RandomnessReport {
    ReportMeta meta;       // BuildReport leaves it empty; its user fills it
    ReportSettings settings;
    SummaryFigures summary;
    SeriesFigures series;
    CountTestFigures rise;
    CountTestFigures turningPoints;
    RunsFigures runs;
    AutocorrelationFigures autocorrelation;
    MannKendallFigures mannKendall;
    CoxStuartFigures coxStuart;
    BartelsFigures bartels;
    PeriodogramFigures periodogram;
    BdsFigures bds;
    WindowLines window;
    std::vector<std::string> pending;   // selected sections still being computed, without figures
};

// The figures of one series that follow from its values alone (BDS, the periodogram, the exact
// distributions), kept so that a change of a setting does not compute them again.
class ReportCache {
public:
    // How many sections were computed for it, over all the series it has kept.
    std::size_t Computations() const { return m_computations; }

    // The sections of `values` among `keys` that it does not keep.
    std::vector<std::string> Missing(std::span<const double> values,
                                     const std::vector<std::string> &keys) const;

    struct Parts {
        std::vector<double> values;
        std::vector<std::string> keys;   // the sections computed
        RandomnessReport figures;
    };
    // Computes `keys` of `values` without touching any cache: safe on another thread.
    static Parts Compute(std::span<const double> values, const std::vector<std::string> &keys);
    // Keeps `parts`, when they are of the series it keeps (or it keeps none).
    void Keep(Parts parts);

private:
    friend RandomnessReport BuildReport(std::span<const double>, const ReportSettings &,
                                        ReportCache &, bool);
    bool Holds(std::span<const double> values) const;

    std::vector<double> m_values;
    bool m_any = false;
    std::vector<std::string> m_done;
    RandomnessReport m_figures;
    std::size_t m_computations = 0;
};

// The report of `values` (the series in order) under `settings`. Throws nothing: whatever the
// window's own computation raises becomes a reason or the failure of its lines.
RandomnessReport BuildReport(std::span<const double> values, const ReportSettings &settings);
// The same, with the figures of the values from `cache`; what it lacks is computed and kept,
// except the slow sections when `computeSlow` is false: those are listed in `pending`.
RandomnessReport BuildReport(std::span<const double> values, const ReportSettings &settings,
                             ReportCache &cache, bool computeSlow = true);

} // namespace slc
