#pragma once
// What each result the window shows was computed from: the values it read, bit for bit, and the
// settings its text depends on. A result is current exactly while the series and those settings
// are the same again, whatever happened in between (another series, an undo back, a failed run).
#include "analysis/testrun.h"
#include "analysis/ties.h"
#include "numeric/real6.h"

#include <QString>

#include <array>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <vector>

namespace slc {

// The values one command read, shared by every result it wrote.
using ValuesRead = std::shared_ptr<const std::vector<double>>;

// The same doubles bit for bit (so -0 and 0 differ, as they print differently).
bool SameValues(std::span<const double> a, std::span<const double> b);

// Why a result does not describe what the window holds now; another series outweighs a setting.
enum class Staleness { Current, Setting, Series };

struct ResultSource {
    ValuesRead values;      // null while nothing was computed
    std::string settings;   // the settings the result's text depends on, as one key

    bool Describes(std::span<const double> current, const std::string &currentSettings) const;
    Staleness Judge(std::span<const double> current, const std::string &currentSettings) const;
};

// The part of the run's settings that a result line's text depends on: a verdict its alpha,
// the cyclic correlation its lag; the size, the mean, the extremes and the statistics only the
// values.
std::string LineSettings(ResultLine line, const TestRunSettings &settings);

// Everything the window shows that a command computed, and from what.
struct WindowResults {
    std::array<ResultSource, ResultLineCount> lines;
    // The statistic behind each verdict the run wrote (Rn at Trend, Zn at Seasonal).
    std::array<std::optional<Real6>, ResultLineCount> statistics;
    // The size, extremes and mean the run wrote, with every digit the series holds (the labels
    // show them rounded to their places).
    std::array<QString, ResultLineCount> fullValues;
    // The ties of the values the last run read, when it ran the rise or turning-point test.
    ResultSource ties;
    NeighbourTies tiesFound;
    // The moving average drawn, and its k.
    ResultSource average;
    // The file the series came from or went to, and the values it holds.
    ResultSource file;
    QString fileName;
    // The command that made the series, in words.
    ResultSource origin;
    QString originText;

    // Records a run over `values` whose report wrote the lines it holds.
    void RecordRun(const ValuesRead &values, const TestRunSettings &settings,
                   const TestRunReport &report);
};

// The texts of the verdict's explanation: the figure the verdict compares, 0.5 minus the
// window's normal integral of |z|, and the normal two-sided p-value of z; then the rule.
QString VerdictFigures(Real6 statistic);
QString VerdictRule();
// The notice of a result of another series; of `line` computed with another alpha or m.
QString StaleNotice();
QString StaleNotice(ResultLine line, Staleness why);

} // namespace slc
