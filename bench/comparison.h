#pragma once
// One benchmark that times the program's exact work and the same work in plain double, and
// reports both and their ratio as counters.
#include <benchmark/benchmark.h>

#include <ctime>

namespace slcbench {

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

} // namespace slcbench
