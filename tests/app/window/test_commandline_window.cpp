// The window reached from outside: the file named on the command line, and files dropped on it.
#include "app/commandline/commandline.h"
#include "app/importdialog/importdialog.h"
#include "app/window/startfiles.h"
#include "mainwindowfixture.h"
#include "series/seriesvalues.h"

#include <QComboBox>
#include <QDir>
#include <QFileInfo>
#include <QDropEvent>
#include <QFile>
#include <QLabel>
#include <QLineSeries>
#include <QMessageBox>
#include <QMimeData>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTextStream>
#include <QUrl>
#include <functional>
#include <vector>

namespace {

// What opening a file may change, and what a refused or failed one must leave as it was.
struct WindowState {
    // Both stores are compared as exact doubles, so a value that was rounded differently on the
    // way in counts as a change.
    std::vector<double> y1, y2;
    std::uint16_t length;
    // Taken from the chart and not derived from y1, so a chart that no longer matches the store
    // shows up as a difference.
    QList<QPointF> chart1;
    // Read from btnTestiraj alone; tests that care about the menu items check those separately.
    bool analysis;
    std::vector<QString> labels;
    bool operator==(const WindowState &) const = default;
};

// Copies everything out by value, so a snapshot taken before an action still holds the old state
// once the window has changed or is gone.
WindowState StateOf(const TfrmMain &window)
{
    std::vector<QString> labels;
    for (QLabel *label : window.ResultLabels())
        labels.push_back(label->text());
    return {window.Series1.YValues(), window.Series2.YValues(), window.SeriesLength,
            window.ChartSeries1->points(), window.btnTestiraj->isEnabled(), labels};
}

// Whether the window accepted a drag as it entered, and its drop.
struct Answer {
    // Both flags take part in the comparison: a window that accepts the drag but refuses the drop,
    // or the reverse, equals neither `accepted` nor `refused` and fails the test.
    bool enter, drop;
    bool operator==(const Answer &) const = default;
};
constexpr Answer accepted{true, true};
constexpr Answer refused{false, false};

// Gives a test three ways into the program: the file dialog in a second window, the start files
// and a simulated drop. The dialog's result serves as the reference for the other two, which act
// on the fixture's own `window`.
class CommandLineWindowTest : public MainWindowTest {
protected:
    // Returns the path to pass on to the window. A plain literal given as `bytes` ends at its
    // first NUL, so content with NULs inside must come as a QByteArray built with an explicit
    // size.
    QString WriteFile(const char *name, const QByteArray &bytes)
    {
        // The length goes along with the pointer, so bytes after a NUL reach the file too.
        return WriteTestFile(folder, QString::fromLatin1(name), std::string_view(bytes.constData(), std::size_t(bytes.size())));
    }

    // The window as "Otvori fajl" leaves it for `path`, in a window of its own.
    WindowState OpenedByTheDialog(const QString &path)
    {
        // This second window takes its answers from the same `user` as the fixture's window. The
        // file name has to be queued before the click that asks for it, and callers clear `user`
        // afterwards so that their own checks start empty.
        TfrmMain other;
        user.openFileNames.push_back(path);
        other.btnLoad->click();
        return StateOf(other);
    }

    // What the program does with the files named after its name, its event loop then running.
    QString StartWith(const QStringList &files)
    {
        QString messages;
        QTextStream err(&messages);
        slc::OpenStartFiles(window, files, err);
        // Whatever the call left for the event loop runs here, before the caller looks at the
        // window.
        Settle();
        return messages;
    }

    static void Settle()
    {
        // Delivers what is already queued and then handles what is pending. It does not wait, so a
        // timer due later has not fired when this returns.
        QCoreApplication::sendPostedEvents();
        QCoreApplication::processEvents();
    }

    // A drag over the window and its drop.
    Answer Drop(const QMimeData &data)
    {
        const QPoint middle = window.rect().center();
        QDragEnterEvent enter(middle, Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
        // sendEvent runs the handler before it returns, so the event can live on the stack and its
        // accept flag can be read afterwards. The drop is sent even if the drag was refused, which
        // a real drag would not do; this way the drop handler has to refuse by itself.
        QCoreApplication::sendEvent(&window, &enter);
        QDropEvent drop(middle, Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
        QCoreApplication::sendEvent(&window, &drop);
        Settle();
        return {enter.isAccepted(), drop.isAccepted()};
    }
    // Turns the paths into file URLs in the given order, the form in which a file manager hands
    // over files.
    static void Carry(QMimeData &data, const QStringList &paths)
    {
        QList<QUrl> urls;
        for (const QString &path : paths)
            urls.append(QUrl::fromLocalFile(path));
        data.setUrls(urls);
    }
    Answer DropFiles(const QStringList &paths)
    {
        // Must outlive both events, which keep just a pointer to it; Drop returns after they have
        // been handled.
        QMimeData data;
        Carry(data, paths);
        return Drop(data);
    }

    // A new folder for each test, deleted with its content when the fixture is destroyed.
    QTemporaryDir folder;
    // An empty first line and then six values, so a window that has opened it has SeriesLength 6.
    // otherBytes holds two values, which makes a mix-up of the files visible in the length as
    // well.
    const QByteArray goodBytes = "\r\n1\r\n3\r\n2\r\n4\r\n3\r\n5\r\n";
    const QByteArray otherBytes = "\r\n7\r\n8\r\n";
};

TEST_F(CommandLineWindowTest, NamedFileOpensAsTheDialogWouldOpenIt)
{
    ASSERT_TRUE(ready);
    const QString path = WriteFile("a.txt", goodBytes);
    const WindowState expected = OpenedByTheDialog(path);
    // Without this check, a dialog that opened nothing would give two equal start states and the
    // comparison below would prove nothing.
    ASSERT_EQ(expected.length, 6);
    user.Clear();

    EXPECT_EQ(StartWith({path}), QString());
    EXPECT_EQ(StateOf(window), expected);
    EXPECT_TRUE(window.Testiraj->isEnabled());
    EXPECT_EQ(user.events, std::vector<slc::FakeInteraction::Event>{});
}

TEST_F(CommandLineWindowTest, BadOrMissingNamedFileShowsTheErrorBoxAndLeavesTheStartState)
{
    ASSERT_TRUE(ready);
    const WindowState start = StateOf(window);
    // A good value stands before the bad one, so a reader that stored values as it went would
    // leave 1 behind and differ from `start`.
    const QString bad = WriteFile("bad.txt", "\r\n1\r\nabc\r\n2\r\n");
    const QString missing = folder.filePath(QStringLiteral("missing.txt"));
    // The last case names the folder itself: the path exists but cannot be opened as a file, and
    // gives the same message as a missing one.
    const struct {
        QString path;
        QString error;
    } cases[] = {
        {bad, QStringLiteral("'abc' is not a valid floating point value.")},
        {missing, QStringLiteral("Cannot open file ") + missing + QLatin1Char('.')},
        {folder.path(), QStringLiteral("Cannot open file ") + folder.path() + QLatin1Char('.')},
    };
    for (const auto &c : cases) {
        user.Clear();
        // The failure is reported in the error box; the text stream, meant for the console, stays
        // empty.
        EXPECT_EQ(StartWith({c.path}), QString());
        EXPECT_EQ(user.Errors(), std::vector<QString>{c.error});
        EXPECT_EQ(StateOf(window), start);
        EXPECT_FALSE(window.Pokretnasredina1->isEnabled());
    }
}

TEST_F(CommandLineWindowTest, OnlyTheFirstOfSeveralNamedFilesOpensAndTheRestAreNamed)
{
    ASSERT_TRUE(ready);
    const QString first = WriteFile("first.txt", goodBytes);
    const QString second = WriteFile("second.txt", otherBytes);
    const WindowState expected = OpenedByTheDialog(first);
    user.Clear();

    // third.txt is not created. It appears in the message just as it was given, and no error box
    // follows because nothing tries to open it.
    EXPECT_EQ(StartWith({first, second, QStringLiteral("third.txt")}),
              QStringLiteral("Otvara se samo prvi fajl; ostali su zanemareni: ") + second
                  + QStringLiteral(", third.txt\n"));
    EXPECT_EQ(StateOf(window), expected);
    EXPECT_EQ(user.Errors(), std::vector<QString>{});
}

TEST_F(CommandLineWindowTest, NoNamedFileLeavesTheWindowAsAtStart)
{
    ASSERT_TRUE(ready);
    const WindowState start = StateOf(window);
    EXPECT_EQ(StartWith({}), QString());
    EXPECT_EQ(StateOf(window), start);
    EXPECT_EQ(user.events, std::vector<slc::FakeInteraction::Event>{});
}

TEST_F(CommandLineWindowTest, OneDroppedFileOpensAsTheDialogWouldThenAnotherReplacesIt)
{
    ASSERT_TRUE(ready);
    const QString first = WriteFile("first.txt", goodBytes);
    const QString second = WriteFile("second.txt", otherBytes);
    // Both references come from windows of their own, before the first drop, so `window` is still
    // untouched when the test starts on it.
    const WindowState expectedFirst = OpenedByTheDialog(first);
    const WindowState expectedSecond = OpenedByTheDialog(second);
    user.Clear();

    EXPECT_EQ(DropFiles({first}), accepted);
    EXPECT_EQ(StateOf(window), expectedFirst);
    EXPECT_EQ(DropFiles({second}), accepted);
    // The second file has two values against six, so any point left over from the first would show
    // in the store, the length or the chart.
    EXPECT_EQ(StateOf(window), expectedSecond);
    EXPECT_EQ(user.events, std::vector<slc::FakeInteraction::Event>{});
}

// A table text that the series reader refuses goes to the import dialog (here cancelled); any
// other file still fails with the series reader's error box.
TEST_F(CommandLineWindowTest, DroppedFileThatFailsShowsTheErrorBoxAndKeepsTheSeries)
{
    ASSERT_TRUE(ready);
    const QString good = WriteFile("good.txt", goodBytes);
    // The two files hold the same bytes and differ in their extension, which is what decides
    // between the error box and the import dialog.
    const QString bad = WriteFile("bad.dat", "\r\n1\r\n1e39\r\n");
    const QString table = WriteFile("bad.txt", "\r\n1\r\n1e39\r\n");
    ASSERT_EQ(DropFiles({good}), accepted);
    const WindowState opened = StateOf(window);

    // Accepting means that the window took the drop, not that the file could be read.
    EXPECT_EQ(DropFiles({bad}), accepted);
    EXPECT_EQ(user.Errors(), std::vector<QString>{QStringLiteral("Floating point overflow.")});
    EXPECT_EQ(StateOf(window), opened);

    user.Clear();
    EXPECT_EQ(DropFiles({table}), accepted);
    // The whole event list is compared, so an error box shown before or after the dialog would
    // fail here too.
    EXPECT_EQ(user.events, (std::vector<slc::FakeInteraction::Event>{
                               {slc::FakeInteraction::Kind::Dialog, QStringLiteral("frmUvoz")}}));
    EXPECT_EQ(StateOf(window), opened);
}

// A spreadsheet named on the command line ("Open with") or chosen in "Otvori fajl" opens the
// import dialog, as a drop does: its Cancel changes nothing, its OK brings in the column.
TEST_F(CommandLineWindowTest, ASpreadsheetNamedOrOpenedGoesToTheImportDialog)
{
    ASSERT_TRUE(ready);
    // A series is loaded first, so that a Cancel which cleared or replaced something would be
    // noticed.
    ASSERT_EQ(DropFiles({WriteFile("good.txt", goodBytes)}), accepted);
    const WindowState opened = StateOf(window);
    const QString xlsx = QStringLiteral(SLUCAJNOST_SERIES_TEST_DATA "/numbers.xlsx");
    const QString ods = QStringLiteral(SLUCAJNOST_SERIES_TEST_DATA "/numbers.ods");
    const std::function<void(const QString &)> ways[] = {
        [this](const QString &path) { EXPECT_EQ(StartWith({path}), QString()); },
        [this](const QString &path) {
            user.openFileNames.push_back(path);
            QTest::mouseClick(window.btnLoad, Qt::LeftButton);
        },
        [this](const QString &path) {
            user.openFileNames.push_back(path);
            window.Otvori1->trigger();
        },
    };
    for (const auto &open : ways) {
        for (const QString &path : {xlsx, ods}) {
            SCOPED_TRACE(path.toStdString());
            user.Clear();
            QString shown;
            // Queued before the file is opened, because the dialog runs inside that call. `shown`
            // stays empty if no import dialog appears, and the check after `open` then fails.
            user.dialogAnswers.push_back([&](QDialog *dialog) {
                auto *import = qobject_cast<slc::ImportDialog *>(dialog);
                EXPECT_NE(import, nullptr);
                // EXPECT_NE records the failure but carries on, so the pointer still has to be
                // tested before it is used.
                if (import)
                    shown = import->lblFile->text();
                return int(QDialog::Rejected);
            });
            open(path);
            EXPECT_EQ(shown, QDir::toNativeSeparators(path));
            // An empty queue shows that the answer was used up, that is, that a dialog did open.
            EXPECT_EQ(user.dialogAnswers.size(), 0u);
            EXPECT_EQ(user.Errors(), std::vector<QString>{});
            EXPECT_EQ(StateOf(window), opened);
        }
    }

    // OK on the second sheet: its column is the series.
    user.dialogAnswers.push_back([](QDialog *dialog) {
        auto *import = qobject_cast<slc::ImportDialog *>(dialog);
        EXPECT_NE(import, nullptr);
        if (!import)
            return int(QDialog::Rejected);
        import->show();
        import->cmbSheet->setCurrentIndex(1);
        // A click rather than a returned Accepted, so that the dialog's own OK handling runs and
        // result() tells what it decided.
        QTest::mouseClick(import->btnOk, Qt::LeftButton);
        return import->result();
    });
    EXPECT_EQ(StartWith({xlsx}), QString());
    // 123456789.123 has no exact binary form, so the expected value goes through the series' own
    // conversion; 7 and 8.25 are exact and can be written directly.
    EXPECT_EQ(window.Series1.YValues(), (std::vector<double>{7, 8.25, slc::SeriesValue("123456789.123")}));
    EXPECT_EQ(window.SeriesLength, 3);
    EXPECT_TRUE(window.btnTestiraj->isEnabled());
}

// Bytes that go on past a NUL (a zip, a picture) are no series file: whichever way the file
// comes, the error box names it and says so, and the series, the chart and the labels stay.
TEST_F(CommandLineWindowTest, ABinaryFileIsRefusedAsNoTextAndChangesNothing)
{
    ASSERT_TRUE(ready);
    const QString good = WriteFile("good.txt", goodBytes);
    ASSERT_EQ(DropFiles({good}), accepted);
    // Fills the result labels; with empty ones, the check that a refused file keeps them would say
    // nothing.
    window.btnTestiraj->click();
    const WindowState opened = StateOf(window);
    ASSERT_FALSE(opened.labels[0].isEmpty());
    // The literals' own sizes (less their closing NUL), since they hold NULs of their own.
    static constexpr char pictureBytes[] = "\x89PNG\r\n\x1A\n\0\0\0\rIHDR\0\0\0\x10";
    static constexpr char zipBytes[] = "PK\x03\x04\x14\0\0\0\x08\0!\0b\xEE";
    const QString picture = WriteFile("slika.png", QByteArray(pictureBytes, sizeof pictureBytes - 1));
    // Named .txt on purpose: the content is what gets it refused, not the extension.
    const QString zip = WriteFile("arhiva.txt", QByteArray(zipBytes, sizeof zipBytes - 1));
    const std::function<void(const QString &)> ways[] = {
        [this](const QString &path) { EXPECT_EQ(StartWith({path}), QString()); },
        [this](const QString &path) {
            user.openFileNames.push_back(path);
            QTest::mouseClick(window.btnLoad, Qt::LeftButton);
        },
        [this](const QString &path) { EXPECT_EQ(DropFiles({path}), accepted); },
    };
    for (const auto &open : ways) {
        for (const QString &path : {picture, zip}) {
            SCOPED_TRACE(path.toStdString());
            user.Clear();
            open(path);
            EXPECT_EQ(user.Errors(), std::vector<QString>{path + QStringLiteral(" nije tekstualni fajl.")});
            EXPECT_EQ(user.dialogAnswers.size(), 0u);
            EXPECT_EQ(StateOf(window), opened);
            // The status line is not part of WindowState, so it may change while the rest stays.
            // It shows the bare file name, whereas the error box gives the full path.
            EXPECT_EQ(window.StatusText->text(),
                      QStringLiteral("Fajl %1 nije otvoren").arg(QFileInfo(path).fileName()));
        }
    }
    // Padding of NULs and line breaks after the text still ends it, as before.
    user.Clear();
    // The size 5 covers two NULs, the line break and the space; without it the padding would end
    // at its first NUL and be empty.
    EXPECT_EQ(StartWith({WriteFile("padded.txt", goodBytes + QByteArray("\0\0\r\n ", 5))}), QString());
    EXPECT_EQ(user.Errors(), std::vector<QString>{});
    EXPECT_EQ(window.SeriesLength, 6);
}

TEST_F(CommandLineWindowTest, DropsOfAnythingButOneLocalFileAreRefusedWithoutAChange)
{
    ASSERT_TRUE(ready);
    const QString first = WriteFile("first.txt", goodBytes);
    const QString second = WriteFile("second.txt", otherBytes);
    ASSERT_EQ(DropFiles({first}), accepted);
    const WindowState opened = StateOf(window);
    QDir(folder.path()).mkdir(QStringLiteral("sub"));

    // The file not yet open comes first, so a window that simply took the first URL would change
    // its series and be caught by the state check below.
    EXPECT_EQ(DropFiles({second, first}), refused) << "two files";
    EXPECT_EQ(DropFiles({folder.filePath(QStringLiteral("sub"))}), refused) << "a folder";
    // Unlike a missing file on the command line, this one is turned away during the drag and
    // brings up no error box.
    EXPECT_EQ(DropFiles({folder.filePath(QStringLiteral("missing.txt"))}), refused) << "no file";
    QMimeData remote;
    remote.setUrls({QUrl(QStringLiteral("https://example.com/series.txt"))});
    EXPECT_EQ(Drop(remote), refused) << "a remote address";
    QMimeData text;
    // The text is the path of an existing file, yet it carries no URL, so it does not count as a
    // dropped file.
    text.setText(second);
    EXPECT_EQ(Drop(text), refused) << "a text";
    EXPECT_EQ(StateOf(window), opened);
    EXPECT_EQ(user.events, std::vector<slc::FakeInteraction::Event>{});
}

TEST_F(CommandLineWindowTest, DropWhileADialogIsOpenIsRefused)
{
    ASSERT_TRUE(ready);
    const QString path = WriteFile("a.txt", goodBytes);
    const WindowState start = StateOf(window);

    // The editor dialog of "Nova serija", closed with Cancel after the drop.
    Answer duringEditor{};
    // Runs while the editor is open, so the drop reaches the main window in the middle of the
    // click on btnNew below.
    user.dialogAnswers.push_back([&](QDialog *) {
        duringEditor = DropFiles({path});
        return int(QDialog::Rejected);
    });
    QTest::mouseClick(window.btnNew, Qt::LeftButton);
    Settle();
    EXPECT_EQ(duringEditor, refused);

    // Any application-modal box on the screen.
    QMessageBox box;
    // show() returns at once, unlike exec(), so the test can go on to drop a file while the modal
    // box is up.
    box.setModal(true);
    box.show();
    EXPECT_EQ(DropFiles({path}), refused);
    box.close();
    Settle();
    EXPECT_EQ(StateOf(window), start);

    // The same file is now taken, so the refusals above were due to the open dialogs and not to
    // the file.
    EXPECT_EQ(DropFiles({path}), accepted);
    EXPECT_EQ(window.SeriesLength, 6);
}

} // namespace
