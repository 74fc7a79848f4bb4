#pragma once
// The test run: the basic characteristics of the series, the checked tests, their verdicts and
// the texts of the result lines.
#include "numeric/real6.h"
#include "series/lineseries.h"

#include <array>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>

namespace slc {

// ValueTotal / n rounded to Real6; n = 0 fails with "Invalid floating point operation".
Real6 SeriesMean(const LineSeries &series, std::uint16_t n);

// What the run reads from the window's controls.
struct TestRunSettings {
    bool turningPoint = true;   // chbTestTZ
    bool rise = true;           // chbTestTR
    bool cyclic = true;         // chbTestCK
    std::string alfaZ = "05";   // medtAlfaZ: the two digits after "0." of the turning-point test
    std::string alfaR = "05";   // medtAlfaR: the same for the rise test
    std::string lag = "50";     // medtK: the lag m

    bool operator==(const TestRunSettings &) const = default;
};

// The lines of a run's result, in the order a reader meets them on the window: the sample size,
// minimum and maximum, and mean on one row; then each statistic with its verdict beside it.
enum class ResultLine {
    SampleSize,
    MinMax,
    Mean,
    TrendStatistic,
    Trend,
    SeasonalStatistic,
    Seasonal,
    Cyclic,
};
inline constexpr std::size_t ResultLineCount = 8;

// The new text of each result line; a line left empty-handed (nullopt) keeps its text.
struct TestRunReport {
    std::array<std::optional<std::string>, ResultLineCount> lines;

    std::optional<std::string> &operator[](ResultLine line) { return lines[std::size_t(line)]; }
    const std::optional<std::string> &operator[](ResultLine line) const
    {
        return lines[std::size_t(line)];
    }
};

// The verdicts as the window writes them: the normal probability of |statistic| (NormalIntegral)
// against 0.5 - alpha, alpha being the two digits typed after "0." (`alphaDigits`, read as a whole
// number, which fails with "'%s' is not a valid integer value").
std::string SeasonalVerdict(Real6 zn, const std::string &alphaDigits);   // "Sezonska: DA" / "NE"
std::string TrendVerdict(Real6 rn, const std::string &alphaDigits);      // "Trend: Rastuci" ...

// Fills `report` line by line in the order the user sees them written. A failure (conversion,
// store index, floating-point fault) propagates at once, leaving filled exactly the labels
// written before it, so the caller can apply `report` whether or not the run threw.
void RunTests(const LineSeries &series, std::uint16_t n, const TestRunSettings &settings,
              TestRunReport &report);

} // namespace slc
