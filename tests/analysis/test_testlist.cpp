// The list of tests: the summary with Holm's adjustment, the choice of sections, and the cache of
// the figures that follow from the values alone.
#include "analysis/report.h"
#include "analysis/testlist.h"
#include "seriesbuilder.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

using slc::Figure;
using slctest::Bits;

namespace {

slc::SummaryRow WithP(const Figure &p)
{
    slc::SummaryRow row;
    row.p = p;
    return row;
}

// Worked by hand, in binary fractions so every product is exact: the five p-values with a value,
// sorted, are 1/64, 3/64, 1/16, 1/2, 1/2; times 5, 4, 3, 2, 1 they are 5/64, 12/64, 12/64, 1, 1/2;
// the running maximum gives 5/64, 12/64, 12/64, 1, 1 (the last kept at 1 by the maximum, the
// fourth held at 1 by the cap). At alpha = 0.1: 1/64, 3/64 and 1/16 (0.0625) reject; of Holm's
// only 5/64 (0.078125) does.
TEST(Summary, HolmOverTheRowsWithAPValue)
{
    const Figure none = Figure::None("nema vrednosti: serija je konstantna");
    std::vector<slc::SummaryRow> rows = {WithP(Figure::Of(1.0 / 16)), WithP(Figure::Of(3.0 / 64)),
                                         WithP(none),                 WithP(Figure::Of(1.0 / 64)),
                                         WithP(Figure::Of(0.5)),      WithP(Figure::Of(0.5))};
    slc::AdjustSummary(rows, 0.1);
    const struct {
        double holm;
        const char *decision, *holmDecision;
    } expected[] = {
        {12.0 / 64, "odbacuje se", "ne odbacuje se"}, {12.0 / 64, "odbacuje se", "ne odbacuje se"},
        {0, "", ""},                                  {5.0 / 64, "odbacuje se", "odbacuje se"},
        {1, "ne odbacuje se", "ne odbacuje se"},      {1, "ne odbacuje se", "ne odbacuje se"},
    };
    for (std::size_t i = 0; i < rows.size(); ++i) {
        SCOPED_TRACE(i);
        if (i == 2) {
            EXPECT_EQ(rows[i].holmP, none);
        } else {
            ASSERT_TRUE(rows[i].holmP.HasValue());
            EXPECT_EQ(Bits(rows[i].holmP.value), Bits(expected[i].holm));
        }
        EXPECT_EQ(rows[i].decision, expected[i].decision);
        EXPECT_EQ(rows[i].holmDecision, expected[i].holmDecision);
    }
}

// The summary's rows are the list's tests in order, each p-value as the summary reads it.
TEST(Summary, OneRowPerTestWithItsPValue)
{
    const std::vector<double> values = {1, 3, 2, 5, 4, 6};
    const slc::RandomnessReport r = slc::BuildReport(values, {});
    const std::vector<slc::SummaryRow> &rows = r.summary.rows;
    std::vector<std::string> tests;
    for (const slc::SummaryRow &row : rows)
        tests.push_back(row.test);
    EXPECT_EQ(tests, (std::vector<std::string>{"rise", "turning_points", "runs", "ljung_box",
                                               "box_pierce", "mann_kendall", "cox_stuart", "bartels",
                                               "periodogram", "bds"}));
    // Exact two-sided where there is an exact distribution, else the normal; the upper tail for
    // the portmanteau tests and Fisher's g; BDS's smallest p-value times its four dimensions.
    const double bdsSmallest = std::min({r.bds.dimensions[0].normal.twoSided.value,
                                         r.bds.dimensions[1].normal.twoSided.value,
                                         r.bds.dimensions[2].normal.twoSided.value,
                                         r.bds.dimensions[3].normal.twoSided.value});
    const double expected[] = {r.rise.exact.twoSided.value, r.turningPoints.exact.twoSided.value,
                               r.runs.exact.twoSided.value, r.autocorrelation.ljungBoxP.value,
                               r.autocorrelation.boxPierce.p.value, r.mannKendall.exact.twoSided.value,
                               r.coxStuart.exact.twoSided.value, r.bartels.exact.twoSided.value,
                               r.periodogram.p.value, std::min(1.0, 4 * bdsSmallest)};
    for (std::size_t i = 0; i < rows.size(); ++i) {
        SCOPED_TRACE(rows[i].test);
        ASSERT_TRUE(rows[i].p.HasValue());
        EXPECT_EQ(Bits(rows[i].p.value), Bits(expected[i]));
    }
    // S = 13 concordant - 2 discordant pairs; Cox-Stuart: 1-5, 3-4, 2-6 all rise, 2 * 1/8.
    EXPECT_EQ(rows[5].statistic, Figure::Of(11));
    EXPECT_EQ(rows[6].p, Figure::Of(0.25));
    EXPECT_EQ(Bits(r.summary.alpha.value), Bits(0.05));
}

TEST(TestList, ParsesKeysAllAndWindow)
{
    const struct {
        const char *list;
        std::vector<std::string> keys;
        bool ok;
        const char *unknown;
    } cases[] = {
        {"all", {}, true, ""},
        {"bds,summary", {"bds", "summary"}, true, ""},
        {"window", {"series", "rise", "turning_points", "autocorrelation", "window"}, true, ""},
        {"rise,window", {"rise", "series", "turning_points", "autocorrelation", "window"}, true, ""},
        {"rise,all", {}, true, ""},
        {"rise,bogus", {}, false, "bogus"},
        {"", {}, false, ""},
        {"rise,,bds", {}, false, ""},
        {"settings", {}, false, "settings"},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.list);
        const slc::TestSelection selection = slc::ParseTestList(c.list);
        EXPECT_EQ(selection.ok, c.ok);
        EXPECT_EQ(selection.unknown, c.unknown);
        if (selection.ok) {
            EXPECT_EQ(selection.keys, c.keys);
        }
    }
}

// A section left out is not computed: its figures stay as a report starts them.
TEST(TestList, OnlyTheChosenSectionsAreComputed)
{
    slc::ReportSettings settings;
    settings.tests = {"mann_kendall", "summary"};
    const slc::RandomnessReport r = slc::BuildReport(std::vector<double>{1, 3, 2, 5, 4, 6}, settings);
    EXPECT_EQ(r.mannKendall.s, Figure::Of(11));
    EXPECT_EQ(r.bds.dimensions.size(), 0u);
    EXPECT_EQ(r.series.n, 0u);
    ASSERT_EQ(r.summary.rows.size(), 1u);
    EXPECT_EQ(r.summary.rows[0].test, "mann_kendall");
}

// The summary alone summarises every test, so it computes them all: the same rows, bit for bit,
// as the full report's; the series and the window, which it does not name, stay out.
TEST(TestList, TheSummaryAloneSummarisesEveryTest)
{
    const std::vector<double> values = {1, 3, 2, 5, 4, 6};
    slc::ReportSettings settings;
    settings.tests = {"summary"};
    const slc::RandomnessReport alone = slc::BuildReport(values, settings);
    const slc::RandomnessReport full = slc::BuildReport(values, {});
    ASSERT_EQ(alone.summary.rows.size(), full.summary.rows.size());
    for (std::size_t i = 0; i < full.summary.rows.size(); ++i) {
        SCOPED_TRACE(full.summary.rows[i].test);
        EXPECT_EQ(alone.summary.rows[i].test, full.summary.rows[i].test);
        EXPECT_EQ(Bits(alone.summary.rows[i].p.value), Bits(full.summary.rows[i].p.value));
        EXPECT_EQ(Bits(alone.summary.rows[i].holmP.value), Bits(full.summary.rows[i].holmP.value));
    }
    EXPECT_EQ(alone.series.n, 0u);
    EXPECT_FALSE(alone.window[slc::ResultLine::SampleSize].has_value());
    EXPECT_FALSE(slc::Computes(settings, "series"));
    EXPECT_TRUE(slc::Computes(settings, "bds"));
}

// The figures of the values are computed once per series: settings that change leave them, a
// new series (even one that differs only in the sign of a zero) computes them again.
TEST(ReportCache, ComputesTheValuesFiguresOncePerSeries)
{
    const std::vector<double> values = {1, 3, 2, 5, 4, 6, 0.0};
    slc::ReportCache cache;
    slc::ReportSettings settings;
    const slc::RandomnessReport first = slc::BuildReport(values, settings, cache);
    const std::size_t sections = cache.Computations();
    EXPECT_EQ(sections, 8u);   // rise, turning points, runs and the five tests of the values
    settings.run.alfaR = "10";
    settings.summaryAlpha = 0.5;
    settings.lags = 2;
    const slc::RandomnessReport second = slc::BuildReport(values, settings, cache);
    EXPECT_EQ(cache.Computations(), sections);
    EXPECT_EQ(Bits(second.bds.dimensions[0].statistic.value), Bits(first.bds.dimensions[0].statistic.value));
    EXPECT_EQ(second.autocorrelation.lags, 2u);
    EXPECT_EQ(second.rise.verdict.alpha, Figure::Of(0.1));

    std::vector<double> negativeZero = values;
    negativeZero.back() = -0.0;
    slc::BuildReport(negativeZero, settings, cache);
    EXPECT_EQ(cache.Computations(), 2 * sections);
}

// Without the slow sections they are pending, the summary says so, and once computed elsewhere
// and kept they are the figures of a report built at once.
TEST(ReportCache, SlowSectionsPendingUntilKept)
{
    const std::vector<double> values = {1, 3, 2, 5, 4, 6, 7, 2};
    slc::ReportCache cache;
    const slc::RandomnessReport waiting = slc::BuildReport(values, {}, cache, false);
    EXPECT_EQ(waiting.pending, (std::vector<std::string>{"mann_kendall", "bartels", "periodogram", "bds"}));
    EXPECT_EQ(waiting.summary.rows[5].test, "mann_kendall");
    EXPECT_EQ(waiting.summary.rows[5].p, Figure::None("nema vrednosti: racuna se..."));
    EXPECT_EQ(cache.Missing(values, waiting.pending), waiting.pending);

    cache.Keep(slc::ReportCache::Compute(values, waiting.pending));
    const slc::RandomnessReport ready = slc::BuildReport(values, {}, cache, false);
    EXPECT_TRUE(ready.pending.empty());
    const slc::RandomnessReport direct = slc::BuildReport(values, {});
    ASSERT_EQ(ready.summary.rows.size(), direct.summary.rows.size());
    for (std::size_t i = 0; i < direct.summary.rows.size(); ++i)
        EXPECT_EQ(ready.summary.rows[i].holmP, direct.summary.rows[i].holmP) << i;
    EXPECT_EQ(ready.periodogram.ordinates, direct.periodogram.ordinates);
}

} // namespace
