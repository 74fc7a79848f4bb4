// The series commands of the main window: new series, edit, open and save.
#include "umain.h"

#include "platform/interaction.h"
#include "app/editor/seriesgridmodel.h"
#include "app/importdialog/importdialog.h"
#include "series/seriesdisk.h"
#include "series/seriesfile.h"
#include "app/window/statusline.h"
#include "series/seriesvalues.h"
#include "app/editor/udata.h"
#include "app/window/seriesundo.h"

#include <QApplication>
#include <QDropEvent>
#include <QFileInfo>
#include <QMimeData>
#include <QUrl>
#include <string>
#include <vector>

namespace {

// Shows the editor modally; true when the user closed it with OK (Cancel, Esc and the close
// box all count as not OK).
bool EditorAccepted(TfrmData *editor)
{
    return slc::Interaction::Current().ExecDialog(editor) == QDialog::Accepted;
}

} // namespace

void TfrmMain::ReplaceSeries(const std::vector<double> &values, bool keepMovingAverage)
{
    if (!keepMovingAverage)
        Series2.ClearPoints();
    slc::ReplacePoints(Series1, values);
    // Every reader takes n from here; a series never holds more values than it counts.
    SeriesLength = static_cast<std::uint16_t>(values.size());
}

void TfrmMain::btnNewClick()
{
    frmData->Grid().SetValues({std::string()});
    if (!EditorAccepted(frmData))
        return;
    RunSeriesStep(tr("novu seriju"), SeriesOrigin::Typed, [this] {
        LoadSeriesFromGrid();
        EnableAnalysis();
    });
    SetEditedStatus();
}

void TfrmMain::btnShowClick()
{
    frmData->Grid().SetValues(slc::SeriesTexts(Series1, SeriesLength));
    if (!EditorAccepted(frmData))
        return;
    RunSeriesStep(tr("izmenu serije"), SeriesOrigin::Edited, [this] { LoadSeriesFromGrid(); });
    SetEditedStatus();
}

void TfrmMain::SetEditedStatus()
{
    const QString stale = StaleResultsStatus();
    SetStatus(stale.isEmpty() ? slc::EditedStatus(SeriesLength) : stale);
}

void TfrmMain::LoadSeriesFromGrid()
{
    // Every cell is converted before the store changes, so a bad cell leaves the series, its
    // count and the chart as they were. The moving average stays drawn.
    ReplaceSeries(slc::SeriesValues(frmData->Grid().ValueTexts()), true);
}

void TfrmMain::btnLoadClick()
{
    const QString fileName = slc::Interaction::Current().GetOpenFileName();
    if (fileName.isEmpty())
        return;
    OpenChosenFile(fileName);
}

void TfrmMain::OpenChosenFile(const QString &fileName)
{
    // The series reader would refuse a spreadsheet as binary; what the user wants is its column.
    if (slc::IsSpreadsheetName(fileName))
        ImportFile(fileName);
    else
        LoadSeriesFromFile(fileName);
}

void TfrmMain::LoadSeriesFromFile(const QString &fileName)
{
    // The whole file is read and converted first: a file that cannot be opened, or a bad line,
    // changes nothing.
    const QString name = QFileInfo(fileName).fileName();
    slc::SeriesTextInfo info;
    std::vector<double> values;
    try {
        values = slc::LoadSeriesFile(fileName, info);
    } catch (...) {
        m_failureStatus = slc::OpenFailedStatus(name, info.line);
        throw;
    }
    RunSeriesStep(tr("otvaranje fajla"), SeriesOrigin::Generated, [this, &values] {
        ReplaceSeries(values, false);
        EnableAnalysis();
    });
    RememberFile(fileName);
    RecordFile(name);
    SetSeriesStatus(slc::OpenedStatus(name, values.size(), QString::fromStdString(info.header)));
}

void TfrmMain::OpenFile(const QString &fileName)
{
    RunCommand([this, fileName] { OpenChosenFile(fileName); });
}

namespace {

// The one local file a drag carries, or an empty name when it carries anything else: several
// things, a folder, a remote address, a name that is no file, or no address at all.
QString DraggedFile(const QMimeData *data)
{
    const QList<QUrl> urls = data->urls();
    if (urls.size() != 1 || !urls.front().isLocalFile())
        return QString();
    const QString path = urls.front().toLocalFile();
    return QFileInfo(path).isFile() ? path : QString();
}

// No command is running and no modal dialog is open, so a new command may start.
bool Idle(bool commandRunning)
{
    return !commandRunning && !QApplication::activeModalWidget();
}

} // namespace

void TfrmMain::dragEnterEvent(QDragEnterEvent *event)
{
    if (Idle(m_commandRunning) && !DraggedFile(event->mimeData()).isEmpty())
        event->acceptProposedAction();
    else
        event->ignore();
}

void TfrmMain::dropEvent(QDropEvent *event)
{
    const QString fileName = DraggedFile(event->mimeData());
    if (!Idle(m_commandRunning) || fileName.isEmpty()) {
        event->ignore();
        return;
    }
    event->acceptProposedAction();
    // The drag's source waits until the drop returns, so the file is opened (and a failure
    // shown in its box) only afterwards; a command that began in between wins.
    QMetaObject::invokeMethod(this, [this, fileName] {
        if (Idle(m_commandRunning))
            OpenDroppedFile(fileName);
    }, Qt::QueuedConnection);
}

void TfrmMain::btnSaveClick()
{
    // The values are staged in the editor's grid, whose value column is the file's lines; the
    // header row's empty cell is the empty first line.
    frmData->Grid().SetValues(slc::SeriesTexts(Series1, SeriesLength));
    const QString fileName = slc::Interaction::Current().GetSaveFileName();
    if (fileName.isEmpty())
        return;
    const QString name = QFileInfo(fileName).fileName();
    m_failureStatus = slc::SaveFailedStatus(name);
    slc::SaveSeriesFile(fileName, frmData->Grid().Column());
    if (m_userSeries)
        m_userSeries->saved = true;
    m_saved = true;
    RememberFile(fileName);
    RecordFile(name);
    SetStatus(slc::SavedStatus(name, SeriesLength));
}
