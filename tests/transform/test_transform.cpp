// The transformations against figures of numpy 1.24.2 and scipy 1.10.1 (Debian's python3-numpy
// and python3-scipy); each expected figure names the command that made it. "r6(x)" there is x
// rounded to 40 significant bits, ties away from zero:
//   def r6(x): m, e = math.frexp(abs(x)); return math.copysign(math.floor(m*2**40 + 0.5)*2.0**(e-40), x)
// and `air` is the first 24 values of the AirPassengers series:
//   air = np.array([112,118,132,129,121,135,148,148,136,119,104,118,
//                   115,126,141,135,125,149,170,170,158,133,114,140.0])
#include "analysis/movingaverage.h"
#include "numeric/real6.h"
#include "series/lineseries.h"
#include "transform/transform.h"

#include "tests/testsupport.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

namespace {

using slctest::Bits;

const std::vector<double> kAir = {112, 118, 132, 129, 121, 135, 148, 148, 136, 119, 104, 118,
                                  115, 126, 141, 135, 125, 149, 170, 170, 158, 133, 114, 140};

slc::TransformResult Transformed(const std::string &spelling, const std::vector<double> &values)
{
    return slc::Apply(slc::ParseTransformation(spelling), values);
}

TEST(Transform, ExactValuesAgainstNumpyAndScipy)
{
    // Where every step is one rounding of a correctly rounded double, the Real6 bits must match.
    struct Case {
        const char *spelling;
        std::vector<double> expected;
    } cases[] = {
        // np.diff(air)
        {"diff", {6, 14, -3, -8, 14, 13, 0, -12, -17, -15, 14, -3, 11, 15, -6, -10, 24, 21, 0, -12, -25, -19, 26}},
        // d = air[2:] - air[:-2]; d[2:] - d[:-2]
        {"diff:2:2", {-31, -5, 38, 7, -39, -42, -20, 28, 43, 9, 15, 1, -42, 5, 61, 7, -57, -58, -32, 44}},
        // air[12:] - air[:-12]
        {"sdiff:12", {3, 8, 9, 6, 4, 14, 22, 22, 22, 14, 10, 22}},
        // [r6(v).hex() for v in np.log(air)]  (math.log gives the same Real6 values)
        {"log", {0x1.2dfbe2b09c000p+2, 0x1.3152e59a68000p+2, 0x1.387fd3a296000p+2, 0x1.37072a9b5c000p+2,
                 0x1.32ee3b77f4000p+2, 0x1.39f0059fd2000p+2, 0x1.3fd2536dc0000p+2, 0x1.3fd2536dc0000p+2,
                 0x1.3a68f009b2000p+2, 0x1.31dd28c89e000p+2, 0x1.293db3536a000p+2, 0x1.3152e59a68000p+2,
                 0x1.2facf7ce44000p+2, 0x1.3585a48c26000p+2, 0x1.3cb87b673c000p+2, 0x1.39f0059fd2000p+2,
                 0x1.3503179f22000p+2, 0x1.4040a801be000p+2, 0x1.48b0ebed7e000p+2, 0x1.48b0ebed7e000p+2,
                 0x1.44018e98f0000p+2, 0x1.38fb7ae8f0000p+2, 0x1.2f1de018ce000p+2, 0x1.3c43de9468000p+2}},
        // [r6(v).hex() for v in scipy.stats.boxcox(air, lmbda=0.5)]
        {"boxcox:0.5", {0x1.32a7fa9d30000p+4, 0x1.3b9be5d52a000p+4, 0x1.4fa6ea162e000p+4, 0x1.4b733bfd8c000p+4,
                        0x1.4000000000000p+4, 0x1.53ce704fb8000p+4, 0x1.654bfb363e000p+4, 0x1.654bfb363e000p+4,
                        0x1.552e50db3a000p+4, 0x1.3d142b6dba000p+4, 0x1.265655f122000p+4, 0x1.3b9be5d52a000p+4,
                        0x1.372969b8b6000p+4, 0x1.4732f8d0e2000p+4, 0x1.5bfa9c41ac000p+4, 0x1.53ce704fb8000p+4,
                        0x1.45c55827e0000p+4, 0x1.669c1a85cc000p+4, 0x1.813a9cb996000p+4, 0x1.813a9cb996000p+4,
                        0x1.723bd7e252000p+4, 0x1.510ac0b5e6000p+4, 0x1.35aaa002aa000p+4, 0x1.5aa10d193c000p+4}},
        // [r6(v).hex() for v in scipy.stats.boxcox(air, lmbda=-1.5)]
        {"boxcox:-1.5", {0x1.550b9cbd42000p-1, 0x1.551129b7ea000p-1, 0x1.551bb723a4000p-1, 0x1.5519b19e16000p-1,
                         0x1.5513aeb4ac000p-1, 0x1.551da01216000p-1, 0x1.5524cd3386000p-1, 0x1.5524cd3386000p-1,
                         0x1.551e3d1310000p-1, 0x1.5512053be4000p-1, 0x1.5502f1c6f6000p-1, 0x1.551129b7ea000p-1,
                         0x1.550e7a650a000p-1, 0x1.55178d1bea000p-1, 0x1.5521249c38000p-1, 0x1.551da01216000p-1,
                         0x1.5516ceef6e000p-1, 0x1.55254a10fa000p-1, 0x1.552de925b0000p-1, 0x1.552de925b0000p-1,
                         0x1.552955d7bc000p-1, 0x1.551c5d2e84000p-1, 0x1.550d8b33a8000p-1, 0x1.552095344e000p-1}},
        // m = [air[j::12].mean() for j in range(12)]; air - np.tile(m, 2): halves, exact
        {"deseason:12", {-1.5, -4, -4.5, -3, -2, -7, -11, -11, -11, -7, -5, -11,
                         1.5, 4, 4.5, 3, 2, 7, 11, 11, 11, 7, 5, 11}},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.spelling);
        EXPECT_EQ(Bits(Transformed(c.spelling, kAir).values), Bits(c.expected));
    }
}

TEST(Transform, ResidualsAgainstNumpyAtFourIndices)
{
    // The figures at indices 0, 1, 11 and 23; each within 1e-10, about one unit of a Real6 of 20.
    struct Case {
        const char *spelling;
        double expected[4];
    } cases[] = {
        // t = np.arange(1, 25.); p = np.polyfit(t, air, 1); (air - np.polyval(p, t))[[0, 1, 11, 23]]
        {"detrend", {-10.006666666666632, -4.977101449275338, -14.681449275362297, -4.326666666666654}},
        // the same with np.polyfit(t, air, 2) and np.polyfit(t, air, 3)
        {"poly:2", {-9.436153846153786, -4.555418060200623, -15.003913043478292, -3.7561538461537793}},
        {"poly:3", {-12.986609686609711, -6.253462157809992, -14.717230273751994, -0.2056980056976272}},
        // m = np.array([air[j::4].mean() for j in range(4)]); (air - m[np.arange(24) % 4])[...]
        {"deseason:4", {-15.833333333333329, -12.0, -22.0, 0.0}},
        // ((air - air.mean()) / air.std(ddof=1))[[0, 1, 11, 23]]
        {"standardize", {-1.2059692805614945, -0.8641197207172913, -0.8641197207172913, 0.38932866537812105}},
    };
    const std::size_t at[] = {0, 1, 11, 23};
    for (const Case &c : cases) {
        SCOPED_TRACE(c.spelling);
        const std::vector<double> values = Transformed(c.spelling, kAir).values;
        ASSERT_EQ(values.size(), kAir.size());
        for (int i = 0; i < 4; ++i)
            EXPECT_NEAR(values[at[i]], c.expected[i], 1e-10) << "index " << at[i];
    }
}

TEST(Transform, TheFiguresOfTheStatusLine)
{
    // np.polyfit(np.arange(1, 25.), air, 1) = [0.9704347826086965, 121.03623188405794]
    const slc::TransformResult line = Transformed("detrend", kAir);
    EXPECT_NEAR(line.slope, 0.9704347826086965, 1e-15);
    EXPECT_NEAR(line.intercept, 121.03623188405794, 1e-12);
    // air.mean(), air.std(ddof=1)
    const slc::TransformResult z = Transformed("standardize", kAir);
    EXPECT_NEAR(z.mean, 133.16666666666666, 1e-13);
    EXPECT_NEAR(z.sd, 17.551580299633784, 1e-13);
}

// The series of a table of Box-Cox cases.
std::vector<double> Squares()
{
    std::vector<double> v;
    for (int t = 1; t <= 20; ++t)
        v.push_back(t * t);
    return v;
}
std::vector<double> PowersOfTwo()
{
    std::vector<double> v;
    for (int k = 0; k < 16; ++k)
        v.push_back(std::ldexp(1.0, k));
    return v;
}
const std::vector<double> kLeft = {50, 90, 95, 97, 98, 99, 99.5, 100, 100, 100};

TEST(Transform, BoxCoxLambdaAgreesWithScipy)
{
    // y, lam = scipy.stats.boxcox(v); scipy.stats.boxcox_llf(lam, v)
    struct Case {
        const char *name;
        std::vector<double> values;
        double lambda;
        double llf;
    } cases[] = {
        {"air", kAir, -1.0110512625919477, -67.3731754936785},
        {"(np.arange(1, 21.)**2)", Squares(), 0.3626348902096471, -90.90906135225134},
        // Evenly spaced logarithms put the maximum at 0; scipy 1.10's boxcox_llf away from 0 takes
        // var(y**lam / lam) and loses eight digits at lam = -1.5e-9, so the figure is its lambda = 0
        // branch: scipy.stats.boxcox_llf(0, v).
        {"2.0**np.arange(0, 16.)", PowersOfTwo(), -1.5117519132815294e-09, -101.76431010085021},
        {"[1,1.5,2,2.5,3,3.5,4,1000.]", {1, 1.5, 2, 2.5, 3, 3.5, 4, 1000}, -0.5797325186705528, -13.809693018466373},
        {"[10,10.5,11,11.5,12,100.]", {10, 10.5, 11, 11.5, 12, 100}, -2.2645903255154978, -11.151897498662649},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        // The same likelihood as scipy's at scipy's lambda.
        EXPECT_NEAR(slc::BoxCoxLogLikelihood(c.values, c.lambda), c.llf, 1e-12 * std::fabs(c.llf));
        const slc::BoxCoxEstimate ours = slc::EstimateBoxCoxLambda(c.values);
        EXPECT_FALSE(ours.atBound);
        const bool near = std::fabs(ours.lambda - c.lambda) <= 1e-5 * std::max(1.0, std::fabs(c.lambda));
        const double ourLlf = slc::BoxCoxLogLikelihood(c.values, ours.lambda);
        const bool asLikely = std::fabs(ourLlf - c.llf) <= 1e-10 * std::fabs(c.llf);
        EXPECT_TRUE(near || asLikely) << ours.lambda << " against " << c.lambda;
        // Never below scipy's maximum by more than its flatness.
        EXPECT_GE(ourLlf, c.llf - 1e-10 * std::fabs(c.llf));
    }
}

TEST(Transform, BoxCoxWithTheEstimatedLambda)
{
    // y, lam = scipy.stats.boxcox(air); y[[0, 1, 23]]
    const slc::TransformResult result = Transformed("boxcox", kAir);
    EXPECT_NEAR(result.lambda, -1.0110512625919477, 1e-5);
    EXPECT_FALSE(result.lambdaAtBound);
    const double expected[] = {0.9806872491809344, 0.9811180540828783, 0.9823802222355632};
    const std::size_t at[] = {0, 1, 23};
    // The likelihood is flat: the lambdas agree to about 2e-7, and so do the values (dz/dlambda
    // is about 1 here).
    for (int i = 0; i < 3; ++i)
        EXPECT_NEAR(result.values[at[i]], expected[i], 1e-5);
    // The values are those of the lambda it reports.
    EXPECT_EQ(Bits(result.values), Bits(slc::BoxCox(kAir, result.lambda).values));
}

TEST(Transform, BoxCoxLambdaBeyondTheIntervalStopsAtItsBound)
{
    // scipy.stats.boxcox(left)[1] = 9.339126920928324; of 1 / left it is -9.339127315688177.
    const slc::BoxCoxEstimate high = slc::EstimateBoxCoxLambda(kLeft);
    EXPECT_EQ(high.lambda, 5.0);
    EXPECT_TRUE(high.atBound);
    std::vector<double> reciprocal;
    for (double v : kLeft)
        reciprocal.push_back(slc::RoundToReal6(1.0L / v));
    const slc::BoxCoxEstimate low = slc::EstimateBoxCoxLambda(reciprocal);
    EXPECT_EQ(low.lambda, -5.0);
    EXPECT_TRUE(low.atBound);
    const slc::TransformResult result = Transformed("boxcox", kLeft);
    EXPECT_EQ(result.lambda, 5.0);
    EXPECT_TRUE(result.lambdaAtBound);
}

TEST(Transform, BoxCoxAtLambdaZeroIsTheLogarithm)
{
    EXPECT_EQ(Bits(Transformed("boxcox:0", kAir).values), Bits(Transformed("log", kAir).values));
}

TEST(Transform, DifferencesOfHigherOrderAreDifferencesAppliedAgain)
{
    // Values whose differences are not exact in double, so that each pass's rounding shows.
    std::vector<double> values;
    for (int i = 0; i < 50; ++i)
        values.push_back(slc::RoundToReal6(std::sin(static_cast<long double>(i)) * 1e6L + i * 1e-7L));
    const std::vector<double> once = Transformed("diff:3", values).values;
    const std::vector<double> twice = Transformed("diff:3", once).values;
    EXPECT_EQ(Bits(Transformed("diff:3:2", values).values), Bits(twice));
    EXPECT_EQ(twice.size(), 44u);
}

TEST(Transform, MovingAverageResidualIsTheValueLessTheProgramsAverage)
{
    std::vector<double> values;
    for (int i = 0; i < 200; ++i)
        values.push_back(slc::RoundToReal6(std::cos(i * 0.37L) * 10 + i / 7.0L));
    for (int k : {1, 5, 50}) {
        SCOPED_TRACE(k);
        slc::LineSeries in;
        in.AppendPoints(0, values);
        slc::LineSeries average;
        slc::MovingAverage(in, 200, static_cast<std::uint16_t>(k), average);
        std::vector<double> expected;
        for (std::size_t i = 0; i < average.Count(); ++i)
            expected.push_back(slc::RoundToReal6(static_cast<slc::Extended>(values[i + k]) - average.YValues()[i]));
        const std::vector<double> ours = Transformed("ma:" + std::to_string(k), values).values;
        EXPECT_EQ(ours.size(), 200u - 2 * k);
        EXPECT_EQ(Bits(ours), Bits(expected));
    }
    // By hand: the mean of 1, 2, 4 is 7/3 (as Real6), so the middle residual is 2 - 7/3.
    const std::vector<double> hand = Transformed("ma:1", {1, 2, 4}).values;
    ASSERT_EQ(hand.size(), 1u);
    EXPECT_EQ(Bits(hand[0]), Bits(slc::RoundToReal6(2.0L - slc::RoundToReal6(7.0L / 3))));
}

// Least squares of `degree` on t = 1..n by Householder's QR in long double on the powers of t
// mapped to [-1, 1]: another road to the residuals than the module's recurrence.
std::vector<long double> QrResiduals(const std::vector<double> &y, int degree)
{
    const std::size_t n = y.size();
    const std::size_t m = static_cast<std::size_t>(degree) + 1;
    std::vector<std::vector<long double>> a(m, std::vector<long double>(n));
    const long double centre = (n + 1) / 2.0L;
    const long double half = (n - 1) / 2.0L;
    for (std::size_t i = 0; i < n; ++i) {
        const long double x = (i + 1 - centre) / half;
        long double power = 1;
        for (std::size_t j = 0; j < m; ++j, power *= x)
            a[j][i] = power;
    }
    std::vector<long double> b(y.begin(), y.end());
    for (std::size_t j = 0; j < m; ++j) {
        long double norm = 0;
        for (std::size_t i = j; i < n; ++i)
            norm += a[j][i] * a[j][i];
        norm = std::sqrt(norm);
        const long double alpha = a[j][j] > 0 ? -norm : norm;
        std::vector<long double> v(a[j]);
        for (std::size_t i = 0; i < j; ++i)
            v[i] = 0;
        v[j] -= alpha;
        long double vv = 0;
        for (std::size_t i = j; i < n; ++i)
            vv += v[i] * v[i];
        const auto reflect = [&](std::vector<long double> &c) {
            long double dot = 0;
            for (std::size_t i = j; i < n; ++i)
                dot += v[i] * c[i];
            const long double f = 2 * dot / vv;
            for (std::size_t i = j; i < n; ++i)
                c[i] -= f * v[i];
        };
        for (std::size_t k = j; k < m; ++k)
            reflect(a[k]);
        reflect(b);
    }
    // The coefficients from the triangular factor (R[j][k] is a[k][j]) and the first m of Q^T y.
    std::vector<long double> coefficient(m);
    for (std::size_t j = m; j-- > 0;) {
        long double s = b[j];
        for (std::size_t k = j + 1; k < m; ++k)
            s -= a[k][j] * coefficient[k];
        coefficient[j] = s / a[j][j];
    }
    std::vector<long double> residual(n);
    for (std::size_t i = 0; i < n; ++i) {
        const long double x = (i + 1 - centre) / half;
        long double fit = 0;
        for (std::size_t j = m; j-- > 0;)
            fit = fit * x + coefficient[j];
        residual[i] = y[i] - fit;
    }
    return residual;
}

TEST(Transform, PolynomialResidualsOfTheLongestSeries)
{
    // y(t) = (7919 t mod 1009) + t^2 / 2^20 - t / 8 on t = 1..65535: exact Real6 values.
    std::vector<double> y;
    for (long long t = 1; t <= 65535; ++t)
        y.push_back(static_cast<double>((t * 7919) % 1009) + std::ldexp(static_cast<double>(t * t), -20) - t / 8.0);
    double largest = 0;
    for (double v : y)
        largest = std::max(largest, std::fabs(v));
    // x = (t - 32768) / 32767.0; r = y - np.polyval(np.polyfit(x, y, d), x); r[[0, 1, 32767, 65534]]
    const double numpy2[] = {351.86786058411735, 198.86786975018595, -286.97205735440957, 82.90749115110611};
    const double numpy5[] = {351.58324285745175, 198.58334430930563, -287.03429739890544, 82.86021262251916};
    const std::size_t at[] = {0, 1, 32767, 65534};
    for (int degree = 2; degree <= 5; ++degree) {
        SCOPED_TRACE(degree);
        const std::vector<double> ours = Transformed("poly:" + std::to_string(degree), y).values;
        const std::vector<long double> reference = QrResiduals(y, degree);
        ASSERT_EQ(ours.size(), y.size());
        double worst = 0;
        for (std::size_t i = 0; i < y.size(); ++i)
            worst = std::max(worst, static_cast<double>(std::fabs(ours[i] - reference[i])));
        EXPECT_LE(worst, 1e-9 * largest);
        if (degree == 2 || degree == 5) {
            for (int i = 0; i < 4; ++i)
                EXPECT_NEAR(ours[at[i]], (degree == 2 ? numpy2 : numpy5)[i], 1e-9 * largest);
        }
    }
}

TEST(Transform, RefusalsCarryTheUsersMessage)
{
    const double big = slc::Real6::Largest();
    struct Case {
        const char *spelling;
        std::vector<double> values;
        const char *message;
    } cases[] = {
        {"log", {1, 0, -1}, "Logaritam vrednosti 0 (indeks 1) nije definisan; vrednosti moraju biti pozitivne"},
        {"log", {2, 3, -1.5}, "Logaritam vrednosti -1.5 (indeks 2) nije definisan; vrednosti moraju biti pozitivne"},
        {"boxcox:0.5", {3, 0}, "Box-Cox vrednosti 0 (indeks 1) nije definisan; vrednosti moraju biti pozitivne"},
        {"boxcox", {-2, 1}, "Box-Cox vrednosti -2 (indeks 0) nije definisan; vrednosti moraju biti pozitivne"},
        {"boxcox", {2, 2, 2}, "Lambda se ne moze oceniti za konstantnu seriju"},
        {"boxcox", {2}, "Ocena lambde trazi bar 2 vrednosti; serija ima 1"},
        {"boxcox:5", {2, 1e38}, "Vrednost sa indeksom 1 posle transformacije je prevelik broj"},
        {"diff:5", {1, 2, 3, 4, 5}, "Razlike sa pomakom 5 reda 1 traze bar 6 vrednosti; serija ima 5"},
        {"diff:2:3", {1, 2, 3, 4, 5, 6}, "Razlike sa pomakom 2 reda 3 traze bar 7 vrednosti; serija ima 6"},
        {"diff", {-big, big}, "Vrednost sa indeksom 0 posle transformacije je prevelik broj"},
        {"sdiff:12", std::vector<double>(12, 1.0), "Sezonske razlike sa periodom 12 traze bar 13 vrednosti; serija ima 12"},
        {"standardize", {3, 3, 3}, "Konstantna serija se ne moze standardizovati"},
        {"standardize", {3}, "Standardizacija trazi bar 2 vrednosti; serija ima 1"},
        {"detrend", {3}, "Linearni trend trazi bar 2 vrednosti; serija ima 1"},
        {"poly:3", {1, 5, 2}, "Polinomijalni trend stepena 3 trazi bar 4 vrednosti; serija ima 3"},
        {"ma:3", {1, 2, 3, 4, 5, 6}, "Pokretna sredina sa k = 3 trazi bar 7 vrednosti; serija ima 6"},
        {"ma:1", {big, big, big}, "Pokretna sredina sa k = 1 se ne moze izracunati: zbir je prevelik broj"},
        {"deseason:12", std::vector<double>(23, 1.0), "Sezonski proseci sa periodom 12 traze bar 24 vrednosti; serija ima 23"},
        {"log", {}, "Serija je prazna"},
        {"standardize", {}, "Serija je prazna"},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.spelling);
        try {
            Transformed(c.spelling, c.values);
            ADD_FAILURE() << "no refusal";
        } catch (const slc::TransformError &e) {
            EXPECT_EQ(std::string(e.what()), c.message);
        }
    }
}

TEST(Transform, ParametersOutOfRangeAreRefusedByTheFunctionsToo)
{
    EXPECT_THROW(slc::Differences(kAir, 0, 1), slc::TransformError);
    EXPECT_THROW(slc::Differences(kAir, 1, 0), slc::TransformError);
    EXPECT_THROW(slc::RemovePolynomialTrend(kAir, 6), slc::TransformError);
    EXPECT_THROW(slc::RemoveMovingAverage(kAir, 0), slc::TransformError);
    EXPECT_THROW(slc::RemoveSeasonalMeans(kAir, 1), slc::TransformError);
    EXPECT_THROW(slc::BoxCox(kAir, std::nan("")), slc::TransformError);
}

} // namespace
