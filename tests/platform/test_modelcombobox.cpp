// The model box: typed text is a formula with no item selected; a picked item is an item.
#include "hostwindow.h"
#include "platform/modelcombobox.h"

#include <QAbstractItemView>
#include <QLineEdit>
#include <gtest/gtest.h>

using slc::ModelComboBox;

namespace {

class ModelComboBoxTest : public ::testing::Test {
protected:
    ModelComboBoxTest()
    {
        box = host.control;
        box->addItems({QStringLiteral("Slucajna"), QStringLiteral("Trend + sum"),
                       QStringLiteral("Sinus + sum"), QStringLiteral("Sinus + trend + sum")});
        box->setCurrentIndex(0);
    }

    void Retype(const QString &text)
    {
        // Selecting everything makes the first key replace the old text. The keys go to the line
        // edit, so the box sees real typing and not a text set from code.
        box->lineEdit()->selectAll();
        QTest::keyClicks(box->lineEdit(), text);
    }

    // Declared before box, which points at the control inside it and must not be deleted.
    HostWindow<ModelComboBox> host;
    ModelComboBox *box = nullptr;
};

} // namespace

TEST_F(ModelComboBoxTest, TypingLeavesNoItemSelectedAndCompletesNothing)
{
    ASSERT_TRUE(host.ready);
    // Each of these begins like an item; none may grow into it.
    for (const char *typed : {"t", "s", "si", "sin(t)", "T"}) {
        // Selected again in each round, so the -1 below must come from this round's typing and not
        // from the one before.
        box->setCurrentIndex(1);
        Retype(QString::fromLatin1(typed));
        EXPECT_EQ(box->ItemIndex(), -1) << typed;
        EXPECT_EQ(box->Text(), QString::fromLatin1(typed));
    }
}

TEST_F(ModelComboBoxTest, TypingIntoAnItemKeepsItsTextAndTheCursor)
{
    ASSERT_TRUE(host.ready);
    box->setCurrentIndex(2);
    // Position 5 is right behind "Sinus". The X makes the text "SinusX + sum" and moves the cursor
    // to 6; setting the text anew when the item is dropped would send it to the end.
    box->lineEdit()->setCursorPosition(5);
    QTest::keyClicks(box->lineEdit(), QStringLiteral("X"));
    EXPECT_EQ(box->ItemIndex(), -1);
    EXPECT_EQ(box->Text(), QStringLiteral("SinusX + sum"));
    EXPECT_EQ(box->lineEdit()->cursorPosition(), 6);
}

TEST_F(ModelComboBoxTest, ATypedItemCaptionStaysATypedText)
{
    ASSERT_TRUE(host.ready);
    Retype(QStringLiteral("Trend + sum"));
    // Return and the loss of focus are the two moments at which an editable QComboBox looks for an
    // item equal to its text.
    QTest::keyClick(box->lineEdit(), Qt::Key_Return);
    host.ClickElsewhere();
    EXPECT_EQ(box->ItemIndex(), -1);
    EXPECT_EQ(box->Text(), QStringLiteral("Trend + sum"));
}

TEST_F(ModelComboBoxTest, PickingAnItemSelectsIt)
{
    ASSERT_TRUE(host.ready);
    Retype(QStringLiteral("t*t"));
    ASSERT_EQ(box->ItemIndex(), -1);
    box->showPopup();
    QAbstractItemView *list = box->view();
    // This only moves the highlight to the fourth row; the Return key does the picking.
    list->setCurrentIndex(box->model()->index(3, 0));
    QTest::keyClick(list, Qt::Key_Return);
    EXPECT_EQ(box->ItemIndex(), 3);
    EXPECT_EQ(box->Text(), QStringLiteral("Sinus + trend + sum"));
}
