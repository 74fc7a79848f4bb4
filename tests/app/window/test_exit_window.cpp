// The question before quitting: asked while a series the user typed or edited and never saved is
// current or held by the undo stack, and never otherwise.
#include "serieswindowfixture.h"

#include "simulation/randomsource.h"

#include <QMenu>

namespace {

const QString Question = QStringLiteral("Serija nije snimljena. Snimiti je pre izlaska?");

class ExitWindowTest : public SeriesWindowTest {
protected:
    ExitWindowTest() { window.Random = std::make_unique<slc::SeededRandomSource>(3); }

    void EditOk(std::function<void()> act)
    {
        WhenEditorOpens([this, act] {
            act();
            Click(Editor().btnOk);
        });
        Click(window.btnShow);
    }
};

// The ways to quit: the menu item, its keys and the window's close box.
const std::vector<std::pair<const char *, std::function<void(TfrmMain &)>>> Exits = {
    {"Izlaz", [](TfrmMain &w) { w.Izlaz1->trigger(); }},
    {"Ctrl+Q", [](TfrmMain &w) {
         w.btnNew->setFocus();
         QTest::keyClick(w.btnNew, Qt::Key_Q, Qt::ControlModifier);
     }},
    {"close box", [](TfrmMain &w) { w.close(); }},
};

// Series that are no unsaved work of the user's: the window closes at once.
TEST_F(ExitWindowTest, NoQuestionWithoutUnsavedWorkOfTheUser)
{
    ASSERT_TRUE(ready);
    const QString opened = WriteFile("opened.txt", "\r\n1\r\n2\r\n");
    const std::vector<std::pair<const char *, std::function<void()>>> states = {
        {"nothing", [] {}},
        {"simulated", [&] { Click(window.btnGenerator); }},
        {"opened", [&] { Open(opened); }},
        {"opened, OK in the editor with nothing changed", [&] { EditOk([] {}); }},
        {"typed and saved", [&] {
             TypeSeries({"4", "5"});
             Save(folder.filePath("typed.txt"));
         }},
        {"saved, its average drawn and undone", [&] {
             Retype(window.speK, "5");
             Click(window.btnSredine);
             window.Ponisti1->trigger();
         }},
        {"typed, saved, replaced by a simulation", [&] { Click(window.btnGenerator); }},
    };
    for (const auto &[name, make] : states) {
        make();
        for (const auto &[exit, quit] : Exits) {
            SCOPED_TRACE(std::string(name) + " / " + exit);
            window.show();
            window.activateWindow();
            ASSERT_TRUE(QTest::qWaitForWindowActive(&window));
            user.Clear();
            quit(window);
            EXPECT_FALSE(window.isVisible());
            EXPECT_TRUE(user.Questions().empty());
        }
    }
}

// A typed series, current or only held by the undo stack, is asked about with every exit and
// every answer; a cancelled or failed save cancels the exit.
TEST_F(ExitWindowTest, UnsavedTypedSeriesAsksWithEachAnswer)
{
    ASSERT_TRUE(ready);
    TypeSeries({"1.5", "-2", "8"});
    const std::vector<double> typed = window.Series1.YValues();
    const std::vector<std::pair<const char *, std::function<void()>>> holders = {
        {"current", [] {}},
        {"edited after opening", [&] {
             Open(WriteFile("plain.txt", "\r\n1\r\n2\r\n3\r\n"));
             EditOk([&] { TypeIntoCell(1, "9"); });
         }},
        {"replaced by a simulation", [&] { Click(window.btnGenerator); }},
        {"undone", [&] { window.Ponisti1->trigger(); }},
    };
    using slc::SaveAnswer;
    for (const auto &[holder, make] : holders) {
        make();
        const SeriesState before = State();
        for (const auto &[exit, quit] : Exits) {
            const struct {
                const char *name;
                SaveAnswer answer;
                QString file;   // the save dialog's answer; empty cancels it
                bool closes;
            } answers[] = {
                {"Otkazi", SaveAnswer::Cancel, QString(), false},
                {"Snimi, the save dialog cancelled", SaveAnswer::Save, QString(), false},
                {"Snimi, the save failing", SaveAnswer::Save, folder.filePath("no/such/folder.txt"), false},
                {"Ne snimaj", SaveAnswer::DontSave, QString(), true},
            };
            for (const auto &a : answers) {
                SCOPED_TRACE(std::string(holder) + " / " + exit + " / " + a.name);
                window.show();
                window.activateWindow();
                ASSERT_TRUE(QTest::qWaitForWindowActive(&window));
                user.Clear();
                user.saveAnswers = {a.answer};
                if (!a.file.isEmpty())
                    user.saveFileNames = {a.file};
                quit(window);
                EXPECT_EQ(user.Questions(), std::vector<QString>{Question});
                EXPECT_EQ(window.isVisible(), !a.closes);
                EXPECT_EQ(user.Errors().size(), a.file.isEmpty() ? 0u : 1u);
                // The question leaves the window's series as it stood.
                EXPECT_EQ(State(), before);
            }
        }
    }
    // Snimi saves the typed series, wherever the stack holds it, and then the window closes;
    // the next exit asks nothing.
    window.show();
    window.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&window));
    const SeriesState before = State();
    user.Clear();
    user.saveAnswers = {SaveAnswer::Save, SaveAnswer::Save};
    const QString first = folder.filePath("first.txt"), second = folder.filePath("second.txt");
    user.saveFileNames = {first, second};
    window.Izlaz1->trigger();
    EXPECT_FALSE(window.isVisible());
    EXPECT_EQ(user.Questions(), (std::vector<QString>{Question, Question}));
    EXPECT_EQ(State(), before);
    // The nearest unsaved series first: the simulation is undone, so the edited series is the
    // current one; the typed one lies two steps further back.
    EXPECT_EQ(ReadFile(first), "\r\n9\r\n2\r\n3\r\n");
    EXPECT_EQ(ReadFile(second), "\r\n1.5\r\n-2\r\n8\r\n");
    EXPECT_EQ(window.Series1.YValues(), (std::vector<double>{9, 2, 3}));
    (void)typed;
    window.show();
    user.Clear();
    window.close();
    EXPECT_TRUE(user.Questions().empty());
}

} // namespace
