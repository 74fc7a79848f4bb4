// Undo and redo of the series: every command that replaces or changes the series is one step,
// and each step brings back the stores bit for bit, the count, the analysis commands and the
// details window, while the result labels keep their texts.
#include "serieswindowfixture.h"

#include "app/details/udetalji.h"
#include "app/window/seriesundo.h"
#include "simulation/randomsource.h"

#include <QLabel>
#include <QMenu>
#include <QUndoStack>
#include <array>

namespace {

// What the menu shows of undo and redo.
struct UndoMenu {
    QString undo;
    bool canUndo;
    QString redo;
    bool canRedo;
    bool operator==(const UndoMenu &) const = default;
};

void PrintTo(const UndoMenu &menu, std::ostream *out)
{
    *out << '"' << menu.undo.toStdString() << "\" " << menu.canUndo << " \""
         << menu.redo.toStdString() << "\" " << menu.canRedo;
}

class UndoWindowTest : public SeriesWindowTest {
protected:
    UndoWindowTest() { window.Random = std::make_unique<slc::SeededRandomSource>(7); }

    UndoMenu Menu() const
    {
        return {window.Ponisti1->text(), window.Ponisti1->isEnabled(), window.Ponovi1->text(),
                window.Ponovi1->isEnabled()};
    }

    // The user's keys, pressed where no text field takes them for itself.
    void Press(QKeyCombination keys)
    {
        // The details window takes the activation as it opens; the user clicks back.
        window.activateWindow();
        EXPECT_TRUE(QTest::qWaitFor([this] { return QApplication::activeWindow() == &window; }));
        window.btnNew->setFocus();
        QTest::keyClick(window.btnNew, keys.key(), keys.keyboardModifiers());
    }

    std::array<QString, 8> LabelTexts() const
    {
        std::array<QString, 8> texts;
        const auto labels = window.ResultLabels();
        for (std::size_t i = 0; i < labels.size(); ++i)
            texts[i] = labels[i]->text();
        return texts;
    }

    int Steps() const { return window.SeriesSteps().Stack().count(); }
};

const std::vector<QString> Twelve = {"0.1", "-2", "1e3", "7", "3.5", "0", "2", "9", "-4", "5", "1", "6"};

TEST_F(UndoWindowTest, TypedSeriesComesBackBitForBitAfterASimulation)
{
    ASSERT_TRUE(ready);
    const SeriesState empty = State();
    EXPECT_EQ(Menu(), (UndoMenu{"Ponisti", false, "Ponovi", false}));

    TypeSeries(Twelve);
    ASSERT_EQ(window.SeriesLength, 12);
    const SeriesState typed = State();
    EXPECT_EQ(Menu(), (UndoMenu{"Ponisti novu seriju", true, "Ponovi", false}));

    Retype(window.speK, "5");
    Click(window.btnSredine);
    ASSERT_EQ(window.Series2.Count(), 2u);
    const SeriesState averaged = State();
    EXPECT_EQ(Menu(), (UndoMenu{"Ponisti pokretnu sredinu", true, "Ponovi", false}));

    // A test run changes no series and is no step; its labels stay through every undo.
    Click(window.btnTestiraj);
    EXPECT_EQ(Menu(), (UndoMenu{"Ponisti pokretnu sredinu", true, "Ponovi", false}));
    window.Detaljitestiranja1->trigger();
    ASSERT_TRUE(window.frmDetalji && window.frmDetalji->isVisible());
    window.activateWindow();

    Click(window.btnGenerator);
    ASSERT_EQ(window.SeriesLength, 500);
    const SeriesState simulated = State();
    const std::array<QString, 8> labels = LabelTexts();
    EXPECT_EQ(Menu(), (UndoMenu{"Ponisti simulaciju", true, "Ponovi", false}));
    EXPECT_EQ(Steps(), 3);
    user.Clear();

    // Each state in turn, by each of the keys and by the menu.
    const struct {
        std::function<void()> act;
        const SeriesState *state;
        UndoMenu menu;
    } sequence[] = {
        {[&] { Press(Qt::CTRL | Qt::Key_Z); }, &averaged,
         {"Ponisti pokretnu sredinu", true, "Ponovi simulaciju", true}},
        {[&] { Press(Qt::CTRL | Qt::Key_Y); }, &simulated, {"Ponisti simulaciju", true, "Ponovi", false}},
        {[&] { window.Ponisti1->trigger(); }, &averaged,
         {"Ponisti pokretnu sredinu", true, "Ponovi simulaciju", true}},
        {[&] { Press(Qt::CTRL | Qt::Key_Z); }, &typed, {"Ponisti novu seriju", true, "Ponovi pokretnu sredinu", true}},
        {[&] { Press(Qt::CTRL | Qt::SHIFT | Qt::Key_Z); }, &averaged,
         {"Ponisti pokretnu sredinu", true, "Ponovi simulaciju", true}},
        {[&] { Press(Qt::CTRL | Qt::Key_Z); }, &typed, {"Ponisti novu seriju", true, "Ponovi pokretnu sredinu", true}},
        {[&] { window.Ponisti1->trigger(); }, &empty, {"Ponisti", false, "Ponovi novu seriju", true}},
        // Nothing to undo: the keys do nothing.
        {[&] { Press(Qt::CTRL | Qt::Key_Z); }, &empty, {"Ponisti", false, "Ponovi novu seriju", true}},
        {[&] { window.Ponovi1->trigger(); }, &typed, {"Ponisti novu seriju", true, "Ponovi pokretnu sredinu", true}},
        {[&] { window.Ponovi1->trigger(); }, &averaged, {"Ponisti pokretnu sredinu", true, "Ponovi simulaciju", true}},
        {[&] { window.Ponovi1->trigger(); }, &simulated, {"Ponisti simulaciju", true, "Ponovi", false}},
        {[&] { Press(Qt::CTRL | Qt::Key_Y); }, &simulated, {"Ponisti simulaciju", true, "Ponovi", false}},
    };
    for (std::size_t i = 0; i < std::size(sequence); ++i) {
        SCOPED_TRACE(i);
        sequence[i].act();
        EXPECT_EQ(State(), *sequence[i].state);
        EXPECT_EQ(Menu(), sequence[i].menu);
        EXPECT_EQ(LabelTexts(), labels);
        EXPECT_EQ(window.frmDetalji->Report().series.n, window.SeriesLength);
    }
    EXPECT_TRUE(user.Errors().empty());
}

TEST_F(UndoWindowTest, OpenEditUndoTwiceAndFailuresAddNoStep)
{
    ASSERT_TRUE(ready);
    const SeriesState empty = State();
    Open(WriteFile("three.txt", "\r\n1\r\n2\r\n3\r\n"));
    const SeriesState opened = State();
    EXPECT_EQ(Menu(), (UndoMenu{"Ponisti otvaranje fajla", true, "Ponovi", false}));

    WhenEditorOpens([&] {
        TypeIntoCell(2, "2.5");
        Click(Editor().btnOk);
    });
    Click(window.btnShow);
    EXPECT_EQ(window.Series1.YValues(), (std::vector<double>{1, 2.5, 3}));
    const SeriesState edited = State();
    EXPECT_EQ(Menu(), (UndoMenu{"Ponisti izmenu serije", true, "Ponovi", false}));

    // Failed and cancelled commands: a missing file, a bad cell, a cancelled editor, a formula
    // that does not parse, a cancelled open. None of them is a step.
    const std::vector<std::function<void()>> failures = {
        [&] { Open(folder.filePath("missing.txt")); },
        [&] {
            WhenEditorOpens([&] {
                TypeIntoCell(1, "abc");
                Click(Editor().btnOk);
                Click(Editor().btnCancel);
            });
            Click(window.btnShow);
        },
        [&] {
            WhenEditorOpens([&] { Click(Editor().btnCancel); });
            Click(window.btnNew);
        },
        [&] {
            Retype(window.cmbPodaci->lineEdit(), "t+");
            Click(window.btnGenerator);
        },
        [&] { Click(window.btnLoad); },
    };
    for (std::size_t i = 0; i < failures.size(); ++i) {
        SCOPED_TRACE(i);
        failures[i]();
        EXPECT_EQ(State(), edited);
        EXPECT_EQ(Steps(), 2);
        EXPECT_EQ(Menu(), (UndoMenu{"Ponisti izmenu serije", true, "Ponovi", false}));
    }

    window.Ponisti1->trigger();
    EXPECT_EQ(State(), opened);
    EXPECT_EQ(Menu(), (UndoMenu{"Ponisti otvaranje fajla", true, "Ponovi izmenu serije", true}));
    window.Ponisti1->trigger();
    EXPECT_EQ(State(), empty);
    EXPECT_FALSE(AnalysisEnabled());
    EXPECT_EQ(Menu(), (UndoMenu{"Ponisti", false, "Ponovi otvaranje fajla", true}));

    // A new step after an undo drops what could have been redone.
    Open(WriteFile("two.txt", "\r\n4\r\n5\r\n"));
    EXPECT_EQ(Menu(), (UndoMenu{"Ponisti otvaranje fajla", true, "Ponovi", false}));
    EXPECT_EQ(Steps(), 1);
}

// A moving average that fails has cleared the line it replaced: a step, so the line comes back.
TEST_F(UndoWindowTest, AFailedMovingAverageIsAStepThatBringsTheLineBack)
{
    ASSERT_TRUE(ready);
    MakeEarlierSeries();
    const SeriesState drawn = State();
    const int steps = Steps();
    Retype(window.speK, "9");
    Click(window.btnSredine);
    ASSERT_EQ(user.Errors().size(), 1u);
    EXPECT_EQ(window.Series2.Count(), 0u);
    EXPECT_EQ(Steps(), steps + 1);
    EXPECT_EQ(Menu(), (UndoMenu{"Ponisti pokretnu sredinu", true, "Ponovi", false}));
    window.Ponisti1->trigger();
    EXPECT_EQ(State(), drawn);
}

// The stack keeps its twenty newest steps, each a copy of the series on its other side.
TEST_F(UndoWindowTest, TwentyStepsAreKept)
{
    ASSERT_TRUE(ready);
    EXPECT_EQ(slc::SeriesUndo::Limit, 20);
    Open(WriteFile("first.txt", "\r\n1\r\n2\r\n3\r\n4\r\n5\r\n6\r\n7\r\n8\r\n9\r\n10\r\n11\r\n"));
    const SeriesState first = State();
    Retype(window.speK, "5");
    for (int i = 0; i < 24; ++i)
        Click(window.btnSredine);
    EXPECT_EQ(Steps(), 20);
    // A full stack names its newest step.
    Click(window.btnGenerator);
    EXPECT_EQ(Steps(), 20);
    EXPECT_EQ(window.Ponisti1->text(), QStringLiteral("Ponisti simulaciju"));
    window.Ponisti1->trigger();
    for (int i = 0; i < 19; ++i)
        window.Ponisti1->trigger();
    EXPECT_FALSE(window.Ponisti1->isEnabled());
    // The oldest steps, the opening among them, are gone: the line of the fifth average stays.
    EXPECT_EQ(window.Series1.YValues(), first.y1);
    EXPECT_EQ(window.Series2.Count(), 1u);
}

TEST_F(UndoWindowTest, AddedItemsCloseTheSeriesMenu)
{
    ASSERT_TRUE(ready);
    const QList<QAction *> items = window.Podaci1->actions();
    ASSERT_GE(items.size(), 7);
    EXPECT_EQ(items.mid(items.size() - 3),
              (QList<QAction *>{window.Skorasnjifajlovi1->menuAction(), window.Ponisti1, window.Ponovi1}));
    EXPECT_EQ(window.Skorasnjifajlovi1->title(), QStringLiteral("Skorasnji fajlovi"));
    EXPECT_EQ(window.Ponisti1->shortcuts(), QList<QKeySequence>{QKeySequence(Qt::CTRL | Qt::Key_Z)});
    EXPECT_EQ(window.Ponovi1->shortcuts(),
              (QList<QKeySequence>{QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_Z),
                                   QKeySequence(Qt::CTRL | Qt::Key_Y)}));
}

} // namespace
