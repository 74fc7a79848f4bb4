// The real message boxes and file dialogs behind the interaction seam.
#include "modalhelper.h"
#include "platform/qtinteraction.h"

#include <QDir>
#include <QFile>
#include <QFileDialog>
#include <QFileSystemModel>
#include <QLineEdit>
#include <QListView>
#include <QMessageBox>
#include <QTemporaryDir>
#include <QTest>
#include <gtest/gtest.h>

namespace {

// Copies of what the box showed, because the box may be gone by the time the test compares them.
struct BoxSeen {
    QString title, text;
    QMessageBox::Icon icon = QMessageBox::NoIcon;
    QMessageBox::StandardButtons buttons;
};

// The handler has to be registered before show is called, since show returns only after the box is
// closed. The handler runs meanwhile, copies the properties and closes it.
BoxSeen ShowAndRead(const std::function<void()> &show)
{
    BoxSeen seen;
    WhenModalOpens([&seen](QWidget *modal) {
        auto *box = qobject_cast<QMessageBox *>(modal);
        ASSERT_NE(box, nullptr);
        seen = {box->windowTitle(), box->text(), box->icon(), box->standardButtons()};
        // Ends the modal loop; without it show would keep waiting.
        box->accept();
    });
    show();
    return seen;
}

// Makes the current folder a fresh one for the test and goes back afterwards.
class CurrentFolder {
public:
    // m_previous is set before the constructor's body changes the folder, so it holds the folder
    // to return to.
    CurrentFolder() : m_previous(QDir::currentPath()) { QDir::setCurrent(m_folder.path()); }
    // The body runs before m_folder is destroyed, so the temporary folder is no longer the current
    // one when it is removed. Some systems refuse to delete a current folder.
    ~CurrentFolder() { QDir::setCurrent(m_previous); }
    // Canonical because the temporary path may lead through a symbolic link, and the tests compare
    // it with canonical paths taken from the dialog.
    QString Path() const { return QDir(m_folder.path()).canonicalPath(); }
    void Create(const QString &name) const
    {
        QFile file(m_folder.filePath(name));
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    }

private:
    QTemporaryDir m_folder;
    QString m_previous;
};

// Reads the rows below the view's root index, which is what the user sees after filtering. The
// view is found by the object name it has inside Qt's own dialog; if the view or its file system
// model is not found, the list is empty.
QStringList NamesShown(QFileDialog *dialog)
{
    auto *view = dialog->findChild<QListView *>(QStringLiteral("listView"));
    auto *model = view ? qobject_cast<QFileSystemModel *>(view->model()) : nullptr;
    if (!model)
        return {};
    QStringList names;
    const QModelIndex root = view->rootIndex();
    for (int row = 0; row < model->rowCount(root); ++row)
        names << model->index(row, 0, root).data().toString();
    // The model's order is not relied on. This sort compares by character code, so capitals come
    // first: "B.TXT" before "a.txt".
    names.sort();
    return names;
}

// Answers a file dialog by typing a name; records what the dialog offered first.
struct FileDialogSeen {
    QFileDialog::AcceptMode mode = QFileDialog::AcceptOpen;
    QString folder;
    QStringList filters, names;
    QString suffix;
    // Starts as the opposite of what the save test expects, so a dialog that was never examined
    // cannot pass.
    bool confirmsOverwrite = true;
};

// An empty typed text cancels the dialog. A negative expectedNames skips the wait for the folder
// listing, for tests that do not look at the names.
QString AnswerFileDialog(const std::function<QString()> &ask, const QString &typed,
                         FileDialogSeen &seen, int expectedNames)
{
    // Capturing by reference works because the handler runs inside ask, while this function's
    // arguments still exist.
    WhenModalOpens([&](QWidget *modal) {
        auto *dialog = qobject_cast<QFileDialog *>(modal);
        ASSERT_NE(dialog, nullptr);
        seen.mode = dialog->acceptMode();
        seen.folder = QDir(dialog->directory()).canonicalPath();
        seen.filters = dialog->nameFilters();
        seen.suffix = dialog->defaultSuffix();
        seen.confirmsOverwrite = !dialog->testOption(QFileDialog::DontConfirmOverwrite);
        // The folder is read in the background.
        if (expectedNames >= 0) {
            // Keeps events running while it polls, for at most five seconds, so the model can
            // deliver its rows.
            EXPECT_TRUE(QTest::qWaitFor(
                [&] { return NamesShown(dialog).size() == expectedNames; }, 5000));
        }
        seen.names = NamesShown(dialog);
        if (typed.isEmpty()) {
            dialog->reject();
            return;
        }
        auto *edit = dialog->findChild<QLineEdit *>(QStringLiteral("fileNameEdit"));
        ASSERT_NE(edit, nullptr);
        edit->setText(typed);
        // QFileDialog redeclares accept as protected, so the call goes through QDialog. It is
        // virtual, so the file dialog's own version still runs, with its suffix and file checks.
        static_cast<QDialog *>(dialog)->accept();
    });
    return ask();
}

} // namespace

TEST(QtInteraction, ErrorBoxHasErrorIconOkAndTheProgramsCaption)
{
    slc::QtInteraction real;
    const BoxSeen seen = ShowAndRead([&] { real.ShowError(QStringLiteral("Floating point overflow.")); });
    EXPECT_EQ(seen.title, QStringLiteral("Slucajnost"));
    EXPECT_EQ(seen.text, QStringLiteral("Floating point overflow."));
    EXPECT_EQ(seen.icon, QMessageBox::Critical);
    // Equality with the whole set means that no other button is present.
    EXPECT_EQ(seen.buttons, QMessageBox::StandardButtons(QMessageBox::Ok));
}

TEST(QtInteraction, PlainMessageHasNoIcon)
{
    slc::QtInteraction real;
    const BoxSeen seen = ShowAndRead([&] { real.ShowMessage(QStringLiteral("Error in formula.")); });
    EXPECT_EQ(seen.text, QStringLiteral("Error in formula."));
    EXPECT_EQ(seen.icon, QMessageBox::NoIcon);
    EXPECT_EQ(seen.buttons, QMessageBox::StandardButtons(QMessageBox::Ok));
}

TEST(QtInteraction, OpenDialogStartsHereAndShowsTxtInAnyLetterCase)
{
    CurrentFolder here;
    // Three of the five names match the filter. "d.dat" has another suffix and "e.txt.bak" only
    // contains ".txt", so the dialog is awaited with three rows.
    for (const char *name : {"a.txt", "B.TXT", "c.Txt", "d.dat", "e.txt.bak"})
        here.Create(QString::fromLatin1(name));
    slc::QtInteraction real;
    FileDialogSeen seen;
    const QString chosen = AnswerFileDialog([&] { return real.GetOpenFileName(); },
                                            QStringLiteral("B.TXT"), seen, 3);
    EXPECT_EQ(seen.mode, QFileDialog::AcceptOpen);
    EXPECT_EQ(seen.folder, here.Path());
    EXPECT_EQ(seen.filters, QStringList{QStringLiteral("Text files (*.txt)")});
    EXPECT_EQ(seen.names, (QStringList{"B.TXT", "a.txt", "c.Txt"}));
    EXPECT_EQ(seen.suffix, QStringLiteral("txt"));
    EXPECT_EQ(QFileInfo(chosen).canonicalFilePath(), here.Path() + QStringLiteral("/B.TXT"));
}

TEST(QtInteraction, OpenDialogAcceptsAMissingFileAndCancelGivesNoName)
{
    CurrentFolder here;
    slc::QtInteraction real;
    FileDialogSeen seen;
    const QString missing = AnswerFileDialog([&] { return real.GetOpenFileName(); },
                                             QStringLiteral("nema"), seen, 0);
    // The name typed was "nema", so the suffix was added. The returned text is compared as it is,
    // because canonicalFilePath gives an empty string for a file that does not exist.
    EXPECT_EQ(missing, here.Path() + QStringLiteral("/nema.txt"));
    const QString cancelled = AnswerFileDialog([&] { return real.GetOpenFileName(); },
                                               QString(), seen, 0);
    EXPECT_EQ(cancelled, QString());
}

TEST(QtInteraction, SaveDialogAddsTheSuffixAndNeverAsksBeforeReplacing)
{
    CurrentFolder here;
    here.Create(QStringLiteral("old.txt"));
    slc::QtInteraction real;
    FileDialogSeen seen;
    // A full path is typed, so the result does not depend on the folder in which the dialog
    // starts.
    const QString fresh = AnswerFileDialog([&] { return real.GetSaveFileName(); },
                                           here.Path() + QStringLiteral("/nova"), seen, -1);
    EXPECT_EQ(seen.mode, QFileDialog::AcceptSave);
    EXPECT_FALSE(seen.confirmsOverwrite);
    EXPECT_EQ(fresh, here.Path() + QStringLiteral("/nova.txt"));
    // An existing file: the dialog closes at once with its name, no question in between.
    const QString existing = AnswerFileDialog([&] { return real.GetSaveFileName(); },
                                              here.Path() + QStringLiteral("/old.txt"), seen, -1);
    EXPECT_EQ(existing, here.Path() + QStringLiteral("/old.txt"));
}
