#include "importtable.h"

#include "lineseries.h"
#include "numeric/conversions.h"
#include "numeric/translatable.h"
#include "seriesvalues.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace slc {

namespace {

// How many rows the detection looks at, as a person glancing at the top of a file would.
constexpr std::size_t kSampleRows = 20;

bool IsBlank(char c) { return c == ' ' || c == '\t'; }

std::string_view Trimmed(std::string_view text)
{
    while (!text.empty() && IsBlank(text.front()))
        text.remove_prefix(1);
    while (!text.empty() && IsBlank(text.back()))
        text.remove_suffix(1);
    return text;
}

// A cell's text for a message: long cells are shortened so that the message stays readable.
std::string Shown(std::string_view text)
{
    constexpr std::size_t kShown = 60;
    if (text.size() <= kShown)
        return std::string(text);
    std::size_t cut = kShown;
    // Never in the middle of a UTF-8 character.
    while (cut > 0 && (static_cast<unsigned char>(text[cut]) & 0xC0) == 0x80)
        --cut;
    return std::string(text.substr(0, cut)) + "...";
}

// The integer part with its thousands groups removed, when every group after the first has three
// digits and the first one to three; the text itself when it has no separator; nullopt otherwise.
std::optional<std::string> Ungrouped(std::string_view whole, char group, bool spaceGroups)
{
    std::string digits;
    std::size_t run = 0;      // digits since the last separator
    std::size_t groups = 0;   // separators seen
    std::string_view separator;
    for (std::size_t i = 0; i < whole.size();) {
        const char c = whole[i];
        if (IsDigit(c)) {
            digits += c;
            ++run;
            ++i;
            continue;
        }
        std::string_view sep;
        if (c == group)
            sep = whole.substr(i, 1);
        else if (spaceGroups && c == ' ')
            sep = whole.substr(i, 1);
        else if (spaceGroups && whole.substr(i, 2) == "\xC2\xA0")   // no-break space
            sep = whole.substr(i, 2);
        else if (spaceGroups && whole.substr(i, 3) == "\xE2\x80\xAF")   // narrow no-break space
            sep = whole.substr(i, 3);
        else
            return std::nullopt;
        // One kind of separator per number; the first group 1-3 digits, every other exactly 3.
        if ((groups > 0 && sep != separator) || run == 0 || run > 3 || (groups > 0 && run != 3))
            return std::nullopt;
        separator = sep;
        ++groups;
        run = 0;
        i += sep.size();
    }
    if (groups > 0 && run != 3)
        return std::nullopt;
    return digits;
}

// The column as a message names it: its number, or its name in quotes.
std::string ColumnReference(const std::string &name, int column)
{
    return name.empty() ? std::to_string(column) : "\"" + name + "\"";
}

std::string ColumnLabel(const std::string &name, int column)
{
    return Fill(SLC_TR_NOOP("series", "kolona %1"), {ColumnReference(name, column)});
}

char MarkChar(DecimalMark mark) { return mark == DecimalMark::Comma ? ',' : '.'; }

bool RowIsBlank(const ImportTable &table, std::size_t row)
{
    for (std::size_t c = 0; c < table.CellCount(row); ++c)
        if (table.Number(row, c) || !Trimmed(table.Text(row, c)).empty())
            return false;
    return true;
}

// The first up to kSampleRows rows from `from` on that are not blank.
std::vector<std::size_t> SampleRows(const ImportTable &table, std::size_t from)
{
    std::vector<std::size_t> rows;
    for (std::size_t r = from; r < table.RowCount() && rows.size() < kSampleRows; ++r)
        if (!RowIsBlank(table, r))
            rows.push_back(r);
    return rows;
}

bool IsNumberCell(const ImportTable &table, std::size_t row, std::size_t column, char decimal)
{
    if (table.Number(row, column))
        return true;
    try {
        return CellNumber(table.Text(row, column), decimal).has_value();
    } catch (const EOverflow &) {
        return true;
    }
}

std::size_t FirstDataRow(const ImportTable &table, bool header)
{
    if (!header)
        return 0;
    const std::vector<std::size_t> sample = SampleRows(table, 0);
    return sample.empty() ? table.RowCount() : sample.front() + 1;
}

// Cells that read only with a decimal comma vote for it, those that read only with a point
// against it ("12,5", "1.234,5" against "12.5", "1,234.5"); no vote leaves the point.
DecimalMark DetectDecimal(const ImportTable &table)
{
    long votes = 0;
    for (const std::size_t r : SampleRows(table, 0)) {
        for (std::size_t c = 0; c < table.CellCount(r); ++c) {
            if (table.Number(r, c))
                continue;
            const bool comma = IsNumberCell(table, r, c, ',');
            const bool point = IsNumberCell(table, r, c, '.');
            votes += (comma && !point) ? 1 : (point && !comma) ? -1 : 0;
        }
    }
    return votes > 0 ? DecimalMark::Comma : DecimalMark::Point;
}

// A header when the first row holds a text that is not a number in a column whose next rows do
// hold numbers.
bool DetectHeader(const ImportTable &table, char decimal)
{
    const std::vector<std::size_t> sample = SampleRows(table, 0);
    if (sample.empty())
        return false;
    const std::size_t first = sample.front();
    for (std::size_t c = 0; c < table.CellCount(first); ++c) {
        if (Trimmed(table.Text(first, c)).empty() || IsNumberCell(table, first, c, decimal))
            continue;
        std::size_t numbers = 0;
        std::size_t filled = 0;
        for (std::size_t i = 1; i < sample.size(); ++i) {
            if (table.Number(sample[i], c) || !Trimmed(table.Text(sample[i], c)).empty()) {
                ++filled;
                numbers += IsNumberCell(table, sample[i], c, decimal) ? 1 : 0;
            }
        }
        if (numbers > 0 && 2 * numbers > filled)
            return true;
    }
    // A lone row of texts is a header over an empty table.
    if (sample.size() != 1)
        return false;
    for (std::size_t c = 0; c < table.CellCount(first); ++c)
        if (IsNumberCell(table, first, c, decimal))
            return false;
    return true;
}

// How the text cells of one column read under either decimal mark.
struct MarkVotes {
    std::size_t comma = 0;   // numbers only with a decimal comma: "12,5", "1.234,5"
    std::size_t point = 0;   // numbers only with a decimal point: "12.5", "1,234.5", "1871.5"
    std::size_t both = 0;    // numbers either way, with different values: "1,444", "1.444"
};

std::optional<double> NumberOrInfinity(std::string_view text, char decimal)
{
    try {
        return CellNumber(text, decimal);
    } catch (const EOverflow &) {
        return std::numeric_limits<double>::infinity();
    }
}

void Vote(const ImportTable &table, std::size_t row, std::size_t column, MarkVotes &votes)
{
    if (table.Number(row, column))
        return;
    const std::string_view text = table.Text(row, column);
    const auto comma = NumberOrInfinity(text, ',');
    const auto point = NumberOrInfinity(text, '.');
    if (comma && !point)
        ++votes.comma;
    else if (point && !comma)
        ++votes.point;
    else if (comma && point && *comma != *point)
        ++votes.both;
}

// The mark the votes choose; `tie` on a tie, but a comma for cells such as "1,444" in a file
// parted by ";", whose writers use the comma as their decimal mark.
DecimalMark ColumnMark(const MarkVotes &votes, DecimalMark tie, Delimiter delimiter)
{
    if (votes.comma != votes.point)
        return votes.comma > votes.point ? DecimalMark::Comma : DecimalMark::Point;
    if (votes.both > 0 && delimiter == Delimiter::Semicolon)
        return DecimalMark::Comma;
    return tie;
}

// What the first rows of a column hold, for choosing the column a person would.
struct ColumnSample {
    std::size_t numbers = 0;
    std::size_t filled = 0;
    bool index = false;   // whole numbers rising by one in every row
    bool years = false;   // numbers of years (1000 to 2999) rising by at most one in every row
};

ColumnSample SampleColumn(const ImportTable &table, const std::vector<std::size_t> &sample,
                          std::size_t c, DecimalMark forced, Delimiter delimiter, DecimalMark tie)
{
    MarkVotes votes;
    for (const std::size_t r : sample)
        Vote(table, r, c, votes);
    const char decimal = MarkChar(forced != DecimalMark::Detect ? forced : ColumnMark(votes, tie, delimiter));
    ColumnSample column;
    bool all = sample.size() >= 2;
    bool index = true;
    bool years = true;
    std::optional<double> previous;
    for (const std::size_t r : sample) {
        if (!table.Number(r, c) && Trimmed(table.Text(r, c)).empty()) {
            all = false;
            continue;
        }
        ++column.filled;
        const std::optional<double> number = table.Number(r, c) ? table.Number(r, c)
                                                                : NumberOrInfinity(table.Text(r, c), decimal);
        if (!number) {
            all = false;
            continue;
        }
        ++column.numbers;
        index = index && *number == std::floor(*number) && (!previous || *number == *previous + 1);
        years = years && *number >= 1000 && *number < 3000
                && (!previous || (*number > *previous && *number - *previous <= 1));
        previous = number;
    }
    column.index = all && index;
    column.years = all && years;
    return column;
}

bool Numeric(const ColumnSample &column) { return column.numbers > 0 && 2 * column.numbers > column.filled; }

// The first column whose sample cells are mostly numbers, passing over a running index and a
// column of years when another numeric column follows; column 1 when none is numeric.
int DetectColumn(const ImportTable &table, bool header, DecimalMark forced, Delimiter delimiter,
                 DecimalMark tie)
{
    const std::vector<std::size_t> sample = SampleRows(table, FirstDataRow(table, header));
    int firstNumeric = 0;
    for (std::size_t c = 0; c < table.Width(); ++c) {
        const ColumnSample column = SampleColumn(table, sample, c, forced, delimiter, tie);
        if (!Numeric(column))
            continue;
        if (firstNumeric == 0)
            firstNumeric = int(c) + 1;
        if (!column.index && !column.years)
            return int(c) + 1;
    }
    return firstNumeric == 0 ? 1 : firstNumeric;
}

std::string Lowered(std::string_view text)
{
    std::string lowered(text);
    for (char &c : lowered)
        if (c >= 'A' && c <= 'Z')
            c = char(c - 'A' + 'a');
    return lowered;
}

// A date as yyyymmdd (dd 0 for yyyy-mm); nullopt when the text is none of the documented forms.
std::optional<long> DateKey(std::string_view text)
{
    text = Trimmed(text);
    const auto number = [&](std::size_t &i, std::size_t minDigits, std::size_t maxDigits) -> std::optional<long> {
        const std::size_t start = i;
        long value = 0;
        while (i < text.size() && IsDigit(text[i]) && i - start < maxDigits)
            value = value * 10 + (text[i++] - '0');
        if (i - start < minDigits)
            return std::nullopt;
        return value;
    };
    const auto key = [](std::optional<long> y, std::optional<long> m, long d) -> std::optional<long> {
        if (!y || !m || *m < 1 || *m > 12 || d < 0 || d > 31)
            return std::nullopt;
        return *y * 10000 + *m * 100 + d;
    };
    std::size_t i = 0;
    if (text.size() >= 7 && text[4] == '-') {
        const auto y = number(i, 4, 4);
        ++i;
        const auto m = number(i, 1, 2);
        if (i == text.size())
            return key(y, m, 0);
        if (text[i] != '-')
            return std::nullopt;
        ++i;
        const auto d = number(i, 1, 2);
        if (!d || *d == 0 || (i != text.size() && text[i] != ' ' && text[i] != 'T'))
            return std::nullopt;
        return key(y, m, *d);
    }
    const auto d = number(i, 1, 2);
    if (!d || *d == 0 || i == text.size() || (text[i] != '.' && text[i] != '/'))
        return std::nullopt;
    const char sep = text[i++];
    const auto m = number(i, 1, 2);
    if (i == text.size() || text[i] != sep)
        return std::nullopt;
    ++i;
    const auto y = number(i, 4, 4);
    if (sep == '.' && i < text.size() && text[i] == '.')
        ++i;
    if (i != text.size())
        return std::nullopt;
    return key(y, m, *d);
}

// "tabela ima 2 kolone", "5 kolona", "21 kolona": the count of columns in the form Serbian
// counts take; a lone column is "1 kolonu" after "ima" (and "1 column" in English).
const char *NoSuchColumnPattern(std::size_t width)
{
    if (width == 1)
        return SLC_TR_NOOP("series", "Kolona %1 ne postoji; tabela ima %2 kolonu");
    switch (CountFormOf(width)) {
    case CountForm::One:
        break;
    case CountForm::Few:
        return SLC_TR_NOOP("series", "Kolona %1 ne postoji; tabela ima %2 kolone");
    case CountForm::Many:
        break;
    }
    return SLC_TR_NOOP("series", "Kolona %1 ne postoji; tabela ima %2 kolona");
}

// The column asked for by number or name, or the detected one; each column is read under its
// own detected mark (see ColumnMark) unless `forced` is not Detect.
int ResolveColumn(const ImportTable &table, const ImportOptions &options, bool header,
                  std::size_t headerRow, DecimalMark forced, Delimiter delimiter, DecimalMark tie)
{
    if (options.columnNumber != 0) {
        if (options.columnNumber < 1 || std::size_t(options.columnNumber) > table.Width())
            throw ImportError(Fill(NoSuchColumnPattern(table.Width()),
                                   {std::to_string(options.columnNumber), std::to_string(table.Width())}));
        return options.columnNumber;
    }
    const std::string_view wanted = Trimmed(options.columnName);
    if (wanted.empty())
        return DetectColumn(table, header, forced, delimiter, tie);
    if (header) {
        for (std::size_t c = 0; c < table.CellCount(headerRow); ++c)
            if (Trimmed(table.Text(headerRow, c)) == wanted)
                return int(c) + 1;
        for (std::size_t c = 0; c < table.CellCount(headerRow); ++c)
            if (Lowered(Trimmed(table.Text(headerRow, c))) == Lowered(wanted))
                return int(c) + 1;
    }
    throw ImportError(Fill(SLC_TR_NOOP("series", "Kolona \"%1\" ne postoji"), {wanted}));
}

struct Settled {
    ImportChoices choices;
    std::size_t headerRow = 0;   // meaningful when choices.header
    std::size_t firstData = 0;
    std::string name;
    MarkVotes votes;             // of the chosen column's data cells
};

Settled Settle(const ImportTable &table, const ImportOptions &options, ImportChoices choices)
{
    const bool detect = options.decimal == DecimalMark::Detect;
    // The whole table's vote settles the header, as a glance at the first rows would, and breaks
    // a column's tie; the column then settles its own mark.
    const DecimalMark tableMark = detect ? DetectDecimal(table) : options.decimal;
    choices.header = options.header == HeaderRow::Detect ? DetectHeader(table, MarkChar(tableMark))
                                                          : options.header == HeaderRow::Yes;
    Settled settled;
    settled.firstData = FirstDataRow(table, choices.header);
    settled.headerRow = choices.header && settled.firstData > 0 ? settled.firstData - 1 : 0;
    choices.column = ResolveColumn(table, options, choices.header, settled.headerRow, options.decimal,
                                   choices.delimiter, tableMark);
    const std::size_t c = std::size_t(choices.column - 1);
    for (std::size_t r = settled.firstData; r < table.RowCount(); ++r)
        Vote(table, r, c, settled.votes);
    choices.decimal = detect ? ColumnMark(settled.votes, tableMark, choices.delimiter) : options.decimal;
    if (choices.header && settled.firstData > 0)
        settled.name = std::string(Trimmed(table.Text(settled.headerRow, c)));
    settled.choices = choices;
    return settled;
}

// What one data cell becomes under the settled choices; the value when it is used. A number
// beyond Real6 fails whatever the policy: it is a number, and no value would be right.
CellFate Fate(const ImportTable &table, std::size_t row, const Settled &s, MissingCells missing,
              double &value, std::string &error)
{
    if (RowIsBlank(table, row))
        return CellFate::Blank;
    const std::size_t c = std::size_t(s.choices.column - 1);
    const std::string label = ColumnLabel(s.name, s.choices.column);
    const auto where = [&](const std::string &what) {
        return Fill(SLC_TR_NOOP("series", "Red %1, %2: %3"), {std::to_string(row + 1), label, what});
    };
    if (const auto number = table.Number(row, c)) {
        value = *number;
        return CellFate::Used;
    }
    const std::string_view text = table.Text(row, c);
    std::optional<double> number;
    try {
        number = CellNumber(text, MarkChar(s.choices.decimal));
    } catch (const EOverflow &) {
        error = where(Fill(SLC_TR_NOOP("series", "\"%1\" je prevelik broj"), {Shown(Trimmed(text))}));
        return CellFate::Fails;
    }
    if (number) {
        value = *number;
        return CellFate::Used;
    }
    if (missing == MissingCells::Skip)
        return CellFate::Skipped;
    error = Trimmed(text).empty() ? where(SLC_TR_NOOP("series", "prazna celija"))
                                  : where(Fill(SLC_TR_NOOP("series", "\"%1\" nije broj"), {Shown(Trimmed(text))}));
    return CellFate::Fails;
}

ImportResult ReadSettled(const ImportTable &table, const ImportOptions &options, const Settled &s)
{
    ImportResult result;
    result.choices = s.choices;
    result.columnName = s.name;
    const bool comma = s.choices.decimal == DecimalMark::Comma;
    result.markCells = (comma ? s.votes.comma : s.votes.point) + s.votes.both;
    result.otherMarkCells = comma ? s.votes.point : s.votes.comma;
    for (std::size_t r = s.firstData; r < table.RowCount(); ++r) {
        double value = 0;
        std::string error;
        switch (Fate(table, r, s, options.missing, value, error)) {
        case CellFate::Used:
            if (result.values.size() == MaxSeriesLength)
                throw ImportError(SLC_TR_NOOP("series", "Serija moze imati najvise 65535 vrednosti"));
            result.values.push_back(value);
            break;
        case CellFate::Skipped:
            if (result.skippedRows.size() < kListedSkippedRows)
                result.skippedRows.push_back(r + 1);
            ++result.skippedCount;
            break;
        case CellFate::Fails:
            throw ImportError(error, r + 1, s.choices.column,
                              Shown(Trimmed(table.Text(r, std::size_t(s.choices.column - 1)))));
        case CellFate::Header:
        case CellFate::Blank:
            break;
        }
    }
    if (result.values.empty())
        throw ImportError(Fill(SLC_TR_NOOP("series", "U koloni %1 nema nijednog broja"),
                               {ColumnReference(s.name, s.choices.column)}));
    result.dates = FindDateColumn(table, s.choices.header);
    return result;
}

} // namespace

CountForm CountFormOf(std::size_t count)
{
    const std::size_t lastTwo = count % 100, last = count % 10;
    if (last == 1 && lastTwo != 11)
        return CountForm::One;
    if (last >= 2 && last <= 4 && (lastTwo < 12 || lastTwo > 14))
        return CountForm::Few;
    return CountForm::Many;
}

bool HasNumericColumn(const ImportTable &table)
{
    const DecimalMark tableMark = DetectDecimal(table);
    const bool header = DetectHeader(table, MarkChar(tableMark));
    const std::vector<std::size_t> sample = SampleRows(table, FirstDataRow(table, header));
    for (std::size_t c = 0; c < table.Width(); ++c) {
        const ColumnSample column = SampleColumn(table, sample, c, DecimalMark::Detect, Delimiter::Comma, tableMark);
        if (Numeric(column) && column.numbers >= 2)
            return true;
    }
    return false;
}

ImportError TableTextTooLong()
{
    return ImportError(Fill(SLC_TR_NOOP("series", "Tekst tabele je duzi od %1 MB"), {std::to_string(kMaxTableText >> 20)}));
}

std::size_t ImportTable::CellCount(std::size_t row) const
{
    const std::size_t end = row + 1 < m_rowStart.size() ? m_rowStart[row + 1] : m_cells.size();
    return end - m_rowStart[row];
}

std::string_view ImportTable::Text(std::size_t row, std::size_t column) const
{
    if (row >= RowCount() || column >= CellCount(row))
        return {};
    const CellRef &cell = m_cells[m_rowStart[row] + column];
    return std::string_view(m_text).substr(cell.offset, cell.size);
}

std::optional<double> ImportTable::Number(std::size_t row, std::size_t column) const
{
    if (row >= RowCount() || column >= CellCount(row))
        return std::nullopt;
    const CellRef &cell = m_cells[m_rowStart[row] + column];
    return cell.hasNumber ? std::optional<double>(cell.number) : std::nullopt;
}

void ImportTable::BeginRow()
{
    if (m_rowStart.size() == kMaxTableRows)
        throw ImportError(Fill(SLC_TR_NOOP("series", "Tabela ima vise od %1 redova"), {std::to_string(kMaxTableRows)}));
    m_rowStart.push_back(std::uint32_t(m_cells.size()));
}

void ImportTable::AddText(std::string_view text) { AddCell(text, false, 0); }

void ImportTable::AddNumber(double value, std::string_view text) { AddCell(text, true, value); }

void ImportTable::AddCell(std::string_view text, bool hasNumber, double number)
{
    if (m_rowStart.empty())
        BeginRow();
    if (m_cells.size() == kMaxTableCells)
        throw ImportError(Fill(SLC_TR_NOOP("series", "Tabela ima vise od %1 celija"), {std::to_string(kMaxTableCells)}));
    if (text.size() > kMaxTableText - m_text.size())
        throw TableTextTooLong();
    m_cells.push_back({m_text.size(), std::uint32_t(text.size()), hasNumber, number});
    m_text += text;
    m_width = std::max(m_width, CellCount(RowCount() - 1));
}

std::optional<double> CellNumber(std::string_view text, char decimal, bool spaceGroups)
{
    text = Trimmed(text);
    if (text.empty())
        return std::nullopt;
    const char group = decimal == ',' ? '.' : ',';
    std::string number;
    if (text.front() == '+' || text.front() == '-') {
        number += text.front();
        text.remove_prefix(1);
    }
    const std::size_t exponentAt = std::min(text.find_first_of("eE"), text.size());
    const std::string_view mantissa = text.substr(0, exponentAt);
    const std::size_t mark = std::min(mantissa.find(decimal), mantissa.size());
    const auto whole = Ungrouped(mantissa.substr(0, mark), group, spaceGroups);
    if (!whole)
        return std::nullopt;
    number += *whole;
    if (mark < mantissa.size()) {
        const std::string_view fraction = mantissa.substr(mark + 1);
        if (!std::all_of(fraction.begin(), fraction.end(), IsDigit))
            return std::nullopt;
        // The program's own separator, whatever the file's: the editor's conversion reads it.
        number += DecimalSeparator();
        number += fraction;
    }
    const std::string_view exponent = text.substr(exponentAt);
    if (!exponent.empty()) {
        // "e", "e+" and the like must not pass as a whole number followed by nothing.
        std::size_t digits = exponent.size() > 1 && (exponent[1] == '+' || exponent[1] == '-') ? 2 : 1;
        if (digits >= exponent.size()
            || !std::all_of(exponent.begin() + std::ptrdiff_t(digits), exponent.end(), IsDigit))
            return std::nullopt;
    }
    number += exponent;
    try {
        return SeriesValue(number);
    } catch (const EConvertError &) {
        return std::nullopt;
    }
}

DateColumn FindDateColumn(const ImportTable &table, bool header)
{
    DateColumn found;
    const std::size_t first = FirstDataRow(table, header);
    const std::vector<std::size_t> sample = SampleRows(table, first);
    for (std::size_t c = 0; c < table.Width() && found.column == 0; ++c) {
        std::size_t dates = 0;
        bool all = true;
        for (const std::size_t r : sample) {
            if (Trimmed(table.Text(r, c)).empty())
                continue;
            if (!DateKey(table.Text(r, c))) {
                all = false;
                break;
            }
            ++dates;
        }
        if (all && dates > 0)
            found.column = int(c) + 1;
    }
    if (found.column == 0)
        return found;
    const std::size_t c = std::size_t(found.column - 1);
    if (header && first > 0)
        found.name = std::string(Trimmed(table.Text(first - 1, c)));
    std::optional<long> firstKey;
    std::optional<long> last;
    bool neverRises = true;
    for (std::size_t r = first; r < table.RowCount(); ++r) {
        const auto key = DateKey(table.Text(r, c));
        if (!key)
            continue;
        if (last && *key > *last)
            neverRises = false;
        if (!firstKey)
            firstKey = key;
        last = key;
    }
    found.newestFirst = neverRises && firstKey && *firstKey > *last;
    return found;
}

ImportResult ReadColumn(const ImportTable &table, const ImportOptions &options, ImportChoices choices)
{
    if (table.Width() == 0)
        throw ImportError(SLC_TR_NOOP("series", "Fajl ne sadrzi podatke"));
    return ReadSettled(table, options, Settle(table, options, choices));
}

ImportPreview PreviewColumn(const ImportTable &table, const ImportOptions &options, ImportChoices choices)
{
    ImportPreview preview;
    preview.choices = choices;
    const std::size_t shown = std::min(table.RowCount(), kPreviewRows);
    for (std::size_t r = 0; r < shown; ++r) {
        std::vector<std::string> row;
        for (std::size_t c = 0; c < table.CellCount(r); ++c)
            row.emplace_back(table.Text(r, c));
        preview.rows.push_back(std::move(row));
    }
    try {
        if (table.Width() == 0)
            throw ImportError(SLC_TR_NOOP("series", "Fajl ne sadrzi podatke"));
        const Settled s = Settle(table, options, choices);
        preview.choices = s.choices;
        preview.dates = FindDateColumn(table, s.choices.header);
        for (std::size_t c = 0; c < table.Width(); ++c)
            preview.columnNames.emplace_back(s.choices.header ? Trimmed(table.Text(s.headerRow, c)) : "");
        for (std::size_t r = 0; r < shown; ++r) {
            double value = 0;
            std::string error;
            preview.fates.push_back(s.choices.header && r < s.firstData
                                        ? (r == s.headerRow ? CellFate::Header : CellFate::Blank)
                                        : Fate(table, r, s, options.missing, value, error));
        }
        preview.result = ReadSettled(table, options, s);
    } catch (const Error &error) {
        preview.error = error.what();
    }
    if (preview.columnNames.empty())
        preview.columnNames.assign(table.Width(), "");
    return preview;
}

} // namespace slc
