#include "fixedrandom.h"
#include "numeric/errors.h"
#include "numeric/real6.h"
#include "simulation/simulator.h"

#include "tests/testsupport.h"

#include <gtest/gtest.h>

#include <bit>
#include <cmath>

using slc::Extended;

namespace {

using slctest::Bits;

std::vector<double> Simulate(int model, std::uint16_t n, FixedRandom &random,
    std::function<Extended(Extended)> formula = {}, int noise = 0)
{
    slc::SimulationInput in;
    in.n = n;
    in.modelIndex = model;
    in.formula = std::move(formula);
    in.noiseLevel = [noise] { return noise; };
    return slc::SimulateValues(in, random);
}

TEST(Simulator, BuiltInModelsAtTheFirstTheFiftyThirdAndTheLastIndex)
{
    // U = 0.5 everywhere. Cross-checked in double: model 1 at 499 is 0.05 + 4.99; model 2 at 53
    // is 2 sin(2) + 0.05 = 1.86859485365136; model 3 at 499 is 2 sin(998/53) + 4.99 + 0.05
    // = 5.00126793685441. The hex values are those numbers rounded to 40 bits.
    struct Case {
        int model;
        double at0, at53, at499;
    } cases[] = {
        {0, 0x1p-1, 0x1p-1, 0x1p-1},
        {1, 0x1.999999999ap-5, 0x1.28f5c28f5cp-1, 0x1.428f5c28f6p+2},
        {2, 0x1.999999999ap-5, 0x1.de5c3b79e8p+0, 0x1.713a4e243cp-7},
        {3, 0x1.999999999ap-5, 0x1.330527fa64p+1, 0x1.4014c61cd4p+2},
    };
    for (const Case &c : cases) {
        FixedRandom random({0.5L});
        const auto v = Simulate(c.model, 500, random);
        ASSERT_EQ(v.size(), 500u);
        EXPECT_EQ(Bits(v[0]), Bits(c.at0)) << c.model;
        EXPECT_EQ(Bits(v[53]), Bits(c.at53)) << c.model;
        EXPECT_EQ(Bits(v[499]), Bits(c.at499)) << c.model;
        EXPECT_EQ(random.draws, 500u);   // one number per point, also where it is not used
    }
}

TEST(Simulator, ModelRangesOverTheWholeUnitInterval)
{
    // The extremes of U bound each model: the trend's last value lies in [4.99, 5.09).
    const Extended almostOne = 1.0L - 0x1p-53L;
    for (Extended u : {0.0L, almostOne}) {
        FixedRandom random({u});
        const auto v = Simulate(1, 500, random);
        EXPECT_GE(v[499], 4.99 - 1e-10);   // a Real6 step at 5 is 2^-37
        EXPECT_LT(v[499], 5.09);
        FixedRandom random0({u});
        for (double y : Simulate(0, 50, random0)) {
            EXPECT_GE(y, 0.0);
            EXPECT_LT(y, 1.0 + 1e-12);
        }
    }
}

TEST(Simulator, EveryValueIsAReal6)
{
    FixedRandom random({0.123456789L, 0.987654321L, 0.5L});
    for (int model = 0; model < 4; ++model)
        for (double y : Simulate(model, 200, random))
            EXPECT_EQ(Bits(slc::RoundToReal6(y)), Bits(y));
}

TEST(Simulator, FormulaModel)
{
    FixedRandom random({0.75L});
    // t itself with no noise: 2i/53, exactly 2 at index 53; the last is 998/53 rounded to 40 bits.
    const auto t = Simulate(-1, 500, random, [](Extended t) { return t; });
    EXPECT_EQ(t[0], 0.0);
    EXPECT_EQ(t[53], 2.0);
    EXPECT_EQ(Bits(t[499]), Bits(0x1.2d4873ecaep+4));   // 18.8301886792469
    EXPECT_EQ(random.draws, 500u);                        // drawn also with noise level 0

    // Noise level 9 with U = 0.75: f + 0.3375, each side rounded to Real6 on its own.
    const auto noisy = Simulate(-1, 3, random, [](Extended) { return 1.0L; }, 9);
    EXPECT_EQ(Bits(noisy[2]), Bits(0x1.5666666666p+0));   // 1.3375 to 40 bits
}

TEST(Simulator, NoiseLiesInItsBand)
{
    for (Extended u : {0.0L, 0.5L, 1.0L - 0x1p-53L}) {
        FixedRandom random({u});
        const auto v = Simulate(-1, 100, random, [](Extended t) { return std::sin(t); }, 9);
        for (std::size_t i = 0; i < v.size(); ++i) {
            const double f = slc::RoundToReal6(std::sin(slc::kOmega * i));
            EXPECT_GE(v[i], f);
            EXPECT_LE(v[i], f + 0.45 + 1e-10);   // U just below 1 may round up onto the bound
        }
    }
}

TEST(Simulator, TheFirstFailingPointEndsTheSimulation)
{
    FixedRandom random({0.5L});
    int calls = 0;
    try {
        Simulate(-1, 2400, random, [&](Extended t) {
            ++calls;
            return std::exp(t);
        });
        FAIL();
    } catch (const slc::EOverflow &e) {
        EXPECT_STREQ(e.what(), "Floating point overflow");
    }
    // exp(t) passes the Real6 range at t = 2*2333/53, about 88.04.
    EXPECT_EQ(calls, 2334);
}

} // namespace
