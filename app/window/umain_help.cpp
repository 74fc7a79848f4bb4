// The main window's help: the menu "Pomoc" with the manual and "O programu", F1 at the section of
// the control that has the focus (here and in "Detalji testiranja"), and the controls' tooltips.
#include "umain.h"

#include "app/help/about.h"
#include "app/help/helpwindow.h"
#include "app/window/helptopics.h"
#include "platform/interaction.h"
#include "platform/language.h"

#include <QAction>
#include <QActionGroup>
#include <QApplication>
#include <QEvent>
#include <QMenu>
#include <QMenuBar>
#include <QScreen>
#include <QTabWidget>
#include <QTableWidget>
#include <algorithm>
#include <array>
#include <tuple>
#include <utility>

namespace slc {

// AnchorOfName searches these pairs of a control's objectName() and an anchor of the manual. The
// rows live in static storage, so the span returned stays valid after the call.
std::span<const HelpTopic> HelpTopics()
{
    // The size is spelled out, so a new row needs the 36 raised with it. Several controls may
    // share an anchor, but a control's name belongs in one row only, since the first match wins.
    static constexpr std::array<HelpTopic, 36> topics = {{
        {"btnNew", "unos"},
        {"btnShow", "unos"},
        {"btnLoad", "fajl"},
        {"btnSave", "fajl"},
        {"btnGenerator", "simulacija"},
        {"speOBIM", "simulacija"},
        {"cmbPodaci", "modeli"},
        {"speSum", "formula"},
        {"btnTestiraj", "testiranje"},
        {"chbTestTR", "rast"},
        {"medtAlfaR", "rast"},
        {"chbTestTZ", "zaokret"},
        {"medtAlfaZ", "zaokret"},
        {"chbTestCK", "korelacija"},
        {"medtK", "korelacija"},
        {"btnSredine", "sredina"},
        {"speK", "sredina"},
        {"Chart", "grafik"},
        // "Detalji testiranja": its tables are "tbl_" and the report section's key.
        {"tbl_series", "testiranje"},
        {"tbl_rise", "rast"},
        {"tbl_turning_points", "zaokret"},
        {"tbl_runs", "nizovi"},
        {"tbl_autocorrelation", "autokorelacija"},
        {"tbl_autocorrelation_lags", "autokorelacija"},
        {"tbl_window", "alfa"},
        {"tbl_settings", "detalji"},
        {"tbl_mann_kendall", "mann-kendall"},
        {"tbl_cox_stuart", "cox-stuart"},
        {"tbl_bartels", "bartels"},
        {"tbl_periodogram", "periodogram"},
        {"tbl_bds", "bds"},
        {"speBrojPomaka", "autokorelacija"},
        {"Korelogram", "autokorelacija"},
        {"btnKopiraj", "izvestaj"},
        {"btnSnimiIzvestaj", "izvestaj"},
        {"frmDetalji", "detalji"},
    }};
    return topics;
}

namespace {

// The match is exact and case-sensitive. An unknown name gives an empty string, which HelpTopicOf
// takes as a sign to look further.
QString AnchorOfName(const QString &name)
{
    for (const HelpTopic &topic : HelpTopics())
        if (name == QLatin1String(topic.control))
            return QLatin1String(topic.anchor);
    return QString();
}

} // namespace

// Climbs from the focused widget through its parents until one of them has an anchor, so the
// innermost known name wins. An unnamed editor inside "speK", for instance, has no row itself, and
// its parent then gives "sredina". With no focus at all the loop never runs and the result is
// empty, which ShowHelp takes as the manual's beginning.
QString HelpTopicOf(const QWidget *focus)
{
    // parentWidget() does not stop at a window's border: from a dialog the climb goes on into the
    // window that is its parent.
    for (const QWidget *widget = focus; widget; widget = widget->parentWidget()) {
        QString anchor = AnchorOfName(widget->objectName());
        // On the tabs themselves the page shown names the test.
        if (const auto *tabs = qobject_cast<const QTabWidget *>(widget); anchor.isEmpty() && tabs)
            if (const QWidget *page = tabs->currentWidget())
                if (const auto *table = page->findChild<const QTableWidget *>())
                    anchor = AnchorOfName(table->objectName());
        if (!anchor.isEmpty())
            return anchor;
    }
    return QString();
}

} // namespace slc

// Needs MainMenu in place. Uputstvo1 must exist before the details window is first opened, because
// Detaljitestiranja1Click adds this same action to it.
void TfrmMain::CreateHelpMenu()
{
    Pomoc1 = MainMenu->addMenu(tr("Pomoc"));
    Pomoc1->setObjectName(QStringLiteral("Pomoc1"));
    Uputstvo1 = Pomoc1->addAction(tr("Uputstvo"));
    Uputstvo1->setObjectName(QStringLiteral("Uputstvo1"));
    // By default a shortcut works only in the windows its action was added to, which is why the
    // details window gets the action too.
    Uputstvo1->setShortcut(Qt::Key_F1);
    // A shortcut reaches the action as an event of its own; a click in the menu does not. F1
    // opens the manual at the focused control, the menu at its beginning.
    Uputstvo1->installEventFilter(this);
    Oprogramu1 = Pomoc1->addAction(tr("O programu"));
    Oprogramu1->setObjectName(QStringLiteral("Oprogramu1"));
    // The languages by their own names, as a user who reads only one of them looks for it.
    Jezik1 = Pomoc1->addMenu(tr("Jezik"));
    Jezik1->setObjectName(QStringLiteral("Jezik1"));
    // An action group is exclusive by default, so ticking one language unticks the other. The menu
    // owns the group.
    auto *languages = new QActionGroup(Jezik1);
    // The tick follows the saved choice, which may differ from the language in force until the
    // next start.
    const QString chosen = slc::SavedLanguage();
    for (auto [action, name, caption] :
         {std::tuple{&Srpski1, "Srpski1", "Srpski"}, std::tuple{&English1, "English1", "English"}}) {
        *action = Jezik1->addAction(QLatin1String(caption));
        (*action)->setObjectName(QLatin1String(name));
        (*action)->setCheckable(true);
        languages->addAction(*action);
    }
    // Whatever is saved other than "en" ticks Srpski1, so one of the two is ticked from the
    // beginning.
    Srpski1->setChecked(chosen != QLatin1String("en"));
    English1->setChecked(chosen == QLatin1String("en"));
    // triggered, unlike toggled, is not emitted by setChecked, so ticking an item from code never
    // saves a language.
    connect(Srpski1, &QAction::triggered, this, [this] { LanguageClick(QStringLiteral("sr")); });
    connect(English1, &QAction::triggered, this, [this] { LanguageClick(QStringLiteral("en")); });
    connect(Uputstvo1, &QAction::triggered, this, &TfrmMain::Uputstvo1Click);
    connect(Oprogramu1, &QAction::triggered, this, &TfrmMain::Oprogramu1Click);
}

// The shortcut event arrives here before the action handles it, so the flag is set by the time
// triggered calls Uputstvo1Click. The event must be passed on: returning true would swallow it and
// F1 would open nothing.
bool TfrmMain::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == Uputstvo1 && event->type() == QEvent::Shortcut)
        m_helpByKey = true;
    return QMainWindow::eventFilter(watched, event);
}

void TfrmMain::Uputstvo1Click()
{
    // Reads the flag and clears it in one step; left set, it would make the next click in the menu
    // look like F1.
    const bool byKey = std::exchange(m_helpByKey, false);
    ShowHelp(byKey ? slc::HelpTopicOf(QApplication::focusWidget()) : QString());
}

void TfrmMain::Oprogramu1Click()
{
    // The box calls back with the link chosen; only the manual's own link is acted on here.
    slc::Interaction::Current().ShowAbout(slc::AboutTitle(), slc::AboutText(),
                                          [this](const QString &link) {
                                              if (link == slc::AboutManualLink())
                                                  ShowHelp(QString());
                                          });
}

// Compares with the saved language, not the one in force, so a user who changed it can still
// change it back before restarting. Picking the saved one again shows no message.
void TfrmMain::LanguageClick(const QString &language)
{
    if (language == slc::SavedLanguage())
        return;
    slc::SaveLanguage(language);
    // The message is in the language just chosen, so it bypasses tr(), which would give the one
    // still in force.
    slc::Interaction::Current().ShowMessage(
        language == QLatin1String("en")
            ? QStringLiteral("The language will be changed at the next start of the program.")
            : QStringLiteral("Jezik ce biti promenjen pri sledecem pokretanju programa."));
}

// The window is made and placed on the first call only; later calls reuse it where it stands and
// just change the topic.
void TfrmMain::ShowHelp(const QString &anchor)
{
    if (!frmUputstvo) {
        // The manual of the language in force, or the source language's where it has none.
        const QString language = slc::ManualHtml(slc::CurrentLanguage()).isEmpty()
            ? QStringLiteral("sr") : slc::CurrentLanguage();
        frmUputstvo = new slc::HelpWindow(this, language);
        // Beside this window, or as near it as the screen allows, so the controls stay in sight.
        const QRect frame = frameGeometry();
        // The available geometry leaves out areas the desktop reserves, such as a taskbar.
        const QRect room = screen()->availableGeometry();
        // QRect::right() is left + width - 1, hence the + 1. With a room of 0 to 1919, a manual
        // 700 wide and this frame ending at 1500, min(1508, 1220) gives 1220, overlapping the
        // frame but fully visible. The outer max keeps the left edge on screen when the manual is
        // wider than the room.
        const int left = std::max(room.left(), std::min(frame.right() + 8,
                                                        room.right() + 1 - frmUputstvo->width()));
        const int top = std::max(room.top(), std::min(frame.top(),
                                                      room.bottom() + 1 - frmUputstvo->height()));
        frmUputstvo->move(left, top);
    }
    frmUputstvo->ShowTopic(anchor);
}

QString TfrmMain::ControlHint(const QString &objectName)
{
    // QT_TR_NOOP only marks the texts for translation; the table keeps the source texts, and tr()
    // looks them up when a hint is asked for.
    static constexpr std::pair<const char *, const char *> hints[] = {
        {"btnNew", QT_TR_NOOP("Upisite novu seriju u tabelu, vrednost po vrednost")},
        {"btnLoad", QT_TR_NOOP("Otvorite seriju iz tekstualnog fajla, jedan broj u redu")},
        {"btnShow", QT_TR_NOOP("Promenite ili dopunite vrednosti tekuce serije u tabeli")},
        {"btnSave", QT_TR_NOOP("Snimite seriju u tekstualni fajl")},
        {"btnGenerator", QT_TR_NOOP("Napravite seriju od n vrednosti po izabranom modelu ili formuli")},
        {"speOBIM", QT_TR_NOOP("Broj vrednosti simulirane serije, od 50 do 20000")},
        {"btnTestiraj", QT_TR_NOOP("Izracunajte osnovne karakteristike serije i izabrane testove")},
        {"btnSredine", QT_TR_NOOP("Nacrtajte preko serije pokretnu sredinu od 2k+1 clanova")},
        {"speK", QT_TR_NOOP("k pokretne sredine: prosek 2k+1 uzastopnih vrednosti, k od 5 do 95")},
        {"cmbPodaci", QT_TR_NOOP("Model simulacije, ili formula po t koju upisete (t = 2i/53)")},
        {"speSum", QT_TR_NOOP("Nivo suma formule, od 0 do 9")},
        {"chbTestTR", QT_TR_NOOP("Test tacaka rasta: ima li serija rastuci ili opadajuci trend")},
        {"chbTestTZ", QT_TR_NOOP("Test tacaka zaokreta: ima li serija ciklus ili oscilaciju")},
        {"chbTestCK", QT_TR_NOOP("Korelacija serije sa samom sobom pomerenom za m")},
        {"medtAlfaR", QT_TR_NOOP("Nivo znacajnosti alfa testa rasta: dve cifre posle 0.")},
        {"medtAlfaZ", QT_TR_NOOP("Nivo znacajnosti alfa testa tacaka zaokreta: dve cifre posle 0.")},
        {"medtK", QT_TR_NOOP("Pomak m ciklicne korelacije, od 5 do 500 i manji od n")},
        {"lblTrend", QT_TR_NOOP("Presuda testa rasta")},
        {"lblTrendS", QT_TR_NOOP("Statistika Rn testa rasta")},
        {"lblSezonska", QT_TR_NOOP("Presuda testa tacaka zaokreta")},
        {"lblSezonskaS", QT_TR_NOOP("Statistika Zn testa tacaka zaokreta")},
        {"lblCiklicneK", QT_TR_NOOP("Ciklicna korelacija Cm pri pomaku m")},
    };
    for (const auto &[name, hint] : hints)
        if (objectName == QLatin1String(name))
            return tr(hint);
    return QString();
}

// findChildren searches all levels, but sees only the controls that exist now, so this belongs
// after their creation.
void TfrmMain::SetToolTips()
{
    for (QWidget *control : findChildren<QWidget *>()) {
        const QString hint = ControlHint(control->objectName());
        // A control without a hint keeps whatever tooltip it already has.
        if (!hint.isEmpty())
            control->setToolTip(hint);
    }
}
