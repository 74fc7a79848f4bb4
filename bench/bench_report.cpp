// The randomness report, as the details window rebuilds it after a command: at the largest series
// (n = 65535, M = 48 lags, the window's own run inside) and at the largest n with exact
// distributions (n = 1000), and its text and JSON.
#include "analysis/exactdistributions.h"
#include "analysis/report.h"
#include "app/reportformat/reportformat.h"
#include "numeric/real6.h"

#include <benchmark/benchmark.h>

#include <cmath>
#include <random>
#include <vector>

namespace {

// A noisy sine on a slow trend, rounded to Real6 as every writer of the series does.
std::vector<double> Series(std::size_t n)
{
    std::vector<double> values;
    std::mt19937 random(20000);
    std::uniform_real_distribution<double> noise(-1.0, 1.0);
    for (std::size_t i = 0; i < n; ++i)
        values.push_back(slc::Real6(std::sin(double(i) * 0.05) + double(i) * 1e-5 + noise(random)).ToDouble());
    return values;
}

slc::ReportSettings Settings()
{
    slc::ReportSettings settings;
    settings.run.lag = "50";
    return settings;
}

void BM_BuildReport(benchmark::State &state)
{
    const std::vector<double> values = Series(std::size_t(state.range(0)));
    for (auto _ : state)
        benchmark::DoNotOptimize(slc::BuildReport(values, Settings()));
}
BENCHMARK(BM_BuildReport)->Arg(65535)->Arg(slc::ExactLimit)->Unit(benchmark::kMillisecond);

void BM_ReportTextAndJson(benchmark::State &state)
{
    const slc::RandomnessReport report = slc::BuildReport(Series(65535), Settings());
    for (auto _ : state) {
        benchmark::DoNotOptimize(slc::ReportText(report));
        benchmark::DoNotOptimize(slc::ReportJson(report));
    }
}
BENCHMARK(BM_ReportTextAndJson)->Unit(benchmark::kMillisecond);

} // namespace

BENCHMARK_MAIN();
