/*
 * Qt table model over one vector of strings whose first element is the header row's cell, so grid
 * row r lies at m_cells[r] but is model row r - 1 to the view. Changes in the number of rows are
 * announced to the view in model rows around the change to the vector, and cell writes are
 * followed by dataChanged. An edit in the view arrives through setData and ends in SetCell, while
 * WriteCells grows the grid through SetRowCount before it writes a block.
 */
#include "seriesgridmodel.h"

#include <algorithm>

namespace slc {

namespace {

// The value column is a few dozen characters wide and elides the rest, but the view lays out
// the whole text of a cell on every repaint: a megabyte pasted into one cell took most of a
// second a repaint. The view is shown a prefix; the editor, copy and OK read the whole cell.
constexpr std::size_t DisplayedBytes = 1000;

} // namespace

// Starts with the header cell alone, which ValueTexts needs in order to skip one element.
SeriesGridModel::SeriesGridModel(QObject *parent) : QAbstractTableModel(parent), m_cells(1) {}

void SeriesGridModel::SetRowCount(int rows)
{
    rows = std::clamp(rows, 1, MaxRowCount);
    const int old = RowCount();
    if (rows > old) {
        // Qt takes the first and last new model row, both inclusive: growing from 3 to 5 grid rows
        // adds model rows 2 to 3.
        beginInsertRows(QModelIndex(), old - 1, rows - 2);
        m_cells.resize(std::size_t(rows));
        endInsertRows();
    } else if (rows < old) {
        beginRemoveRows(QModelIndex(), rows - 1, old - 2);
        m_cells.resize(std::size_t(rows));
        endRemoveRows();
    }
}

void SeriesGridModel::SetValues(std::vector<std::string> texts)
{
    beginResetModel();
    // One place is kept for the header cell inserted next; texts beyond the limit are dropped.
    texts.resize(std::min<std::size_t>(texts.size(), MaxRowCount - 1));
    texts.insert(texts.begin(), std::string());
    m_cells = std::move(texts);
    endResetModel();
}

bool SeriesGridModel::InsertRows(int row, int count)
{
    if (count <= 0)
        return true;
    if (RowCount() + count > MaxRowCount)
        return false;
    // RowCount() itself is allowed and appends; 0 becomes 1, so the header cell stays first.
    row = std::clamp(row, 1, RowCount());
    beginInsertRows(QModelIndex(), row - 1, row + count - 2);
    m_cells.insert(m_cells.begin() + row, std::size_t(count), std::string());
    endInsertRows();
    return true;
}

void SeriesGridModel::RemoveRows(int first, int count)
{
    first = std::max(first, 1);
    // A first row past the end makes the count zero or negative, and nothing is removed.
    count = std::min(count, RowCount() - first);
    if (count <= 0)
        return;
    beginRemoveRows(QModelIndex(), first - 1, first + count - 2);
    m_cells.erase(m_cells.begin() + first, m_cells.begin() + first + count);
    endRemoveRows();
}

bool SeriesGridModel::WriteCells(int row, const std::vector<std::string> &texts)
{
    row = std::max(row, 1);
    // Summed in long long so that a huge paste cannot overflow int, and tested before any cell
    // changes.
    const long long needed = (long long)(row) + (long long)(texts.size());
    if (needed > MaxRowCount)
        return false;
    if (needed > RowCount())
        SetRowCount(int(needed));
    for (std::size_t i = 0; i < texts.size(); ++i)
        m_cells[std::size_t(row) + i] = texts[i];
    if (!texts.empty())
        emit dataChanged(CellIndex(row), CellIndex(row + int(texts.size()) - 1));
    return true;
}

void SeriesGridModel::SetCell(int row, std::string text)
{
    m_cells[std::size_t(row)] = std::move(text);
    // The header cell has no model index, so writing it signals nothing.
    if (row > 0)
        emit dataChanged(CellIndex(row), CellIndex(row));
}

int SeriesGridModel::rowCount(const QModelIndex &parent) const
{
    return parent.isValid() ? 0 : RowCount() - 1;
}

int SeriesGridModel::columnCount(const QModelIndex &parent) const
{
    return parent.isValid() ? 0 : 1;
}

QVariant SeriesGridModel::data(const QModelIndex &index, int role) const
{
    if (!index.isValid() || (role != Qt::DisplayRole && role != Qt::EditRole))
        return QVariant();
    const std::string &cell = Cell(GridRow(index));
    // Only the display text is cut; a cut edit text would be written back into the cell.
    if (role == Qt::DisplayRole && cell.size() > DisplayedBytes)
        return QString::fromUtf8(cell.data(), qsizetype(DisplayedBytes));
    return QString::fromStdString(cell);
}

bool SeriesGridModel::setData(const QModelIndex &index, const QVariant &value, int role)
{
    if (!index.isValid() || role != Qt::EditRole)
        return false;
    SetCell(GridRow(index), value.toString().toStdString());
    return true;
}

Qt::ItemFlags SeriesGridModel::flags(const QModelIndex &index) const
{
    if (!index.isValid())
        return Qt::NoItemFlags;
    return Qt::ItemIsSelectable | Qt::ItemIsEnabled | Qt::ItemIsEditable;
}

QVariant SeriesGridModel::headerData(int section, Qt::Orientation orientation, int role) const
{
    if (role != Qt::DisplayRole)
        return QVariant();
    // The header row's cells stay empty; a value row's label is its value's index.
    if (orientation == Qt::Horizontal)
        return QString();
    // The section is the model row, so grid row 1 is labelled 0.
    return QString::number(section);
}

} // namespace slc
