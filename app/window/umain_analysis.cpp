// The analysis commands of the main window: the test run and the moving average.
#include "umain.h"

#include "analysis/cycliccorrelation.h"
#include "analysis/movingaverage.h"
#include "analysis/randomnesstests.h"
#include "analysis/testrun.h"
#include "app/reportformat/reportformat.h"
#include "app/window/statusline.h"
#include "numeric/conversions.h"
#include "numeric/translatable.h"
#include "platform/language.h"
#include "platform/maskedit.h"
#include "platform/spinedit.h"

#include <QCheckBox>
#include <QLabel>
#include <algorithm>

namespace {

// Writes each caption the run produced; the labels it did not reach keep their texts.
class ReportWriter {
public:
    ReportWriter(TfrmMain &window, const slc::TestRunReport &report, slc::ValuesRead values,
                 const slc::TestRunSettings &settings)
        : m_window(window), m_report(report), m_values(std::move(values)), m_settings(settings) {}
    ReportWriter(const ReportWriter &) = delete;
    ReportWriter &operator=(const ReportWriter &) = delete;
    // Runs also while a failure of the run unwinds, so the labels written before it show.
    ~ReportWriter()
    {
        const auto labels = m_window.ResultLabels();
        for (std::size_t i = 0; i < labels.size(); ++i)
            if (const std::optional<std::string> &text = m_report.lines[i])
                labels[i]->setText(slc::TrText(*text));
        slc::WindowResults &results = m_window.Results();
        results.RecordRun(m_values, m_settings, m_report);
        // The statistics behind the verdicts written; they were computed once already, so
        // computing them again cannot fail.
        const auto statistic = [&](slc::ResultLine line, auto compute) {
            const std::optional<std::string> &text = m_report[line];
            if (text && !text->empty())
                results.statistics[std::size_t(line)] = compute(m_window.Series1, m_window.SeriesLength);
        };
        try {
            statistic(slc::ResultLine::Trend, slc::RiseStatistic);
            statistic(slc::ResultLine::Seasonal, slc::TurningPointStatistic);
        } catch (...) {
        }
        RecordFullValues(results);
    }

private:
    // The basic characteristics as written, with every digit instead of the label's five places.
    void RecordFullValues(slc::WindowResults &results) const
    {
        const auto written = [&](slc::ResultLine line) {
            const std::optional<std::string> &text = m_report[line];
            return text && !text->empty();
        };
        const std::vector<double> &values = *m_values;
        if (written(slc::ResultLine::SampleSize))
            results.fullValues[std::size_t(slc::ResultLine::SampleSize)] = slc::TrText(
                slc::Fill(SLC_TR_NOOP("analysis", "Obim uzorka (n): %1"), {std::to_string(values.size())}));
        if (written(slc::ResultLine::MinMax) && !values.empty()) {
            const auto [low, high] = std::minmax_element(values.begin(), values.end());
            results.fullValues[std::size_t(slc::ResultLine::MinMax)] = slc::TrText(
                slc::Fill(SLC_TR_NOOP("analysis", "Min: %1    Max: %2"),
                          {slc::ValueToText(*low), slc::ValueToText(*high)}));
        }
        if (written(slc::ResultLine::Mean)) {
            try {
                const slc::Real6 mean = slc::SeriesMean(m_window.Series1, m_window.SeriesLength);
                results.fullValues[std::size_t(slc::ResultLine::Mean)] = slc::TrText(
                    slc::Fill(SLC_TR_NOOP("analysis", "Srednja vrednost serije: %1"),
                              {slc::ValueToText(static_cast<double>(mean))}));
            } catch (...) {
            }
        }
    }

    TfrmMain &m_window;
    const slc::TestRunReport &m_report;
    slc::ValuesRead m_values;
    slc::TestRunSettings m_settings;
};

} // namespace

slc::TestRunSettings TfrmMain::TestSettings() const
{
    slc::TestRunSettings settings;
    settings.turningPoint = chbTestTZ->isChecked();
    settings.rise = chbTestTR->isChecked();
    settings.cyclic = chbTestCK->isChecked();
    settings.alfaZ = medtAlfaZ->Text().toStdString();
    settings.alfaR = medtAlfaR->Text().toStdString();
    // The lag is read from the text itself, not as the spin edit's value, so that a text that is
    // not a whole number fails the run.
    settings.lag = medtK->Text().toStdString();
    return settings;
}

void TfrmMain::btnTestirajClick()
{
    m_failureStatus = slc::TestedStatus(false);
    const slc::ValuesRead values = ShareSeriesValues();
    const slc::TestRunSettings settings = TestSettings();
    slc::WindowResults &results = Results();
    // The ties concern the rise and turning-point tests; a run without both leaves no warning.
    if (settings.rise || settings.turningPoint) {
        results.ties = {values, std::string()};
        results.tiesFound = slc::CountNeighbourTies(*values);
    } else {
        results.ties = {};
    }
    {
        slc::TestRunReport report;
        const ReportWriter writer(*this, report, values, settings);
        slc::RunTests(Series1, SeriesLength, settings, report);
    }
    QString status = slc::TestedStatus(true);
    if (results.ties.values && results.tiesFound.Many())
        status += QStringLiteral(". ") + slc::TiesWarningText(results.tiesFound);
    SetStatus(status);
}

void TfrmMain::btnSredineClick()
{
    m_failureStatus = slc::AverageStatus(speK->Value(), false);
    // A failed average has cleared the old line, so it is a step too.
    RunSeriesStep(tr("pokretnu sredinu"), SeriesOrigin::Kept, [this] {
        Series2.ClearPoints();
        // What is drawn, also up to a failure, is drawn from this series.
        RecordAverage(speK->Value());
        MovingAverage(static_cast<std::uint16_t>(speK->Value()));
    }, true);
    SetStatus(slc::AverageStatus(speK->Value(), true));
}

slc::Real6 TfrmMain::SeriesMean()
{
    return slc::SeriesMean(Series1, SeriesLength);
}

slc::Real6 TfrmMain::TurningPointStatistic()
{
    return slc::TurningPointStatistic(Series1, SeriesLength);
}

slc::Real6 TfrmMain::RiseStatistic()
{
    return slc::RiseStatistic(Series1, SeriesLength);
}

slc::Real6 TfrmMain::CyclicCorrelation(std::uint16_t m)
{
    return slc::CyclicCorrelation(Series1, SeriesLength, m);
}

void TfrmMain::MovingAverage(std::uint16_t k)
{
    slc::MovingAverage(Series1, SeriesLength, k, Series2);
}
