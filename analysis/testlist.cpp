/*
 * Holds the table that drives the report: each entry says how a section is computed and which rows
 * it gives the summary, so code can loop over the entries instead of naming tests. For an entry
 * with both steps, fromValues has to run before fromSettings, which adds to the figures already in
 * the report; summarise then reads the finished figures. AdjustSummary comes last, once every row
 * is in, because its factors depend on how many rows have a p-value. ParseTestList, Selects and
 * Computes turn a list of names into the choice of sections.
 */
#include "testlist.h"

#include "numeric/translatable.h"

#include <algorithm>
#include <numeric>

namespace slc {

namespace {

// The two-sided p-value of the exact distribution where there is one, else of the normal.
const Figure &TwoSided(const PValues &exact, const PValues &normal)
{
    // When neither has a value, the normal one is returned, so the row shows its reason.
    return exact.twoSided.HasValue() ? exact.twoSided : normal.twoSided;
}

// The last three fields stay blank until AdjustSummary fills them. The texts are copied into the
// row, so a caller may pass a temporary.
SummaryRow Row(const char *test, const char *title, const char *detects, const char *statisticName,
               const Figure &statistic, const Figure &p)
{
    return {test, title, detects, statisticName, statistic, p, Figure(), std::string(), std::string()};
}

const char *const trend = SLC_TR_NOOP("analysis", "trend");
const char *const dependence = SLC_TR_NOOP("analysis", "zavisnost");

// Rise and turning points share one figures type, so only the words and the statistic's letter
// differ between their rows.
void SummariseCount(const CountTestFigures &f, const char *key, const char *title,
                    const char *detects, const char *name, std::vector<SummaryRow> &rows)
{
    rows.push_back(Row(key, title, detects, name, f.count, TwoSided(f.exact, f.normal)));
}

// The list itself. Each entry's functions are small adapters from the unit to its section.
const BatteryTest battery[] = {
    {"series", SLC_TR_NOOP("analysis", "Serija"), "", false, nullptr, nullptr, nullptr},
    {"rise", SLC_TR_NOOP("analysis", "Test rasta"), trend, false,
     [](const TestInput &in, RandomnessReport &r) { r.rise = RiseTest(in); },
     [](const TestInput &in, const ReportSettings &s, RandomnessReport &r) {
         // This writes into the section that RiseTest assigned as a whole; running fromValues
         // again afterwards would wipe the verdict.
         AddRiseVerdict(in, s.run.alfaR, r.rise);
     },
     [](const RandomnessReport &r, std::vector<SummaryRow> &rows) {
         SummariseCount(r.rise, "rise", SLC_TR_NOOP("analysis", "Test rasta"), trend, "U", rows);
     }},
    {"turning_points", SLC_TR_NOOP("analysis", "Tacke zaokreta"), SLC_TR_NOOP("analysis", "sezonalnost ili ciklusi"), false,
     [](const TestInput &in, RandomnessReport &r) { r.turningPoints = TurningPointTest(in); },
     [](const TestInput &in, const ReportSettings &s, RandomnessReport &r) {
         AddTurningPointVerdict(in, s.run.alfaZ, r.turningPoints);
     },
     [](const RandomnessReport &r, std::vector<SummaryRow> &rows) {
         SummariseCount(r.turningPoints, "turning_points", SLC_TR_NOOP("analysis", "Tacke zaokreta"), SLC_TR_NOOP("analysis", "sezonalnost ili ciklusi"),
                        "T", rows);
     }},
    {"runs", SLC_TR_NOOP("analysis", "Nizovi"), RunsFigures::detects, false,
     [](const TestInput &in, RandomnessReport &r) { r.runs = RunsTest(in); }, nullptr,
     [](const RandomnessReport &r, std::vector<SummaryRow> &rows) {
         rows.push_back(Row("runs", SLC_TR_NOOP("analysis", "Nizovi"), RunsFigures::detects, "R", r.runs.runs,
                            TwoSided(r.runs.exact, r.runs.normal)));
     }},
    {"autocorrelation", SLC_TR_NOOP("analysis", "Autokorelacija"), dependence, false, nullptr,
     [](const TestInput &in, const ReportSettings &s, RandomnessReport &r) {
         // Both the lag m and the correlogram's M come from the settings, so the whole section is
         // built here and nothing of it is left to fromValues.
         r.autocorrelation = AutocorrelationTest(in, s.run.lag, s.lags);
     },
     [](const RandomnessReport &r, std::vector<SummaryRow> &rows) {
         const AutocorrelationFigures &f = r.autocorrelation;
         // One section gives two rows, and each with a p-value counts separately in Holm's k.
         rows.push_back(Row("ljung_box", SLC_TR_NOOP("analysis", "Ljung-Box"), dependence, "Q", f.ljungBox, f.ljungBoxP));
         rows.push_back(Row("box_pierce", SLC_TR_NOOP("analysis", "Box-Pierce"), dependence, "Q", f.boxPierce.q, f.boxPierce.p));
     }},
    {"mann_kendall", SLC_TR_NOOP("analysis", "Mann-Kendall"), MannKendallFigures::detects, true,
     [](const TestInput &in, RandomnessReport &r) { r.mannKendall = MannKendallTest(in.values); },
     nullptr,
     [](const RandomnessReport &r, std::vector<SummaryRow> &rows) {
         const MannKendallFigures &f = r.mannKendall;
         rows.push_back(Row("mann_kendall", SLC_TR_NOOP("analysis", "Mann-Kendall"), f.detects, "S", f.s, TwoSided(f.exact, f.normal)));
     }},
    {"cox_stuart", SLC_TR_NOOP("analysis", "Cox-Stuart"), CoxStuartFigures::detects, false,
     [](const TestInput &in, RandomnessReport &r) { r.coxStuart = CoxStuartTest(in.values); }, nullptr,
     [](const RandomnessReport &r, std::vector<SummaryRow> &rows) {
         const CoxStuartFigures &f = r.coxStuart;
         // There is no normal p-value to fall back on here: without an exact one the row carries
         // its reason.
         rows.push_back(Row("cox_stuart", SLC_TR_NOOP("analysis", "Cox-Stuart"), f.detects, SLC_TR_NOOP("analysis", "pozitivnih"), f.positive, f.exact.twoSided));
     }},
    {"bartels", SLC_TR_NOOP("analysis", "Bartels"), BartelsFigures::detects, true,
     [](const TestInput &in, RandomnessReport &r) { r.bartels = BartelsTest(in.values); }, nullptr,
     [](const RandomnessReport &r, std::vector<SummaryRow> &rows) {
         const BartelsFigures &f = r.bartels;
         rows.push_back(Row("bartels", SLC_TR_NOOP("analysis", "Bartels"), f.detects, "RVN", f.rvn, TwoSided(f.exact, f.normal)));
     }},
    {"periodogram", SLC_TR_NOOP("analysis", "Periodogram"), PeriodogramFigures::detects, true,
     [](const TestInput &in, RandomnessReport &r) { r.periodogram = PeriodogramTest(in.values); },
     nullptr,
     [](const RandomnessReport &r, std::vector<SummaryRow> &rows) {
         const PeriodogramFigures &f = r.periodogram;
         rows.push_back(Row("periodogram", SLC_TR_NOOP("analysis", "Periodogram (Fisherov g)"), f.detects, "g", f.fisherG, f.p));
     }},
    {"bds", SLC_TR_NOOP("analysis", "BDS"), BdsFigures::detects, true,
     [](const TestInput &in, RandomnessReport &r) { r.bds = BdsTest(in.values); }, nullptr,
     [](const RandomnessReport &r, std::vector<SummaryRow> &rows) {
         // The smallest of the dimensions' p-values times their number (Bonferroni), at most 1;
         // the statistic is that dimension's.
         const BdsFigures &f = r.bds;
         // Stays null when no dimension has a p-value. The strict comparison below keeps the
         // earlier dimension when two p-values are equal.
         const BdsDimension *smallest = nullptr;
         for (const BdsDimension &d : f.dimensions)
             if (d.normal.twoSided.HasValue()
                 && (!smallest || d.normal.twoSided.value < smallest->normal.twoSided.value))
                 smallest = &d;
         // The row is added even without a p-value, so that the summary can say why: the reason is
         // epsilon's when there are no dimensions at all, else the first dimension's, with fixed
         // words if that reason is empty.
         if (!smallest) {
             const std::string why = f.dimensions.empty() ? f.epsilon.reason
                                                          : f.dimensions.front().normal.twoSided.reason;
             const Figure none = Figure::None(why.empty() ? NoValue(SLC_TR_NOOP("analysis", "nema dimenzija")) : why);
             rows.push_back(Row("bds", SLC_TR_NOOP("analysis", "BDS"), f.detects, "z", none, none));
             return;
         }
         // Dimensions without a p-value count in the factor too. With five dimensions, a smallest
         // p of 0.004 becomes 0.02, and one of 0.3 would be 1.5 and is cut to 1.
         const double times = static_cast<double>(f.dimensions.size());
         // The filled name is a temporary that lives until this statement ends, long enough for
         // Row to copy it.
         rows.push_back(Row("bds", SLC_TR_NOOP("analysis", "BDS"), f.detects, Fill(SLC_TR_NOOP("analysis", "z (m = %1)"), {std::to_string(smallest->m)}).c_str(),
                            smallest->statistic,
                            Figure::Of(std::min(1.0, smallest->normal.twoSided.value * times))));
     }},
    {"window", SLC_TR_NOOP("analysis", "Prozor"), "", false, nullptr, nullptr, nullptr},
};

} // namespace

std::span<const BatteryTest> Battery()
{
    return battery;
}

// Gives null for names outside the table, "summary", "settings" and "all" among them, so callers
// have to handle these themselves. A pointer found stays valid, as the table is static.
const BatteryTest *FindTest(std::string_view key)
{
    for (const BatteryTest &test : battery)
        if (key == test.key)
            return &test;
    return nullptr;
}

bool Selects(const ReportSettings &settings, std::string_view key)
{
    // An empty list accepts any key, even one that names no section.
    return key == "settings" || settings.tests.empty()
        || std::find(settings.tests.begin(), settings.tests.end(), key) != settings.tests.end();
}

bool Computes(const ReportSettings &settings, std::string_view key)
{
    if (Selects(settings, key))
        return true;
    // Applies only when "summary" is the sole name: "summary,runs" computes just the runs. The
    // series and window sections have no summarise and so stay out.
    const BatteryTest *test = FindTest(key);
    return test && test->summarise && settings.tests.size() == 1 && settings.tests.front() == "summary";
}

TestSelection ParseTestList(const std::string &list)
{
    TestSelection selection;
    std::size_t start = 0;
    bool all = false;
    // The bound includes size() so that an empty list, or the end of "runs,", still yields one
    // empty name, which is then refused as unknown. After the last name start is size() + 1, which
    // ends the loop.
    while (start <= list.size()) {
        const std::size_t comma = std::min(list.find(',', start), list.size());
        const std::string name = list.substr(start, comma - start);
        start = comma + 1;
        std::vector<std::string> keys{name};
        if (name == "all")
            all = true;
        else if (name == "window")
            keys = {"series", "rise", "turning_points", "autocorrelation", "window"};
        else if (name != "summary" && !FindTest(name)) {
            // Parsing stops here with the earlier keys still in the selection, so ok has to be
            // checked before keys is used.
            selection.ok = false;
            selection.unknown = name;
            return selection;
        }
        // Keys keep the order of their first appearance and are stored once: "rise,window" gives
        // rise, series, turning_points, autocorrelation, window.
        for (const std::string &key : keys)
            if (name != "all"
                && std::find(selection.keys.begin(), selection.keys.end(), key) == selection.keys.end())
                selection.keys.push_back(key);
    }
    // Done after the loop so that "all" wins wherever it stands, as in "runs,all", while a wrong
    // name after it is still reported.
    if (all)
        selection.keys.clear();
    return selection;
}

void AdjustSummary(std::vector<SummaryRow> &rows, double alpha)
{
    // Sorting indices leaves the rows in their display order. Rows without a p-value pass their
    // reason on to holmP and do not count in k.
    std::vector<std::size_t> order;
    for (std::size_t i = 0; i < rows.size(); ++i) {
        if (rows[i].p.HasValue())
            order.push_back(i);
        else
            rows[i].holmP = rows[i].p;
    }
    // Equal p-values keep the order of their rows.
    std::stable_sort(order.begin(), order.end(),
                     [&rows](std::size_t a, std::size_t b) { return rows[a].p.value < rows[b].p.value; });
    const std::size_t k = order.size();
    // The running maximum keeps a larger p from getting a smaller adjusted one. For 0.01, 0.03 and
    // 0.04 the products are 0.03, 0.06 and 0.04, and the last is raised to 0.06.
    double running = 0.0;
    for (std::size_t i = 0; i < k; ++i) {
        const double adjusted = std::min(1.0, static_cast<double>(k - i) * rows[order[i]].p.value);
        running = std::max(running, adjusted);
        rows[order[i]].holmP = Figure::Of(running);
    }
    // A p equal to alpha is not rejected.
    const auto decide = [alpha](const Figure &p) {
        return !p.HasValue() ? std::string() : p.value < alpha ? Rejected : NotRejected;
    };
    // The two decisions can differ: at 0.05 the 0.03 above is rejected by itself, but not with its
    // adjusted 0.06.
    for (SummaryRow &row : rows) {
        row.decision = decide(row.p);
        row.holmDecision = decide(row.holmP);
    }
}

} // namespace slc
