// The main window's account of its results: which of them describe the current series and
// settings, the verdicts' figures, the ties warning, the status line and the file in the title.
#include "umain.h"

#include "app/chart/chartview.h"
#include "app/reportformat/reportformat.h"
#include "app/window/statusline.h"
#include "platform/maskedit.h"
#include "platform/spinedit.h"

#include <QChart>
#include <QGroupBox>
#include <QLabel>
#include <QLegend>
#include <QLegendMarker>
#include <QLineSeries>
#include <QStatusBar>
#include <QStyle>
#include <QToolTip>
#include <algorithm>

namespace {

QString Lines(const QStringList &lines)
{
    return lines.join(QLatin1Char('\n'));
}

// The form in which a moving average's setting is recorded and compared. RecordAverage and
// RefreshResultMarks must both use it, or a fresh average would look stale.
std::string AverageSettings(int k)
{
    return std::to_string(k);
}

} // namespace

void TfrmMain::CreateStatusLine()
{
    // Created before anything is recorded; until then RefreshResultMarks returns without doing
    // anything.
    m_results = std::make_unique<slc::WindowResults>();
    QStatusBar *bar = statusBar();
    bar->setObjectName(QStringLiteral("StatusBar"));
    StatusText = new QLabel(bar);
    StatusText->setObjectName(QStringLiteral("StatusText"));
    // A long text is cut at the bar's end instead of widening the window.
    StatusText->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Preferred);
    StatusText->setAccessibleName(QStringLiteral("Status"));
    // A permanent widget is not covered by the bar's temporary messages, and the stretch gives it
    // the free width.
    bar->addPermanentWidget(StatusText, 1);

    TiesWarning = new QLabel(grbRezultati);
    TiesWarning->setObjectName(QStringLiteral("TiesWarning"));
    TiesWarning->setPixmap(style()->standardIcon(QStyle::SP_MessageBoxWarning).pixmap(16, 16));
    // Right of the verdicts, between their two rows.
    TiesWarning->setGeometry(420, 30, 16, 16);
    TiesWarning->hide();

    // The legend's entry of the moving average tells, when pointed at, that it is stale.
    for (QLegendMarker *marker : Chart->chart()->legend()->markers(ChartSeries2))
        connect(marker, &QLegendMarker::hovered, this, [this](bool over) {
            // RefreshResultMarks fills this text only while the average is stale, so an empty one
            // means there is nothing to tell.
            if (over && !m_averageToolTip.isEmpty())
                QToolTip::showText(QCursor::pos(), m_averageToolTip, Chart);
            else
                QToolTip::hideText();
        });
}

slc::WindowResults &TfrmMain::Results()
{
    return *m_results;
}

// A view, not a copy: it must not be kept across a change of Series1. The smaller of the two
// counts is taken, so with a length of 100 and 80 stored points it covers 80 and never runs past
// the store.
std::span<const double> TfrmMain::SeriesValuesRead() const
{
    return std::span(Series1.YValues()).first(std::min<std::size_t>(SeriesLength, Series1.Count()));
}

// Makes a copy of its own, so a record keeps the values it was made from after the series changes
// and can be compared with the new ones.
slc::ValuesRead TfrmMain::ShareSeriesValues() const
{
    const auto values = SeriesValuesRead();
    return std::make_shared<const std::vector<double>>(values.begin(), values.end());
}

// Empty when every shown result is current. A changed series outweighs a changed setting: if the
// first line is stale by its setting and the third by the series, the answer is the general one
// about the series.
QString TfrmMain::StaleResultsStatus() const
{
    const auto values = SeriesValuesRead();
    const slc::TestRunSettings settings = TestSettings();
    const auto labels = ResultLabels();
    std::optional<slc::ResultLine> settingChanged;
    for (std::size_t i = 0; i < labels.size(); ++i) {
        // A line without text shows no result, so it cannot be stale.
        if (labels[i]->text().isEmpty())
            continue;
        const slc::ResultLine line = slc::ResultLine(i);
        const slc::Staleness why = m_results->lines[i].Judge(values, slc::LineSettings(line, settings));
        if (why == slc::Staleness::Series)
            return slc::StaleStatus();
        if (why == slc::Staleness::Setting && !settingChanged)
            settingChanged = line;
    }
    return settingChanged ? slc::StaleNotice(*settingChanged, slc::Staleness::Setting) : QString();
}

void TfrmMain::SetStatus(const QString &text)
{
    StatusText->setText(text);
    // The label may be cut at the bar's end; the tooltip still gives the whole text.
    StatusText->setToolTip(text);
}

void TfrmMain::SetSeriesStatus(const QString &text)
{
    const QString stale = StaleResultsStatus();
    SetStatus(stale.isEmpty() ? text : text + QStringLiteral(". ") + stale);
}

void TfrmMain::RefreshResultMarks()
{
    if (!m_results)
        return;
    const auto values = SeriesValuesRead();
    const slc::TestRunSettings settings = TestSettings();
    const slc::WindowResults &results = *m_results;
    const auto labels = ResultLabels();
    std::array<bool, slc::ResultLineCount> current{};
    for (std::size_t i = 0; i < labels.size(); ++i) {
        QLabel *label = labels[i];
        const slc::ResultLine line = slc::ResultLine(i);
        // An empty line counts as current, so that it is neither greyed nor given a stale notice.
        const slc::Staleness why = label->text().isEmpty()
            ? slc::Staleness::Current
            : results.lines[i].Judge(values, slc::LineSettings(line, settings));
        current[i] = why == slc::Staleness::Current;
        label->setEnabled(current[i]);
        // The order of the lines is fixed: the stale notice, the control's own hint, the full
        // value, then the figures and rule of a verdict.
        QStringList tip;
        if (!current[i])
            tip << slc::StaleNotice(line, why);
        if (const QString hint = ControlHint(label->objectName()); !hint.isEmpty())
            tip << hint;
        if (!label->text().isEmpty() && !results.fullValues[i].isEmpty())
            tip << results.fullValues[i];
        if (const std::optional<slc::Real6> &statistic = results.statistics[i])
            tip << slc::VerdictFigures(*statistic) << slc::VerdictRule();
        label->setToolTip(Lines(tip));
    }

    // The alpha fields explain the rule, with the figures of their verdict while it is current.
    const auto alphaTip = [&](slc::ResultLine line, const QWidget *field) {
        const std::size_t i = std::size_t(line);
        QStringList tip{ControlHint(field->objectName())};
        // The figures are left out once the verdict is stale or its label empty, while the rule
        // stays in either case.
        if (results.statistics[i] && current[i] && !labels[i]->text().isEmpty())
            tip << slc::VerdictFigures(*results.statistics[i]);
        tip << slc::VerdictRule();
        return Lines(tip);
    };
    medtAlfaR->setToolTip(alphaTip(slc::ResultLine::Trend, medtAlfaR));
    medtAlfaZ->setToolTip(alphaTip(slc::ResultLine::Seasonal, medtAlfaZ));

    const bool ties = results.ties.values && results.tiesFound.Many();
    TiesWarning->setVisible(ties);
    if (ties) {
        // A warning about an earlier series is not hidden but greyed, with the stale notice placed
        // before its text.
        const bool tiesCurrent = results.ties.Describes(values, std::string());
        TiesWarning->setEnabled(tiesCurrent);
        TiesWarning->setToolTip(tiesCurrent ? slc::TiesWarningText(results.tiesFound)
                                            : Lines({slc::StaleNotice(),
                                                     slc::TiesWarningText(results.tiesFound)}));
    }

    // With no average drawn nothing can be stale. Otherwise both the series and k must match the
    // record: an average made with k = 3 goes stale when the field is set to 5.
    const bool averageCurrent = Series2.Count() == 0
        || results.average.Describes(values, AverageSettings(speK->Value()));
    // This text is also the flag that AverageCurrent reads.
    m_averageToolTip = averageCurrent ? QString() : slc::StaleNotice();
    QLegend *legend = Chart->chart()->legend();
    for (QLegendMarker *marker : legend->markers(ChartSeries2))
        marker->setLabelBrush(averageCurrent
                                  ? legend->labelBrush()
                                  : QBrush(palette().color(QPalette::Disabled, QPalette::WindowText)));

    // A transformed series names the file it came from and what was done to it since.
    QString title = results.file.Describes(values, std::string()) ? results.fileName : QString();
    // Once there is a history it replaces the plain file name, even when the values were saved to
    // a file since.
    if (!m_transformations.empty() || !m_editedAt.empty()) {
        title = m_transformedFrom;
        // The source may be unknown; then the title begins with the transformations and has no
        // leading comma.
        if (!title.isEmpty())
            title += QStringLiteral(", ");
        title += TransformationsText();
    }
    setWindowTitle(slc::WindowTitle(title));
}

// Answers as of the last RefreshResultMarks, so a change of the series or of k shows here only
// after the marks are refreshed.
bool TfrmMain::AverageCurrent() const
{
    return m_averageToolTip.isEmpty();
}

// Copies the series as it is now, so it has to be called while the series still holds the values
// the average was computed from.
void TfrmMain::RecordAverage(int k)
{
    m_results->average = {ShareSeriesValues(), AverageSettings(k)};
}

// Callers record the file only after the series has been replaced or written, so that the copy
// equals what the file holds.
void TfrmMain::RecordFile(const QString &fileName)
{
    m_results->file = {ShareSeriesValues(), std::string()};
    m_results->fileName = fileName;
}

void TfrmMain::RecordOrigin(const QString &origin)
{
    m_results->origin = {ShareSeriesValues(), std::string()};
    m_results->originText = origin;
}

// The file comes before the origin, so a simulated series that was saved is named by its file. A
// series matching neither record, such as one just typed in, is called a series from the table.
QString TfrmMain::SeriesSource() const
{
    const auto values = SeriesValuesRead();
    if (m_results->file.Describes(values, std::string()))
        return m_results->fileName;
    if (m_results->origin.Describes(values, std::string()))
        return m_results->originText;
    return tr("serija iz tabele");
}
