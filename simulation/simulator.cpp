/*
 * Builds a simulated series point by point from the index and a uniform random number. Built-in
 * models are computed in Extended and rounded to Real6 once, while the formula path rounds both
 * before and after its noise is added.
 */
#include "simulator.h"

#include <cmath>

namespace slc {

Extended BuiltInModelValue(SimulationModel model, std::uint16_t i, Extended u)
{
    // Each product is rounded on its own before the sum, in the order below.
    switch (model) {
    case SimulationModel::Random:
        return u;
    case SimulationModel::Trend: {
        const Extended noise = u * 0.1L;
        const Extended trend = i * 0.01L;
        // For i = 100 and u = 0.5 this is 0.05 + 1 = 1.05.
        return noise + trend;
    }
    case SimulationModel::Sine: {
        // One full wave takes 2π / kOmega, about 166.5 points.
        const Extended wave = 2 * std::sin(kOmega * i);
        return wave + u * 0.1L;
    }
    case SimulationModel::SineTrend: {
        const Extended wave = 2 * std::sin(kOmega * i) + i * 0.01L;
        return wave + u * 0.1L;
    }
    }
    return u;
}

double FormulaModelValue(Extended formulaValue, Extended u, int noiseLevel)
{
    const Extended rounded = Real6(formulaValue);
    // Level 4 with u = 0.5 adds 0.1; level 0 adds nothing.
    const Extended noise = (u * 0.05L) * noiseLevel;
    return RoundToReal6(rounded + noise);
}

std::vector<double> SimulateValues(const SimulationInput &input, RandomSource &random)
{
    std::vector<double> values;
    values.reserve(input.n);
    // Keeps the cast below within the enumerators.
    const bool builtIn = input.modelIndex >= 0 && input.modelIndex <= 3;
    for (std::uint16_t i = 0; i < input.n; ++i) {
        if (builtIn) {
            const Extended u = random.Next();
            values.push_back(RoundToReal6(BuiltInModelValue(static_cast<SimulationModel>(input.modelIndex), i, u)));
        } else {
            const Extended t = kOmega * i;
            // Evaluated before the draw, so a formula that throws leaves this point's random
            // number undrawn.
            const Extended f = input.formula(t);
            const Extended u = random.Next();
            values.push_back(FormulaModelValue(f, u, input.noiseLevel()));
        }
    }
    return values;
}

} // namespace slc
