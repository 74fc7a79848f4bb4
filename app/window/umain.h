#pragma once
// The main window: its controls, the series store it owns, and the handlers of every command.
#include "analysis/testrun.h"
#include "app/window/staleness.h"
#include "formula/tformulaevaluator.h"
#include "numeric/real6.h"
#include "series/lineseries.h"
#include "simulation/randomsource.h"
#include "transform/transformation.h"

#include <QMainWindow>
#include <array>
#include <cstdint>
#include <functional>
#include <memory>
#include <span>
#include <vector>

class QAction;
class QCheckBox;
class QFrame;
class QGroupBox;
class QLabel;
class QMenu;
class QMenuBar;
class QPlainTextEdit;
class QPushButton;
class QLineSeries;
class TfrmData;
class TfrmDetalji;
class QStatusBar;

namespace slc {
class HelpWindow;
class SeriesUndo;
struct SeriesState;
struct UserSeriesMark;
class SeriesChartView;
class SpinEdit;
class MaskEdit;
class ModelComboBox;
}

class TfrmMain : public QMainWindow {
    Q_OBJECT

public:
    explicit TfrmMain(QWidget *parent = nullptr);
    ~TfrmMain() override;

    QFrame *pnlTool = nullptr;
    QFrame *pnlBottom = nullptr;
    QFrame *pnlClient = nullptr;

    QPushButton *btnNew = nullptr;
    QPushButton *btnLoad = nullptr;
    QPushButton *btnShow = nullptr;
    QPushButton *btnSave = nullptr;
    QPlainTextEdit *MemoVars = nullptr;
    QPushButton *btnGenerator = nullptr;
    QLabel *Label5 = nullptr;
    slc::SpinEdit *speOBIM = nullptr;
    QPushButton *btnTestiraj = nullptr;
    QPushButton *btnSredine = nullptr;
    QLabel *lblK = nullptr;
    slc::SpinEdit *speK = nullptr;
    slc::ModelComboBox *cmbPodaci = nullptr;
    QLabel *Label10 = nullptr;
    slc::SpinEdit *speSum = nullptr;
    QGroupBox *grbTestovi = nullptr;
    QCheckBox *chbTestTR = nullptr;
    QCheckBox *chbTestTZ = nullptr;
    QCheckBox *chbTestCK = nullptr;

    QLabel *Label6 = nullptr;
    QLabel *Label8 = nullptr;
    slc::MaskEdit *medtAlfaR = nullptr;
    QLabel *Label4 = nullptr;
    QLabel *Label7 = nullptr;
    slc::MaskEdit *medtAlfaZ = nullptr;
    QLabel *Label1 = nullptr;
    slc::SpinEdit *medtK = nullptr;

    QGroupBox *grbOsnovniPodaci = nullptr;
    QFrame *Panel1 = nullptr;
    QGroupBox *grbRezultati = nullptr;
    QLabel *lblObim = nullptr;
    QLabel *lblMinMax = nullptr;
    QLabel *lblSredina = nullptr;
    QLabel *lblTrendS = nullptr;
    QLabel *lblTrend = nullptr;
    QLabel *lblSezonskaS = nullptr;
    QLabel *lblSezonska = nullptr;
    QLabel *lblCiklicneK = nullptr;

    // The status line: what the last command did; and the warning of many equal neighbours
    // beside the verdicts.
    QLabel *StatusText = nullptr;
    QLabel *TiesWarning = nullptr;

    // The chart draws the stores through these two; RefreshChart keeps them in step.
    slc::SeriesChartView *Chart = nullptr;
    QLineSeries *ChartSeries1 = nullptr;
    QLineSeries *ChartSeries2 = nullptr;

    QMenuBar *MainMenu = nullptr;
    QMenu *Podaci1 = nullptr;
    QAction *Novi1 = nullptr;
    QAction *Otvori1 = nullptr;
    QAction *Prikazi1 = nullptr;
    QAction *Snimi1 = nullptr;
    QAction *Uvezi1 = nullptr;
    QMenu *Testiranja1 = nullptr;
    QAction *Testiraj = nullptr;
    QAction *Pokretnasredina1 = nullptr;
    QAction *Detaljitestiranja1 = nullptr;
    QAction *Izlaz1 = nullptr;
    QMenu *Pomoc1 = nullptr;
    QAction *Uputstvo1 = nullptr;
    QAction *Oprogramu1 = nullptr;
    // Added to "Serija" after its described items: the files used, then undo and redo.
    QMenu *Skorasnjifajlovi1 = nullptr;
    QAction *Ponisti1 = nullptr;
    QAction *Ponovi1 = nullptr;
    // "Jezik": the interface language of the next start.
    QMenu *Jezik1 = nullptr;
    QAction *Srpski1 = nullptr;
    QAction *English1 = nullptr;
    // "Transformacije", between "Izlaz" and "Pomoc": each item replaces the series by a
    // transformation of it, as one undoable step.
    QMenu *Transformacije1 = nullptr;
    QAction *Razlike1 = nullptr;
    QAction *SezonskeRazlike1 = nullptr;
    QAction *Logaritam1 = nullptr;
    QAction *BoxCox1 = nullptr;
    QAction *LinearniTrend1 = nullptr;
    QAction *PolinomijalniTrend1 = nullptr;
    QAction *UkloniSredinu1 = nullptr;
    QAction *SezonskiProseci1 = nullptr;
    QAction *Standardizuj1 = nullptr;

    // The series editor dialog, created hidden right after the window; it lives as long.
    TfrmData *frmData = nullptr;
    // The details window, made when first opened; it lives as long as this window.
    TfrmDetalji *frmDetalji = nullptr;
    // The manual's window, made when first opened; it lives as long as this window.
    slc::HelpWindow *frmUputstvo = nullptr;

    // The series store: the values, the moving average, and the count every reader takes as n.
    slc::LineSeries Series1;
    slc::LineSeries Series2;
    std::uint16_t SeriesLength = 0;

    // The formula model's evaluator, and the simulator's random numbers (tests put fixed ones).
    slc::TFormulaEvaluator FormulaEvaluator1;
    std::unique_ptr<slc::RandomSource> Random = std::make_unique<slc::ClockRandomSource>();

    // The eight result labels, one for each line of a test run's result, in that order.
    std::array<QLabel *, slc::ResultLineCount> ResultLabels() const;

    void EnableAnalysis();
    // Makes `values` the series, and SeriesLength their count; the moving average of the old
    // series stays drawn only when asked to (the editor keeps it). Cannot fail, so a command
    // calls it once everything that can fail is behind it.
    void ReplaceSeries(const std::vector<double> &values, bool keepMovingAverage);
    void SimulateSeries();
    void LoadSeriesFromGrid();
    // The reader of "Otvori fajl" once the file is chosen: the file's values become the series.
    void LoadSeriesFromFile(const QString &fileName);
    // A file chosen in "Otvori fajl" or named on the command line: a spreadsheet (.xlsx, .ods)
    // goes to the import dialog, as a drop sends it; any other file to the series file reader.
    void OpenChosenFile(const QString &fileName);
    // Opens a named file as "Otvori fajl" would, as a command of its own: a failure shows the
    // error box, and the chart is refreshed once. The command line and a drop use it.
    void OpenFile(const QString &fileName);
    // A dropped file, as a command of its own: a spreadsheet, or a table text (.csv, .tsv, .txt)
    // that the series file reader refuses, goes to the import dialog; anything else opens as
    // "Otvori fajl" would open it.
    void OpenDroppedFile(const QString &fileName);
    // "Uvezi podatke...": a table file chosen in the open dialog, then the import dialog on it.
    void Uvezi1Click();
    // The import dialog on the file `fileName`; its OK imports the values it shows.
    void ImportFile(const QString &fileName);
    // The one step of an import: `values` become the series as an opened file's do (the moving
    // average cleared, the analysis commands enabled); `fileName` names it in the exit's question.
    // Cannot fail.
    void ImportSeries(const std::vector<double> &values, const QString &fileName);
    slc::Real6 SeriesMean();
    slc::Real6 TurningPointStatistic();
    slc::Real6 RiseStatistic();
    slc::Real6 CyclicCorrelation(std::uint16_t m);
    void MovingAverage(std::uint16_t k);

    void btnGeneratorClick();
    void btnTestirajClick();
    void FormCreate();
    void btnSredineClick();
    void btnLoadClick();
    void btnNewClick();
    void btnShowClick();
    void btnSaveClick();
    void Izlaz1Click();
    void Detaljitestiranja1Click();
    // The manual: from the menu at its beginning, by F1 at the focused control's section.
    void Uputstvo1Click();
    void Oprogramu1Click();
    // Remembers `language` ("sr", "en") for the next start and tells the user so.
    void LanguageClick(const QString &language);
    // Opens the manual's window at `anchor` (the beginning when empty).
    void ShowHelp(const QString &anchor);

    // The one-line tooltip of a control of this window, by its objectName(); empty for none.
    static QString ControlHint(const QString &objectName);

    // What a test run reads from the controls: the check boxes, both alpha fields and m.
    slc::TestRunSettings TestSettings() const;
    // Shows the current series and settings in the details window, when it is open.
    void RefreshDetails();

    // Shows which results describe the current series and settings: the others greyed with
    // their notice, the verdicts' figures, the ties warning, the moving average's legend entry
    // and the file's name in the title. Every command ends with it, and so does a change of a
    // setting.
    void RefreshResultMarks();
    void SetStatus(const QString &text);
    // What the shown results were computed from.
    slc::WindowResults &Results();
    // Where the current series came from, in words: the file that holds it, or the command that
    // made it.
    QString SeriesSource() const;
    // The moving average drawn describes the current series and k.
    bool AverageCurrent() const;
    // What a series step leaves as the series: the same series (a moving average), one that is
    // no work of the user's (simulated, opened), or the user's own (typed, edited, imported),
    // which the exit asks about until it is saved.
    enum class SeriesOrigin { Kept, Generated, Typed, Edited, Imported, Transformed };
    // Runs `change`, a command that replaces or changes the series, as one undoable step named
    // `name` (the menu then reads "Ponisti simulaciju" for "simulaciju"); an import command
    // calls it with SeriesOrigin::Imported and the file's name as `sourceFile`. A change that
    // throws pushes no step, unless `stepEvenIfFailed` (a moving average clears the old line
    // before it can fail).
    void RunSeriesStep(const QString &name, SeriesOrigin origin, const std::function<void()> &change,
                       bool stepEvenIfFailed = false, const QString &sourceFile = QString());
    slc::SeriesUndo &SeriesSteps() const { return *m_undo; }
    // The exit's one question: about the current series when it is unsaved work of the user's,
    // else about the newest such series a step holds; empty when there is none.
    QString ExitQuestion() const;
    // The state a step restores, and putting one in place (the chart follows at the command's end).
    slc::SeriesState CaptureSeriesState() const;
    void RestoreSeriesState(const slc::SeriesState &state);
    // Opens one of "Skorasnji fajlovi" as "Otvori fajl" would, or in the import dialog when it
    // was imported; a file gone is taken off the list.
    void OpenRecentFile(const QString &fileName);
    void PonistiClick();
    void PonoviClick();

    // The items of "Transformacije" in their order.
    std::array<QAction *, 9> TransformActions() const;
    // The transformations applied since the series was simulated, typed, opened or imported.
    const std::vector<slc::Transformation> &SeriesTransformations() const { return m_transformations; }
    // An item of "Transformacije": its dialog (when it has parameters), then the transformation.
    void TransformClick(slc::TransformKind kind);
    // `t` on the current series as one step; a refusal leaves everything as it was.
    void ApplyTransformation(slc::Transformation t);

    // Pushes each store that changed since the last call into its chart series and rescales
    // the axes; every command ends with it, so the chart repaints once per command.
    void RefreshChart();

protected:
    // Asks before a series of the user's that was never saved would be lost, and remembers the
    // window's place when it closes.
    void closeEvent(QCloseEvent *event) override;
    // One local file dropped on the window is opened; anything else, and any drop while a
    // command (with its modal dialog) is running, is refused.
    void dragEnterEvent(QDragEnterEvent *event) override;
    void dropEvent(QDropEvent *event) override;
    // Tells the manual's F1 from a click in the menu.
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void CreateControls();
    void CreateToolPanel();
    void CreateTestGroup();
    void CreateBottomPanel();
    void CreateChart();
    void CreateStatusLine();
    // The series' values as every reader takes them: the first SeriesLength points.
    std::span<const double> SeriesValuesRead() const;
    slc::ValuesRead ShareSeriesValues() const;
    // The status of a command that replaced the series: its own text, and the notice when
    // results of an earlier series are left standing.
    void SetSeriesStatus(const QString &text);
    // The status line's notice of results left standing that no longer describe the series or
    // the settings; empty when every result shown does.
    QString StaleResultsStatus() const;
    void RecordAverage(int k);
    void SetEditedStatus();
    void RecordFile(const QString &fileName);
    void RecordOrigin(const QString &origin);
    void CreateMenu();
    void CreateHelpMenu();
    void CreateTransformMenu();
    // The history in words ("log, razlike 1"), as the title and the exit's question name it.
    QString TransformationsText() const;
    void SetToolTips();
    void SetTabOrder();
    void BindCommands();
    void ConnectDetails();
    void DisconnectDetails();
    void CreateSafetyNets();
    void RefreshRecentMenu(const QStringList &files);
    // Puts a file opened or saved (or, `imported`, read by the import dialog) first in
    // "Skorasnji fajlovi".
    void RememberFile(const QString &fileName, bool imported = false);
    // "Snimi Seriju" for the exit's question: the series asked about is brought back as undo or
    // redo would when it is not current; a save cancelled or failed puts back the series that was
    // in place. True when it was saved.
    bool SaveUnsavedSeries();
    void RunCommand(void (TfrmMain::*handler)());
    void RunCommand(const std::function<void()> &command);

    bool m_commandRunning = false;
    bool m_helpByKey = false;
    // What the shown results were computed from.
    std::unique_ptr<slc::WindowResults> m_results;
    // The status a command leaves when it fails, set as it starts.
    QString m_failureStatus;
    // The legend entry's notice while the moving average is stale, else empty.
    QString m_averageToolTip;
    std::unique_ptr<slc::SeriesUndo> m_undo;
    // The current series' mark when it is the user's own work; shared with the steps that hold it.
    std::shared_ptr<slc::UserSeriesMark> m_userSeries;
    // The series' transformations since it was made, the file it came from before the first of
    // them, and where in the list the editor changed it ("izmenjena" after that many).
    std::vector<slc::Transformation> m_transformations;
    QString m_transformedFrom;
    std::vector<std::size_t> m_editedAt;
    // Set by a save that ran to its end.
    bool m_saved = false;
    // The controls' signals that refresh the details window, cut as the window goes.
    std::vector<QMetaObject::Connection> m_detailsConnections;
};
