#pragma once
// The randomness report: every figure of the rise, turning-point and runs tests and of the
// correlogram, computed in double beside the window's own Real6 figures and result lines; a figure
// that cannot be computed carries the reason in words instead of a value.
#include "analysis/figures.h"
#include "analysis/testrun.h"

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

    bool operator==(const ReportSettings &) const = default;
};

struct SeriesFigures {
    std::size_t n = 0;
    Figure mean;
    Figure windowMean;    // SeriesMean, as the window writes it (Real6)
    Figure minimum;
    Figure maximum;
};

// The window's verdict on its statistic at the test's alpha.
struct Verdict {
    Figure alpha;         // the two digits after "0." read as a whole number a, times 0.01
    std::string text;     // as the window writes it ("Trend: NE"); empty when `reason` says why not
    std::string reason;
    std::string rule;     // what the verdict compares, in words with the numbers of this alpha
};

// The rise test and the turning-point test have the same figures: a count of the series and its
// mean and variance for a random sequence.
struct CountTestFigures {
    std::size_t n = 0;
    Figure count;             // U, the strict rises; T, the strict peaks and troughs
    Figure ties;              // neighbours with equal values
    Figure expected;          // (n - 1)/2; 2(n - 2)/3
    Figure variance;          // (n + 1)/12; (16n - 29)/90
    Figure z;                 // (count - expected) / sqrt(variance), in double
    Figure windowStatistic;   // Rn or Zn as the window computes it (Real6)
    PValues normal;
    PValues exact;            // from the distribution of the count, n <= ExactLimit
    Verdict verdict;
    std::string note;         // what ties mean for these figures, when there are any
};

// The runs above and below the median (Wald-Wolfowitz), values equal to the median left out.
struct RunsFigures {
    Figure median;
    Figure atMedian;    // values equal to the median, left out
    Figure above;
    Figure below;
    Figure runs;
    Figure expected;    // 2 a b / N + 1
    Figure variance;    // 2 a b (2 a b - N) / (N^2 (N - 1))
    Figure z;
    PValues normal;
    PValues exact;      // from the distribution of the runs, a + b <= ExactLimit
};

struct AutocorrelationFigures {
    std::size_t lags = 0;    // M
    Figure band;             // 1.96 / sqrt(n)
    FigureList r;            // r_k, k = 1 .. M: ordinary sample autocorrelation
    FigureList cyclic;       // C_m, m = 1 .. M: the window's cyclic correlation, in double
    Figure ljungBox;         // Q(M) = n (n + 2) sum r_k^2 / (n - k)
    Figure ljungBoxP;        // chi-square with M degrees of freedom
    Figure lag;              // the window's m, read from its text
    Figure cyclicAtLag;      // C_m at that m, in double
    Figure windowCyclic;     // Cm as the window computes it (Real6)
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
};

struct RandomnessReport {
    ReportMeta meta;       // BuildReport leaves it empty; its user fills it
    ReportSettings settings;
    SeriesFigures series;
    CountTestFigures rise;
    CountTestFigures turningPoints;
    RunsFigures runs;
    AutocorrelationFigures autocorrelation;
    WindowLines window;
};

// min(n - 1, floor(10 log10 n)), the number of lags R's acf takes; 0 for n < 2.
std::size_t DefaultLags(std::size_t n);

// The report of `values` (the series in order) under `settings`. Throws nothing: whatever the
// window's own computation raises becomes a reason or the failure of its lines.
RandomnessReport BuildReport(std::span<const double> values, const ReportSettings &settings);

} // namespace slc
