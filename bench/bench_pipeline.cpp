// The whole analysis of a series file as a user runs it, in process and on one core: the file's
// text read into the store, the test run with all three tests (m = 50), the moving average with
// k = 50, and the file's text written back from the store; each step and the whole, beside the
// same work in plain double (std::from_chars, the same algorithms without Real6 roundings,
// std::to_chars with 15 digits).
//
//   bench_pipeline [benchmark options] [--series=FILE]   FILE's values instead of the built-in series
//   bench_pipeline --write-series=FILE                    writes the built-in series as a series file
#include "comparison.h"
#include "benchseries.h"
#include "plainanalysis.h"
#include "analysis/movingaverage.h"
#include "analysis/testrun.h"
#include "series/lineseries.h"
#include "series/seriesfile.h"
#include "series/seriesvalues.h"

#include <benchmark/benchmark.h>

#include <charconv>
#include <cstdint>
#include <cstdio>
#include <fstream>
#include <iostream>
#include <iterator>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace {

constexpr std::uint16_t k = 50;
constexpr int lag = 50;

std::string g_fileText;   // the series file's bytes, read from disk once before the benchmarks

// What the save command writes for `series`.
std::string ExactFileText(const slc::LineSeries &series)
{
    std::vector<std::string> lines = slc::SeriesTexts(series, static_cast<std::uint16_t>(series.Count()));
    lines.insert(lines.begin(), std::string());
    return slc::SeriesFileText(lines);
}

// Every step of the exact analysis, each on what the step before left behind.
struct ExactPipeline {
    slc::LineSeries series;
    slc::TestRunReport report;
    slc::LineSeries average;
    std::string written;

    void Read() { slc::ReplacePoints(series, slc::ReadSeriesText(g_fileText)); }
    void Test()
    {
        report = {};
        slc::RunTests(series, static_cast<std::uint16_t>(series.Count()), slc::TestRunSettings(), report);
    }
    void Average()
    {
        average.ClearPoints();
        slc::MovingAverage(series, static_cast<std::uint16_t>(series.Count()), k, average);
    }
    void Write() { written = ExactFileText(series); }
};

struct PlainPipeline {
    std::vector<double> values;
    std::string report;
    std::vector<std::pair<double, double>> average;
    std::string written;

    void Read()
    {
        values.clear();
        const std::vector<std::string_view> lines = slc::SplitLines(g_fileText);
        for (std::size_t i = 1; i < lines.size(); ++i) {
            const std::string_view line = lines[i];
            if (line.empty() || line.front() == '[' || line.find_first_not_of(' ') == std::string_view::npos)
                continue;
            double value = 0;
            const std::size_t start = line.find_first_not_of(' ');
            std::from_chars(line.data() + start, line.data() + line.size(), value);
            values.push_back(value);
        }
    }
    void Test() { report = slcbench::PlainTestRun(values, lag); }
    void Average()
    {
        average.clear();
        slcbench::PlainMovingAverage(values, k, [&](int x, double y) { average.emplace_back(x, y); });
    }
    void Write()
    {
        written = "\r\n";
        char buffer[32];
        for (double y : values) {
            const auto end = std::to_chars(buffer, buffer + sizeof buffer, y, std::chars_format::general, 15).ptr;
            written.append(buffer, end);
            written += "\r\n";
        }
    }
};

// Times one step (or all of them) of both pipelines; each pipeline has run every step once
// before, so a step always finds its input.
template <class Step>
void Pipeline(benchmark::State &state, Step step)
{
    ExactPipeline exact;
    PlainPipeline plain;
    exact.Read(), exact.Test(), exact.Average(), exact.Write();
    plain.Read(), plain.Test(), plain.Average(), plain.Write();
    slcbench::Compare(
        state,
        [&] {
            step(exact);
            benchmark::ClobberMemory();
        },
        [&] {
            step(plain);
            benchmark::ClobberMemory();
        });
    state.counters["values"] = static_cast<double>(exact.series.Count());
}

void ReadFile(benchmark::State &state)
{
    Pipeline(state, [](auto &p) { p.Read(); });
}
void TestRun(benchmark::State &state)
{
    Pipeline(state, [](auto &p) { p.Test(); });
}
void MovingAverage(benchmark::State &state)
{
    Pipeline(state, [](auto &p) { p.Average(); });
}
void WriteFile(benchmark::State &state)
{
    Pipeline(state, [](auto &p) { p.Write(); });
}
void WholePipeline(benchmark::State &state)
{
    Pipeline(state, [](auto &p) { p.Read(), p.Test(), p.Average(), p.Write(); });
}
BENCHMARK(ReadFile)->Unit(benchmark::kMillisecond);
BENCHMARK(TestRun)->Unit(benchmark::kMillisecond);
BENCHMARK(MovingAverage)->Unit(benchmark::kMillisecond);
BENCHMARK(WriteFile)->Unit(benchmark::kMillisecond);
BENCHMARK(WholePipeline)->Unit(benchmark::kMillisecond);

std::string BuiltInFileText()
{
    slc::LineSeries series;
    slc::ReplacePoints(series, slcbench::NoisySine(static_cast<int>(slc::MaxSeriesLength)));
    return ExactFileText(series);
}

bool ReadFileText(const std::string &path, std::string &text)
{
    std::ifstream file(path, std::ios::binary);
    text.assign(std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>());
    return !file.bad() && file.is_open();
}

} // namespace

int main(int argc, char **argv)
{
    benchmark::Initialize(&argc, argv);
    g_fileText = BuiltInFileText();
    for (int i = 1; i < argc; ++i) {
        const std::string_view arg = argv[i];
        if (arg.starts_with("--write-series=")) {
            std::ofstream file(std::string(arg.substr(15)), std::ios::binary);
            file << g_fileText;
            return file.good() ? 0 : 1;
        }
        if (!arg.starts_with("--series=") || !ReadFileText(std::string(arg.substr(9)), g_fileText)) {
            std::cerr << "bench_pipeline: cannot use the argument " << arg << '\n';
            return 2;
        }
    }
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
