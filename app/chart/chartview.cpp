/*
 * Draws a value series and its moving average in one Qt chart, with zooming, panning, tooltips, a
 * context menu, and export as text or picture. The points stay in two stores that the view only
 * reads; Refresh compares their revision numbers and rebuilds what changed. A view change sets the
 * axes through ApplyScale first and pushes points afterwards, because a long line is reduced for
 * the range the axes then show. Mouse handlers turn pixels into values and end in ShowRange for a
 * part of the data or ShowWhole for all of it.
 */
#include "chartview.h"

#include "numeric/conversions.h"
#include "numeric/errors.h"
#include "platform/errorhandler.h"
#include "platform/interaction.h"
#include "series/seriesdisk.h"

#include "platform/language.h"

#include <QCoreApplication>
#include <climits>
#include <QAction>
#include <QApplication>
#include <QBuffer>
#include <QChart>
#include <QClipboard>
#include <QContextMenuEvent>
#include <QGraphicsLayout>
#include <QKeyEvent>
#include <QLegend>
#include <QLineSeries>
#include <QMenu>
#include <QMouseEvent>
#include <QPainter>
#include <QRubberBand>
#include <QSvgGenerator>
#include <QToolTip>
#include <QValueAxis>
#include <QWheelEvent>

#include <algorithm>
#include <cmath>

namespace slc {

namespace {

// A drag shorter than this many pixels is a click.
constexpr int ClickSlop = 3;
// A rubber band smaller than this on either side zooms nowhere.
constexpr int SmallestZoom = 4;
// One notch of the wheel shows this share of the range around the pointer.
constexpr double WheelZoom = 0.8;

QString Text(const std::string &text)
{
    return QString::fromStdString(text);
}

// "1 tacka", "2 tacke", "5 tacaka": the noun agrees with the number.
QString PointCount(std::size_t n)
{
    if (n == 0)
        return QCoreApplication::translate("SeriesChartView", "nema tacaka");
    // Serbian's three forms are counted here; a translation takes its own from the number.
    if (CurrentLanguage() != QLatin1String("sr")) {
        // The translation call takes an int, so a larger count is held at INT_MAX instead of
        // wrapping.
        const int count = n > std::size_t(INT_MAX) ? INT_MAX : int(n);
        return QCoreApplication::translate("SeriesChartView", "%n tacaka", nullptr, count);
    }
    // The last digit picks the form except for 11 to 14: 21 gives "tacka", 22 gives "tacke", but
    // 11 and 12 give "tacaka".
    const std::size_t last = n % 10, lastTwo = n % 100;
    const char *noun = last == 1 && lastTwo != 11                          ? "tacka"
                       : last >= 2 && last <= 4 && (lastTwo < 12 || lastTwo > 14) ? "tacke"
                                                                                  : "tacaka";
    return QStringLiteral("%1 %2").arg(n).arg(QLatin1String(noun));
}

// A value for a sentence: three significant digits in the locale's separator.
QString Short(double value)
{
    // QString::number writes a point whatever the locale, so the separator is exchanged
    // afterwards; 1234.5 comes out as 1.23e+03.
    QString text = QString::number(value, 'g', 3);
    return text.replace(QLatin1Char('.'), QLatin1Char(DecimalSeparator()));
}

// The index of the point of `store` at x, or -1 when it has none there.
long long IndexAt(const LineSeries &store, double x)
{
    const std::vector<double> &xs = store.XValues();
    // The binary search relies on ascending x values, and only an exact match counts, so an x
    // between two points gives -1.
    const auto found = std::lower_bound(xs.begin(), xs.end(), x);
    return found != xs.end() && *found == x ? found - xs.begin() : -1;
}

QString LineEnd()
{
#ifdef Q_OS_WIN
    return QStringLiteral("\r\n");
#else
    return QStringLiteral("\n");
#endif
}

} // namespace

// The view keeps pointers to both stores and copies no values here, so the stores must outlive it.
SeriesChartView::SeriesChartView(const LineSeries &values, const LineSeries &average,
                                 QWidget *parent)
    : QChartView(new QChart(), parent)
{
    QChart *chart = this->chart();
    chart->setTitle(QStringLiteral("TChart"));
    chart->setAnimationOptions(QChart::NoAnimation);
    chart->legend()->setAlignment(Qt::AlignRight);
    // The chart's panel is short; the plot gets the room that Qt's default margins would take.
    chart->setMargins(QMargins(2, 2, 2, 2));
    chart->layout()->setContentsMargins(0, 0, 0, 0);
    chart->setBackgroundRoundness(0);
    chart->setTitleFont(font());
    chart->legend()->setFont(font());

    // addSeries hands the line to the chart, which owns it from then on; the view's pointers are
    // for access only.
    const auto line = [chart](const QString &title, const QColor &colour) {
        auto *series = new QLineSeries(chart);
        series->setName(title);
        series->setPen(QPen(colour, 1));
        series->setPointsVisible(false);
        series->setPointLabelsVisible(false);
        chart->addSeries(series);
        return series;
    };
    // The values first and the moving average after them, so the average is drawn over the values.
    m_valuesLine = line(tr("Serija"), QColor(255, 0, 0));
    m_averageLine = line(tr("Sredina"), QColor(0, 0, 160));
    m_valuesLine->setObjectName(QStringLiteral("Series1"));
    m_averageLine->setObjectName(QStringLiteral("Series2"));
    m_values = {&values, m_valuesLine};
    m_average = {&average, m_averageLine};

    m_axisX = new QValueAxis(chart);
    m_axisY = new QValueAxis(chart);
    for (QValueAxis *axis : {m_axisX, m_axisY}) {
        axis->setLabelsFont(font());
        // The interval is in force before the ticks follow it: Qt lays out range/interval ticks.
        axis->setTickAnchor(0);
        ApplyScale(axis, AxisScale());
        axis->setTickType(QValueAxis::TicksDynamic);
    }
    chart->addAxis(m_axisX, Qt::AlignBottom);
    chart->addAxis(m_axisY, Qt::AlignLeft);
    // An axis can be attached only when it and the series are already in the chart, so this
    // follows addSeries and addAxis. Sharing both axes puts the two lines on the same scale.
    for (QLineSeries *series : {m_valuesLine, m_averageLine}) {
        series->attachAxis(m_axisX);
        series->attachAxis(m_axisY);
    }
    // Reduced points fit one number of pixel columns, so a changed width calls for a new
    // reduction. Zero means that no reduced line is recorded, and a change of height alone leaves
    // the count as it is.
    connect(chart, &QChart::plotAreaChanged, this, [this] {
        if (m_reducedColumns != 0 && PlotColumns() != m_reducedColumns)
            PushReducedLines();
    });

    setFocusPolicy(Qt::StrongFocus);
    // Without tracking, Qt reports moves only while a button is held, and the tooltip would not
    // follow a free pointer.
    viewport()->setMouseTracking(true);
    // As a child of the viewport, the band uses the same coordinates as the mouse events.
    m_rubberBand = new QRubberBand(QRubberBand::Rectangle, viewport());
    CreateMenu();
    UpdateDescription();
}

void SeriesChartView::CreateMenu()
{
    m_menu = new QMenu(this);
    m_menu->setObjectName(QStringLiteral("ChartMenu"));
    // The slot is captured by value because the action fires long after this call has returned.
    // Object names stay fixed while the captions are translated.
    const auto add = [this](const QString &caption, const char *name, auto slot) {
        QAction *action = m_menu->addAction(caption);
        action->setObjectName(QLatin1String(name));
        connect(action, &QAction::triggered, this, [slot] { RunCommand(slot); });
        return action;
    };
    CopyDataAction = add(tr("Kopiraj podatke"), "KopirajPodatke",
                         [this] { QApplication::clipboard()->setText(DataText()); });
    CopyImageAction = add(tr("Kopiraj sliku"), "KopirajSliku", [this] { CopyImage(); });
    SaveImageAction = add(tr("Snimi sliku..."), "SnimiSliku", [this] { SaveImageAs(); });
    m_menu->addSeparator();
    WholeChartAction = add(tr("Ceo grafik"), "CeoGrafik", [this] { ShowWhole(); });
}

// Going from 0 to 1 with step 0.2 to a range up to 1e6 with step 2e5, the coarser interval is set
// first; the other order would briefly ask for about five million ticks.
void SeriesChartView::ApplyScale(QValueAxis *axis, const AxisScale &scale)
{
    // Qt lays out (range / interval) ticks at each of the two changes, so the one that keeps
    // that count small goes first: a finer step after the narrower range, a coarser one before
    // the wider range.
    if (scale.step < axis->tickInterval()) {
        axis->setRange(scale.min, scale.max);
        axis->setTickInterval(scale.step);
    } else {
        axis->setTickInterval(scale.step);
        axis->setRange(scale.min, scale.max);
    }
    axis->setLabelFormat(Text(TickLabelFormat(scale)));
}

// Costs two comparisons when neither store has changed, and then leaves the current zoom alone. A
// change in either store brings back the whole chart.
void SeriesChartView::Refresh()
{
    const bool valuesChanged = m_values.store->Revision() != m_values.revision;
    const bool averageChanged = m_average.store->Revision() != m_average.revision;
    if (!valuesChanged && !averageChanged)
        return;
    // A changed line lets go of its old points before the axes move, so Qt does not place them
    // again for the new ranges only to throw them away.
    if (valuesChanged && m_valuesLine->count() > 0)
        m_valuesLine->clear();
    if (averageChanged && m_averageLine->count() > 0)
        m_averageLine->clear();
    m_values.revision = m_values.store->Revision();
    m_average.revision = m_average.store->Revision();
    // The flag survives for an unchanged line, so ShowWhole need not hand a short line's points
    // over again.
    m_values.pushed = m_values.pushed && !valuesChanged;
    m_average.pushed = m_average.pushed && !averageChanged;
    ShowWhole();
    UpdateDescription();
}

// Covers both series together; when both are empty the axes fall back to 0 to 1.
void SeriesChartView::ShowWhole()
{
    double xLow = 0, xHigh = 1, yLow = 0, yHigh = 1;
    bool any = false;
    // The stores keep their x ascending and their y extremes as running figures, so the
    // ranges need no pass over the points.
    for (const LineSeries *store : {m_values.store, m_average.store}) {
        if (store->Count() == 0)
            continue;
        const double xMin = store->XValues().front();
        const double xMax = store->XValues().back();
        // The first store with points replaces the defaults instead of being joined to them, so
        // data from 100 to 200 does not pull 0 into the range.
        xLow = any ? std::min(xLow, xMin) : xMin;
        xHigh = any ? std::max(xHigh, xMax) : xMax;
        yLow = any ? std::min(yLow, store->ValueMinimum()) : store->ValueMinimum();
        yHigh = any ? std::max(yHigh, store->ValueMaximum()) : store->ValueMaximum();
        any = true;
    }
    ApplyScale(m_axisX, ScaleFor(xLow, xHigh));
    ApplyScale(m_axisY, ScaleFor(yLow, yHigh));
    m_zoomed = false;
    // Runs after the axes are set, because a long line is reduced over their new range even when
    // its store is unchanged.
    PushLine(m_values, !m_values.pushed);
    PushLine(m_average, !m_average.pushed);
}

// Zooms and pans end here. A range with a NaN, an infinity or an end beyond 1e300 is ignored and
// the present view stays, so repeated zooming out stops before the doubles overflow.
void SeriesChartView::ShowRange(double xMin, double xMax, double yMin, double yMax)
{
    const double limit = 1e300;
    for (double v : {xMin, xMax, yMin, yMax})
        if (!std::isfinite(v) || std::fabs(v) > limit)
            return;
    ApplyScale(m_axisX, ScaleFor(xMin, xMax));
    ApplyScale(m_axisY, ScaleFor(yMin, yMax));
    m_zoomed = true;
    // Short lines already hold all their points and need only the moved axes; the long ones need
    // points chosen for the new range.
    PushReducedLines();
}

// Up to ExactPointLimit points go to Qt unchanged, and only when storeChanged asks for it. A
// longer series is reduced at every call, whatever the flag says, since its points depend on the
// axis range and the plot width.
void SeriesChartView::PushLine(ShownLine &shown, bool storeChanged)
{
    const LineSeries &store = *shown.store;
    if (store.Count() <= ExactPointLimit) {
        if (storeChanged) {
            QList<QPointF> points;
            points.reserve(qsizetype(store.Count()));
            for (std::size_t i = 0; i < store.Count(); ++i)
                points.append(QPointF(store.XValues()[i], store.YValues()[i]));
            shown.line->replace(points);
        }
        shown.pushed = true;
        return;
    }
    // A long series draws as its pixel columns show it; the stores keep every value for the
    // tooltip, the copied data and the file.
    const int columns = PlotColumns();
    const double xMin = m_axisX->min(), xMax = m_axisX->max();
    const std::vector<double> &xs = store.XValues();
    const std::vector<double> &ys = store.YValues();
    QList<QPointF> points;
    for (std::size_t i : ReducedLine(xs, ys, VisiblePoints(xs, xMin, xMax), xMin, xMax, columns))
        points.append(QPointF(xs[i], ys[i]));
    // Replacing the list in one call spares the chart an update for each point.
    shown.line->replace(points);
    shown.pushed = true;
    m_reducedColumns = columns;
}

void SeriesChartView::PushReducedLines()
{
    // Cleared first so that a count left by a series that has since become short does not survive;
    // PushLine sets it again if a long line remains.
    m_reducedColumns = 0;
    for (ShownLine *shown : {&m_values, &m_average})
        if (shown->store->Count() > ExactPointLimit)
            PushLine(*shown, true);
}

// Rounds a partial pixel up, 400.2 to 401, and gives at least one column even while the plot has
// no width.
int SeriesChartView::PlotColumns() const
{
    return std::max(1, int(std::ceil(chart()->plotArea().width())));
}

// Goes from viewport to scene to chart to axis values. Either line would serve for the last step,
// as both use the same axes.
QPointF SeriesChartView::ValueAt(QPoint viewportPosition) const
{
    const QPointF inChart = chart()->mapFromScene(mapToScene(viewportPosition));
    return chart()->mapToValue(inChart, m_valuesLine);
}

bool SeriesChartView::InPlot(QPoint viewportPosition) const
{
    const QPointF inChart = chart()->mapFromScene(mapToScene(viewportPosition));
    return chart()->plotArea().contains(inChart);
}

// Takes the nearest index and clamps it to the series: with 10 values, x = 12.7 shows i = 9 and x
// = -3 shows i = 0. The values are read by position, but the average is looked up by its x, as it
// may have no point there.
QString SeriesChartView::ToolTipFor(double x) const
{
    const LineSeries &values = *m_values.store;
    if (values.Count() == 0 || !std::isfinite(x))
        return QString();
    const double last = double(values.Count() - 1);
    const double i = std::clamp(std::round(x), 0.0, last);
    QString text = tr("i = %1   Serija: %2")
                       .arg(qlonglong(i))
                       .arg(Text(ValueToText(values.YValues()[std::size_t(i)])));
    const long long j = IndexAt(*m_average.store, i);
    if (j >= 0)
        text += tr("   Sredina: %1")
                    .arg(Text(ValueToText(m_average.store->YValues()[std::size_t(j)])));
    return text;
}

// Builds a tab-separated table with one row per value. Both x orders ascend, so j only moves
// forward and the two series are joined in a single pass. A row without an average ends in an
// empty third cell: with averages at 2 and 3 for five values, rows 0, 1 and 4 do.
QString SeriesChartView::DataText() const
{
    const QString end = LineEnd();
    const LineSeries &values = *m_values.store;
    const std::vector<double> &averageX = m_average.store->XValues();
    const std::vector<double> &averageY = m_average.store->YValues();
    QString text = QStringLiteral("i\tSerija\tSredina") + end;
    std::size_t j = 0;
    for (std::size_t i = 0; i < values.Count(); ++i) {
        text += QString::number(i) + QLatin1Char('\t') + Text(ValueToText(values.YValues()[i]))
              + QLatin1Char('\t');
        while (j < averageX.size() && averageX[j] < double(i))
            ++j;
        if (j < averageX.size() && averageX[j] == double(i))
            text += Text(ValueToText(averageY[j]));
        text += end;
    }
    return text;
}

// The order is part of the contract with SaveImage, which pairs these filters with its extensions
// by position.
QStringList SeriesChartView::ImageFilters()
{
    return {QCoreApplication::translate("SeriesChartView", "PNG slika (*.png)"), QCoreApplication::translate("SeriesChartView", "SVG slika (*.svg)")};
}

void SeriesChartView::SaveImage(const QString &fileName, const QString &filter)
{
    // The extensions in the order of ImageFilters().
    const SaveTarget target = SaveTargetFor(fileName, filter, ImageFilters(),
                                            {QStringLiteral("png"), QStringLiteral("svg")});
    // Format 1 is the second extension in the list, svg; any other result is written as PNG.
    const bool vector = target.format == 1;

    QBuffer picture;
    picture.open(QIODevice::WriteOnly);
    if (vector) {
        QSvgGenerator generator;
        generator.setOutputDevice(&picture);
        // Size and view box are equal, so one drawing unit is one pixel of the view.
        generator.setSize(size());
        generator.setViewBox(rect());
        generator.setTitle(accessibleName());
        generator.setDescription(accessibleDescription());
        // Declared after the generator, the painter is destroyed before it at the end of this
        // block. That finishes the SVG text, so the buffer is complete when it is read below.
        QPainter painter(&generator);
        render(&painter);
    } else {
        grab().toImage().save(&picture, "PNG");
    }

    // The picture is complete before the file is touched, and the file replaces an older one
    // only once all of it is on disk.
    WriteWholeFile(target.fileName, picture.data().constData(), picture.data().size(),
                   tr("Fajl slike ne moze da se napravi: %1").arg(target.fileName).toStdString(),
                   tr("Greska pri upisu slike u fajl %1").arg(target.fileName).toStdString());
}

// An empty name from the dialog means there is nothing to save; otherwise the chosen filter goes
// along to help settle the format.
void SeriesChartView::SaveImageAs()
{
    QString filter;
    const QString fileName = Interaction::Current().GetSaveFileName(ImageFilters(), filter);
    if (!fileName.isEmpty())
        SaveImage(fileName, filter);
}

void SeriesChartView::CopyImage()
{
    QApplication::clipboard()->setImage(grab().toImage());
}

// Describes the stores and not the zoomed part, so it is renewed when the data change and not when
// the view moves. The SVG export reuses the text.
void SeriesChartView::UpdateDescription()
{
    const LineSeries &values = *m_values.store;
    QString text = tr("Serija: %1").arg(PointCount(values.Count()));
    if (values.Count() > 0)
        text += tr(", od %1 do %2").arg(Short(values.ValueMinimum()), Short(values.ValueMaximum()));
    text += tr("; Sredina: %1").arg(PointCount(m_average.store->Count()));
    setAccessibleDescription(text);
}

void SeriesChartView::ShowMenu(QPoint viewportPosition)
{
    QToolTip::hideText();
    // popup returns at once, so the mouse or key handler that called it can finish while the menu
    // is open.
    m_menu->popup(viewport()->mapToGlobal(viewportPosition));
}

void SeriesChartView::mousePressEvent(QMouseEvent *event)
{
    const QPoint position = event->position().toPoint();
    m_dragStart = m_dragLast = position;
    m_dragMoved = false;
    // A zoom must begin inside the plot, whereas the right button works anywhere in the view, so
    // the menu can be opened over the title or legend too.
    if (event->button() == Qt::LeftButton && InPlot(position)) {
        m_drag = Drag::Zoom;
        m_rubberBand->setGeometry(QRect(position, QSize()));
        m_rubberBand->show();
    } else if (event->button() == Qt::RightButton) {
        m_drag = Drag::Pan;
    }
    event->accept();
}

void SeriesChartView::mouseMoveEvent(QMouseEvent *event)
{
    const QPoint position = event->position().toPoint();
    // Once set, the flag stays until the next press; a drag that returns to its start does not
    // turn back into a click.
    if ((position - m_dragStart).manhattanLength() > ClickSlop)
        m_dragMoved = true;
    switch (m_drag) {
    case Drag::Zoom:
        m_rubberBand->setGeometry(QRect(m_dragStart, position).normalized());
        break;
    case Drag::Pan: {
        if (!m_dragMoved)
            break;
        const QRectF plot = chart()->plotArea();
        // The range moves against the pointer so the lines follow it: 10 pixels to the right in a
        // 400 pixel plot showing 0 to 100 shifts the range by -2.5. Screen y grows downwards,
        // hence the opposite sign for dy.
        const double dx = -(position.x() - m_dragLast.x()) * (m_axisX->max() - m_axisX->min())
                          / plot.width();
        const double dy = (position.y() - m_dragLast.y()) * (m_axisY->max() - m_axisY->min())
                          / plot.height();
        // Moves on only when a pan is applied, so the first step includes the pixels covered
        // before the slop was exceeded.
        m_dragLast = position;
        ShowRange(m_axisX->min() + dx, m_axisX->max() + dx, m_axisY->min() + dy,
                  m_axisY->max() + dy);
        break;
    }
    case Drag::None:
        if (InPlot(position)) {
            const QString tip = ToolTipFor(ValueAt(position).x());
            if (!tip.isEmpty()) {
                QToolTip::showText(viewport()->mapToGlobal(position), tip, viewport());
                break;
            }
        }
        // Reached outside the plot or when there is no tip, so that an old tooltip does not
        // linger.
        QToolTip::hideText();
        break;
    }
    event->accept();
}

void SeriesChartView::mouseReleaseEvent(QMouseEvent *event)
{
    const QPoint position = event->position().toPoint();
    const Drag drag = m_drag;
    // The drag ends with the release of either button, and the saved copy decides what it meant.
    m_drag = Drag::None;
    if (drag == Drag::Zoom && event->button() == Qt::LeftButton) {
        m_rubberBand->hide();
        const QRect band = QRect(m_dragStart, position).normalized();
        if (band.width() >= SmallestZoom && band.height() >= SmallestZoom) {
            // The band's top left corner has the larger y value, because screen y runs downwards;
            // the minima and maxima put the ends in order.
            const QPointF a = ValueAt(band.topLeft()), b = ValueAt(band.bottomRight());
            ShowRange(std::min(a.x(), b.x()), std::max(a.x(), b.x()), std::min(a.y(), b.y()),
                      std::max(a.y(), b.y()));
        }
    } else if (drag == Drag::Pan && event->button() == Qt::RightButton && !m_dragMoved) {
        ShowMenu(position);
    }
    event->accept();
}

void SeriesChartView::mouseDoubleClickEvent(QMouseEvent *event)
{
    if (event->button() == Qt::LeftButton) {
        m_rubberBand->hide();
        // Qt sends the second press as this event and a release still follows; with no drag left,
        // that release does nothing.
        m_drag = Drag::None;
        ShowWhole();
    }
    event->accept();
}

void SeriesChartView::wheelEvent(QWheelEvent *event)
{
    // Qt counts 120 units to a wheel notch, and finer devices give fractions. A purely horizontal
    // scroll gives 0 and changes nothing.
    const double notches = event->angleDelta().y() / 120.0;
    event->accept();
    if (notches == 0)
        return;
    const QPoint position = event->position().toPoint();
    const QPointF centre = InPlot(position)
        ? ValueAt(position)
        : QPointF((m_axisX->min() + m_axisX->max()) / 2, (m_axisY->min() + m_axisY->max()) / 2);
    // Each side shrinks by the same factor, so the value under the pointer stays in place: at 30
    // in a range of 0 to 100, one notch gives 6 to 86. A notch the other way has factor 1.25 and
    // widens the range.
    const double factor = std::pow(WheelZoom, notches);
    ShowRange(centre.x() - (centre.x() - m_axisX->min()) * factor,
              centre.x() + (m_axisX->max() - centre.x()) * factor,
              centre.y() - (centre.y() - m_axisY->min()) * factor,
              centre.y() + (m_axisY->max() - centre.y()) * factor);
}

void SeriesChartView::contextMenuEvent(QContextMenuEvent *event)
{
    // A right click opens the menu on its release, so that a right drag can pan.
    if (event->reason() != QContextMenuEvent::Mouse)
        ShowMenu(viewport()->rect().center());
    event->accept();
}

// Shift must be the only modifier with F10; other keys go on to the base class.
void SeriesChartView::keyPressEvent(QKeyEvent *event)
{
    if (event->key() == Qt::Key_Menu
        || (event->key() == Qt::Key_F10 && event->modifiers() == Qt::ShiftModifier)) {
        ShowMenu(viewport()->rect().center());
        event->accept();
        return;
    }
    QChartView::keyPressEvent(event);
}

} // namespace slc
