// Evaluations per second of a formula of about twenty nodes, as the simulator calls it per point.
#include "formula/tformulaevaluator.h"
#include "numeric/conversions.h"

#include <benchmark/benchmark.h>

#include <cmath>

namespace {

// 21 nodes: 5 functions, 6 arithmetic operators, a power, a negation, 4 numbers, 4 variables.
constexpr const char *Formula = "sin(t)+cos(t/3)^2-ln(abs(t)+1)*exp(-t/10)";

void BM_FormulaEvaluate(benchmark::State &state)
{
    slc::SetDecimalSeparator('.');
    slc::TFormulaEvaluator evaluator;
    evaluator.SetVariables({"t"});
    evaluator.SetFormula(Formula);
    slc::Extended t = 0;
    for (auto _ : state) {
        const slc::Extended values[] = {t};
        benchmark::DoNotOptimize(evaluator.Evaluate(values));
        t += 2.0L / 53;   // the simulator's step
    }
    state.SetItemsProcessed(state.iterations());
}
BENCHMARK(BM_FormulaEvaluate);

// The same formula compiled in plain double: the cost of the tree walk and the checks shows as a ratio.
void BM_FormulaPlainDouble(benchmark::State &state)
{
    double t = 0;
    for (auto _ : state) {
        benchmark::DoNotOptimize(std::sin(t) + std::pow(std::cos(t / 3), 2)
                                 - std::log(std::fabs(t) + 1) * std::exp(-t / 10));
        t += 2.0 / 53;
    }
    state.SetItemsProcessed(state.iterations());
}
BENCHMARK(BM_FormulaPlainDouble);

} // namespace

BENCHMARK_MAIN();
