// What the user typed or opened is never lost: a bad cell keeps the dialog open with every edit,
// rows are deleted, inserted, pasted and copied like a spreadsheet's, the window's labels are
// whole behind an error box, the window keeps its controls, and the standard keys run commands.
#include "app/importdialog/importdialog.h"
#include "serieswindowfixture.h"
#include "series/seriesvalues.h"
#include "tests/testsupport.h"

#include <QClipboard>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>

namespace {

// Drives the main window and its series editor through real clicks and key presses, then compares
// the grid, the stored series, the clipboard and the recorded error boxes, beeps and dialogs with
// what a user should get. A test first hands WhenEditorOpens a callback and then clicks the button
// that opens the editor; the callback works inside the open dialog and ends it with OK or Cancel
// before that click returns. What follows the click therefore sees the finished series. Grid rows
// count from 1 for the first value, because row 0 is an empty header that RowCount includes but
// Cells leaves out.
class EditorWindowTest : public SeriesWindowTest {
protected:
    // Gives null when the current cell has no open editor, so tests assert on it before sending
    // keys to it.
    QLineEdit *CellEditor() const
    {
        QTableView *grid = window.frmData->StringGrid;
        return qobject_cast<QLineEdit *>(grid->indexWidget(grid->currentIndex()));
    }
    int CurrentRow() const { return slc::SeriesGridModel::GridRow(window.frmData->StringGrid->currentIndex()); }
    // Copies the texts, so a list taken before a step can still be compared after the grid has
    // changed. Row 0 is not in it: element 0 is grid row 1.
    std::vector<std::string> Cells() { return {Grid().ValueTexts().begin(), Grid().ValueTexts().end()}; }
    // Sends the key to the grid itself. Keys meant for a cell being edited go to CellEditor()
    // instead, and the two can act differently, as pasting one line does.
    void GridKey(int key, Qt::KeyboardModifiers modifiers = Qt::NoModifier)
    {
        window.frmData->StringGrid->setFocus();
        QTest::keyClick(window.frmData->StringGrid, Qt::Key(key), modifiers);
    }
    // Clicks the first row, then the last with Shift held. The click points come from visualRect,
    // so both rows have to be scrolled into view. Passing the same row twice selects that row
    // alone.
    void SelectRows(int first, int last)
    {
        QTableView *grid = window.frmData->StringGrid;
        QTest::mouseClick(grid->viewport(), Qt::LeftButton, {}, grid->visualRect(Grid().CellIndex(first)).center());
        QTest::mouseClick(grid->viewport(), Qt::LeftButton, Qt::ShiftModifier,
                          grid->visualRect(Grid().CellIndex(last)).center());
    }
};

TEST_F(EditorWindowTest, ABadCellKeepsTheDialogWithEveryEditInBothFlows)
{
    ASSERT_TRUE(ready);
    MakeEarlierSeries();
    // The button is a pointer to member, so one body serves both ways into the editor. The order
    // matters: the edit flow opens the series that the new flow has just accepted.
    const struct {
        const char *flow;
        QPushButton *TfrmMain::*button;
    } flows[] = {{"new", &TfrmMain::btnNew}, {"edit", &TfrmMain::btnShow}};
    for (const auto &flow : flows) {
        // Taken anew on each pass, since the first pass ends with an accepted OK that changes the
        // series.
        const SeriesState before = State();
        user.Clear();
        std::vector<std::string> typed;
        WhenEditorOpens([&] {
            if (Grid().RowCount() == 2)
                TypeIntoCell(1, "1");   // the new flow's first row
            // RowCount includes row 0, so it is also the number of the next row to be added. With
            // one value it is 2, and the three new rows become 2, 3 and 4.
            const int first = Grid().RowCount();
            Click(Editor().btnNova);
            Click(Editor().btnNova);
            Click(Editor().btnNova);
            TypeIntoCell(first, "2.5");
            TypeIntoCell(first + 1, "abc");
            // A decimal comma is not accepted in a typed cell, which makes this the second bad
            // cell. A pasted table is different: the import dialog turns 1,5 into 1.5.
            TypeIntoCell(first + 2, "3,5");
            typed = Cells();
            Click(Editor().btnOk);

            // The box said what it says today, and the dialog is still open on the bad cell.
            EXPECT_EQ(Errors(), std::vector<std::string>{"'abc' is not a valid floating point value."}) << flow.flow;
            EXPECT_TRUE(Editor().isVisible()) << flow.flow;
            EXPECT_EQ(Cells(), typed) << flow.flow;
            EXPECT_EQ(CurrentRow(), first + 1) << flow.flow;
            ASSERT_NE(CellEditor(), nullptr) << flow.flow;
            // The whole bad text is selected, so the next key replaces it. Without the selection
            // the 4 typed below would join "abc" instead of taking its place.
            EXPECT_EQ(CellEditor()->selectedText(), "abc") << flow.flow;
            // The failed OK must not have stored the good cells either, such as the 2.5 above the
            // bad one.
            EXPECT_EQ(State(), before) << flow.flow;

            // Typed over the selection, the next OK stops at the next bad cell.
            QTest::keyClicks(CellEditor(), "4");
            Click(Editor().btnOk);
            EXPECT_EQ(Errors().back(), "'3,5' is not a valid floating point value.") << flow.flow;
            EXPECT_EQ(CurrentRow(), first + 2) << flow.flow;
            QTest::keyClicks(CellEditor(), "5");
            Click(Editor().btnOk);
            EXPECT_FALSE(Editor().isVisible()) << flow.flow;
        });
        // Returns after the callback has closed the dialog, so the checks below see the accepted
        // series.
        Click(window.*flow.button);
        EXPECT_EQ(Errors().size(), 2u) << flow.flow;
        const std::size_t n = window.Series1.Count();
        ASSERT_GE(n, 3u) << flow.flow;
        // The last three values are the rows added in this pass: 2.5 as typed, 4 in place of "abc"
        // and 5 in place of "3,5". Looking from the end works for both flows, whatever number of
        // values came before.
        EXPECT_EQ(std::vector<double>(window.Series1.YValues().end() - 3, window.Series1.YValues().end()),
                  (std::vector<double>{2.5, 4, 5}))
            << flow.flow;
        EXPECT_EQ(window.SeriesLength, n) << flow.flow;
    }
}

TEST_F(EditorWindowTest, CancelAfterAFailedOkStillChangesNothing)
{
    ASSERT_TRUE(ready);
    MakeEarlierSeries();
    const SeriesState before = State();
    WhenEditorOpens([&] {
        Click(Editor().btnNova);
        Click(Editor().btnOk);   // the new row is empty
        EXPECT_TRUE(Editor().isVisible());
        Click(Editor().btnCancel);
    });
    Click(window.btnShow);
    // An empty cell is a bad value like any other and is quoted as an empty text. The single entry
    // also shows that Cancel reported nothing more.
    EXPECT_EQ(Errors(), std::vector<std::string>{"'' is not a valid floating point value."});
    EXPECT_EQ(State(), before);
}

TEST_F(EditorWindowTest, RowsAreDeletedAndInsertedFromTheKeysAndTheMenu)
{
    ASSERT_TRUE(ready);
    WhenEditorOpens([&] {
        Grid().SetValues({"a", "b", "c", "d", "e"});
        QMenu *menu = Editor().GridMenu();
        QStringList items;
        // Separators have no text and are left out. The portable form keeps the key names the same
        // whatever the system's language is.
        for (QAction *action : menu->actions())
            if (!action->isSeparator())
                items << action->text() + " " + action->shortcut().toString(QKeySequence::PortableText);
        EXPECT_EQ(items, QStringList({"Kopiraj Ctrl+C", "Nalepi Ctrl+V", "Umetni vrednost Ctrl+Ins",
                                      "Obrisi redove Ctrl+Del"}));

        // Rows 2 to 4 (b, c, d) selected with Shift+click, deleted: the labels follow.
        SelectRows(2, 4);
        GridKey(Qt::Key_Delete, Qt::ControlModifier);
        EXPECT_EQ(Cells(), (std::vector<std::string>{"a", "e"}));
        EXPECT_EQ(Labels(), (std::vector<QString>{"0", "1"}));
        // The current row stays at the place of the deletion, where "e" has moved up from row 5 to
        // row 2.
        EXPECT_EQ(CurrentRow(), 2);

        // An empty row above the current one, from the key and from the menu.
        GridKey(Qt::Key_Insert, Qt::ControlModifier);
        EXPECT_EQ(Cells(), (std::vector<std::string>{"a", "", "e"}));
        // The new row takes the current row's number and stays current, while "e" moves down to
        // row 3. Inserting again therefore adds another empty row at the same place.
        EXPECT_EQ(CurrentRow(), 2);
        Editor().InsertAction->trigger();
        EXPECT_EQ(Cells(), (std::vector<std::string>{"a", "", "", "e"}));
        EXPECT_EQ(Labels(), (std::vector<QString>{"0", "1", "2", "3"}));

        // Shift+Down widens the selection from a clicked row; the menu deletes it.
        SelectRows(2, 2);
        // Rows 2 and 3, the two empty ones, are now selected, so deleting them leaves "a" and "e".
        GridKey(Qt::Key_Down, Qt::ShiftModifier);
        Editor().DeleteAction->trigger();
        EXPECT_EQ(Cells(), (std::vector<std::string>{"a", "e"}));
        EXPECT_TRUE(user.Beeps() == 0);
        Click(Editor().btnCancel);
    });
    Click(window.btnNew);
}

TEST_F(EditorWindowTest, AFullGridRefusesInsertAndPasteWithABeep)
{
    ASSERT_TRUE(ready);
    WhenEditorOpens([&] {
        // 65534 values and row 0 make a RowCount of 65535, one below the limit of 65536.
        Grid().SetValues(std::vector<std::string>(65534, "1"));
        Editor().StringGrid->setCurrentIndex(Grid().CellIndex(65534));
        // Three lines from row 65534 would need rows 65534, 65535 and 65536, but the last row
        // allowed is 65535. The paste is refused whole: not even the first line is written, so the
        // cell keeps its "1".
        QApplication::clipboard()->setText("7\n8\n9\n");
        GridKey(Qt::Key_V, Qt::ControlModifier);   // one row more than a series holds
        EXPECT_EQ(user.Beeps(), 1);
        EXPECT_EQ(Grid().RowCount(), 65535);
        EXPECT_EQ(Grid().Cell(65534), "1");
        QApplication::clipboard()->setText("7");
        GridKey(Qt::Key_V, Qt::ControlModifier);   // overwrites the last row, adds none
        EXPECT_EQ(Grid().Cell(65534), "7");
        // This insertion takes the last free row and brings RowCount to 65536. The next one has no
        // room, so it beeps and changes nothing.
        GridKey(Qt::Key_Insert, Qt::ControlModifier);
        EXPECT_EQ(Grid().RowCount(), 65536);
        GridKey(Qt::Key_Insert, Qt::ControlModifier);
        EXPECT_EQ(user.Beeps(), 2);
        EXPECT_EQ(Grid().RowCount(), 65536);
        Click(Editor().btnCancel);
    });
    Click(window.btnNew);
}

TEST_F(EditorWindowTest, PastedLinesFillRowsLikeTypedText)
{
    ASSERT_TRUE(ready);
    // Each paste starts at row 2 of x, y, z. Five lines overwrite y and z and add three rows, and
    // the line break after the last line adds no empty row. A single line replaces its cell and
    // leaves z alone.
    const struct {
        const char *name;
        const char *clipboard;
        std::vector<std::string> cells;
    } pastes[] = {
        {"one column", "2.5\n3.5\n4.5\n5.5\n6.5\n", {"x", "2.5", "3.5", "4.5", "5.5", "6.5"}},
        // Blocks of several columns are tables, which go through the import dialog (cancelled
        // here, so nothing is written).
        {"tab-separated block", "1\ta\tb\r\n2\tc\r\n3\r\n", {"x", "y", "z"}},
        {"semicolon block", "1,5;x\n;y\n-2;z", {"x", "y", "z"}},
        {"a line without a break", "42", {"x", "42", "z"}},
    };
    for (const auto &paste : pastes) {
        WhenEditorOpens([&] {
            Grid().SetValues({"x", "y", "z"});
            Editor().StringGrid->setCurrentIndex(Grid().CellIndex(2));
            QApplication::clipboard()->setText(QString::fromLatin1(paste.clipboard));
            GridKey(Qt::Key_V, Qt::ControlModifier);
            EXPECT_EQ(Cells(), paste.cells) << paste.name;
            Click(Editor().btnCancel);
        });
        Click(window.btnNew);
    }

    // In a cell being edited, several lines fill rows too; one line goes into the cell.
    WhenEditorOpens([&] {
        // The paste starts at the cell being edited, so its first line replaces the 9 just typed
        // there and the other four lines add rows.
        TypeIntoCell(1, "9");
        QApplication::clipboard()->setText("2.5\n3.5\n4.5\n5.5\n6.5\n");
        QTest::keyClick(CellEditor(), Qt::Key_V, Qt::ControlModifier);
        EXPECT_EQ(Cells(), (std::vector<std::string>{"2.5", "3.5", "4.5", "5.5", "6.5"}));
        TypeIntoCell(5, "1");
        QApplication::clipboard()->setText("23");
        QTest::keyClick(CellEditor(), Qt::Key_V, Qt::ControlModifier);
        EXPECT_EQ(Grid().Cell(5), "123");
        Click(Editor().btnOk);
    });
    Click(window.btnNew);
    EXPECT_EQ(window.Series1.YValues(), (std::vector<double>{2.5, 3.5, 4.5, 5.5, 123}));
    EXPECT_TRUE(Errors().empty());
}

// A table pasted from a spreadsheet, by key and from the grid's menu: the import dialog opens on
// the clipboard's text, and its OK writes the chosen column's values from the current row.
TEST_F(EditorWindowTest, APastedTableGoesThroughTheImportDialog)
{
    ASSERT_TRUE(ready);
    const struct {
        const char *name;
        std::function<void()> paste;
    } ways[] = {
        {"Ctrl+V", [this] { GridKey(Qt::Key_V, Qt::ControlModifier); }},
        {"Nalepi", [this] {
             ASSERT_TRUE(Editor().GridMenu()->actions().contains(Editor().PasteAction));
             Editor().PasteAction->trigger();
         }},
    };
    for (const auto &way : ways) {
        SCOPED_TRACE(way.name);
        // Empties the record of the previous way, because the check on events below counts from
        // this point.
        user.Clear();
        WhenEditorOpens([&] {
            // The current row will be 2 and the table has two data rows, so y and z are
            // overwritten. The 9 above and the 8 below show that nothing else is touched.
            Grid().SetValues({"9", "y", "z", "8"});
            Editor().StringGrid->setCurrentIndex(Grid().CellIndex(2));
            // The first line holds column titles and the first column holds dates. The dialog is
            // expected to choose the second column by itself and to count two values, not three.
            QApplication::clipboard()->setText("Datum\tVrednost\r\n2024-01-01\t1,5\r\n2024-01-02\t-2\r\n");
            // Answers the import dialog, which opens on top of the editor while the paste is still
            // being handled. It has to be queued before the paste, since the paste does not return
            // until the dialog is answered.
            user.dialogAnswers.push_back([](QDialog *dialog) {
                auto *import = qobject_cast<slc::ImportDialog *>(dialog);
                EXPECT_NE(import, nullptr);
                // The callback returns an int, and an ASSERT macro would need a function returning
                // void. The null case therefore leaves by hand, before the pointer is used.
                if (!import)
                    return int(QDialog::Rejected);
                // Asks whether the control would show inside its dialog, so the answer does not
                // depend on the dialog being on screen. Text from the clipboard has neither a file
                // to name nor a sheet to choose.
                EXPECT_FALSE(import->lblFile->isVisibleTo(import));
                EXPECT_FALSE(import->cmbSheet->isVisibleTo(import));
                EXPECT_EQ(import->cmbColumn->currentText(), QStringLiteral("2: Vrednost"));
                EXPECT_EQ(import->lblSummary->text(), QStringLiteral("Bice uvezeno 2 vrednosti"));
                import->accept();
                // Returns the result that accept() left rather than a fixed Accepted, so an OK
                // that the dialog did not take would show up in the cells.
                return import->result();
            });
            way.paste();
            EXPECT_EQ(Cells(), (std::vector<std::string>{"9", "1.5", "-2", "8"}));
            Click(Editor().btnOk);
        });
        Click(window.btnNew);
        EXPECT_EQ(window.Series1.YValues(), slc::SeriesValues(std::vector<std::string>{"9", "1.5", "-2", "8"}));
        // Event 0 is the editor opening, and event 1 is the import dialog that the paste opened
        // over it.
        EXPECT_EQ(user.events[1], (slc::FakeInteraction::Event{slc::FakeInteraction::Kind::Dialog,
                                                               QStringLiteral("frmUvoz")}));
        EXPECT_TRUE(Errors().empty());
    }
}

// A pasted line of 40000 characters: more than a line edit keeps by default, far more than the
// grid's column shows.
TEST_F(EditorWindowTest, AHugeCellIsShownInPartAndEditedWhole)
{
    ASSERT_TRUE(ready);
    // Two characters and 39998 digits make 40000, above the 32767 that a QLineEdit holds by
    // default.
    const std::string huge = "0." + std::string(39998, '3');
    WhenEditorOpens([&] {
        Editor().StringGrid->setCurrentIndex(Grid().CellIndex(1));
        QApplication::clipboard()->setText(QString::fromStdString(huge));
        GridKey(Qt::Key_V, Qt::ControlModifier);
        ASSERT_EQ(Grid().Cell(1), huge);
        const QModelIndex cell = Grid().CellIndex(1);
        // The grid paints the first 1000 characters, while the edit role gives the whole text. An
        // editor filled from the display role would cut the value as soon as it wrote it back.
        EXPECT_EQ(Grid().data(cell, Qt::DisplayRole).toString().toStdString(), huge.substr(0, 1000));
        EXPECT_EQ(Grid().data(cell, Qt::EditRole).toString().toStdString(), huge);

        GridKey(Qt::Key_F2);
        ASSERT_NE(CellEditor(), nullptr);
        // End drops any selection and puts the cursor after the last digit, so the 3 is appended
        // instead of replacing the text.
        QTest::keyClick(CellEditor(), Qt::Key_End);
        QTest::keyClicks(CellEditor(), "3");
        EXPECT_EQ(Grid().Cell(1), huge + "3");
        QTest::keyClick(CellEditor(), Qt::Key_Return);   // closes the editor, then OK
    });
    Click(window.btnNew);
    EXPECT_TRUE(Errors().empty());
    EXPECT_EQ(window.SeriesLength, 1);
    // The expected number is converted from the whole text, and the two are compared by their bits
    // rather than within a tolerance.
    EXPECT_EQ(slctest::Bits(window.Series1.YValues()[0]), slctest::Bits(slc::SeriesValue(huge + "3")));
}

TEST_F(EditorWindowTest, CopiedCellsComeOnePerLine)
{
    ASSERT_TRUE(ready);
    WhenEditorOpens([&] {
        Grid().SetValues({"1", "0.100000000000023", "-3", "x"});
        SelectRows(2, 3);
        GridKey(Qt::Key_C, Qt::ControlModifier);
        // Every copied cell ends with a line break, the last one too, and the text comes out as it
        // stands in the cell, with all its digits.
        EXPECT_EQ(QApplication::clipboard()->text(), "0.100000000000023\n-3\n");
        // Drops the earlier range first, so the second copy takes just the cell in row 4.
        Editor().StringGrid->clearSelection();
        Editor().StringGrid->setCurrentIndex(Grid().CellIndex(4));
        Editor().CopyAction->trigger();
        EXPECT_EQ(QApplication::clipboard()->text(), "x\n");
        Click(Editor().btnCancel);
    });
    Click(window.btnNew);
}

TEST_F(EditorWindowTest, LabelsAreWholeWhenTheErrorBoxShows)
{
    ASSERT_TRUE(ready);
    // A long run first, then one that stops at the cyclic correlation with longer texts.
    Open(WriteFile("ramp.txt", "\r\n1\r\n2\r\n3\r\n4\r\n5\r\n6\r\n7\r\n8\r\n9\r\n10\r\n"));
    Retype(window.medtK, "1");
    Click(window.btnTestiraj);
    // Six values with k = 50 make the calculation run past the end. The valid indexes are 0 to 5,
    // so the error names 6.
    Open(WriteFile("six.txt", "\r\n1e30\r\n-3e33\r\n2e31\r\n-4e34\r\n3.5\r\n5e32\r\n"));
    Retype(window.medtK, "50");
    std::vector<std::string> cut;
    // Measures the labels at the moment the error is reported. Checking after the click would miss
    // a label that was cut behind the box and widened later.
    user.onError = [&](const QString &) {
        for (QLabel *label : window.ResultLabels())
            if (label->width() < label->sizeHint().width())
                cut.push_back(label->objectName().toStdString() + ": " + label->text().toStdString());
    };
    const QString shorter = window.lblSredina->text();
    Click(window.btnTestiraj);
    EXPECT_EQ(Errors(), std::vector<std::string>{"List index out of bounds (6)"});
    // Makes sure the second run really put a longer text in the label; otherwise the width check
    // would prove nothing.
    EXPECT_GT(window.lblSredina->text().size(), shorter.size());   // "... -7.0798E33"
    // The message is evaluated only when the check fails, so front() is not called on an empty
    // list.
    EXPECT_TRUE(cut.empty()) << cut.front();
}

TEST_F(EditorWindowTest, TheWindowKeepsEveryControlOfItsPanels)
{
    ASSERT_TRUE(ready);
    // Asks for less than the window needs. The sizes checked below show that its minimum holds:
    // 605 wide inside and 80 high for the chart.
    window.resize(350, 250);
    // Lets pending layout and resize events run before any size is read.
    QTest::qWait(0);
    EXPECT_GE(window.centralWidget()->width(), 605);
    EXPECT_GE(window.pnlClient->height(), 80);
    for (QWidget *panel : {window.pnlTool, window.pnlBottom}) {
        EXPECT_EQ(panel->height(), panel == window.pnlTool ? 125 : 145);
        for (QWidget *control : panel->findChildren<QWidget *>()) {
            // A control that is hidden, or sits in a hidden parent, takes no visible place, so its
            // position is not checked.
            if (!control->isVisibleTo(panel) || !control->parentWidget()->isVisibleTo(panel))
                continue;
            // Controls may be nested in group boxes, and their own geometry is relative to that
            // parent. Mapping the corner to the panel makes the rectangles comparable.
            const QRect inPanel(control->mapTo(panel, QPoint(0, 0)), control->size());
            EXPECT_TRUE(panel->rect().contains(inPanel)) << control->objectName().toStdString();
        }
    }
    // The chart takes what is left, as before.
    window.resize(900, 700);
    QTest::qWait(0);
    EXPECT_EQ(window.pnlTool->height(), 125);
    // The two fixed panels take 125 + 145 = 270, and the chart gets the rest of the height.
    EXPECT_EQ(window.pnlClient->height(), window.centralWidget()->height() - 270);
}

TEST_F(EditorWindowTest, StandardKeysRunTheirCommandsAndLeaveTheFocus)
{
    ASSERT_TRUE(ready);
    using Kind = slc::FakeInteraction::Kind;
    QWidget *focus = QApplication::focusWidget();
    // Sends Ctrl and the key to whichever widget has the focus at that moment, as a real keyboard
    // would.
    const auto press = [&](int key) { QTest::keyClick(QApplication::focusWidget(), Qt::Key(key), Qt::ControlModifier); };

    press(Qt::Key_T);   // disabled at start: nothing
    EXPECT_TRUE(window.lblObim->text().isEmpty());
    press(Qt::Key_N);
    press(Qt::Key_E);
    press(Qt::Key_S);
    EXPECT_EQ(user.events, (std::vector<slc::FakeInteraction::Event>{
                               {Kind::Dialog, "frmData"}, {Kind::Dialog, "frmData"}, {Kind::SaveFile, ""}}));
    Open(WriteFile("ten.txt", "\r\n1\r\n2\r\n3\r\n4\r\n5\r\n6\r\n7\r\n8\r\n9\r\n10\r\n11\r\n"));
    user.Clear();
    window.speK->setFocus();
    focus = QApplication::focusWidget();
    press(Qt::Key_O);
    EXPECT_EQ(user.events, (std::vector<slc::FakeInteraction::Event>{{Kind::OpenFile, ""}}));
    Retype(window.speK, "5");
    // Read again after Retype, so the check further down compares with the focus as it was just
    // before the commands ran.
    focus = QApplication::focusWidget();
    press(Qt::Key_T);
    // The file holds eleven values despite its name. The empty first line is not counted.
    EXPECT_EQ(window.lblObim->text(), "Obim uzorka (n): 11");
    press(Qt::Key_M);
    EXPECT_EQ(window.Series2.Count(), 1u);   // 2k + 1 = 11 values: one window
    EXPECT_EQ(QApplication::focusWidget(), focus);
    press(Qt::Key_Q);
    EXPECT_FALSE(window.isVisible());
}

} // namespace

namespace {

// A text of ASCII characters as UTF-16 with its byte-order mark, as editors save "Unicode".
std::string Utf16(const std::string &text, bool bigEndian)
{
    std::string bytes = bigEndian ? "\xFE\xFF" : "\xFF\xFE";
    // The two-character strings are built from a list because a zero byte would end a plain C
    // string.
    for (char c : text)
        bytes += bigEndian ? std::string{'\0', c} : std::string{c, '\0'};
    return bytes;
}

TEST_F(EditorWindowTest, UnicodeFilesOpenAsTheirPlainTwins)
{
    ASSERT_TRUE(ready);
    const std::string plain = "\r\n1\r\n-2.5\r\n0.1\r\n";
    Open(WriteFile("plain.txt", plain));
    const SeriesState twin = State();
    ASSERT_EQ(window.SeriesLength, 3);
    for (const auto &[name, bytes] : {std::pair{"le.txt", Utf16(plain, false)},
                                      std::pair{"be.txt", Utf16(plain, true)},
                                      std::pair{"bom8.txt", "\xEF\xBB\xBF" + plain}}) {
        // Opens a different series in between. Without it, a file that failed to open would leave
        // the previous state in place and the comparison would still pass.
        Open(WriteFile("other.txt", "\r\n7\r\n"));
        Open(WriteFile(name, bytes));
        EXPECT_EQ(State(), twin) << name;
    }
    EXPECT_TRUE(Errors().empty());
}

} // namespace
