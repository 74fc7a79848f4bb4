// The series commands driven from the window: "Nova serija", "Izmena serije", "Otvori fajl"
// and "Snimi Seriju", with the editor dialog and the file dialogs answered by the user.
#include "serieswindowfixture.h"

namespace {

// A new series starts with one empty value row, so the grid has two rows counting its header. OK
// tries to read that empty cell as a number, reports it and leaves the window's state equal to the
// copy taken before the click.
TEST_F(SeriesWindowTest, NewSeriesClosedAtOnceWithOkReportsTheEmptyCellAndChangesNothing)
{
    ASSERT_TRUE(ready);
    const SeriesState before = State();
    // The answer is set up before the click: by the time Click(window.btnNew) returns, the dialog
    // has been answered and closed, and the checks below read the outcome.
    WhenEditorOpens([&] {
        EXPECT_EQ(Grid().RowCount(), 2);
        EXPECT_EQ(Labels(), std::vector<QString>{"0"});
        Click(Editor().btnOk);
    });
    Click(window.btnNew);
    EXPECT_EQ(Errors(), std::vector<std::string>{"'' is not a valid floating point value."});
    EXPECT_EQ(State(), before);
    EXPECT_FALSE(AnalysisEnabled());
}

TEST_F(SeriesWindowTest, NewSeriesOfThreeTypedValues)
{
    ASSERT_TRUE(ready);
    WhenEditorOpens([&] {
        // Each press of btnNova appends one row to the one already there, giving labels 0 to 2.
        // Labels count from 0 and cells from 1, so cell k becomes the point with x = k - 1.
        Click(Editor().btnNova);
        Click(Editor().btnNova);
        EXPECT_EQ(Labels(), (std::vector<QString>{"0", "1", "2"}));
        TypeIntoCell(1, "0.1");
        // Blanks around a number are accepted: " -2 " is stored as -2, and the exponent form 1e3
        // as 1000.
        TypeIntoCell(2, " -2 ");
        TypeIntoCell(3, "1e3");
        Click(Editor().btnOk);
    });
    Click(window.btnNew);
    EXPECT_TRUE(Errors().empty());
    EXPECT_EQ(window.SeriesLength, 3);
    EXPECT_EQ(window.Series1.XValues(), (std::vector<double>{0, 1, 2}));
    // 0.1 rounded to 40 significant bits.
    EXPECT_EQ(window.Series1.YValues(), (std::vector<double>{0x1.999999999ap-4, -2, 1000}));
    EXPECT_EQ(window.ChartSeries1->points(),
              (QList<QPointF>{{0, 0x1.999999999ap-4}, {1, -2}, {2, 1000}}));
    EXPECT_TRUE(AnalysisEnabled());
}

TEST_F(SeriesWindowTest, EditFlowShowsTheStoredDigitsAndKeepsThemOnOk)
{
    ASSERT_TRUE(ready);
    WhenEditorOpens([&] {
        TypeIntoCell(1, "0.1");
        Click(Editor().btnOk);
    });
    Click(window.btnNew);
    std::vector<std::string> shown;
    WhenEditorOpens([&] {
        shown.assign(Grid().ValueTexts().begin(), Grid().ValueTexts().end());
        Click(Editor().btnOk);
    });
    Click(window.btnShow);
    // Rounding to 40 bits leaves 0.1 about 2.27e-14 too high, which shows at 15 significant digits
    // as 0.100000000000023.
    EXPECT_EQ(shown, std::vector<std::string>{"0.100000000000023"});
    // Reading the shown digits back gives the same stored value: neighbouring 40-bit values near
    // 0.1 lie about 1.1e-13 apart, far more than the digits lost in the text. Repeated edits
    // therefore do not drift.
    EXPECT_EQ(window.Series1.YValues(), std::vector<double>{0x1.999999999ap-4});
}

TEST_F(SeriesWindowTest, EditFlowOnAnEmptySeriesShowsTheHeaderRowAlone)
{
    ASSERT_TRUE(ready);
    // Stale texts are put in the grid first. A count of one row then proves that btnShow refills
    // the grid from the series and does not show what was left there.
    Grid().SetValues({"left", "from", "before"});
    int rows = -1;
    WhenEditorOpens([&] {
        rows = Grid().RowCount();
        Click(Editor().btnOk);
    });
    Click(window.btnShow);
    EXPECT_EQ(rows, 1);
    EXPECT_EQ(window.SeriesLength, 0);
    EXPECT_EQ(window.Series1.Count(), 0u);
    EXPECT_TRUE(Errors().empty());
    EXPECT_FALSE(AnalysisEnabled());

    // Values added there become the series, and the analysis commands stay as they were.
    WhenEditorOpens([&] {
        Click(Editor().btnNova);
        TypeIntoCell(1, "4");
        Click(Editor().btnOk);
    });
    Click(window.btnShow);
    EXPECT_EQ(window.Series1.YValues(), std::vector<double>{4});
    EXPECT_EQ(window.SeriesLength, 1);
    // Accepting values through btnShow does not enable analysis, although the series now holds
    // one. The same OK reached through btnNew does enable it.
    EXPECT_FALSE(AnalysisEnabled());
}

TEST_F(SeriesWindowTest, EditFlowAppendsARowLabelledN)
{
    ASSERT_TRUE(ready);
    MakeEarlierSeries();
    const std::vector<double> earlier = window.Series1.YValues();
    WhenEditorOpens([&] {
        // The earlier series has 12 values: 13 rows with the header, labelled 0 to 11. The
        // appended row is cell 13 with label 12, and its value lands at x = 12.
        EXPECT_EQ(Grid().RowCount(), 13);
        Click(Editor().btnNova);
        EXPECT_EQ(Labels().back(), "12");
        TypeIntoCell(13, "2.5");
        Click(Editor().btnOk);
    });
    Click(window.btnShow);
    std::vector<double> expected = earlier;
    expected.push_back(2.5);
    EXPECT_EQ(window.Series1.YValues(), expected);
    EXPECT_EQ(window.SeriesLength, 13);
    EXPECT_EQ(window.Series1.XValue(12), 12.0);
}

TEST_F(SeriesWindowTest, CancelEscAndCloseBoxChangeNothing)
{
    ASSERT_TRUE(ready);
    MakeEarlierSeries();
    const SeriesState before = State();
    // The lambdas capture by reference and look up the editor and the focused widget only when
    // called, so one list serves each dialog opened below.
    const std::function<void()> closings[] = {
        [&] { Click(Editor().btnCancel); },
        // The first Esc ends the edit of the cell typed last, the second closes the dialog.
        [&] {
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Escape);
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Escape);
        },
        [&] { Editor().close(); },
    };
    // Each way of closing is tried from both commands, btnShow and btnNew, after something has
    // been typed. The typed values must reach neither the series nor the charts.
    for (const auto &closeIt : closings) {
        WhenEditorOpens([&] {
            Click(Editor().btnNova);
            TypeIntoCell(1, "99");
            TypeIntoCell(13, "1");
            closeIt();
        });
        Click(window.btnShow);
        EXPECT_EQ(State(), before);
        WhenEditorOpens([&] {
            TypeIntoCell(1, "5");
            closeIt();
        });
        Click(window.btnNew);
        EXPECT_EQ(State(), before);
    }
    EXPECT_TRUE(Errors().empty());
}

// OK replaces only the first series. Even when 12 values shrink to one, Series2 and its chart keep
// their old points; opening a file, by contrast, empties both.
TEST_F(SeriesWindowTest, OkKeepsTheOlderMovingAverageDrawn)
{
    ASSERT_TRUE(ready);
    MakeEarlierSeries();
    const SeriesState before = State();
    WhenEditorOpens([&] {
        TypeIntoCell(1, "100");
        Click(Editor().btnOk);
    });
    Click(window.btnShow);
    EXPECT_EQ(window.Series1.PointValue(0), 100.0);
    WhenEditorOpens([&] {
        TypeIntoCell(1, "7");
        Click(Editor().btnOk);
    });
    Click(window.btnNew);
    EXPECT_EQ(window.Series1.YValues(), std::vector<double>{7});
    EXPECT_EQ(window.Series2.YValues(), before.y2);
    EXPECT_EQ(window.ChartSeries2->points(), before.chart2);
}

TEST_F(SeriesWindowTest, BadCellLeavesTheSeriesAsItWas)
{
    ASSERT_TRUE(ready);
    MakeEarlierSeries();
    const SeriesState before = State();
    const struct {
        const char *typed;
        std::string error;
    } cases[] = {
        {"1,5", "'1,5' is not a valid floating point value."},
        {"1e39", "Floating point overflow."},
        {"", "'' is not a valid floating point value."},
    };
    for (const auto &c : cases) {
        // Errors add up across dialogs, so they are cleared for each case; the check below expects
        // exactly one.
        user.Clear();
        WhenEditorOpens([&] {
            // A valid change is typed ahead of the bad cell. The state check then shows that
            // nothing is stored until every cell has been read: the 3 must not survive the error
            // in row 13.
            TypeIntoCell(1, "3");
            Click(Editor().btnNova);
            TypeIntoCell(13, QString::fromLatin1(c.typed));
            Click(Editor().btnOk);
        });
        Click(window.btnShow);
        EXPECT_EQ(Errors(), std::vector<std::string>{c.error}) << c.typed;
        EXPECT_EQ(State(), before) << c.typed;
    }
}

TEST_F(SeriesWindowTest, EnterWhileTypingAcceptsTheTypedCell)
{
    ASSERT_TRUE(ready);
    WhenEditorOpens([&] {
        TypeIntoCell(1, "12");
        // Return is sent while the cell is still being edited. One key press must both take over
        // the typed 12 and accept the dialog.
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
        EXPECT_FALSE(Editor().isVisible());
    });
    Click(window.btnNew);
    EXPECT_EQ(window.Series1.YValues(), std::vector<double>{12});
}

TEST_F(SeriesWindowTest, TheEditorRunsModally)
{
    ASSERT_TRUE(ready);
    user.dialogAnswers.push_back([this](QDialog *dialog) {
        // The handler is armed before exec(), which does not return until the dialog closes; set
        // afterwards, it would never get to press OK.
        WhenModalOpens([this](QWidget *modal) {
            EXPECT_EQ(modal, window.frmData);
            TypeIntoCell(1, "8");
            Click(Editor().btnOk);
        });
        return dialog->exec();
    });
    Click(window.btnNew);
    EXPECT_EQ(window.Series1.YValues(), std::vector<double>{8});
    EXPECT_TRUE(AnalysisEnabled());
}

TEST_F(SeriesWindowTest, OpenReplacesBothSeriesAndEnablesAnalysis)
{
    ASSERT_TRUE(ready);
    MakeEarlierSeries();
    // Three values come out of six lines. The first line is skipped even though it is a number, as
    // are the line starting with "[" and the empty one. Blanks around -3 are dropped, both kinds
    // of line end work, and the last line needs none.
    Open(WriteFile("a.txt", "7\n[komentar\n1.5\n\n  -3  \r\n0.1"));
    EXPECT_TRUE(Errors().empty());
    EXPECT_EQ(window.SeriesLength, 3);
    EXPECT_EQ(window.Series1.XValues(), (std::vector<double>{0, 1, 2}));
    EXPECT_EQ(window.Series1.YValues(), (std::vector<double>{1.5, -3, 0x1.999999999ap-4}));
    EXPECT_EQ(window.Series2.Count(), 0u);
    EXPECT_TRUE(window.ChartSeries2->points().isEmpty());
    EXPECT_EQ(window.ChartSeries1->count(), 3);
    EXPECT_TRUE(AnalysisEnabled());
}

TEST_F(SeriesWindowTest, OpeningAFileWithoutValuesEnablesAnalysis)
{
    ASSERT_TRUE(ready);
    // The lone "header" is no error, because the first line is never read as a value. Unlike the
    // editor's OK on an empty series, opening such a file enables analysis.
    for (const char *bytes : {"", "\r\n", "header"}) {
        Open(WriteFile("none.txt", bytes));
        EXPECT_EQ(window.SeriesLength, 0) << bytes;
        EXPECT_EQ(window.Series1.Count(), 0u);
    }
    EXPECT_TRUE(Errors().empty());
    EXPECT_TRUE(AnalysisEnabled());
}

TEST_F(SeriesWindowTest, FailedOpenChangesNothing)
{
    ASSERT_TRUE(ready);
    std::string tooMany = "\r\n";
    // 65536 values after the skipped first line, one more than the limit of 65535.
    for (int i = 0; i < 65536; ++i)
        tooMany += "1\r\n";
    const QString missing = folder.filePath("missing.txt");
    // In bad.txt a blank stands before the bracket, so the line is not skipped as a comment but
    // read as a number, and the message quotes it with its blank. In huge.txt 2e38 already
    // overflows, although a float could hold it.
    const struct {
        QString path;
        std::string error;
    } cases[] = {
        {missing, "Cannot open file " + missing.toStdString() + "."},
        {WriteFile("bad.txt", "\r\n1\r\n [x\r\n"), "' [x' is not a valid floating point value."},
        {WriteFile("comma.txt", "\r\n1\r\n2,5\r\n"), "'2,5' is not a valid floating point value."},
        {WriteFile("huge.txt", "\r\n1\r\n2e38\r\n"), "Floating point overflow."},
        {WriteFile("many.txt", tooMany), "Serija moze imati najvise 65535 vrednosti."},
    };
    // Both with analysis disabled (nothing made yet) and with an earlier series drawn.
    for (bool earlier : {false, true}) {
        if (earlier)
            MakeEarlierSeries();
        // Taken after the earlier series is made, so each failure is compared with the window as
        // it stood just before the opens.
        const SeriesState before = State();
        for (const auto &c : cases) {
            user.Clear();
            Open(c.path);
            EXPECT_EQ(Errors(), std::vector<std::string>{c.error});
            EXPECT_EQ(State(), before) << c.path.toStdString();
        }
    }
    // Cancelling the open dialog changes nothing either.
    const SeriesState before = State();
    Click(window.btnLoad);
    EXPECT_EQ(State(), before);
}

TEST_F(SeriesWindowTest, SaveWritesTheValuesStagedInTheGrid)
{
    ASSERT_TRUE(ready);
    Open(WriteFile("typed.txt", "\r\n2\r\n-0.5\r\n0.1\r\n6.103515625E-5\r\n1180591620717411303424\r\n"));
    const QString path = folder.filePath("saved.txt");
    Save(path);
    EXPECT_TRUE(Errors().empty());
    // The file starts with an empty line, which fills the place of the first line that opening
    // skips. Values carry at most 15 significant digits: 1180591620717411303424 becomes
    // 1.18059162071741E21, while 6.103515625E-5 fits whole.
    EXPECT_EQ(ReadFile(path),
              "\r\n2\r\n-0.5\r\n0.100000000000023\r\n6.103515625E-5\r\n1.18059162071741E21\r\n");
    // Saving has filled the grid too: the header and five values, in the same texts as the file.
    EXPECT_EQ(Grid().RowCount(), 6);
    EXPECT_EQ(Grid().Cell(3), "0.100000000000023");

    // Under "," the same lines with "," in place of "."; saving replaces the file.
    slc::SetDecimalSeparator(',');
    Save(path);
    // The separator is set for the program and not on this window, so it is put back before
    // anything else reads or writes numbers.
    slc::SetDecimalSeparator('.');
    EXPECT_EQ(ReadFile(path),
              "\r\n2\r\n-0,5\r\n0,100000000000023\r\n6,103515625E-5\r\n1,18059162071741E21\r\n");
}

TEST_F(SeriesWindowTest, SavingAnEmptySeriesWritesOneLineBreak)
{
    ASSERT_TRUE(ready);
    // Leftover grid texts must not reach the file: saving first refills the grid from the empty
    // series, which leaves the header row alone.
    Grid().SetValues({"left", "over"});
    const QString path = folder.filePath("empty.txt");
    Save(path);
    EXPECT_EQ(ReadFile(path), "\r\n");
    EXPECT_EQ(Grid().RowCount(), 1);
    MakeEarlierSeries();
    // Reading the saved file back over a drawn series shows that its single line break means no
    // values, and that both series are emptied.
    Open(path);
    EXPECT_EQ(window.SeriesLength, 0);
    EXPECT_EQ(window.Series1.Count(), 0u);
    EXPECT_EQ(window.Series2.Count(), 0u);
    EXPECT_TRUE(AnalysisEnabled());
}

TEST_F(SeriesWindowTest, CancelledOrFailedSaveLeavesFilesAsTheyWere)
{
    ASSERT_TRUE(ready);
    MakeEarlierSeries();
    const QString existing = WriteFile("existing.txt", "\r\n1\r\n");
    const SeriesState before = State();

    // Cancelled: nothing written, but the grid holds the staged series.
    Click(window.btnSave);
    EXPECT_EQ(ReadFile(existing), "\r\n1\r\n");
    EXPECT_EQ(Grid().RowCount(), 13);

    // The folder "nowhere" does not exist, so the file cannot be created. The error names the full
    // path, and no file is left there.
    const QString nowhere = folder.filePath("nowhere/series.txt");
    Save(nowhere);
    EXPECT_EQ(Errors(), std::vector<std::string>{"Cannot create file " + nowhere.toStdString() + "."});
    EXPECT_FALSE(QFile::exists(nowhere));
    EXPECT_EQ(ReadFile(existing), "\r\n1\r\n");
    EXPECT_EQ(State(), before);
}

} // namespace
