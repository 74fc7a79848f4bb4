// The analysis commands of the main window: the test run and the moving average.
#include "umain.h"

#include "analysis/cycliccorrelation.h"
#include "analysis/movingaverage.h"
#include "analysis/randomnesstests.h"
#include "analysis/testrun.h"
#include "platform/language.h"
#include "platform/maskedit.h"
#include "platform/spinedit.h"

#include <QCheckBox>
#include <QLabel>

namespace {

// Writes each caption the run produced; the labels it did not reach keep their texts.
class ReportWriter {
public:
    ReportWriter(TfrmMain &window, const slc::TestRunReport &report)
        : m_window(window), m_report(report) {}
    ReportWriter(const ReportWriter &) = delete;
    ReportWriter &operator=(const ReportWriter &) = delete;
    // Runs also while a failure of the run unwinds, so the labels written before it show.
    ~ReportWriter()
    {
        const auto labels = m_window.ResultLabels();
        for (std::size_t i = 0; i < labels.size(); ++i)
            if (const std::optional<std::string> &text = m_report.lines[i])
                labels[i]->setText(slc::TrText(*text));
    }

private:
    TfrmMain &m_window;
    const slc::TestRunReport &m_report;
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
    slc::TestRunReport report;
    const ReportWriter writer(*this, report);
    slc::RunTests(Series1, SeriesLength, TestSettings(), report);
}

void TfrmMain::btnSredineClick()
{
    Series2.ClearPoints();
    MovingAverage(static_cast<std::uint16_t>(speK->Value()));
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
