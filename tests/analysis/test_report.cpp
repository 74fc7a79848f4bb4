// The report's figures against R and exact fractions, its window figures against the window's own
// functions, and its answers in words where a figure has no value.
#include "analysis/cycliccorrelation.h"
#include "analysis/randomnesstests.h"
#include "analysis/report.h"
#include "analysis/testrun.h"
#include "seriesbuilder.h"

#include "referenceseries.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <limits>
#include <map>
#include <string>
#include <vector>

using slc::Figure;
using slc::RandomnessReport;
using slctest::Bits;
using slctest::Lcg;
using slctest::S;
using slctest::Values;

namespace {

// The lag m typed for each series in the R script.
const char *Lag(S series)
{
    // The lag stays text because the settings take what is typed into the window's field. Each lag
    // here is below its series' length (5 < 10, 3 < 15, 50 < 500), so the cyclic correlation at m
    // is defined for every series but the constant one.
    switch (series) {
    case S::Constant: return "5";
    case S::Ties: return "3";
    case S::Lcg500:
    case S::Lcg65535: return "50";
    default: return "1";
    }
}

slc::ReportSettings SettingsWithLag(const char *lag)
{
    slc::ReportSettings settings;
    settings.run.lag = lag;
    return settings;
}

// Built once per series: the long one takes a while.
const RandomnessReport &Report(S series)
{
    // The map lives until the program ends, and std::map keeps references valid when entries are
    // added. A test may therefore hold a reference to one report while it asks for another series.
    static std::map<S, RandomnessReport> reports;
    auto found = reports.find(series);
    // The lookup comes before emplace because emplace's arguments are evaluated even when the key
    // exists, which would rebuild the report on each call.
    if (found == reports.end())
        found = reports.emplace(series, slc::BuildReport(Values(series), SettingsWithLag(Lag(series)))).first;
    return found->second;
}

// NaN marks a figure that must have no value. It does not compare equal even to itself, so
// ExpectFigure has to recognise it with isnan.
constexpr double none = std::numeric_limits<double>::quiet_NaN();

// R and Python print 17 significant digits of their doubles, which read back to the same double.
// Counts, means, variances and z come out of the same operations as in R, and the exact p-values
// are the fractions rounded once: all compare bitwise. Where the code paths differ (Boost's
// normal and chi-square against R's pnorm and pchisq, sums in long double against R's loops in
// double), a figure must lie within `relative` of the reference's size; `none` expects no value.
void ExpectFigure(const Figure &figure, double expected, double relative, const std::string &what)
{
    // This test comes first: a row expecting no value would otherwise fail the HasValue assertion
    // below.
    if (std::isnan(expected)) {
        EXPECT_FALSE(figure.HasValue()) << what << " = " << figure.value;
        return;
    }
    // ASSERT leaves only this helper, not the calling test, so the remaining figures of the row
    // are still checked. It also keeps the value of a figure without one from being compared.
    ASSERT_TRUE(figure.HasValue()) << what << ": " << figure.reason;
    // Zero selects the comparison of bits instead of a tolerance. Otherwise the tolerance scales
    // with the reference: 1e-13 at Q = 12.256 allows about 1.2e-12.
    if (relative == 0)
        EXPECT_EQ(Bits(figure.value), Bits(expected)) << what << " = " << figure.value;
    else
        EXPECT_NEAR(figure.value, expected, relative * std::fabs(expected)) << what;
}

constexpr double bitwise = 0;
// Boost's erfc against R's pnorm: a few units in the last place, a dozen in the far tail.
constexpr double pnormPrecision = 5e-15;

// Rows fill these by position, so the order matters. Both tails include the observed value, so
// exact tails can sum to more than 1: for the rises of UpDown they are 0.919 and 0.5. The
// two-sided p is twice the smaller tail, at most 1.
struct P {
    double twoSided, lower, upper;
};
// Used for the constant series, and for exact p-values of series too long for the exact
// distribution.
constexpr P noP = {none, none, none};

void ExpectP(const slc::PValues &p, const P &expected, double relative, const std::string &what)
{
    ExpectFigure(p.twoSided, expected.twoSided, relative, what + " two-sided");
    ExpectFigure(p.lower, expected.lower, relative, what + " lower");
    ExpectFigure(p.upper, expected.upper, relative, what + " upper");
}

// The rise and turning-point figures: the statistic from R's diff and comparisons with the
// textbook mean and variance; normal p-values from R's pnorm (two-sided 2 pnorm(-|z|));
// exact p-values from reference/exact_reference.py (Eulerian numbers by their closed form; the
// turning points by whole-number counts, checked there against every ordering up to 8).
struct CountRow {
    S series;
    // z is (count - expected) / sqrt(variance). For the rises of UpDown that is (3 - 2.5) /
    // sqrt(0.58333) = 0.65465.
    double count, ties, expected, variance, z;
    P normal, exact;
};

// Rises and turning points share one figures type, so one check serves both. Only the normal
// p-values get a tolerance, because they pass through different library functions on the two
// sides.
void ExpectCountTest(const slc::CountTestFigures &f, const CountRow &row, const std::string &test)
{
    const std::string what = Name(row.series) + ", " + test;
    ExpectFigure(f.count, row.count, bitwise, what + " count");
    ExpectFigure(f.ties, row.ties, bitwise, what + " ties");
    ExpectFigure(f.expected, row.expected, bitwise, what + " E");
    ExpectFigure(f.variance, row.variance, bitwise, what + " Var");
    ExpectFigure(f.z, row.z, bitwise, what + " z");
    ExpectP(f.normal, row.normal, pnormPrecision, what + " normal p");
    ExpectP(f.exact, row.exact, bitwise, what + " exact p");
}

TEST(Report, RiseTestAgainstReferences)
{
    // For n values E = (n - 1) / 2 and Var = (n + 1) / 12, so n = 6 gives 2.5 and 7/12. The ramp's
    // exact upper p is 1/10!, as one ordering of ten has nine rises. The constant series keeps its
    // count, ties and moments but has neither z nor p, and the exact p stops before n = 65535.
    const CountRow rows[] = {
    {S::UpDown, 3, 0, 2.5, 0.58333333333333337, 0.65465367070797709, {0.51269076026192351, 0.74365461986903825, 0.25634538013096175}, {1.0, 0.9194444444444444, 0.5}},
    {S::Ramp, 9, 0, 4.5, 0.91666666666666663, 4.7000967108038418, {2.6003831259784736e-06, 0.99999869980843703, 1.3001915629892368e-06}, {5.511463844797178e-07, 1.0, 2.755731922398589e-07}},
    {S::Alternating, 5, 0, 4.5, 0.91666666666666663, 0.5222329678670935, {0.60150813444058993, 0.69924593277970504, 0.30075406722029496}, {1.0, 0.8610984347442681, 0.5}},
    {S::Constant, 0, 9, 4.5, 0.91666666666666663, none, noP, noP},
    {S::Ties, 5, 5, 7, 1.3333333333333333, -1.7320508075688774, {0.083264516663550392, 0.041632258331775196, 0.9583677416682248}, {0.18151334882324466, 0.09075667441162233, 0.9878385794551262}},
    {S::Lcg500, 274, 0, 249.5, 41.75, 3.7917338394172706, {0.00014959919642866474, 0.99992520040178567, 7.4799598214332372e-05}, {0.00019756526970098436, 0.9999472664419656, 9.878263485049218e-05}},
    {S::Lcg65535, 32821, 67, 32767, 5461.333333333333, 0.73070893444312013, {0.46495695715469249, 0.76752152142265373, 0.23247847857734624}, noP},
    };
    for (const CountRow &row : rows)
        ExpectCountTest(Report(row.series).rise, row, "rise");
}

TEST(Report, TurningPointTestAgainstReferences)
{
    // Here E = 2(n - 2) / 3 and Var = (16n - 29) / 90, so n = 6 gives 8/3 and 67/90. The ramp's
    // exact lower p is 2/10!, since just the rising and the falling order of ten values have no
    // turning point.
    const CountRow rows[] = {
    {S::UpDown, 4, 0, 2.6666666666666665, 0.74444444444444446, 1.5453348185725118, {0.12226529761081141, 0.9388673511945943, 0.061132648805405705}, {0.3388888888888889, 1.0, 0.16944444444444445}},
    {S::Ramp, 0, 0, 5.333333333333333, 1.4555555555555555, -4.4206317119643002, {9.8412778464007817e-06, 4.9206389232003908e-06, 0.99999507936107679}, {1.1022927689594355e-06, 5.511463844797178e-07, 1.0}},
    {S::Alternating, 8, 0, 5.333333333333333, 1.4555555555555555, 2.2103158559821505, {0.027083248944000375, 0.98645837552799986, 0.013541624472000188}, {0.05568893298059965, 1.0, 0.027844466490299823}},
    {S::Constant, 0, 9, 5.333333333333333, 1.4555555555555555, none, noP, noP},
    {S::Ties, 5, 5, 8.6666666666666661, 2.3444444444444446, -2.3947018930125941, {0.016633883049498952, 0.0083169415247494761, 0.99168305847525051}, {0.03711590116600037, 0.018557950583000186, 0.9973167814053231}},
    {S::Lcg500, 320, 0, 332, 88.566666666666663, -1.2751054329982181, {0.20227192664767368, 0.10113596332383684, 0.8988640366761631}, {0.22195397488130766, 0.11097698744065383, 0.9077853788576393}},
    {S::Lcg65535, 43591, 67, 43688.666666666664, 11650.344444444445, -0.90485081701033876, {0.36554442586931635, 0.18277221293465817, 0.81722778706534183}, noP},
    };
    for (const CountRow &row : rows)
        ExpectCountTest(Report(row.series).turningPoints, row, "turning points");
}

// R: median(), the values equal to it dropped, the runs counted where the side changes, E and Var
// by Wald and Wolfowitz's formulas, p from pnorm; exact p-values from reference/exact_reference.py.
struct RunsRow {
    S series;
    // Values equal to the median belong to neither side, so atMedian + above + below is n: for
    // Ties 2 + 7 + 6 = 15.
    double median, atMedian, above, below, runs, expected, variance, z;
    P normal, exact;
};

TEST(Report, RunsTestAgainstReferences)
{
    // With a values above and b below, E = 2ab / (a + b) + 1 and Var = 2ab(2ab - a - b) / ((a +
    // b)^2 (a + b - 1)). The ramp has a = b = 5, hence 6 and 50 * 40 / 900 = 2.222. Its two runs
    // are the fewest possible, which 2 of the 252 arrangements give: an exact lower p of
    // 0.0079365.
    const RunsRow rows[] = {
    {S::UpDown, 3, 2, 2, 2, 2, 3, 0.66666666666666663, -1.2247448713915889, {0.22067136191984679, 0.1103356809599234, 0.88966431904007659}, {0.6666666666666666, 0.3333333333333333, 1.0}},
    {S::Ramp, 5.5, 0, 5, 5, 2, 6, 2.2222222222222223, -2.6832815729997477, {0.0072903580915356404, 0.0036451790457678202, 0.99635482095423222}, {0.015873015873015872, 0.007936507936507936, 1.0}},
    {S::Alternating, 2, 0, 5, 5, 10, 6, 2.2222222222222223, 2.6832815729997477, {0.0072903580915356404, 0.99635482095423222, 0.0036451790457678202}, {0.015873015873015872, 1.0, 0.007936507936507936}},
    {S::Constant, 5, 10, 0, 0, none, none, none, none, noP, noP},
    {S::Ties, 3, 2, 7, 6, 7, 7.4615384615384617, 2.940828402366864, -0.26913678240975403, {0.78782442606844583, 0.39391221303422291, 0.60608778696577714}, {1.0, 0.5, 0.703962703962704}},
    {S::Lcg500, 1050, 0, 250, 250, 168, 251, 124.74949899799599, -7.4311955072294174, {1.0762050277911489e-13, 5.3810251389557443e-14, 0.99999999999994615}, {8.976083346152046e-14, 4.488041673076023e-14, 0.9999999999999778}},
    {S::Lcg65535, 497, 64, 32751, 32720, 32808, 32736.492660872751, 16367.492657055032, 0.55893272814826478, {0.57620763228971539, 0.71189618385514231, 0.28810381614485769}, noP},
    };
    for (const RunsRow &row : rows) {
        // The reference points into the cached report, so nothing is recomputed here.
        const slc::RunsFigures &f = Report(row.series).runs;
        const std::string what = Name(row.series) + ", runs ";
        ExpectFigure(f.median, row.median, bitwise, what + "median");
        ExpectFigure(f.atMedian, row.atMedian, bitwise, what + "at the median");
        ExpectFigure(f.above, row.above, bitwise, what + "above");
        ExpectFigure(f.below, row.below, bitwise, what + "below");
        ExpectFigure(f.runs, row.runs, bitwise, what + "R");
        ExpectFigure(f.expected, row.expected, bitwise, what + "E");
        ExpectFigure(f.variance, row.variance, bitwise, what + "Var");
        ExpectFigure(f.z, row.z, bitwise, what + "z");
        ExpectP(f.normal, row.normal, pnormPrecision, what + "normal p");
        ExpectP(f.exact, row.exact, bitwise, what + "exact p");
    }
}

// R: acf(y, lag.max = M, plot = FALSE) for r_k, M = min(n - 1, floor(10 log10 n)) as acf takes
// it; Box.test(y, lag = M, type = "Ljung-Box") for Q with pchisq(Q, M, lower.tail = FALSE); the
// cyclic C_m by its formula (means over the n - m overlapping values, sums round the ring).
struct AutocorrelationRow {
    S series;
    const char *lag;
    // Worked for two rows: n = 6 gives min(5, floor(7.78)) = 5, where the length limits it; n =
    // 500 gives min(499, floor(26.99)) = 26, where the logarithm does.
    std::size_t lags;
    // The band is the normal 97.5% quantile over sqrt(n): 1.95996 / sqrt(6) = 0.80017 for UpDown.
    double band, q, qP, cyclicAtLag;
    std::vector<double> r, cyclic;
};

// Correlations are at most 1 in size; R sums in double, we in long double. Q adds the squares of
// correlations as small as 1e-3, whose last digits differ relatively more.
constexpr double correlationPrecision = 1e-14;
// Relative to Q, unlike the absolute tolerance used for the single correlations.
constexpr double ljungBoxPrecision = 1e-13;

TEST(Report, AutocorrelationAgainstReferences)
{
    // The alternating row can be followed by hand. r_k is (10 - k) / 10 in size, so Q = 10 * 12 *
    // sum of r_k^2 / (10 - k) = 1.2 * (9 + 8 + ... + 1) = 54. Its cyclic C_m is exactly -1 or 1,
    // because a ring of ten alternating values still alternates where it closes.
    const AutocorrelationRow rows[] = {
    {S::UpDown, "1", 5, 0.80016664930917158, 12.256, 0.031443469548836263, -0.54379562043795615,
     {-0.10000000000000001, 0.40000000000000002, -0.40000000000000002, 0, -0.40000000000000002},
     {-0.54379562043795615, 0.21739130434782608, -0.875, -0.125, -0.8529411764705882}},
    {S::Ramp, "1", 9, 0.61980642139300235, 38.484848484848484, 1.426399175633179e-05, 0.41176470588235292,
     {0.70000000000000007, 0.41212121212121211, 0.1484848484848485, -0.078787878787878796, -0.25757575757575757, -0.37575757575757579, -0.4212121212121212, -0.38181818181818183, -0.24545454545454545},
     {0.41176470588235292, -0.081081081081081086, -0.42857142857142855, -0.63265306122448983, -0.72413793103448276, -0.73913043478260865, -0.70731707317073167, -0.64948453608247425, -0.57894736842105265}},
    {S::Alternating, "1", 9, 0.61980642139300235, 54, 1.8878278659809415e-08, -1,
     {-0.90000000000000002, 0.80000000000000004, -0.69999999999999996, 0.59999999999999998, -0.5, 0.40000000000000002, -0.29999999999999999, 0.20000000000000001, -0.10000000000000001},
     {-1, 1, -1, 1, -1, 1, -1, 1, -1}},
    {S::Ties, "3", 11, 0.50606982390443578, 14.767340692603856, 0.19339787826761845, 0.31456474859119898,
     {-0.19247967479674796, -0.15934959349593497, 0.286890243902439, -0.10223577235772359, -0.088922764227642281, -0.1228658536585366, 0.039837398373983715, -0.36605691056910561, 0.093902439024390244, 0.22002032520325202, -0.22398373983739839},
     {-0.18854524167657052, -0.058726510993222188, 0.31456474859119898, -0.32651241930092328, 0.13664876320187164, -0.061850687777033779, -0.34676679349153994, -0.35279446364536066, -0.099563812411193525, 0.15202432583835693, -0.3288523204854697}},
    {S::Lcg500, "50", 26, 0.087653864717991747, 791.36600046238061, 4.5522675651060508e-150, -0.30967897826162488,
     {0.39934679616971203, 0.23379325312532073, 0.15258670625158455, 0.028497849165034873, -0.088117199620051753, -0.13906831908661152, -0.19866477379465983, -0.24415492347940823, -0.2900963788178153, -0.30504783853506318, -0.31424109917462351, -0.24728788896939716, -0.19659499316322859, -0.13938557927315814, -0.058236119454174506, 0.04140169942194654, 0.12024581995679803, 0.25215206560790321, 0.38736297045467166, 0.52029954238577625, 0.40968669278004888, 0.26008684090212542, 0.1216652664002158, 0.03533302180309629, -0.042216796355645875, -0.12587607885040525},
     {0.39481151918415774, 0.22980566560056456, 0.14475160168865442, 0.024613647913187535, -0.09396944623616095, -0.14416963226054649, -0.20480128695272726, -0.24932585418239875, -0.29660501298871161, -0.30944439403706026, -0.3077463113144373, -0.24649986103699004, -0.19453273186080169, -0.13425338175929369, -0.053072092881642045, 0.052650903608728539, 0.13239621206637844, 0.27081902884448922, 0.39788947472859088, 0.53446199437131581, 0.41141702487438242, 0.25549157183591936, 0.10594474181660474, 0.025479965384554097, -0.047572611677962451, -0.13647997325820369}},
    {S::Lcg65535, "50", 48, 0.0076563084132203665, 52.353895500413593, 0.30881534545991007, -0.00085178754373799973,
     {0.00084461407720360575, -0.0018755799220398341, 0.0086928760315247676, -0.0015632528881901477, -0.0043904371837692703, 0.0041525492041567932, -0.0023446222121779187, -0.00092135372100326672, -0.00095017086551777959, -0.0027079382323984299, -0.0075343179115184324, -0.0020167722494631975, -0.003284686849687391, 0.0010826847024948045, 6.4393678729641302e-05, -0.0075632685523968285, 0.001326758269121251, -0.0023332033041541401, -0.0084830261444929361, -0.0020201621121705682, 0.0020610522904724016, 0.0011200552393004336, -0.0032134979869807082, -0.00039631830085610635, -0.0023809968733700454, -0.0016515105053847938, 0.0011250242298458026, 0.0010264427545629907, -0.0049679489296859487, -0.0027269599708753191, 0.011258935060240075, 0.00042860432691868333, 0.0059704999797611296, 0.0038285326654292702, -0.0028326702665174967, -0.0016263431659170322, 0.0044227787098533936, 0.0045010830381472175, 0.0040368160583578666, -0.0012593962144883879, 0.0051498379491119401, -0.00067543649055477797, 0.0036649833423102389, -0.00055647276414727749, -0.0027250770061261866, 0.0046829250599731698, 0.0067564522052387891, 0.0056370303327458278},
     {0.00083863971617472322, -0.001847138926806387, 0.0086770412684582608, -0.001534586127694028, -0.0044166618408190252, 0.0041785052861039356, -0.0024119464971845638, -0.00092055098925432105, -0.0010001080250336821, -0.0027360282240636315, -0.0075404807788726101, -0.001988611649533888, -0.0032932690235057726, 0.001044498762906998, 2.663268799911106e-05, -0.0074243950744508199, 0.0012471457744582237, -0.0023717620074378614, -0.0084389502393232944, -0.0020453030581520266, 0.0020168234794774691, 0.0010139947741093914, -0.0031115694123156168, -0.00036192677651372213, -0.0024206331612754654, -0.0016235798609784066, 0.0010723974957186763, 0.00095611111514715965, -0.0049239033590331473, -0.0027627673074655289, 0.011208662927890571, 0.00045117998058813398, 0.0060367473085692963, 0.0038443154069680778, -0.0029622716114022377, -0.0015884373573612331, 0.0044608534408112537, 0.0044900835406269215, 0.0040249485722325179, -0.0011564935595588183, 0.0052392183772548969, -0.00078393227796370814, 0.0036090194371299743, -0.00055066047209054712, -0.0027544674609860627, 0.0047275300821742168, 0.0066342777472626338, 0.0056737503759297413}},
    };
    for (const AutocorrelationRow &row : rows) {
        const slc::AutocorrelationFigures &f = Report(row.series).autocorrelation;
        const std::string what = Name(row.series) + ", ";
        EXPECT_EQ(f.lags, row.lags) << what;
        ExpectFigure(f.band, row.band, bitwise, what + "band");
        ExpectFigure(f.ljungBox, row.q, ljungBoxPrecision, what + "Q");
        // The chi-square tail falls roughly as e^(-Q/2), so an absolute error in Q becomes a
        // relative error of about half that size in p. With Q near 791 that outgrows Q's own
        // relative error by far, hence the wider tolerance.
        ExpectFigure(f.ljungBoxP, row.qP, 100 * ljungBoxPrecision, what + "p of Q");
        // Where m is within the listed lags this equals the entry of that lag, as the third of
        // Ties does. For the two Lcg series m = 50 lies beyond their 26 and 48 lags, so this is
        // the one check of C_50.
        ExpectFigure(f.cyclicAtLag, row.cyclicAtLag, correlationPrecision, what + "C at m");
        // These assertions guard the indexing below. They stand in the test body itself, so a
        // failure ends the test for the remaining series too.
        ASSERT_TRUE(f.r.HasValues() && f.cyclic.HasValues()) << what;
        ASSERT_EQ(f.r.values.size(), row.r.size()) << what;
        ASSERT_EQ(f.cyclic.values.size(), row.cyclic.size()) << what;
        // Index k holds lag k + 1, as lag 0 is not stored. The tolerance is absolute because a
        // correlation may be 0, like r_4 of UpDown, where a relative one would demand an exact
        // zero.
        for (std::size_t k = 0; k < row.r.size(); ++k) {
            EXPECT_NEAR(f.r.values[k], row.r[k], correlationPrecision) << what << "r_" << k + 1;
            EXPECT_NEAR(f.cyclic.values[k], row.cyclic[k], correlationPrecision) << what << "C_" << k + 1;
        }
    }
}

// R: mean(), min(), max().
TEST(Report, SeriesFiguresAgainstReferences)
{
    struct Row {
        S series;
        std::size_t n;
        double mean, minimum, maximum;
    };
    const Row rows[] = {
    {S::UpDown, 6, 3, 1, 5},
    {S::Ramp, 10, 5.5, 1, 10},
    {S::Alternating, 10, 2, 1, 3},
    {S::Constant, 10, 5, 5, 5},
    {S::Ties, 15, 3.1333333333333333, 0, 6},
    {S::Lcg500, 500, 1069.3140000000001, 29, 2120},
    {S::Lcg65535, 65535, 498.6368352788586, 0, 999},
    };
    for (const Row &row : rows) {
        const slc::SeriesFigures &f = Report(row.series).series;
        EXPECT_EQ(f.n, row.n);
        // The mean may differ by a few units in the last place, since the sums are not built
        // alike. Minimum and maximum are values of the series itself and must match exactly.
        ExpectFigure(f.mean, row.mean, 1e-15, Name(row.series) + " mean");
        ExpectFigure(f.minimum, row.minimum, bitwise, Name(row.series) + " min");
        ExpectFigure(f.maximum, row.maximum, bitwise, Name(row.series) + " max");
    }
}

// The window's Rn, Zn, Cm and mean beside the report's own figures are the window's functions'
// results, and the eight lines are the test run's.
TEST(Report, WindowFiguresAreTheWindowsOwn)
{
    // The constant series is left out because its window run ends in an error and its Cm has no
    // value; DegenerateSeriesAnswerInWords covers it.
    for (S series : {S::UpDown, S::Ramp, S::Alternating, S::Ties, S::Lcg500, S::Lcg65535}) {
        const slc::LineSeries store = slctest::MakeSeries(Values(series));
        // The window's functions count in 16 bits. The longest series here, 65535 values, just
        // fits.
        const auto n = static_cast<std::uint16_t>(store.Count());
        const RandomnessReport &r = Report(series);
        // This has to be the lag the cached report was built with, or the two Cm would belong to
        // different lags.
        const auto m = static_cast<std::uint16_t>(std::stoi(Lag(series)));
        ExpectFigure(r.series.windowMean, slc::SeriesMean(store, n).ToDouble(), bitwise, Name(series));
        ExpectFigure(r.rise.windowStatistic, slc::RiseStatistic(store, n).ToDouble(), bitwise, Name(series));
        ExpectFigure(r.turningPoints.windowStatistic, slc::TurningPointStatistic(store, n).ToDouble(),
                     bitwise, Name(series));
        ExpectFigure(r.autocorrelation.windowCyclic, slc::CyclicCorrelation(store, n, m).ToDouble(),
                     bitwise, Name(series));

        // The run is repeated with the same settings as the report's, so the lines must agree text
        // for text, including those that depend on alpha and the lag.
        slc::TestRunReport lines;
        slc::RunTests(store, n, SettingsWithLag(Lag(series)).run, lines);
        EXPECT_EQ(r.window.lines, lines.lines) << Name(series);
        EXPECT_EQ(r.window.failure, "") << Name(series);
    }
    // The window's labels for 1 .. 10 at m = 1, as the window shows them.
    const slc::WindowLines &ramp = Report(S::Ramp).window;
    EXPECT_EQ(ramp[slc::ResultLine::SampleSize], "Obim uzorka (n): 10");
    EXPECT_EQ(ramp[slc::ResultLine::MinMax], "Min: 1.00000    Max: 10.00000");
    EXPECT_EQ(ramp[slc::ResultLine::Mean], "Srednja vrednost serije: 5.50000");
    // The window keeps six significant digits and pads to six decimals, so the 4.700097 of the
    // report reads 4.700100 here, and -4.420632 below reads -4.420630.
    EXPECT_EQ(ramp[slc::ResultLine::TrendStatistic], "Test rasta, Rn = 4.700100");
    // The integral from 0 to 4.70 is above 0.45 and Rn is positive, which makes the trend a rising
    // one.
    EXPECT_EQ(ramp[slc::ResultLine::Trend], "Trend: Rastuci");
    EXPECT_EQ(ramp[slc::ResultLine::SeasonalStatistic], "Test tacaka zaokreta, Zn = -4.420630");
    EXPECT_EQ(ramp[slc::ResultLine::Seasonal], "Sezonska: DA");
    EXPECT_EQ(ramp[slc::ResultLine::Cyclic], "Test ciklicnih korelacija, Cm = 0.41176");
}

TEST(Report, VerdictsSayWhatTheWindowCompares)
{
    // This reference stays valid while further reports are requested below.
    const slc::Verdict &trend = Report(S::Ramp).rise.verdict;
    ExpectFigure(trend.alpha, 0.05, bitwise, "alpha");
    EXPECT_EQ(trend.text, "Trend: Rastuci");
    EXPECT_EQ(trend.reason, "");
    // The rule states one threshold in three forms. The window compares a single tail with alpha,
    // so the matching two-sided p is compared with 2 alpha, 0.10 at the default.
    EXPECT_EQ(trend.rule,
              "Rastuci ili Opadajuci (po znaku Rn) kada je integral normalne gustine od 0 do |Rn| "
              "veci od 0.5 - alfa = 0.45, tj. kada je P(Z > |Rn|) manje od alfa = 0.05, odnosno "
              "dvostrana p-vrednost manja od 2 alfa = 0.10; inace NE");
    EXPECT_EQ(Report(S::Ramp).turningPoints.verdict.text, "Sezonska: DA");
    // Zn of UpDown is 1.545, which leaves 0.061 in the upper tail. That is more than 0.05, so the
    // answer is NE.
    EXPECT_EQ(Report(S::UpDown).turningPoints.verdict.text, "Sezonska: NE");

    // Another alpha changes the verdict and the numbers of the rule; a half-filled field has none.
    slc::ReportSettings settings;
    // The field holds a percentage: 50 means alpha = 0.50 and a threshold of 0. The same 0.061
    // tail is now below alpha, which turns the verdict to DA.
    settings.run.alfaZ = "50";
    // The trailing blank makes the text no whole number. The two alphas are separate fields, so
    // the turning-point verdict is still reached.
    settings.run.alfaR = "0 ";
    const RandomnessReport r = slc::BuildReport(Values(S::UpDown), settings);
    EXPECT_EQ(r.turningPoints.verdict.text, "Sezonska: DA");
    EXPECT_EQ(r.turningPoints.verdict.rule,
              "DA kada je integral normalne gustine od 0 do |Zn| veci od 0.5 - alfa = 0.00, tj. "
              "kada je P(Z > |Zn|) manje od alfa = 0.50, odnosno dvostrana p-vrednost manja od 2 "
              "alfa = 1.00; inace NE");
    // The report gives its own reason first and adds the window's message in parentheses. Most
    // reasons tied to the window's calculation follow this pattern.
    const std::string badAlpha = "nema vrednosti: alfa nije ceo broj (prozor: '0 ' is not a valid integer value)";
    EXPECT_EQ(r.rise.verdict.alpha.reason, badAlpha);
    EXPECT_EQ(r.rise.verdict.reason, badAlpha);
    // Without an alpha there is neither a verdict nor a rule to word, so both texts are empty and
    // the reason alone explains it.
    EXPECT_EQ(r.rise.verdict.text, "");
    EXPECT_EQ(r.rise.verdict.rule, "");
    // The window's run stops at the rise verdict, after the seasonal lines.
    EXPECT_EQ(r.window.failure, "'0 ' is not a valid integer value");
    EXPECT_EQ(r.window[slc::ResultLine::Seasonal], "Sezonska: DA");
    // A line the run did not reach is nullopt, which keeps it apart from an empty text. The cyclic
    // line comes after the trend and is missing as well.
    EXPECT_EQ(r.window[slc::ResultLine::Trend], std::nullopt);
    EXPECT_EQ(r.window[slc::ResultLine::Cyclic], std::nullopt);
}

TEST(Report, TiesAreNamedInANote)
{
    EXPECT_EQ(Report(S::Ties).rise.note,
              "Jednaki susedi (5) se ne broje kao rast; p-vrednosti pretpostavljaju seriju bez "
              "jednakih vrednosti.");
    EXPECT_EQ(Report(S::Ties).turningPoints.note,
              "Jednaki susedi (5) nisu tacke zaokreta; p-vrednosti pretpostavljaju seriju bez "
              "jednakih vrednosti.");
    // A series without equal neighbours gets an empty note, so callers can test for emptiness.
    EXPECT_EQ(Report(S::Ramp).rise.note, "");
    // For a constant series this sentence replaces the one with the number of equal neighbours.
    const std::string constant = "Serija je konstantna: svi susedi su jednaki, pa test nema smisla; "
                                 "prozor ipak racuna svoju statistiku.";
    EXPECT_EQ(Report(S::Constant).rise.note, constant);
    EXPECT_EQ(Report(S::Constant).turningPoints.note, constant);
    // The window still draws its verdict from Rn of a constant series.
    EXPECT_EQ(Report(S::Constant).rise.verdict.text, "Trend: Opadajuci");
}

// Every figure that has no value, and the reason it gives instead.
TEST(Report, DegenerateSeriesAnswerInWords)
{
    const std::string empty = "nema vrednosti: serija je prazna";
    const std::string two = "nema vrednosti: potrebne su bar 2 vrednosti";
    const std::string three = "nema vrednosti: potrebne su bar 3 vrednosti";
    const std::string constant = "nema vrednosti: serija je konstantna";

    // This local name hides the NaN constant for the rest of the test, so figures without a value
    // are checked here through their reasons, not through ExpectFigure.
    const RandomnessReport none = slc::BuildReport({}, {});
    EXPECT_EQ(none.series.mean.reason, empty);
    EXPECT_EQ(none.series.windowMean.reason, empty + " (prozor: Invalid floating point operation)");
    EXPECT_EQ(none.series.minimum.reason, empty);
    EXPECT_EQ(none.rise.count.reason, two);
    EXPECT_EQ(none.rise.exact.twoSided.reason, two);
    // The index differs between the two statistics: on an empty series the rise test fails at 0
    // and the turning-point test at 1.
    EXPECT_EQ(none.rise.windowStatistic.reason, two + " (prozor: List index out of bounds (0))");
    EXPECT_EQ(none.rise.verdict.reason, none.rise.windowStatistic.reason);
    EXPECT_EQ(none.turningPoints.windowStatistic.reason, two + " (prozor: List index out of bounds (1))");
    // Ties concern pairs of neighbours and need two values; a turning point needs a value on
    // either side, hence three for the count.
    EXPECT_EQ(none.turningPoints.ties.reason, two);
    EXPECT_EQ(none.turningPoints.count.reason, three);
    EXPECT_EQ(none.runs.median.reason, empty);
    EXPECT_EQ(none.autocorrelation.lags, 0u);
    EXPECT_EQ(none.autocorrelation.band.reason, empty);
    EXPECT_EQ(none.autocorrelation.r.reason, two);
    EXPECT_EQ(none.autocorrelation.ljungBoxP.reason, two);
    // The default lag is 50. The check of m against n answers before the one for an empty series.
    EXPECT_EQ(none.autocorrelation.cyclicAtLag.reason, "nema vrednosti: m = 50 nije manje od n = 0");
    EXPECT_EQ(none.window.failure, "Invalid floating point operation");
    // The run writes the sample size before it fails at the mean, and what it wrote is kept beside
    // the failure.
    EXPECT_EQ(none.window[slc::ResultLine::SampleSize], "Obim uzorka (n): 0");
    EXPECT_EQ(none.window[slc::ResultLine::Mean], std::nullopt);

    // Lag 0 is below n = 1, so the range check passes and the missing variance becomes the reason
    // for C at m.
    const RandomnessReport one = slc::BuildReport(std::vector<double>{4}, SettingsWithLag("0"));
    ExpectFigure(one.series.mean, 4, bitwise, "mean of one");
    EXPECT_EQ(one.rise.z.reason, two);
    EXPECT_EQ(one.rise.windowStatistic.reason, two + " (prozor: List index out of bounds (1))");
    // A single value is its own median, so nothing is left above or below it to form a run.
    ExpectFigure(one.runs.atMedian, 1, bitwise, "one at its median");
    EXPECT_EQ(one.runs.runs.reason, "nema vrednosti: sve vrednosti su jednake medijani");
    EXPECT_EQ(one.autocorrelation.r.reason, two);
    EXPECT_EQ(one.autocorrelation.cyclicAtLag.reason, constant);
    EXPECT_EQ(one.window.failure, "List index out of bounds (1)");

    // Two values: a rise test, no turning-point test, though the window shows Zn = 0.
    const RandomnessReport pair = slc::BuildReport(std::vector<double>{1, 2}, SettingsWithLag("1"));
    // Of the two orderings of two values one has a rise, so P(U >= 1) = 1/2.
    ExpectFigure(pair.rise.exact.upper, 0.5, bitwise, "one rise in two");
    EXPECT_EQ(pair.turningPoints.z.reason, three);
    // With n = 2 both T and its expectation 2(n - 2) / 3 are 0 while the variance is 3/90, so the
    // window gets 0 and not an error. The verdict follows the window's figure and is NE.
    ExpectFigure(pair.turningPoints.windowStatistic, 0, bitwise, "Zn of two");
    EXPECT_EQ(pair.turningPoints.verdict.text, "Sezonska: NE");
    EXPECT_EQ(pair.autocorrelation.lags, 1u);
    // One above and one below the median: the runs' variance is 0, the exact law a single value.
    EXPECT_EQ(pair.runs.z.reason, "nema vrednosti: varijansa broja nizova je nula");
    // With one value on each side E = 2 and the variance is 0, so z would divide by zero. Both
    // arrangements have two runs, so the exact p is 1.
    ExpectFigure(pair.runs.exact.twoSided, 1, bitwise, "the only arrangement of two runs");

    const RandomnessReport &flat = Report(S::Constant);
    EXPECT_EQ(flat.rise.z.reason, constant);
    EXPECT_EQ(flat.turningPoints.exact.lower.reason, constant);
    EXPECT_EQ(flat.runs.z.reason, "nema vrednosti: sve vrednosti su jednake medijani");
    // These parentheses hold the report's own detail, not a message of the window. The cyclic
    // correlation at m gives the plain reason without it.
    EXPECT_EQ(flat.autocorrelation.r.reason, constant + " (varijansa je nula)");
    EXPECT_EQ(flat.autocorrelation.cyclic.reason, constant + " (varijansa je nula)");
    EXPECT_EQ(flat.autocorrelation.ljungBox.reason, constant + " (varijansa je nula)");
    EXPECT_EQ(flat.autocorrelation.cyclicAtLag.reason, constant);
    EXPECT_EQ(flat.autocorrelation.windowCyclic.reason, constant + " (prozor: Invalid floating point operation)");
    EXPECT_EQ(flat.window.failure, "Invalid floating point operation");

    // All but one value on the median: a single run on one side.
    const RandomnessReport oneSided = slc::BuildReport(std::vector<double>{1, 1, 1, 5}, {});
    // The median is 1, so three values drop out and 5 stands alone above. The run can be counted,
    // but its distribution needs values on both sides.
    ExpectFigure(oneSided.runs.runs, 1, bitwise, "one run");
    EXPECT_EQ(oneSided.runs.expected.reason,
              "nema vrednosti: sve vrednosti razlicite od medijane su sa iste strane medijane");
}

TEST(Report, LagFollowsTheWindowsField)
{
    struct Row {
        const char *lag;
        double m;          // none when the text is no whole number
        std::string why;   // the reason of the two C at m, without the window's message
        std::string windowMessage;
    };
    // UpDown has n = 6, so m = 6 is the first lag out of range. 65537 mod 65536 is 1, so that row
    // must give the same C as lag 1.
    const Row rows[] = {
        {"1", 1, "", ""},
        {"65537", 1, "", ""},   // passed on modulo 65536, as the window does
        {"6", 6, "nema vrednosti: m = 6 nije manje od n = 6", "List index out of bounds (6)"},
        {"1.5", none, "nema vrednosti: m nije ceo broj (prozor: '1.5' is not a valid integer value)", ""},
    };
    for (const Row &row : rows) {
        const RandomnessReport r = slc::BuildReport(Values(S::UpDown), SettingsWithLag(row.lag));
        const slc::AutocorrelationFigures &f = r.autocorrelation;
        ExpectFigure(f.lag, row.m, bitwise, row.lag);
        // An empty reason marks the rows with a usable lag. Both of them expect C_1 of UpDown.
        if (row.why.empty()) {
            ExpectFigure(f.cyclicAtLag, -0.54379562043795615, correlationPrecision, row.lag);
            EXPECT_TRUE(f.windowCyclic.HasValue()) << row.lag;
            continue;
        }
        EXPECT_EQ(f.cyclicAtLag.reason, row.why) << row.lag;
        // For "1.5" the shared reason already quotes the window's message, so both figures carry
        // the same text. For m = 6 only the window's figure adds its list error.
        EXPECT_EQ(f.windowCyclic.reason,
                  row.windowMessage.empty() ? row.why : row.why + " (prozor: " + row.windowMessage + ")")
            << row.lag;
    }
}

TEST(Report, LagCountIsTheUsersOrAcfs)
{
    // The values cover both limits: n = 10 gives min(9, 10) = 9, n = 100 gives min(99, 20) = 20,
    // and n = 65535 gives floor(48.16) = 48. With 0 or 1 values there is no lag.
    EXPECT_EQ(slc::DefaultLags(0), 0u);
    EXPECT_EQ(slc::DefaultLags(1), 0u);
    EXPECT_EQ(slc::DefaultLags(2), 1u);
    EXPECT_EQ(slc::DefaultLags(10), 9u);
    EXPECT_EQ(slc::DefaultLags(100), 20u);
    EXPECT_EQ(slc::DefaultLags(65535), 48u);
    slc::ReportSettings settings = SettingsWithLag("1");
    // An explicit number takes the place of the default 9, and both lists of correlations follow
    // it.
    settings.lags = 3;
    const RandomnessReport three = slc::BuildReport(Values(S::Ramp), settings);
    EXPECT_EQ(three.autocorrelation.lags, 3u);
    EXPECT_EQ(three.autocorrelation.r.values.size(), 3u);
    EXPECT_EQ(three.autocorrelation.cyclic.values.size(), 3u);
    // A request beyond n - 1 is cut to 9 for ten values, not refused.
    settings.lags = 100;
    EXPECT_EQ(slc::BuildReport(Values(S::Ramp), settings).autocorrelation.lags, 9u);
}

// Extreme values, and more values than the window holds: figures or reasons, no exception, no NaN.
TEST(Report, NothingThrows)
{
    // The largest Real6 is about 1.7e38. Its square does not fit in a Real6 but does in a double,
    // so the report's own figures have values where the window's calculation overflows.
    const double largest = slc::Real6::Largest();
    std::vector<double> extremes;
    for (int i = 0; i < 40; ++i)
        extremes.push_back(i % 3 == 0 ? largest : i % 3 == 1 ? -largest : slc::Real6::Smallest());
    const RandomnessReport wide = slc::BuildReport(extremes, SettingsWithLag("1"));
    EXPECT_TRUE(wide.series.mean.HasValue());
    EXPECT_TRUE(wide.autocorrelation.ljungBoxP.HasValue());
    EXPECT_TRUE(wide.autocorrelation.cyclicAtLag.HasValue());
    // The report has no objection of its own to this series, so a general reason introduces the
    // window's message.
    EXPECT_EQ(wide.autocorrelation.windowCyclic.reason,
              "nema vrednosti: racun se prekida (prozor: Floating point overflow)");
    EXPECT_EQ(wide.window.failure, "Floating point overflow");
    for (double v : wide.autocorrelation.r.values)
        EXPECT_TRUE(std::isfinite(v));

    // One value more than a 16-bit count can hold. The window's figures are refused as a whole,
    // while the report's own are still worked out.
    const RandomnessReport tooLong = slc::BuildReport(Lcg(65536, 0), {});
    EXPECT_EQ(tooLong.series.n, 65536u);
    EXPECT_EQ(tooLong.window.failure, "serija ima vise od 65535 vrednosti");
    EXPECT_EQ(tooLong.rise.windowStatistic.reason, "nema vrednosti: serija ima vise od 65535 vrednosti");
    // The exact distribution ends at n = 1000, but the normal approximation has no such limit and
    // still answers.
    EXPECT_EQ(tooLong.rise.exact.twoSided.reason, "nema vrednosti: tacna raspodela se racuna za n do 1000");
    EXPECT_TRUE(tooLong.rise.normal.twoSided.HasValue());
    // For the runs the limit applies to the values away from the median, since those at the median
    // are dropped first.
    EXPECT_EQ(tooLong.runs.exact.twoSided.reason,
              "nema vrednosti: tacna raspodela se racuna za najvise 1000 vrednosti iznad i ispod medijane");
}

} // namespace
