// "Uvezi podatke..." and the drop of a table file: the import dialog opens on the file, its OK
// replaces the series as an opened file does, and Cancel, a failure or a file that cannot be read
// leave the series, the chart and the labels as they were.
#include "app/importdialog/importdialog.h"
#include "ratesfixture.h"
#include "serieswindowfixture.h"
#include "series/seriesvalues.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDropEvent>
#include <QLabel>
#include <QMenu>
#include <QMimeData>
#include <QUrl>
#include <bit>

namespace {

using Kind = slc::FakeInteraction::Kind;

// Turns each value into its 64-bit pattern, so that vectors are compared exactly: 0.0 and -0.0 are
// equal as doubles but differ here in the sign bit, and a NaN matches itself when its bits are the
// same.
std::vector<std::uint64_t> Bits(const std::vector<double> &values)
{
    std::vector<std::uint64_t> bits;
    for (double value : values)
        bits.push_back(std::bit_cast<std::uint64_t>(value));
    return bits;
}

// Each test first says with WhenImportOpens what the user does in the dialog, then starts the
// import by the keys or a drop, and then compares the window with the expected series or with an
// earlier snapshot.
class ImportWindowTest : public SeriesWindowTest {
protected:
    void ClickOk(slc::ImportDialog &dialog) { Click(dialog.btnOk); }

    void Import(const QString &path)
    {
        user.openFileNames.push_back(path);
        QTest::keyClick(&window, Qt::Key_I, Qt::ControlModifier);
    }

    // Plays a drop without a real drag: the enter event and then the drop go straight to the
    // window, at its centre in its own coordinates. Both events only point to `data`, so it has to
    // outlive them.
    void DropFile(const QString &path)
    {
        QMimeData data;
        data.setUrls({QUrl::fromLocalFile(path)});
        const QPoint middle = window.rect().center();
        QDragEnterEvent enter(middle, Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
        QCoreApplication::sendEvent(&window, &enter);
        QDropEvent drop(middle, Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
        QCoreApplication::sendEvent(&window, &drop);
        // Work that the window posts for later while it handles the drop is run here, so the
        // caller can check the result at once.
        QCoreApplication::sendPostedEvents();
        QCoreApplication::processEvents();
    }

    // Copies the texts, so that a list taken before an action can be compared with one taken after
    // it.
    std::vector<QString> LabelTexts() const
    {
        std::vector<QString> texts;
        for (QLabel *label : window.ResultLabels())
            texts.push_back(label->text());
        return texts;
    }

    // The series as the values' texts read in the editor's cells, indexed from 0.
    void ExpectSeries(const std::vector<std::string> &texts)
    {
        const std::vector<double> expected = slc::SeriesValues(texts);
        EXPECT_EQ(Bits(window.Series1.YValues()), Bits(expected));
        // The x values are the positions from 0: three texts give 0, 1, 2.
        std::vector<double> x;
        for (std::size_t i = 0; i < texts.size(); ++i)
            x.push_back(double(i));
        EXPECT_EQ(window.Series1.XValues(), x);
        EXPECT_EQ(window.SeriesLength, texts.size());
        EXPECT_EQ(window.ChartSeries1->count(), int(texts.size()));
        // The moving average belonged to the series that was replaced, so neither its values nor
        // its points on the chart may remain.
        EXPECT_EQ(window.Series2.Count(), 0u);
        EXPECT_EQ(window.ChartSeries2->count(), 0);
        EXPECT_TRUE(AnalysisEnabled());
    }
};

TEST_F(ImportWindowTest, TheItemFollowsTheSeriesMenusDescribedOnes)
{
    ASSERT_TRUE(ready);
    // The whole list is compared, so an extra or moved item fails the test, and so would a
    // separator without a name, which would add an empty entry.
    QStringList names;
    for (QAction *action : window.Podaci1->actions())
        names.append(action->objectName());
    // The added items in their order: the import, the files used, undo and redo.
    EXPECT_EQ(names, (QStringList{"Novi1", "Otvori1", "Prikazi1", "Snimi1", "Uvezi1",
                                  "Skorasnjifajlovi1", "Ponisti1", "Ponovi1"}));
    EXPECT_EQ(window.Uvezi1->text(), QStringLiteral("Uvezi podatke..."));
    EXPECT_EQ(window.Uvezi1->shortcut(), QKeySequence(Qt::CTRL | Qt::Key_I));
    EXPECT_EQ(window.Podaci1->title(), QStringLiteral("Serija"));
}

TEST_F(ImportWindowTest, OkReplacesTheSeriesAsAnOpenedFileDoes)
{
    ASSERT_TRUE(ready);
    MakeEarlierSeries();
    const QString path = WriteFile("kurs.csv", kRates);
    WhenImportOpens([&](slc::ImportDialog &dialog) {
        EXPECT_EQ(dialog.lblFile->text(), QDir::toNativeSeparators(path));
        EXPECT_EQ(dialog.cmbColumn->currentText(), QStringLiteral("2: Kurs"));
        EXPECT_TRUE(dialog.chbReverse->isChecked());
        ClickOk(dialog);
    });
    Import(path);
    // The exact list of events also shows that no error box came between or after the two dialogs.
    EXPECT_EQ(user.events, (std::vector<slc::FakeInteraction::Event>{
                               {Kind::OpenFile, path}, {Kind::Dialog, QStringLiteral("frmUvoz")}}));
    EXPECT_EQ(user.offeredFilters, slc::ImportFileFilters());
    // Newest first in the file, oldest first in the series; the row of "n/a" skipped.
    ExpectSeries({"117.13", "117.15", "117.20", "117.18", "117.21"});

    // Another column, in the file's order.
    WhenImportOpens([&](slc::ImportDialog &dialog) {
        // The index counts the list's entries from 0, so 2 is the third one, while the number in a
        // caption such as "2: Kurs" is part of its text.
        dialog.cmbColumn->setCurrentIndex(2);
        // A click toggles the box, so it gives the file's order only because the box is checked
        // when the dialog opens.
        dialog.chbReverse->click();
        ClickOk(dialog);
    });
    Import(path);
    // Six values against five above: a row is skipped for a missing cell in the chosen column, not
    // for one in another column.
    ExpectSeries({"0.03", "-0.02", "0", "0.05", "0.02", "-0.01"});
    EXPECT_TRUE(user.Errors().empty());
}

TEST_F(ImportWindowTest, CancelAFailureOrAnUnreadableFileChangeNothing)
{
    ASSERT_TRUE(ready);
    MakeEarlierSeries();
    // Fills the result labels; with empty ones the comparison of the labels below would prove
    // little.
    Click(window.btnTestiraj);
    const QString rates = WriteFile("kurs.csv", kRates);
    const QString missing = folder.filePath(QStringLiteral("missing.csv"));
    const QString truncated = QStringLiteral(SLUCAJNOST_SERIES_TEST_DATA "/truncated.xlsx");
    // One snapshot serves all the steps: none may change the window, so a change made by one step
    // is not taken as the starting state of the next.
    const SeriesState before = State();
    const std::vector<QString> labels = LabelTexts();
    ASSERT_FALSE(labels[0].isEmpty());

    const struct {
        const char *name;
        QString path;
        std::function<void(slc::ImportDialog &)> act;   // empty: no dialog opens
        // With `act` set, these are exactly the errors expected, and an empty list means none.
        // Without `act`, an empty list means one error of whatever text.
        std::vector<QString> errors;
    } steps[] = {
        {"cancel", rates, [&](slc::ImportDialog &dialog) { Click(dialog.btnCancel); }, {}},
        {"a failing cell, then cancel", rates,
         [&](slc::ImportDialog &dialog) {
             // The entry is found by the value stored with it, so its place in the list does not
             // matter here.
             dialog.cmbMissing->setCurrentIndex(dialog.cmbMissing->findData(int(slc::MissingCells::Fail)));
             ClickOk(dialog);
             // An OK that fails keeps the dialog open for another try, so the step has to end it
             // with Cancel.
             EXPECT_TRUE(dialog.isVisible());
             Click(dialog.btnCancel);
         },
         {QStringLiteral("Red 4, kolona \"Kurs\": \"n/a\" nije broj.")}},
        {"a file that is not there", missing, {},
         {QStringLiteral("Cannot open file ") + missing + QLatin1Char('.')}},
        {"a broken spreadsheet", truncated, {}, {}},
    };
    for (const auto &step : steps) {
        SCOPED_TRACE(step.name);
        // Drops what the earlier steps recorded, so the errors counted below are this step's own.
        user.Clear();
        if (step.act)
            WhenImportOpens(step.act);
        Import(step.path);
        EXPECT_EQ(user.dialogAnswers.size(), 0u);
        if (step.act)
            EXPECT_EQ(user.Errors(), step.errors);
        else if (!step.errors.empty())
            EXPECT_EQ(user.Errors(), step.errors);
        else
            EXPECT_EQ(user.Errors().size(), 1u);
        EXPECT_EQ(State(), before);
        EXPECT_EQ(LabelTexts(), labels);
        // An answer left over by a failed step must not be given to the next step's dialog.
        user.dialogAnswers.clear();
    }
}

TEST_F(ImportWindowTest, ADroppedTableFileOpensTheDialogAndASeriesFileOpensAsBefore)
{
    ASSERT_TRUE(ready);
    const QString series = WriteFile("serija.txt", "\r\n4\r\n5\r\n6\r\n");
    // Also a .txt, but with a heading and two columns, so it is the content and not the extension
    // that sends it to the import dialog.
    const QString refused = WriteFile("tabela.txt", "i\tb\r\n1\t2\r\n2\t4\r\n3\t8\r\n");
    const QString rates = WriteFile("kurs.csv", kRates);
    const QString sheets = QStringLiteral(SLUCAJNOST_SERIES_TEST_DATA "/numbers.xlsx");

    DropFile(series);
    // A series file opens with no dialog and no message.
    EXPECT_EQ(user.events, std::vector<slc::FakeInteraction::Event>{});
    ExpectSeries({"4", "5", "6"});

    WhenImportOpens([&](slc::ImportDialog &dialog) {
        // The column offered is "b", not the first one, "i", which only counts the rows 1, 2, 3.
        EXPECT_EQ(dialog.cmbColumn->currentText(), QStringLiteral("2: b"));
        ClickOk(dialog);
    });
    DropFile(refused);
    ExpectSeries({"2", "4", "8"});

    WhenImportOpens([&](slc::ImportDialog &dialog) { ClickOk(dialog); });
    DropFile(rates);
    ExpectSeries({"117.13", "117.15", "117.20", "117.18", "117.21"});

    WhenImportOpens([&](slc::ImportDialog &dialog) {
        // isVisibleTo asks whether the control would show if the dialog did, so the answer does
        // not depend on the dialog being on the screen. A spreadsheet offers its sheets in place
        // of a delimiter.
        EXPECT_TRUE(dialog.cmbSheet->isVisibleTo(&dialog));
        EXPECT_FALSE(dialog.cmbDelimiter->isVisibleTo(&dialog));
        EXPECT_EQ(dialog.cmbSheet->count(), 2);
        EXPECT_EQ(dialog.cmbSheet->itemText(1), QStringLiteral("Drugi"));
        dialog.cmbSheet->setCurrentIndex(1);
        ClickOk(dialog);
    });
    DropFile(sheets);
    ExpectSeries({"7", "8.25", "123456789.123"});
    EXPECT_TRUE(user.Errors().empty());
    EXPECT_EQ(user.dialogAnswers.size(), 0u);
}

} // namespace

namespace {

// An import is one undoable step after the commands before it: a cancelled and a failing import
// add none, undo brings the opened series and its moving average back bit for bit, redo the
// imported one; the imported series is the user's, so the exit asks before it is lost.
TEST_F(ImportWindowTest, AnImportIsOneStepAfterAFailedOneAndUndoBringsTheSeriesBack)
{
    ASSERT_TRUE(ready);
    MakeEarlierSeries();
    const std::vector<double> opened = window.Series1.YValues();
    const std::vector<double> average = window.Series2.YValues();
    ASSERT_EQ(window.Ponisti1->text(), QStringLiteral("Ponisti pokretnu sredinu"));
    const QString path = WriteFile("kurs.csv", kRates);

    // The handler does nothing, so the dialog ends without OK, which counts as a cancel.
    WhenImportOpens([](slc::ImportDialog &) {});
    Import(path);
    WhenImportOpens([&](slc::ImportDialog &dialog) {
        dialog.cmbMissing->setCurrentIndex(1);   // the row of "n/a" now stops the import
        ClickOk(dialog);
        dialog.reject();
    });
    Import(path);
    // One error for both attempts: the failing import reports, the cancelled one says nothing.
    ASSERT_EQ(user.Errors().size(), 1u);
    EXPECT_EQ(Bits(window.Series1.YValues()), Bits(opened));
    // The undo item still names the moving average, so neither attempt has put a step of its own
    // on the stack.
    EXPECT_EQ(window.Ponisti1->text(), QStringLiteral("Ponisti pokretnu sredinu"));

    WhenImportOpens([&](slc::ImportDialog &dialog) {
        // Chosen explicitly, so this import does not depend on what the failed attempt selected.
        dialog.cmbMissing->setCurrentIndex(0);
        ClickOk(dialog);
    });
    Import(path);
    ExpectSeries({"117.13", "117.15", "117.20", "117.18", "117.21"});
    EXPECT_EQ(window.Ponisti1->text(), QStringLiteral("Ponisti uvoz"));

    // A single undo has to restore both the series and its average; were the import held as two
    // steps, only a part would be back.
    QTest::keyClick(&window, Qt::Key_Z, Qt::ControlModifier);
    EXPECT_EQ(Bits(window.Series1.YValues()), Bits(opened));
    EXPECT_EQ(Bits(window.Series2.YValues()), Bits(average));
    EXPECT_EQ(window.Ponovi1->text(), QStringLiteral("Ponovi uvoz"));
    QTest::keyClick(&window, Qt::Key_Y, Qt::ControlModifier);
    ExpectSeries({"117.13", "117.15", "117.20", "117.18", "117.21"});

    // The user cancels the question, and the window stays.
    window.Izlaz1->trigger();
    // After the redo the imported series is the current one, so the question is the plain one and
    // not the one about a series in the history.
    EXPECT_EQ(user.Questions(),
              std::vector<QString>{QStringLiteral("Serija nije snimljena. Snimiti je pre izlaska?")});
    EXPECT_TRUE(window.isVisible());
}

} // namespace
