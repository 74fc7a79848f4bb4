#pragma once
// The cells of the series editor's grid: a header row and value rows, each value row labelled
// with its value's index, and the value column that the user edits.
#include "series/lineseries.h"

#include <QAbstractTableModel>

#include <span>
#include <string>
#include <vector>

namespace slc {

// In grid terms row 0 is the header row and row r >= 1 holds the value of index r - 1. The view
// shows the header row as its horizontal header and the labels as its vertical header, so the
// model's own rows are the value rows and its one column is the value column.
class SeriesGridModel : public QAbstractTableModel {
    Q_OBJECT

public:
    // The most values a series holds, and the header row.
    static constexpr int MaxRowCount = int(MaxSeriesLength) + 1;

    explicit SeriesGridModel(QObject *parent = nullptr);

    // The row count, header row included.
    int RowCount() const { return int(m_cells.size()); }
    // Value rows added start empty; rows removed lose their cells.
    void SetRowCount(int rows);
    // Empties the value column and makes the grid the header row and one value row per text,
    // in one step.
    void SetValues(std::vector<std::string> texts);

    // Inserts `count` empty value rows at grid row `row` (1 to RowCount()); false, and nothing
    // changes, when the grid would hold more rows than a series has values.
    bool InsertRows(int row, int count);
    // Removes the value rows first .. first + count - 1; the rows below move up.
    void RemoveRows(int first, int count);
    // Writes `texts` into the value rows from grid row `row` on, adding rows as needed; false,
    // and nothing changes, when the grid would hold more rows than a series has values.
    bool WriteCells(int row, const std::vector<std::string> &texts);

    const std::string &Cell(int row) const { return m_cells[std::size_t(row)]; }
    void SetCell(int row, std::string text);
    // The value column from the header row down.
    const std::vector<std::string> &Column() const { return m_cells; }
    // The value column of the value rows.
    std::span<const std::string> ValueTexts() const { return std::span(m_cells).subspan(1); }

    // Grid row of a model index and back.
    static int GridRow(const QModelIndex &index) { return index.row() + 1; }
    QModelIndex CellIndex(int row) const { return index(row - 1, 0); }

    int rowCount(const QModelIndex &parent = QModelIndex()) const override;
    int columnCount(const QModelIndex &parent = QModelIndex()) const override;
    QVariant data(const QModelIndex &index, int role = Qt::DisplayRole) const override;
    bool setData(const QModelIndex &index, const QVariant &value, int role = Qt::EditRole) override;
    Qt::ItemFlags flags(const QModelIndex &index) const override;
    QVariant headerData(int section, Qt::Orientation orientation,
                        int role = Qt::DisplayRole) const override;

private:
    // Column 1 of every grid row; the header row's cell is never shown, and stays empty because
    // every use clears it (it is the empty first line of a saved file).
    std::vector<std::string> m_cells;
};

} // namespace slc
