// The interface languages seen by a user: under English no Serbian text is left and every number
// is the one shown under Serbian; under the build's pseudo-translation every text a user reads is
// between marks, so a text that bypasses the translation shows at once; back under Serbian every
// text is again exactly as before.
#include "mainwindowfixture.h"

#include "app/details/udetalji.h"
#include "app/help/helpwindow.h"
#include "app/window/settings.h"
#include "platform/language.h"
#include "platform/modalhelper.h"
#include "platform/qtinteraction.h"

#include <QAbstractButton>
#include <QAction>
#include <QChart>
#include <QChartView>
#include <QComboBox>
#include <QDialog>
#include <QMenuBar>
#include <QPushButton>
#include <QFile>
#include <QGroupBox>
#include <QHeaderView>
#include <QLabel>
#include <QLegendMarker>
#include <QMenu>
#include <QRegularExpression>
#include <QTabWidget>
#include <QTableWidget>
#include <QXmlStreamReader>

namespace {

// One text a user can read, and where it stands.
struct Shown {
    QString where;
    QString text;
    bool operator==(const Shown &) const = default;
};

void PrintTo(const Shown &shown, std::ostream *out)
{
    *out << shown.where.toStdString() << ": \"" << shown.text.toStdString() << '"';
}

void AddMenu(const QString &where, const QMenu *menu, std::vector<Shown> &texts)
{
    for (const QAction *action : menu->actions()) {
        if (action->isSeparator())
            continue;
        texts.push_back({where + QLatin1Char('/') + action->objectName(), action->text()});
        if (!action->toolTip().isEmpty() && action->toolTip() != QString(action->text()).remove(QLatin1Char('&')))
            texts.push_back({where + QLatin1Char('/') + action->objectName() + QStringLiteral("#tip"),
                             action->toolTip()});
        if (action->menu())
            AddMenu(where + QLatin1Char('/') + action->objectName(), action->menu(), texts);
    }
}

bool InMenuBar(const QWidget *widget)
{
    for (const QWidget *w = widget->parentWidget(); w; w = w->parentWidget())
        if (w->inherits("QMenuBar"))
            return true;
    return false;
}

// Every text of `root` and its children a user reads: titles, labels, buttons, menus, tabs, group
// boxes, tooltips, table headers and cells, list items, the chart's legend.
std::vector<Shown> VisibleTexts(QWidget *root)
{
    std::vector<Shown> texts;
    QList<QWidget *> widgets = root->findChildren<QWidget *>();
    widgets.prepend(root);
    texts.push_back({root->objectName() + QStringLiteral("#title"), root->windowTitle()});
    for (QWidget *w : widgets) {
        const QString where = w->objectName().isEmpty() ? QString::fromLatin1(w->metaObject()->className())
                                                        : w->objectName();
        if (!w->toolTip().isEmpty())
            texts.push_back({where + QStringLiteral("#tip"), w->toolTip()});
        if (const auto *label = qobject_cast<QLabel *>(w))
            texts.push_back({where, label->text()});
        else if (const auto *button = qobject_cast<QAbstractButton *>(w))
            texts.push_back({where, button->text()});
        else if (const auto *group = qobject_cast<QGroupBox *>(w))
            texts.push_back({where, group->title()});
        // The menu bar's overflow menu repeats the items that do not fit, which depends on the
        // captions' widths; the bar's own items are walked below.
        else if (const auto *menu = qobject_cast<QMenu *>(w);
                 menu && !menu->parentWidget()->inherits("QMenu") && !InMenuBar(menu))
            AddMenu(where, menu, texts);
        if (const auto *combo = qobject_cast<QComboBox *>(w))
            for (int i = 0; i < combo->count(); ++i)
                texts.push_back({where + QStringLiteral("#item"), combo->itemText(i)});
        if (const auto *tabs = qobject_cast<QTabWidget *>(w))
            for (int i = 0; i < tabs->count(); ++i) {
                texts.push_back({where + QStringLiteral("#tab"), tabs->tabText(i)});
                texts.push_back({where + QStringLiteral("#tabtip"), tabs->tabToolTip(i)});
            }
        if (const auto *table = qobject_cast<QTableWidget *>(w)) {
            for (int c = 0; c < table->columnCount(); ++c)
                if (const QTableWidgetItem *item = table->horizontalHeaderItem(c))
                    texts.push_back({where + QStringLiteral("#header"), item->text()});
            for (int r = 0; r < table->rowCount(); ++r)
                for (int c = 0; c < table->columnCount(); ++c)
                    if (const QTableWidgetItem *item = table->item(r, c))
                        texts.push_back({where + QStringLiteral("#cell"), item->text()});
        }
        if (const auto *chart = qobject_cast<QChartView *>(w)) {
            texts.push_back({where + QStringLiteral("#chart"), chart->chart()->title()});
            for (const QLegendMarker *marker : chart->chart()->legend()->markers())
                texts.push_back({where + QStringLiteral("#legend"), marker->label()});
        }
    }
    if (auto *main = qobject_cast<QMainWindow *>(root))
        for (const QAction *action : main->menuBar()->actions()) {
            texts.push_back({QStringLiteral("MainMenu/") + action->objectName(), action->text()});
            if (action->menu())
                AddMenu(QStringLiteral("MainMenu/") + action->objectName(), action->menu(), texts);
        }
    std::erase_if(texts, [](const Shown &s) { return s.text.isEmpty(); });
    return texts;
}

// What a user meets on a tour of the program in the language in force: the main window after a
// file and "Testiraj", "Detalji testiranja", the editor, the manual's window, the import dialog
// of a table with dates and a cell that is no number, and the boxes of a file that cannot be
// read, a spreadsheet that is no spreadsheet, a formula that does not parse and an alpha that is
// no number; and Qt's own file dialog of "Otvori fajl".
struct Tour {
    std::vector<Shown> window, details, editor, help, import, fileDialog;
    std::vector<QString> messages;     // every box's text, in order
    std::vector<QString> labels;       // the eight result labels
};

Tour TakeTour(const QString &language)
{
    EXPECT_TRUE(slc::InstallLanguage(language));
    // Each tour starts with no files used, so that each lists the same ones.
    slc::ForgetSettings();
    Tour tour;
    QTemporaryDir folder;
    slc::FakeInteraction user;
    {
        TfrmMain window;
        window.show();
        EXPECT_TRUE(QTest::qWaitForWindowExposed(&window));
        user.openFileNames.push_back(WriteTestFile(folder, QStringLiteral("serija.txt"),
                                                   "\n3.5\n-1\n2\n7.25\n0\n4\n4\n-2.5\n9\n1\n6\n"));
        QTest::mouseClick(window.btnLoad, Qt::LeftButton);
        window.Testiraj->trigger();
        window.btnSredine->click();
        for (QLabel *label : window.ResultLabels())
            tour.labels.push_back(label->text());
        tour.window = VisibleTexts(&window);

        window.Detaljitestiranja1->trigger();
        if (TfrmDetalji *details = window.frmDetalji) {
            for (auto *tabs : details->findChildren<QTabWidget *>())
                for (int i = 0; i < tabs->count(); ++i)
                    tabs->setCurrentIndex(i);
            tour.details = VisibleTexts(details);
        }
        user.dialogAnswers.push_back([&](QDialog *dialog) {
            tour.editor = VisibleTexts(dialog);
            return int(QDialog::Rejected);
        });
        QTest::mouseClick(window.btnShow, Qt::LeftButton);
        window.Uputstvo1->trigger();
        if (auto *help = window.findChild<slc::HelpWindow *>())
            tour.help = VisibleTexts(help);
        user.openFileNames.push_back(WriteTestFile(folder, QStringLiteral("cene.csv"),
                                                   "Datum;Cena\r\n03.01.2024;117,20\r\n"
                                                   "02.01.2024;x\r\n01.01.2024;117,13\r\n"));
        user.dialogAnswers.push_back([&](QDialog *dialog) {
            dialog->show();
            tour.import = VisibleTexts(dialog);
            return int(QDialog::Rejected);
        });
        window.Uvezi1->trigger();
        user.openFileNames.push_back(WriteTestFile(folder, QStringLiteral("lose.xlsx"), "PK\x03\x04nije zip"));
        window.Uvezi1->trigger();

        // One value more than a series can hold.
        std::string tooLong = "\n";
        for (int i = 0; i < 65536; ++i)
            tooLong += "1\n";
        user.openFileNames.push_back(WriteTestFile(folder, QStringLiteral("duga.txt"), tooLong));
        QTest::mouseClick(window.btnLoad, Qt::LeftButton);
        QTest::mouseClick(window.cmbPodaci, Qt::LeftButton);
        QTest::keyClick(window.cmbPodaci, Qt::Key_A, Qt::ControlModifier);
        QTest::keyClicks(window.cmbPodaci, QStringLiteral("sin(t"));
        QTest::mouseClick(window.btnGenerator, Qt::LeftButton);
        window.medtAlfaR->SetText(QStringLiteral(" 5"));
        window.Testiraj->trigger();
    }
    WhenModalOpens([&tour](QWidget *dialog) {
        tour.fileDialog = VisibleTexts(dialog);
        static_cast<QDialog *>(dialog)->reject();
    });
    slc::QtInteraction().GetOpenFileName();
    for (const slc::FakeInteraction::Event &event : user.events)
        if (!event.text.isEmpty() && event.kind != slc::FakeInteraction::Kind::OpenFile
            && event.kind != slc::FakeInteraction::Kind::Dialog)
            tour.messages.push_back(event.text);
    // Each tour has a folder of its own; the paths shown are compared without it.
    for (auto *part : {&tour.window, &tour.details, &tour.editor, &tour.help, &tour.import, &tour.fileDialog})
        for (Shown &shown : *part)
            shown.text.replace(folder.path(), QStringLiteral("FOLDER"));
    slc::InstallLanguage(QStringLiteral("sr"));
    return tour;
}

std::vector<Shown> All(const Tour &tour)
{
    std::vector<Shown> all;
    for (const auto *part : {&tour.window, &tour.details, &tour.editor, &tour.help, &tour.import, &tour.fileDialog})
        all.insert(all.end(), part->begin(), part->end());
    for (const QString &message : tour.messages)
        all.push_back({QStringLiteral("message"), message});
    return all;
}

// Texts no translation touches: the program's and the languages' own names, the captions that
// are English in the described program, and its English messages.
bool Untranslatable(const QString &text)
{
    static const QStringList names = {
        QStringLiteral("Slucajnost"), QStringLiteral("Srpski"), QStringLiteral("English"),
        QStringLiteral("OK"), QStringLiteral("Cancel"), QStringLiteral("Dialog"),
        QStringLiteral("TChart"), QStringLiteral("Error in formula."),
        QStringLiteral("Text files (*.txt)"), QStringLiteral("CSV (*.csv)"), QStringLiteral("JSON (*.json)")};
    static const QRegularExpression english(
        QStringLiteral("is not a valid (floating point|integer) value|^Floating point overflow|"
                       "^List index out of bounds|^Invalid input value"));
    static const QRegularExpression noWords(QStringLiteral("^[^A-Za-z]*$|^[0-9.,eE+\\-]+$"));
    return names.contains(text) || english.match(text).hasMatch() || noWords.match(text).hasMatch();
}

// What the user brought, shown as it is: the files' paths (the file dialog's folders too), the cells and columns of a table, the
// keys of the report's parts.
bool UsersOwn(const Shown &shown)
{
    static const QRegularExpression numbered(QStringLiteral("^[0-9]+: "));
    static const QRegularExpression keys(QStringLiteral("^[a-z_]+(,[a-z_]+)*$"));
    return shown.where == QLatin1String("lblFile") || shown.where == QLatin1String("lookInCombo#item") || shown.where.contains(QLatin1String("Skorasnjifajlovi1/"))
        || shown.where == QLatin1String("tblPreview#cell")
        || ((shown.where == QLatin1String("tblPreview#header") || shown.where == QLatin1String("cmbColumn#item"))
            && numbered.match(shown.text).hasMatch())
        || (shown.where == QLatin1String("tbl_settings#cell") && keys.match(shown.text).hasMatch());
}

// The Serbian texts whose English differs, from the source catalogue built into the program;
// a text with placeholders as the pattern of what it can become.
std::vector<QRegularExpression> SerbianOnly()
{
    std::vector<QRegularExpression> patterns;
    QFile file(QStringLiteral(":/i18n/slucajnost_source.ts"));
    EXPECT_TRUE(file.open(QIODevice::ReadOnly));
    QXmlStreamReader xml(&file);
    QString source;
    while (!xml.atEnd()) {
        xml.readNext();
        if (xml.isStartElement() && xml.name() == u"source")
            source = xml.readElementText();
        else if (xml.isStartElement() && xml.name() == u"translation"
                 && xml.readElementText(QXmlStreamReader::IncludeChildElements) != source) {
            QString expression = QRegularExpression::escape(source);
            expression.replace(QRegularExpression(QStringLiteral("%[1-9n]")), QStringLiteral(".*"));
            patterns.emplace_back(QStringLiteral("^") + expression + QStringLiteral("$"));
        }
    }
    EXPECT_GT(patterns.size(), 200u);
    return patterns;
}

// Where each text stands, in order: the same controls show a text in every language.
std::vector<QString> Places(const std::vector<Shown> &texts)
{
    std::vector<QString> places;
    for (const Shown &shown : texts)
        places.push_back(shown.where);
    return places;
}

std::vector<QString> Numbers(const std::vector<QString> &labels)
{
    std::vector<QString> numbers;
    static const QRegularExpression number(QStringLiteral("-?[0-9]+(\\.[0-9]+)?"));
    for (const QString &label : labels)
        for (auto it = number.globalMatch(label); it.hasNext();)
            numbers.push_back(it.next().captured());
    return numbers;
}

// The Serbian tour once for all tests: the reference for the other languages.
const Tour &SerbianTour()
{
    static const Tour tour = TakeTour(QStringLiteral("sr"));
    return tour;
}

} // namespace

TEST(LanguageWindow, UnderEnglishNoSerbianTextIsLeftAndEveryNumberStays)
{
    const Tour serbian = SerbianTour();
    const Tour english = TakeTour(QStringLiteral("en"));
    const std::vector<QRegularExpression> serbianOnly = SerbianOnly();
    const std::vector<Shown> all = All(english);
    EXPECT_GT(all.size(), 150u);
    for (const Shown &shown : all) {
        if (Untranslatable(shown.text) || UsersOwn(shown))
            continue;
        for (const QRegularExpression &pattern : serbianOnly)
            EXPECT_FALSE(pattern.match(shown.text).hasMatch())
                << shown.where.toStdString() << ": \"" << shown.text.toStdString()
                << "\" is Serbian (" << pattern.pattern().toStdString() << ")";
    }
    // The same structure, the same numbers, other words.
    EXPECT_EQ(Places(english.window), Places(serbian.window));
    EXPECT_EQ(Places(english.details), Places(serbian.details));
    EXPECT_EQ(Places(english.editor), Places(serbian.editor));
    EXPECT_EQ(Places(english.help), Places(serbian.help));
    EXPECT_EQ(Places(english.import), Places(serbian.import));
    EXPECT_EQ(Places(english.fileDialog), Places(serbian.fileDialog));
    EXPECT_FALSE(serbian.fileDialog.empty());
    EXPECT_EQ(Numbers(english.labels), Numbers(serbian.labels));
    EXPECT_EQ(english.labels[0], QStringLiteral("Sample size (n): 11"));
    EXPECT_EQ(serbian.labels[0], QStringLiteral("Obim uzorka (n): 11"));
    EXPECT_EQ(english.messages,
              (std::vector<QString>{QStringLiteral("List index out of bounds (11)"),
                                    QStringLiteral("List index out of bounds (11)"),
                                    QStringLiteral("The file is not a valid .xlsx or .ods document (it is not "
                                                   "a zip archive or it is incomplete)"),
                                    QStringLiteral("A series can have at most 65535 values."),
                                    QStringLiteral("Error in formula."), QStringLiteral("Error in formula."),
                                    QStringLiteral("'5 ' is not a valid integer value.")}));
    EXPECT_EQ(serbian.messages,
              (std::vector<QString>{QStringLiteral("List index out of bounds (11)"),
                                    QStringLiteral("List index out of bounds (11)"),
                                    QStringLiteral("Fajl nije ispravan .xlsx ili .ods dokument (nije zip "
                                                   "arhiva ili je nepotpun)"),
                                    QStringLiteral("Serija moze imati najvise 65535 vrednosti."),
                                    QStringLiteral("Error in formula."), QStringLiteral("Error in formula."),
                                    QStringLiteral("'5 ' is not a valid integer value.")}));
}

TEST(LanguageWindow, UnderThePseudoTranslationEveryTextIsMarked)
{
    const Tour pseudo = TakeTour(QStringLiteral("pseudo"));
    const std::vector<Shown> all = All(pseudo);
    EXPECT_GT(all.size(), 150u);
    for (const Shown &shown : all) {
        if (Untranslatable(shown.text) || UsersOwn(shown))
            continue;
        // An error box adds its full stop after the text.
        QString text = shown.text;
        if (shown.where == QLatin1String("message") && text.endsWith(QStringLiteral("\u27e7.")))
            text.chop(1);
        EXPECT_TRUE(text.startsWith(QStringLiteral("\u27e6")) && text.endsWith(QStringLiteral("\u27e7")))
            << shown.where.toStdString() << ": \"" << shown.text.toStdString() << '"';
    }
}

TEST(LanguageWindow, BackUnderSerbianEveryTextIsAsBefore)
{
    const Tour before = SerbianTour();
    TakeTour(QStringLiteral("en"));
    const Tour after = TakeTour(QStringLiteral("sr"));
    EXPECT_EQ(after.window, before.window);
    EXPECT_EQ(after.details, before.details);
    EXPECT_EQ(after.editor, before.editor);
    EXPECT_EQ(after.help, before.help);
    EXPECT_EQ(after.import, before.import);
    EXPECT_EQ(after.fileDialog, before.fileDialog);
    EXPECT_EQ(after.messages, before.messages);
    EXPECT_EQ(after.labels, before.labels);
}

TEST(LanguageWindow, JezikRemembersTheChoiceForTheNextStartAndSaysSo)
{
    slc::SaveLanguage(QStringLiteral("sr"));
    slc::FakeInteraction user;
    TfrmMain window;
    ASSERT_TRUE(window.Srpski1->isChecked());
    EXPECT_EQ(window.Jezik1->title(), QStringLiteral("Jezik"));
    window.English1->trigger();
    EXPECT_EQ(slc::SavedLanguage(), QStringLiteral("en"));
    EXPECT_TRUE(window.English1->isChecked());
    EXPECT_FALSE(window.Srpski1->isChecked());
    // Nothing changes before the next start.
    EXPECT_EQ(slc::CurrentLanguage(), QStringLiteral("sr"));
    EXPECT_EQ(window.windowTitle(), QStringLiteral("Analiza slucajnosti vremenske serije"));
    window.Srpski1->trigger();
    EXPECT_EQ(slc::SavedLanguage(), QStringLiteral("sr"));
    EXPECT_EQ(user.Messages(),
              (std::vector<QString>{QStringLiteral("The language will be changed at the next start of the program."),
                                    QStringLiteral("Jezik ce biti promenjen pri sledecem pokretanju programa.")}));
    TfrmMain next;
    EXPECT_TRUE(next.Srpski1->isChecked());
}
