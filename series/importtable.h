#pragma once
// Bringing a series in from a table of cells: the options and the result that the delimited text
// reader and the spreadsheet reader share, and the one function that picks the column.
//
// A reader turns its bytes into an ImportTable (cells as UTF-8 text, a spreadsheet's numeric
// cells also as their number); ReadColumn and PreviewColumn then apply the header, decimal
// separator, column and missing-cell choices the same way for every kind of file. Every failure
// is an ImportError (an slc::Error) whose what() is the message for the user.
#include "numeric/errors.h"

#include <cstddef>
#include <cstdint>
#include <optional>
#include <utility>
#include <string>
#include <string_view>
#include <vector>

namespace slc {

enum class Delimiter { Detect, Comma, Semicolon, Tab, Whitespace };
enum class DecimalMark { Detect, Point, Comma };
enum class HeaderRow { Detect, Yes, No };
// What a cell of the column that is empty, missing (a short row) or not a number does: the row
// is skipped and counted, or the whole import fails naming the row.
enum class MissingCells { Skip, Fail };
// How the bytes of a text file were read.
enum class TextEncoding { Utf8, Utf8Bom, Utf16LE, Utf16BE, Windows1250 };

struct ImportOptions {
    Delimiter delimiter = Delimiter::Detect;   // text files only
    DecimalMark decimal = DecimalMark::Detect;
    HeaderRow header = HeaderRow::Detect;
    // The column: columnNumber (1-based) when it is not 0; otherwise the header cell equal to
    // columnName (spaces around it ignored; exact, then ASCII case-insensitive); when both are
    // unset the detected column (the first numeric column that is not a running index, whole
    // numbers rising by one, nor a column of years, such as 1871, 1871.5, 1872).
    // A detected decimal mark is the chosen column's own: its cells that read only with a
    // comma against those that read only with a point ("12,5" against "12.5"); on a tie, a
    // comma when the file's delimiter is ";" and cells such as "1,444" read both ways, else
    // what the other cells of the first rows say.
    int columnNumber = 0;
    std::string columnName;   // UTF-8
    MissingCells missing = MissingCells::Skip;
};

// The choices in force for one read: each one either given in ImportOptions or detected.
struct ImportChoices {
    TextEncoding encoding = TextEncoding::Utf8;   // text files only
    Delimiter delimiter = Delimiter::Comma;       // text files only; never Detect
    DecimalMark decimal = DecimalMark::Point;     // never Detect
    bool header = false;
    int column = 1;                               // 1-based
};

// A column of dates, so that a caller can offer to reverse a series whose newest value comes
// first. Recognised cells: yyyy-mm-dd (anything after a following space or "T" is ignored),
// yyyy-mm, dd.mm.yyyy with or without a final ".", dd/mm/yyyy; day and month may have one digit.
struct DateColumn {
    int column = 0;              // 1-based; 0 when the table has no date column
    std::string name;            // its header text, when there is a header
    bool newestFirst = false;    // the dates never rise from one row to the next, and fall overall
};

// How many rows a result lists by number; the rest are only counted.
inline constexpr std::size_t kListedSkippedRows = 20;

struct ImportResult {
    std::vector<double> values;           // each a Real6 value, in the order of the rows
    std::string columnName;               // the header text of the column; "" without a header
    ImportChoices choices;
    std::vector<std::size_t> skippedRows; // 1-based row numbers, the first kListedSkippedRows
    std::size_t skippedCount = 0;         // all skipped rows
    DateColumn dates;
    // The column's text cells by the decimal mark they are written with: those read with the
    // mark in force that would read otherwise, or not at all, with the other one ("1,5", and
    // "1,444" read as 1.444 or 1444), and those that are numbers only with the other mark (they
    // are skipped, or fail). Whole numbers, which read alike either way, are in neither count.
    std::size_t markCells = 0;
    std::size_t otherMarkCells = 0;
};

// A failure of an import. `row` (1-based) and `column` (1-based) are 0 when the failure is not
// about one cell; `cell` is the cell's text (shortened when long).
class ImportError : public Error {
public:
    explicit ImportError(const std::string &message, std::size_t row = 0, int column = 0,
                         std::string cell = {})
        : Error(message), m_row(row), m_column(column), m_cell(std::move(cell)) {}
    std::size_t Row() const { return m_row; }
    int Column() const { return m_column; }
    const std::string &Cell() const { return m_cell; }

private:
    std::size_t m_row;
    int m_column;
    std::string m_cell;
};

// Bounds on what a file may make, checked before memory is taken for it.
inline constexpr std::size_t kMaxTableRows = 1048576;
inline constexpr std::size_t kMaxTableCells = 4194304;
// The text of all cells together: a long text repeated in many cells must not fill the memory.
inline constexpr std::size_t kMaxTableText = std::size_t{256} << 20;

// Rows of cells, compactly: one text buffer and 24 bytes a cell. Rows may differ in length.
class ImportTable {
public:
    std::size_t RowCount() const { return m_rowStart.size(); }
    std::size_t CellCount(std::size_t row) const;
    std::size_t Width() const { return m_width; }   // the longest row's cell count
    std::size_t TotalCells() const { return m_cells.size(); }
    // "" for a cell past the end of its row.
    std::string_view Text(std::size_t row, std::size_t column) const;
    // A spreadsheet's numeric cell (a Real6 value); nullopt for a text or missing cell.
    std::optional<double> Number(std::size_t row, std::size_t column) const;

    // Building, row by row. Each throws ImportError past kMaxTableRows, kMaxTableCells or
    // kMaxTableText.
    void BeginRow();
    void AddText(std::string_view text);
    void AddNumber(double value, std::string_view text);

private:
    struct CellRef {
        std::uint64_t offset;
        std::uint32_t size;
        bool hasNumber;
        double number;
    };
    void AddCell(std::string_view text, bool hasNumber, double number);

    std::string m_text;
    std::vector<CellRef> m_cells;
    std::vector<std::uint32_t> m_rowStart;
    std::size_t m_width = 0;
};

// The error of a table whose text passes kMaxTableText.
ImportError TableTextTooLong();

// What becomes of one cell of the chosen column.
enum class CellFate { Header, Used, Skipped, Fails, Blank /* a row with no text at all */ };

struct ImportPreview {
    ImportChoices choices;
    std::vector<std::string> columnNames;        // one per column: its header text, or "" 
    std::vector<std::vector<std::string>> rows;  // the first kPreviewRows rows, cells as text
    std::vector<CellFate> fates;                 // per row of `rows`, the chosen column's cell
    DateColumn dates;
    std::optional<ImportResult> result;          // the whole import, when it succeeds
    std::string error;                           // otherwise its message
};
inline constexpr std::size_t kPreviewRows = 100;

// The values of one column of `table`. `choices` carries what the reader already settled
// (encoding, delimiter); the decimal mark, header row and column are taken from `options` or
// detected here and returned in the result. Rows whose cells are all empty are passed over
// without notice. Throws ImportError: the column does not exist, a cell fails under
// MissingCells::Fail ("Red 17, kolona \"Vrednost\": \"abc\" nije broj"), a number beyond Real6,
// no value at all, or more than 65535 values.
ImportResult ReadColumn(const ImportTable &table, const ImportOptions &options,
                        ImportChoices choices);

// The same read, never throwing: the first rows, each cell's fate, and the result or the error.
ImportPreview PreviewColumn(const ImportTable &table, const ImportOptions &options,
                            ImportChoices choices);

// Whether `table` has a column whose first rows are mostly numbers, two at least: what makes a
// sheet worth presetting in place of a sheet of notes.
bool HasNumericColumn(const ImportTable &table);

// Serbian counts: 1, 21, 31 ... (not 11) take one form of a noun; 2-4, 22-24 ... (not 12-14)
// another; the rest a third. The texts that count something choose their pattern by it.
enum class CountForm { One, Few, Many };
CountForm CountFormOf(std::size_t count);

// The detected date column of `table` (rows after the header when `header`).
DateColumn FindDateColumn(const ImportTable &table, bool header);

// The cell's number as the editor's cell would read it once `decimal` (',' or '.') is taken as
// the decimal mark: spaces around it ignored, thousands groups (1.234,5  1,234.5  and, unless
// `spaceGroups` is false, 1 234,5) removed where every group has three digits. nullopt for an
// empty cell or one that is not a number; throws EOverflow beyond the Real6 range.
std::optional<double> CellNumber(std::string_view text, char decimal, bool spaceGroups = true);

} // namespace slc
