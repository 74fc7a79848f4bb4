// Qt's own texts (the file dialog, the standard buttons, the context menus) under each interface
// language: Serbian from the program's own catalogue of them, since Debian's Qt carries none;
// Qt's own English under English.
#include "mainwindowfixture.h"
#include "platform/language.h"
#include "platform/modalhelper.h"
#include "platform/qtinteraction.h"

#include <QContextMenuEvent>
#include <QDialogButtonBox>
#include <QFileDialog>
#include <QLabel>
#include <QLineEdit>
#include <QListView>
#include <QMenu>
#include <QMessageBox>
#include <QProgressDialog>
#include <QPushButton>
#include <QTextBrowser>
#include <QTimer>
#include <QToolButton>
#include <QTranslator>
#include <set>

namespace {

// What a user reads in the program's file dialog, and in the menu of its list of files.
struct FileDialogSeen {
    QString title, accept, reject, lookIn, fileName, fileType, back, parent, newFolder;
    QStringList menu;
};

// The texts of the menu that a right click on `widget` opens, read while it is open (a menu
// that runs its own loop, or one that pops up and returns).
QStringList ContextMenuOf(QWidget *widget)
{
    QStringList texts;
    bool read = false;
    QTimer reader;
    QObject::connect(&reader, &QTimer::timeout, [&] {
        if (auto *menu = qobject_cast<QMenu *>(QApplication::activePopupWidget())) {
            for (const QAction *action : menu->actions())
                if (!action->isSeparator())
                    texts.push_back(action->text().section(QLatin1Char('\t'), 0, 0));   // without its keys
            menu->close();
            read = true;
        }
    });
    reader.start(10);
    const QPoint at(5, 5);
    QContextMenuEvent event(QContextMenuEvent::Mouse, at, widget->mapToGlobal(at));
    QApplication::sendEvent(widget, &event);
    for (int i = 0; i < 200 && !read; ++i)
        QTest::qWait(10);
    return texts;
}

QString TextOf(QWidget *dialog, const char *name)
{
    if (auto *label = dialog->findChild<QLabel *>(QLatin1String(name)))
        return label->text();
    if (auto *button = dialog->findChild<QToolButton *>(QLatin1String(name)))
        return button->toolTip();
    return QStringLiteral("(none)");
}

// Runs the program's own file dialog ("Otvori fajl", or "Snimi Seriju" when `save`), reads it and
// cancels it as a user would.
FileDialogSeen SeeFileDialog(bool save)
{
    FileDialogSeen seen;
    WhenModalOpens([&seen](QWidget *modal) {
        auto *dialog = qobject_cast<QFileDialog *>(modal);
        ASSERT_NE(dialog, nullptr);
        auto *buttons = dialog->findChild<QDialogButtonBox *>();
        ASSERT_NE(buttons, nullptr);
        seen.title = dialog->windowTitle();
        for (QAbstractButton *button : buttons->buttons()) {
            if (buttons->buttonRole(button) == QDialogButtonBox::AcceptRole)
                seen.accept = button->text();
            else if (buttons->buttonRole(button) == QDialogButtonBox::RejectRole)
                seen.reject = button->text();
        }
        seen.lookIn = TextOf(dialog, "lookInLabel");
        seen.fileName = TextOf(dialog, "fileNameLabel");
        seen.fileType = TextOf(dialog, "fileTypeLabel");
        seen.back = TextOf(dialog, "backButton");
        seen.parent = TextOf(dialog, "toParentButton");
        seen.newFolder = TextOf(dialog, "newFolderButton");
        if (auto *list = dialog->findChild<QListView *>(QStringLiteral("listView")))
            seen.menu = ContextMenuOf(list->viewport());
        dialog->reject();
    });
    slc::QtInteraction real;
    if (save)
        real.GetSaveFileName();
    else
        real.GetOpenFileName();
    return seen;
}

// The standard buttons of a message box, as their captions read.
QStringList StandardButtonTexts(QMessageBox::StandardButtons which)
{
    QMessageBox box(QMessageBox::Question, QStringLiteral("Slucajnost"), QStringLiteral("?"), which);
    QStringList texts;
    for (QAbstractButton *button : box.buttons())
        texts.push_back(button->text());
    texts.sort();
    return texts;
}

class QtTextsTest : public ::testing::Test {
protected:
    ~QtTextsTest() override { slc::InstallLanguage(QStringLiteral("sr")); }
    PrivateSettings settings;
};

TEST_F(QtTextsTest, TheFileDialogAndTheStandardButtonsSpeakSerbianUnderSerbian)
{
    ASSERT_TRUE(slc::InstallLanguage(QStringLiteral("sr")));
    const FileDialogSeen open = SeeFileDialog(false);
    EXPECT_EQ(open.title, QStringLiteral("Otvori"));
    EXPECT_EQ(open.accept, QStringLiteral("&Otvori"));
    EXPECT_EQ(open.reject, QStringLiteral("Otkazi"));
    EXPECT_EQ(open.lookIn, QStringLiteral("Trazi u:"));
    EXPECT_EQ(open.fileName, QStringLiteral("&Ime fajla:"));
    EXPECT_EQ(open.fileType, QStringLiteral("Vrsta fajlova:"));
    EXPECT_EQ(open.back, QStringLiteral("Nazad"));
    EXPECT_EQ(open.parent, QStringLiteral("Nadredjena fascikla"));
    EXPECT_EQ(open.newFolder, QStringLiteral("Napravi novu fasciklu"));
    EXPECT_EQ(open.menu, (QStringList{QStringLiteral("&Preimenuj"), QStringLiteral("O&brisi"),
                                      QStringLiteral("Prikazi &skrivene fajlove"), QStringLiteral("&Nova fascikla")}));
    const FileDialogSeen save = SeeFileDialog(true);
    EXPECT_EQ(save.title, QStringLiteral("Snimi kao"));
    EXPECT_EQ(save.accept, QStringLiteral("&Snimi"));
    EXPECT_EQ(save.reject, QStringLiteral("Otkazi"));

    // The program's own boxes keep their "OK"; Qt's other standard buttons are Serbian.
    EXPECT_EQ(StandardButtonTexts(QMessageBox::Ok), QStringList{QStringLiteral("OK")});
    EXPECT_EQ(StandardButtonTexts(QMessageBox::Save | QMessageBox::Cancel | QMessageBox::Open),
              (QStringList{QStringLiteral("Otkazi"), QStringLiteral("Otvori"), QStringLiteral("Snimi")}));
    QProgressDialog progress;
    auto *cancel = progress.findChild<QPushButton *>();
    ASSERT_NE(cancel, nullptr);
    EXPECT_EQ(cancel->text(), QStringLiteral("Otkazi"));

    // The menus of the text fields and of the manual's text.
    QLineEdit field;
    field.show();
    EXPECT_EQ(ContextMenuOf(&field),
              (QStringList{QStringLiteral("&Ponisti"), QStringLiteral("Po&novi"), QStringLiteral("Ise&ci"),
                           QStringLiteral("&Kopiraj"), QStringLiteral("&Nalepi"), QStringLiteral("Obrisi"),
                           QStringLiteral("Oznaci sve")}));
}

TEST_F(QtTextsTest, UnderEnglishQtsOwnEnglishStays)
{
    ASSERT_TRUE(slc::InstallLanguage(QStringLiteral("en")));
    const FileDialogSeen open = SeeFileDialog(false);
    EXPECT_EQ(open.title, QStringLiteral("Open"));
    EXPECT_EQ(open.accept, QStringLiteral("&Open"));
    EXPECT_EQ(open.reject, QStringLiteral("Cancel"));
    EXPECT_EQ(open.lookIn, QStringLiteral("Look in:"));
    EXPECT_EQ(open.menu, (QStringList{QStringLiteral("&Rename"), QStringLiteral("&Delete"),
                                      QStringLiteral("Show &hidden files"), QStringLiteral("&New Folder")}));
    EXPECT_EQ(StandardButtonTexts(QMessageBox::Save | QMessageBox::Cancel),
              (QStringList{QStringLiteral("Cancel"), QStringLiteral("Save")}));
    // And back under Serbian, Serbian again.
    ASSERT_TRUE(slc::InstallLanguage(QStringLiteral("sr")));
    EXPECT_EQ(SeeFileDialog(false).accept, QStringLiteral("&Otvori"));
}

// Sees every text Qt looks up, after the program's catalogues had their turn.
class LookupRecorder : public QTranslator {
public:
    bool isEmpty() const override { return false; }
    QString translate(const char *context, const char *source, const char *disambiguation,
                      int n) const override
    {
        Q_UNUSED(disambiguation);
        Q_UNUSED(n);
        seen.insert({QString::fromUtf8(context), QString::fromUtf8(source)});
        return QString();
    }
    mutable std::set<std::pair<QString, QString>> seen;
};

// Every text of Qt's own that the program's windows asked for has its Serbian: a new Qt text (a
// later Qt, a new dialog) fails here by its context and source instead of showing English.
TEST_F(QtTextsTest, EveryQtTextThatIsShownHasItsSerbian)
{
    ASSERT_TRUE(slc::InstallLanguage(QStringLiteral("sr")));
    QTranslator serbian;
    ASSERT_TRUE(serbian.load(QStringLiteral(":/i18n/qt_sr.qm")));
    LookupRecorder recorder;
    // Consulted first: the last translator installed is asked first.
    QApplication::installTranslator(&recorder);
    {
        SeeFileDialog(false);
        SeeFileDialog(true);
        QMessageBox box(QMessageBox::Critical, QStringLiteral("Slucajnost"), QStringLiteral("x"), QMessageBox::Ok);
        box.show();
        QProgressDialog progress;
        QLineEdit field;
        field.show();
        ContextMenuOf(&field);
        QTextBrowser manual;
        manual.setHtml(QStringLiteral("<a href=\"#a\">a</a>"));
        manual.show();
        ContextMenuOf(manual.viewport());
        QApplication::processEvents();
    }
    QApplication::removeTranslator(&recorder);
    std::size_t qtTexts = 0;
    for (const auto &[context, source] : recorder.seen) {
        // Key names ("Ctrl", "Shift") stay as Qt writes them in menus; the program names its
        // own undo steps; its own contexts have their catalogue.
        if (!context.startsWith(QLatin1Char('Q')) || context == QLatin1String("QShortcut")
            || context == QLatin1String("QUndoStack"))
            continue;
        ++qtTexts;
        EXPECT_FALSE(serbian.translate(context.toUtf8().constData(), source.toUtf8().constData()).isEmpty())
            << context.toStdString() << ": \"" << source.toStdString() << "\" has no Serbian";
    }
    EXPECT_GT(qtTexts, 40u);
}

} // namespace
