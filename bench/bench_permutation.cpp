// Permutation p-values at n = 5000 with B = 9999: the six tests with exact distributions and
// Ljung-Box with Box-Pierce (M = 36, the default for n = 5000), each alone on one thread, and all
// together over the same permutations on 1 and 2 threads (the report's work; the goal is at most
// 3 s for the whole process on 2 cores). The series is the minimal standard generator's
// x(k+1) = 16807 x(k) mod (2^31 - 1), x(0) = 12345, taken mod 1000.
#include "analysis/battery/autocorrelation.h"
#include "analysis/permutation.h"
#include "analysis/permutationstatistics.h"

#include <benchmark/benchmark.h>

#include <cstdint>
#include <memory>
#include <vector>

namespace {

constexpr std::uint64_t Permutations = 9999;

const std::vector<double> &Series()
{
    static const std::vector<double> values = [] {
        std::vector<double> v;
        std::uint64_t x = 12345;
        for (int k = 0; k < 5000; ++k) {
            x = 16807 * x % 2147483647;
            v.push_back(static_cast<double>(x % 1000));
        }
        return v;
    }();
    return values;
}

// Statistic `which` (0 .. 6, Ljung-Box with Box-Pierce last) of the series.
std::unique_ptr<slc::PermutationStatistic> Statistic(int which)
{
    const std::vector<double> &y = Series();
    switch (which) {
    case 0: return std::make_unique<slc::RisePermutation>(y);
    case 1: return std::make_unique<slc::TurningPointPermutation>(y);
    case 2: return std::make_unique<slc::RunsPermutation>(y);
    case 3: return std::make_unique<slc::MannKendallPermutation>(y);
    case 4: return std::make_unique<slc::CoxStuartPermutation>(y);
    case 5: return std::make_unique<slc::BartelsPermutation>(y);
    default: return std::make_unique<slc::PortmanteauPermutation>(y, slc::DefaultLags(y.size()));
    }
}

void Run(benchmark::State &state, const std::vector<int> &which, unsigned threads)
{
    std::vector<std::unique_ptr<slc::PermutationStatistic>> statistics;
    std::vector<slc::PermutationJob> jobs;
    for (int w : which) {
        statistics.push_back(Statistic(w));
        jobs.push_back({statistics.back().get(), w == 6 ? slc::PermutationTail::Upper : slc::PermutationTail::TwoSided});
    }
    slc::PermutationSettings settings;
    settings.permutations = Permutations;
    settings.threads = threads;
    for (auto _ : state)
        benchmark::DoNotOptimize(slc::PermutationPValues(jobs, settings));
}

void BM_Alone(benchmark::State &state)
{
    Run(state, {static_cast<int>(state.range(0))}, 1);
}

void BM_AllTogether(benchmark::State &state)
{
    Run(state, {0, 1, 2, 3, 4, 5, 6}, static_cast<unsigned>(state.range(0)));
}

} // namespace

// 0 rise, 1 turning points, 2 runs, 3 Mann-Kendall, 4 Cox-Stuart, 5 Bartels, 6 Ljung-Box and Box-Pierce.
BENCHMARK(BM_Alone)->DenseRange(0, 6)->Unit(benchmark::kMillisecond)->Iterations(1);
BENCHMARK(BM_AllTogether)->Arg(1)->Arg(2)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(2);
BENCHMARK_MAIN();
