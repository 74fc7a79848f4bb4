#pragma once
// One benchmark that times the program's exact work and the same work in plain double, and
// reports both and their ratio as counters.
#include <benchmark/benchmark.h>

#include <ctime>

namespace slcbench {

// Times `exact` and then `plain` in every iteration of the benchmark's loop, so that both meet
// the same load of a shared machine, and reports both and their ratio. Process CPU time, not wall
// time: waiting is not work.
template <class Exact, class Plain>
void Compare(benchmark::State &state, Exact exact, Plain plain)
{
    std::clock_t exactTicks = 0;
    std::clock_t plainTicks = 0;
    for (auto _ : state) {
        const std::clock_t start = std::clock();
        exact();
        const std::clock_t middle = std::clock();
        plain();
        exactTicks += middle - start;
        plainTicks += std::clock() - middle;
    }
    const double perIteration = 1e3 / CLOCKS_PER_SEC / static_cast<double>(state.iterations());
    state.counters["exact_ms"] = static_cast<double>(exactTicks) * perIteration;
    state.counters["double_ms"] = static_cast<double>(plainTicks) * perIteration;
    state.counters["ratio"] = static_cast<double>(exactTicks) / static_cast<double>(plainTicks);
}

} // namespace slcbench
