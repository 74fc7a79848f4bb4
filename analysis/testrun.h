#pragma once
// The test run: the basic characteristics of the series, the checked tests, their verdicts and
// the texts of the result labels.
#include "numeric/real6.h"
#include "series/lineseries.h"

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
};

// The new caption of each result label; a label left empty-handed (nullopt) keeps its text.
struct TestRunReport {
    std::optional<std::string> lblObim;
    std::optional<std::string> lblSredina;
    std::optional<std::string> lblMinMax;
    std::optional<std::string> lblSezonska;
    std::optional<std::string> lblSezonskaS;
    std::optional<std::string> lblTrend;
    std::optional<std::string> lblTrendS;
    std::optional<std::string> lblCiklicneK;
};

// Fills `report` label by label in the order the user sees them written. A failure (conversion,
// store index, floating-point fault) propagates at once, leaving filled exactly the labels
// written before it, so the caller can apply `report` whether or not the run threw.
void RunTests(const LineSeries &series, std::uint16_t n, const TestRunSettings &settings,
              TestRunReport &report);

} // namespace slc
