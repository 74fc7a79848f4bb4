// The test run with all three tests and the moving average with k = 95 at n = 65535, each beside
// the same work in plain double without Real6 roundings; the counter "ratio" is exact / plain.
#include "analysis/formatfixed.h"
#include "analysis/movingaverage.h"
#include "analysis/testrun.h"
#include "numeric/real6.h"
#include "series/lineseries.h"

#include <benchmark/benchmark.h>

#include <cmath>
#include <cstdint>
#include <ctime>
#include <numbers>
#include <random>
#include <string>

namespace {

constexpr std::uint16_t n = 65535;
constexpr std::uint16_t k = 95;
constexpr std::uint16_t lag = 50;

// A noisy sine on a slow trend, so that the statistics are neither tiny nor saturated.
const slc::LineSeries &Series()
{
    static const slc::LineSeries series = [] {
        slc::LineSeries s;
        std::mt19937 random(20000);
        std::uniform_real_distribution<double> noise(-1.0, 1.0);
        for (int i = 0; i < n; ++i)
            s.AppendPoint(i, slc::Real6(std::sin(i * 0.05) + i * 1e-5 + noise(random)).ToDouble());
        return s;
    }();
    return series;
}

// Times `exact` under the benchmark's loop, then `plain` as often, and reports both and their
// ratio. Process CPU time, not wall time: the machine is shared, and waiting is not work.
template <class Exact, class Plain>
void Compare(benchmark::State &state, Exact exact, Plain plain)
{
    std::clock_t exactTicks = 0;
    for (auto _ : state) {
        const std::clock_t start = std::clock();
        exact();
        exactTicks += std::clock() - start;
    }
    const std::clock_t start = std::clock();
    for (benchmark::IterationCount i = 0; i < state.iterations(); ++i)
        plain();
    const std::clock_t plainTicks = std::clock() - start;
    const double perIteration = 1e3 / CLOCKS_PER_SEC / static_cast<double>(state.iterations());
    state.counters["exact_ms"] = static_cast<double>(exactTicks) * perIteration;
    state.counters["double_ms"] = static_cast<double>(plainTicks) * perIteration;
    state.counters["ratio"] = static_cast<double>(exactTicks) / static_cast<double>(plainTicks);
}

double PlainNormalIntegral(double x)
{
    if (x > 5)
        return 0.5;
    double sum = 0;
    for (double t = 0.0005; t < x; t += 0.001)
        sum += std::exp(-t * t * 0.5);
    return sum * 0.001 / std::sqrt(2 * std::numbers::pi);
}

std::string PlainTestRun(const slc::LineSeries &s)
{
    std::string text = "Obim uzorka (n): " + std::to_string(n);
    text += slc::FormatFixed(s.ValueTotal() / n, 5, 5);
    text += slc::FormatFixed(s.ValueMinimum(), 5, 5) + slc::FormatFixed(s.ValueMaximum(), 5, 5);
    int turns = 0;
    int rises = 0;
    for (int i = 1; i + 1 < n; ++i) {
        const double y = s.PointValue(i), before = s.PointValue(i - 1), after = s.PointValue(i + 1);
        turns += (before < y && after < y) || (before > y && after > y);
    }
    for (int i = 0; i + 1 < n; ++i)
        rises += s.PointValue(i + 1) > s.PointValue(i);
    const double zn = (turns - 2.0 * (n - 2) / 3) / std::sqrt((16.0 * n - 29) / 90);
    const double rn = (rises - (n - 1) / 2.0) / std::sqrt((n + 1) / 12.0);
    text += PlainNormalIntegral(std::fabs(zn)) > 0.45 ? "DA" : "NE";
    text += PlainNormalIntegral(std::fabs(rn)) > 0.45 ? "DA" : "NE";
    text += slc::FormatFixed(zn, 6, 6) + slc::FormatFixed(rn, 6, 6);
    double s1 = 0, s2 = 0;
    for (int i = 0; i < n - lag; ++i) {
        s1 += s.PointValue(i);
        s2 += s.PointValue(i + lag);
    }
    const double mean1 = s1 / (n - lag), mean2 = s2 / (n - lag);
    double s12 = 0, s11 = 0, s22 = 0;
    for (int i = 0; i < n; ++i) {
        const double a = s.PointValue(i) - mean1, b = s.PointValue((i + lag) % n) - mean2;
        s12 += a * b;
        s11 += a * a;
        s22 += b * b;
    }
    return text + slc::FormatFixed(s12 / std::sqrt(s11 * s22), 5, 5);
}

void PlainMovingAverage(const slc::LineSeries &in, slc::LineSeries &out)
{
    std::vector<double> values(n);
    for (int i = 0; i < n; ++i)
        values[i] = in.PointValue(i);
    for (int i = 0; i + 2 * k < n; ++i) {
        double sum = 0;
        for (int j = 0; j <= 2 * k; ++j)
            sum += values[i + j];
        out.AppendPoint(i + k, sum / (2 * k + 1));
    }
}

void TestRunAllThreeTests(benchmark::State &state)
{
    const slc::LineSeries &series = Series();
    const slc::TestRunSettings settings;   // all three checked, alpha 0.05, m = 50
    Compare(
        state,
        [&] {
            slc::TestRunReport report;
            slc::RunTests(series, n, settings, report);
            benchmark::DoNotOptimize(report);
        },
        [&] { benchmark::DoNotOptimize(PlainTestRun(series)); });
}
BENCHMARK(TestRunAllThreeTests)->Unit(benchmark::kMillisecond);

void MovingAverageK95(benchmark::State &state)
{
    const slc::LineSeries &series = Series();
    slc::LineSeries out;
    Compare(
        state,
        [&] {
            out.ClearPoints();
            slc::MovingAverage(series, n, k, out);
            benchmark::DoNotOptimize(out.ValueTotal());
        },
        [&] {
            out.ClearPoints();
            PlainMovingAverage(series, out);
            benchmark::DoNotOptimize(out.ValueTotal());
        });
}
BENCHMARK(MovingAverageK95)->Unit(benchmark::kMillisecond);

} // namespace

BENCHMARK_MAIN();
