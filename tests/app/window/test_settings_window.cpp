// What the window remembers between runs: its place and the files used; nothing of its fields.
#include "serieswindowfixture.h"

#include "app/importdialog/importdialog.h"
#include "app/window/settings.h"
#include "platform/language.h"
#include "platform/settingsstore.h"

#include <QFileInfo>
#include <QLabel>
#include <QMenu>
#include <QSettings>
#include <QScreen>

namespace {

class SettingsWindowTest : public SeriesWindowTest {
protected:
    static QStringList RecentItems(const TfrmMain &w)
    {
        QStringList texts;
        for (QAction *item : w.Skorasnjifajlovi1->actions())
            texts.append(item->text());
        return texts;
    }
    QString Path(const char *name) const { return QDir::toNativeSeparators(folder.filePath(name)); }
};

TEST_F(SettingsWindowTest, RecentFilesNewestFirstAndAMissingOneRemoved)
{
    ASSERT_TRUE(ready);
    EXPECT_FALSE(window.Skorasnjifajlovi1->isEnabled());
    for (const char *name : {"a.txt", "b.txt", "c.txt"})
        Open(WriteFile(name, "\r\n1\r\n2\r\n"));
    Save(folder.filePath("saved.txt"));
    Open(folder.filePath("b.txt"));
    EXPECT_EQ(RecentItems(window),
              (QStringList{Path("b.txt"), Path("saved.txt"), Path("c.txt"), Path("a.txt")}));
    EXPECT_TRUE(window.Skorasnjifajlovi1->isEnabled());
    // A failed open is no file used.
    Open(folder.filePath("none.txt"));
    EXPECT_EQ(RecentItems(window).size(), 4);

    // Opening one is "Otvori fajl" on it.
    WriteFile("a.txt", "\r\n7\r\n8\r\n9\r\n");
    window.Skorasnjifajlovi1->actions().at(3)->trigger();
    EXPECT_EQ(window.Series1.YValues(), (std::vector<double>{7, 8, 9}));
    EXPECT_EQ(window.Ponisti1->text(), QStringLiteral("Ponisti otvaranje fajla"));
    EXPECT_EQ(RecentItems(window).front(), Path("a.txt"));

    // One that is gone is taken off the list with a message, and nothing else changes.
    ASSERT_TRUE(QFile::remove(folder.filePath("c.txt")));
    const SeriesState before = State();
    const int steps = window.Ponisti1->isEnabled();
    user.Clear();
    window.Skorasnjifajlovi1->actions().at(3)->trigger();
    EXPECT_EQ(user.Messages(), std::vector<QString>{QStringLiteral(
                                   "Fajl %1 vise ne postoji; uklonjen je iz skorasnjih fajlova")
                                                     .arg(Path("c.txt"))});
    EXPECT_EQ(RecentItems(window), (QStringList{Path("a.txt"), Path("b.txt"), Path("saved.txt")}));
    EXPECT_EQ(State(), before);
    EXPECT_EQ(int(window.Ponisti1->isEnabled()), steps);

    // Eight at most, the oldest dropped.
    for (int i = 0; i < 9; ++i)
        Open(WriteFile(("n" + std::to_string(i) + ".txt").c_str(), "\r\n1\r\n"));
    const QStringList items = RecentItems(window);
    ASSERT_EQ(items.size(), 8);
    EXPECT_EQ(items.front(), Path("n8.txt"));
    EXPECT_EQ(items.back(), Path("n1.txt"));
}

TEST_F(SettingsWindowTest, PlaceAndFilesComeBackAfterARestartAndTheFieldsDoNot)
{
    ASSERT_TRUE(ready);
    Open(WriteFile("a.txt", "\r\n1\r\n2\r\n"));
    Retype(window.speK, "7");
    Retype(window.speOBIM, "100");
    window.resize(800, 600);
    window.move(150, 120);
    QTest::qWait(0);
    const QSize size = window.size();
    const QPoint place = window.pos();
    ASSERT_TRUE(window.close());

    TfrmMain second;
    second.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&second));
    EXPECT_EQ(second.size(), size);
    EXPECT_EQ(second.pos(), place);
    EXPECT_EQ(RecentItems(second), QStringList{Path("a.txt")});
    EXPECT_EQ(second.speK->Value(), 50);
    EXPECT_EQ(second.speOBIM->Value(), 500);
    EXPECT_EQ(second.SeriesLength, 0);
    EXPECT_FALSE(second.Ponisti1->isEnabled());
    second.English1->trigger();
    ASSERT_EQ(slc::SavedLanguage(), QStringLiteral("en"));

    // --reset-settings forgets it all, the language chosen in the menu too.
    slc::ForgetSettings();
    TfrmMain third;
    EXPECT_EQ(third.pos(), QPoint(124, 95));
    EXPECT_EQ(third.size().width(), 605);
    EXPECT_TRUE(RecentItems(third).isEmpty());
    EXPECT_EQ(slc::SavedLanguage(), QStringLiteral("sr"));
    EXPECT_TRUE(third.Srpski1->isChecked());
}

// An imported file is a file used too: choosing it opens the import dialog on it again, also
// after a restart, until it is opened as a series file.
TEST_F(SettingsWindowTest, AnImportedFileIsListedAndReopensInTheImportDialog)
{
    ASSERT_TRUE(ready);
    const QString table = WriteFile("tabela.csv", "Vrednost\n1.25\n2.5\n4\n");
    Open(WriteFile("a.txt", "\r\n1\r\n2\r\n"));
    // The user's answers to the import dialogs: OK, or Cancel; each checks the file it shows.
    const auto whenImportOpens = [&](bool ok) {
        WhenImportOpens([&, ok](slc::ImportDialog &import) {
            EXPECT_EQ(import.lblFile->text(), QDir::toNativeSeparators(table));
            Click(ok ? import.btnOk : import.btnCancel);
        });
    };
    whenImportOpens(true);
    user.openFileNames.push_back(table);
    window.Uvezi1->trigger();
    ASSERT_EQ(window.Series1.YValues(), (std::vector<double>{1.25, 2.5, 4}));
    EXPECT_EQ(RecentItems(window), (QStringList{Path("tabela.csv"), Path("a.txt")}));

    // Chosen from the list after another file: the dialog again, and its OK is an import.
    Open(folder.filePath("a.txt"));
    WriteFile("tabela.csv", "Vrednost\n7\n8\n");
    whenImportOpens(true);
    user.Clear();
    window.Skorasnjifajlovi1->actions().at(1)->trigger();
    EXPECT_EQ(user.events, (std::vector<slc::FakeInteraction::Event>{
                               {slc::FakeInteraction::Kind::Dialog, QStringLiteral("frmUvoz")}}));
    EXPECT_EQ(window.Series1.YValues(), (std::vector<double>{7, 8}));
    EXPECT_EQ(window.Ponisti1->text(), QStringLiteral("Ponisti uvoz"));
    EXPECT_EQ(RecentItems(window), (QStringList{Path("tabela.csv"), Path("a.txt")}));

    // Cancelled, it changes nothing; after a restart it is still an import.
    Open(folder.filePath("a.txt"));
    const SeriesState before = State();
    whenImportOpens(false);
    window.Skorasnjifajlovi1->actions().at(1)->trigger();
    EXPECT_EQ(State(), before);
    {
        TfrmMain second;
        whenImportOpens(true);
        second.Skorasnjifajlovi1->actions().at(1)->trigger();
        EXPECT_EQ(second.Series1.YValues(), (std::vector<double>{7, 8}));
    }

    // Opened by "Otvori fajl" (its header line skipped), it is a series file from then on.
    Open(table);
    EXPECT_EQ(window.Series1.YValues(), (std::vector<double>{7, 8}));
    Open(folder.filePath("a.txt"));
    user.Clear();
    window.Skorasnjifajlovi1->actions().at(1)->trigger();
    EXPECT_EQ(user.events, std::vector<slc::FakeInteraction::Event>{});
    EXPECT_EQ(window.Series1.YValues(), (std::vector<double>{7, 8}));
    EXPECT_EQ(window.Ponisti1->text(), QStringLiteral("Ponisti otvaranje fajla"));
}

// A place remembered on a screen since unplugged comes back onto the screen there is.
TEST_F(SettingsWindowTest, APlaceOffTheScreensComesBackOnOne)
{
    ASSERT_TRUE(ready);
    window.move(9000, 7000);
    QTest::qWait(0);
    ASSERT_EQ(window.pos(), QPoint(9000, 7000));
    ASSERT_TRUE(window.close());
    TfrmMain second;
    second.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&second));
    const QRect screen = second.screen()->availableGeometry();
    EXPECT_TRUE(screen.contains(second.frameGeometry().topLeft())) << second.pos().x() << ' ' << second.pos().y();
}

TEST_F(SettingsWindowTest, AnEmptyOrBrokenSettingsFileStartsAsDescribed)
{
    ASSERT_TRUE(ready);
    const TfrmMain fresh;
    const struct {
        const char *name;
        std::string bytes;
    } files[] = {
        {"empty", ""},
        {"garbage", std::string("\0\xff\xfe[[[=\n\x01\x02", 10)},
        {"wrong types", "[window]\ngeometry=12\n[General]\nrecentFiles=\n"},
        {"broken geometry", "[window]\ngeometry=@ByteArray(\\x1\\x2\\x3)\n"},
    };
    for (const auto &f : files) {
        SCOPED_TRACE(f.name);
        QFile file(settings.File());
        ASSERT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
        file.write(f.bytes.data(), qint64(f.bytes.size()));
        file.close();
        TfrmMain started;
        EXPECT_EQ(started.pos(), fresh.pos());
        EXPECT_EQ(started.size(), fresh.size());
        EXPECT_TRUE(RecentItems(started).isEmpty());
        EXPECT_FALSE(started.Skorasnjifajlovi1->isEnabled());
    }
}

} // namespace

// The README and both manuals name the file that the program really writes in the platform's
// place (this run's own folder stands for ~/.config).
TEST(SettingsFile, TheReadmeAndTheManualsNameTheFileThatIsWritten)
{
    slc::SetSettingsFolder(QString());
    {
        const std::unique_ptr<QSettings> settings = slc::OpenSettings();
        settings->setValue(QStringLiteral("probe"), 1);
        settings->sync();
        const QFileInfo file(settings->fileName());
        EXPECT_TRUE(file.exists());
        const QString name = QStringLiteral("~/.config/") + file.dir().dirName() + QLatin1Char('/') + file.fileName();
        EXPECT_EQ(name, QStringLiteral("~/.config/Slucajnost/slucajnost.ini"));
        const QDir source(QStringLiteral(SLUCAJNOST_SERIES_TEST_DATA "/../../.."));
        for (const char *document : {"README.md", "docs/manual.html", "docs/manual_en.html"}) {
            QFile text(source.filePath(QLatin1String(document)));
            ASSERT_TRUE(text.open(QIODevice::ReadOnly)) << document;
            EXPECT_TRUE(QString::fromUtf8(text.readAll()).contains(name)) << document;
        }
    }
    slc::ForgetSettings();
}
