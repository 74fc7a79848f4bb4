// The window at 65535 points: each command from the click to the end of the repaint that follows,
// beside one bare repaint of a chart view that holds every point of the same series. Offscreen.
#include "app/chart/chartview.h"
#include "app/window/umain.h"
#include "numeric/real6.h"
#include "platform/fakeinteraction.h"
#include "platform/spinedit.h"
#include "series/seriesdisk.h"
#include "series/seriesvalues.h"

#include <QApplication>
#include <QChart>
#include <QChartView>
#include <QDialog>
#include <QLineSeries>
#include <QPushButton>
#include <QTemporaryDir>
#include <QValueAxis>
#include <benchmark/benchmark.h>

#include <cmath>
#include <memory>
#include <string>
#include <vector>

namespace {

constexpr int kValues = 65535;

// A long series of Real6 values with a slow wave and noise, as a measured series looks.
const std::vector<double> &Values()
{
    static const std::vector<double> values = [] {
        std::vector<double> v;
        unsigned state = 12345;
        for (int i = 0; i < kValues; ++i) {
            state = state * 1103515245u + 12345u;
            const double noise = double(state >> 8) / double(1u << 24);
            v.push_back(slc::RoundToReal6(std::sin(i / 900.0) + noise));
        }
        return v;
    }();
    return values;
}

QString SeriesFile(const QTemporaryDir &dir)
{
    const QString path = dir.filePath(QStringLiteral("series.txt"));
    slc::LineSeries series;
    slc::ReplacePoints(series, Values());
    std::vector<std::string> lines = slc::SeriesTexts(series, kValues);
    lines.insert(lines.begin(), "");
    slc::SaveSeriesFile(path, lines);
    return path;
}

// The main window at its size on screen, with a series of 65535 values and its moving average.
struct Window {
    slc::FakeInteraction user;
    QTemporaryDir dir;
    QString file = SeriesFile(dir);
    TfrmMain window;

    Window()
    {
        window.resize(1000, 700);
        window.show();
        QApplication::processEvents();
        Open();
        window.btnSredine->click();
        Repaint();
    }
    void Open()
    {
        user.openFileNames.push_back(file);
        window.btnLoad->click();
    }
    // The chart painted as the screen would paint it after the command.
    void Repaint() { benchmark::DoNotOptimize(window.Chart->grab()); }
};

void Command(benchmark::State &state, void (*command)(Window &))
{
    Window w;
    for (auto _ : state) {
        command(w);
        w.Repaint();
    }
}

void OpenFile(benchmark::State &state)
{
    Command(state, [](Window &w) { w.Open(); });
}
BENCHMARK(OpenFile)->Unit(benchmark::kMillisecond)->UseRealTime();

void MovingAverageK95(benchmark::State &state)
{
    Command(state, [](Window &w) {
        w.window.speK->SetValue(95);
        w.window.btnSredine->click();
    });
}
BENCHMARK(MovingAverageK95)->Unit(benchmark::kMillisecond)->UseRealTime();

void Test(benchmark::State &state)
{
    Command(state, [](Window &w) { w.window.btnTestiraj->click(); });
}
BENCHMARK(Test)->Unit(benchmark::kMillisecond)->UseRealTime();

void EditAndOk(benchmark::State &state)
{
    Command(state, [](Window &w) {
        w.user.dialogAnswers.push_back([](QDialog *) { return int(QDialog::Accepted); });
        w.window.btnShow->click();
    });
}
BENCHMARK(EditAndOk)->Unit(benchmark::kMillisecond)->UseRealTime();

void SaveFile(benchmark::State &state)
{
    Command(state, [](Window &w) {
        w.user.saveFileNames.push_back(w.dir.filePath(QStringLiteral("saved.txt")));
        w.window.btnSave->click();
    });
}
BENCHMARK(SaveFile)->Unit(benchmark::kMillisecond)->UseRealTime();

void ZoomAndWhole(benchmark::State &state)
{
    Command(state, [](Window &w) {
        w.window.Chart->ShowRange(1000, 9000, -0.5, 1.5);
        w.Repaint();
        w.window.Chart->ShowWhole();
    });
}
BENCHMARK(ZoomAndWhole)->Unit(benchmark::kMillisecond)->UseRealTime();

// One frame of a resize with 65535 points: the new size laid out and painted.
void ResizeFrame(benchmark::State &state)
{
    Window w;
    int step = 0;
    for (auto _ : state) {
        w.window.resize(1000 + (++step % 2) * 40, 700);
        QApplication::processEvents();
        w.Repaint();
    }
}
BENCHMARK(ResizeFrame)->Unit(benchmark::kMillisecond)->UseRealTime();

// The floor the commands are compared with: a chart view of the window's chart size holding every
// point, repainted once.
void BareRepaint(benchmark::State &state)
{
    Window w;
    QChartView view;
    auto *series = new QLineSeries;
    QList<QPointF> points;
    for (int i = 0; i < kValues; ++i)
        points.append(QPointF(i, Values()[std::size_t(i)]));
    series->replace(points);
    view.chart()->addSeries(series);
    // Axes over the points' own ranges, so every point is drawn.
    view.chart()->createDefaultAxes();
    view.resize(w.window.Chart->size());
    view.show();
    QApplication::processEvents();
    for (auto _ : state)
        benchmark::DoNotOptimize(view.grab());
}
BENCHMARK(BareRepaint)->Unit(benchmark::kMillisecond)->UseRealTime();

} // namespace

int main(int argc, char **argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication application(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
