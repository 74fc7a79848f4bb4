// The window as it opens: names, texts, layout, start values, menu, resizing and accessibility.
#include "mainwindowfixture.h"

#include <QAbstractItemView>
#include <QAccessible>
#include <QAction>
#include <QChartView>
#include <QCheckBox>
#include <QFrame>
#include <QGroupBox>
#include <QLabel>
#include <QLineSeries>
#include <QMenu>
#include <QMenuBar>
#include <QPlainTextEdit>
#include <QPushButton>

namespace {

QString AccessibleName(QObject *object)
{
    QAccessibleInterface *face = QAccessible::queryAccessibleInterface(object);
    return face ? face->text(QAccessible::Name) : QStringLiteral("<none>");
}

} // namespace

// Pins the state before there is a series: empty results, zero points and the analysis commands
// disabled, while the commands that create, load or simulate a series are enabled.
TEST_F(MainWindowTest, OpensWithEmptyResultsTheFirstModelAndAnalysisDisabled)
{
    ASSERT_TRUE(ready);
    EXPECT_EQ(window.windowTitle(), QStringLiteral("Analiza slucajnosti vremenske serije"));
    // Eight labels share one check, so the object name is streamed to tell which of them failed.
    for (QLabel *label : {window.lblObim, window.lblMinMax, window.lblSredina, window.lblTrendS,
                          window.lblTrend, window.lblSezonskaS, window.lblSezonska,
                          window.lblCiklicneK})
        EXPECT_EQ(label->text(), QString()) << label->objectName().toStdString();
    EXPECT_EQ(window.cmbPodaci->ItemIndex(), 0);
    EXPECT_EQ(window.cmbPodaci->Text(), QStringLiteral("Slucajna"));
    EXPECT_EQ(window.cmbPodaci->count(), 4);
    EXPECT_EQ(window.cmbPodaci->itemText(3), QStringLiteral("Sinus + trend + sum"));
    EXPECT_EQ(window.cmbPodaci->view()->sizeHintForRow(0), 13);   // the list's item height
    EXPECT_FALSE(window.btnTestiraj->isEnabled());
    EXPECT_FALSE(window.btnSredine->isEnabled());
    EXPECT_FALSE(window.Testiraj->isEnabled());
    EXPECT_FALSE(window.Pokretnasredina1->isEnabled());
    EXPECT_FALSE(window.Detaljitestiranja1->isEnabled());
    // The casts fix the element type of the braced list. A range-for deduces one type for the
    // whole list and would not compile with pointers to different widget classes.
    for (QWidget *command : {(QWidget *)window.btnNew, (QWidget *)window.btnLoad,
                             (QWidget *)window.btnShow, (QWidget *)window.btnSave,
                             (QWidget *)window.btnGenerator})
        EXPECT_TRUE(command->isEnabled()) << command->objectName().toStdString();
    for (QAction *item : {window.Novi1, window.Otvori1, window.Prikazi1, window.Snimi1, window.Izlaz1})
        EXPECT_TRUE(item->isEnabled()) << item->objectName().toStdString();
    // This focus is application-wide and is null when no widget of the program has it, so the
    // check holds only while the window is active.
    EXPECT_EQ(QApplication::focusWidget(), window.speK);
    EXPECT_EQ(window.SeriesLength, 0);
    // The series and the chart lines each keep their own count of points, so both are checked for
    // being empty.
    EXPECT_EQ(window.Series1.Count(), 0u);
    EXPECT_EQ(window.ChartSeries1->count(), 0);
    EXPECT_EQ(window.ChartSeries2->count(), 0);
    EXPECT_TRUE(user.events.empty());
}

TEST_F(MainWindowTest, ControlsStartWithTheirValues)
{
    EXPECT_EQ(window.speOBIM->Text(), QStringLiteral("500"));
    EXPECT_EQ(window.speK->Text(), QStringLiteral("50"));
    EXPECT_EQ(window.speSum->Text(), QStringLiteral("1"));
    EXPECT_EQ(window.medtK->Text(), QStringLiteral("50"));
    // Compared as text because the leading zero matters: Label8 shows "0." just left of this
    // field, so "05" reads as 0.05. As a number it would be 5, and "5" beside the same label would
    // read as 0.5. Label7 and medtAlfaZ pair up the same way.
    EXPECT_EQ(window.medtAlfaR->Text(), QStringLiteral("05"));
    EXPECT_EQ(window.medtAlfaZ->Text(), QStringLiteral("05"));
    struct Range {
        slc::SpinEdit *edit;
        int minimum, maximum, increment;
    };
    // Each start value above lies inside its range here, for example 500 within 50 to 20000. When
    // a limit changes, the start value has to stay within it.
    for (const Range &r : {Range{window.speOBIM, 50, 20000, 50}, Range{window.speK, 5, 95, 10},
                           Range{window.speSum, 0, 9, 1}, Range{window.medtK, 5, 500, 10}}) {
        EXPECT_EQ(r.edit->Minimum(), r.minimum);
        EXPECT_EQ(r.edit->Maximum(), r.maximum);
        EXPECT_EQ(r.edit->Increment(), r.increment);
    }
    for (QCheckBox *box : {window.chbTestTR, window.chbTestTZ, window.chbTestCK})
        EXPECT_TRUE(box->isChecked());
    EXPECT_EQ(window.chbTestTR->text(), QStringLiteral("tacaka rasta"));
    EXPECT_EQ(window.chbTestTZ->text(), QStringLiteral("tacaka zaokreta"));
    EXPECT_EQ(window.chbTestCK->text(), QStringLiteral("ciklicnih korelacija"));
    EXPECT_FALSE(window.MemoVars->isVisible());
    EXPECT_EQ(window.MemoVars->toPlainText(), QStringLiteral("t"));
    // The alpha labels show the Greek letter itself.
    EXPECT_EQ(window.Label6->text(), QString::fromUtf8("\u03b1:"));
    EXPECT_EQ(window.Label4->text(), QString::fromUtf8("\u03b1:"));
    EXPECT_EQ(window.Label8->text(), QStringLiteral("0."));
    EXPECT_EQ(window.Label7->text(), QStringLiteral("0."));
    EXPECT_TRUE(window.btnTestiraj->font().bold());
}

// Widgets are found by object name, so renaming one in the window fails here even if its place and
// caption stay the same.
TEST_F(MainWindowTest, EveryControlHasItsNameCaptionAndPlace)
{
    struct Place {
        const char *name;
        const char *caption;  // nullptr where the control has none
        QRect geometry;
    };
    // The three panels stack without gaps: 0 + 125 = 125, 125 + 147 = 272, and 272 + 145 = 417,
    // the height of the central widget. Changing one panel's height means changing the offsets
    // below it or the total.
    const Place places[] = {
        {"pnlTool", nullptr, {0, 0, 605, 125}},
        {"pnlClient", nullptr, {0, 125, 605, 147}},
        {"pnlBottom", nullptr, {0, 272, 605, 145}},
        {"btnNew", "&Nova serija", {4, 4, 85, 25}},
        {"btnLoad", "&Otvori fajl", {88, 4, 81, 25}},
        {"btnShow", "&Izmena serije", {168, 4, 93, 25}},
        {"btnSave", "&Snimi Seriju", {260, 4, 85, 25}},
        {"MemoVars", nullptr, {376, 8, 13, 17}},
        {"btnGenerator", "Simuliraj seriju", {416, 4, 97, 25}},
        {"speOBIM", nullptr, {536, 4, 53, 22}},
        {"btnTestiraj", "&Testiraj", {4, 36, 81, 25}},
        {"btnSredine", "&Pokretna sredina", {100, 36, 113, 25}},
        {"speK", nullptr, {325, 39, 41, 22}},
        {"cmbPodaci", nullptr, {416, 36, 105, 21}},
        {"speSum", nullptr, {556, 36, 33, 22}},
        {"grbTestovi", "Testovi", {4, 76, 525, 41}},
        {"chbTestTR", "tacaka rasta", {16, 92, 81, 17}},
        {"chbTestTZ", "tacaka zaokreta", {172, 92, 97, 17}},
        {"chbTestCK", "ciklicnih korelacija", {340, 92, 109, 17}},
        {"medtAlfaR", nullptr, {116, 16, 17, 13}},
        {"medtAlfaZ", nullptr, {292, 16, 17, 13}},
        {"medtK", nullptr, {468, 12, 46, 22}},
        {"grbOsnovniPodaci", "Osnovne karakteristike serije", {1, 9, 603, 44}},
        {"Panel1", nullptr, {1, 53, 603, 7}},
        {"grbRezultati", "Rezultati testiranja vremenske serije", {1, 60, 603, 84}},
        {"Chart", nullptr, {0, 0, 605, 147}},
    };
    ASSERT_TRUE(ready);
    // Measures the central widget and not the window, because the menu bar takes its height
    // outside it. The geometries in the table hold at this size.
    EXPECT_EQ(window.centralWidget()->size(), QSize(605, 417));
    for (const Place &p : places) {
        auto *widget = window.findChild<QWidget *>(QLatin1String(p.name));
        // An assertion that stops the test, since the next lines dereference the pointer.
        ASSERT_NE(widget, nullptr) << p.name;
        EXPECT_EQ(widget->geometry(), p.geometry) << p.name;
        if (!p.caption)
            continue;
        const QString caption = QString::fromLatin1(p.caption);
        // Check boxes are abstract buttons too, so their captions are compared in this branch. The
        // text keeps its ampersand, which marks the access key, so "&Testiraj" and "Testiraj"
        // differ. A captioned entry of another class needs a branch of its own.
        if (auto *button = qobject_cast<QAbstractButton *>(widget)) {
            EXPECT_EQ(button->text(), caption);
        } else if (auto *group = qobject_cast<QGroupBox *>(widget)) {
            EXPECT_EQ(group->title(), caption);
        }
    }
}

TEST_F(MainWindowTest, LabelsStandWhereTheyBelongWithTheirFonts)
{
    // Positions are relative to the parent, which is why the parent is checked along with them.
    // Label8 at (108, 16) in grbTestovi, itself at (4, 76), stands at (112, 92) on the tool panel,
    // level with the check boxes there.
    struct Spot {
        QLabel *label;
        QWidget *parent;
        QPoint topLeft;
        int pixels;
        QColor colour;  // invalid: the window's text colour
    };
    const QColor black(0, 0, 0), navy(0, 0, 128);
    const Spot spots[] = {
        {window.Label5, window.pnlTool, {524, 8}, 11, {}},
        {window.lblK, window.pnlTool, {218, 44}, 11, {}},
        {window.Label10, window.pnlTool, {528, 40}, 11, {}},
        {window.Label6, window.grbTestovi, {96, 16}, 11, {}},
        {window.Label8, window.grbTestovi, {108, 16}, 11, {}},
        {window.Label4, window.grbTestovi, {272, 16}, 11, {}},
        {window.Label7, window.grbTestovi, {284, 16}, 11, {}},
        {window.Label1, window.grbTestovi, {452, 16}, 11, {}},
        {window.lblObim, window.grbOsnovniPodaci, {8, 20}, 11, {}},
        {window.lblMinMax, window.grbOsnovniPodaci, {140, 20}, 11, {}},
        {window.lblSredina, window.grbOsnovniPodaci, {344, 20}, 11, {}},
        {window.lblTrendS, window.grbRezultati, {8, 20}, 13, black},
        {window.lblTrend, window.grbRezultati, {272, 20}, 13, navy},
        {window.lblSezonskaS, window.grbRezultati, {8, 40}, 13, black},
        {window.lblSezonska, window.grbRezultati, {272, 40}, 13, navy},
        {window.lblCiklicneK, window.grbRezultati, {8, 60}, 13, {}},
    };
    // Read at run time because the default text colour comes from the palette in use. A spot whose
    // colour is {} holds an invalid QColor and is compared with this one.
    const QColor windowText = window.palette().color(QPalette::WindowText);
    for (const Spot &s : spots) {
        const std::string name = s.label->objectName().toStdString();
        EXPECT_EQ(s.label->parentWidget(), s.parent) << name;
        EXPECT_EQ(s.label->pos(), s.topLeft) << name;
        // A font sized in points reports a pixel size of -1, so this also requires the size to
        // have been set in pixels.
        EXPECT_EQ(s.label->font().pixelSize(), s.pixels) << name;
        EXPECT_EQ(s.label->palette().color(QPalette::WindowText),
                  s.colour.isValid() ? s.colour : windowText) << name;
    }
    // The formula in the caption ties m to k: the starting k of 50 gives m = 101, which is odd for
    // every whole k.
    EXPECT_EQ(window.lblK->text(), QStringLiteral("Parametar k (m=2k+1):"));
    EXPECT_EQ(window.Label10->text(), QStringLiteral("sum:"));
    EXPECT_EQ(window.Label1->text(), QStringLiteral("m:"));
}

// The captions have no underlined letter; the standard keys stand beside them in the menus.
TEST_F(MainWindowTest, MenuHasItsItemsWithTheirKeysAndNoUnderlines)
{
    // A menu's caption belongs to its menuAction, so menus and plain commands fit one table. Empty
    // keys mean that the action must have no shortcut.
    struct Item {
        QAction *action;
        const char *name;
        const char *caption;
        const char *keys;
    };
    const Item items[] = {
        {window.Podaci1->menuAction(), "Podaci1", "Serija", ""},
        {window.Novi1, "Novi1", "Nova", "Ctrl+N"},
        {window.Otvori1, "Otvori1", "Otvori", "Ctrl+O"},
        {window.Prikazi1, "Prikazi1", "Izmena", "Ctrl+E"},
        {window.Snimi1, "Snimi1", "Snimi", "Ctrl+S"},
        {window.Uvezi1, "Uvezi1", "Uvezi podatke...", "Ctrl+I"},   // the import, after them
        {window.Testiranja1->menuAction(), "Testiranja1", "Testiranja", ""},
        {window.Testiraj, "Testiraj", "Testiraj", "Ctrl+T"},
        {window.Pokretnasredina1, "Pokretnasredina1", "Pokretna sredina", "Ctrl+M"},
        {window.Detaljitestiranja1, "Detaljitestiranja1", "Detalji testiranja...", "Ctrl+D"},
        {window.Izlaz1, "Izlaz1", "Izlaz", "Ctrl+Q"},
    };
    for (const Item &i : items) {
        EXPECT_EQ(i.action->text(), QString::fromLatin1(i.caption));
        // PortableText gives the same "Ctrl+N" spelling on each platform and in each language,
        // which the native form does not.
        EXPECT_EQ(i.action->shortcut().toString(QKeySequence::PortableText), QString::fromLatin1(i.keys))
            << i.name;
    }
    // The menu and its menuAction are separate objects, so the object names of the two menus are
    // checked on the menus themselves.
    EXPECT_EQ(window.Podaci1->objectName(), QStringLiteral("Podaci1"));
    EXPECT_EQ(window.Testiranja1->objectName(), QStringLiteral("Testiranja1"));
    EXPECT_EQ(window.MainMenu, window.menuBar());
    // The described items, then "Transformacije" and "Pomoc".
    EXPECT_EQ(window.MainMenu->actions(),
              (QList<QAction *>{window.Podaci1->menuAction(), window.Testiranja1->menuAction(),
                                window.Izlaz1, window.Transformacije1->menuAction(),
                                window.Pomoc1->menuAction()}));
    // The described items come first; the items added after them are checked with their commands.
    EXPECT_EQ(window.Podaci1->actions().mid(0, 4),
              (QList<QAction *>{window.Novi1, window.Otvori1, window.Prikazi1, window.Snimi1}));
    // Compares the whole list, unlike the first menu above, so adding an item to this menu
    // requires a change here.
    EXPECT_EQ(window.Testiranja1->actions(),
              (QList<QAction *>{window.Testiraj, window.Pokretnasredina1, window.Detaljitestiranja1}));
    // Izlaz1 sits directly on the menu bar as a command and opens no submenu.
    EXPECT_EQ(window.Izlaz1->menu(), nullptr);
}

// Panels and the results box follow the new width, but only the middle panel with its chart takes
// up the extra height.
TEST_F(MainWindowTest, ResizingChangesOnlyTheChart)
{
    ASSERT_TRUE(ready);
    const QRect newButton = window.btnNew->geometry();
    const QRect results = window.grbRezultati->geometry();
    window.resize(900, 700);
    // Lets the pending resize and layout events run; without it the geometries could still be the
    // old ones.
    QTest::qWait(0);
    const QSize client = window.centralWidget()->size();
    // The width must be exact because the expected rectangles below are built on 900. The height
    // is taken as found, since the menu bar uses part of the 700.
    ASSERT_EQ(client.width(), 900);
    EXPECT_EQ(window.pnlTool->geometry(), QRect(0, 0, 900, 125));
    EXPECT_EQ(window.pnlBottom->geometry(), QRect(0, client.height() - 145, 900, 145));
    // The 270 is the two fixed panels together, 125 + 145. With a client height of 680, the middle
    // panel gets 410 and ends at 535, where the bottom panel starts.
    EXPECT_EQ(window.pnlClient->geometry(), QRect(0, 125, 900, client.height() - 270));
    EXPECT_EQ(window.Chart->geometry(), QRect(QPoint(0, 0), window.pnlClient->size()));
    EXPECT_EQ(window.btnNew->geometry(), newButton);
    // One pixel stays free on either side: 900 - 2 = 898, just as 605 - 2 = 603 before the resize.
    EXPECT_EQ(window.grbRezultati->geometry(), QRect(1, 60, 898, 84));
    EXPECT_EQ(results.width(), 603);
}

TEST_F(MainWindowTest, TabOrderFollowsTheToolPanel)
{
    ASSERT_TRUE(ready);
    // Tab skips disabled widgets, and btnTestiraj and btnSredine start disabled; without this call
    // neither would be visited.
    window.EnableAnalysis();
    // The order is not the visual one: btnSredine in the second row comes before btnLoad in the
    // first. Moving a control therefore does not call for a new order here.
    const QStringList expected = {"btnNew",    "btnSredine", "btnLoad",   "btnTestiraj",
                                  "btnGenerator", "cmbPodaci", "btnShow", "btnSave",
                                  "medtK",     "medtAlfaZ",  "medtAlfaR", "chbTestTZ",
                                  "chbTestTR", "chbTestCK",  "speK",      "speOBIM",
                                  "speSum"};
    // The window opens with the focus in speK, so the walk is first put at the head of the
    // expected list.
    window.btnNew->setFocus(Qt::TabFocusReason);
    QStringList visited;
    for (int i = 0; i < expected.size(); ++i) {
        QWidget *focus = QApplication::focusWidget();
        // The combo box and the spin edits hand their focus to an inner line edit.
        while (focus && !expected.contains(focus->objectName()))
            focus = focus->parentWidget();
        // If no ancestor has an expected name, "?" is recorded, and the final comparison shows at
        // which step the walk left the list.
        visited << (focus ? focus->objectName() : QStringLiteral("?"));
        // The key goes to the widget that really has the focus, not to the ancestor found above
        // for its name.
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    }
    EXPECT_EQ(visited, expected);
}

TEST_F(MainWindowTest, AScreenReaderFindsEveryControlByName)
{
    struct Named {
        QWidget *control;
        const char *name;
    };
    // Buttons are expected under their captions without the ampersand. The edits have no caption
    // of their own, so they need a name given to them, such as "k" for speK.
    const Named controls[] = {
        {window.btnNew, "Nova serija"},        {window.btnLoad, "Otvori fajl"},
        {window.btnShow, "Izmena serije"},     {window.btnSave, "Snimi Seriju"},
        {window.btnGenerator, "Simuliraj seriju"}, {window.btnTestiraj, "Testiraj"},
        {window.btnSredine, "Pokretna sredina"}, {window.chbTestTR, "tacaka rasta"},
        {window.chbTestTZ, "tacaka zaokreta"}, {window.chbTestCK, "ciklicnih korelacija"},
        {window.speOBIM, "n"},                 {window.speK, "k"},
        {window.speSum, "sum"},                {window.medtK, "m"},
        {window.medtAlfaR, "alfa tacaka rasta"}, {window.medtAlfaZ, "alfa tacaka zaokreta"},
        {window.Chart, "Grafik serije"},       {window.lblK, "Parametar k (m=2k+1):"},
        {window.Label5, "n:"},                 {window.grbTestovi, "Testovi"},
    };
    for (const Named &c : controls)
        EXPECT_EQ(AccessibleName(c.control), QString::fromUtf8(c.name))
            << c.control->objectName().toStdString();
    // A label's accessible name is its text, so a result read aloud is the result shown.
    window.lblObim->setText(QStringLiteral("Obim uzorka (n): 7"));
    // The text was changed just before, so an accessible name fixed on the label in advance would
    // take precedence over it and fail here.
    EXPECT_EQ(AccessibleName(window.lblObim), QStringLiteral("Obim uzorka (n): 7"));
}
