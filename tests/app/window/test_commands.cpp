// How commands start: buttons, menu items, accelerators, the enabling rule and the exit.
#include "mainwindowfixture.h"

#include <QAction>
#include <QLineEdit>
#include <QPushButton>
#include <QSignalSpy>

namespace {

// An accelerator's click comes a moment after the key, as the button is shown pressed.
bool ClickedSoon(QSignalSpy &spy)
{
    // Handles events while waiting and returns at the first click, or false after 1000 ms. The spy
    // must exist before the key is sent, or the click could be missed.
    return QTest::qWaitFor([&] { return spy.count() > 0; }, 1000);
}

} // namespace

TEST_F(MainWindowTest, EnableAnalysisEnablesBothButtonsAndBothMenuItems)
{
    window.EnableAnalysis();
    EXPECT_TRUE(window.Testiraj->isEnabled());
    EXPECT_TRUE(window.Pokretnasredina1->isEnabled());
    EXPECT_TRUE(window.btnTestiraj->isEnabled());
    EXPECT_TRUE(window.btnSredine->isEnabled());
    // The details window's item follows the four.
    EXPECT_TRUE(window.Detaljitestiranja1->isEnabled());
}

TEST_F(MainWindowTest, AcceleratorsPressTheirButtonsAndLeaveTheFocus)
{
    struct Accelerator {
        Qt::Key key;
        QPushButton *button;
    };
    ASSERT_TRUE(ready);
    // btnTestiraj and btnSredine are disabled in a new window and would ignore their keys.
    window.EnableAnalysis();
    const Accelerator accelerators[] = {
        {Qt::Key_N, window.btnNew},      {Qt::Key_O, window.btnLoad},
        {Qt::Key_I, window.btnShow},     {Qt::Key_S, window.btnSave},
        {Qt::Key_T, window.btnTestiraj}, {Qt::Key_P, window.btnSredine},
    };
    for (const Accelerator &a : accelerators) {
        QSignalSpy clicked(a.button, &QPushButton::clicked);
        // The key goes to the spin edit and not to the button, as when the user presses it while
        // typing there; the edit must still have the focus afterwards.
        QTest::keyClick(window.speK, a.key, Qt::AltModifier);
        EXPECT_TRUE(ClickedSoon(clicked)) << a.button->objectName().toStdString();
        EXPECT_EQ(QApplication::focusWidget(), window.speK);
    }
    EXPECT_TRUE(window.btnGenerator->shortcut().isEmpty());
}

TEST_F(MainWindowTest, AcceleratorOfADisabledButtonDoesNothing)
{
    ASSERT_TRUE(ready);
    QSignalSpy test(window.btnTestiraj, &QPushButton::clicked);
    QSignalSpy average(window.btnSredine, &QPushButton::clicked);
    QTest::keyClick(window.speK, Qt::Key_T, Qt::AltModifier);
    QTest::keyClick(window.speK, Qt::Key_P, Qt::AltModifier);
    // The click would follow the key with a delay, so checking the counts at once would pass even
    // if the buttons did react.
    QTest::qWait(300);
    EXPECT_EQ(test.count(), 0);
    EXPECT_EQ(average.count(), 0);
    // The letters must not end up in the edit either; it keeps its initial 50.
    EXPECT_EQ(window.speK->Text(), QStringLiteral("50"));
}

// A button click moves the focus first, so the spin edit is clamped before the command reads
// it; the menu and the accelerator leave the focus, and the command reads the text as typed.
TEST_F(MainWindowTest, ButtonReadsTheClampedSpinEditWhileMenuAndAcceleratorReadTheText)
{
    ASSERT_TRUE(ready);
    window.EnableAnalysis();
    QStringList kSeen;
    const auto seeK = [&] { kSeen << window.speK->Text(); };
    // The text is read at the moment the signal arrives, which is what a command started by it
    // would see.
    QObject::connect(window.btnSredine, &QPushButton::clicked, seeK);
    QObject::connect(window.Pokretnasredina1, &QAction::triggered, seeK);

    // 99 is above the maximum of 95. The menu and Alt+P leave the focus in the edit and see 99
    // twice; the mouse click moves the focus out first and sees 95.
    Retype(window.speK, QStringLiteral("99"));
    window.Pokretnasredina1->trigger();
    // Created after the menu's turn and before the key, so it counts just the accelerator's click.
    QSignalSpy accelerated(window.btnSredine, &QPushButton::clicked);
    QTest::keyClick(window.speK, Qt::Key_P, Qt::AltModifier);
    ASSERT_TRUE(ClickedSoon(accelerated));
    EXPECT_EQ(QApplication::focusWidget(), window.speK);
    QTest::mouseClick(window.btnSredine, Qt::LeftButton);
    EXPECT_EQ(kSeen, (QStringList{"99", "99", "95"}));

    QStringList nSeen;
    QObject::connect(window.btnGenerator, &QPushButton::clicked,
                     [&] { nSeen << window.speOBIM->Text(); });
    // The same rule at the lower end: 30 is below the minimum and is raised to 50 before the click
    // arrives.
    Retype(window.speOBIM, QStringLiteral("30"));
    QTest::mouseClick(window.btnGenerator, Qt::LeftButton);
    EXPECT_EQ(nSeen, QStringList{"50"});
}

TEST_F(MainWindowTest, LeavingAnAlphaEditHalfTypedShowsTheMaskMessage)
{
    ASSERT_TRUE(ready);
    QTest::mouseClick(window.medtAlfaR, Qt::LeftButton);
    // With the cursor after the first character, Backspace blanks the 0 of "05". The mask keeps
    // the position as a space, hence " 5" and not "5".
    window.medtAlfaR->setCursorPosition(1);
    QTest::keyClick(window.medtAlfaR, Qt::Key_Backspace);
    EXPECT_EQ(window.medtAlfaR->Text(), QStringLiteral(" 5"));
    QTest::mouseClick(window.btnNew, Qt::LeftButton);
    EXPECT_EQ(user.Errors(), std::vector<QString>{
                                 "Invalid input value.  Use escape key to abandon changes."});
    // The failed check brings the focus back to the field, although the click was on btnNew.
    EXPECT_EQ(QApplication::focusWidget(), window.medtAlfaR);
}

TEST_F(MainWindowTest, TypingIntoTheModelBoxSelectsNoItem)
{
    ASSERT_TRUE(ready);
    Retype(window.cmbPodaci->lineEdit(), QStringLiteral("t"));
    // -1 stands for no selection: typed text stays free text and is not completed to a list item.
    EXPECT_EQ(window.cmbPodaci->ItemIndex(), -1);
    EXPECT_EQ(window.cmbPodaci->Text(), QStringLiteral("t"));
}

TEST_F(MainWindowTest, IzlazClosesTheWindowWithoutAQuestion)
{
    ASSERT_TRUE(ready);
    window.Izlaz1->trigger();
    EXPECT_FALSE(window.isVisible());
    EXPECT_TRUE(user.events.empty());
}

TEST_F(MainWindowTest, TheCloseButtonClosesWithoutAQuestion)
{
    ASSERT_TRUE(ready);
    // close() returns false when the window refuses to close, so this also shows that nothing held
    // it back.
    EXPECT_TRUE(window.close());
    EXPECT_TRUE(user.events.empty());
}
