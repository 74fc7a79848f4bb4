// The chart as a user meets it: one series after another of any range, zoom and pan with the
// mouse, values by pointing, and the data and the picture taken out.
#include "chartinvariants.h"
#include "app/chart/chartscale.h"
#include "mainwindowfixture.h"
#include "numeric/conversions.h"
#include "numeric/real6.h"
#include "series/seriesfile.h"
#include "tests/testsupport.h"

#include <QChart>
#include <QClipboard>
#include <QFile>
#include <QLabel>
#include <QLineSeries>
#include <QMenu>
#include <QPushButton>
#include <QSvgRenderer>
#include <QTemporaryDir>
#include <QToolTip>
#include <QValueAxis>

#include <algorithm>
#include <cmath>
#include <map>
#include <string>
#include <vector>

namespace {

using slctest::SeparatorScope;

using slctest::MostTicks;
using slctest::TickWatch;

// Drives the window as a user would, with queued dialog answers, menu commands and mouse events
// sent to the chart's viewport. The two tick watches listen during the whole test, so a moment
// with too many ticks between two axis changes is caught even if the final state is fine.
class ChartWindowTest : public MainWindowTest {
protected:
    QChart *Plot() const { return window.Chart->chart(); }
    QValueAxis *AxisX() const { return window.Chart->AxisX(); }
    QValueAxis *AxisY() const { return window.Chart->AxisY(); }

    QString WriteSeries(const std::string &name, const std::vector<double> &values)
    {
        // The list starts with an empty entry, so the values begin at lines[1].
        std::vector<std::string> lines{""};
        for (double v : values)
            lines.push_back(slc::ValueToText(v));
        return WriteTestFile(folder, QString::fromStdString(name + ".txt"), slc::SeriesFileText(lines));
    }
    void Open(const QString &path)
    {
        // The answer to the file dialog must be queued before the command runs, because the
        // command asks for it while trigger() is still executing.
        user.openFileNames.push_back(path);
        window.Otvori1->trigger();
    }
    // Typed and started from the menu, so that k below the spin edit's minimum reaches the command.
    void MovingAverage(int k)
    {
        Retype(window.speK, QString::number(k));
        window.Pokretnasredina1->trigger();
    }

    // The viewport pixel of a point of the plane.
    QPoint Pixel(double x, double y) const
    {
        // Goes from the values to the chart, then to the scene, then to the viewport. The result
        // is rounded to a whole pixel and fits only the present axes and layout, so it must be
        // worked out again after a zoom or a resize.
        const QPointF inChart = Plot()->mapToPosition(QPointF(x, y), window.ChartSeries1);
        return window.Chart->mapFromScene(Plot()->mapToScene(inChart));
    }
    // As in Qt's own events, button is the one that changed and held is the set still down
    // afterwards: a press names its button in both, a move only in held, a release only in button.
    // sendEvent returns after the event is handled, so a test can check the result at once.
    void Mouse(QEvent::Type type, QPoint at, Qt::MouseButton button, Qt::MouseButtons held)
    {
        QWidget *viewport = window.Chart->viewport();
        QMouseEvent event(type, at, viewport->mapToGlobal(at), button, held, Qt::NoModifier);
        QApplication::sendEvent(viewport, &event);
    }
    void Drag(Qt::MouseButton button, QPoint from, QPoint to)
    {
        Mouse(QEvent::MouseButtonPress, from, button, button);
        // Two moves, one halfway and one at the end, so that the view sees a movement in progress
        // as with a real mouse and not just a jump to the release point.
        const QPoint middle = (from + to) / 2;
        Mouse(QEvent::MouseMove, middle, Qt::NoButton, button);
        Mouse(QEvent::MouseMove, to, Qt::NoButton, button);
        Mouse(QEvent::MouseButtonRelease, to, button, Qt::NoButton);
    }
    void Wheel(QPoint at, int delta)
    {
        QWidget *viewport = window.Chart->viewport();
        // The distance goes in as the angle, in eighths of a degree: 120 is one notch of an
        // ordinary wheel. The pixel distance stays empty.
        QWheelEvent event(at, viewport->mapToGlobal(at), QPoint(), QPoint(0, delta), Qt::NoButton,
                          Qt::NoModifier, Qt::NoScrollPhase, false);
        QApplication::sendEvent(viewport, &event);
    }

    // Every check that holds after any command, and the most ticks laid out on the way.
    void ExpectChartHolds(const std::string &step)
    {
        // ChartProblem gives an empty text when all holds, so a failure prints what is wrong. The
        // two maxima are never reset within a test: once one is exceeded every later step fails
        // too, and the first step reported is the one to look at.
        EXPECT_EQ(slctest::ChartProblem(window), "") << step;
        EXPECT_LE(watchX.most, MostTicks) << step;
        EXPECT_LE(watchY.most, MostTicks) << step;
    }

    QTemporaryDir folder;
    // The base class has built the window before these members are made, so the axes exist when
    // the watches connect to them.
    TickWatch watchX{window.Chart->AxisX()};
    TickWatch watchY{window.Chart->AxisY()};
};

// The generator is a plain function pointer, so only lambdas without captures fit. Rounding to
// Real6 makes each value one that the program's number type can hold.
std::vector<double> Generate(int n, double (*f)(int))
{
    std::vector<double> values;
    for (int i = 0; i < n; ++i)
        values.push_back(slc::RoundToReal6(f(i)));
    return values;
}

TEST_F(ChartWindowTest, EverySeriesAfterEveryOtherKeepsAFewTicks)
{
    ASSERT_TRUE(ready);
    const double largest = 0x1.fffffffffep126, smallest = 0x1p-128;
    // The kinds differ in size, sign, spread and length, so going from one to another makes the
    // axes change range and step together by many orders of magnitude. That is when an old step
    // could meet a new range and imply a huge number of ticks.
    const std::map<std::string, std::vector<double>> kinds = {
        {"empty", {}},
        {"one value", {3}},
        {"constant", std::vector<double>(100, 7.25)},
        {"tiny", Generate(50, [](int i) { return (i % 7 + 1) * 1e-30; })},
        {"huge", Generate(50, [](int i) { return (i % 2 ? 1 : -1) * (i % 5 + 1) * 1e37; })},
        {"negative", Generate(50, [](int i) { return -5.0 + i % 4; })},
        {"mixed", Generate(50, [](int i) { return (i % 2 ? 1 : -1) * 1e10 * (i % 3); })},
        {"near 1e15", Generate(50, [](int i) { return 1e15 + 2048.0 * (i % 9); })},
        {"extremes", {-largest, smallest, largest, 0}},
        {"65535 values", Generate(65535, [](int i) { return double(i % 100); })},
    };
    std::map<std::string, QString> files;
    for (const auto &[name, values] : kinds)
        files[name] = WriteSeries(name, values);

    // Every ordered pair is run, a kind followed by itself included: ten kinds give 100 pairs.
    for (const auto &[first, a] : files) {
        for (const auto &[second, b] : files) {
            const std::string step = first + " then " + second;
            Open(a);
            ExpectChartHolds(step);
            Open(b);
            ExpectChartHolds(step);
            // A moving average with k = 5 takes 2 * 5 + 1 = 11 values, so shorter series skip it.
            if (window.SeriesLength >= 11) {
                MovingAverage(5);
                ExpectChartHolds(step + ", moving average");
            }
            // Checked inside the loop and fatal, so the first pair that raises an error box is
            // named and the rest do not run.
            ASSERT_TRUE(user.Errors().empty()) << step;
        }
    }
}

TEST_F(ChartWindowTest, AFormulaOfAnotherRangeAfterTheFirst)
{
    ASSERT_TRUE(ready);
    // sin(t) comes back after each group of other formulas, so the chart must also find its way
    // back to an earlier range; "1" gives a range of no height.
    for (const char *formula : {"sin(t)", "sh(t)", "sin(t)", "exp(t)/1e30", "1", "sin(t)"}) {
        Retype(window.cmbPodaci, QString::fromLatin1(formula));
        QTest::mouseClick(window.btnGenerator, Qt::LeftButton);
        ExpectChartHolds(formula);
    }
    EXPECT_TRUE(user.Errors().empty());
}

TEST_F(ChartWindowTest, ZoomPanAndTheWholeSeriesAgain)
{
    ASSERT_TRUE(ready);
    // Sets a definite size, and the later processEvents lets the layout settle, because the pixel
    // positions below depend on both.
    window.resize(900, 600);
    std::vector<double> values;
    for (int i = 0; i < 100; ++i)
        values.push_back(i % 10);
    Open(WriteSeries("saw", values));
    QApplication::processEvents();
    // The whole view ends exactly at the data: 100 values have indices 0 to 99, and i % 10 runs
    // from 0 to 9. No bound is widened to a round number.
    const auto expectWhole = [&](const char *step) {
        EXPECT_FALSE(window.Chart->IsZoomed()) << step;
        EXPECT_EQ(AxisX()->min(), 0.0) << step;
        EXPECT_EQ(AxisX()->max(), 99.0) << step;
        EXPECT_EQ(AxisY()->min(), 0.0) << step;
        EXPECT_EQ(AxisY()->max(), 9.0) << step;
    };
    // How much of the horizontal range one pixel covers. It is a lambda because the figure changes
    // with every zoom.
    const auto pixelWidth = [&] { return (AxisX()->max() - AxisX()->min()) / Plot()->plotArea().width(); };
    const auto zoomIn = [&] { Drag(Qt::LeftButton, Pixel(20, 8), Pixel(40, 2)); };
    expectWhole("opened");

    // A rubber band from (20, 8) to (40, 2) shows that rectangle, to a pixel, with round ticks.
    const double pixel = pixelWidth();
    // The tolerance is read before this zoom, since the corners of the band fall on whole pixels
    // of the unzoomed plot.
    zoomIn();
    EXPECT_TRUE(window.Chart->IsZoomed());
    EXPECT_NEAR(AxisX()->min(), 20, pixel);
    EXPECT_NEAR(AxisX()->max(), 40, pixel);
    EXPECT_NEAR(AxisY()->min(), 2, 0.1);
    EXPECT_NEAR(AxisY()->max(), 8, 0.1);
    // A range 20 wide would hold about ten ticks at a step of 2, so the next round step, 5, is
    // taken.
    EXPECT_EQ(AxisX()->tickInterval(), 5.0);
    EXPECT_EQ(AxisY()->tickInterval(), 2.0);
    ExpectChartHolds("zoomed");

    // The wheel shows four fifths of the range, around the pointer.
    const double width = AxisX()->max() - AxisX()->min();
    const QPoint pointer = Pixel(30, 5);
    // The value at the pointer is worked out from its distance in pixels to the left edge. It is
    // not quite 30, because Pixel rounds to a whole pixel.
    const double under = AxisX()->min() + (pointer.x() - Pixel(AxisX()->min(), 5).x()) * pixelWidth();
    Wheel(pointer, 120);
    EXPECT_NEAR(AxisX()->max() - AxisX()->min(), 0.8 * width, 1e-9);
    EXPECT_LE(AxisX()->min(), under);
    EXPECT_GE(AxisX()->max(), under);
    // One notch back divides by the same factor, so the width returns: 0.8 * 1.25 = 1.
    Wheel(pointer, -120);
    EXPECT_NEAR(AxisX()->max() - AxisX()->min(), width, 1e-9);

    // Dragging with the right button moves the plane with the pointer.
    const double before = AxisX()->min(), perPixel = pixelWidth();
    // The content follows the pointer, so 50 pixels to the right lower the minimum by the value of
    // 50 pixels. The scale is taken before the drag.
    Drag(Qt::RightButton, Pixel(30, 5), Pixel(30, 5) + QPoint(50, 0));
    EXPECT_NEAR(AxisX()->min(), before - 50 * perPixel, 1e-9);
    // The same button opens the menu when it is pressed and released in one place; after a drag
    // the menu must stay closed.
    EXPECT_FALSE(window.Chart->ContextMenu()->isVisible());

    // A double click, "Ceo grafik", a new series and a new moving average each show the whole.
    Mouse(QEvent::MouseButtonDblClick, Pixel(50, 5), Qt::LeftButton, Qt::LeftButton);
    expectWhole("double click");
    // Each way back needs its own zoom first, or expectWhole would pass without the command having
    // done anything.
    zoomIn();
    window.Chart->WholeChartAction->trigger();
    expectWhole("Ceo grafik");
    zoomIn();
    Open(WriteSeries("saw again", values));
    expectWhole("new series");
    zoomIn();
    MovingAverage(5);
    expectWhole("moving average");
    ExpectChartHolds("after all");
}

TEST_F(ChartWindowTest, ALongSeriesIsDrawnReducedAndFollowsTheZoom)
{
    ASSERT_TRUE(ready);
    Open(WriteSeries("long", Generate(65535, [](int i) { return std::sin(i / 500.0) + (i % 7) * 0.01; })));
    ExpectChartHolds("whole");
    const qsizetype whole = window.ChartSeries1->count();
    // A quarter of the points, 16383, is a loose bound that only a reduced line can meet.
    EXPECT_LT(whole, 65535 / 4);
    // Zoomed in to 200 indices, the line holds every point there and one beyond each edge.
    window.Chart->ShowRange(1000, 1199, -2, 2);
    // Indices 1000 to 1199 are 200 points, and 999 and 1200 make 202.
    EXPECT_EQ(window.ChartSeries1->count(), 202);
    EXPECT_EQ(window.ChartSeries1->at(0), QPointF(999, window.Series1.YValues()[999]));
    EXPECT_EQ(window.ChartSeries1->at(201), QPointF(1200, window.Series1.YValues()[1200]));
    window.Chart->ShowWhole();
    // The window keeps its size between the two counts, so the same reduction gives the same
    // number of points.
    EXPECT_EQ(window.ChartSeries1->count(), whole);
}

TEST_F(ChartWindowTest, PointingShowsTheNearestIndexWithEachSeries)
{
    ASSERT_TRUE(ready);
    window.resize(900, 600);
    // 0.1 and 1e20 have no exact Real6 form. Rounding them first gives the stored values, which is
    // why the texts below read 0.100000000000023 and 9.99999999999486E19.
    Open(WriteSeries("five", {1, 2.5, slc::RoundToReal6(0.1L), -3, slc::RoundToReal6(1e20L)}));
    QApplication::processEvents();
    // The position is rounded to the nearest index, 2.4 to 2, and one outside the series is held
    // to its ends: -7 gives 0 and 99 gives 4.
    EXPECT_EQ(window.Chart->ToolTipFor(2.4), "i = 2   Serija: 0.100000000000023");
    EXPECT_EQ(window.Chart->ToolTipFor(-7), "i = 0   Serija: 1");
    EXPECT_EQ(window.Chart->ToolTipFor(99), "i = 4   Serija: 9.99999999999486E19");

    // k = 5 needs 11 values and the series has five.
    MovingAverage(5);   // too long a window: no average
    // k = 1 averages each value with its two neighbours: index 1 gives (1 + 2.5 + 0.1) / 3 = 1.2,
    // and index 2 gives (2.5 + 0.1 - 3) / 3 = -0.1333. Indices 0 and 4 lack a neighbour, so the
    // tooltip leaves the average out there.
    MovingAverage(1);
    EXPECT_EQ(window.Chart->ToolTipFor(0), "i = 0   Serija: 1");
    EXPECT_EQ(window.Chart->ToolTipFor(1), "i = 1   Serija: 2.5   Sredina: 1.19999999999891");
    {
        // The comma holds only inside this block; the check after it expects the point again.
        SeparatorScope comma(',');
        EXPECT_EQ(window.Chart->ToolTipFor(2), "i = 2   Serija: 0,100000000000023   Sredina: -0,133333333333894");
    }

    // Hovering over the plot shows the tooltip of the point under the pointer.
    Mouse(QEvent::MouseMove, Pixel(3, 0), Qt::NoButton, Qt::NoButton);
    EXPECT_EQ(QToolTip::text(), "i = 3   Serija: -3   Sredina: 3.33333333333162E19");
}

TEST_F(ChartWindowTest, CopiedDataPastesAsThreeColumns)
{
    ASSERT_TRUE(ready);
    const std::vector<double> values = {1, 2.5, slc::RoundToReal6(0.1L), -3, slc::RoundToReal6(1e20L)};
    Open(WriteSeries("five", values));
    window.Chart->CopyDataAction->trigger();
    // Without an average the third column is empty, but its tab stays, so each row still pastes as
    // three cells.
    EXPECT_EQ(QApplication::clipboard()->text(),
              "i\tSerija\tSredina\n0\t1\t\n1\t2.5\t\n2\t0.100000000000023\t\n3\t-3\t\n"
              "4\t9.99999999999486E19\t\n");

    MovingAverage(1);
    const auto before = window.Series1.YValues();
    window.Chart->CopyDataAction->trigger();
    // Only the rows with both neighbours, 1 to 3, have an average; rows 0 and 4 keep the empty
    // cell.
    EXPECT_EQ(QApplication::clipboard()->text(),
              "i\tSerija\tSredina\n0\t1\t\n1\t2.5\t1.19999999999891\n"
              "2\t0.100000000000023\t-0.133333333333894\n3\t-3\t3.33333333333162E19\n"
              "4\t9.99999999999486E19\t\n");
    {
        SeparatorScope comma(',');
        window.Chart->CopyDataAction->trigger();
        EXPECT_EQ(QApplication::clipboard()->text(),
                  "i\tSerija\tSredina\n0\t1\t\n1\t2,5\t1,19999999999891\n"
                  "2\t0,100000000000023\t-0,133333333333894\n3\t-3\t3,33333333333162E19\n"
                  "4\t9,99999999999486E19\t\n");
    }
    // Copying changes nothing of the program.
    EXPECT_EQ(window.Series1.YValues(), before);
    EXPECT_EQ(window.SeriesLength, 5);
    // The one recorded event is the opening of the series, so copying showed no dialog or message.
    EXPECT_TRUE(user.events.size() == 1 && user.events[0].kind == slc::FakeInteraction::Kind::OpenFile);
}

TEST_F(ChartWindowTest, TheChartSavesAsPngAndSvgOrFailsLeavingNoFile)
{
    ASSERT_TRUE(ready);
    Open(WriteSeries("saw", {1, 5, 2, 8, 3, 9, 4}));
    MovingAverage(1);
    QApplication::processEvents();

    // A name without an extension takes the chosen filter's.
    user.saveFileNames = {folder.filePath("chart"), folder.filePath("vector")};
    user.saveFilters = {"PNG slika (*.png)", "SVG slika (*.svg)"};
    // Each save takes the next queued name and filter, so the first writes chart.png and the
    // second vector.svg.
    window.Chart->SaveImageAction->trigger();
    window.Chart->SaveImageAction->trigger();
    EXPECT_EQ(user.offeredFilters, QStringList({"PNG slika (*.png)", "SVG slika (*.svg)"}));
    EXPECT_TRUE(user.Errors().empty());

    const QImage png(folder.filePath("chart.png"));
    // An image that cannot be read has size 0 by 0, so this also shows that the file exists and is
    // a valid picture.
    EXPECT_EQ(png.size(), window.Chart->size());
    QSvgRenderer svg(folder.filePath("vector.svg"));
    EXPECT_TRUE(svg.isValid());
    QFile file(folder.filePath("vector.svg"));
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    const QByteArray text = file.readAll();
    // The series names can be found in the raw bytes, so the SVG holds the legend as text and not
    // as drawn outlines.
    EXPECT_TRUE(text.contains("Serija"));
    EXPECT_TRUE(text.contains("Sredina"));

    // A folder that does not exist: the error box, and no file anywhere.
    const QString missing = folder.filePath("missing/chart.png");
    user.saveFileNames = {missing};
    window.Chart->SaveImageAction->trigger();
    EXPECT_EQ(user.Errors(), std::vector<QString>{"Fajl slike ne moze da se napravi: " + missing + "."});
    EXPECT_FALSE(QFile::exists(missing));
    // The three files are the series saw.txt, chart.png and vector.svg. A fourth would be a
    // leftover of the failed save.
    EXPECT_EQ(QDir(folder.path()).entryList(QDir::Files | QDir::NoDotAndDotDot).size(), 3);

    // A disk that fills up: the box, and the older picture as it was, with nothing beside it.
    user.Clear();
    const QString old = folder.filePath("chart.png");
    QFile oldFile(old);
    ASSERT_TRUE(oldFile.open(QIODevice::ReadOnly));
    // The old bytes are read before the limit is set, for comparison after the failed save.
    const QByteArray oldBytes = oldFile.readAll();
    oldFile.close();
    user.saveFileNames = {old};
    {
        // The picture is larger than this limit, so the file can be started but not finished. The
        // block ends the limit before the test goes on.
        slctest::FileSizeLimit limit(100);
        window.Chart->SaveImageAction->trigger();
    }
    // The text differs from the one for a missing folder: there the file cannot be created, here
    // the writing fails.
    EXPECT_EQ(user.Errors(), std::vector<QString>{"Greska pri upisu slike u fajl " + old + "."});
    ASSERT_TRUE(oldFile.open(QIODevice::ReadOnly));
    EXPECT_EQ(oldFile.readAll(), oldBytes);
    EXPECT_EQ(QDir(folder.path()).entryList(QDir::Files | QDir::NoDotAndDotDot).size(), 3);

    // Cancelled: nothing is written and nothing is said.
    user.Clear();
    // No file name is queued now, which stands for a user who closes the dialog.
    window.Chart->SaveImageAction->trigger();
    EXPECT_TRUE(user.Errors().empty());
}

TEST_F(ChartWindowTest, TheMenuOpensByRightClickAndByKeyboard)
{
    ASSERT_TRUE(ready);
    window.resize(900, 600);
    Open(WriteSeries("saw", {1, 5, 2, 8, 3}));
    QApplication::processEvents();
    // The same menu object is used for both ways of opening it, so it can be watched through this
    // pointer.
    QMenu *menu = window.Chart->ContextMenu();
    QStringList captions;
    for (QAction *action : menu->actions())
        if (!action->isSeparator())
            captions << action->text();
    EXPECT_EQ(captions, QStringList({"Kopiraj podatke", "Kopiraj sliku", "Snimi sliku...", "Ceo grafik"}));

    const QPoint at = Pixel(2, 4);
    Mouse(QEvent::MouseButtonPress, at, Qt::RightButton, Qt::RightButton);
    Mouse(QEvent::MouseButtonRelease, at, Qt::RightButton, Qt::NoButton);
    EXPECT_TRUE(menu->isVisible());
    // Hidden after each check, so that the next one sees a new opening and not the menu left from
    // before.
    menu->hide();

    // The chart is the last stop of Tab, and Shift+F10 opens its menu there.
    window.speSum->setFocus(Qt::TabFocusReason);
    // The key goes to whatever has the focus, as the keyboard would send it. One Tab from speSum
    // must reach the chart.
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    EXPECT_EQ(QApplication::focusWidget(), window.Chart);
    QTest::keyClick(window.Chart, Qt::Key_F10, Qt::ShiftModifier);
    EXPECT_TRUE(menu->isVisible());
    menu->hide();
    QTest::keyClick(window.Chart, Qt::Key_Menu);
    EXPECT_TRUE(menu->isVisible());
    menu->hide();
}

TEST_F(ChartWindowTest, TheWindowsKeysWorkWhileTheChartHasTheFocus)
{
    ASSERT_TRUE(ready);
    Open(WriteSeries("saw", {1, 5, 2, 8, 3}));
    // Forgets the dialog that Open used, so that the list below holds only what the shortcut
    // causes.
    user.Clear();
    // The click lands on the viewport, but the focus must go to the chart itself, which receives
    // the keys below.
    QTest::mouseClick(window.Chart->viewport(), Qt::LeftButton, {}, Pixel(2, 4));
    ASSERT_EQ(QApplication::focusWidget(), window.Chart);
    QTest::keyClick(window.Chart, Qt::Key_O, Qt::ControlModifier);
    // No name is queued, so the dialog is answered with nothing and the series of five stays for
    // the next shortcut.
    EXPECT_EQ(user.events, (std::vector<slc::FakeInteraction::Event>{{slc::FakeInteraction::Kind::OpenFile, ""}}));
    QTest::keyClick(window.Chart, Qt::Key_T, Qt::ControlModifier);
    EXPECT_EQ(window.lblObim->text(), "Obim uzorka (n): 5");
}

TEST_F(ChartWindowTest, TheDescriptionSaysWhatTheChartShows)
{
    ASSERT_TRUE(ready);
    EXPECT_EQ(window.Chart->accessibleName(), "Grafik serije");
    EXPECT_EQ(window.Chart->accessibleDescription(), "Serija: nema tacaka; Sredina: nema tacaka");
    Open(WriteSeries("four", {1, 2.5, -0.97, 0.99}));
    EXPECT_EQ(window.Chart->accessibleDescription(), "Serija: 4 tacke, od -0.97 do 2.5; Sredina: nema tacaka");
    MovingAverage(1);
    // k = 1 drops one value at each end, so four values give two averages. For the average only
    // the number of points is told, not the range.
    EXPECT_EQ(window.Chart->accessibleDescription(), "Serija: 4 tacke, od -0.97 do 2.5; Sredina: 2 tacke");
    // The noun follows the Serbian rule for numbers: 1 and 21 take "tacka", 2 to 4 and 22 take
    // "tacke", the others "tacaka". 11, 12 and 111 show that the teens are exceptions to the last
    // digit.
    const struct {
        int n;
        const char *words;
    } counts[] = {{1, "1 tacka"}, {5, "5 tacaka"}, {11, "11 tacaka"}, {12, "12 tacaka"},
                  {21, "21 tacka"}, {22, "22 tacke"}, {111, "111 tacaka"}};
    for (const auto &c : counts) {
        // All values are 0.5, so both ends of the range read the same. Opening a series also drops
        // the average of the one before, hence no points for it.
        Open(WriteSeries("n", std::vector<double>(std::size_t(c.n), 0.5)));
        EXPECT_EQ(window.Chart->accessibleDescription(),
                  QStringLiteral("Serija: %1, od 0.5 do 0.5; Sredina: nema tacaka").arg(c.words));
    }
    EXPECT_EQ(window.Chart->accessibleName(), "Grafik serije");
}

} // namespace
