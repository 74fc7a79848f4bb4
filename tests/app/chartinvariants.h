#pragma once
// What must hold of the chart after any command: few ticks on each axis at every moment, labels
// that read differently, ranges that hold the whole series, and lines that draw the stores.
#include "app/chart/chartscale.h"
#include "app/chart/chartview.h"
#include "app/window/umain.h"

#include <QChart>
#include <QLineSeries>
#include <QValueAxis>

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

namespace slctest {

// The most ticks an axis may lay out at any moment, also between the calls that change it.
constexpr long long MostTicks = 12;

// Records the most ticks an axis implied at each change of its range or step.
class TickWatch {
public:
    explicit TickWatch(QValueAxis *axis) : m_axis(axis)
    {
        QObject::connect(axis, &QValueAxis::rangeChanged, axis, [this] { Record(); });
        QObject::connect(axis, &QValueAxis::tickIntervalChanged, axis, [this] { Record(); });
    }
    long long most = 0;

private:
    void Record()
    {
        most = std::max(most, slc::ImpliedTicks(m_axis->min(), m_axis->max(), m_axis->tickInterval()));
    }
    QValueAxis *m_axis;
};

inline std::string Point(double x, double y)
{
    return "(" + std::to_string(x) + ", " + std::to_string(y) + ")";
}

// "" when the chart of `window` holds, else what does not.
inline std::string ChartProblem(const TfrmMain &window)
{
    const slc::SeriesChartView &chart = *window.Chart;
    for (QValueAxis *axis : {chart.AxisX(), chart.AxisY()}) {
        const long long ticks = slc::ImpliedTicks(axis->min(), axis->max(), axis->tickInterval());
        if (ticks > MostTicks)
            return "an axis lays out " + std::to_string(ticks) + " ticks";
        std::vector<std::string> labels;
        const double first = -std::floor(-axis->min() / axis->tickInterval()) * axis->tickInterval();
        for (double v = first; v <= axis->max(); v += axis->tickInterval())
            labels.push_back(QString::asprintf(axis->labelFormat().toLatin1().constData(), v).toStdString());
        if (std::adjacent_find(labels.begin(), labels.end()) != labels.end())
            return "two ticks read " + *std::adjacent_find(labels.begin(), labels.end());
    }
    const std::pair<const slc::LineSeries *, QLineSeries *> lines[] = {
        {&window.Series1, window.ChartSeries1}, {&window.Series2, window.ChartSeries2}};
    for (const auto &[store, line] : lines) {
        const QList<QPointF> shown = line->points();
        const std::string name = line->name().toStdString();
        const std::vector<double> &xs = store->XValues(), &ys = store->YValues();
        if (store->Count() <= slc::SeriesChartView::ExactPointLimit) {
            if (shown.size() != qsizetype(store->Count()))
                return name + " draws " + std::to_string(shown.size()) + " points of "
                       + std::to_string(store->Count());
            for (std::size_t i = 0; i < store->Count(); ++i)
                if (shown[qsizetype(i)] != QPointF(xs[i], ys[i]))
                    return name + " draws " + Point(shown[qsizetype(i)].x(), shown[qsizetype(i)].y())
                           + " for " + Point(xs[i], ys[i]);
        } else {
            // The reduced line: points of the series, few of them; unzoomed, its first and last
            // points and both extremes.
            if (shown.size() > 4 * (chart.chart()->plotArea().width() + 2))
                return name + " draws " + std::to_string(shown.size()) + " points reduced";
            for (const QPointF &p : shown) {
                const auto at = std::lower_bound(xs.begin(), xs.end(), p.x());
                if (at == xs.end() || *at != p.x() || ys[std::size_t(at - xs.begin())] != p.y())
                    return name + " draws " + Point(p.x(), p.y()) + ", not a point of the series";
            }
            if (!chart.IsZoomed()) {
                double low = INFINITY, high = -INFINITY;
                for (const QPointF &p : shown) {
                    low = std::min(low, p.y());
                    high = std::max(high, p.y());
                }
                if (shown.isEmpty() || shown.front().x() != xs.front() || shown.back().x() != xs.back()
                    || low != store->ValueMinimum() || high != store->ValueMaximum())
                    return name + " reduced loses its ends or extremes";
            }
        }
        if (store->Count() > 0 && !chart.IsZoomed()) {
            const QValueAxis *x = chart.AxisX(), *y = chart.AxisY();
            if (y->min() > store->ValueMinimum() || y->max() < store->ValueMaximum()
                || x->min() > xs.front() || x->max() < xs.back())
                return "the axes do not hold all of " + name;
        }
    }
    return "";
}

} // namespace slctest
