#pragma once
// The window "Detalji testiranja": the randomness report of the current series as a summary of
// every test ("Pregled", the first tab), a table per test, a periodogram and a correlogram, copied
// as text or saved as text, CSV or JSON. Figures that follow from the values alone are kept per
// series; the slow ones of a long series are computed on another thread and shown when ready.
#include "analysis/report.h"

#include <QFutureWatcher>
#include <QSize>
#include <QStringList>
#include <QWidget>
#include <span>
#include <vector>

class QBarSet;
class QChartView;
class QDoubleSpinBox;
class QLabel;
class QLineSeries;
class QScatterSeries;
class QPushButton;
class QSpinBox;
class QTabWidget;
class QTableWidget;

class TfrmDetalji : public QWidget {
    Q_OBJECT

public:
    // A window of its own above `owner`, not modal.
    explicit TfrmDetalji(QWidget *owner);
    ~TfrmDetalji() override;

    // Shows the report of `values` under `settings` (the correlogram's M is this window's own).
    // Computes nothing when the values and the settings are those shown already.
    void ShowReport(std::span<const double> values, const slc::ReportSettings &settings);
    // Where the series came from, for the heading of the report copied or saved.
    void SetReportSource(const QString &source);
    // The transformations the series went through since it was made, for the "Serija" section;
    // the next ShowReport shows them.
    void SetReportHistory(const std::vector<slc::Transformation> &history);
    const slc::RandomnessReport &Report() const { return m_report; }
    // The figures kept for the series shown, and whether the slow ones are being computed.
    const slc::ReportCache &Cache() const { return m_cache; }
    bool Computing() const { return m_computing; }

    // The size it opens at until the user gives it another: wide enough for every column of
    // "Pregled", and within a screen of 1366 x 768 with its title bar and a panel.
    static constexpr QSize DefaultSize{1180, 660};
    // A series longer than this has its slow figures computed off the window's thread.
    static constexpr std::size_t SlowFrom = 4096;

    QTabWidget *tabTestovi = nullptr;
    // "Pregled": one row per test, with the decisions at this window's own alpha.
    QTableWidget *tblPregled = nullptr;
    QDoubleSpinBox *speAlfaPregleda = nullptr;
    QLabel *lblHolm = nullptr;
    QChartView *Periodogram = nullptr;
    // One table per section of the report, in its order; a section with lists has a second
    // table of them by lag.
    std::vector<QTableWidget *> Tables;
    QChartView *Korelogram = nullptr;
    QSpinBox *speBrojPomaka = nullptr;
    QPushButton *btnKopiraj = nullptr;
    QPushButton *btnSnimiIzvestaj = nullptr;

    void btnKopirajClick();
    void btnSnimiIzvestajClick();

private:
    void CreateChart();
    QWidget *CreateSummaryPage();
    void CreatePeriodogram();
    void Rebuild();
    void FillTables();
    void FillChart();
    void FillSummary();
    void FillPeriodogram();
    void ComputeSlowFigures();

    std::vector<double> m_values;
    slc::ReportSettings m_settings;
    slc::RandomnessReport m_report;
    std::string m_source;
    std::vector<slc::Transformation> m_history;
    bool m_shown = false;
    slc::ReportCache m_cache;
    QFutureWatcher<slc::ReportCache::Parts> m_slow;
    bool m_computing = false;

    QBarSet *m_barsR = nullptr;
    QBarSet *m_barsCyclic = nullptr;
    QBarSet *m_barsPacf = nullptr;
    QLineSeries *m_ordinates = nullptr;
    QScatterSeries *m_peak = nullptr;
    QLineSeries *m_bandUpper = nullptr;
    QLineSeries *m_bandLower = nullptr;
};

namespace slc {

enum class ReportFileFormat { Text, Csv, Json };

// The filters of the report's save dialog, in the order of ReportFileFormat.
QStringList ReportFileFilters();

// The format of a report file: its extension when that is .txt, .csv or .json (any letter case),
// otherwise the filter chosen in the dialog.
ReportFileFormat ReportFormatOf(const QString &fileName, const QString &filter);

// Writes the report in `format` as `fileName`, replacing an existing file only once the whole of
// it is on disk. Throws EFileError with the text of the error box when it cannot.
void SaveReportFile(const QString &fileName, ReportFileFormat format, const RandomnessReport &report);

} // namespace slc
