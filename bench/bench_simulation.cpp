// A 20000-point simulation of a built-in model, beside the same loop in plain double.
#include "formula/tformulaevaluator.h"
#include "simulation/simulator.h"

#include <benchmark/benchmark.h>

#include <cmath>

namespace {

void BuiltInSineTrend(benchmark::State &state)
{
    slc::ClockRandomSource random;
    slc::SimulationInput in;
    in.n = 20000;
    in.modelIndex = 3;
    // The input is set up outside the loop; an iteration is one whole simulation of in.n points,
    // including the vector it returns.
    for (auto _ : state)
        benchmark::DoNotOptimize(slc::SimulateValues(in, random));
    state.SetItemsProcessed(state.iterations() * in.n);
}
BENCHMARK(BuiltInSineTrend)->Unit(benchmark::kMicrosecond);

void PlainDoubleSineTrend(benchmark::State &state)
{
    slc::ClockRandomSource random;
    // This loop draws from the source directly instead of through SimulateValues, so it seeds the
    // source itself, once and outside the timing.
    random.SeedFromClock();
    for (auto _ : state) {
        std::vector<double> v;
        v.reserve(20000);
        // Sine, linear trend and noise in one expression: at i = 53 the angle is 2, which gives 2
        // * sin(2) + 0.53, about 2.35, before the noise.
        for (int i = 0; i < 20000; ++i)
            v.push_back(2 * std::sin(2.0 / 53 * i) + i * 0.01 + static_cast<double>(random.Next()) * 0.1);
        benchmark::DoNotOptimize(v);
    }
    state.SetItemsProcessed(state.iterations() * 20000);
}
BENCHMARK(PlainDoubleSineTrend)->Unit(benchmark::kMicrosecond);

void FormulaModel(benchmark::State &state)
{
    slc::ClockRandomSource random;
    slc::TFormulaEvaluator evaluator;
    // The formula and its variable are set once, outside the loop, so the iterations share one
    // evaluator and measure its repeated evaluation.
    evaluator.SetFormula("2*sin(t)+t^2/3-cos(0.5*t)");
    evaluator.SetVariables({"t"});
    slc::SimulationInput in;
    in.n = 20000;
    in.modelIndex = -1;
    in.noiseLevel = [] { return 2; };
    // The evaluator is captured by reference and must outlive the input. The one-element array
    // matches the single variable t at position 0; a variable index past the array would raise an
    // error in VariableValue.
    in.formula = [&](slc::Extended t) {
        const slc::Extended values[] = {t};
        return evaluator.Evaluate(values);
    };
    for (auto _ : state)
        benchmark::DoNotOptimize(slc::SimulateValues(in, random));
    state.SetItemsProcessed(state.iterations() * in.n);
}
BENCHMARK(FormulaModel)->Unit(benchmark::kMillisecond);

// What the C library's extended sine and cosine of that formula cost alone, 20000 times each:
// the floor under the formula model, which must call them as they are to keep every bit.
void ExtendedSineAndCosineOnly(benchmark::State &state)
{
    for (auto _ : state) {
        slc::Extended sum = 0;
        for (int i = 0; i < 20000; ++i) {
            // Both the angle and the 0.5L factor stay in extended precision, so the extended
            // overloads of sine and cosine are chosen. Summing the results and handing over the
            // sum keeps the calls from being dropped.
            const slc::Extended t = slc::kOmega * i;
            sum += std::sin(t) + std::cos(0.5L * t);
        }
        benchmark::DoNotOptimize(sum);
    }
    state.SetItemsProcessed(state.iterations() * 20000);
}
BENCHMARK(ExtendedSineAndCosineOnly)->Unit(benchmark::kMillisecond);

void PlainDoubleFormula(benchmark::State &state)
{
    slc::ClockRandomSource random;
    for (auto _ : state) {
        std::vector<double> v;
        v.reserve(20000);
        for (int i = 0; i < 20000; ++i) {
            const double t = 2.0 / 53 * i;
            // The formula of FormulaModel written out, with t * t for the power: at i = 53, t is 2
            // and the value is about 2.61 before the noise.
            v.push_back(2 * std::sin(t) + t * t / 3 - std::cos(0.5 * t) + static_cast<double>(random.Next()) * 0.1);
        }
        benchmark::DoNotOptimize(v);
    }
    state.SetItemsProcessed(state.iterations() * 20000);
}
BENCHMARK(PlainDoubleFormula)->Unit(benchmark::kMillisecond);

} // namespace

BENCHMARK_MAIN();
