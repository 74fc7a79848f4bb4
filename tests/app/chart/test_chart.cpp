// The chart: its look, and one push of each changed store per command.
#include "mainwindowfixture.h"

#include <QAction>
#include <QChart>
#include <QChartView>
#include <QLegend>
#include <QLineSeries>
#include <QValueAxis>
#include <QSignalSpy>

namespace {

// Takes the first axis of that orientation. value(0) gives null for an empty list and qobject_cast
// gives null for another axis class, while the callers use the result unchecked, so the chart must
// have a value axis in each direction.
QValueAxis *Axis(QChart *chart, Qt::Orientation orientation)
{
    return qobject_cast<QValueAxis *>(chart->axes(orientation).value(0));
}

} // namespace

TEST_F(MainWindowTest, ChartShowsTitleLegendAndTheTwoSeries)
{
    QChart *chart = window.Chart->chart();
    EXPECT_EQ(chart->title(), QStringLiteral("TChart"));
    EXPECT_TRUE(chart->legend()->isVisible());
    EXPECT_EQ(chart->legend()->alignment(), Qt::AlignRight);
    // Drawn in the order added, so the moving average lies over the values.
    EXPECT_EQ(chart->series(), (QList<QAbstractSeries *>{window.ChartSeries1, window.ChartSeries2}));
    EXPECT_EQ(window.ChartSeries1->name(), QStringLiteral("Serija"));
    EXPECT_EQ(window.ChartSeries2->name(), QStringLiteral("Sredina"));
    EXPECT_EQ(window.ChartSeries1->pen().color(), QColor(255, 0, 0));
    EXPECT_EQ(window.ChartSeries2->pen().color(), QColor(0, 0, 160));
    EXPECT_FALSE(window.ChartSeries1->pointsVisible());
    EXPECT_FALSE(window.ChartSeries2->pointLabelsVisible());
}

TEST_F(MainWindowTest, ACommandPushesEachChangedStoreOnce)
{
    ASSERT_TRUE(ready);
    // QLineSeries emits pointsReplaced once for a whole replace() and pointAdded for each appended
    // point. One replacement with no additions therefore proves that all points went over in a
    // single call.
    QSignalSpy replaced1(window.ChartSeries1, &QLineSeries::pointsReplaced);
    QSignalSpy replaced2(window.ChartSeries2, &QLineSeries::pointsReplaced);
    QSignalSpy added1(window.ChartSeries1, &QLineSeries::pointAdded);
    // 20000 points, y = (i mod 7) - 3, so y runs from -3 to 3.
    for (int i = 0; i < 20000; ++i)
        window.Series1.AppendPoint(i, i % 7 - 3);
    // The points went straight into the store, so the length is set by hand to agree with them.
    window.SeriesLength = 20000;

    window.Snimi1->trigger();
    EXPECT_EQ(replaced1.count(), 1);
    EXPECT_EQ(replaced2.count(), 0);
    EXPECT_EQ(added1.count(), 0);
    ASSERT_EQ(window.ChartSeries1->count(), 20000);
    // 19999 = 7 * 2857, so the remainder is 0 and the last point has y = -3.
    EXPECT_EQ(window.ChartSeries1->at(19999), QPointF(19999, 19999 % 7 - 3));
    QChart *chart = window.Chart->chart();
    EXPECT_EQ(Axis(chart, Qt::Horizontal)->min(), 0.0);
    EXPECT_EQ(Axis(chart, Qt::Horizontal)->max(), 19999.0);
    EXPECT_EQ(Axis(chart, Qt::Vertical)->min(), -3.0);
    EXPECT_EQ(Axis(chart, Qt::Vertical)->max(), 3.0);

    // Nothing changed: nothing pushed.
    window.Snimi1->trigger();
    EXPECT_EQ(replaced1.count(), 1);

    // Only the moving average changed, and it widens the vertical range.
    window.Series2.AppendPoint(10, 0x1.8p+2);
    // In decimal the two added values are 1.5 * 4 = 6 and -8, which lie on both sides of the first
    // store's -3 to 3.
    window.Series2.AppendPoint(11, -0x1p+3);
    window.Snimi1->trigger();
    EXPECT_EQ(replaced1.count(), 1);
    EXPECT_EQ(replaced2.count(), 1);
    EXPECT_EQ(window.ChartSeries2->points(), (QList<QPointF>{{10, 6}, {11, -8}}));
    // The vertical axis spans both stores together: -3 to 3 and -8 to 6 give -8 to 6.
    EXPECT_EQ(Axis(chart, Qt::Vertical)->min(), -8.0);
    EXPECT_EQ(Axis(chart, Qt::Vertical)->max(), 6.0);

    // Cleared stores leave an empty chart.
    window.Series1.ClearPoints();
    window.Series2.ClearPoints();
    window.RefreshChart();
    EXPECT_EQ(window.ChartSeries1->count(), 0);
    EXPECT_EQ(window.ChartSeries2->count(), 0);
}

// With one point the lowest and highest values coincide in both directions. The axes still need a
// width, so each gets 1 on either side: 0 becomes -1 to 1, and 0x1.4p+2, which is 5, becomes 4 to
// 6.
TEST_F(MainWindowTest, ASingleValueGetsRoomAroundIt)
{
    window.Series1.AppendPoint(0, 0x1.4p+2);
    window.RefreshChart();
    QChart *chart = window.Chart->chart();
    EXPECT_EQ(Axis(chart, Qt::Horizontal)->min(), -1.0);
    EXPECT_EQ(Axis(chart, Qt::Horizontal)->max(), 1.0);
    EXPECT_EQ(Axis(chart, Qt::Vertical)->min(), 4.0);   // 5 - 1
    EXPECT_EQ(Axis(chart, Qt::Vertical)->max(), 6.0);
}
