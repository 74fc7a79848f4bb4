// The battery of randomness tests at the largest series (n = 65535): each test alone, and the whole
// report with every test (BDS included) as one rebuild after a command would run them.
// The series is the minimal standard generator's x(k+1) = 16807 x(k) mod (2^31 - 1), x(0) = 12345,
// taken mod 1000, so a peer can build the same values: the peer figure is statsmodels'
//   /usr/bin/python3 -c "from statsmodels.tsa.stattools import bds; import numpy as np; x=[];s=12345
//   exec('for _ in range(65535):\n s=16807*s%2147483647\n x.append(float(s%1000))'); bds(np.array(x), max_dim=5)"
#include "analysis/battery/bartels.h"
#include "analysis/battery/bds.h"
#include "analysis/battery/boxpierce.h"
#include "analysis/battery/coxstuart.h"
#include "analysis/battery/mannkendall.h"
#include "analysis/battery/periodogram.h"
#include "analysis/report.h"

#include <benchmark/benchmark.h>

#include <cstdint>
#include <vector>

namespace {

const std::vector<double> &Series()
{
    static const std::vector<double> values = [] {
        std::vector<double> v;
        std::uint64_t x = 12345;
        for (int k = 0; k < 65535; ++k) {
            x = 16807 * x % 2147483647;
            v.push_back(static_cast<double>(x % 1000));
        }
        return v;
    }();
    return values;
}

slc::ReportSettings Settings()
{
    slc::ReportSettings settings;
    settings.run.lag = "50";
    return settings;
}

void BM_MannKendall(benchmark::State &state)
{
    for (auto _ : state)
        benchmark::DoNotOptimize(slc::MannKendallTest(Series()));
}

void BM_CoxStuart(benchmark::State &state)
{
    for (auto _ : state)
        benchmark::DoNotOptimize(slc::CoxStuartTest(Series()));
}

void BM_Bartels(benchmark::State &state)
{
    for (auto _ : state)
        benchmark::DoNotOptimize(slc::BartelsTest(Series()));
}

void BM_BoxPierceAndPacf(benchmark::State &state)
{
    const slc::RandomnessReport report = slc::BuildReport(Series(), Settings());
    for (auto _ : state)
        benchmark::DoNotOptimize(slc::BoxPierceTest(Series().size(), report.autocorrelation.r));
}

void BM_Periodogram(benchmark::State &state)
{
    for (auto _ : state)
        benchmark::DoNotOptimize(slc::PeriodogramTest(Series()));
}

void BM_Bds(benchmark::State &state)
{
    for (auto _ : state)
        benchmark::DoNotOptimize(slc::BdsTest(Series()));
}

// The new tests together, and then with the report's own figures and the window's run.
void BM_NewTests(benchmark::State &state)
{
    const slc::RandomnessReport report = slc::BuildReport(Series(), Settings());
    for (auto _ : state) {
        benchmark::DoNotOptimize(slc::MannKendallTest(Series()));
        benchmark::DoNotOptimize(slc::CoxStuartTest(Series()));
        benchmark::DoNotOptimize(slc::BartelsTest(Series()));
        benchmark::DoNotOptimize(slc::BoxPierceTest(Series().size(), report.autocorrelation.r));
        benchmark::DoNotOptimize(slc::PeriodogramTest(Series()));
        benchmark::DoNotOptimize(slc::BdsTest(Series()));
    }
}

// The whole report through the list of tests: every section, BDS included, and the summary.
void BM_WholeReport(benchmark::State &state)
{
    for (auto _ : state)
        benchmark::DoNotOptimize(slc::BuildReport(Series(), Settings()));
}

} // namespace

BENCHMARK(BM_MannKendall)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_CoxStuart)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_Bartels)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_BoxPierceAndPacf)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_Periodogram)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_Bds)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_NewTests)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_WholeReport)->Unit(benchmark::kMillisecond);
BENCHMARK_MAIN();
