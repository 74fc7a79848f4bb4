#pragma once
// "Uvoz podataka": one column of a delimited text or of a spreadsheet's sheet becomes a series.
// Every choice is preset to what was detected and may be changed; a preview of the first rows
// marks the chosen column and each cell that will be skipped or fail, and a line says what OK
// will bring in.
#include "series/importfile.h"

#include <QDialog>
#include <QString>

#include <vector>

class QCheckBox;
class QComboBox;
class QLabel;
class QPushButton;
class QTableWidget;

namespace slc {

// The open dialog's filters of the files the import takes.
QStringList ImportFileFilters();

// Whether a dropped file goes to the import: a spreadsheet always, a text file (.csv, .tsv,
// .txt) when the series file reader refuses it.
bool IsSpreadsheetName(const QString &fileName);
bool IsTableTextName(const QString &fileName);

// The missing-cell policy of the last import, kept in the settings ("import/missing").
MissingCells RememberedMissingCells();
void RememberMissingCells(MissingCells missing);

class ImportDialog : public QDialog {
    Q_OBJECT

public:
    // A file's bytes, named by `fileName`. Throws ImportError when a spreadsheet's sheets cannot
    // be listed (an encrypted or broken file), so no dialog opens on it.
    ImportDialog(const QString &fileName, ImportBytes file, QWidget *parent = nullptr);
    // A pasted text: no file and no sheet.
    explicit ImportDialog(const QString &pastedText, QWidget *parent = nullptr);

    QLabel *lblFile = nullptr;
    QComboBox *cmbSheet = nullptr;
    QComboBox *cmbDelimiter = nullptr;
    QComboBox *cmbDecimal = nullptr;
    QCheckBox *chbHeader = nullptr;
    QComboBox *cmbColumn = nullptr;
    QComboBox *cmbMissing = nullptr;
    QLabel *lblDates = nullptr;
    QCheckBox *chbReverse = nullptr;
    QTableWidget *tblPreview = nullptr;
    QLabel *lblSummary = nullptr;
    QPushButton *btnOk = nullptr;
    QPushButton *btnCancel = nullptr;

    const ImportPreview &Preview() const { return m_preview; }
    // What OK brings in, in the series' order; empty while the import fails.
    std::vector<double> Values() const;

    // Closes with OK only when the import succeeds (the missing-cell policy is then remembered);
    // otherwise shows its error in the error box and stays open.
    void accept() override;

private:
    ImportDialog(const QString &fileName, ImportBytes file, bool pasted, QWidget *parent);
    void CreateControls(bool pasted);
    void Refresh();
    void ShowChoices();
    void ShowTable();
    QString SummaryText() const;

    ImportBytes m_file;
    std::vector<std::string> m_sheets;
    SheetChoice m_sheet;
    ImportOptions m_options;
    // The reverse box follows the dates until the user sets it.
    bool m_reverseSet = false;
    bool m_reverse = false;
    ImportPreview m_preview;
};

} // namespace slc
