// Real6 rounding and the number-text conversions, each beside its plain-double equivalent.
#include "numeric/conversions.h"
#include "numeric/real6.h"

#include <benchmark/benchmark.h>

#include <cstdio>
#include <cstdlib>
#include <vector>

namespace {

// Builds 4096 inputs spread over magnitudes from 0.1 to 1e30: 0.1, 0.15, 0.2185 and so on,
// starting again from 0.1 after about 226 values.
std::vector<long double> Inputs()
{
    std::vector<long double> v;
    long double x = 0.1L;
    for (int i = 0; i < 4096; ++i) {
        v.push_back(x);
        x = x * 1.37L + 0.013L;
        // Checked before the next push, so no value above 1e30 enters the list.
        if (x > 1e30L)
            x = 0.1L;
    }
    return v;
}

void Real6Rounding(benchmark::State &state)
{
    // Built ahead of the timed loop, so generating the inputs does not count.
    const auto in = Inputs();
    for (auto _ : state)
        for (long double x : in)
            benchmark::DoNotOptimize(slc::RoundToReal6(x));
    // Each iteration converts the whole list, so the reported rate is per value, not per pass.
    state.SetItemsProcessed(state.iterations() * in.size());
}
BENCHMARK(Real6Rounding);

void PlainDoubleCast(benchmark::State &state)
{
    const auto in = Inputs();
    for (auto _ : state)
        for (long double x : in)
            benchmark::DoNotOptimize(static_cast<double>(x));
    state.SetItemsProcessed(state.iterations() * in.size());
}
BENCHMARK(PlainDoubleCast);

// The rounding to Real6 sits inside the timed loop, so this figure includes the cost that
// Real6Rounding measures alone.
void ValueToTextConversion(benchmark::State &state)
{
    const auto in = Inputs();
    for (auto _ : state)
        for (long double x : in)
            benchmark::DoNotOptimize(slc::ValueToText(slc::RoundToReal6(x)));
    state.SetItemsProcessed(state.iterations() * in.size());
}
BENCHMARK(ValueToTextConversion);

void PlainPrintf(benchmark::State &state)
{
    const auto in = Inputs();
    char buffer[64];
    for (auto _ : state)
        for (long double x : in) {
            // 17 significant digits are enough to recover any double exactly, and the longest such
            // text fits the buffer easily.
            std::snprintf(buffer, sizeof buffer, "%.17g", static_cast<double>(x));
            benchmark::DoNotOptimize(buffer);
        }
    state.SetItemsProcessed(state.iterations() * in.size());
}
BENCHMARK(PlainPrintf);

// Prepares the strings that both parsing benchmarks read, so their rates compare on identical text
// and exclude formatting.
std::vector<std::string> Texts()
{
    std::vector<std::string> t;
    for (long double x : Inputs())
        t.push_back(slc::ValueToText(slc::RoundToReal6(x)));
    return t;
}

void TextToValueConversion(benchmark::State &state)
{
    const auto in = Texts();
    for (auto _ : state)
        for (const auto &s : in)
            benchmark::DoNotOptimize(slc::TextToValue(s));
    state.SetItemsProcessed(state.iterations() * in.size());
}
BENCHMARK(TextToValueConversion);

void PlainStrtod(benchmark::State &state)
{
    const auto in = Texts();
    for (auto _ : state)
        for (const auto &s : in)
            benchmark::DoNotOptimize(std::strtod(s.c_str(), nullptr));
    state.SetItemsProcessed(state.iterations() * in.size());
}
BENCHMARK(PlainStrtod);

} // namespace

BENCHMARK_MAIN();
