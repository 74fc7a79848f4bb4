// The test run with all three tests and the moving average with k = 95 at n = 65535, each beside
// the same work in plain double without Real6 roundings; the counter "ratio" is exact / plain.
#include "comparison.h"
#include "benchseries.h"
#include "plainanalysis.h"
#include "analysis/movingaverage.h"
#include "analysis/testrun.h"
#include "series/lineseries.h"
#include "series/seriesvalues.h"

#include <benchmark/benchmark.h>

#include <cstdint>

namespace {

constexpr std::uint16_t n = 65535;
constexpr std::uint16_t k = 95;
constexpr std::uint16_t lag = 50;

const slc::LineSeries &Series()
{
    static const slc::LineSeries series = [] {
        slc::LineSeries s;
        slc::ReplacePoints(s, slcbench::NoisySine(n));
        return s;
    }();
    return series;
}

void TestRunAllThreeTests(benchmark::State &state)
{
    const slc::LineSeries &series = Series();
    const slc::TestRunSettings settings;   // all three checked, alpha 0.05, m = 50
    slcbench::Compare(
        state,
        [&] {
            slc::TestRunReport report;
            slc::RunTests(series, n, settings, report);
            benchmark::DoNotOptimize(report);
        },
        [&] { benchmark::DoNotOptimize(slcbench::PlainTestRun(series.YValues(), lag)); });
}
BENCHMARK(TestRunAllThreeTests)->Unit(benchmark::kMillisecond);

void MovingAverageK95(benchmark::State &state)
{
    const slc::LineSeries &series = Series();
    slc::LineSeries out;
    slcbench::Compare(
        state,
        [&] {
            out.ClearPoints();
            slc::MovingAverage(series, n, k, out);
            benchmark::DoNotOptimize(out.ValueTotal());
        },
        [&] {
            out.ClearPoints();
            slcbench::PlainMovingAverage(series.YValues(), k, [&](int x, double y) { out.AppendPoint(x, y); });
            benchmark::DoNotOptimize(out.ValueTotal());
        });
}
BENCHMARK(MovingAverageK95)->Unit(benchmark::kMillisecond);

} // namespace

BENCHMARK_MAIN();
