// "Uvoz podataka" on its own: the choices preset to what was detected in each file, each choice
// overriding the detection, the preview marking the chosen column and the cells it will not take,
// the summary line, and OK refused while the import fails.
#include "app/importdialog/importdialog.h"
#include "ratesfixture.h"
#include "platform/fakeinteraction.h"
#include "platform/settingsstore.h"
#include "series/seriesvalues.h"

#include <QCheckBox>
#include <QComboBox>
#include <QFile>
#include <QPushButton>
#include <QLabel>
#include <QSettings>
#include <QTableWidget>
#include <QTest>
#include <gtest/gtest.h>
#include <bit>
#include <ostream>
#include <cstdint>
#include <string>
#include <vector>

// Failures show the text of a QString.
inline void PrintTo(const QString &text, std::ostream *out)
{
    *out << '"' << text.toStdString() << '"';
}

namespace {

const QColor kUsed(214, 232, 255), kHeader(176, 208, 250), kSkipped(255, 230, 153),
    kFails(255, 178, 178);

std::vector<std::uint64_t> Bits(const std::vector<double> &values)
{
    std::vector<std::uint64_t> bits;
    for (double value : values)
        bits.push_back(std::bit_cast<std::uint64_t>(value));
    return bits;
}

// The values as the editor's cells would read these texts.
std::vector<double> CellValues(const std::vector<std::string> &texts)
{
    return slc::SeriesValues(texts);
}

// tests/app/commandline/data/mixed.csv: ';' parts the fields, the values have a decimal comma
// ("1,444" reads either way; "1.37" only with a point), the half years a point.
constexpr char kMixed[] = "\"vreme\";\"vrednost\"\n1871;1,12\n1871.5;1,444\n1872;0,963\n1872.5;1,21\n"
                          "1873;1,160\n1873.5;1,16\n1874;0,813\n1874.5;1,230\n1875;1.37\n1875.5;1,14\n";

class ImportDialogTest : public ::testing::Test {
protected:
    ImportDialogTest() { slc::OpenSettings()->remove(QStringLiteral("import/missing")); }

    static std::unique_ptr<slc::ImportDialog> Open(const QByteArray &bytes)
    {
        return std::make_unique<slc::ImportDialog>(
            QStringLiteral("kurs.csv"), slc::ImportBytes{bytes, slc::KindOfImport(bytes)});
    }
    static QColor Colour(const slc::ImportDialog &dialog, int row, int column)
    {
        return dialog.tblPreview->item(row, column)->background().color();
    }
    static QString Tip(const slc::ImportDialog &dialog, int row, int column)
    {
        return dialog.tblPreview->item(row, column)->toolTip();
    }

    slc::FakeInteraction user;
};

TEST_F(ImportDialogTest, EachChoiceIsPresetToWhatWasDetected)
{
    const struct {
        const char *name;
        QByteArray bytes;
        slc::Delimiter delimiter;
        slc::DecimalMark decimal;
        bool header;
        QStringList columns;
        int column;   // 0-based index of the combo
        bool reverse;
        QString summary;
    } cases[] = {
        {"semicolons, decimal commas, newest date first", kRates, slc::Delimiter::Semicolon,
         slc::DecimalMark::Comma, true, {"1: Datum", "2: Kurs", "3: Promena"}, 1, true,
         "Bice uvezeno 5 vrednosti; preskocen 1 red: 4; redosled obrnut"},
        {"tabs, no header, a row index first", "1\t2,5\n2\t3,5\n3\t\n4\t4,5\n",
         slc::Delimiter::Tab, slc::DecimalMark::Comma, false, {"Kolona 1", "Kolona 2"}, 1, false,
         "Bice uvezeno 3 vrednosti; preskocen 1 red: 3"},
        {"commas, points, oldest date first", "date,value\n2024-01-01,1.5\n2024-01-02,2.5\n",
         slc::Delimiter::Comma, slc::DecimalMark::Point, true, {"1: date", "2: value"}, 1, false,
         "Bice uvezeno 2 vrednosti"},
        // The column and its decimal mark as a person would choose them: a column of years passed
        // over, the values' own decimal comma whatever the years' point, and the one cell that
        // disagrees counted.
        {"a column of half years, values with decimal commas", kMixed, slc::Delimiter::Semicolon,
         slc::DecimalMark::Comma, true, {"1: vreme", "2: vrednost"}, 1, false,
         "Bice uvezeno 9 vrednosti; preskocen 1 red: 10; decimalni zarez u 9 celija, decimalna tacka u 1 celiji"},
        {"a column of years first", "godina,protok\n1871,1120\n1872,1160\n1873,963\n", slc::Delimiter::Comma,
         slc::DecimalMark::Point, true, {"1: godina", "2: protok"}, 1, false, "Bice uvezeno 3 vrednosti"},
        {"an index from 100, one value", "n;v\n100;2,5\n101;\n", slc::Delimiter::Semicolon,
         slc::DecimalMark::Comma, true, {"1: n", "2: v"}, 1, false, "Bice uvezena 1 vrednost; preskocen 1 red: 3"},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        const auto dialog = Open(c.bytes);
        EXPECT_EQ(dialog->windowTitle(), QStringLiteral("Uvoz podataka"));
        EXPECT_EQ(dialog->lblFile->text(), QStringLiteral("kurs.csv"));
        EXPECT_EQ(dialog->cmbDelimiter->currentData().toInt(), int(c.delimiter));
        EXPECT_EQ(dialog->cmbDecimal->currentData().toInt(), int(c.decimal));
        EXPECT_EQ(dialog->chbHeader->isChecked(), c.header);
        QStringList columns;
        for (int i = 0; i < dialog->cmbColumn->count(); ++i)
            columns.append(dialog->cmbColumn->itemText(i));
        EXPECT_EQ(columns, c.columns);
        EXPECT_EQ(dialog->cmbColumn->currentIndex(), c.column);
        EXPECT_EQ(dialog->cmbMissing->currentData().toInt(), int(slc::MissingCells::Skip));
        EXPECT_EQ(dialog->chbReverse->isChecked(), c.reverse);
        EXPECT_EQ(dialog->lblDates->isVisibleTo(dialog.get()), c.reverse);
        EXPECT_EQ(dialog->lblSummary->text(), c.summary);
    }
}

TEST_F(ImportDialogTest, ThePreviewMarksTheChosenColumnAndEachCellItWillNotTake)
{
    const auto dialog = Open(kRates);
    ASSERT_EQ(dialog->tblPreview->rowCount(), 7);
    ASSERT_EQ(dialog->tblPreview->columnCount(), 3);
    EXPECT_EQ(dialog->tblPreview->horizontalHeaderItem(1)->text(), QStringLiteral("2: Kurs"));
    EXPECT_EQ(dialog->tblPreview->item(3, 1)->text(), QStringLiteral("n/a"));
    EXPECT_EQ(Colour(*dialog, 0, 1), kHeader);
    EXPECT_EQ(Colour(*dialog, 1, 1), kUsed);
    EXPECT_EQ(Colour(*dialog, 3, 1), kSkipped);
    EXPECT_EQ(Tip(*dialog, 3, 1), QStringLiteral("\"n/a\" nije broj: red 4 se preskace"));
    EXPECT_EQ(Tip(*dialog, 1, 1), QString());
    // The other columns are left unmarked.
    EXPECT_EQ(dialog->tblPreview->item(1, 2)->background().style(), Qt::NoBrush);
    EXPECT_EQ(dialog->tblPreview->item(3, 0)->background().style(), Qt::NoBrush);
}

// A cell of a thousand characters that will be skipped: its tip is cut to 200 characters.
TEST_F(ImportDialogTest, ATooltipOfAPreviewCellShowsAtMost200Characters)
{
    const QByteArray longCell(1000, 'x');
    const auto dialog = Open("v;w\n1,5;a\n" + longCell + ";b\n2,5;c\n");
    ASSERT_EQ(Colour(*dialog, 2, 0), kSkipped);
    const QString tip = Tip(*dialog, 2, 0);
    EXPECT_EQ(tip, QLatin1Char('"') + QString(166, QLatin1Char('x')) + QStringLiteral("...\" nije broj: red 3 se preskace"));
    EXPECT_EQ(tip.size(), 200);

    dialog->cmbMissing->setCurrentIndex(dialog->cmbMissing->findData(int(slc::MissingCells::Fail)));
    EXPECT_EQ(Tip(*dialog, 2, 0), QLatin1Char('"') + QString(159, QLatin1Char('x'))
                                      + QStringLiteral("...\" nije broj: uvoz se prekida u redu 3"));
    // A cell that fits keeps its whole text, even one that holds a placeholder.
    const auto shortCell = Open("v\n1,5\n%2 %1\n2,5\n");
    EXPECT_EQ(Tip(*shortCell, 2, 0), QStringLiteral("\"%2 %1\" nije broj: red 3 se preskace"));
}

// The decimal mark follows the chosen column until one is chosen by hand.
TEST_F(ImportDialogTest, AnotherColumnIsReadUnderItsOwnDecimalMark)
{
    const auto dialog = Open(kMixed);
    EXPECT_EQ(dialog->cmbDecimal->currentData().toInt(), int(slc::DecimalMark::Comma));
    dialog->cmbColumn->setCurrentIndex(0);
    EXPECT_EQ(dialog->cmbDecimal->currentData().toInt(), int(slc::DecimalMark::Point));
    EXPECT_EQ(dialog->lblSummary->text(), QStringLiteral("Bice uvezeno 10 vrednosti"));
    EXPECT_EQ(Bits(dialog->Values()), Bits(CellValues({"1871", "1871.5", "1872", "1872.5", "1873", "1873.5",
                                                       "1874", "1874.5", "1875", "1875.5"})));

    dialog->cmbDecimal->setCurrentIndex(dialog->cmbDecimal->findData(int(slc::DecimalMark::Comma)));
    EXPECT_EQ(dialog->lblSummary->text(),
              QStringLiteral("Bice uvezeno 5 vrednosti; preskoceno 5 redova: 3, 5, 7, 9, 11; "
                             "decimalni zarez u 0 celija, decimalna tacka u 5 celija"));
    dialog->cmbColumn->setCurrentIndex(1);
    EXPECT_EQ(dialog->cmbDecimal->currentData().toInt(), int(slc::DecimalMark::Comma));
    EXPECT_EQ(dialog->lblSummary->text(), QStringLiteral("Bice uvezeno 9 vrednosti; preskocen 1 red: 10; "
                                                         "decimalni zarez u 9 celija, decimalna tacka u 1 celiji"));
}

// notes_first.xlsx (tests/series/data/make_notes_first.py): a sheet of notes, "Opis", before the
// data's sheet, "Podaci", whose first column is of years.
TEST_F(ImportDialogTest, TheSheetPresetIsTheFirstWithANumericColumn)
{
    QFile file(QStringLiteral(SLUCAJNOST_SERIES_TEST_DATA "/notes_first.xlsx"));
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    const auto dialog = Open(file.readAll());
    ASSERT_EQ(dialog->cmbSheet->count(), 2);
    EXPECT_EQ(dialog->cmbSheet->currentText(), QStringLiteral("Podaci"));
    EXPECT_EQ(dialog->cmbColumn->currentText(), QStringLiteral("2: Kurs"));
    EXPECT_EQ(dialog->lblSummary->text(), QStringLiteral("Bice uvezeno 9 vrednosti"));

    dialog->cmbSheet->setCurrentIndex(0);
    EXPECT_EQ(dialog->cmbSheet->currentText(), QStringLiteral("Opis"));
    EXPECT_EQ(dialog->lblSummary->text(), QStringLiteral("Bice uvezena 1 vrednost; preskoceno 3 reda: 1, 2, 4"));
}

TEST_F(ImportDialogTest, ChangingTheColumnOrThePolicyUpdatesPreviewAndSummary)
{
    const auto dialog = Open(kRates);
    dialog->cmbColumn->setCurrentIndex(2);
    EXPECT_EQ(dialog->lblSummary->text(), QStringLiteral("Bice uvezeno 6 vrednosti; redosled obrnut"));
    EXPECT_EQ(Colour(*dialog, 3, 2), kUsed);
    EXPECT_EQ(dialog->tblPreview->item(3, 1)->background().style(), Qt::NoBrush);
    // "0,03" ... "-0,01", newest first, then reversed.
    EXPECT_EQ(Bits(dialog->Values()),
              Bits(CellValues({"-0.01", "0.02", "0.05", "0", "-0.02", "0.03"})));

    dialog->cmbColumn->setCurrentIndex(1);
    dialog->chbReverse->click();
    EXPECT_EQ(dialog->lblSummary->text(), QStringLiteral("Bice uvezeno 5 vrednosti; preskocen 1 red: 4"));
    EXPECT_EQ(Bits(dialog->Values()),
              Bits(CellValues({"117.21", "117.18", "117.20", "117.15", "117.13"})));

    dialog->cmbMissing->setCurrentIndex(dialog->cmbMissing->findData(int(slc::MissingCells::Fail)));
    EXPECT_EQ(dialog->lblSummary->text(), QStringLiteral("Red 4, kolona \"Kurs\": \"n/a\" nije broj"));
    EXPECT_EQ(Colour(*dialog, 3, 1), kFails);
    EXPECT_EQ(Tip(*dialog, 3, 1), QStringLiteral("\"n/a\" nije broj: uvoz se prekida u redu 4"));
    EXPECT_TRUE(dialog->Values().empty());
}

TEST_F(ImportDialogTest, AChosenDelimiterDecimalOrHeaderOverridesTheDetection)
{
    const auto dialog = Open(kRates);
    dialog->cmbDecimal->setCurrentIndex(dialog->cmbDecimal->findData(int(slc::DecimalMark::Point)));
    EXPECT_EQ(dialog->cmbDecimal->currentData().toInt(), int(slc::DecimalMark::Point));
    // "117,21" is no number with a decimal point (nor a thousands group of three digits).
    ASSERT_FALSE(dialog->Preview().result.has_value());
    EXPECT_EQ(dialog->lblSummary->text(), QString::fromStdString(dialog->Preview().error));

    // No line holds a blank: one column of whole lines.
    dialog->cmbDelimiter->setCurrentIndex(dialog->cmbDelimiter->findData(int(slc::Delimiter::Whitespace)));
    EXPECT_EQ(dialog->cmbDelimiter->currentData().toInt(), int(slc::Delimiter::Whitespace));
    EXPECT_EQ(dialog->tblPreview->columnCount(), 1);
    EXPECT_EQ(dialog->tblPreview->item(1, 0)->text(), QStringLiteral("08.01.2024;117,21;0,03"));

    const auto other = Open(kRates);
    other->chbHeader->click();
    EXPECT_FALSE(other->chbHeader->isChecked());
    EXPECT_EQ(Colour(*other, 0, 1), kSkipped);   // "Kurs" is now a cell that is no number
    // "Datum" is no date, so no column of dates is found and the order is the file's again.
    EXPECT_EQ(other->lblSummary->text(), QStringLiteral("Bice uvezeno 5 vrednosti; preskoceno 2 reda: 1, 4"));
    EXPECT_FALSE(other->chbReverse->isChecked());
}

TEST_F(ImportDialogTest, OkWhileTheImportFailsShowsTheErrorAndStaysOpen)
{
    const auto dialog = Open(kRates);
    dialog->show();
    dialog->cmbMissing->setCurrentIndex(dialog->cmbMissing->findData(int(slc::MissingCells::Fail)));
    QTest::mouseClick(dialog->btnOk, Qt::LeftButton);
    EXPECT_EQ(user.Errors(), std::vector<QString>{QStringLiteral("Red 4, kolona \"Kurs\": \"n/a\" nije broj.")});
    EXPECT_TRUE(dialog->isVisible());
    EXPECT_EQ(dialog->result(), QDialog::Rejected);
    // Nothing is remembered from an import that did not happen.
    EXPECT_FALSE(slc::OpenSettings()->contains(QStringLiteral("import/missing")));

    dialog->cmbMissing->setCurrentIndex(dialog->cmbMissing->findData(int(slc::MissingCells::Skip)));
    QTest::mouseClick(dialog->btnOk, Qt::LeftButton);
    EXPECT_EQ(dialog->result(), QDialog::Accepted);
    EXPECT_EQ(user.Errors().size(), 1u);
}

TEST_F(ImportDialogTest, OnlyTheMissingCellPolicyIsRememberedFromTheLastImport)
{
    {
        const auto dialog = Open(kRates);
        dialog->cmbColumn->setCurrentIndex(2);
        dialog->cmbMissing->setCurrentIndex(dialog->cmbMissing->findData(int(slc::MissingCells::Fail)));
        dialog->accept();
        ASSERT_EQ(dialog->result(), QDialog::Accepted);
    }
    EXPECT_EQ(slc::OpenSettings()->value(QStringLiteral("import/missing")).toString(), QStringLiteral("fail"));
    const auto next = Open(kRates);
    EXPECT_EQ(next->cmbMissing->currentData().toInt(), int(slc::MissingCells::Fail));
    EXPECT_EQ(next->cmbColumn->currentIndex(), 1);   // detected again, not remembered
}

TEST_F(ImportDialogTest, APastedTextHasNoFileAndNoSheet)
{
    slc::ImportDialog dialog(QStringLiteral("x\ty\n1\t2.5\n2\t3.5\n"));
    EXPECT_FALSE(dialog.lblFile->isVisibleTo(&dialog));
    EXPECT_FALSE(dialog.cmbSheet->isVisibleTo(&dialog));
    EXPECT_TRUE(dialog.cmbDelimiter->isVisibleTo(&dialog));
    EXPECT_EQ(dialog.lblSummary->text(), QStringLiteral("Bice uvezeno 2 vrednosti"));
    EXPECT_EQ(Bits(dialog.Values()), Bits(CellValues({"2.5", "3.5"})));
}

} // namespace
