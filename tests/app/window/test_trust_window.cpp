// Results a user can trust at a glance: results of another series greyed with their notice, the
// status line and the title, the ties warning and the verdicts' figures.
#include "serieswindowfixture.h"

#include "app/editor/udata.h"

#include <QAbstractItemView>
#include <QCheckBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QStatusBar>
#include <QImage>
#include <algorithm>
#include <cmath>
#include <map>
#include <cstdio>

namespace {

const QString Stale = "Rezultat se odnosi na prethodnu seriju; pokrenite Testiraj";
const QString AlphaStale = "Rezultat je dobijen pri drugom alfa; pokrenite Testiraj";
const QString LagStale = "Rezultat je dobijen pri drugom m; pokrenite Testiraj";
const QString Caption = "Analiza slucajnosti vremenske serije";
const QString Rule = "DA kada je 0.5 - integral od 0 do |z| manje od alfa; to je priblizno "
                     "jednostrana p-vrednost, dvostrana je dvostruko veca";

// A series file: the header line, then one value a line.
std::string FileText(const std::string &header, const std::vector<double> &values)
{
    std::string text = header + "\r\n";
    for (double value : values) {
        char buffer[32];
        std::snprintf(buffer, sizeof buffer, "%.10g", value);
        text += std::string(buffer) + "\r\n";
    }
    return text;
}

std::vector<double> Wave(int n, double phase)
{
    std::vector<double> values;
    for (int i = 0; i < n; ++i)
        values.push_back(std::round(1e6 * std::sin(0.7 * i + phase)) / 1e6);
    return values;
}

class TrustWindowTest : public SeriesWindowTest {
protected:
    std::array<QString, slc::ResultLineCount> Texts() const
    {
        std::array<QString, slc::ResultLineCount> texts;
        const auto labels = window.ResultLabels();
        for (std::size_t i = 0; i < labels.size(); ++i)
            texts[i] = labels[i]->text();
        return texts;
    }
    // 'e' for an enabled label, 'd' for a disabled one, '-' for an empty one, in the labels' order.
    std::string Marks() const
    {
        std::string marks;
        for (QLabel *label : window.ResultLabels())
            marks += label->text().isEmpty() ? '-' : label->isEnabled() ? 'e' : 'd';
        return marks;
    }
    QString Status() const { return window.StatusText->text(); }
};

TEST_F(TrustWindowTest, TheStatusLineIsBelowTheDescribedClientArea)
{
    ASSERT_TRUE(ready);
    EXPECT_EQ(window.centralWidget()->size(), QSize(605, 417));
    EXPECT_TRUE(window.statusBar()->isVisible());
    EXPECT_EQ(window.statusBar()->geometry().top(), window.centralWidget()->geometry().bottom() + 1);
    EXPECT_EQ(window.windowTitle(), Caption);
    EXPECT_EQ(Status(), QString());
    // A long text does not widen the window.
    window.SetStatus(QString(400, QLatin1Char('x')));
    QTest::qWait(0);
    EXPECT_EQ(window.width(), 605);
}

TEST_F(TrustWindowTest, ResultsOfAnotherSeriesAreGreyedUntilTheyDescribeItAgain)
{
    ASSERT_TRUE(ready);
    const QString first = WriteFile("serija.txt", FileText("2.1", Wave(60, 0)));
    const QString second = WriteFile("druga.txt", FileText("Mesecne vrednosti", Wave(80, 1)));

    Click(window.btnGenerator);
    EXPECT_EQ(Status(), "Simulirano 500 vrednosti: Slucajna");
    EXPECT_EQ(window.windowTitle(), Caption);
    Click(window.btnTestiraj);
    EXPECT_EQ(Status(), "Testiranje zavrseno");
    EXPECT_EQ(Marks(), "eeeeeeee");
    const auto simulated = Texts();

    // Another series: the texts stay, greyed, each with the notice first.
    Open(first);
    EXPECT_EQ(Status(), "Otvoren fajl serija.txt: 60 vrednosti (prvi red preskocen kao zaglavlje: "
                        "\"2.1\"). Serija je izmenjena posle testiranja");
    EXPECT_EQ(window.windowTitle(), Caption + QString::fromUtf8(" \u2014 serija.txt"));
    EXPECT_EQ(Texts(), simulated);
    EXPECT_EQ(Marks(), "dddddddd");
    for (QLabel *label : window.ResultLabels())
        EXPECT_EQ(label->toolTip().section(QLatin1Char('\n'), 0, 0), Stale) << label->objectName().toStdString();
    EXPECT_EQ(window.lblObim->toolTip(), Stale + "\nObim uzorka (n): 500");

    Click(window.btnTestiraj);
    EXPECT_EQ(Marks(), "eeeeeeee");
    EXPECT_EQ(window.lblObim->text(), "Obim uzorka (n): 60");
    const auto opened = Texts();

    // A run that fails at the cyclic correlation writes all but its label: exactly that one is
    // greyed.
    Open(second);
    EXPECT_EQ(Status(), "Otvoren fajl druga.txt: 80 vrednosti. Serija je izmenjena posle testiranja");
    window.medtK->SetText("99");
    Click(window.btnTestiraj);
    EXPECT_EQ(Errors(), std::vector<std::string>{"List index out of bounds (80)"});
    EXPECT_EQ(Status(), "Testiranje prekinuto greskom");
    EXPECT_EQ(Marks(), "eeeeeeed");
    EXPECT_EQ(window.lblCiklicneK->text(), opened[7]);

    // Back to the first file's values and its lag: its cyclic correlation describes it again.
    Open(first);
    EXPECT_EQ(Marks(), "dddddddd");
    window.medtK->SetText("50");
    EXPECT_EQ(Marks(), "ddddddde");
    Retype(window.medtK, "51");
    EXPECT_EQ(Marks(), "dddddddd");
    window.medtK->SetText("50");
    Click(window.btnTestiraj);
    EXPECT_EQ(Texts(), opened);
    EXPECT_EQ(Marks(), "eeeeeeee");

    // A verdict follows its alpha; the size and the statistics do not.
    window.medtAlfaR->SetText("10");
    EXPECT_EQ(Marks(), "eeeedeee");
    window.medtAlfaR->SetText("05");
    EXPECT_EQ(Marks(), "eeeeeeee");

    // An edit after the test.
    WhenEditorOpens([&] {
        TypeIntoCell(1, "7");
        Click(Editor().btnOk);
    });
    Click(window.btnShow);
    EXPECT_EQ(Status(), "Serija je izmenjena posle testiranja");
    EXPECT_EQ(Marks(), "dddddddd");
    EXPECT_EQ(window.windowTitle(), Caption);
}

TEST_F(TrustWindowTest, TheMovingAverageLegendFollowsItsSeries)
{
    ASSERT_TRUE(ready);
    MakeEarlierSeries();
    EXPECT_TRUE(window.AverageCurrent());
    EXPECT_EQ(Status(), "Pokretna sredina izracunata, k = 5");
    WhenEditorOpens([&] {
        TypeIntoCell(1, "9");
        Click(Editor().btnOk);
    });
    Click(window.btnShow);
    ASSERT_GT(window.Series2.Count(), 0u);
    EXPECT_FALSE(window.AverageCurrent());
    // The same values typed back: the average describes the series again.
    WhenEditorOpens([&] {
        TypeIntoCell(1, "0");
        Click(Editor().btnOk);
    });
    Click(window.btnShow);
    EXPECT_TRUE(window.AverageCurrent());
    Retype(window.speK, "7");
    EXPECT_FALSE(window.AverageCurrent());
}

TEST_F(TrustWindowTest, StatusOfEachOpenAndTheFailedLine)
{
    ASSERT_TRUE(ready);
    struct Case {
        const char *name;
        std::string bytes;
        QString status;
        std::string error;
    };
    const Case cases[] = {
        {"bez.txt", "Vrednosti\r\n1\r\n2\r\n", "Otvoren fajl bez.txt: 2 vrednosti", ""},
        {"broj.txt", " 7 \r\n1\r\n", "Otvoren fajl broj.txt: 1 vrednosti (prvi red preskocen kao zaglavlje: \" 7 \")", ""},
        {"los.txt", "\r\n1\r\n[x\r\n\r\n2\r\nabc\r\n3\r\n", "Fajl los.txt nije otvoren: red 6",
         "'abc' is not a valid floating point value."},
        // UTF-8 bytes of "Čačak" are quoted as those letters.
        {"utf8.txt", "\r\n1\r\n\xC4\x8C" "a\xC4\x8D" "ak\r\n", "Fajl utf8.txt nije otvoren: red 3",
         "'\xC4\x8C" "a\xC4\x8D" "ak' is not a valid floating point value."},
        // Bytes that are no UTF-8 stay one character each.
        {"latin1.txt", "\r\n\xE8\r\n", "Fajl latin1.txt nije otvoren: red 2",
         "'\xC3\xA8' is not a valid floating point value."},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        user.Clear();
        Open(WriteFile(c.name, c.bytes));
        EXPECT_EQ(Status(), c.status);
        EXPECT_EQ(Errors(), c.error.empty() ? std::vector<std::string>{} : std::vector<std::string>{c.error});
    }
    user.Clear();
    Open(folder.filePath("nema.txt"));
    EXPECT_EQ(Status(), "Fajl nema.txt nije otvoren");
    // The series of broj.txt is still the one shown, and its name in the title.
    EXPECT_EQ(window.windowTitle(), Caption + QString::fromUtf8(" \u2014 broj.txt"));
}

TEST_F(TrustWindowTest, TheTitleNamesTheFileTheSeriesWasSavedTo)
{
    ASSERT_TRUE(ready);
    Click(window.btnGenerator);
    EXPECT_EQ(window.windowTitle(), Caption);
    Save(folder.filePath("snimljena.txt"));
    EXPECT_EQ(window.windowTitle(), Caption + QString::fromUtf8(" \u2014 snimljena.txt"));
    EXPECT_EQ(Status(), "Snimljen fajl snimljena.txt: 500 vrednosti");
    Click(window.btnGenerator);
    EXPECT_EQ(window.windowTitle(), Caption);
}

TEST_F(TrustWindowTest, ManyTiesAreFlaggedBesideTheVerdicts)
{
    ASSERT_TRUE(ready);
    // 200 counts from 0 to 4 by a fixed linear congruential rule.
    std::vector<double> counts;
    unsigned state = 12345;
    for (int i = 0; i < 200; ++i) {
        state = state * 1103515245u + 12345u;
        counts.push_back((state >> 16) % 5);
    }
    int equal = 0;
    for (std::size_t i = 1; i < counts.size(); ++i)
        equal += counts[i] == counts[i - 1];
    ASSERT_GT(equal * 20, 199);
    const QString warning = QString("Mnogo jednakih suseda (%1 od 199): test rasta i test tacaka "
                                    "zaokreta ovde nisu pouzdani; vidi Detalji testiranja").arg(equal);

    Open(WriteFile("brojevi.txt", FileText("", counts)));
    Click(window.btnTestiraj);
    EXPECT_TRUE(window.TiesWarning->isVisible());
    EXPECT_TRUE(window.TiesWarning->isEnabled());
    EXPECT_EQ(window.TiesWarning->parentWidget(), window.grbRezultati);
    EXPECT_EQ(window.TiesWarning->toolTip(), warning);
    EXPECT_EQ(Status(), "Testiranje zavrseno. " + warning);

    Open(WriteFile("talas.txt", FileText("", Wave(200, 0))));
    EXPECT_FALSE(window.TiesWarning->isEnabled());
    EXPECT_EQ(window.TiesWarning->toolTip(), Stale + "\n" + warning);
    Click(window.btnTestiraj);
    EXPECT_FALSE(window.TiesWarning->isVisible());
    EXPECT_EQ(Status(), "Testiranje zavrseno");
}

TEST_F(TrustWindowTest, VerdictsAndAlphaFieldsExplainTheirFigures)
{
    ASSERT_TRUE(ready);
    // Each tooltip says first what its control does, then its figures.
    const QString alphaR = TfrmMain::ControlHint(QStringLiteral("medtAlfaR")) + "\n";
    const QString alphaZ = TfrmMain::ControlHint(QStringLiteral("medtAlfaZ")) + "\n";
    const QString verdictR = TfrmMain::ControlHint(QStringLiteral("lblTrend")) + "\n";
    const QString verdictZ = TfrmMain::ControlHint(QStringLiteral("lblSezonska")) + "\n";
    EXPECT_EQ(window.medtAlfaR->toolTip(), alphaR + Rule);
    Open(WriteFile("sest.txt", FileText("", {1, 3, 2, 4, 3, 5})));
    window.chbTestCK->setChecked(false);
    Click(window.btnTestiraj);
    ASSERT_EQ(window.lblTrend->text(), "Trend: NE");
    ASSERT_EQ(window.lblSezonska->text(), "Sezonska: NE");
    // Rn = 0.5 / sqrt(7/12), Zn = (4 - 8/3) / sqrt(67/90); the window's integral is the midpoint
    // rule of step 0.001 over the midpoints below |z|:
    // python3 -c "import math; f=lambda x: sum(math.exp(-((i+.5)*.001)**2/2) for i in
    // range(int(x/.001+.5)))*.001/math.sqrt(2*math.pi); rn=0.5/(7/12)**.5; zn=(4-8/3)/(67/90)**.5;
    // print('%.6g %.6g' % (.5-f(rn), .5-f(zn)))"                 gives 0.256234 0.0611731
    // python3 -c "from scipy.stats import norm; rn=0.5/(7/12)**.5; zn=(4-8/3)/(67/90)**.5;
    // print('%.6g %.6g' % (2*norm.sf(rn), 2*norm.sf(zn)))"     gives 0.512691 0.122265
    const QString trend = "0.5 - integral od 0 do |z| = 0.256234 (|z| = 0.654654)\n"
                          "Dvostrana p-vrednost normalne raspodele = 0.512691\n" + Rule;
    const QString seasonal = "0.5 - integral od 0 do |z| = 0.0611731 (|z| = 1.54533)\n"
                             "Dvostrana p-vrednost normalne raspodele = 0.122265\n" + Rule;
    EXPECT_EQ(window.lblTrend->toolTip(), verdictR + trend);
    EXPECT_EQ(window.lblSezonska->toolTip(), verdictZ + seasonal);
    EXPECT_EQ(window.medtAlfaR->toolTip(), alphaR + trend);
    EXPECT_EQ(window.medtAlfaZ->toolTip(), alphaZ + seasonal);
    EXPECT_EQ(window.lblTrendS->toolTip(), TfrmMain::ControlHint(QStringLiteral("lblTrendS")));

    // Stale: the notice first, then the hint and the figures; the alpha field keeps the rule alone.
    window.medtAlfaR->SetText("30");
    EXPECT_EQ(window.lblTrend->toolTip(), AlphaStale + "\n" + verdictR + trend);
    EXPECT_EQ(window.medtAlfaR->toolTip(), alphaR + Rule);
    EXPECT_EQ(window.medtAlfaZ->toolTip(), alphaZ + seasonal);
}

// The colour of a label's text as drawn: of the pixels that differ most from the background (the
// colour most of the label shows), the one a stroke covers fully.
QColor DrawnTextColour(QWidget *label)
{
    const QImage image = label->grab().toImage().convertToFormat(QImage::Format_RGB32);
    std::map<QRgb, int> counts;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            ++counts[image.pixel(x, y)];
    const QRgb background = std::max_element(counts.begin(), counts.end(), [](const auto &a, const auto &b) {
                                return a.second < b.second;
                            })->first;
    const auto distance = [background](QRgb c) {
        return std::abs(qRed(c) - qRed(background)) + std::abs(qGreen(c) - qGreen(background))
             + std::abs(qBlue(c) - qBlue(background));
    };
    QRgb text = background;
    for (const auto &[colour, count] : counts)
        if (distance(colour) > distance(text))
            text = colour;
    return QColor(text);
}

int Distance(const QColor &a, const QColor &b)
{
    return std::abs(a.red() - b.red()) + std::abs(a.green() - b.green()) + std::abs(a.blue() - b.blue());
}

// Every label that a change greys is drawn in the palette's disabled text colour, whatever its
// own colour and font while current; a result current again gets its own colour back. The
// notice says what changed: the series wins over an alpha or m.
TEST_F(TrustWindowTest, StaleResultsAreDrawnInTheDisabledColourWithTheirNotice)
{
    ASSERT_TRUE(ready);
    const QString first = WriteFile("prva.txt", FileText("", Wave(60, 0)));
    const QColor navy(0, 0, 128), black(0, 0, 0);
    Open(first);
    Click(window.btnTestiraj);
    ASSERT_EQ(Marks(), "eeeeeeee");
    const QColor disabled = window.palette().color(QPalette::Disabled, QPalette::WindowText);
    ASSERT_NE(disabled, black);
    std::map<QLabel *, QColor> current;
    for (QLabel *label : window.ResultLabels())
        current[label] = DrawnTextColour(label);
    EXPECT_EQ(current[window.lblTrend], navy);
    EXPECT_EQ(current[window.lblSezonska], navy);
    EXPECT_EQ(current[window.lblTrendS], black);
    EXPECT_EQ(current[window.lblSezonskaS], black);

    const auto expectDrawn = [&](const char *marks) {
        for (QLabel *label : window.ResultLabels()) {
            SCOPED_TRACE(label->objectName().toStdString());
            const QColor drawn = DrawnTextColour(label);
            const QColor expected = label->isEnabled() ? current[label] : disabled;
            // A thin stroke may cover no pixel fully, so its darkest pixel lies a shade off.
            EXPECT_LE(Distance(drawn, expected), 12) << drawn.name().toStdString() << " for "
                                                     << expected.name().toStdString();
        }
        EXPECT_EQ(Marks(), marks);
    };
    const auto notices = [&] {
        std::vector<QString> texts;
        for (QLabel *label : {window.lblTrend, window.lblSezonska, window.lblCiklicneK})
            texts.push_back(label->isEnabled() ? QString() : label->toolTip().section(QLatin1Char('\n'), 0, 0));
        return texts;
    };

    // An alpha, then m: only the results that depend on it.
    window.medtAlfaR->SetText("10");
    expectDrawn("eeeedeee");
    EXPECT_EQ(notices(), (std::vector<QString>{AlphaStale, "", ""}));
    window.medtAlfaZ->SetText("20");
    Retype(window.medtK, "7");
    expectDrawn("eeeededd");
    EXPECT_EQ(notices(), (std::vector<QString>{AlphaStale, AlphaStale, LagStale}));
    // Another series as well: its notice wins.
    Click(window.btnGenerator);
    expectDrawn("dddddddd");
    EXPECT_EQ(notices(), (std::vector<QString>{Stale, Stale, Stale}));
    EXPECT_EQ(Status(), "Simulirano 500 vrednosti: Slucajna. Serija je izmenjena posle testiranja");
    // Back to the series tested, with the settings still changed: the status says which.
    window.Ponisti1->trigger();
    expectDrawn("eeeededd");
    EXPECT_EQ(Status(), "Ponisti simulaciju: uradjeno. " + AlphaStale);
    window.medtAlfaR->SetText("05");
    window.medtAlfaZ->SetText("05");
    window.medtK->SetText("50");
    expectDrawn("eeeeeeee");
}

// The basic characteristics show five places; their tooltips every digit of the series.
TEST_F(TrustWindowTest, TheBasicCharacteristicsShowTheirFullValuesInTheTooltip)
{
    ASSERT_TRUE(ready);
    // Binary fractions, so that every figure is exact: the mean is 119.0625 / 4.
    Open(WriteFile("cetiri.txt", FileText("", {116.3125, 0.5, 2.25, 0.0})));
    Click(window.btnTestiraj);
    const auto tip = [](QLabel *label, const QString &full) {
        const QString hint = TfrmMain::ControlHint(label->objectName());
        return hint.isEmpty() ? full : hint + "\n" + full;
    };
    EXPECT_EQ(window.lblMinMax->text(), "Min: 0.00000    Max: 116.31000");
    EXPECT_EQ(window.lblMinMax->toolTip(), tip(window.lblMinMax, "Min: 0    Max: 116.3125"));
    EXPECT_EQ(window.lblSredina->text(), "Srednja vrednost serije: 29.76600");
    EXPECT_EQ(window.lblSredina->toolTip(), tip(window.lblSredina, "Srednja vrednost serije: 29.765625"));
    EXPECT_EQ(window.lblObim->toolTip(), tip(window.lblObim, "Obim uzorka (n): 4"));
}

TEST_F(TrustWindowTest, TheModelBoxShowsTheBeginningAndAWideList)
{
    ASSERT_TRUE(ready);
    window.cmbPodaci->setCurrentIndex(3);
    EXPECT_EQ(window.cmbPodaci->lineEdit()->cursorPosition(), 0);
    window.cmbPodaci->showPopup();
    const int needed = window.cmbPodaci->view()->fontMetrics().horizontalAdvance("Sinus + trend + sum");
    EXPECT_GT(window.cmbPodaci->view()->width(), needed);
    window.cmbPodaci->hidePopup();
    EXPECT_EQ(window.cmbPodaci->geometry(), QRect(416, 36, 105, 21));
}

} // namespace
