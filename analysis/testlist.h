#pragma once
// The one list of the report's sections that the report, the details window, the formats and the
// command line go through: each test's key, its name, what it detects, how it is computed and
// what it gives the summary. Adding a test is its unit in battery/, its entry here, its layout in
// the formats (app/reportformat) and its tests.
#include "analysis/report.h"

#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace slc {

struct BatteryTest {
    const char *key;       // the section's key in CSV and JSON, and in --tests
    const char *title;     // short: the tab's and the summary's name
    const char *detects;   // what a small p-value points to; empty for a section that is no test
    // Slow and from the values alone: the details window computes it off its thread.
    bool slow;
    // The figures that follow from the values alone, kept per series; nullptr when none.
    void (*fromValues)(const TestInput &in, RandomnessReport &report);
    // What needs the settings as well, after fromValues; nullptr when none.
    void (*fromSettings)(const TestInput &in, const ReportSettings &settings, RandomnessReport &report);
    // The test's rows of the summary, without Holm's figures and the decisions; nullptr: none.
    void (*summarise)(const RandomnessReport &report, std::vector<SummaryRow> &rows);
};

// Every section but the settings and the summary, in the report's order.
std::span<const BatteryTest> Battery();
const BatteryTest *FindTest(std::string_view key);

// Whether `settings` asks for the section `key` (the settings' own section always).
bool Selects(const ReportSettings &settings, std::string_view key);

// Whether the report computes the section `key`: a selected one, and, when the summary alone is
// asked for, every test that the summary names, so that it summarises the whole battery.
bool Computes(const ReportSettings &settings, std::string_view key);

// The keys of a --tests list: section keys separated by commas; "all" is every section (an empty
// list), "window" the series figures, the three tests of the main window and its lines.
struct TestSelection {
    std::vector<std::string> keys;
    bool ok = true;        // false when a name is no key (an empty one included)
    std::string unknown;   // the first such name
};
TestSelection ParseTestList(const std::string &list);

// Holm's adjustment over the rows with a p-value: sorted ascending, the i-th of k times
// k - i + 1, then the running maximum, at most 1; and each row's decisions at `alpha`.
void AdjustSummary(std::vector<SummaryRow> &rows, double alpha);

} // namespace slc
