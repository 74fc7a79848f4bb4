// The main window: layout, menu, command table, start state, enabling rule and the chart refresh.
#include "umain.h"
#include "app/chart/chartview.h"
#include "platform/controls.h"
#include "app/pictures/pictures.h"
#include "platform/errorhandler.h"
#include "platform/interaction.h"
#include "platform/language.h"
#include "platform/maskedit.h"
#include "platform/modelcombobox.h"
#include "platform/spinedit.h"
#include "simulation/simulator.h"
#include "app/editor/udata.h"
#include "app/window/statusline.h"
#include "app/window/seriesundo.h"

#include <QAction>
#include <QCheckBox>
#include <QFontInfo>
#include <QFrame>
#include <QGroupBox>
#include <QLabel>
#include <QMenu>
#include <QMenuBar>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScopedValueRollback>
#include <QStatusBar>
#include <QVBoxLayout>
#include <algorithm>
#include <array>

namespace {

// The window's font stands in for a narrow 8-point bitmap font at 96 dpi: 11 pixels high,
// and narrowed where the system's sans font is wider, so the captions fit the fixed layout.
QFont WindowFont()
{
    QFont font(QStringLiteral("MS Sans Serif"));
    font.setStyleHint(QFont::SansSerif);
    // Pixels instead of points: the controls have fixed pixel geometry, so the text must not grow
    // with the screen's dpi.
    font.setPixelSize(11);
    // QFontInfo tells which font the system really chose; the QFont itself would only repeat the
    // name asked for.
    if (!QFontInfo(font).family().contains(QLatin1String("MS Sans Serif")))
        font.setStretch(QFont::Condensed);
    return font;
}

QFont ResultFont()
{
    // Starts from the window's font, so the family and any narrowing carry over and only the
    // height changes.
    QFont font = WindowFont();
    font.setPixelSize(13);
    return font;
}

template <class Widget>
Widget *Place(Widget *widget, const char *name, int left, int top, int width, int height)
{
    // Returns the widget with its own type, so a control can be created, named and placed in one
    // expression. The geometry is relative to the widget's parent.
    widget->setObjectName(QLatin1String(name));
    widget->setGeometry(left, top, width, height);
    return widget;
}

QFrame *MakePanel(QWidget *parent, const char *name, bool raised)
{
    auto *panel = new QFrame(parent);
    panel->setObjectName(QLatin1String(name));
    panel->setFrameStyle(raised ? QFrame::Panel | QFrame::Raised : QFrame::NoFrame);
    panel->setLineWidth(1);
    return panel;
}

// The tool panel's buttons: 16-pixel pictures, and Enter never presses one that has the focus.
QPushButton *MakeButton(QWidget *parent, const char *name, const QString &caption,
                        const QIcon &picture, QRect geometry)
{
    // The slc:: is needed: without it the call would find this very function and recurse without
    // end.
    QPushButton *button = slc::MakeButton(parent, name, caption, picture, geometry);
    button->setIconSize(QSize(16, 16));
    button->setAutoDefault(false);
    return button;
}

// Labels size themselves to their text from their top-left corner.
QLabel *MakeLabel(QWidget *parent, const char *name, const QString &text, int left, int top)
{
    auto *label = new QLabel(text, parent);
    label->setObjectName(QLatin1String(name));
    label->move(left, top);
    // Outside a layout a label does not follow its text, so it must be sized again after each
    // change; RunCommand does that for the result labels.
    label->adjustSize();
    return label;
}

slc::SpinEdit *MakeSpinEdit(QWidget *parent, const char *name, const char *accessibleName,
                            std::array<int, 4> minMaxIncValue, int maxLength, QRect geometry)
{
    // The order is minimum, maximum, step, start value: {50, 20000, 50, 500} runs from 50 to 20000
    // in steps of 50 and starts at 500.
    auto [minimum, maximum, increment, value] = minMaxIncValue;
    auto *edit = new slc::SpinEdit(minimum, maximum, increment, parent);
    Place(edit, name, geometry.x(), geometry.y(), geometry.width(), geometry.height());
    edit->SetMaxLength(maxLength);
    edit->SetValue(value);
    edit->setAccessibleName(QLatin1String(accessibleName));
    return edit;
}

slc::MaskEdit *MakeAlphaEdit(QWidget *parent, const char *name, const QString &accessibleName,
                             int left)
{
    auto *edit = Place(new slc::MaskEdit(2, parent), name, left, 16, 17, 13);
    edit->setFrame(false);
    // A frameless QLineEdit still keeps two pixels before its text; the digits must sit
    // right after the "0." label to read as one number.
    edit->setTextMargins(-2, 0, 0, 0);
    // Only the digits after the point are held here: 05 behind the "0." label reads as 0.05.
    edit->SetText(QStringLiteral("05"));
    edit->setAccessibleName(accessibleName);
    return edit;
}

// "0." in front of a borderless two-digit edit, so that the two read as one number.
QLabel *MakeZeroPointLabel(QWidget *parent, const char *name, int left)
{
    QLabel *label = MakeLabel(parent, name, QStringLiteral("0."), left, 16);
    // The label paints its own background in the button colour instead of letting the parent show
    // through.
    label->setAutoFillBackground(true);
    label->setBackgroundRole(QPalette::Button);
    return label;
}

QLabel *MakeResultLabel(QWidget *parent, const char *name, int left, int top, bool ownFont,
                        const QColor &colour = QColor())
{
    // Created empty, with no room for text yet; RunCommand sizes it once a command has written
    // something.
    QLabel *label = MakeLabel(parent, name, QString(), left, top);
    if (ownFont) {
        label->setFont(ResultFont());
        // Without a colour the label keeps the palette's text colour in every state.
        if (colour.isValid()) {
            // Its own colour while current only: a stale result is drawn in the disabled colour
            // of the palette like every other label.
            QPalette palette = label->palette();
            palette.setColor(QPalette::Active, QPalette::WindowText, colour);
            palette.setColor(QPalette::Inactive, QPalette::WindowText, colour);
            label->setPalette(palette);
        }
    }
    return label;
}

QAction *MakeAction(QMenu *menu, const char *name, const QString &caption, QKeySequence keys)
{
    QAction *action = menu->addAction(caption);
    action->setObjectName(QLatin1String(name));
    action->setShortcut(keys);
    return action;
}

} // namespace

TfrmMain::TfrmMain(QWidget *parent) : QMainWindow(parent)
{
    setObjectName(QStringLiteral("frmMain"));
    setWindowTitle(slc::WindowTitle(QString()));
    setWindowIcon(slc::ApplicationIcon());
    setFont(WindowFont());
    // The order matters from here on: SetTabOrder and BindCommands read the member pointers that
    // the control and menu steps fill, and the height set below needs the menu bar and the status
    // line.
    CreateControls();
    CreateStatusLine();
    CreateMenu();
    CreateTransformMenu();
    CreateHelpMenu();
    SetToolTips();
    SetTabOrder();
    BindCommands();
    ConnectDetails();
    setAcceptDrops(true);
    // The default place and size are set before CreateSafetyNets, which deals with the place
    // remembered from the last session; set after it, they would override that place.
    move(124, 95);
    // The status line stands below the described client area, which keeps its size.
    resize(605, 417 + MainMenu->sizeHint().height() + statusBar()->sizeHint().height());
    // Undo, the files used and the window's place as it was last closed.
    CreateSafetyNets();
    speK->setFocus();
    // Empties the result labels and selects the first model before the marks are refreshed for the
    // first time.
    FormCreate();
    RefreshResultMarks();
    frmData = new TfrmData(this);
    // The evaluator reports its faults as untranslated text; the translation is looked up at the
    // moment a message is shown.
    FormulaEvaluator1.SetMessageHandler([](const std::string &message) {
        slc::Interaction::Current().ShowMessage(slc::TrText(message));
    });
}

TfrmMain::~TfrmMain()
{
    // Done while the members still exist. The child widgets are deleted only later, by the base
    // class destructor, when this class's members are already gone.
    DisconnectDetails();
}

void TfrmMain::CreateControls()
{
    auto *client = new QWidget(this);
    client->setObjectName(QStringLiteral("ClientArea"));
    auto *layout = new QVBoxLayout(client);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    pnlTool = MakePanel(client, "pnlTool", true);
    pnlTool->setFixedHeight(125);
    pnlBottom = MakePanel(client, "pnlBottom", true);
    pnlBottom->setFixedHeight(145);
    pnlClient = MakePanel(client, "pnlClient", false);
    layout->addWidget(pnlTool);
    // Only this panel stretches, so it takes all the spare height: of the 417 pixels at the start,
    // 125 and 145 go to the other two and 147 remain for the chart.
    layout->addWidget(pnlClient, 1);
    layout->addWidget(pnlBottom);
    setCentralWidget(client);
    // The window never gets so small that a control of the panels is cut off; the chart keeps
    // a strip of its own.
    pnlTool->setMinimumWidth(605);
    pnlClient->setMinimumHeight(80);

    // These fill the panels made above, so the panels must exist first.
    CreateToolPanel();
    CreateBottomPanel();
    CreateChart();
}

void TfrmMain::CreateToolPanel()
{
    QWidget *p = pnlTool;
    // Neighbouring buttons of this row overlap by one pixel so that their borders coincide: this
    // one starts at 4, is 85 wide and ends at 89, and the next starts at 88.
    btnNew = MakeButton(p, "btnNew", tr("&Nova serija"), slc::NewSeriesPicture(),
                        {4, 4, 85, 25});
    btnLoad = MakeButton(p, "btnLoad", tr("&Otvori fajl"), slc::OpenFilePicture(),
                         {88, 4, 81, 25});
    btnShow = MakeButton(p, "btnShow", tr("&Izmena serije"),
                         slc::EditSeriesPicture(), {168, 4, 93, 25});
    btnSave = MakeButton(p, "btnSave", tr("&Snimi Seriju"), slc::SaveSeriesPicture(),
                         {260, 4, 85, 25});

    MemoVars = Place(new QPlainTextEdit(QStringLiteral("t"), p), "MemoVars", 376, 8, 13, 17);
    MemoVars->hide();

    btnGenerator = MakeButton(p, "btnGenerator", tr("Simuliraj seriju"),
                              slc::SimulatePicture(), {416, 4, 97, 25});
    // Overrides the 16 pixels MakeButton has just set, so it has to come after that call.
    btnGenerator->setIconSize(QSize(18, 18));
    Label5 = MakeLabel(p, "Label5", tr("n:"), 524, 8);
    speOBIM = MakeSpinEdit(p, "speOBIM", "n", {50, 20000, 50, 500}, 0, {536, 4, 53, 22});

    btnTestiraj = MakeButton(p, "btnTestiraj", tr("&Testiraj"), slc::HelpPicture(),
                             {4, 36, 81, 25});
    // Changing a copy of the button's own font keeps its family and pixel height and adds only the
    // weight.
    QFont bold = btnTestiraj->font();
    bold.setBold(true);
    btnTestiraj->setFont(bold);
    // Stays disabled, like btnSredine and the matching menu items, until EnableAnalysis is called.
    btnTestiraj->setEnabled(false);
    btnSredine = MakeButton(p, "btnSredine", tr("&Pokretna sredina"),
                            slc::MovingAveragePicture(), {100, 36, 113, 25});
    btnSredine->setEnabled(false);
    lblK = MakeLabel(p, "lblK", tr("Parametar k (m=2k+1):"), 218, 44);
    speK = MakeSpinEdit(p, "speK", "k", {5, 95, 10, 50}, 2, {325, 39, 41, 22});

    cmbPodaci = Place(new slc::ModelComboBox(p), "cmbPodaci", 416, 36, 105, 21);
    // Added in the table's order, so an item's index is the model's place in kModelCaptions;
    // reordering the table changes which model an index means.
    for (std::string_view caption : slc::kModelCaptions)
        cmbPodaci->addItem(slc::TrText(caption));
    cmbPodaci->SetItemHeight(13);
    Label10 = MakeLabel(p, "Label10", tr("sum:"), 528, 40);
    speSum = MakeSpinEdit(p, "speSum", "sum", {0, 9, 1, 1}, 1, {556, 36, 33, 22});

    grbTestovi = Place(new QGroupBox(tr("Testovi"), p), "grbTestovi", 4, 76, 525, 41);
    CreateTestGroup();

    // The check boxes belong to the panel and lie in front of the group box.
    const auto check = [p](const char *name, const QString &caption, QRect geometry) {
        auto *box = new QCheckBox(caption, p);
        // These are the panel's coordinates, not the group's: the top of 92 is 16 below the group
        // box's top of 76, level with the labels inside it.
        Place(box, name, geometry.x(), geometry.y(), geometry.width(), geometry.height());
        box->setChecked(true);
        box->raise();
        return box;
    };
    chbTestTR = check("chbTestTR", tr("tacaka rasta"), {16, 92, 81, 17});
    chbTestTZ = check("chbTestTZ", tr("tacaka zaokreta"), {172, 92, 97, 17});
    chbTestCK = check("chbTestCK", tr("ciklicnih korelacija"), {340, 92, 109, 17});
}

void TfrmMain::CreateTestGroup()
{
    QWidget *g = grbTestovi;
    // The escape is decoded as UTF-8, so the compiler must also store narrow literals as UTF-8 for
    // the letter to come out right.
    const QString alpha = QString::fromUtf8("\u03b1:");
    Label6 = MakeLabel(g, "Label6", alpha, 96, 16);
    Label8 = MakeZeroPointLabel(g, "Label8", 108);
    // Starts 8 pixels right of its "0." label, just as medtAlfaZ does at 292 after 284; move a
    // label and its edit together.
    medtAlfaR = MakeAlphaEdit(g, "medtAlfaR", tr("alfa tacaka rasta"), 116);
    Label4 = MakeLabel(g, "Label4", alpha, 272, 16);
    Label7 = MakeZeroPointLabel(g, "Label7", 284);
    medtAlfaZ = MakeAlphaEdit(g, "medtAlfaZ", tr("alfa tacaka zaokreta"), 292);
    Label1 = MakeLabel(g, "Label1", tr("m:"), 452, 16);
    medtK = MakeSpinEdit(g, "medtK", "m", {5, 500, 10, 50}, 3, {468, 12, 46, 22});
}

void TfrmMain::CreateBottomPanel()
{
    grbOsnovniPodaci = new QGroupBox(tr("Osnovne karakteristike serije"), pnlBottom);
    grbOsnovniPodaci->setObjectName(QStringLiteral("grbOsnovniPodaci"));
    grbOsnovniPodaci->setFixedHeight(44);
    Panel1 = MakePanel(pnlBottom, "Panel1", false);
    Panel1->setFixedHeight(7);
    grbRezultati = new QGroupBox(tr("Rezultati testiranja vremenske serije"), pnlBottom);
    grbRezultati->setObjectName(QStringLiteral("grbRezultati"));
    grbRezultati->setFixedHeight(84);

    // All three are aligned to the bottom edge; the layout already keeps off the bevel.
    auto *layout = new QVBoxLayout(pnlBottom);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    // The fixed heights below come to 44 + 7 + 84 = 135 of the panel's 145 pixels; this stretch
    // takes up what is left, above them.
    layout->addStretch(1);
    layout->addWidget(grbOsnovniPodaci);
    layout->addWidget(Panel1);
    layout->addWidget(grbRezultati);

    // The labels are placed by hand inside their group boxes, with no layout, so a longer text
    // does not push its neighbour aside: lblObim has 132 pixels before lblMinMax begins.
    lblObim = MakeResultLabel(grbOsnovniPodaci, "lblObim", 8, 20, false);
    lblMinMax = MakeResultLabel(grbOsnovniPodaci, "lblMinMax", 140, 20, false);
    lblSredina = MakeResultLabel(grbOsnovniPodaci, "lblSredina", 344, 20, false);
    const QColor black(0, 0, 0), navy(0, 0, 128);
    lblTrendS = MakeResultLabel(grbRezultati, "lblTrendS", 8, 20, true, black);
    lblTrend = MakeResultLabel(grbRezultati, "lblTrend", 272, 20, true, navy);
    lblSezonskaS = MakeResultLabel(grbRezultati, "lblSezonskaS", 8, 40, true, black);
    lblSezonska = MakeResultLabel(grbRezultati, "lblSezonska", 272, 40, true, navy);
    // No colour is passed, so this line has the larger font but follows the palette.
    lblCiklicneK = MakeResultLabel(grbRezultati, "lblCiklicneK", 8, 60, true);
}

void TfrmMain::CreateChart()
{
    // The view is given both series once, here; RefreshChart later hands it no data and just asks
    // it to refresh.
    Chart = new slc::SeriesChartView(Series1, Series2, pnlClient);
    Chart->setObjectName(QStringLiteral("Chart"));
    Chart->setAccessibleName(tr("Grafik serije"));
    ChartSeries1 = Chart->ValuesLine();
    ChartSeries2 = Chart->AverageLine();
    auto *layout = new QVBoxLayout(pnlClient);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(Chart);
}

void TfrmMain::CreateMenu()
{
    MainMenu = menuBar();
    MainMenu->setObjectName(QStringLiteral("MainMenu"));
    Podaci1 = MainMenu->addMenu(tr("Serija"));
    Podaci1->setObjectName(QStringLiteral("Podaci1"));
    Novi1 = MakeAction(Podaci1, "Novi1", tr("Nova"), Qt::CTRL | Qt::Key_N);
    Otvori1 = MakeAction(Podaci1, "Otvori1", tr("Otvori"), Qt::CTRL | Qt::Key_O);
    Prikazi1 = MakeAction(Podaci1, "Prikazi1", tr("Izmena"), Qt::CTRL | Qt::Key_E);
    Snimi1 = MakeAction(Podaci1, "Snimi1", tr("Snimi"), Qt::CTRL | Qt::Key_S);
    Uvezi1 = MakeAction(Podaci1, "Uvezi1", tr("Uvezi podatke..."), Qt::CTRL | Qt::Key_I);
    Testiranja1 = MainMenu->addMenu(tr("Testiranja"));
    Testiranja1->setObjectName(QStringLiteral("Testiranja1"));
    Testiraj = MakeAction(Testiranja1, "Testiraj", tr("Testiraj"), Qt::CTRL | Qt::Key_T);
    // A disabled action ignores its shortcut too, so Ctrl+T does nothing until EnableAnalysis.
    Testiraj->setEnabled(false);
    Pokretnasredina1 = MakeAction(Testiranja1, "Pokretnasredina1",
                                  tr("Pokretna sredina"), Qt::CTRL | Qt::Key_M);
    Pokretnasredina1->setEnabled(false);
    Detaljitestiranja1 = MakeAction(Testiranja1, "Detaljitestiranja1",
                                    tr("Detalji testiranja..."), Qt::CTRL | Qt::Key_D);
    Detaljitestiranja1->setEnabled(false);
    // Sits directly on the menu bar, so one click triggers it. MakeAction takes a QMenu, which the
    // bar is not, hence the name and shortcut are set by hand.
    Izlaz1 = MainMenu->addAction(tr("Izlaz"));
    Izlaz1->setObjectName(QStringLiteral("Izlaz1"));
    Izlaz1->setShortcut(Qt::CTRL | Qt::Key_Q);
}

void TfrmMain::SetTabOrder()
{
    // The tool panel's order, with the group box's own three edits at its place (8).
    const std::array<QWidget *, 17> chain = {
        btnNew, btnSredine, btnLoad, btnTestiraj, btnGenerator, cmbPodaci, btnShow, btnSave,
        medtK, medtAlfaZ, medtAlfaR, chbTestTZ, chbTestTR, chbTestCK, speK, speOBIM, speSum};
    // Each call places one widget right after its predecessor, so the chain is linked from the
    // front. The array's size is written out: removing an entry without lowering it would leave a
    // null pointer at the end.
    for (std::size_t i = 1; i < chain.size(); ++i)
        setTabOrder(chain[i - 1], chain[i]);
    // The chart takes the focus after every control of the panels, for its keyboard menu.
    setTabOrder(chain.back(), Chart);
}

void TfrmMain::BindCommands()
{
    // One row per command. The button and the item hold which member to use, not the widget
    // itself, so the table can be constant; a null means the command has no such control.
    struct Command {
        QPushButton *TfrmMain::*button;
        QAction *TfrmMain::*item;
        void (TfrmMain::*handler)();
    };
    static constexpr Command commands[] = {
        {&TfrmMain::btnNew, &TfrmMain::Novi1, &TfrmMain::btnNewClick},
        {&TfrmMain::btnLoad, &TfrmMain::Otvori1, &TfrmMain::btnLoadClick},
        {&TfrmMain::btnShow, &TfrmMain::Prikazi1, &TfrmMain::btnShowClick},
        {&TfrmMain::btnSave, &TfrmMain::Snimi1, &TfrmMain::btnSaveClick},
        {&TfrmMain::btnGenerator, nullptr, &TfrmMain::btnGeneratorClick},
        {&TfrmMain::btnTestiraj, &TfrmMain::Testiraj, &TfrmMain::btnTestirajClick},
        {&TfrmMain::btnSredine, &TfrmMain::Pokretnasredina1, &TfrmMain::btnSredineClick},
        {nullptr, &TfrmMain::Izlaz1, &TfrmMain::Izlaz1Click},
        {nullptr, &TfrmMain::Detaljitestiranja1, &TfrmMain::Detaljitestiranja1Click},
        {nullptr, &TfrmMain::Uvezi1, &TfrmMain::Uvezi1Click},
    };
    for (const Command &command : commands) {
        // Button and menu item share this one path. A handler connected directly would skip the
        // refresh and the failure status that RunCommand adds.
        const auto run = [this, handler = command.handler] { RunCommand(handler); };
        // The member pointers are read now, so the controls and menus must have been created
        // before this runs.
        if (command.button)
            connect(this->*command.button, &QPushButton::clicked, this, run);
        if (command.item)
            connect(this->*command.item, &QAction::triggered, this, run);
    }
}

void TfrmMain::RunCommand(void (TfrmMain::*handler)())
{
    // A lambda cannot be taken for a member pointer, so this reaches the overload below and not
    // itself.
    RunCommand([this, handler] { (this->*handler)(); });
}

void TfrmMain::RunCommand(const std::function<void()> &command)
{
    // Puts the former value back on every way out, an exception included. When one command runs
    // inside another, the flag therefore stays true until the outer one ends.
    const QScopedValueRollback running(m_commandRunning, true);
    // Cleared first, so the failure text of an earlier command cannot turn up under this one.
    m_failureStatus.clear();
    bool completed = false;
    const auto run = [&] {
        command();
        // Reached only when the command returns normally; an exception leaves the flag false for
        // the closing step below.
        completed = true;
    };
    slc::RunCommand(run, [this, &completed] {
        // A command that failed without leaving a text does not touch the status line here.
        if (!completed && !m_failureStatus.isEmpty())
            SetStatus(m_failureStatus);
        RefreshChart();
        RefreshResultMarks();
        // Laid out and painted now: an error box of the command would otherwise stand over
        // labels still sized for their old texts until it is closed.
        for (QLabel *label : ResultLabels()) {
            // Only the size changes; the top-left corner stays where MakeLabel put it.
            label->adjustSize();
            if (label->isVisible())
                label->repaint();
        }
        RefreshDetails();
    });
}

std::array<QLabel *, slc::ResultLineCount> TfrmMain::ResultLabels() const
{
    // One label for each result line. If ResultLineCount grows and no label is added here, the
    // last entry is null, and the loops in RunCommand and FormCreate would follow it.
    return {lblObim, lblMinMax, lblSredina, lblTrendS, lblTrend, lblSezonskaS, lblSezonska,
            lblCiklicneK};
}

void TfrmMain::FormCreate()
{
    for (QLabel *label : ResultLabels())
        label->setText(QString());
    cmbPodaci->setCurrentIndex(0);
}

void TfrmMain::EnableAnalysis()
{
    // Buttons and menu items are separate objects with no shared state, so both have to be
    // switched. Calling this again changes nothing, and nothing in it disables them.
    Testiraj->setEnabled(true);
    Pokretnasredina1->setEnabled(true);
    btnTestiraj->setEnabled(true);
    btnSredine->setEnabled(true);
    Detaljitestiranja1->setEnabled(true);
    for (QAction *item : TransformActions())
        item->setEnabled(true);
    // The menu is enabled as well as its items, since a disabled menu could not be opened to reach
    // them.
    Transformacije1->setEnabled(true);
}

void TfrmMain::Izlaz1Click()
{
    // Takes the same way as the window's own close button, through the close event; if that event
    // is refused, the window stays open.
    close();
}

void TfrmMain::RefreshChart()
{
    // RunCommand calls this after each command, failed ones included, so a handler run through it
    // need not redraw the chart itself.
    Chart->Refresh();
}
