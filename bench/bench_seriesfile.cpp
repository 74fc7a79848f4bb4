// The series file at its largest (65535 values) read and written, and the same series staged in
// the editor's grid; each beside the same work in plain double without Real6 roundings.
#include "numeric/real6.h"
#include "series/lineseries.h"
#include "series/seriesdisk.h"
#include "series/seriesfile.h"
#include "app/editor/seriesgridmodel.h"
#include "series/seriesvalues.h"

#include <QFile>
#include <QTemporaryDir>
#include <benchmark/benchmark.h>

#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

namespace {

// Every benchmark here handles this many values per iteration and reports it as its item count, so
// the items per second can be compared directly between pairs.
constexpr int kValues = 65535;

// A full series of Real6 values of every magnitude that a simulation or a typed file gives.
const slc::LineSeries &FullSeries()
{
    // Built once, on the first call, and kept for the process, so all benchmarks work on identical
    // points.
    static const slc::LineSeries series = [] {
        std::vector<double> values;
        long double x = 0.1L;
        for (int i = 0; i < kValues; ++i) {
            // Indexes divisible by 3 come out negative: the series starts -0.1, 0.15, 0.2185,
            // -0.312345 before rounding.
            values.push_back(slc::RoundToReal6(i % 3 ? x : -x));
            x = x * 1.37L + 0.013L;
            // The growth restarts at 0.1 once it passes 1e20, so the magnitudes sweep the same
            // range again about every 150 values instead of growing without bound.
            if (x > 1e20L)
                x = 0.1L;
        }
        slc::LineSeries s;
        slc::ReplacePoints(s, values);
        return s;
    }();
    return series;
}

std::vector<std::string> FileLines()
{
    std::vector<std::string> lines = slc::SeriesTexts(FullSeries(), kValues);
    // The file's first line is not a value: with this empty one in front, 65535 values make 65536
    // lines. ReadPlainFile relies on it by starting at index 1.
    lines.insert(lines.begin(), "");
    return lines;
}

std::vector<std::string> PlainLines()
{
    std::vector<std::string> lines{""};
    // Fifteen significant digits with sign, point, exponent and terminator take at most 23
    // characters, so 32 hold any finite double.
    char buffer[32];
    for (double y : FullSeries().YValues()) {
        std::snprintf(buffer, sizeof buffer, "%.15g", y);
        lines.emplace_back(buffer);
    }
    return lines;
}

void WriteSeriesFile(benchmark::State &state)
{
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("series.txt"));
    for (auto _ : state) {
        // Built inside the loop on purpose of the pairing: the time covers turning values into
        // text as well as saving, just as WritePlainFile calls PlainLines in its own loop.
        std::vector<std::string> lines = FileLines();
        slc::SaveSeriesFile(path, lines);
    }
    state.SetItemsProcessed(state.iterations() * kValues);
}
BENCHMARK(WriteSeriesFile)->Unit(benchmark::kMillisecond);

void WritePlainFile(benchmark::State &state)
{
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("series.txt"));
    for (auto _ : state) {
        const std::string text = slc::SeriesFileText(PlainLines());
        // WriteOnly truncates, so each iteration rewrites the file from the start. The destructor
        // closes it within the iteration, which puts the flush into the measured time.
        QFile file(path);
        file.open(QIODevice::WriteOnly);
        file.write(text.data(), qint64(text.size()));
    }
    state.SetItemsProcessed(state.iterations() * kValues);
}
BENCHMARK(WritePlainFile)->Unit(benchmark::kMillisecond);

void ReadSeriesFile(benchmark::State &state)
{
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("series.txt"));
    // Written once before the loop, so only loading is timed; ReadPlainFile reads a file made the
    // same way.
    slc::SaveSeriesFile(path, FileLines());
    for (auto _ : state) {
        slc::LineSeries series;
        slc::ReplacePoints(series, slc::LoadSeriesFile(path));
        benchmark::DoNotOptimize(series.ValueTotal());
    }
    state.SetItemsProcessed(state.iterations() * kValues);
}
BENCHMARK(ReadSeriesFile)->Unit(benchmark::kMillisecond);

void ReadPlainFile(benchmark::State &state)
{
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("series.txt"));
    slc::SaveSeriesFile(path, FileLines());
    for (auto _ : state) {
        QFile file(path);
        file.open(QIODevice::ReadOnly);
        const QByteArray bytes = file.readAll();
        const auto lines = slc::SplitLines(std::string_view(bytes.constData(), bytes.size()));
        std::vector<double> values;
        // Index 0 is the empty first line. Each line is copied into a string because strtod needs
        // a terminated text.
        for (std::size_t i = 1; i < lines.size(); ++i)
            values.push_back(std::strtod(std::string(lines[i]).c_str(), nullptr));
        benchmark::DoNotOptimize(values.data());
    }
    state.SetItemsProcessed(state.iterations() * kValues);
}
BENCHMARK(ReadPlainFile)->Unit(benchmark::kMillisecond);

// What the edit flow and a save do before the dialog or the file dialog opens.
void StageInGrid(benchmark::State &state)
{
    slc::SeriesGridModel grid;
    for (auto _ : state) {
        // The conversion of the values to text is part of the measured time, along with the grid
        // taking them.
        grid.SetValues(slc::SeriesTexts(FullSeries(), kValues));
        benchmark::DoNotOptimize(grid.RowCount());
    }
    state.SetItemsProcessed(state.iterations() * kValues);
}
BENCHMARK(StageInGrid)->Unit(benchmark::kMillisecond);

// What OK does with a full grid: every cell converted and the store replaced.
void LoadFromGrid(benchmark::State &state)
{
    slc::SeriesGridModel grid;
    // The grid is filled before timing starts, so the loop measures only the way back from cell
    // texts to values and into the store.
    grid.SetValues(slc::SeriesTexts(FullSeries(), kValues));
    // Kept across iterations, so from the second one on ReplacePoints meets a series that is
    // already full.
    slc::LineSeries series;
    for (auto _ : state) {
        slc::ReplacePoints(series, slc::SeriesValues(grid.ValueTexts()));
        benchmark::DoNotOptimize(series.ValueTotal());
    }
    state.SetItemsProcessed(state.iterations() * kValues);
}
BENCHMARK(LoadFromGrid)->Unit(benchmark::kMillisecond);

} // namespace

BENCHMARK_MAIN();
