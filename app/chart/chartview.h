#pragma once
// The chart of the main window: draws the series and its moving average from the stores, and lets
// the user zoom, pan, read values by pointing and take the data and the picture out.
#include "chartscale.h"
#include "series/lineseries.h"

#include <QChartView>
#include <QPoint>

class QAction;
class QLineSeries;
class QMenu;
class QRubberBand;
class QValueAxis;

namespace slc {

class SeriesChartView : public QChartView {
    Q_OBJECT

public:
    // Series up to this many points are drawn from every point; longer ones from a reduced line.
    static constexpr std::size_t ExactPointLimit = 20000;

    // `values` and `average` are the stores the chart draws; they outlive the view.
    SeriesChartView(const LineSeries &values, const LineSeries &average, QWidget *parent = nullptr);

    QLineSeries *ValuesLine() const { return m_valuesLine; }
    QLineSeries *AverageLine() const { return m_averageLine; }
    QValueAxis *AxisX() const { return m_axisX; }
    QValueAxis *AxisY() const { return m_axisY; }

    // Pushes each store that changed since the last call into its line, once, and shows the
    // whole series again when anything changed.
    void Refresh();
    // Shows the whole series ("Ceo grafik").
    void ShowWhole();
    // Shows the given part of the plane; ticks at round steps, as for the whole series.
    void ShowRange(double xMin, double xMax, double yMin, double yMax);
    bool IsZoomed() const { return m_zoomed; }

    // What the pointer shows over the point of the series nearest to `x`, or "" with no series.
    QString ToolTipFor(double x) const;
    // The values as a spreadsheet pastes them: "i", "Serija", "Sredina", tab-separated.
    QString DataText() const;
    // Saves the chart as a PNG or SVG picture; a name without an extension takes the filter's.
    // Throws slc::Error with the message for the user when the file cannot be written.
    void SaveImage(const QString &fileName, const QString &filter);
    static QStringList ImageFilters();

    QMenu *ContextMenu() const { return m_menu; }
    QAction *CopyDataAction = nullptr;
    QAction *CopyImageAction = nullptr;
    QAction *SaveImageAction = nullptr;
    QAction *WholeChartAction = nullptr;

protected:
    void mousePressEvent(QMouseEvent *event) override;
    void mouseMoveEvent(QMouseEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;
    void mouseDoubleClickEvent(QMouseEvent *event) override;
    void wheelEvent(QWheelEvent *event) override;
    void contextMenuEvent(QContextMenuEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;

private:
    struct ShownLine {
        const LineSeries *store;
        QLineSeries *line;
        unsigned long long revision = 0;
        bool pushed = true;   // the line shows the store as it was at `revision`
    };

    void CreateMenu();
    void ApplyScale(QValueAxis *axis, const AxisScale &scale);
    void PushLine(ShownLine &shown, bool storeChanged);
    void PushReducedLines();
    int PlotColumns() const;
    QPointF ValueAt(QPoint viewportPosition) const;
    bool InPlot(QPoint viewportPosition) const;
    void ShowMenu(QPoint viewportPosition);
    void UpdateDescription();
    void CopyImage();
    void SaveImageAs();

    ShownLine m_values;
    ShownLine m_average;
    QLineSeries *m_valuesLine = nullptr;
    QLineSeries *m_averageLine = nullptr;
    QValueAxis *m_axisX = nullptr;
    QValueAxis *m_axisY = nullptr;
    QMenu *m_menu = nullptr;
    QRubberBand *m_rubberBand = nullptr;
    bool m_zoomed = false;
    int m_reducedColumns = 0;

    enum class Drag { None, Zoom, Pan };
    Drag m_drag = Drag::None;
    QPoint m_dragStart;
    QPoint m_dragLast;
    bool m_dragMoved = false;
};

} // namespace slc
