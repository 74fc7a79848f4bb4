// The menu "Pomoc": the manual from the menu and by F1 at the focused control's section, here and
// in "Detalji testiranja"; "O programu" with the build's version and the licence; the tooltips.
#include "mainwindowfixture.h"

#include "app/details/udetalji.h"
#include "app/help/helpwindow.h"
#include "app/window/helptopics.h"
#include "help/helpbrowser.h"

#include <QAction>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <QSpinBox>
#include <QTabBar>
#include <QTabWidget>
#include <QtGlobal>

namespace {

class HelpMenuTest : public MainWindowTest {
protected:
    // The application takes `target` as its active window only after the platform said so.
    static bool Activate(QWidget *target)
    {
        target->activateWindow();
        return QTest::qWaitFor([target] { return QApplication::activeWindow() == target; });
    }

    // Presses F1 where the focus is, as the user would.
    void PressF1(QWidget *control)
    {
        control->setFocus(Qt::TabFocusReason);
        ASSERT_TRUE(control->hasFocus()) << control->objectName().toStdString();
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_F1);
    }

    // The manual is open at `anchor`: the browser's source names it and its heading is on top.
    void ExpectManualAt(const QString &anchor)
    {
        ASSERT_NE(window.frmUputstvo, nullptr);
        EXPECT_TRUE(window.frmUputstvo->isVisible());
        const QTextBrowser &browser = *window.frmUputstvo->txtUputstvo;
        EXPECT_EQ(browser.source().fragment(), anchor);
        if (anchor.isEmpty())
            EXPECT_EQ(browser.verticalScrollBar()->value(), 0);
        else
            EXPECT_EQ(browser.verticalScrollBar()->value(), ScrollPositionOf(browser, anchor));
    }

    // A series, so "Detalji testiranja" opens with its figures.
    void MakeSeries()
    {
        QTest::mouseClick(window.btnGenerator, Qt::LeftButton);
        ASSERT_TRUE(window.Detaljitestiranja1->isEnabled());
    }
};

} // namespace

TEST_F(HelpMenuTest, PomocStandsAfterTheDescribedItemsWithItsItems)
{
    EXPECT_EQ(window.MainMenu->actions(),
              (QList<QAction *>{window.Podaci1->menuAction(), window.Testiranja1->menuAction(),
                                window.Izlaz1, window.Transformacije1->menuAction(),
                                window.Pomoc1->menuAction()}));
    EXPECT_EQ(window.Pomoc1->title(), QStringLiteral("Pomoc"));
    EXPECT_EQ(window.Pomoc1->objectName(), QStringLiteral("Pomoc1"));
    EXPECT_EQ(window.Pomoc1->actions(),
              (QList<QAction *>{window.Uputstvo1, window.Oprogramu1, window.Jezik1->menuAction()}));
    EXPECT_EQ(window.Jezik1->actions(), (QList<QAction *>{window.Srpski1, window.English1}));
    EXPECT_EQ(window.Srpski1->text(), QStringLiteral("Srpski"));
    EXPECT_EQ(window.English1->text(), QStringLiteral("English"));
    EXPECT_EQ(window.Uputstvo1->text(), QStringLiteral("Uputstvo"));
    EXPECT_EQ(window.Uputstvo1->shortcut(), QKeySequence(Qt::Key_F1));
    EXPECT_EQ(window.Oprogramu1->text(), QStringLiteral("O programu"));
    EXPECT_TRUE(window.Oprogramu1->shortcut().isEmpty());
}

// One window, the controls one after another: each F1 moves the open manual to its section.
TEST_F(HelpMenuTest, F1OpensTheManualAtTheFocusedControlsSection)
{
    ASSERT_TRUE(ready);
    struct Case {
        QWidget *control;
        const char *anchor;
    };
    for (const Case &c : {Case{window.medtAlfaR, "rast"}, Case{window.medtK, "korelacija"},
                          Case{window.cmbPodaci, "modeli"}, Case{window.speK, "sredina"},
                          Case{window.medtAlfaZ, "zaokret"}, Case{window.speSum, "formula"},
                          Case{window.medtAlfaR, "rast"}}) {
        SCOPED_TRACE(c.anchor);
        ASSERT_TRUE(Activate(&window));
        PressF1(c.control);
        ExpectManualAt(QLatin1String(c.anchor));
    }
    // The manual has one window, reused.
    EXPECT_EQ(window.findChildren<slc::HelpWindow *>().size(), 1);
}

TEST_F(HelpMenuTest, TheMenuOpensTheManualAtItsBeginningWhereverTheFocusIs)
{
    ASSERT_TRUE(ready);
    PressF1(window.medtK);
    ExpectManualAt(QStringLiteral("korelacija"));
    ASSERT_TRUE(Activate(&window));
    window.medtK->setFocus();
    window.Uputstvo1->trigger();
    ExpectManualAt(QString());
}

TEST_F(HelpMenuTest, F1InTheDetailsWindowOpensTheSectionOfItsControl)
{
    ASSERT_TRUE(ready);
    MakeSeries();
    window.Detaljitestiranja1->trigger();
    TfrmDetalji *details = window.frmDetalji;
    ASSERT_NE(details, nullptr);
    ASSERT_TRUE(Activate(details));

    PressF1(details->speBrojPomaka);
    ExpectManualAt(QStringLiteral("autokorelacija"));

    // The tabs lead to the test shown ("Pregled" and the series stand before the tests).
    for (const auto &[tab, anchor] : {std::pair{2, "rast"}, std::pair{3, "zaokret"},
                                      std::pair{4, "nizovi"}}) {
        SCOPED_TRACE(anchor);
        ASSERT_TRUE(Activate(details));
        details->tabTestovi->setCurrentIndex(tab);
        PressF1(details->tabTestovi->tabBar());
        ExpectManualAt(QLatin1String(anchor));
    }
}

TEST_F(HelpMenuTest, AboutShowsTheBuildsVersionTheLicenceAndQt)
{
    window.Oprogramu1->trigger();
    ASSERT_EQ(user.Abouts().size(), 1u);
    const QString about = user.Abouts().front();
    EXPECT_TRUE(about.startsWith(QStringLiteral("O programu\n<p><b>Slucajnost</b></p>")));
    EXPECT_TRUE(about.contains(QStringLiteral("<p>Verzija " SLUCAJNOST_TEST_VERSION "</p>")))
        << about.toStdString();
    EXPECT_TRUE(about.contains(QStringLiteral("Licenca: GPL-3.0-or-later")));
    EXPECT_TRUE(about.contains(QStringLiteral("<p>Qt %1 (pri radu)</p>").arg(qVersion())));
    EXPECT_EQ(window.frmUputstvo, nullptr);

    // Its link opens the manual at the beginning.
    user.aboutLink = QStringLiteral("uputstvo");
    window.Oprogramu1->trigger();
    EXPECT_EQ(user.Abouts().size(), 2u);
    ExpectManualAt(QString());
}

// Every section the F1 map names is in the manual, and every control it names exists.
TEST_F(HelpMenuTest, EveryAnchorOfTheF1MapIsInTheManual)
{
    const QSet<QString> ids = ManualIds(slc::ManualHtml());
    MakeSeries();
    window.Detaljitestiranja1->trigger();
    ASSERT_NE(window.frmDetalji, nullptr);
    // The battery's tables come with its tests; their sections are in the manual already.
    const QStringList coming = {QStringLiteral("tbl_mann_kendall"), QStringLiteral("tbl_cox_stuart"),
                                QStringLiteral("tbl_bartels"), QStringLiteral("tbl_periodogram"),
                                QStringLiteral("tbl_bds")};
    for (const slc::HelpTopic &topic : slc::HelpTopics()) {
        const QString control = QLatin1String(topic.control);
        SCOPED_TRACE(topic.control);
        EXPECT_TRUE(ids.contains(QLatin1String(topic.anchor))) << topic.anchor;
        const bool exists = window.findChild<QWidget *>(control) != nullptr
            || window.frmDetalji->objectName() == control;
        EXPECT_TRUE(exists || coming.contains(control));
    }
}

TEST_F(HelpMenuTest, ControlsSayInOneLineWhatTheyDo)
{
    for (QWidget *control :
         {(QWidget *)window.btnNew, (QWidget *)window.btnLoad, (QWidget *)window.btnShow,
          (QWidget *)window.btnSave, (QWidget *)window.btnGenerator, (QWidget *)window.speOBIM,
          (QWidget *)window.btnTestiraj, (QWidget *)window.btnSredine, (QWidget *)window.speK,
          (QWidget *)window.cmbPodaci, (QWidget *)window.speSum, (QWidget *)window.chbTestTR,
          (QWidget *)window.chbTestTZ, (QWidget *)window.chbTestCK, (QWidget *)window.medtAlfaR,
          (QWidget *)window.medtAlfaZ, (QWidget *)window.medtK, (QWidget *)window.lblTrend,
          (QWidget *)window.lblSezonska}) {
        SCOPED_TRACE(control->objectName().toStdString());
        // The hint is one line and stands first; the alpha fields add their rule below it.
        const QString hint = TfrmMain::ControlHint(control->objectName());
        EXPECT_FALSE(hint.isEmpty());
        EXPECT_FALSE(hint.contains(QLatin1Char('\n')));
        EXPECT_EQ(control->toolTip().section(QLatin1Char('\n'), 0, 0), hint);
    }
    EXPECT_EQ(window.medtK->toolTip(),
              QStringLiteral("Pomak m ciklicne korelacije, od 5 do 500 i manji od n"));
    EXPECT_EQ(window.cmbPodaci->toolTip(),
              QStringLiteral("Model simulacije, ili formula po t koju upisete (t = 2i/53)"));
    EXPECT_EQ(TfrmMain::ControlHint(QStringLiteral("Label5")), QString());
}
