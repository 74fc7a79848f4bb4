#pragma once
// The series editor dialog: a two-column grid of labelled values that the user types or edits.
#include <QDialog>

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

protected:
    void showEvent(QShowEvent *event) override;

private:
    void CreateGrid();

    slc::SeriesGridModel *m_grid = nullptr;
};
