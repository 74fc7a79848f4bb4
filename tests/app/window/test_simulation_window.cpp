// "Simuliraj seriju" driven from the window: the built-in models, formulas and their failures.
#include "mainwindowfixture.h"
#include "simulation/fixedrandom.h"

#include <QAction>
#include <QLabel>
#include <QLineSeries>
#include <QPushButton>
#include <cmath>

namespace {

class SimulationWindowTest : public MainWindowTest {
protected:
    SimulationWindowTest()
    {
        auto random = std::make_unique<FixedRandom>(std::vector<slc::Extended>{0.5L, 0.25L});
        fixed = random.get();
        window.Random = std::move(random);
    }

    void Simulate() { QTest::mouseClick(window.btnGenerator, Qt::LeftButton); }

    void TypeModel(const QString &text)
    {
        Retype(window.cmbPodaci, text);
    }

    // A series that a failed simulation must leave exactly as it was.
    void MakeEarlierSeries()
    {
        window.Series1.AppendPoint(0, 7);
        window.Series1.AppendPoint(1, 8);
        window.Series2.AppendPoint(0, 7.5);
        window.SeriesLength = 2;
    }
    void ExpectEarlierSeries()
    {
        EXPECT_EQ(window.Series1.YValues(), (std::vector<double>{7, 8}));
        EXPECT_EQ(window.Series2.YValues(), (std::vector<double>{7.5}));
        EXPECT_EQ(window.SeriesLength, 2);
    }

    FixedRandom *fixed = nullptr;
};

TEST_F(SimulationWindowTest, CompletedSimulationFillsTheChartAndEnablesAnalysis)
{
    ASSERT_TRUE(ready);
    window.Series2.AppendPoint(0, 1);   // an older moving average goes away
    Retype(window.speOBIM, "30");       // clamped to 50 when the click moves the focus
    Simulate();
    EXPECT_EQ(window.speOBIM->Text(), "50");
    ASSERT_EQ(window.SeriesLength, 50);
    EXPECT_EQ(window.Series1.Count(), 50u);
    EXPECT_EQ(window.Series2.Count(), 0u);
    EXPECT_EQ(fixed->seeds, 1);
    const QList<QPointF> points = window.ChartSeries1->points();
    ASSERT_EQ(points.size(), 50);
    for (int i = 0; i < 50; ++i) {
        EXPECT_EQ(points[i].x(), i);
        EXPECT_EQ(points[i].y(), i % 2 == 0 ? 0.5 : 0.25);   // "Slucajna" is U itself
    }
    EXPECT_TRUE(window.ChartSeries2->points().isEmpty());
    for (bool enabled : {window.btnTestiraj->isEnabled(), window.btnSredine->isEnabled(),
             window.Testiraj->isEnabled(), window.Pokretnasredina1->isEnabled()})
        EXPECT_TRUE(enabled);
    EXPECT_TRUE(user.events.empty());   // a built-in caption parses without a message
}

TEST_F(SimulationWindowTest, TypedFormulaWithNoise)
{
    ASSERT_TRUE(ready);
    TypeModel("SIN(T)");
    ASSERT_EQ(window.cmbPodaci->ItemIndex(), -1);
    Retype(window.speSum, "0");
    Simulate();
    ASSERT_EQ(window.SeriesLength, 500);
    EXPECT_EQ(window.Series1.PointValue(0), 0.0);
    EXPECT_EQ(window.Series1.PointValue(53), slc::RoundToReal6(std::sin(2.0L)));
    EXPECT_EQ(window.FormulaEvaluator1.Formula(), "sin(t)");
    EXPECT_TRUE(user.events.empty());

    Retype(window.speSum, "9");
    TypeModel("1");
    Simulate();
    // U alternates 0.5 and 0.25: noise 0.225 and 0.1125 over the constant 1.
    EXPECT_EQ(window.Series1.PointValue(0), slc::RoundToReal6(1 + 0.5L * 0.05L * 9));
    EXPECT_EQ(window.Series1.PointValue(1), slc::RoundToReal6(1 + 0.25L * 0.05L * 9));
}

TEST_F(SimulationWindowTest, FailuresLeaveTheEarlierSeries)
{
    ASSERT_TRUE(ready);
    struct Case {
        const char *formula;
        const char *n;
        std::vector<QString> errors;
        std::vector<QString> messages;
    } cases[] = {
        {"1/t", "500", {"Floating point division by zero."}, {}},
        {"ln(t)", "500", {"Floating point division by zero."}, {}},
        {"exp(t)", "2400", {"Floating point overflow."}, {}},
        {"x*t", "500", {"Unknown variable in formula."}, {}},
        // Both writes parse, so the message comes twice; then nothing more is said.
        {"sin(t", "500", {}, {"Error in formula.", "Error in formula."}},
    };
    for (const Case &c : cases) {
        MakeEarlierSeries();
        user.Clear();
        Retype(window.speOBIM, c.n);
        TypeModel(c.formula);
        Simulate();
        EXPECT_EQ(user.Errors(), c.errors) << c.formula;
        EXPECT_EQ(user.Messages(), c.messages) << c.formula;
        ExpectEarlierSeries();
        EXPECT_FALSE(window.btnTestiraj->isEnabled()) << c.formula;
        window.Series1.ClearPoints();
        window.Series2.ClearPoints();
    }
}

TEST_F(SimulationWindowTest, PickingABuiltInModelAgainAfterAFormula)
{
    ASSERT_TRUE(ready);
    TypeModel("sin(t");
    Simulate();
    user.Clear();
    window.cmbPodaci->setCurrentIndex(0);   // chosen from the list
    Simulate();
    EXPECT_TRUE(user.events.empty());
    EXPECT_EQ(window.Series1.PointValue(0), 0.5);
    EXPECT_TRUE(window.btnTestiraj->isEnabled());
}

// The box keeps its one described text; the status line says where in the formula and why.
TEST_F(SimulationWindowTest, FormulaErrorSaysWhereAndWhyInTheStatusLine)
{
    ASSERT_TRUE(ready);
    const struct {
        const char *formula;
        const char *status;
    } cases[] = {
        {"2t+1", "Greska u formuli kod znaka 2: ocekuje se operator"},
        {"sin(t", "Greska u formuli kod znaka 4: zagrada nije zatvorena"},
        {"2*t+", "Greska u formuli na kraju: ocekuje se broj, promenljiva, funkcija ili zagrada"},
        {"t^-1", "Greska u formuli kod znaka 3: posle ^ ocekuje se broj ili promenljiva"},
        {"  ", "Greska u formuli: formula je prazna"},
    };
    for (const auto &c : cases) {
        MakeEarlierSeries();
        user.Clear();
        TypeModel(c.formula);
        QTest::mouseClick(window.btnGenerator, Qt::LeftButton);
        EXPECT_EQ(user.Messages(), std::vector<QString>(2, QStringLiteral("Error in formula."))) << c.formula;
        EXPECT_TRUE(user.Errors().empty()) << c.formula;
        EXPECT_EQ(window.StatusText->text(), QString::fromUtf8(c.status)) << c.formula;
        ExpectEarlierSeries();
        window.Series1.ClearPoints();
        window.Series2.ClearPoints();
    }
    // The next simulation that runs says what it did, with no trace of the fault.
    TypeModel("2*t+1");
    Simulate();
    EXPECT_EQ(window.StatusText->text(), QStringLiteral("Simulirano 500 vrednosti: 2*t+1"));
    // A fault of a later formula is that formula's own.
    TypeModel("(2*t");
    Simulate();
    EXPECT_EQ(window.StatusText->text(), QStringLiteral("Greska u formuli kod znaka 1: zagrada nije zatvorena"));
}

} // namespace
