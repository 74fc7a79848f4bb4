/*
 * Tests the series dialog and its grid model on their own, without the main window. The dialog is
 * shown without blocking, so each test sends keys and clicks directly and reads the cells, the
 * current index, the focus and the dialog's result after every step, while a fake interaction
 * object counts the beeps. Grid rows start with an empty header row 0 and values follow from row
 * 1, but the model's own sections and the labels on screen start at 0 with the first value.
 */
#include "platform/fakeinteraction.h"
#include "app/editor/seriesgridmodel.h"
#include "app/editor/udata.h"

#include <QAbstractItemDelegate>
#include <QApplication>
#include <QHeaderView>
#include <QLineEdit>
#include <QPushButton>
#include <QTableView>
#include <QTest>
#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

// Copies the whole column with row 0, so expected lists begin with an empty text.
std::vector<std::string> Texts(const slc::SeriesGridModel &grid)
{
    return {grid.Column().begin(), grid.Column().end()};
}

// The labels the grid shows in its fixed column, from the first value row down.
std::vector<QString> Labels(const TfrmData &dialog)
{
    std::vector<QString> labels;
    const auto &grid = dialog.Grid();
    for (int section = 0; section < grid.rowCount(); ++section)
        labels.push_back(grid.headerData(section, Qt::Vertical).toString());
    return labels;
}

class SeriesDialog : public ::testing::Test {
protected:
    // Typed text goes to the focused widget, and there is one only while the window is active.
    // Waiting here keeps the first keys of a test from being lost.
    void SetUp() override
    {
        dialog.show();
        dialog.activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(&dialog));
    }

    // Keys go where the user's keys go: to the widget that has the focus.
    static void Type(const QString &text) { QTest::keyClicks(nullptr, text); }

    // Making the cell current does not open an editor; the first key does, and it replaces the old
    // text. The editor is still open on return, so a test can go on typing or send keys to it.
    void TypeIntoCell(int row, const QString &text)
    {
        dialog.StringGrid->setFocus();
        dialog.StringGrid->setCurrentIndex(dialog.Grid().CellIndex(row));
        Type(text);
    }

    // Null when the current cell is not being edited.
    QWidget *OpenEditor() const { return dialog.StringGrid->indexWidget(dialog.StringGrid->currentIndex()); }

    // Declared before the dialog, so it is constructed first and destroyed last and is there for
    // the dialog's whole life.
    slc::FakeInteraction user;
    TfrmData dialog;
};

TEST_F(SeriesDialog, Layout)
{
    EXPECT_EQ(dialog.objectName(), "frmData");
    EXPECT_EQ(dialog.windowTitle(), "Dialog");
    // Equal minimum and maximum sizes keep the user from resizing the dialog, so the fixed
    // positions below stay right.
    EXPECT_EQ(dialog.minimumSize(), QSize(254, 375));
    EXPECT_EQ(dialog.maximumSize(), QSize(254, 375));
    const struct {
        QWidget *widget;
        const char *name;
        QRect geometry;
        QString text;
    } controls[] = {
        {dialog.btnOk, "btnOk", {28, 348, 75, 25}, "OK"},
        {dialog.StringGrid, "StringGrid", {4, 36, 245, 301}, ""},
        {dialog.btnCancel, "btnCancel", {108, 348, 75, 25}, "Cancel"},
        {dialog.btnNova, "btnNova", {4, 8, 117, 25}, "&Nova vrednost"},
    };
    for (const auto &c : controls) {
        EXPECT_EQ(c.widget->objectName(), c.name);
        EXPECT_EQ(c.widget->geometry(), c.geometry) << c.name;
        // The grid is not a button, so the cast gives null and its text and icon are not compared.
        if (auto *button = qobject_cast<QPushButton *>(c.widget)) {
            EXPECT_EQ(button->text(), c.text);
            EXPECT_FALSE(button->icon().isNull()) << c.name;
        }
    }
    EXPECT_TRUE(dialog.btnOk->isDefault());
    EXPECT_FALSE(dialog.btnCancel->isDefault());
}

TEST_F(SeriesDialog, GridHasALabelColumnAndAnEmptyHeaderRow)
{
    dialog.Grid().SetValues({"1.5", "-2"});
    QTableView *grid = dialog.StringGrid;
    EXPECT_EQ(grid->verticalHeader()->width(), 64);
    EXPECT_EQ(grid->columnWidth(0), 146);
    EXPECT_EQ(grid->horizontalHeader()->height(), 24);
    // The view counts rows without the header row: 0 here is the first value, which CellIndex
    // calls row 1.
    EXPECT_EQ(grid->rowHeight(0), 24);
    EXPECT_EQ(grid->rowHeight(1), 24);
    EXPECT_EQ(dialog.Grid().headerData(0, Qt::Horizontal).toString(), "");
    EXPECT_EQ(Labels(dialog), (std::vector<QString>{"0", "1"}));
    EXPECT_EQ(grid->model()->data(dialog.Grid().CellIndex(2)).toString(), "-2");
    EXPECT_EQ(grid->horizontalHeader()->sectionResizeMode(0), QHeaderView::Fixed);
    EXPECT_EQ(grid->verticalHeader()->sectionResizeMode(0), QHeaderView::Fixed);
    EXPECT_FALSE(grid->horizontalHeader()->sectionsMovable());
}

TEST_F(SeriesDialog, TabOrderAndTabWithinTheGrid)
{
    dialog.Grid().SetValues({"1", "2", "3"});
    dialog.btnOk->setFocus();
    QTest::keyClick(&dialog, Qt::Key_Tab);
    EXPECT_EQ(QApplication::focusWidget(), dialog.StringGrid);

    // Tab and Shift+Tab move the current cell, not the focus.
    dialog.StringGrid->setCurrentIndex(dialog.Grid().CellIndex(1));
    QTest::keyClick(dialog.StringGrid, Qt::Key_Tab);
    EXPECT_EQ(dialog.StringGrid->currentIndex(), dialog.Grid().CellIndex(2));
    QTest::keyClick(dialog.StringGrid, Qt::Key_Backtab, Qt::ShiftModifier);
    EXPECT_EQ(dialog.StringGrid->currentIndex(), dialog.Grid().CellIndex(1));
    EXPECT_EQ(QApplication::focusWidget(), dialog.StringGrid);

    // Tab cannot leave the grid, as shown above, so the rest of the order is checked from the
    // Cancel button on: Cancel, Nova vrednost, OK.
    dialog.btnCancel->setFocus();
    QTest::keyClick(&dialog, Qt::Key_Tab);
    EXPECT_EQ(QApplication::focusWidget(), dialog.btnNova);
    QTest::keyClick(&dialog, Qt::Key_Tab);
    EXPECT_EQ(QApplication::focusWidget(), dialog.btnOk);
}

TEST_F(SeriesDialog, TypingWritesIntoTheCellAtOnce)
{
    dialog.Grid().SetValues({"1", ""});
    TypeIntoCell(2, "12.5");
    ASSERT_NE(OpenEditor(), nullptr);
    EXPECT_EQ(dialog.Grid().Cell(2), "12.5");
    // Every change in the editor reaches the model at once, so the cell already reads "12." with
    // the editor still open. This is what lets OK read the grid without closing the editor first.
    QTest::keyClick(OpenEditor(), Qt::Key_Backspace);
    EXPECT_EQ(dialog.Grid().Cell(2), "12.");
    EXPECT_EQ(Texts(dialog.Grid()), (std::vector<std::string>{"", "1", "12."}));

    // OK pressed while the editor is still open reads what it holds.
    QTest::mouseClick(dialog.btnOk, Qt::LeftButton);
    EXPECT_EQ(dialog.result(), QDialog::Accepted);
    EXPECT_EQ(dialog.Grid().Cell(2), "12.");
}

TEST_F(SeriesDialog, ClickOnTheCurrentCellThenTyping)
{
    dialog.Grid().SetValues({"", "old"});
    // Row 1 is empty and row 2 holds a text, so both typing into nothing and typing over an old
    // value are covered.
    for (int row : {1, 2}) {
        QTableView *grid = dialog.StringGrid;
        const QModelIndex cell = dialog.Grid().CellIndex(row);
        grid->setFocus();
        grid->setCurrentIndex(cell);
        // The cell is already current, and Qt can answer such a click by opening an editor after
        // the double-click time has passed.
        QTest::mouseClick(grid->viewport(), Qt::LeftButton, {}, grid->visualRect(cell).center());
        Type("45");
        EXPECT_EQ(dialog.Grid().Cell(row), "45") << row;
        // Waits until that delay is surely over. If a late edit began again or selected the text,
        // the 6 typed next would give "6" instead of "456".
        QTest::qWait(QApplication::doubleClickInterval() + 100);
        EXPECT_EQ(dialog.Grid().Cell(row), "45") << row;
        Type("6");
        EXPECT_EQ(dialog.Grid().Cell(row), "456") << row;
    }
}

TEST_F(SeriesDialog, EnterInTheEditorAcceptsTheDialog)
{
    dialog.Grid().SetValues({""});
    TypeIntoCell(1, "7");
    // One Return does both steps: it ends the edit, keeping the 7, and accepts the dialog.
    QTest::keyClick(OpenEditor(), Qt::Key_Return);
    EXPECT_FALSE(dialog.isVisible());
    EXPECT_EQ(dialog.result(), QDialog::Accepted);
    EXPECT_EQ(dialog.Grid().Cell(1), "7");
}

// Esc during an edit ends that edit alone and gives the cell back its text; the next Esc, with
// no cell being edited, closes the dialog.
TEST_F(SeriesDialog, EscapeInTheEditorEndsTheEditAndRestoresTheCell)
{
    dialog.Grid().SetValues({"1", "2"});
    TypeIntoCell(1, "7");
    // Moving to row 2 finishes the edit in row 1, so the 7 there is kept and Esc takes back just
    // the 8.
    TypeIntoCell(2, "8");
    ASSERT_EQ(dialog.Grid().Cell(2), "8");
    QTest::keyClick(OpenEditor(), Qt::Key_Escape);
    EXPECT_TRUE(dialog.isVisible());
    EXPECT_EQ(OpenEditor(), nullptr);
    EXPECT_EQ(Texts(dialog.Grid()), (std::vector<std::string>{"", "7", "2"}));
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Escape);
    EXPECT_FALSE(dialog.isVisible());
    EXPECT_EQ(dialog.result(), QDialog::Rejected);
}

// Down and Tab on the last row go on into a new empty row, so typing down a column never runs
// two values into one cell; on another row they move as usual.
TEST_F(SeriesDialog, DownAndTabOnTheLastRowAddARow)
{
    for (const Qt::Key key : {Qt::Key_Down, Qt::Key_Tab}) {
        SCOPED_TRACE(key == Qt::Key_Down ? "Down" : "Tab");
        // Starts each pass from the same two rows, because the pass before it has left four
        // values.
        dialog.Grid().SetValues({"1", ""});
        TypeIntoCell(2, "3.5");
        // Row 2 is the last one, so the key adds row 3 and moves there, and 4.2 goes into a cell
        // of its own. The second press adds row 4 for the 5 in the same way.
        QTest::keyClick(QApplication::focusWidget(), key);
        Type("4.2");
        QTest::keyClick(QApplication::focusWidget(), key);
        Type("5");
        EXPECT_EQ(Texts(dialog.Grid()), (std::vector<std::string>{"", "1", "3.5", "4.2", "5"}));
        dialog.StringGrid->setFocus();
        dialog.StringGrid->setCurrentIndex(dialog.Grid().CellIndex(1));
        // From row 1 the key just moves to row 2. RowCount stays at 5, which is four values and
        // the header row.
        QTest::keyClick(dialog.StringGrid, key);
        EXPECT_EQ(dialog.StringGrid->currentIndex(), dialog.Grid().CellIndex(2));
        EXPECT_EQ(dialog.Grid().RowCount(), 5);
    }
    EXPECT_EQ(dialog.size(), QSize(254, 375));
}

// A click on a row's label selects the row, Shift and Ctrl extend the selection, and Ctrl+Delete
// deletes exactly the rows shown selected.
TEST_F(SeriesDialog, RowLabelsSelectTheRowsThatAreDeleted)
{
    dialog.Grid().SetValues({"a", "b", "c", "d", "e", "f"});
    QHeaderView *labels = dialog.StringGrid->verticalHeader();
    // Grid row n is header section n - 1, so row 2 is section 1. The click lands in the middle of
    // the label, away from the section borders.
    const auto clickLabel = [&](int row, Qt::KeyboardModifiers keys) {
        const int y = labels->sectionViewportPosition(row - 1) + labels->sectionSize(row - 1) / 2;
        QTest::mouseClick(labels->viewport(), Qt::LeftButton, keys, QPoint(labels->width() / 2, y));
    };
    // First an earlier selection elsewhere, as the user had left it.
    dialog.StringGrid->setFocus();
    // Row 6 is selected beforehand. A click on a label without modifiers has to replace that
    // selection, or "f" would be deleted too.
    dialog.StringGrid->selectionModel()->select(dialog.Grid().CellIndex(6), QItemSelectionModel::ClearAndSelect);
    clickLabel(2, Qt::NoModifier);
    clickLabel(3, Qt::ShiftModifier);
    // Shift made the selection rows 2 to 3 and Ctrl adds row 5 without row 4. Deleting b, c and e
    // leaves a, d and f.
    clickLabel(5, Qt::ControlModifier);
    QTest::keyClick(dialog.StringGrid, Qt::Key_Delete, Qt::ControlModifier);
    EXPECT_EQ(Texts(dialog.Grid()), (std::vector<std::string>{"", "a", "d", "f"}));
}

// Ctrl+Insert while a cell is being edited keeps the typed text and inserts an empty row above.
TEST_F(SeriesDialog, InsertWorksWhileACellIsEdited)
{
    dialog.Grid().SetValues({"1", "2"});
    TypeIntoCell(2, "9");
    ASSERT_NE(OpenEditor(), nullptr);
    QTest::keyClick(OpenEditor(), Qt::Key_Insert, Qt::ControlModifier);
    EXPECT_EQ(Texts(dialog.Grid()), (std::vector<std::string>{"", "1", "", "9"}));
    // The inserted row takes number 2 and becomes current, while the edited row with its 9 moves
    // down to row 3.
    EXPECT_EQ(dialog.StringGrid->currentIndex(), dialog.Grid().CellIndex(2));
    EXPECT_TRUE(dialog.isVisible());
}

TEST_F(SeriesDialog, EscapeAndCloseBoxReject)
{
    dialog.Grid().SetValues({"1"});
    dialog.btnOk->setFocus();
    QTest::keyClick(&dialog, Qt::Key_Escape);
    EXPECT_FALSE(dialog.isVisible());
    EXPECT_EQ(dialog.result(), QDialog::Rejected);

    dialog.show();
    // The Esc above already left Rejected as the result. Setting Accepted first means the check
    // below passes only if closing the dialog rejects it.
    dialog.setResult(QDialog::Accepted);
    dialog.close();
    EXPECT_EQ(dialog.result(), QDialog::Rejected);
}

TEST_F(SeriesDialog, NovaVrednostAppendsALabelledEmptyRow)
{
    dialog.Grid().SetValues({"1", "2"});
    QTest::mouseClick(dialog.btnNova, Qt::LeftButton);
    // Two values and the header row make 3, and the button adds one.
    EXPECT_EQ(dialog.Grid().RowCount(), 4);
    EXPECT_EQ(Labels(dialog), (std::vector<QString>{"0", "1", "2"}));
    EXPECT_EQ(Texts(dialog.Grid()), (std::vector<std::string>{"", "1", "2", ""}));
    EXPECT_EQ(dialog.StringGrid->currentIndex(), dialog.Grid().CellIndex(3));
    EXPECT_EQ(QApplication::focusWidget(), dialog.StringGrid);

    // Ready for typing: the next key goes into the new row.
    Type("3");
    EXPECT_EQ(dialog.Grid().Cell(3), "3");

    // Alt+N is the same command, also while a cell is being edited.
    ASSERT_NE(OpenEditor(), nullptr);
    // The key goes to the open cell editor, which has the focus, and must still reach the button
    // instead of being typed into the cell.
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_N, Qt::AltModifier);
    // A mnemonic clicks its button the way a mouse would, after the button's short press.
    EXPECT_TRUE(QTest::qWaitFor([&] { return dialog.Grid().RowCount() == 5; }));
    EXPECT_EQ(user.Beeps(), 0);
}

TEST_F(SeriesDialog, NovaVrednostAtTheLimitBeepsAndAddsNothing)
{
    // 65534 values and the header row give a RowCount of 65535, so there is room for exactly one
    // more row.
    dialog.Grid().SetValues(std::vector<std::string>(65534, "1"));
    QTest::mouseClick(dialog.btnNova, Qt::LeftButton);
    EXPECT_EQ(dialog.Grid().RowCount(), 65536);
    // The last row is 65535 and labels start at 0 for row 1, so its label is 65534.
    EXPECT_EQ(Labels(dialog).back(), "65534");
    EXPECT_EQ(user.Beeps(), 0);

    QTest::mouseClick(dialog.btnNova, Qt::LeftButton);
    EXPECT_EQ(dialog.Grid().RowCount(), 65536);
    EXPECT_EQ(user.Beeps(), 1);
}

TEST(SeriesGridModel, RowCountKeepsOrDropsCells)
{
    slc::SeriesGridModel grid;
    // RowCount counts the header row, while Qt's rowCount counts just the values. An empty model
    // therefore gives 1 and 0.
    EXPECT_EQ(grid.RowCount(), 1);
    EXPECT_EQ(grid.rowCount(), 0);
    grid.SetValues({"a", "b", "c"});
    EXPECT_EQ(grid.rowCount(), 3);
    // Shrinking to 2 keeps row 0 and "a" and drops "b" and "c". Growing back to 4 adds empty
    // cells; the dropped texts do not return.
    grid.SetRowCount(2);
    grid.SetRowCount(4);
    EXPECT_EQ(Texts(grid), (std::vector<std::string>{"", "a", "", ""}));
    EXPECT_EQ(std::vector<std::string>(grid.ValueTexts().begin(), grid.ValueTexts().end()),
              (std::vector<std::string>{"a", "", ""}));
    // A cell can be written by grid row with SetCell or through Qt's setData, as an editor does.
    // Both reach the same column, as the check after them shows.
    grid.SetCell(3, "z");
    EXPECT_EQ(grid.data(grid.CellIndex(3)).toString(), "z");
    EXPECT_TRUE(grid.setData(grid.CellIndex(2), QStringLiteral("y")));
    EXPECT_EQ(Texts(grid), (std::vector<std::string>{"", "a", "y", "z"}));
    EXPECT_TRUE(grid.flags(grid.CellIndex(1)) & Qt::ItemIsEditable);
}

} // namespace
