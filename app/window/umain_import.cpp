// The import commands of the main window: "Uvezi podatke..." and the drop of a table file.
#include "umain.h"

#include "app/importdialog/importdialog.h"
#include "numeric/errors.h"
#include "platform/interaction.h"
#include "series/importfile.h"
#include "series/seriesdisk.h"
#include "series/seriesfile.h"

#include <QDialog>
#include <QFileInfo>

void TfrmMain::Uvezi1Click()
{
    const QString fileName = slc::Interaction::Current().GetOpenFileName(slc::ImportFileFilters());
    if (fileName.isEmpty())
        return;
    ImportFile(fileName);
}

void TfrmMain::ImportFile(const QString &fileName)
{
    // A file that cannot be read, or a spreadsheet whose sheets cannot be listed, fails here with
    // its error box and no dialog.
    slc::ImportDialog dialog(fileName, slc::ReadImportFile(fileName), this);
    if (slc::Interaction::Current().ExecDialog(&dialog) != QDialog::Accepted)
        return;
    ImportSeries(dialog.Values(), QFileInfo(fileName).fileName());
    RememberFile(fileName, true);
}

void TfrmMain::ImportSeries(const std::vector<double> &values, const QString &fileName)
{
    RunSeriesStep(tr("uvoz"), SeriesOrigin::Imported, [this, &values] {
        ReplaceSeries(values, false);
        EnableAnalysis();
    }, false, fileName);
}

namespace {

// Whether the series file reader takes the file; a file it cannot open, or that is no text,
// counts as taken, so that "Otvori fajl" shows why.
bool IsSeriesFile(const QString &fileName)
{
    try {
        slc::LoadSeriesFile(fileName);
    } catch (const slc::EFileError &) {
        return true;
    } catch (const slc::ENotText &) {
        return true;
    } catch (const slc::Error &) {
        return false;
    }
    return true;
}

} // namespace

void TfrmMain::OpenDroppedFile(const QString &fileName)
{
    RunCommand([this, fileName] {
        if (slc::IsSpreadsheetName(fileName)
            || (slc::IsTableTextName(fileName) && !IsSeriesFile(fileName)))
            ImportFile(fileName);
        else
            LoadSeriesFromFile(fileName);
    });
}
