// The spreadsheet reader. The fixtures in data/ are made by data/make_spreadsheets.py with
// Debian's /usr/bin/python3 and python3-openpyxl (.xlsx) and python3-odf (.ods), and
// notes_first.xlsx by data/make_notes_first.py with /usr/bin/python3 alone.
#include "series/importfile.h"
#include "series/seriesvalues.h"
#include "series/spreadsheetreader.h"
#include "tests/testsupport.h"

#include <QFile>
#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using slc::CellFate;
using slc::ImportOptions;
using slctest::Bits;

QByteArray Fixture(const char *name)
{
    QFile file(QStringLiteral(SLUCAJNOST_TEST_DATA "/") + QString::fromLatin1(name));
    EXPECT_TRUE(file.open(QIODevice::ReadOnly)) << name;
    return file.readAll();
}

ImportOptions Missing(slc::MissingCells missing)
{
    ImportOptions options;
    options.missing = missing;
    return options;
}

TEST(SpreadsheetReader, SheetsOfBothKinds)
{
    EXPECT_EQ(slc::SpreadsheetSheets(Fixture("numbers.xlsx")), (std::vector<std::string>{"Podaci", "Drugi"}));
    EXPECT_EQ(slc::SpreadsheetSheets(Fixture("numbers.ods")), (std::vector<std::string>{"Podaci", "Drugi"}));
}

TEST(SpreadsheetReader, XlsxFirstSheetWithHeaderGapsAndTextCells)
{
    const QByteArray bytes = Fixture("numbers.xlsx");
    const slc::ImportTable table = slc::SpreadsheetTable(bytes, {});
    ASSERT_EQ(table.RowCount(), 8u);
    EXPECT_EQ(table.Text(0, 1), "Vrednost");   // a shared string
    EXPECT_EQ(table.CellCount(4), 0u);         // the row the sheet leaves out
    EXPECT_EQ(table.Text(6, 1), "n/a");
    EXPECT_EQ(table.Text(7, 2), "1e+300");     // kept as text: no six-byte real holds it

    const slc::ImportResult result = slc::ReadSpreadsheet(bytes, {}, {});
    EXPECT_TRUE(result.choices.header);
    EXPECT_EQ(result.choices.column, 2);
    EXPECT_EQ(result.columnName, "Vrednost");
    // 0.1 as a Real6 (the store's value of "0.1"), 12.5 and -3 exact.
    EXPECT_EQ(Bits(result.values), Bits(std::vector<double>{12.5, 0x1.999999999ap-4, -3.0}));
    EXPECT_EQ(result.skippedRows, (std::vector<std::size_t>{4, 7, 8}));
    EXPECT_EQ(result.dates.column, 1);
    EXPECT_TRUE(result.dates.newestFirst);
    EXPECT_EQ(slctest::Failure([&] { slc::ReadSpreadsheet(bytes, {}, Missing(slc::MissingCells::Fail)); }),
              "Red 4, kolona \"Vrednost\": prazna celija");
    ImportOptions third;
    third.columnNumber = 3;
    EXPECT_EQ(slctest::Failure([&] { slc::ReadSpreadsheet(bytes, {}, third); }),
              "Red 8, kolona \"Napomena\": \"1e+300\" je prevelik broj");

    slc::SheetChoice second;
    second.name = "Drugi";
    const slc::ImportResult other = slc::ReadSpreadsheet(bytes, second, {});
    EXPECT_FALSE(other.choices.header);
    EXPECT_EQ(other.choices.column, 2);
    // 123456789.123 to 40 significant bits: /usr/bin/python3 -c "import math; m, e = math.frexp(123456789.123);
    // print(float.hex(round(m * 2**40) * 2.0**(e - 40)))" (no tie, so the rounding rule does not matter)
    EXPECT_EQ(Bits(other.values), Bits(std::vector<double>{7.0, 8.25, 0x1.d6f34547ep+26}));
}

TEST(SpreadsheetReader, OdsRepeatedAndEmptyCells)
{
    const QByteArray bytes = Fixture("numbers.ods");
    const slc::ImportTable table = slc::SpreadsheetTable(bytes, {});
    // Trailing empty rows and cells are left out, however many the file repeats.
    ASSERT_EQ(table.RowCount(), 1048009u);
    EXPECT_EQ(table.Text(1048008, 0), "-4");
    EXPECT_EQ(table.Width(), 2u);
    EXPECT_EQ(table.Text(1, 0), "1.5");        // the number as the program writes it, not "1,5"
    EXPECT_EQ(table.Text(2, 1), "2");          // a repeated cell
    EXPECT_EQ(table.Text(6, 0), "0.100000000000023");   // a repeated row; 0.1 as the store holds it

    const slc::ImportPreview preview = slc::PreviewSpreadsheet(bytes, {}, {});
    ASSERT_TRUE(preview.result) << preview.error;
    EXPECT_EQ(preview.result->columnName, "Vrednost");
    EXPECT_EQ(Bits(preview.result->values),
              Bits(std::vector<double>{1.5, 2.0, 0x1.999999999ap-4, 0x1.999999999ap-4, 0x1.999999999ap-4, -4.0}));
    EXPECT_EQ(preview.result->skippedRows, (std::vector<std::size_t>{4, 8}));
    EXPECT_EQ(preview.rows.size(), slc::kPreviewRows);
    EXPECT_EQ(preview.fates[0], CellFate::Header);
    EXPECT_EQ(preview.fates[3], CellFate::Skipped);
    EXPECT_EQ(preview.fates[8], CellFate::Blank);

    slc::SheetChoice second;
    second.number = 2;
    EXPECT_EQ(Bits(slc::ReadSpreadsheet(bytes, second, {}).values), Bits(std::vector<double>{9.75}));
    second.number = 3;
    EXPECT_EQ(slctest::Failure([&] { slc::ReadSpreadsheet(bytes, second, {}); }), "List 3 ne postoji; fajl ima 2 lista");
}

// A first sheet of notes ("Opis": texts and one stray year) is passed over for the first sheet
// with a numeric column, and there the column of years for the data.
TEST(SpreadsheetReader, ThePresetSheetIsTheFirstWithANumericColumn)
{
    const QByteArray notes = Fixture("notes_first.xlsx");
    EXPECT_EQ(slc::SpreadsheetSheets(notes), (std::vector<std::string>{"Opis", "Podaci"}));
    EXPECT_EQ(slc::PresetSheet(notes), 2);
    EXPECT_EQ(slc::PresetSheet(Fixture("numbers.xlsx")), 1);
    EXPECT_EQ(slc::PresetSheet(Fixture("numbers.ods")), 1);
    const slc::ImportBytes file{notes, slc::ImportKind::Spreadsheet};
    EXPECT_EQ(slc::ResolvedSheet(file, {}).number, 2);
    slc::SheetChoice first;
    first.number = 1;
    EXPECT_EQ(slc::ResolvedSheet(file, first).number, 1);
    EXPECT_EQ(slc::ResolvedSheet(slc::ImportBytes{"1\n2\n", slc::ImportKind::Text}, {}).number, 1);

    const slc::ImportResult result = slc::ReadSpreadsheet(notes, {}, {});
    EXPECT_EQ(result.choices.column, 2);
    EXPECT_EQ(result.columnName, "Kurs");
    // The numbers the script writes, each held as a Real6.
    EXPECT_EQ(Bits(result.values), Bits(slc::SeriesValues(std::vector<std::string>{
                                        "121.6", "123.5", "118.5", "118.2", "117.6", "117.6", "117.6",
                                        "117.3", "117.2"})));
    // Asked for, the notes are read as they are: one stray number in their second column.
    EXPECT_EQ(Bits(slc::ReadSpreadsheet(notes, first, {}).values), Bits(std::vector<double>{2024.0}));
}

TEST(ImportFile, TheDecimalMarksOfAColumnThatDisagreesAreCounted)
{
    const struct {
        const char *bytes;
        std::string text;
    } cases[] = {
        {"v\n1,5\n2,25\n3.5\n4,75\n", "decimalni zarez u 3 celije, decimalna tacka u 1 celiji"},
        {"v\n1.5\n2.5\n1,444\n3,5\n", "decimalna tacka u 3 celije, decimalni zarez u 1 celiji"},
        {"v\n1,5\n1,5\n1,5\n1,5\n1,5\n2.5\n2.5\n", "decimalni zarez u 5 celija, decimalna tacka u 2 celije"},
        {"v\n1,5\n2,5\n3\n", ""},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.bytes);
        const slc::ImportBytes file{QByteArray(c.bytes), slc::ImportKind::Text};
        EXPECT_EQ(slc::DecimalMarksText(slc::ReadImport(file, {}, {})), c.text);
    }
}

TEST(SpreadsheetReader, HostileAndBrokenFilesAreRefusedWithAMessage)
{
    slc::SpreadsheetLimits small;
    small.partBytes = 1 << 20;
    const struct {
        const char *file;
        slc::SpreadsheetLimits limits;
        std::string message;
    } cases[] = {
        // 4 MiB of blanks in the sheet: read under the default limit, refused under 1 MiB.
        {"bomb.xlsx", small, "Deo xl/worksheets/sheet1.xml fajla je veci od 1 MB kada se raspakuje"},
        {"bomb_declared_huge.xlsx", {}, "Deo xl/worksheets/sheet1.xml fajla je veci od 128 MB kada se raspakuje"},
        {"bomb_declared_small.xlsx", {}, "Fajl nije ispravan .xlsx ili .ods dokument (deo xl/worksheets/sheet1.xml je ostecen)"},
        {"truncated.xlsx", {}, "Fajl nije ispravan .xlsx ili .ods dokument (nije zip arhiva ili je nepotpun)"},
        {"encrypted.xlsx", {}, "Fajl je zasticen lozinkom ili je u starom formatu .xls; sacuvajte ga kao .xlsx ili .ods bez lozinke"},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.file);
        const QByteArray bytes = Fixture(c.file);
        EXPECT_EQ(slctest::Failure([&] { slc::SpreadsheetTable(bytes, {}, c.limits); }), c.message);
        EXPECT_EQ(slc::PreviewSpreadsheet(bytes, {}, {}, c.limits).error, c.message);
    }
    EXPECT_EQ(Bits(slc::ReadSpreadsheet(Fixture("bomb.xlsx"), {}, {}).values),
              Bits(std::vector<double>{12.5, 0x1.999999999ap-4, -3.0}));
    EXPECT_EQ(slctest::Failure([] { slc::SpreadsheetSheets(QByteArray("Datum;Vrednost\n")); }),
              "Fajl nije ispravan .xlsx ili .ods dokument (nije zip arhiva ili je nepotpun)");
}

} // namespace
