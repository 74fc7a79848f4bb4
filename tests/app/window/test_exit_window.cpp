// The question before quitting: asked once while a series the user typed, edited or imported and
// never saved is current or held by the undo stack, about the newest of them, and never otherwise.
#include "serieswindowfixture.h"

#include "app/importdialog/importdialog.h"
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

// The answers to the question: what the user says, what the save dialog answers (empty cancels
// it), and whether the window closes.
struct Answer {
    const char *name;
    slc::SaveAnswer answer;
    QString file;
    bool closes;
};

std::vector<Answer> Answers(const QTemporaryDir &folder)
{
    using slc::SaveAnswer;
    return {
        {"Otkazi", SaveAnswer::Cancel, QString(), false},
        {"Snimi, the save dialog cancelled", SaveAnswer::Save, QString(), false},
        {"Snimi, the save failing", SaveAnswer::Save, folder.filePath("no/such/folder.txt"), false},
        {"Ne snimaj", SaveAnswer::DontSave, QString(), true},
        {"Snimi", SaveAnswer::Save, folder.filePath("snimljena.txt"), true},
    };
}

// The series of the user's own work, each made by its command over whatever is current.
struct Origin {
    const char *name;
    std::function<void()> make;
    QString what;   // as the question names it
    std::string file;   // the series as a saved file
};

class ExitOriginsTest : public ExitWindowTest {
protected:
    // "Uvezi podatke..." on a one-column table, its dialog closed with OK.
    void ImportTable()
    {
        ImportAsPreset(WriteFile("uvoz.csv", "Vrednost\n1.25\n2.5\n4\n"));
        ASSERT_EQ(window.Series1.YValues(), (std::vector<double>{1.25, 2.5, 4}));
    }

    std::vector<Origin> Origins()
    {
        return {
            {"typed", [this] { TypeSeries({"4", "5"}); }, "uneta rucno, 2 vrednosti", "\r\n4\r\n5\r\n"},
            {"edited", [this] {
                 Open(WriteFile("plain.txt", "\r\n1\r\n2\r\n3\r\n"));
                 EditOk([this] { TypeIntoCell(1, "9"); });
             }, "izmenjena u tabeli, 3 vrednosti", "\r\n9\r\n2\r\n3\r\n"},
            {"imported", [this] { ImportTable(); }, "uvezena iz fajla uvoz.csv, 3 vrednosti",
             "\r\n1.25\r\n2.5\r\n4\r\n"},
        };
    }

    // Quits by `exit` with `a` as the user's answer; returns the questions asked.
    std::vector<QString> Quit(const std::function<void(TfrmMain &)> &exit, const Answer &a)
    {
        window.show();
        window.activateWindow();
        EXPECT_TRUE(QTest::qWaitForWindowActive(&window));
        QFile::remove(folder.filePath("snimljena.txt"));
        user.Clear();
        user.saveAnswers = {a.answer};
        user.saveFileNames.clear();
        if (!a.file.isEmpty())
            user.saveFileNames = {a.file};
        exit(window);
        EXPECT_EQ(window.isVisible(), !a.closes);
        EXPECT_EQ(user.Errors().size(), a.file.endsWith("folder.txt") ? 1u : 0u);
        const std::vector<QString> questions = user.Questions();
        user.saveAnswers.clear();
        return questions;
    }
};

// The current series of each origin, over an older unsaved one that a step holds: one question,
// the described one, with every exit and every answer; "Snimi" saves the current series.
TEST_F(ExitOriginsTest, EachOriginOfTheCurrentSeriesAsksOnceWithEachAnswer)
{
    ASSERT_TRUE(ready);
    TypeSeries({"1.5", "-2", "8"});
    for (const Origin &origin : Origins()) {
        for (const auto &[exit, quit] : Exits) {
            for (const Answer &a : Answers(folder)) {
                SCOPED_TRACE(std::string(origin.name) + " / " + exit + " / " + a.name);
                // A series of the same values as the current one would keep its mark, saved or not.
                Click(window.btnGenerator);
                origin.make();
                const SeriesState before = State();
                EXPECT_EQ(Quit(quit, a), std::vector<QString>{Question});
                // The question leaves the window's series as it stood.
                EXPECT_EQ(State(), before);
                if (a.closes && a.answer == slc::SaveAnswer::Save)
                    EXPECT_EQ(ReadFile(a.file), origin.file);
            }
        }
    }
}

// Only a step holds the user's series: the question says so and what it is; "Snimi" brings it
// back as undo would, saves it and exits; a cancelled or failed save puts the current one back.
TEST_F(ExitOriginsTest, AHeldSeriesIsNamedAndBroughtBackToBeSaved)
{
    ASSERT_TRUE(ready);
    const std::vector<Answer> answers = Answers(folder);
    for (const Origin &origin : Origins()) {
        for (std::size_t i = 0; i < answers.size(); ++i) {
            const Answer &a = answers[i];
            SCOPED_TRACE(std::string(origin.name) + " / " + a.name);
            origin.make();
            const SeriesState made = State();
            Click(window.btnGenerator);
            const SeriesState simulated = State();
            const std::vector<QString> questions = Quit(Exits[i % Exits.size()].second, a);
            EXPECT_EQ(questions, std::vector<QString>{
                                     "Nesnimljena serija (" + origin.what
                                     + ") postoji u istoriji izmena. Snimiti je pre izlaska?"});
            const bool saved = a.closes && a.answer == slc::SaveAnswer::Save;
            EXPECT_EQ(State(), saved ? made : simulated);
            if (saved) {
                EXPECT_EQ(ReadFile(a.file), origin.file);
                EXPECT_EQ(window.Ponovi1->text(), QStringLiteral("Ponovi simulaciju"));
            }
        }
    }
}

// Of several unsaved series that steps hold, the one made last is asked about, also when it
// was undone; none older is asked about after it.
TEST_F(ExitOriginsTest, TheNewestHeldSeriesIsTheOneAskedAbout)
{
    ASSERT_TRUE(ready);
    TypeSeries({"1", "2", "3"});
    Click(window.btnGenerator);
    TypeSeries({"7", "8"});
    window.Ponisti1->trigger();
    const Answer snimi = Answers(folder).back();
    EXPECT_EQ(Quit(Exits[0].second, snimi),
              std::vector<QString>{"Nesnimljena serija (uneta rucno, 2 vrednosti) postoji u istoriji "
                                   "izmena. Snimiti je pre izlaska?"});
    EXPECT_EQ(ReadFile(snimi.file), "\r\n7\r\n8\r\n");
    EXPECT_EQ(window.Series1.YValues(), (std::vector<double>{7, 8}));
}

} // namespace
