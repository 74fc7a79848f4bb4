// The spin edit: its value, steps, typing rules, length limit and clamp on leaving.
#include "hostwindow.h"
#include "numeric/conversions.h"
#include "platform/fakeinteraction.h"
#include "platform/spinedit.h"

#include <QSignalSpy>
#include <gtest/gtest.h>

using slc::SpinEdit;

namespace {

// The spin edit of k: 5 to 95 by 10, two characters.
class SpinEditTest : public ::testing::Test {
protected:
    SpinEditTest() : host(5, 95, 10)
    {
        edit = host.control;
        edit->SetMaxLength(2);
        edit->SetValue(50);
    }

    void Retype(const QString &text)
    {
        // Clears through SetText and then types key by key, so each character passes the typing
        // rules. The clearing is itself a change of the text.
        edit->SetText(QString());
        QTest::keyClicks(edit, text);
    }

    // Declared before host, so the recorder is there for the edit's whole life.
    slc::FakeInteraction user;
    HostWindow<SpinEdit> host;
    SpinEdit *edit = nullptr;
};

} // namespace

TEST_F(SpinEditTest, ValueIsTheIntegerInTheTextOrTheMinimum)
{
    struct Case {
        const char *text;
        int value;
    };
    // Value does not clamp: 99, -3 and 3 come back as they are although the range is 5 to 95. Text
    // that is no integer, or one too large for an int such as 99999999999, gives the minimum 5.
    const Case cases[] = {{"50", 50}, {"99", 99}, {"+7", 7}, {"-3", -3}, {"3", 3},
                          {"", 5},    {"1.5", 5}, {"-", 5},  {"+", 5},   {"99999999999", 5}};
    // Zero lifts the limit of two characters, so the longer texts fit.
    edit->SetMaxLength(0);
    for (const Case &c : cases) {
        edit->SetText(QString::fromLatin1(c.text));
        EXPECT_EQ(edit->Value(), c.value) << c.text;
    }
}

TEST_F(SpinEditTest, ArrowKeysStepByTheIncrementIntoTheRange)
{
    struct Case {
        const char *before;
        Qt::Key key;
        const char *after;
    };
    // A step starts from Value and is then brought into the range. An empty text counts as 5, so
    // Up gives 15; "1.5" also counts as 5, and Down gives -5, raised to 5. From 90, Up gives 100,
    // lowered to 95, while 99 may step down to 89.
    const Case cases[] = {
        {"50", Qt::Key_Up, "60"},  {"90", Qt::Key_Up, "95"},   {"95", Qt::Key_Up, "95"},
        {"50", Qt::Key_Down, "40"}, {"10", Qt::Key_Down, "5"}, {"99", Qt::Key_Down, "89"},
        {"", Qt::Key_Up, "15"},    {"1.5", Qt::Key_Down, "5"}, {"-40", Qt::Key_Up, "5"},
    };
    ASSERT_TRUE(host.ready);
    edit->SetMaxLength(0);
    for (const Case &c : cases) {
        edit->SetText(QString::fromLatin1(c.before));
        QTest::keyClick(edit, c.key);
        EXPECT_EQ(edit->Text(), QString::fromLatin1(c.after)) << c.before;
    }
    // A step that stops at a bound is silent.
    EXPECT_EQ(user.Beeps(), 0);
}

TEST_F(SpinEditTest, TypingRefusesOtherCharactersAndEnterWithABeep)
{
    ASSERT_TRUE(host.ready);
    edit->SetMaxLength(0);
    Retype(QStringLiteral("1a2 x"));
    EXPECT_EQ(edit->Text(), QStringLiteral("12"));
    // One beep each for the "a", the blank and the "x".
    EXPECT_EQ(user.Beeps(), 3);
    QTest::keyClick(edit, Qt::Key_Return);
    QTest::keyClick(edit, Qt::Key_Enter);
    EXPECT_EQ(user.Beeps(), 5);
    // Characters are judged one at a time and not as a number, so "+-5.7" goes in without a beep.
    Retype(QStringLiteral("+-5.7"));
    EXPECT_EQ(edit->Text(), QStringLiteral("+-5.7"));
    EXPECT_EQ(user.Beeps(), 5);
}

TEST_F(SpinEditTest, TypingTakesTheDecimalSeparatorInForce)
{
    ASSERT_TRUE(host.ready);
    // The separator is not part of the fixture. The results are stored and the point is put back
    // before anything is compared.
    slc::SetDecimalSeparator(',');
    Retype(QStringLiteral("1.2"));
    const QString underComma = edit->Text();
    const int beeps = user.Beeps();
    Retype(QStringLiteral("3,4"));
    const QString typedComma = edit->Text();
    slc::SetDecimalSeparator('.');
    EXPECT_EQ(underComma, QStringLiteral("12"));
    // The point is refused while the comma is in force.
    EXPECT_EQ(beeps, 1);
    EXPECT_EQ(typedComma, QStringLiteral("3,"));  // the length limit of two stops the 4
}

TEST_F(SpinEditTest, TypingStopsAtTheLengthLimit)
{
    ASSERT_TRUE(host.ready);
    Retype(QStringLiteral("123"));
    EXPECT_EQ(edit->Text(), QStringLiteral("12"));
}

TEST_F(SpinEditTest, LeavingBringsAnIntegerIntoTheRangeAndLeavesOtherTextAlone)
{
    struct Case {
        const char *typed;
        const char *left;
    };
    // Only an integer outside the range is rewritten: 99 becomes 95, and 3 and -7 become 5. "+9"
    // and "07" are within it and keep their spelling; "1." and "-" are no integers and stay.
    const Case cases[] = {{"99", "95"}, {"3", "5"},   {"-7", "5"}, {"+9", "+9"},
                          {"50", "50"}, {"1.", "1."}, {"-", "-"},  {"07", "07"}};
    ASSERT_TRUE(host.ready);
    for (const Case &c : cases) {
        // The round before ended with the focus on the other control.
        edit->setFocus();
        Retype(QString::fromLatin1(c.typed));
        EXPECT_EQ(edit->Text(), QString::fromLatin1(c.typed));
        host.ClickElsewhere();
        EXPECT_EQ(QApplication::focusWidget(), host.other);
        EXPECT_EQ(edit->Text(), QString::fromLatin1(c.left)) << c.typed;
    }
}

TEST(SpinEdit, EqualBoundsMeanNoRange)
{
    // With both bounds 0 nothing is clamped: 12345 is kept, and three steps down give 12342.
    SpinEdit edit(0, 0, 1);
    edit.SetValue(12345);
    EXPECT_EQ(edit.Text(), QStringLiteral("12345"));
    edit.stepBy(-3);
    EXPECT_EQ(edit.Text(), QStringLiteral("12342"));
}

TEST_F(SpinEditTest, EveryChangeOfTheTextIsAnnounced)
{
    // Created after the fixture has set its text, so only the changes made in this test are
    // recorded.
    QSignalSpy changes(edit, &SpinEdit::TextChanged);
    Retype(QStringLiteral("7"));                 // cleared, then one digit typed
    QTest::keyClick(edit, Qt::Key_Up);           // 17
    edit->SetValue(99);                          // 95
    QTest::keyClick(edit, Qt::Key_A);            // refused: no change
    QStringList texts;
    for (const QList<QVariant> &change : changes)
        texts.append(change.at(0).toString());
    // 7 plus the increment of 10 is 17, and SetValue lowers 99 to the maximum 95. Each change is
    // announced once, with the new text as the argument.
    EXPECT_EQ(texts, (QStringList{"", "7", "17", "95"}));
}
