// The battery's tests against scipy, statsmodels and exact fractions, their exact distributions
// against every ordering, the BDS bit sets against plain counting, and their answers in words.
// Reference figures: reference/battery_reference.py, run as
//   /usr/bin/python3 tests/analysis/reference/battery_reference.py          (the series' figures)
//   /usr/bin/python3 tests/analysis/reference/battery_reference.py fisher   (Fisher's g table)
#include "analysis/battery/bartels.h"
#include "analysis/battery/bds.h"
#include "analysis/battery/boxpierce.h"
#include "analysis/battery/coxstuart.h"
#include "analysis/battery/mannkendall.h"
#include "analysis/battery/periodogram.h"
#include "analysis/report.h"
#include "tests/testsupport.h"

#include "referenceseries.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <bit>
#include <cmath>
#include <cstdint>
#include <limits>
#include <numeric>
#include <string>
#include <thread>
#include <vector>

using slc::Figure;
using slctest::Bits;
using slctest::Lcg;
using slctest::S;
using slctest::Values;
using slctest::Name;

namespace {

constexpr double none = std::numeric_limits<double>::quiet_NaN();
constexpr double bitwise = 0;
// Boost's erfc against scipy's ndtr: a few units in the last place near the centre; in the far
// tail each computes exp(-z^2/2) from a rounded z^2, whose error the tail carries multiplied by
// about z^2.
double NormalTail(double z)
{
    return 5e-15 * std::max(1.0, z * z / 8);
}

// `relative` 0 compares bits; otherwise the figure lies within `relative` of the reference's
// size. `none` expects no value and a reason in words.
void ExpectFigure(const Figure &figure, double expected, double relative, const std::string &what)
{
    if (std::isnan(expected)) {
        EXPECT_FALSE(figure.HasValue()) << what << " = " << figure.value;
        EXPECT_EQ(figure.reason.rfind("nema vrednosti: ", 0), 0u) << what << ": " << figure.reason;
        return;
    }
    ASSERT_TRUE(figure.HasValue()) << what << ": " << figure.reason;
    if (relative == 0)
        EXPECT_EQ(Bits(figure.value), Bits(expected)) << what << " = " << figure.value;
    else
        EXPECT_NEAR(figure.value, expected, relative * std::fabs(expected)) << what;
}

struct P {
    double twoSided, lower, upper;
};
constexpr P noP = {none, none, none};

void ExpectP(const slc::PValues &p, const P &expected, double relative, const std::string &what)
{
    ExpectFigure(p.twoSided, expected.twoSided, relative, what + " two-sided");
    ExpectFigure(p.lower, expected.lower, relative, what + " lower");
    ExpectFigure(p.upper, expected.upper, relative, what + " upper");
}

// S by the pairs, the variance by the formula in fractions, z as (S - sign S)/math.sqrt(var),
// tau-b from scipy.stats.kendalltau(range(n), y), normal tails from scipy.stats.norm, exact
// tails from the Mahonian numbers in whole numbers (scipy's kendalltau(method="exact") agrees).
TEST(Battery, MannKendallAgainstReferences)
{
    struct Row {
        S series;
        double s, variance, z, tauB;
        P normal, exact;
    } const rows[] = {
        {S::UpDown, 10, 27.333333333333332, 1.7214571252710134, 0.6900655593423543,
         {0.0851679058839559, 0.9574160470580221, 0.04258395294197795}, {none, none, none}},
        {S::Ramp, 45, 125.0, 3.9354796403996297, 0.9999999999999999,
         {8.303070332644974e-05, 0.9999584846483368, 4.151535166322487e-05},
         {5.511463844797178e-07, 1.0, 2.755731922398589e-07}},
        {S::Alternating, 5, 91.66666666666667, 0.4177863742936748, 0.14907119849998599,
         {0.6761033140231469, 0.6619483429884265, 0.33805165701157347}, noP},
        {S::Ties, 12, 395.3333333333333, 0.5532366819968774, 0.12078768833575482,
         {0.5801013518674154, 0.7099493240662923, 0.2900506759337077}, noP},
        {S::Lcg500, 699, 13930336.333333334, 0.18701421626007667, 0.00560493645981762,
         {0.8516494866274469, 0.5741752566862766, 0.42582474331372344}, noP},
        {S::Noise500, 908, 13930414.666666666, 0.24301062641742613, 0.007278615460077218,
         {0.8079971654762601, 0.59600141726187, 0.40399858273813005}, noP},
        {S::Constant, 0, 0.0, none, none, noP, noP},
    };
    for (const Row &row : rows) {
        SCOPED_TRACE(Name(row.series));
        const slc::MannKendallFigures f = slc::MannKendallTest(Values(row.series));
        ExpectFigure(f.s, row.s, bitwise, "S");
        ExpectFigure(f.variance, row.variance, bitwise, "Var");
        ExpectFigure(f.z, row.z, bitwise, "z");
        ExpectFigure(f.tauB, row.tauB, bitwise, "tau-b");
        ExpectP(f.normal, row.normal, NormalTail(row.z), "normal");
        ExpectP(f.exact, row.exact, bitwise, "exact");
    }
}

// Pairs and positives by the differences; tails as fractions of binomials, rounded once (scipy's
// binomtest(k, n, 0.5).pvalue agrees). Boost's binomial (an incomplete beta) is no sum of
// fractions: its tails lie within a few units in the last place.
TEST(Battery, CoxStuartAgainstReferences)
{
    struct Row {
        S series;
        double pairs, ties, positive;
        P exact;
    } const rows[] = {
        {S::UpDown, 2, 1, 2, {0.5, 1.0, 0.25}},
        {S::Ramp, 5, 0, 5, {0.0625, 1.0, 0.03125}},
        {S::Alternating, 5, 0, 3, {1.0, 0.8125, 0.5}},
        {S::Ties, 7, 0, 4, {1.0, 0.7734375, 0.5}},
        {S::Lcg500, 250, 0, 124, {0.9495877868526903, 0.47479389342634515, 0.5752182227912239}},
        {S::Noise500, 250, 0, 129, {0.6580555444328546, 0.7153492807782663, 0.3290277722164273}},
        {S::Constant, 0, 5, 0, noP},
    };
    for (const Row &row : rows) {
        SCOPED_TRACE(Name(row.series));
        const slc::CoxStuartFigures f = slc::CoxStuartTest(Values(row.series));
        ExpectFigure(f.pairs, row.pairs, bitwise, "pairs");
        ExpectFigure(f.ties, row.ties, bitwise, "zero differences");
        ExpectFigure(f.positive, row.positive, bitwise, "positive");
        ExpectP(f.exact, row.exact, 1e-14, "exact");
    }
}

// RVN and the variance as fractions rounded once, z = (rvn - 2)/math.sqrt(var); normal tails
// from scipy.stats.norm; exact tails from every ordering (itertools.permutations) as fractions.
TEST(Battery, BartelsAgainstReferences)
{
    struct Row {
        S series;
        double rvn, variance, z;
        P normal, exact;
    } const rows[] = {
        {S::UpDown, 1.5294117647058822, 0.4845714285714286, -0.6760240769296809,
         {0.4990253586101049, 0.24951267930505244, 0.7504873206949476}, noP},
        {S::Ramp, 0.10909090909090909, 0.3383164983164983, -3.2509408018723622,
         {0.0011502380517390551, 0.0005751190258695276, 0.9994248809741305},
         {1.1022927689594355e-06, 5.511463844797178e-07, 1.0}},
        {S::Alternating, 3.6, 0.3383164983164983, 2.750796063122768,
         {0.005945064208090092, 0.997027467895955, 0.002972532104045046}, noP},
        {S::Ties, 2.3562271062271063, 0.24010204081632652, 0.7269910046868081,
         {0.4672314662220388, 0.7663842668889806, 0.2336157331110194}, noP},
        {S::Lcg500, 1.146114695566224, 0.007977555187174657, -9.560148331941397,
         {1.1758804969555251e-21, 5.8794024847776255e-22, 1.0}, noP},
        {S::Noise500, 1.1959804827360574, 0.007977555187174657, -9.001848148582754,
         {2.219493999792737e-19, 1.1097469998963685e-19, 1.0}, noP},
        {S::Constant, none, 0.3383164983164983, none, noP, noP},
    };
    for (const Row &row : rows) {
        SCOPED_TRACE(Name(row.series));
        const slc::BartelsFigures f = slc::BartelsTest(Values(row.series));
        ExpectFigure(f.rvn, row.rvn, bitwise, "RVN");
        ExpectFigure(f.variance, row.variance, bitwise, "Var");
        ExpectFigure(f.z, row.z, bitwise, "z");
        ExpectP(f.normal, row.normal, NormalTail(row.z), "normal");
        ExpectP(f.exact, row.exact, bitwise, "exact");
    }
}

// Q and p from statsmodels' acorr_ljungbox(x, lags=[M], boxpierce=True) (bp_stat, bp_pvalue);
// phi_kk from statsmodels' levinson_durbin(acovf(x, adjusted=False, fft=False), nlags=M,
// isacov=True)[2][1:], which is pacf(x, nlags=M, method="ldb") where pacf answers (M < n/2).
// Its autocorrelations are numpy's sums, ours are sums in extended precision: a few units in the
// last place apart, which the recursion and the chi-square tail carry on.
TEST(Battery, BoxPierceAndPacfAgainstStatsmodels)
{
    struct Row {
        S series;
        double q, p;
        std::vector<double> pacf;
    } const rows[] = {
        {S::UpDown, 2.9399999999999995, 0.7092357213066801,
         {-0.09999999999999999, 0.39393939393939387, -0.4021739130434781, -0.2124031007751937,
          -0.13362667901806408}},
        {S::Ramp, 12.790909090909093, 0.17229788532289012,
         {0.7000000000000001, -0.15270350564468224, -0.1549066670522403, -0.15474911854395304,
          -0.14918470537870293, -0.13323879180867923, -0.09926169022868186, -0.036962247141936466,
          0.06477815793402893}},
        {S::Alternating, 28.5, 0.0007865788770983095,
         {-0.9, -0.05263157894736848, 0.05555555555555633, -0.05882352941176393, 0.06250000000000039,
          -0.06666666666666586, 0.0714285714285716, -0.07692307692307697, 0.08333333333333344}},
        {S::Ties, 6.317732500495736, 0.8513454826865821,
         {-0.19247967479674796, -0.20395420065500078, 0.22830979614265354, -0.033420550358048015,
          -0.03814291599581881, -0.26316441379738764, -0.013633882001468544, -0.46971851976738904,
          0.07240824864586723, 0.06859941627585016, 0.08218970905903955}},
        {S::Lcg500, 766.3379683762754, 8.432430860852034e-145,
         {0.39934679616971197, 0.08841574337777425, 0.038573556941066935, -0.0712389096078099,
          -0.1173286748156556, -0.08317473146705703, -0.10900154693378367, -0.11668228262810029,
          -0.14980746547975354, -0.14672792125517536, -0.1667711988173758, -0.10114844739662107,
          -0.11909275819412779, -0.12181841078603689, -0.10230747049878262, -0.06270715679887578,
          -0.04708465473304641, 0.06145986630203575, 0.16262552359479246, 0.2960216219199311,
          0.11787172137306362, 0.013190035044900189, -0.049549523972579, -0.0066460298409000695,
          0.022564697692956, -0.0066815817590314035}},
        {S::Noise500, 885.2296140303081, 7.222956688666822e-170,
         {0.3957542255062374, 0.17601186820109113, 0.12133207046839634, 0.03860731054333841,
          -0.05807704496957824, -0.09882722671191216, -0.12641414771963205, -0.11720244076019232,
          -0.135387588654506, -0.19997781914239282, -0.0752785818952815, -0.16116962925921202,
          -0.11978999812779342, -0.056356168406744386, -0.060676656241632695, -0.08907011376668157,
          -0.009638572085117772, 0.01211893454467296, -0.06815242333838897, -0.025651366364117308,
          0.07410379611494873, 0.08899881968857351, 0.05176217148124764, 0.08465327921438118,
          0.04715341185125364, 0.0005180164403951437}},
    };
    for (const Row &row : rows) {
        SCOPED_TRACE(Name(row.series));
        const std::vector<double> values = Values(row.series);
        const slc::RandomnessReport report = slc::BuildReport(values, {});
        const slc::BoxPierceFigures f = slc::BoxPierceTest(values.size(), report.autocorrelation.r);
        EXPECT_EQ(f.lags, row.pacf.size());
        ExpectFigure(f.q, row.q, 1e-14, "Q");
        ExpectFigure(f.p, row.p, 1e-12, "p");
        ASSERT_TRUE(f.pacf.HasValues()) << f.pacf.reason;
        ASSERT_EQ(f.pacf.values.size(), row.pacf.size());
        for (std::size_t k = 0; k < row.pacf.size(); ++k)
            EXPECT_NEAR(f.pacf.values[k], row.pacf[k], 1e-14) << "phi at lag " << k + 1;
    }
    const slc::RandomnessReport constant = slc::BuildReport(Values(S::Constant), {});
    const slc::BoxPierceFigures f = slc::BoxPierceTest(10, constant.autocorrelation.r);
    ExpectFigure(f.q, none, 0, "Q of a constant series");
    ExpectFigure(f.p, none, 0, "p of a constant series");
    EXPECT_EQ(f.pacf.reason, constant.autocorrelation.r.reason);
}

// The transform's plans are made once for a length and then shared: the series of a few lengths,
// each many times on four threads at once, give the ordinates of one thread bit for bit.
TEST(Battery, PeriodogramOnThreadsAtOnceAsOnOne)
{
    std::vector<std::vector<double>> series;
    for (const S s : {S::Lcg500, S::Noise500, S::Ramp, S::Ties})
        series.push_back(Values(s));
    for (std::size_t n : {4999u, 5000u, 777u}) {
        std::vector<double> values(n);
        for (std::size_t i = 0; i < n; ++i)
            values[i] = std::sin(double(i) * 0.37) + double(i % 13);
        series.push_back(values);
    }
    std::vector<std::vector<double>> alone;
    for (const std::vector<double> &values : series)
        alone.push_back(slc::PeriodogramTest(values).ordinates.values);
    std::vector<std::vector<std::vector<double>>> together(4);
    std::vector<std::thread> threads;
    for (std::size_t t = 0; t < together.size(); ++t)
        threads.emplace_back([&, t] {
            for (int round = 0; round < 20; ++round)
                for (const std::vector<double> &values : series)
                    together[t].push_back(slc::PeriodogramTest(values).ordinates.values);
        });
    for (std::thread &thread : threads)
        thread.join();
    for (const auto &results : together)
        for (std::size_t i = 0; i < results.size(); ++i) {
            const std::vector<double> &expected = alone[i % series.size()];
            ASSERT_EQ(results[i].size(), expected.size());
            for (std::size_t k = 0; k < expected.size(); ++k)
                ASSERT_EQ(std::bit_cast<std::uint64_t>(results[i][k]), std::bit_cast<std::uint64_t>(expected[k]))
                    << "series " << i % series.size() << ", k = " << k + 1;
        }
}

// 144 monthly-like values: a rise of 2 a step, a season of 12 and LCG noise, all whole numbers
// (SEASON_ON_A_TREND in battery_reference.py).
std::vector<double> SeasonOnATrend()
{
    static const double season[12] = {-20, -25, -10, -5, 0, 15, 35, 35, 15, -5, -20, -15};
    const std::vector<double> noise = slctest::Lcg(144, 0);
    std::vector<double> values;
    for (int t = 1; t <= 144; ++t)
        values.push_back(100 + 2 * t + season[(t - 1) % 12] + std::fmod(noise[std::size_t(t - 1)], 20));
    return values;
}

// The periodogram of the residuals of the least-squares line from numpy, as R's raw periodogram
// (detrended, no taper, no padding): |fft(y - mean - b (t - (n + 1)/2))[1 .. q]|^2 / n,
// its argmax k and g = max / sum; p from the exact fraction of Fisher's formula at numpy's g
// (battery_reference.py periodogram). numpy fits the line in double, we in extended precision,
// and FFTW and numpy's FFT round differently: a few units in the last place of g; p follows g
// with the slope (q - 1)/(1 - g).
TEST(Battery, PeriodogramAgainstNumpy)
{
    struct Row {
        std::string name;
        std::vector<double> values;
        double first, k, g, p;
    } const rows[] = {
        {Name(S::UpDown), Values(S::UpDown), 0.09918367346938771, 1, 0.75, 0.5},
        {Name(S::Alternating), Values(S::Alternating), 0.09616286460054693, 1, 0.6545084971874733, 0.16495751406263207},
        {Name(S::Ties), Values(S::Ties), 2.844629559530584, 5, 0.3167906628485401, 0.6610776043644829},
        {Name(S::Lcg500), Values(S::Lcg500), 124248.67590380015, 25, 0.3516038758289865, 5.4028270695513394e-45},
        {Name(S::Noise500), Values(S::Noise500), 0.44021184884241704, 20, 0.3533782825795595, 2.7382333437723643e-45},
        // With the mean removed only, numpy's largest ordinate of this series is at k = 1, a
        // "period" of 144 (g = 0.569508347108179); without the line the season shows.
        {"season on a trend", SeasonOnATrend(), 13.59079485508368, 12, 0.7976320964798674, 1.910612548130955e-47},
        // Nothing but rounding is left of a straight line.
        {Name(S::Ramp), Values(S::Ramp), none, none, none, none},
        {Name(S::Constant), Values(S::Constant), none, none, none, none},
    };
    for (const Row &row : rows) {
        SCOPED_TRACE(row.name);
        const std::vector<double> &values = row.values;
        const slc::PeriodogramFigures f = slc::PeriodogramTest(values);
        EXPECT_TRUE(f.detrended);
        EXPECT_EQ(f.q, (values.size() - 1) / 2);
        ExpectFigure(f.peak, row.k, bitwise, "k");
        ExpectFigure(f.fisherG, row.g, 1e-14, "g");
        ExpectFigure(f.p, row.p, 1e-11, "p");
        if (std::isnan(row.first)) {
            EXPECT_FALSE(f.ordinates.HasValues());
            EXPECT_EQ(f.note, "");
            continue;
        }
        ASSERT_EQ(f.ordinates.values.size(), f.q);
        EXPECT_NEAR(f.ordinates.values[0], row.first, 1e-13 * row.first);
        ExpectFigure(f.peakFrequency, row.k / double(values.size()), bitwise, "frequency");
        ExpectFigure(f.peakPeriod, double(values.size()) / row.k, bitwise, "period");
        // A peak at the lowest frequency is no hidden period, and the note says so.
        EXPECT_EQ(f.note, row.k == 1 ? "Vrh je na najnizoj frekvenciji (k = 1): to ukazuje na trend koji nije "
                                       "linearan ili na vrlo spor talas, a ne na skriveni period."
                                     : "");
    }
    EXPECT_EQ(slc::PeriodogramTest(Values(S::Ramp)).fisherG.reason,
              "nema vrednosti: serija je prava linija: posle uklanjanja linearnog trenda ostaje samo greska "
              "zaokruzivanja");
    EXPECT_EQ(slc::PeriodogramTest(Values(S::Constant)).fisherG.reason, "nema vrednosti: serija je konstantna");
}

// A line's values rounded to 40 bits, as every stored value is, leave only rounding after the
// line is removed (at most 2^-21 here, below the bound of 2^-38 of the largest value, 3.6e-6);
// the same line with a wave of 1e-4, two hundred thousandths of its rise, has a period.
TEST(Battery, PeriodogramOfALineIsNoneAndOfALineWithAWaveIsThePeriod)
{
    std::vector<double> line, wavy;
    for (int t = 1; t <= 200; ++t) {
        const double y = 1e6 + 0.1 * t;
        line.push_back(std::ldexp(std::round(std::ldexp(y, 20)), -20));   // 40 significant bits at 1e6
        wavy.push_back(y + 1e-4 * ((t % 8) < 4 ? 1 : -1));
    }
    EXPECT_FALSE(slc::PeriodogramTest(line).fisherG.HasValue()) << slc::PeriodogramTest(line).fisherG.value;
    const slc::PeriodogramFigures f = slc::PeriodogramTest(wavy);
    ExpectFigure(f.peak, 25, bitwise, "k of a wave of period 8");
    EXPECT_EQ(f.note, "");
}

// P(g' >= g) as the exact fraction of Fisher's sum at the double g, rounded once
// (battery_reference.py fisher). In double the sum at q = 2000, g = 0.002 gives 20.3.
TEST(Battery, FisherPValueIsTheExactSum)
{
    struct Row {
        double g;
        std::size_t q;
        double p;
    } const rows[] = {
        {0.5, 2, 1.0},
        {0.6, 3, 0.48000000000000004},
        {0.4, 5, 0.6319999999999999},
        {0.25, 10, 0.6634140014648438},
        {0.3, 50, 1.2846178875664735e-06},
        {0.1, 100, 0.0029500062017708967},
        {0.01, 1000, 0.04275956997020098},
        {0.002, 2000, 1.0},
        {0.004, 2000, 0.488351945354773},
        {0.005, 2000, 0.08533116324435555},
        {0.0009765625, 32767, 4.0932816977318386e-10},
        // Terms up to about e^30 cancel to 1 - 5e-14.
        {0.000213623046875, 32767, 0.9999999999999476},
        {0.5, 32767, 0.0},
    };
    for (const Row &row : rows) {
        SCOPED_TRACE("g = " + std::to_string(row.g) + ", q = " + std::to_string(row.q));
        EXPECT_EQ(Bits(slc::FisherGPValue(row.g, row.q)), Bits(row.p)) << slc::FisherGPValue(row.g, row.q);
    }
}

// Statistics and p-values from statsmodels 0.13.5: bds(np.array(y), max_dim=5); epsilon as
// 1.5 * np.std(y, ddof=1). Counts, shares and K are whole numbers and single divisions in both,
// and the variance follows statsmodels' formula term by term, so the statistics agree to the bit.
// numpy sums the deviations pairwise, we in extended precision: epsilon may differ in the last
// place, and the p-values are Boost's normal tail against scipy's.
TEST(Battery, BdsAgainstStatsmodels)
{
    struct Row {
        S series;
        double epsilon;
        double statistic[4];
        double p[4];
    } const rows[] = {
        {S::Alternating, 1.5811388300841898,
         {11.999999999999995, 16.388484406388518, 23.6824496570853, 33.87781437054912},
         {3.55296422415551e-33, 2.3113586791061984e-60, 5.468694610840181e-124, 1.4138040171559767e-251}},
        {S::Ties, 2.6511453050656106,
         {2.759469060961669, 5.511787533582424, 0.3704061842847975, -4.208482512690708},
         {0.005789536894194888, 3.5520755431028295e-08, 0.7110798666028948, 2.570914215577429e-05}},
        {S::Lcg500, 667.8332420127606,
         {9.383237960028461, 11.220155547354885, 13.118669058862592, 13.819647054920313},
         {6.3977178675232346e-21, 3.246988304399704e-29, 2.574160578373384e-39, 1.9401877790469317e-43}},
        {S::Noise500, 1.9095390026539452,
         {6.004780945390148, 6.318922610503952, 6.053344948081442, 5.579845289907103},
         {1.9159039423424966e-09, 2.633931302532941e-10, 1.4186862206720434e-09, 2.4073260877548543e-08}},
    };
    for (const Row &row : rows) {
        SCOPED_TRACE(Name(row.series));
        const slc::BdsFigures f = slc::BdsTest(Values(row.series));
        ExpectFigure(f.epsilon, row.epsilon, 1e-15, "epsilon");
        ASSERT_EQ(f.dimensions.size(), 4u);
        for (std::size_t d = 0; d < 4; ++d) {
            const std::string m = "m = " + std::to_string(d + 2);
            EXPECT_EQ(f.dimensions[d].m, d + 2);
            ExpectFigure(f.dimensions[d].statistic, row.statistic[d], bitwise, m + " statistic");
            ExpectFigure(f.dimensions[d].normal.twoSided, row.p[d], NormalTail(row.statistic[d]), m + " p");
        }
    }
}

// Plain counting over every pair, the definition itself: the close pairs of m-histories and of
// the values after the first m - 1, as shares of the pairs.
struct PlainBds {
    double c1 = 0;
    std::vector<double> cm, c1m;   // [m - 2]
};

PlainBds CountPlainly(const std::vector<double> &y, double epsilon)
{
    const std::size_t n = y.size();
    std::vector<std::vector<char>> close(n, std::vector<char>(n));
    for (std::size_t i = 0; i < n; ++i)
        for (std::size_t j = 0; j < n; ++j)
            close[i][j] = std::fabs(y[i] - y[j]) < epsilon;
    const auto share = [](std::uint64_t count, std::uint64_t points) {
        return double(count) / double(points * (points - 1) / 2);
    };
    PlainBds plain;
    std::uint64_t all = 0;
    for (std::size_t i = 0; i < n; ++i)
        for (std::size_t j = i + 1; j < n; ++j)
            all += close[i][j];
    plain.c1 = share(all, n);
    for (std::size_t m = 2; m <= 5; ++m) {
        std::uint64_t histories = 0, trailing = 0;
        for (std::size_t i = 0; i + m <= n; ++i)
            for (std::size_t j = i + 1; j + m <= n; ++j) {
                bool together = true;
                for (std::size_t l = 0; l < m; ++l)
                    together = together && close[i + l][j + l];
                histories += together;
                trailing += close[i + m - 1][j + m - 1];
            }
        plain.cm.push_back(share(histories, n - m + 1));
        plain.c1m.push_back(share(trailing, n - m + 1));
    }
    return plain;
}

// Lengths around the word and checkpoint boundaries of the bit sets (64 pairs a word, and rank
// checkpoints every 64 ranks), with ties and a run of equal values.
TEST(Battery, BdsBitSetsCountEveryPair)
{
    for (int n : {7, 63, 64, 65, 127, 129, 700}) {
        SCOPED_TRACE("n = " + std::to_string(n));
        std::vector<double> y = Lcg(n, 7);
        std::fill(y.begin() + n / 3, y.begin() + n / 3 + 4, 500.0);
        const slc::BdsFigures f = slc::BdsTest(y);
        const PlainBds plain = CountPlainly(y, f.epsilon.value);
        ExpectFigure(f.correlation1, plain.c1, bitwise, "C1");
        for (std::size_t d = 0; d < 4; ++d) {
            ExpectFigure(f.dimensions[d].correlation, plain.cm[d], bitwise, "Cm");
            ExpectFigure(f.dimensions[d].correlation1, plain.c1m[d], bitwise, "C1 after m - 1");
        }
    }
}

// Every ordering of n values, counted here with std::next_permutation, against the recursion
// (inversions) and the depth-first count (Bartels); both as probabilities summing to 1.
TEST(Battery, ExactDistributionsAreEveryOrdering)
{
    for (std::size_t n = 1; n <= 8; ++n) {
        SCOPED_TRACE("n = " + std::to_string(n));
        std::vector<int> p(n);
        std::iota(p.begin(), p.end(), 0);
        std::vector<double> inversions(n * (n - 1) / 2 + 1, 0), steps((n - 1) * (n - 1) * (n - 1) + 1, 0);
        double orderings = 0;
        do {
            std::size_t count = 0, sum = 0;
            for (std::size_t i = 0; i < n; ++i)
                for (std::size_t j = i + 1; j < n; ++j)
                    count += p[i] > p[j];
            for (std::size_t i = 1; i < n; ++i)
                sum += std::size_t((p[i] - p[i - 1]) * (p[i] - p[i - 1]));
            inversions[count] += 1;
            steps[sum] += 1;
            orderings += 1;
        } while (std::next_permutation(p.begin(), p.end()));
        const std::vector<long double> mahonian = slc::InversionDistribution(n);
        ASSERT_EQ(mahonian.size(), inversions.size());
        for (std::size_t k = 0; k < mahonian.size(); ++k)
            EXPECT_EQ(Bits(double(mahonian[k] * orderings)), Bits(inversions[k])) << "k = " << k;
        if (n >= 2) {
            const std::vector<long double> &bartels = slc::BartelsDistribution(n);
            for (std::size_t d = 0; d < steps.size(); ++d)
                EXPECT_EQ(Bits(double((d < bartels.size() ? bartels[d] : 0.0L) * orderings)), Bits(steps[d]))
                    << "d = " << d;
        }
    }
    for (std::size_t n : {9, 10, 30, 60}) {
        SCOPED_TRACE("sum, n = " + std::to_string(n));
        const auto sum = [](const std::vector<long double> &p) {
            long double s = 0;
            for (long double v : p) {
                EXPECT_GE(v, 0.0L);
                s += v;
            }
            return s;
        };
        EXPECT_NEAR(double(sum(slc::InversionDistribution(n))), 1.0, 1e-15);
        if (n <= slc::BartelsExactLimit) {
            EXPECT_NEAR(double(sum(slc::BartelsDistribution(n))), 1.0, 1e-15);
        }
    }
    // The far tail keeps its value: one ordering of 60 has no inversion.
    EXPECT_NEAR(double(slc::InversionDistribution(60)[0] * std::tgamma(61.0L)), 1.0, 1e-15);
}

} // namespace

namespace {

// A figure has a finite value or a reason in words; a p-value lies in [0, 1].
void ExpectSound(const Figure &f, const std::string &what)
{
    if (f.HasValue())
        EXPECT_TRUE(std::isfinite(f.value)) << what;
    else
        EXPECT_EQ(f.reason.rfind("nema vrednosti: ", 0), 0u) << what << ": " << f.reason;
}

void ExpectSound(const slc::PValues &p, const std::string &what)
{
    for (const Figure *f : {&p.twoSided, &p.lower, &p.upper}) {
        ExpectSound(*f, what);
        if (f->HasValue()) {
            EXPECT_GE(f->value, 0.0) << what;
            EXPECT_LE(f->value, 1.0) << what;
        }
    }
}

} // namespace

// Short, constant, tied and extreme series: every figure of every new test has a finite value or
// says why not, and every p-value lies in [0, 1]; the shortest say how many values they need.
TEST(Battery, DegenerateSeriesAnswerInWords)
{
    const std::vector<std::vector<double>> cases = {
        {}, {1}, {1, 2}, {2, 1, 3}, {5, 5, 5, 5, 5, 5, 5}, {1, 3, 1, 3, 1, 3, 1},
        {1.7e38, -1.7e38, 1.7e38, -1.7e38, 0, 1e-38, -1.7e38, 1.7e38},
        {0, 0, 0, 0, 0, 0, 0, 1}, Lcg(65535, 0)};
    for (const std::vector<double> &y : cases) {
        SCOPED_TRACE("n = " + std::to_string(y.size()) + (y.empty() ? "" : ", first " + std::to_string(y[0])));
        const auto mk = slc::MannKendallTest(y);
        for (const Figure *f : {&mk.s, &mk.ties, &mk.variance, &mk.z, &mk.tauB})
            ExpectSound(*f, "Mann-Kendall");
        ExpectSound(mk.normal, "Mann-Kendall normal");
        ExpectSound(mk.exact, "Mann-Kendall exact");
        const auto cs = slc::CoxStuartTest(y);
        for (const Figure *f : {&cs.shift, &cs.pairs, &cs.ties, &cs.positive, &cs.expected, &cs.variance})
            ExpectSound(*f, "Cox-Stuart");
        ExpectSound(cs.exact, "Cox-Stuart exact");
        const auto b = slc::BartelsTest(y);
        for (const Figure *f : {&b.rvn, &b.expected, &b.variance, &b.z})
            ExpectSound(*f, "Bartels");
        ExpectSound(b.normal, "Bartels normal");
        ExpectSound(b.exact, "Bartels exact");
        if (y.size() < 65535) {
            const slc::RandomnessReport report = slc::BuildReport(y, {});
            const auto bp = slc::BoxPierceTest(y.size(), report.autocorrelation.r);
            ExpectSound(bp.q, "Box-Pierce Q");
            ExpectSound(slc::PValues{bp.p, bp.p, bp.p}, "Box-Pierce p");
        }
        const auto pg = slc::PeriodogramTest(y);
        for (const Figure *f : {&pg.peak, &pg.peakFrequency, &pg.peakPeriod, &pg.fisherG})
            ExpectSound(*f, "periodogram");
        ExpectSound(slc::PValues{pg.p, pg.p, pg.p}, "Fisher p");
        const auto bds = slc::BdsTest(y);
        ExpectSound(bds.epsilon, "BDS epsilon");
        ASSERT_EQ(bds.dimensions.size(), 4u);
        for (const auto &d : bds.dimensions) {
            ExpectSound(d.statistic, "BDS statistic");
            ExpectSound(d.normal, "BDS p");
        }
    }
    EXPECT_EQ(slc::MannKendallTest(std::vector<double>{1, 2}).s.reason,
              "nema vrednosti: potrebne su bar 3 vrednosti");
    EXPECT_EQ(slc::BdsTest(std::vector<double>{1, 2, 3, 4}).dimensions[3].statistic.reason,
              "nema vrednosti: potrebne su bar 6 vrednosti");
    EXPECT_EQ(slc::BdsTest(std::vector<double>(9, 2.0)).dimensions[0].statistic.reason,
              "nema vrednosti: serija je konstantna (epsilon je nula)");
    EXPECT_EQ(slc::CoxStuartTest(std::vector<double>(9, 2.0)).exact.twoSided.reason,
              "nema vrednosti: sve razlike parova su nula");
}
