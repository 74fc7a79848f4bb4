#pragma once
// The series simulator: the four built-in models and the formula model.
#include "numeric/translatable.h"
#include "numeric/real6.h"
#include "simulation/randomsource.h"

#include <array>
#include <cstdint>
#include <functional>
#include <string_view>
#include <vector>

namespace slc {

enum class SimulationModel { Random = 0, Trend = 1, Sine = 2, SineTrend = 3 };

// The built-in models as the model box lists them, in the order of SimulationModel.
inline constexpr std::array<std::string_view, 4> kModelCaptions = {
    SLC_TR_NOOP("simulation", "Slucajna"), SLC_TR_NOOP("simulation", "Trend + sum"),
    SLC_TR_NOOP("simulation", "Sinus + sum"), SLC_TR_NOOP("simulation", "Sinus + trend + sum")};

// The time step of the sine models and of the formula's t: the extended value nearest to 2/53.
inline constexpr Extended kOmega = 2.0L / 53.0L;

struct SimulationInput {
    std::uint16_t n = 0;
    int modelIndex = 0;                                   // 0..3 built in; anything else: formula
    std::function<Extended(Extended t)> formula;          // the formula's value at t
    std::function<int()> noiseLevel;                      // the formula model's noise level 0..9
};

// The value of point i of a built-in model, before its rounding to Real6.
Extended BuiltInModelValue(SimulationModel model, std::uint16_t i, Extended u);

// The Real6 value of point i of the formula model: f(t) rounded, the noise added, rounded again.
double FormulaModelValue(Extended formulaValue, Extended u, int noiseLevel);

// All n values, each a Real6 widened to double, one random number drawn per point from a
// source that the caller has seeded. The first point that fails ends the simulation with its
// exception; nothing is returned then.
std::vector<double> SimulateValues(const SimulationInput &input, RandomSource &random);

} // namespace slc
