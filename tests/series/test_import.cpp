// The delimited text reader and the column choice shared with the spreadsheet reader.
#include "series/delimitedreader.h"
#include "series/importtable.h"
#include "series/seriesvalues.h"
#include "tests/testsupport.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using namespace std::string_literals;
using slc::CellFate;
using slc::DecimalMark;
using slc::Delimiter;
using slc::HeaderRow;
using slc::ImportOptions;
using slc::MissingCells;
using slc::TextEncoding;
using slctest::Bits;

// The values that the editor's cells hold for these texts (typed with a point).
std::vector<std::uint64_t> EditorBits(const std::vector<std::string> &texts)
{
    std::vector<double> values;
    for (const std::string &text : texts)
        values.push_back(slc::SeriesValue(text));
    return Bits(values);
}

// Writes the byte-order mark and then two bytes for each code unit: U+010C becomes 0C 01 in
// little-endian order and 01 0C in big-endian. Units are not checked, so a lone surrogate can be
// written too.
std::string Utf16(const std::u16string &text, bool bigEndian)
{
    std::string bytes = bigEndian ? "\xFE\xFF" : "\xFF\xFE";
    for (const char16_t c : text) {
        const char high = char(c >> 8);
        const char low = char(c & 0xFF);
        bytes += bigEndian ? std::string{high, low} : std::string{low, high};
    }
    return bytes;
}

// Takes a plain function pointer, to which a lambda without captures converts. That lets a table
// row change one or two options in place and leave the others at their defaults.
ImportOptions With(void (*set)(ImportOptions &))
{
    ImportOptions options;
    set(options);
    return options;
}

// One input with everything the reader must settle about it: the values and also the detected or
// forced choices.
struct Case {
    const char *name;
    std::string bytes;
    ImportOptions options;
    // Expected:
    std::vector<std::string> values;   // as typed in the editor with a point
    TextEncoding encoding;
    Delimiter delimiter;
    DecimalMark decimal;
    bool header;
    // Counted from one.
    int column;
    std::string columnName;
    // Row numbers from one, with the header included. They count records and not lines: in the
    // case of quoted fields the record "dva\nreda" spans two lines and is row 4, so the empty cell
    // after it is in row 5. Empty rows are not listed.
    std::vector<std::size_t> skipped;
};

// Default options, which leave each choice to detection. Defined above kCases because objects in
// one source file are initialised in order and the table copies it.
const ImportOptions kDetect;

// Some expectations need working out. A comma forced on "1;2,5" splits it into "1;2" and "5", so
// column 2 reads 5. A forced header turns the first number into the column name "1"; a header
// denied turns "Vrednost" into a skipped cell in row 1. "1.23,5" is skipped because a group of
// thousands needs three digits. A file with a single column reports the semicolon. The name "Y"
// finds the column "y". In "\xC4\x91" "ak" the literal is split because the a would otherwise be
// read as a hexadecimal digit.
const Case kCases[] = {
    {"comma, header", "Datum,Vrednost\r\n2024-01-01,12.5\r\n2024-01-02,0.1\r\n", kDetect, {"12.5", "0.1"},
     TextEncoding::Utf8, Delimiter::Comma, DecimalMark::Point, true, 2, "Vrednost", {}},
    {"comma, no header, index column passed over", "1,12.5\n2,0.1\n3,-3\n", kDetect, {"12.5", "0.1", "-3"},
     TextEncoding::Utf8, Delimiter::Comma, DecimalMark::Point, false, 2, "", {}},
    {"semicolon, header, decimal comma, dots of thousands", "Datum;Vrednost\n01.02.2024;12,5\n02.02.2024;1.234,5\n",
     kDetect, {"12.5", "1234.5"}, TextEncoding::Utf8, Delimiter::Semicolon, DecimalMark::Comma, true, 2, "Vrednost", {}},
    {"semicolon, no header", "12,5;3\n0,1;4\n", kDetect, {"12.5", "0.1"},
     TextEncoding::Utf8, Delimiter::Semicolon, DecimalMark::Comma, false, 1, "", {}},
    {"tab, header", "a\tb\n1.5\t2.5\n7\t8\n", kDetect, {"1.5", "7"},
     TextEncoding::Utf8, Delimiter::Tab, DecimalMark::Point, true, 1, "a", {}},
    {"tab, no header, decimal comma", "0,5\t7\n1,5\t8\n", kDetect, {"0.5", "1.5"},
     TextEncoding::Utf8, Delimiter::Tab, DecimalMark::Comma, false, 1, "", {}},
    {"blanks", "  1.5   2.5\n3.5 4.5  \n", kDetect, {"1.5", "3.5"},
     TextEncoding::Utf8, Delimiter::Whitespace, DecimalMark::Point, false, 1, "", {}},
    {"blanks with a decimal comma", "12,5 13,5\n1,25 2\n", kDetect, {"12.5", "1.25"},
     TextEncoding::Utf8, Delimiter::Whitespace, DecimalMark::Comma, false, 1, "", {}},
    {"quoted fields: delimiter, doubled quote, line break",
     "Naziv,Vrednost\n\"Beograd, centar\",\"1,234.5\"\n\"Reci \"\"da\"\"\",2\n\"dva\nreda\",3\n\"x\",\"\"\n", kDetect,
     {"1234.5", "2", "3"}, TextEncoding::Utf8, Delimiter::Comma, DecimalMark::Point, true, 2, "Vrednost", {5}},
    {"CR LF, no final line end, column by number", "x;y\r\n1;2\r\n3;4",
     With([](ImportOptions &o) { o.columnNumber = 2; }), {"2", "4"},
     TextEncoding::Utf8, Delimiter::Semicolon, DecimalMark::Point, true, 2, "y", {}},
    {"lone CR line ends", "x;y\r1;2\r3;4\r", With([](ImportOptions &o) { o.columnName = "Y"; }), {"2", "4"},
     TextEncoding::Utf8, Delimiter::Semicolon, DecimalMark::Point, true, 2, "y", {}},
    {"UTF-8 byte-order mark, one column", "\xEF\xBB\xBFVrednost\n1\n2\n", kDetect, {"1", "2"},
     TextEncoding::Utf8Bom, Delimiter::Semicolon, DecimalMark::Point, true, 1, "Vrednost", {}},
    {"UTF-16 LE, column by a Serbian name", Utf16(u"\u010Cvor;\u0160um\r\n1,5;2\r\n", false),
     With([](ImportOptions &o) { o.columnName = "\xC5\xA0um"; }), {"2"},
     TextEncoding::Utf16LE, Delimiter::Semicolon, DecimalMark::Comma, true, 2, "\xC5\xA0um", {}},
    {"UTF-16 BE", Utf16(u"\u0111ak;x\n0,25;1\n", true), kDetect, {"0.25"},
     TextEncoding::Utf16BE, Delimiter::Semicolon, DecimalMark::Comma, true, 1, "\xC4\x91" "ak", {}},
    {"UTF-8 Serbian letters in the header", "\xC5\xA0ifra;Vrednost \xC4\x8D\xC4\x87\xC5\xA1\xC5\xBE\xC4\x91\n1;2,5\n2;3,5\n",
     With([](ImportOptions &o) { o.columnName = "Vrednost \xC4\x8D\xC4\x87\xC5\xA1\xC5\xBE\xC4\x91"; }), {"2.5", "3.5"},
     TextEncoding::Utf8, Delimiter::Semicolon, DecimalMark::Comma, true, 2,
     "Vrednost \xC4\x8D\xC4\x87\xC5\xA1\xC5\xBE\xC4\x91", {}},
    // č ć š ž đ and Č Ć Š Ž Đ in Windows-1250 (iconv -t CP1250).
    {"Windows-1250 header", "\xE8\xE6\x9A\x9E\xF0;\xC8\xC6\x8A\x8E\xD0\n1;2\n", kDetect, {"1"},
     TextEncoding::Windows1250, Delimiter::Semicolon, DecimalMark::Point, true, 1,
     "\xC4\x8D\xC4\x87\xC5\xA1\xC5\xBE\xC4\x91", {}},
    {"missing, non-numeric and a ragged row skipped", "Dan;Vrednost\n1;5\n2;\n3;abc\n4;7\n5\n\n", kDetect, {"5", "7"},
     TextEncoding::Utf8, Delimiter::Semicolon, DecimalMark::Point, true, 2, "Vrednost", {3, 4, 6}},
    {"thousands: dots, blanks, no-break spaces", "a;b\n1.234,5;x\n1 234 567,25;x\n-12,5;x\n2\xC2\xA0" "000,5;x\n1.23,5;x\n",
     kDetect, {"1234.5", "1234567.25", "-12.5", "2000.5"},
     TextEncoding::Utf8, Delimiter::Semicolon, DecimalMark::Comma, true, 1, "a", {6}},
    {"exponents", "v\n1e3\n-2.5E-2\n1e\n", kDetect, {"1000", "-0.025"},
     TextEncoding::Utf8, Delimiter::Semicolon, DecimalMark::Point, true, 1, "v", {4}},
    // Each detected choice overridden.
    {"decimal point forced on a comma file", "a;b\n1;12,5\n2;3.5\n",
     With([](ImportOptions &o) { o.decimal = DecimalMark::Point; o.columnNumber = 2; }), {"3.5"},
     TextEncoding::Utf8, Delimiter::Semicolon, DecimalMark::Point, true, 2, "b", {2}},
    {"comma forced on a semicolon file", "1;2,5\n3;4,5\n", With([](ImportOptions &o) { o.delimiter = Delimiter::Comma; }),
     {"5", "5"}, TextEncoding::Utf8, Delimiter::Comma, DecimalMark::Point, false, 2, "", {}},
    {"no header forced", "Vrednost\n1\n2\n", With([](ImportOptions &o) { o.header = HeaderRow::No; }), {"1", "2"},
     TextEncoding::Utf8, Delimiter::Semicolon, DecimalMark::Point, false, 1, "", {1}},
    {"header forced", "1\n2\n3\n", With([](ImportOptions &o) { o.header = HeaderRow::Yes; }), {"2", "3"},
     TextEncoding::Utf8, Delimiter::Semicolon, DecimalMark::Point, true, 1, "1", {}},
};

TEST(DelimitedReader, CasesReadAsTheEditorWouldUnderEitherSeparator)
{
    for (const Case &c : kCases) {
        SCOPED_TRACE(c.name);
        // Worked out before the scope below changes the separator, because the expected texts are
        // written with a point.
        const std::vector<std::uint64_t> expected = EditorBits(c.values);
        // The program's own separator must have no influence on how a file is read, so each case
        // has to give the same bits under both.
        for (const char separator : {'.', ','}) {
            SCOPED_TRACE(std::string("program's separator ") + separator);
            slctest::SeparatorScope scope(separator);
            slc::ImportResult result;
            ASSERT_NO_THROW(result = slc::ReadDelimited(c.bytes, c.options));
            EXPECT_EQ(Bits(result.values), expected);
            EXPECT_EQ(result.choices.encoding, c.encoding);
            EXPECT_EQ(result.choices.delimiter, c.delimiter);
            EXPECT_EQ(result.choices.decimal, c.decimal);
            EXPECT_EQ(result.choices.header, c.header);
            EXPECT_EQ(result.choices.column, c.column);
            EXPECT_EQ(result.columnName, c.columnName);
            EXPECT_EQ(result.skippedRows, c.skipped);
            // The list of rows may be cut short while the count is complete; these cases are small
            // enough for the two to agree.
            EXPECT_EQ(result.skippedCount, c.skipped.size());
        }
    }
}

TEST(DelimitedReader, FailuresNameTheRowTheColumnAndTheCell)
{
    // Stops at a bad cell instead of skipping it. With cannot be used here, because a lambda that
    // captures the column number does not convert to a function pointer.
    const auto fail = [](int column) {
        ImportOptions o;
        o.missing = MissingCells::Fail;
        o.columnNumber = column;
        return o;
    };
    // Row and column are 0 when the error belongs to no single cell. The first bad cell in row
    // order is reported: in the first case the empty cell in row 3 comes before "abc" in row 4. A
    // column with a header is called by its name, otherwise by its number. 1e40 is an error even
    // under the default options, which skip blanks and words. Twenty semicolons make 21 columns
    // and 21 make 22, to try the noun after larger counts: 1 kolonu, 2 kolone, 5 kolona, 21
    // kolona, 22 kolone.
    const struct {
        std::string bytes;
        ImportOptions options;
        std::string message;
        std::size_t row;
        int column;
    } cases[] = {
        {"Dan;Vrednost\n1;5\n2;\n3;abc\n", fail(2), "Red 3, kolona \"Vrednost\": prazna celija", 3, 2},
        {"Dan;Vrednost\n1;5\n3;abc\n", fail(2), "Red 3, kolona \"Vrednost\": \"abc\" nije broj", 3, 2},
        {"Dan;Vrednost\n1;5\n2\n", fail(2), "Red 3, kolona \"Vrednost\": prazna celija", 3, 2},
        {"1;5\n2;x y\n", fail(2), "Red 2, kolona 2: \"x y\" nije broj", 2, 2},
        {"v\n1\n1e40\n", {}, "Red 3, kolona \"v\": \"1e40\" je prevelik broj", 3, 1},
        {"", {}, "Fajl ne sadrzi podatke", 0, 0},
        {"\r\n\r\n", {}, "Fajl ne sadrzi podatke", 0, 0},
        {"a;b\nx;y\n", {}, "U koloni 1 nema nijednog broja", 0, 0},
        {"a;b\n1;2\n", With([](ImportOptions &o) { o.columnName = "c"; }), "Kolona \"c\" ne postoji", 0, 0},
        {"a;b\n1;2\n", With([](ImportOptions &o) { o.columnNumber = 3; }), "Kolona 3 ne postoji; tabela ima 2 kolone", 0, 0},
        {"a;b;c;d;e\n1;2;3;4;5\n", With([](ImportOptions &o) { o.columnNumber = 6; }),
         "Kolona 6 ne postoji; tabela ima 5 kolona", 0, 0},
        {"a\n1\n", With([](ImportOptions &o) { o.columnNumber = 2; }), "Kolona 2 ne postoji; tabela ima 1 kolonu", 0, 0},
        {std::string(20, ';') + "\n" + std::string(20, ';') + "1\n", With([](ImportOptions &o) { o.columnNumber = 22; }),
         "Kolona 22 ne postoji; tabela ima 21 kolona", 0, 0},
        {std::string(21, ';') + "\n" + std::string(21, ';') + "1\n", With([](ImportOptions &o) { o.columnNumber = 23; }),
         "Kolona 23 ne postoji; tabela ima 22 kolone", 0, 0},
        {"a,b\n\"1,2\n", {}, "Red 2: navodnik nije zatvoren do kraja fajla", 0, 0},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.bytes);
        try {
            slc::ReadDelimited(c.bytes, c.options);
            // Reached only when nothing was thrown. An exception of another type is not caught
            // here and fails the test as well.
            ADD_FAILURE() << "no error";
        } catch (const slc::ImportError &error) {
            EXPECT_EQ(std::string(error.what()), c.message);
            EXPECT_EQ(error.Row(), c.row);
            EXPECT_EQ(error.Column(), c.column);
        }
    }
}

TEST(DelimitedReader, A65535ValueColumnReadsAndOneMoreIsRefused)
{
    std::string text = "Vrednost\n";
    // Exactly the largest number of values allowed. The last i is 65534, which leaves 534 after
    // the remainder, so the last line "534,5" must read as 534.5.
    for (int i = 0; i < 65535; ++i)
        text += std::to_string(i % 1000) + ",5\n";   // one column with a decimal comma
    const slc::ImportResult result = slc::ReadDelimited(text, {});
    ASSERT_EQ(result.values.size(), 65535u);
    EXPECT_EQ(Bits(result.values.back()), Bits(534.5));
    // A plain whole number, readable under either decimal mark, so the count alone can be the
    // reason for the refusal.
    text += "1\n";
    EXPECT_EQ(slctest::Failure([&] { slc::ReadDelimited(text, {}); }), "Serija moze imati najvise 65535 vrednosti");
}

TEST(DelimitedReader, PreviewMarksEachCellOfTheColumn)
{
    ImportOptions options;
    // With the header as row 1, the empty cell is in row 3, "abc" in row 4, and the blank line is
    // row 5.
    const std::string bytes = "Dan;Vrednost\n1;5\n2;\n3;abc\n\n4;7\n";
    slc::ImportPreview preview = slc::PreviewDelimited(bytes, options);
    EXPECT_EQ(preview.choices.column, 2);
    EXPECT_EQ(preview.columnNames, (std::vector<std::string>{"Dan", "Vrednost"}));
    // The cells are shown as raw text, header included. The blank line stays as a row without
    // cells, so that rows and fates have the same index.
    EXPECT_EQ(preview.rows, (std::vector<std::vector<std::string>>{
                                {"Dan", "Vrednost"}, {"1", "5"}, {"2", ""}, {"3", "abc"}, {}, {"4", "7"}}));
    EXPECT_EQ(preview.fates, (std::vector<CellFate>{CellFate::Header, CellFate::Used, CellFate::Skipped,
                                                    CellFate::Skipped, CellFate::Blank, CellFate::Used}));
    ASSERT_TRUE(preview.result);
    // The blank row 5 is marked Blank but does not count as skipped.
    EXPECT_EQ(preview.result->skippedRows, (std::vector<std::size_t>{3, 4}));
    EXPECT_EQ(preview.error, "");

    options.missing = MissingCells::Fail;
    preview = slc::PreviewDelimited(bytes, options);
    // Both bad cells are marked although the error text names only the first. Index 2 is row 3.
    EXPECT_EQ(preview.fates[2], CellFate::Fails);
    EXPECT_EQ(preview.fates[3], CellFate::Fails);
    // The preview does not throw on a bad cell. It leaves the result empty and carries the message
    // instead, which is the one ReadDelimited would give.
    EXPECT_FALSE(preview.result);
    EXPECT_EQ(preview.error, "Red 3, kolona \"Vrednost\": prazna celija");

    // Only the first hundred rows are shown; the count of skipped rows covers them all.
    std::string many = "v\n";
    // One header and 450 rows, with an "x" in every third row: 3, 6, 9 and so on.
    for (int i = 0; i < 150; ++i)
        many += "1\nx\n1\n";
    preview = slc::PreviewDelimited(many, {});
    EXPECT_EQ(preview.rows.size(), slc::kPreviewRows);
    ASSERT_TRUE(preview.result);
    EXPECT_EQ(preview.result->skippedCount, 150u);
    EXPECT_EQ(preview.result->skippedRows.size(), slc::kListedSkippedRows);
    // The list holds the first skipped rows only. Its last entry 60 is the twentieth multiple of
    // 3, so changing the number of listed rows means changing this value too.
    EXPECT_EQ(preview.result->skippedRows.back(), 60u);
}

TEST(DelimitedReader, DateColumnAndItsOrder)
{
    // Column 0 means that no date column was found. "31/12/2023" can only be read with the day
    // first, so it is followed by the earlier 1 December and the order is newest first. Dates that
    // go 3, 5, 1 January follow neither order and do not count as newest first. Month 13 is no
    // date, so that column is passed over, and a year with a month alone is enough for "Mesec".
    const struct {
        std::string bytes;
        int column;
        std::string name;
        bool newestFirst;
    } cases[] = {
        {"Datum;Vrednost\n03.01.2024.;1\n02.01.2024.;2\n01.01.2024.;3\n", 1, "Datum", true},
        {"Datum;Vrednost\n2024-01-01;1\n2024-01-02;2\n", 1, "Datum", false},
        {"x,Mesec\n1,2024-03\n2,2024-02\n3,2023-12\n", 2, "Mesec", true},
        {"1;31/12/2023\n2;1/12/2023\n", 2, "", true},
        {"Datum;v\n2024-01-03T10:00;1\n2024-01-05 08:00;2\n2024-01-01;3\n", 1, "Datum", false},
        {"v;w\n1;2\n", 0, "", false},
        {"d;v\n2024-13-01;1\n", 0, "", false},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.bytes);
        const slc::ImportResult result = slc::ReadDelimited(c.bytes, {});
        EXPECT_EQ(result.dates.column, c.column);
        EXPECT_EQ(result.dates.name, c.name);
        EXPECT_EQ(result.dates.newestFirst, c.newestFirst);
    }
}

TEST(CellNumber, GroupsOnlyWhereUnambiguous)
{
    // A group mark is accepted only where exactly three digits follow it: "1.234,5" reads as
    // 1234.5, while "1.23,5" and "1.2345,5" are refused. "1234.567,5" fails on the four digits
    // before its first mark, and "1.234 567,5" on mixing two marks. Under a decimal point "1,234"
    // is 1234, but "12,5" is no number. Blanks around the number are ignored and ",5" is 0.5.
    // "inf" is refused, although the C library's conversions accept it.
    const struct {
        const char *text;
        char decimal;
        const char *value;   // as typed in the editor, or nullptr for not a number
    } cases[] = {
        {"1.234,5", ',', "1234.5"}, {"1,234.5", '.', "1234.5"}, {"1 234,5", ',', "1234.5"},
        {"12,5", ',', "12.5"},      {"12,5", '.', nullptr},      {"1.5", ',', nullptr},
        {"1.23,5", ',', nullptr},   {"1.2345,5", ',', nullptr},  {"1.234 567,5", ',', nullptr},
        {"1234.567,5", ',', nullptr}, {",5", ',', "0.5"},        {" -0,5 ", ',', "-0.5"},
        {"1e", '.', nullptr},       {"e5", '.', nullptr},        {"1,234", '.', "1234"},
        {"", '.', nullptr},         {"inf", '.', nullptr},       {"1.234.567", ',', "1234567"},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.text);
        const auto number = slc::CellNumber(c.text, c.decimal);
        // Fatal, so the dereference below is reached only when there is a number.
        ASSERT_EQ(number.has_value(), c.value != nullptr);
        if (c.value) {
            EXPECT_EQ(Bits(*number), Bits(slc::SeriesValue(c.value)));
        }
    }
}

// The column and the decimal mark a person would choose: a running index (from any number) and
// a column of years are passed over; each column reads under its own mark; cells that read
// only under the other mark are counted, never read silently another way.
TEST(DelimitedReader, DetectionChoosesTheColumnAndItsOwnDecimalMark)
{
    // Has no captures, so it can be handed to With as a function pointer.
    const auto point = [](ImportOptions &o) { o.decimal = DecimalMark::Point; };
    // "1,444" is the doubtful text here: with nothing else to decide, a semicolon file reads it as
    // 1.444 and a tab file as 1444. In "mostly points" the values 1.5 and 2.5 settle on the point,
    // which makes "1,444" a thousand and leaves "3,5" unread. A first column of 3 and 7 is data
    // because it does not rise by one, and so is 1120, 1160, 1013, which rises and then falls;
    // 3001, 3002 is passed over as an index.
    const struct {
        const char *name;
        std::string bytes;
        ImportOptions options;
        int column;
        DecimalMark decimal;
        std::vector<std::string> values;   // as typed in the editor with a point
        // Cells that hold a mark and read under the chosen one, grouped thousands included: 1.5,
        // 2.5 and "1,444" under a point make 3. Whole numbers such as 1120 carry no mark and count
        // in neither field.
        std::size_t markCells;
        // Cells that would read only under the other mark. They are left out of the values: with a
        // point forced on "1,5", "2.5" and "7", this is 1 and the values are 2.5 and 7.
        std::size_t otherMarkCells;
    } cases[] = {
        {"a column of years first", "Godina;Vrednost\n1871;1120\n1872;1160\n1873;963\n", kDetect, 2,
         DecimalMark::Point, {"1120", "1160", "963"}, 0, 0},
        {"half years with a point, values with a decimal comma",
         "time;value\n1871;1,12\n1871.5;1,444\n1872;0,963\n1872.5;1,21\n", kDetect, 2, DecimalMark::Comma,
         {"1.12", "1.444", "0.963", "1.21"}, 4, 0},
        {"an index from 100", "n,x\n100,5.5\n101,6.5\n102,7.25\n", kDetect, 2, DecimalMark::Point,
         {"5.5", "6.5", "7.25"}, 3, 0},
        {"an index and nothing else", "1\n2\n3\n", kDetect, 1, DecimalMark::Point, {"1", "2", "3"}, 0, 0},
        {"whole numbers that do not rise by one", "a;b\n3;1,5\n7;2,5\n", kDetect, 1, DecimalMark::Comma,
         {"3", "7"}, 0, 0},
        {"values above 3000 rising by one are an index", "a,b\n3001,1.5\n3002,2.5\n", kDetect, 2,
         DecimalMark::Point, {"1.5", "2.5"}, 2, 0},
        {"numbers within the years that fall are data", "v,w\n1120,1\n1160,2\n1013,3\n", kDetect, 1,
         DecimalMark::Point, {"1120", "1160", "1013"}, 0, 0},
        {"every value reads either way, in a ';' file", "a;b\nx;1,444\ny;0,963\n", kDetect, 2,
         DecimalMark::Comma, {"1.444", "0.963"}, 2, 0},
        {"every value reads either way, in a tab file", "a\tb\nx\t1,444\ny\t0,963\n", kDetect, 2,
         DecimalMark::Point, {"1444", "963"}, 2, 0},
        {"mostly commas, one point", "v\n1,5\n2,25\n3.5\n4,75\n", kDetect, 1, DecimalMark::Comma,
         {"1.5", "2.25", "4.75"}, 3, 1},
        {"mostly points, a comma, a comma of thousands", "v\n1.5\n2.5\n1,444\n3,5\n", kDetect, 1,
         DecimalMark::Point, {"1.5", "2.5", "1444"}, 3, 1},
        {"a point forced on a column of commas", "v\n1,5\n2.5\n7\n", With(point), 1, DecimalMark::Point,
         {"2.5", "7"}, 1, 1},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        slc::ImportResult result;
        ASSERT_NO_THROW(result = slc::ReadDelimited(c.bytes, c.options));
        EXPECT_EQ(result.choices.column, c.column);
        EXPECT_EQ(result.choices.decimal, c.decimal);
        EXPECT_EQ(Bits(result.values), EditorBits(c.values));
        EXPECT_EQ(result.markCells, c.markCells);
        EXPECT_EQ(result.otherMarkCells, c.otherMarkCells);
        // The preview settles the same.
        const slc::ImportPreview preview = slc::PreviewDelimited(c.bytes, c.options);
        // PreviewDelimited and ReadDelimited must agree, or the user would import something other
        // than what was shown.
        EXPECT_EQ(preview.choices.column, c.column);
        EXPECT_EQ(preview.choices.decimal, c.decimal);
    }
}

TEST(CountFormOf, SerbianPluralForms)
{
    using slc::CountForm;
    // The last two digits decide first: 11 to 14 are Many, so 111 and 112 are too. Otherwise the
    // last digit does: 1 is One, as in 21 and 101; 2 to 4 are Few, as in 22 and 1843; the rest,
    // with 0, are Many, as in 1860.
    const struct {
        std::size_t count;
        CountForm form;
    } cases[] = {
        {0, CountForm::Many},  {1, CountForm::One},   {2, CountForm::Few},   {4, CountForm::Few},
        {5, CountForm::Many},  {11, CountForm::Many}, {12, CountForm::Many}, {14, CountForm::Many},
        {20, CountForm::Many}, {21, CountForm::One},  {22, CountForm::Few},  {101, CountForm::One},
        {111, CountForm::Many}, {112, CountForm::Many}, {1860, CountForm::Many}, {1843, CountForm::Few},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.count);
        EXPECT_EQ(slc::CountFormOf(c.count), c.form);
    }
}

TEST(DecodeText, Windows1250LettersAndUndefinedBytes)
{
    // iconv -f CP1250 -t UTF-8: 0x8A Š, 0x9E ž; 0x81 has no character.
    const slc::DecodedText decoded = slc::DecodeText("\x8A\x9E\x81");
    // There is no byte-order mark, and 0x8A cannot begin a character in UTF-8, so the bytes are
    // taken as Windows-1250.
    EXPECT_EQ(decoded.encoding, TextEncoding::Windows1250);
    // The last three bytes are U+FFFD in UTF-8. A byte without a character is replaced, so it
    // neither vanishes nor stops the reading.
    EXPECT_EQ(decoded.text, "\xC5\xA0\xC5\xBE\xEF\xBF\xBD");
    // 0xD83D is the first half of a surrogate pair with its second half absent; it becomes one
    // replacement character.
    EXPECT_EQ(slc::DecodeText(Utf16(u"\xD83D", false)).text, "\xEF\xBF\xBD");
}

} // namespace

namespace {

TEST(ImportTable, RowsPastTheLimitAreRefused)
{
    slc::ImportTable table;
    // Fills the table to exactly its limit, which must still be accepted. An exception here would
    // fail the test.
    for (std::size_t r = 0; r < slc::kMaxTableRows; ++r)
        table.BeginRow();
    // The first row past the limit. The message spells the number out, so it has to change
    // together with kMaxTableRows.
    EXPECT_EQ(slctest::Failure([&] { table.BeginRow(); }), "Tabela ima vise od 1048576 redova");
    // One line more than a table may hold, in a text of two megabytes.
    EXPECT_EQ(slctest::Failure([] { slc::ReadDelimited(std::string(slc::kMaxTableRows + 1, '\n'), {}); }),
              "Tabela ima vise od 1048576 redova");
}

} // namespace
