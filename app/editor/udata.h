#pragma once
// The series editor dialog: a two-column grid of labelled values that the user types or edits.
#include <QDialog>

#include <string>
#include <vector>

class QAction;
class QMenu;
class QPushButton;
class QTableView;

namespace slc {
class SeriesGridModel;
}

class TfrmData : public QDialog {
    Q_OBJECT

public:
    explicit TfrmData(QWidget *parent = nullptr);

    QPushButton *btnOk = nullptr;
    QTableView *StringGrid = nullptr;
    QPushButton *btnCancel = nullptr;
    QPushButton *btnNova = nullptr;

    // The grid's cells; they outlive each use of the dialog.
    slc::SeriesGridModel &Grid() const { return *m_grid; }

    // Appends a value row and makes it the current one; beeps instead when the grid already
    // holds as many values as a series can.
    void btnNovaClick();
    // Appends an empty value row; beeps and returns false instead when the grid is full.
    bool AppendRow();

    // The grid's own commands, in its context menu and on their keys.
    QAction *CopyAction = nullptr;     // "Kopiraj", Ctrl+C: the selected cells, one per line
    // "Nalepi", Ctrl+V: the clipboard's lines from the current row; a table (several columns
    // or a header) through the import dialog.
    QAction *PasteAction = nullptr;
    QAction *InsertAction = nullptr;   // "Umetni vrednost", Ctrl+Insert: an empty row above
    QAction *DeleteAction = nullptr;   // "Obrisi redove", Ctrl+Delete: the selected rows
    QMenu *GridMenu() const { return m_gridMenu; }

    void CopyCells();
    void PasteCells();
    void InsertRow();
    void DeleteRows();

    // Closes the dialog with OK only when every value cell holds a number; otherwise shows the
    // error box and leaves the dialog open on the first cell that does not, its text selected.
    void accept() override;

protected:
    void showEvent(QShowEvent *event) override;

private:
    void CreateGrid();
    void CreateGridCommands();
    // Grid rows of the selected cells, ascending; the current row when nothing is selected.
    std::vector<int> SelectedRows() const;
    void MakeCurrent(int row);
    void EditWithTextSelected(int row);
    // A pasted table goes through the import dialog, whose OK writes its column's values.
    void PasteTable(const QString &text);
    // Writes `texts` into the value rows from the current row on (after the last row when there
    // is none) and selects them; beeps instead when the grid would grow past a series.
    void WriteFromCurrentRow(const std::vector<std::string> &texts);

    QMenu *m_gridMenu = nullptr;

    slc::SeriesGridModel *m_grid = nullptr;
};
