// The two-digit masked edit: what it holds and why it will not be left half-typed.
#include "hostwindow.h"
#include "platform/fakeinteraction.h"
#include "platform/maskedit.h"

#include <gtest/gtest.h>

using slc::MaskEdit;

namespace {

// Compared whole, so the two spaces after the first sentence matter.
const QString message = QStringLiteral("Invalid input value.  Use escape key to abandon changes.");

class MaskEditTest : public ::testing::Test {
protected:
    MaskEditTest() : host(2)
    {
        edit = host.control;
        edit->SetText(QStringLiteral("05"));
    }

    // Declared before host, so it exists before the edit is created and is destroyed after it.
    slc::FakeInteraction user;
    HostWindow<MaskEdit> host;
    MaskEdit *edit = nullptr;
};

} // namespace

TEST_F(MaskEditTest, TakesOnlyDigitsAndKeepsABlankForEachMissingOne)
{
    ASSERT_TRUE(host.ready);
    EXPECT_EQ(edit->Text(), QStringLiteral("05"));
    // From the first position the "a" is refused without moving the cursor, the "1" replaces the
    // 0, and the "x" is refused: "05" becomes "15".
    edit->setCursorPosition(0);
    QTest::keyClicks(edit, QStringLiteral("a1x"));
    EXPECT_EQ(edit->Text(), QStringLiteral("15"));
    // Backspace blanks the 1 in place and does not pull the 5 to the left.
    QTest::keyClick(edit, Qt::Key_Backspace);
    EXPECT_EQ(edit->Text(), QStringLiteral(" 5"));
    EXPECT_FALSE(edit->IsComplete());
}

TEST_F(MaskEditTest, LeavingWithADigitMissingShowsTheMessageAndKeepsTheFocus)
{
    ASSERT_TRUE(host.ready);
    // Leaves and enters again while the text is complete, so that "05" is the text Escape has to
    // give back later.
    host.ClickElsewhere();
    QTest::mouseClick(edit, Qt::LeftButton);
    // Behind both digits, so Backspace blanks the second one.
    edit->setCursorPosition(2);
    QTest::keyClick(edit, Qt::Key_Backspace);
    EXPECT_EQ(edit->Text(), QStringLiteral("0 "));
    host.ClickElsewhere();
    EXPECT_EQ(user.Errors(), std::vector<QString>{message});
    EXPECT_EQ(QApplication::focusWidget(), edit);

    // Escape gives back the text the edit had when it was entered; then it can be left.
    QTest::keyClick(edit, Qt::Key_Escape);
    EXPECT_EQ(edit->Text(), QStringLiteral("05"));
    host.ClickElsewhere();
    EXPECT_EQ(QApplication::focusWidget(), host.other);
    // Still the one message from before: the second leaving raised none.
    EXPECT_EQ(user.Errors().size(), 1u);
}

TEST_F(MaskEditTest, LeavingWithBothDigitsSaysNothing)
{
    ASSERT_TRUE(host.ready);
    edit->selectAll();
    QTest::keyClicks(edit, QStringLiteral("10"));
    EXPECT_EQ(edit->Text(), QStringLiteral("10"));
    QTest::keyClick(edit, Qt::Key_Tab);
    EXPECT_EQ(QApplication::focusWidget(), host.other);
    EXPECT_TRUE(user.events.empty());
}
