/*
 * Checks a whole test run end to end: a series, its count and the form's text settings go in, and
 * eight result labels and perhaps an error come out. The table-driven tests pass their cases
 * through RunOn, which turns a thrown error into text, and compare the outcome label by label.
 * Because labels are filled in a fixed order, the point where the untouched ones begin shows how
 * far a failing run got. The remaining tests cover reuse of a report, the decimal separator, the
 * mean, and statistics so near the critical value that the numerical integration decides the
 * verdict.
 */
#include "analysis/randomnesstests.h"
#include "analysis/testrun.h"
#include "numeric/errors.h"
#include "seriesbuilder.h"

#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <optional>
#include <string>

using slc::LineSeries;
using slctest::SeparatorScope;
using slc::ResultLine;
using slc::RunTests;
using slc::TestRunReport;
using slc::TestRunSettings;
using slctest::Bits;
using slctest::MakeSeries;
using slctest::Ramp;

namespace {

using Label = std::optional<std::string>;
// Marks a label that the run never wrote. It differs from "", which the run writes for a test that
// is switched off, so the two must not be swapped in the expected labels.
constexpr auto untouched = std::nullopt;

// The labels in the order they are written.
std::array<Label, 8> Labels(const TestRunReport &r)
{
    // The order matters: expected labels are matched by position, and a failure leaves a tail of
    // this list untouched. Each verdict comes before its statistic, so index 5 is the trend
    // verdict and index 6 is Rn.
    return {r[ResultLine::SampleSize], r[ResultLine::Mean], r[ResultLine::MinMax],
            r[ResultLine::Seasonal], r[ResultLine::SeasonalStatistic], r[ResultLine::Trend],
            r[ResultLine::TrendStatistic], r[ResultLine::Cyclic]};
}

struct Outcome {
    TestRunReport report;
    std::string error;   // the message of the failure, empty when the run completed
};

// The report belongs to the Outcome and is filled by reference, so labels written before a throw
// survive it and can be checked. It starts fresh on each call, which is why an unwritten label
// compares equal to untouched. Exceptions not derived from slc::Error are not caught here and fail
// the test.
Outcome RunOn(const LineSeries &series, std::uint16_t n, const TestRunSettings &settings)
{
    Outcome run;
    try {
        RunTests(series, n, settings, run.report);
    } catch (const slc::Error &e) {
        run.error = e.what();
    }
    return run;
}

Outcome RunOn(const LineSeries &series, const TestRunSettings &settings)
{
    // The count is narrowed to 16 bits, so a series here must have at most 65535 values; one of
    // 65537 would be run with n = 1. The longest used in these tests has 41302.
    return RunOn(series, static_cast<std::uint16_t>(series.Count()), settings);
}

TestRunSettings Settings(const char *alfaZ, const char *alfaR, const char *lag, bool tz = true,
                         bool tr = true, bool ck = true)
{
    // The values are matched by position: three switches, then alpha for the turning points, alpha
    // for the rises, and the lag. The last three are all text, so swapping them would still
    // compile. They stay text so that the cases can also cover input that does not parse.
    return {tz, tr, ck, alfaZ, alfaR, lag};
}

struct Case {
    const char *name;
    LineSeries series;
    TestRunSettings settings;
    std::array<Label, 8> labels;
    // Must be "" rather than null when no failure is expected, since it is compared with a
    // std::string.
    const char *error;
};

void ExpectRuns(const Case *begin, const Case *end)
{
    // Walks a half-open range, end excluded. The checks are EXPECT rather than ASSERT, so one
    // wrong label does not hide the other labels or the later cases; the case name and label index
    // identify each mismatch.
    for (const Case *c = begin; c != end; ++c) {
        const Outcome run = RunOn(c->series, c->settings);
        EXPECT_EQ(run.error, c->error) << c->name;
        const auto labels = Labels(run.report);
        for (std::size_t i = 0; i < labels.size(); ++i)
            EXPECT_EQ(labels[i], c->labels[i]) << c->name << ", label " << i;
    }
}

// Alpha is a percentage and the threshold is 0.5 - alpha/100, so "05" gives 0.45; a verdict needs
// p strictly above it. The statistic texts carry six significant digits padded to six decimals, so
// 2.210316 is written 2.210320. For 1 .. 10 there are no turning points against 16/3 expected,
// giving Zn = -4.42063, and 9 rises against 4.5 expected, giving Rn = 4.7001.
TEST(TestRun, Reports)
{
    const Case cases[] = {
        // The initial settings: m = 50 is not below n = 6, so the correlation fails and its label
        // keeps its text. p(1.545335) = 0.43883 and p(0.654654) = 0.24377 are below 0.45.
        {"1 3 2 4 3 5, initial settings", MakeSeries({1, 3, 2, 4, 3, 5}), TestRunSettings(),
         {"Obim uzorka (n): 6", "Srednja vrednost serije: 3.00000", "Min: 1.00000    Max: 5.00000",
          "Sezonska: NE", "Test tacaka zaokreta, Zn = 1.545330", "Trend: NE",
          "Test rasta, Rn = 0.654654", untouched},
         "List index out of bounds (6)"},
        {"1 .. 10, m = 1", Ramp(10), Settings("05", "05", "1"),
         {"Obim uzorka (n): 10", "Srednja vrednost serije: 5.50000", "Min: 1.00000    Max: 10.00000",
          "Sezonska: DA", "Test tacaka zaokreta, Zn = -4.420630", "Trend: Rastuci",
          "Test rasta, Rn = 4.700100", "Test ciklicnih korelacija, Cm = 0.41176"},
         ""},
        {"10 .. 1, m = 1", MakeSeries({10, 9, 8, 7, 6, 5, 4, 3, 2, 1}), Settings("05", "05", "1"),
         {"Obim uzorka (n): 10", "Srednja vrednost serije: 5.50000", "Min: 1.00000    Max: 10.00000",
          "Sezonska: DA", "Test tacaka zaokreta, Zn = -4.420630", "Trend: Opadajuci",
          "Test rasta, Rn = -4.700100", "Test ciklicnih korelacija, Cm = 0.41176"},
         ""},
        // Threshold 0.5, which p never exceeds.
        {"alpha 00", Ramp(10), Settings("00", "00", "1"),
         {"Obim uzorka (n): 10", "Srednja vrednost serije: 5.50000", "Min: 1.00000    Max: 10.00000",
          "Sezonska: NE", "Test tacaka zaokreta, Zn = -4.420630", "Trend: NE",
          "Test rasta, Rn = 4.700100", "Test ciklicnih korelacija, Cm = 0.41176"},
         ""},
        // Threshold 0: any statistic beyond the first midpoint gives a verdict; 1 3 1 3 ...: Zn = 2.210316, Rn = 0.522233.
        {"alpha 50", MakeSeries({1, 3, 1, 3, 1, 3, 1, 3, 1, 3}), Settings("50", "50", "2"),
         {"Obim uzorka (n): 10", "Srednja vrednost serije: 2.00000", "Min: 1.00000    Max: 3.00000",
          "Sezonska: DA", "Test tacaka zaokreta, Zn = 2.210320", "Trend: Rastuci",
          "Test rasta, Rn = 0.522233", "Test ciklicnih korelacija, Cm = 1.00000"},
         ""},
        // 1 3 2 3 3: T = 2 = 2(n-2)/3 and U = 2 = (n-1)/2, so Zn = Rn = 0 and p = 0, not above 0.
        {"alpha 50, statistics 0", MakeSeries({1, 3, 2, 3, 3}), Settings("50", "50", "1", true, true, false),
         {"Obim uzorka (n): 5", "Srednja vrednost serije: 2.40000", "Min: 1.00000    Max: 3.00000",
          "Sezonska: NE", "Test tacaka zaokreta, Zn = 0.000000", "Trend: NE",
          "Test rasta, Rn = 0.000000", ""},
         ""},
        // Threshold -0.01: a verdict whatever p, and Rn = 0 counts as rising.
        {"alpha 51, statistics 0", MakeSeries({1, 3, 2, 3, 3}), Settings("51", "51", "1", true, true, false),
         {"Obim uzorka (n): 5", "Srednja vrednost serije: 2.40000", "Min: 1.00000    Max: 3.00000",
          "Sezonska: DA", "Test tacaka zaokreta, Zn = 0.000000", "Trend: Rastuci",
          "Test rasta, Rn = 0.000000", ""},
         ""},
        {"all unchecked", Ramp(10), Settings("05", "05", "1", false, false, false),
         {"Obim uzorka (n): 10", "Srednja vrednost serije: 5.50000", "Min: 1.00000    Max: 10.00000",
          "", "", "", "", ""},
         ""},
        // medtK is read modulo 65536: 65537 is a lag of 1; leading blanks are allowed.
        {"m = 65537", Ramp(10), Settings("05", "05", "65537", false, false, true),
         {"Obim uzorka (n): 10", "Srednja vrednost serije: 5.50000", "Min: 1.00000    Max: 10.00000",
          "", "", "", "", "Test ciklicnih korelacija, Cm = 0.41176"},
         ""},
        {"m = ' 5'", Ramp(10), Settings("05", "05", " 5", false, false, true),
         {"Obim uzorka (n): 10", "Srednja vrednost serije: 5.50000", "Min: 1.00000    Max: 10.00000",
          "", "", "", "", "Test ciklicnih korelacija, Cm = -0.72414"},
         ""},
        // A mean, minimum and maximum that round to zero from below are written without a minus.
        {"tiny negative values", MakeSeries({-0.000001, -0.000002}), Settings("05", "05", "1", false, false, false),
         {"Obim uzorka (n): 2", "Srednja vrednost serije: 0.00000", "Min: 0.00000    Max: 0.00000",
          "", "", "", "", ""},
         ""},
    };
    ExpectRuns(std::begin(cases), std::end(cases));
}

TEST(TestRun, FailuresLeaveTheLaterLabelsUntouched)
{
    // Both labels of a test are written only after its alpha has been parsed: with alpha Z as "0
    // ", the statistic label stays untouched along with the verdict. A lag of -1 does parse, but
    // modulo 65536 it becomes 65535, far beyond n = 10. The constant series has no turning points
    // and no rises, so it still gets both verdicts, the trend as falling, before the correlation
    // fails on its zero variance.
    const Case cases[] = {
        {"n = 0", LineSeries(), TestRunSettings(),
         {"Obim uzorka (n): 0", untouched, untouched, untouched, untouched, untouched, untouched, untouched},
         "Invalid floating point operation"},
        {"n = 1, turning points", MakeSeries({4}), TestRunSettings(),
         {"Obim uzorka (n): 1", "Srednja vrednost serije: 4.00000", "Min: 4.00000    Max: 4.00000",
          untouched, untouched, untouched, untouched, untouched},
         "List index out of bounds (1)"},
        {"n = 1, rises", MakeSeries({4}), Settings("05", "05", "50", false, true, true),
         {"Obim uzorka (n): 1", "Srednja vrednost serije: 4.00000", "Min: 4.00000    Max: 4.00000",
          "", "", untouched, untouched, untouched},
         "List index out of bounds (1)"},
        // A half-filled alpha field fails after the statistic, before its verdict.
        {"alpha Z half-filled", Ramp(10), Settings("0 ", "05", "1"),
         {"Obim uzorka (n): 10", "Srednja vrednost serije: 5.50000", "Min: 1.00000    Max: 10.00000",
          untouched, untouched, untouched, untouched, untouched},
         "'0 ' is not a valid integer value"},
        {"alpha R empty", Ramp(10), Settings("05", "  ", "1"),
         {"Obim uzorka (n): 10", "Srednja vrednost serije: 5.50000", "Min: 1.00000    Max: 10.00000",
          "Sezonska: DA", "Test tacaka zaokreta, Zn = -4.420630", untouched, untouched, untouched},
         "'  ' is not a valid integer value"},
        {"m not a number", Ramp(10), Settings("05", "05", "1.5"),
         {"Obim uzorka (n): 10", "Srednja vrednost serije: 5.50000", "Min: 1.00000    Max: 10.00000",
          "Sezonska: DA", "Test tacaka zaokreta, Zn = -4.420630", "Trend: Rastuci",
          "Test rasta, Rn = 4.700100", untouched},
         "'1.5' is not a valid integer value"},
        {"m = -1", Ramp(10), Settings("05", "05", "-1", false, false, true),
         {"Obim uzorka (n): 10", "Srednja vrednost serije: 5.50000", "Min: 1.00000    Max: 10.00000",
          "", "", "", "", untouched},
         "List index out of bounds (10)"},
        {"constant series", MakeSeries({5, 5, 5, 5, 5, 5, 5, 5, 5, 5}), Settings("05", "05", "5"),
         {"Obim uzorka (n): 10", "Srednja vrednost serije: 5.00000", "Min: 5.00000    Max: 5.00000",
          "Sezonska: DA", "Test tacaka zaokreta, Zn = -4.420630", "Trend: Opadajuci",
          "Test rasta, Rn = -4.700100", untouched},
         "Invalid floating point operation"},
    };
    ExpectRuns(std::begin(cases), std::end(cases));
}

TEST(TestRun, KeepsWhatAnEarlierRunWrote)
{
    // The report is filled over the previous one, as the labels are: a failing run leaves the
    // later labels with the earlier run's texts.
    TestRunReport report;
    RunTests(Ramp(10), 10, Settings("05", "05", "1"), report);
    // The default lag of 50 is too large for six values, so this run fails at the correlation,
    // after the trend labels have been replaced.
    EXPECT_THROW(RunTests(MakeSeries({1, 3, 2, 4, 3, 5}), 6, TestRunSettings(), report), slc::EListError);
    EXPECT_EQ(report[ResultLine::SampleSize], "Obim uzorka (n): 6");
    EXPECT_EQ(report[ResultLine::TrendStatistic], "Test rasta, Rn = 0.654654");
    // Still the value for 1 .. 10 from the first run. A run that cleared its report at the start
    // would lose it.
    EXPECT_EQ(report[ResultLine::Cyclic], "Test ciklicnih korelacija, Cm = 0.41176");
}

TEST(TestRun, UsesTheLocaleSeparator)
{
    // Needs a name: an unnamed temporary would be destroyed at the end of this statement, before
    // the run formats its numbers.
    SeparatorScope comma(',');
    const Outcome run = RunOn(Ramp(10), Settings("05", "05", "1"));
    EXPECT_EQ(run.report[ResultLine::Mean], "Srednja vrednost serije: 5,50000");
    EXPECT_EQ(run.report[ResultLine::MinMax], "Min: 1,00000    Max: 10,00000");
    EXPECT_EQ(run.report[ResultLine::SeasonalStatistic], "Test tacaka zaokreta, Zn = -4,420630");
    EXPECT_EQ(run.report[ResultLine::Cyclic], "Test ciklicnih korelacija, Cm = 0,41176");
}

TEST(TestRun, SeriesMean)
{
    EXPECT_EQ(Bits(slc::SeriesMean(Ramp(10), 10).ToDouble()), Bits(5.5));
    // (0.1 + 0.2 + 0.3 as Real6 values, summed to double) / 3, to Real6: 0.2 to 40 bits
    EXPECT_EQ(Bits(slc::SeriesMean(MakeSeries({0.1, 0.2, 0.3}), 3).ToDouble()), Bits(0x1.999999999ap-3));
    // An empty series makes the mean 0/0, which is an invalid operation and not a division by
    // zero.
    EXPECT_EQ(slctest::Failure<slc::EInvalidOp>([] { slc::SeriesMean(LineSeries(), 0); }),
              "Invalid floating point operation");
}

// The critical value of the standard normal distribution at 0.95, 1.6448536269514722.
constexpr long double criticalValue = 1.6448536269514722L;

// The area under the standard normal density between 0 and x, one side only. It therefore reaches
// 0.45, not 0.95, at the critical value, and is directly comparable with the threshold for alpha
// "05".
long double ExactProbability(long double x) { return 0.5L * std::erf(x / std::sqrt(2.0L)); }

// Statistics a hair below the critical value: the exact normal distribution gives no verdict,
// the midpoint rule (1645 midpoints below 1.6448..., the last at 1.6445) gives one. Found by a
// throwaway search over every n up to 65535 and the counts T and U next to mu + 1.6449 sigma,
// keeping those whose Real6 statistic lies within 1e-6 of the critical value with differing verdicts.
TEST(TestRun, MidpointRuleDecidesNearTheThreshold)
{
    // Hides the outer Case, since these cases need the exact statistic as well as its text. The
    // two Rn cases mirror each other: with n = 41302 the expected number of rises is 20650.5, and
    // 20747 and 20554 lie 96.5 above and below it.
    struct Case {
        const char *name;
        LineSeries series;
        TestRunSettings settings;
        double statistic;
        const char *verdict;
        const char *statisticText;
    } cases[] = {
        {"Zn, n = 2797, T = 1900", slctest::WithTurns(2797, 1900), Settings("05", "05", "1", true, false, false),
         0x1.a5151e519ap+0, "Sezonska: DA", "Test tacaka zaokreta, Zn = 1.644850"},
        {"Rn, n = 41302, U = 20747", slctest::WithRises(41302, 20747), Settings("05", "05", "1", false, true, false),
         0x1.a515190546p+0, "Trend: Rastuci", "Test rasta, Rn = 1.644850"},
        {"Rn, n = 41302, U = 20554", slctest::WithRises(41302, 20554), Settings("05", "05", "1", false, true, false),
         -0x1.a515190546p+0, "Trend: Opadajuci", "Test rasta, Rn = -1.644850"},
    };
    for (const Case &c : cases) {
        // The verdict depends on the size of the statistic, while its sign only picks rising or
        // falling, so the negative case is checked by magnitude.
        const long double magnitude = std::fabs(static_cast<long double>(c.statistic));
        // These three checks guard the test data: the statistic must lie just under the critical
        // value, where the exact area stays below 0.45. The midpoint rule counts the whole strip
        // from 1.644 to 1.645 once its midpoint 1.6445 is passed, so its area runs on to 1.645 and
        // ends slightly above 0.45.
        ASSERT_LT(criticalValue - magnitude, 1e-6L) << c.name;
        ASSERT_GT(criticalValue - magnitude, 0.0L) << c.name;
        ASSERT_LT(ExactProbability(magnitude), 0.45L) << c.name;   // the exact verdict is "NE"

        const Outcome run = RunOn(c.series, c.settings);
        EXPECT_EQ(run.error, "") << c.name;
        const bool turningPoint = c.settings.turningPoint;
        EXPECT_EQ(turningPoint ? run.report[ResultLine::Seasonal] : run.report[ResultLine::Trend], c.verdict) << c.name;
        EXPECT_EQ(turningPoint ? run.report[ResultLine::SeasonalStatistic] : run.report[ResultLine::TrendStatistic], c.statisticText) << c.name;
        const slc::Real6 statistic = turningPoint
            ? slc::TurningPointStatistic(c.series, static_cast<std::uint16_t>(c.series.Count()))
            : slc::RiseStatistic(c.series, static_cast<std::uint16_t>(c.series.Count()));
        // Compares every bit, because the label's six digits read 1.644850 for both the Zn and the
        // rising Rn case and would not reveal a small drift in the statistic.
        EXPECT_EQ(Bits(statistic.ToDouble()), Bits(c.statistic)) << c.name;
    }
}

} // namespace
