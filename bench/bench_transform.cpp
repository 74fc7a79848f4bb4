// Every transformation of the series at its longest, 65535 values, with its parameters given
// (the window's commands run on the UI thread: each should stay within a few milliseconds), and
// Box-Cox's search for lambda alone.
#include "benchseries.h"
#include "numeric/real6.h"
#include "transform/transform.h"

#include <benchmark/benchmark.h>

#include <string>
#include <vector>

namespace {

// Positive, so that the logarithm and Box-Cox take it too.
const std::vector<double> &Series()
{
    static const std::vector<double> values = [] {
        std::vector<double> v = slcbench::NoisySine(65535);
        for (double &y : v)
            y = slc::Real6(static_cast<slc::Extended>(y) + 3).ToDouble();
        return v;
    }();
    return values;
}

void Transform(benchmark::State &state, const std::string &spelling)
{
    const slc::Transformation t = slc::ParseTransformation(spelling);
    const std::vector<double> &values = Series();
    for (auto _ : state)
        benchmark::DoNotOptimize(slc::Apply(t, values));
    state.SetItemsProcessed(state.iterations() * static_cast<long long>(values.size()));
}
BENCHMARK_CAPTURE(Transform, diff, std::string("diff:1:1"))->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(Transform, diff_order3, std::string("diff:1:3"))->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(Transform, sdiff, std::string("sdiff:12"))->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(Transform, log, std::string("log"))->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(Transform, boxcox_given, std::string("boxcox:0.5"))->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(Transform, detrend, std::string("detrend"))->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(Transform, poly2, std::string("poly:2"))->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(Transform, poly5, std::string("poly:5"))->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(Transform, ma50, std::string("ma:50"))->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(Transform, deseason, std::string("deseason:12"))->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(Transform, standardize, std::string("standardize"))->Unit(benchmark::kMillisecond);
// The estimate and the transformation with it, as the window's Box-Cox without a typed lambda.
BENCHMARK_CAPTURE(Transform, boxcox_estimated, std::string("boxcox"))->Unit(benchmark::kMillisecond);

void BoxCoxLambdaEstimate(benchmark::State &state)
{
    const std::vector<double> &values = Series();
    for (auto _ : state)
        benchmark::DoNotOptimize(slc::EstimateBoxCoxLambda(values));
}
BENCHMARK(BoxCoxLambdaEstimate)->Unit(benchmark::kMillisecond);

} // namespace

BENCHMARK_MAIN();
