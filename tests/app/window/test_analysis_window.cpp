// "Testiraj" and "Pokretna sredina" driven from the window: the labels, the chart's second series
// and the error boxes the user sees.
#include "mainwindowfixture.h"

#include <QAction>
#include <QCheckBox>
#include <QLabel>
#include <QLineSeries>
#include <QPushButton>

#include <array>
#include <vector>

namespace {

class AnalysisWindowTest : public MainWindowTest {
protected:
    // Puts a series in the store as a completed replacement leaves it, analysis enabled.
    void Load(const std::vector<double> &values)
    {
        window.Series1.ClearPoints();
        window.Series2.ClearPoints();
        for (std::size_t i = 0; i < values.size(); ++i)
            window.Series1.AppendPoint(static_cast<double>(i), slc::Real6(values[i]).ToDouble());
        window.SeriesLength = static_cast<std::uint16_t>(values.size());
        window.EnableAnalysis();
    }

    void LoadRamp(int n)
    {
        std::vector<double> values;
        for (int i = 1; i <= n; ++i)
            values.push_back(i);
        Load(values);
    }

    // The captions in the order the run writes them.
    std::array<QString, 8> Labels() const
    {
        return {window.lblObim->text(), window.lblSredina->text(), window.lblMinMax->text(),
                window.lblSezonska->text(), window.lblSezonskaS->text(), window.lblTrend->text(),
                window.lblTrendS->text(), window.lblCiklicneK->text()};
    }

    static std::array<QString, 8> Captions(std::array<const char *, 8> texts)
    {
        std::array<QString, 8> captions;
        for (std::size_t i = 0; i < texts.size(); ++i)
            captions[i] = QString::fromUtf8(texts[i]);
        return captions;
    }

    QList<QPointF> AverageShown() const { return window.ChartSeries2->points(); }

    // Turns a check box off or on with the mouse.
    static void Toggle(QCheckBox *box) { QTest::mouseClick(box, Qt::LeftButton, {}, QPoint(4, box->height() / 2)); }
};

// 1 .. 10 with alpha "05": Zn = -4.420632 and Rn = 4.700097 give verdicts; Cm per lag.
const std::array<const char *, 8> rampReportLag1 = {
    "Obim uzorka (n): 10", "Srednja vrednost serije: 5.50000", "Min: 1.00000    Max: 10.00000",
    "Sezonska: DA", "Test tacaka zaokreta, Zn = -4.420630", "Trend: Rastuci",
    "Test rasta, Rn = 4.700100", "Test ciklicnih korelacija, Cm = 0.41176"};

} // namespace

TEST_F(AnalysisWindowTest, TestirajButtonReadsTheClampedLag)
{
    ASSERT_TRUE(ready);
    LoadRamp(10);
    // The click moves the focus out of medtK first, which brings 1 up to its minimum 5.
    Retype(window.medtK, QStringLiteral("1"));
    QTest::mouseClick(window.btnTestiraj, Qt::LeftButton);
    EXPECT_EQ(window.medtK->Text(), QStringLiteral("5"));
    auto expected = rampReportLag1;
    expected[7] = "Test ciklicnih korelacija, Cm = -0.72414";   // -105/145
    EXPECT_EQ(Labels(), Captions(expected));
    EXPECT_TRUE(user.events.empty());
}

TEST_F(AnalysisWindowTest, TestirajMenuReadsTheLagAsTyped)
{
    ASSERT_TRUE(ready);
    LoadRamp(10);
    Retype(window.medtK, QStringLiteral("1"));
    window.Testiraj->trigger();
    EXPECT_EQ(Labels(), Captions(rampReportLag1));
    EXPECT_TRUE(user.events.empty());

    // A lag that is no whole number fails at the correlation; the earlier labels are rewritten,
    // the correlation's keeps its text.
    Load({10, 9, 8, 7, 6, 5, 4, 3, 2, 1});
    Retype(window.medtK, QStringLiteral("1.5"));
    window.Testiraj->trigger();
    EXPECT_EQ(user.Errors(), std::vector<QString>{QStringLiteral("'1.5' is not a valid integer value.")});
    auto expected = rampReportLag1;
    expected[5] = "Trend: Opadajuci";
    expected[6] = "Test rasta, Rn = -4.700100";
    EXPECT_EQ(Labels(), Captions(expected));
}

TEST_F(AnalysisWindowTest, FailingCorrelationKeepsItsLabelFromTheRunBefore)
{
    ASSERT_TRUE(ready);
    LoadRamp(10);
    Retype(window.medtK, QStringLiteral("1"));
    window.Testiraj->trigger();

    // The initial lag 50 is not below n = 6.
    Load({1, 3, 2, 4, 3, 5});
    Retype(window.medtK, QStringLiteral("50"));
    QTest::mouseClick(window.btnTestiraj, Qt::LeftButton);
    EXPECT_EQ(user.Errors(), std::vector<QString>{QStringLiteral("List index out of bounds (6)")});
    EXPECT_EQ(Labels(), Captions({"Obim uzorka (n): 6", "Srednja vrednost serije: 3.00000",
                                  "Min: 1.00000    Max: 5.00000", "Sezonska: NE",
                                  "Test tacaka zaokreta, Zn = 1.545330", "Trend: NE",
                                  "Test rasta, Rn = 0.654654",
                                  "Test ciklicnih korelacija, Cm = 0.41176"}));
}

TEST_F(AnalysisWindowTest, EmptySeriesStopsAfterTheSampleSize)
{
    ASSERT_TRUE(ready);
    Load({});
    window.Testiraj->trigger();
    EXPECT_EQ(user.Errors(), std::vector<QString>{QStringLiteral("Invalid floating point operation.")});
    EXPECT_EQ(Labels(), Captions({"Obim uzorka (n): 0", "", "", "", "", "", "", ""}));
}

TEST_F(AnalysisWindowTest, HalfFilledAlphaFieldFailsBeforeItsVerdict)
{
    ASSERT_TRUE(ready);
    LoadRamp(10);
    // The menu leaves the focus in the field, so its mask check does not run first.
    QTest::mouseClick(window.medtAlfaZ, Qt::LeftButton);
    window.medtAlfaZ->setCursorPosition(2);
    QTest::keyClick(window.medtAlfaZ, Qt::Key_Backspace);
    ASSERT_EQ(window.medtAlfaZ->Text(), QStringLiteral("0 "));
    window.Testiraj->trigger();
    EXPECT_EQ(user.Errors(), std::vector<QString>{QStringLiteral("'0 ' is not a valid integer value.")});
    EXPECT_EQ(Labels(), Captions({"Obim uzorka (n): 10", "Srednja vrednost serije: 5.50000",
                                  "Min: 1.00000    Max: 10.00000", "", "", "", "", ""}));
}

TEST_F(AnalysisWindowTest, UncheckedTestsEmptyTheirLabels)
{
    ASSERT_TRUE(ready);
    LoadRamp(10);
    Retype(window.medtK, QStringLiteral("5"));
    QTest::mouseClick(window.btnTestiraj, Qt::LeftButton);
    ASSERT_EQ(window.lblCiklicneK->text(), QStringLiteral("Test ciklicnih korelacija, Cm = -0.72414"));

    for (QCheckBox *box : {window.chbTestTZ, window.chbTestTR, window.chbTestCK})
        Toggle(box);
    ASSERT_FALSE(window.chbTestTZ->isChecked() || window.chbTestTR->isChecked() || window.chbTestCK->isChecked());
    QTest::mouseClick(window.btnTestiraj, Qt::LeftButton);
    EXPECT_EQ(Labels(), Captions({"Obim uzorka (n): 10", "Srednja vrednost serije: 5.50000",
                                  "Min: 1.00000    Max: 10.00000", "", "", "", "", ""}));
    EXPECT_TRUE(user.events.empty());
}

TEST_F(AnalysisWindowTest, PokretnaSredinaButtonDrawsTheClampedWindowOnce)
{
    ASSERT_TRUE(ready);
    LoadRamp(20);
    // The click clamps k = 1 to the minimum 5: windows of 11 values, x = 5 .. 14, y = x + 1.
    Retype(window.speK, QStringLiteral("1"));
    QTest::mouseClick(window.btnSredine, Qt::LeftButton);
    QTest::mouseClick(window.btnSredine, Qt::LeftButton);
    QList<QPointF> expected;
    for (int x = 5; x <= 14; ++x)
        expected.append(QPointF(x, x + 1));
    EXPECT_EQ(AverageShown(), expected);
    EXPECT_EQ(window.Series2.Count(), 10u);
    EXPECT_TRUE(user.events.empty());
}

TEST_F(AnalysisWindowTest, PokretnaSredinaMenuReadsKAsTyped)
{
    ASSERT_TRUE(ready);
    Load({1, 5, 2, 8, 3});
    Retype(window.speK, QStringLiteral("2"));
    window.Pokretnasredina1->trigger();
    // 19/5 rounded to Real6, 3.7999999999992724
    EXPECT_EQ(AverageShown(), (QList<QPointF>{{2, 0x1.e666666666p+1}}));

    LoadRamp(7);
    Retype(window.speK, QStringLiteral("1"));
    window.Pokretnasredina1->trigger();
    EXPECT_EQ(AverageShown(), (QList<QPointF>{{1, 2}, {2, 3}, {3, 4}, {4, 5}, {5, 6}}));
    EXPECT_TRUE(user.events.empty());
}

TEST_F(AnalysisWindowTest, WindowThatDoesNotFitLeavesNoMovingAverage)
{
    ASSERT_TRUE(ready);
    LoadRamp(7);
    Retype(window.speK, QStringLiteral("1"));
    window.Pokretnasredina1->trigger();
    ASSERT_EQ(AverageShown().size(), 5);

    // k = 50 from the button, then k = -1 (65535) from the menu: both read past index 6.
    Retype(window.speK, QStringLiteral("50"));
    QTest::mouseClick(window.btnSredine, Qt::LeftButton);
    EXPECT_TRUE(AverageShown().isEmpty());
    Retype(window.speK, QStringLiteral("1"));
    window.Pokretnasredina1->trigger();
    ASSERT_EQ(AverageShown().size(), 5);
    Retype(window.speK, QStringLiteral("-1"));
    window.Pokretnasredina1->trigger();
    EXPECT_EQ(user.Errors(), (std::vector<QString>{QStringLiteral("List index out of bounds (7)"),
                                                   QStringLiteral("List index out of bounds (7)")}));
    EXPECT_TRUE(AverageShown().isEmpty());
    EXPECT_EQ(window.Series2.Count(), 0u);
}
