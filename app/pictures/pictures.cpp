/*
 * Draws the program's icons in code with QPainter, so no image files are loaded. The picture
 * functions pass a drawing function to Draw(), which runs it on a small transparent pixmap, and
 * they share shapes such as the page, the rays and the chart. The application icon has one drawing
 * with three ways out: an icon at 16 pixels, an image of a chosen size, and painting with a
 * painter the caller supplies. The icons are built on QPixmap, so they need a running GUI
 * application, while the image does not.
 */
#include "pictures.h"

#include <QPainter>
#include <QPainterPath>
#include <QImage>
#include <QPixmap>
#include <functional>

namespace slc {

namespace {

const QColor ink(0, 0, 0);
const QColor paper(255, 255, 255);
const QColor ray(240, 200, 0);

// The painter starts with Qt's defaults, without smoothing, so a drawing that wants smooth edges
// must ask for them itself. `paint` is called before Draw() returns and is not kept.
QIcon Draw(int size, const std::function<void(QPainter &)> &paint)
{
    QPixmap pixmap(size, size);
    // A new pixmap has undefined content, so it must be cleared before painting.
    pixmap.fill(Qt::transparent);
    QPainter painter(&pixmap);
    paint(painter);
    // Ended before the icon is made, so that the pixmap is no longer being painted on when it is
    // handed over.
    painter.end();
    return QIcon(pixmap);
}

// A page with a folded corner at the top right, optionally with lines of writing.
void Page(QPainter &p, QRect r, bool written)
{
    // QRect::right() is left + width - 1, so QRect(2, 3, 10, 12) ends at x 11 and y 14, and its
    // corner is cut from (8, 3) to (11, 6). The two lines after the outline meet at (8, 6) and
    // draw the fold.
    const int fold = 3;
    QPolygon outline({r.topLeft(), QPoint(r.right() - fold, r.top()),
                      QPoint(r.right(), r.top() + fold), r.bottomRight(), r.bottomLeft()});
    p.setPen(ink);
    p.setBrush(paper);
    p.drawPolygon(outline);
    p.drawLine(r.right() - fold, r.top(), r.right() - fold, r.top() + fold);
    p.drawLine(r.right() - fold, r.top() + fold, r.right(), r.top() + fold);
    if (!written)
        return;
    p.setPen(QColor(0, 0, 128));
    // Lines whose y divides by 4 end two pixels earlier, for a ragged edge. With a top of 3 the
    // lines are at y 6, 8, 10 and 12, and those at 8 and 12 are short. A page with an even top has
    // odd y values, so its lines are equally long.
    for (int y = r.top() + 3; y <= r.bottom() - 2; y += 2)
        p.drawLine(r.left() + 2, y, r.right() - 2 - (y % 4 == 0 ? 2 : 0), y);
}

// Short yellow rays around a point, as of something new.
void Rays(QPainter &p, QPoint c)
{
    // Reaches three pixels each way, so a centre of (12, 3) covers x 9 to 15 and y 0 to 6, just
    // inside a 16-pixel picture.
    p.setPen(QPen(ray, 1));
    p.drawLine(c.x() - 3, c.y(), c.x() + 3, c.y());
    p.drawLine(c.x(), c.y() - 3, c.x(), c.y() + 3);
    p.drawLine(c.x() - 2, c.y() - 2, c.x() + 2, c.y() + 2);
    p.drawLine(c.x() - 2, c.y() + 2, c.x() + 2, c.y() - 2);
}

void SmallChart(QPainter &p, QRect r, bool axes)
{
    if (axes) {
        p.setPen(ink);
        p.drawLine(r.left(), r.top(), r.left(), r.bottom());
        p.drawLine(r.left(), r.bottom(), r.right(), r.bottom());
    }
    // With axes the curves start two pixels further right, clear of the vertical one. The quarters
    // are whole-number divisions: QRect(1, 2, 14, 12) without axes gives x0 1 and w 13, so the red
    // points lie at x 1, 4, 7, 10 and 14.
    const int x0 = r.left() + (axes ? 2 : 0), w = r.right() - x0;
    p.setPen(QPen(QColor(255, 0, 0), 1));
    p.drawPolyline(QPolygon({QPoint(x0, r.bottom() - 3), QPoint(x0 + w / 4, r.top() + 3),
                             QPoint(x0 + w / 2, r.bottom() - 5), QPoint(x0 + 3 * w / 4, r.top()),
                             QPoint(r.right(), r.bottom() - 6)}));
    p.setPen(QPen(QColor(0, 0, 160), 1));
    p.drawPolyline(QPolygon({QPoint(x0, r.bottom() - 6), QPoint(x0 + w / 2, r.top() + 5),
                             QPoint(r.right(), r.top() + 4)}));
}

} // namespace

QIcon NewSeriesPicture()
{
    return Draw(16, [](QPainter &p) {
        Page(p, QRect(2, 3, 10, 12), false);
        Rays(p, QPoint(12, 3));
    });
}

QIcon OpenFilePicture()
{
    return Draw(16, [](QPainter &p) {
        Page(p, QRect(2, 3, 10, 12), true);
        Rays(p, QPoint(12, 3));
    });
}

QIcon EditSeriesPicture()
{
    return Draw(16, [](QPainter &p) {
        Page(p, QRect(1, 1, 10, 13), true);
        // Switched on after the page is drawn, so that the page keeps its sharp pixel edges and
        // only the slanted shape is smoothed.
        p.setRenderHint(QPainter::Antialiasing);
        p.setPen(QPen(QColor(120, 60, 0), 1));
        p.setBrush(QColor(250, 210, 60));
        p.drawPolygon(QPolygonF({QPointF(14.5, 4.5), QPointF(15.5, 5.5), QPointF(8.5, 12.5),
                                 QPointF(7.5, 11.5)}));
        p.setPen(ink);
        p.drawLine(QPointF(7.5, 11.5), QPointF(6.5, 13.5));
    });
}

QIcon SaveSeriesPicture()
{
    return Draw(16, [](QPainter &p) {
        Page(p, QRect(0, 0, 7, 9), true);
        // The floppy disk.
        p.setPen(ink);
        p.setBrush(QColor(40, 40, 120));
        // The outline adds a pixel to the given width and height, so the disk covers pixels 6 to
        // 15, up to the edge of the picture.
        p.drawRect(6, 6, 9, 9);
        p.setBrush(QColor(200, 200, 200));
        p.drawRect(8, 6, 5, 3);
        p.setBrush(paper);
        p.drawRect(8, 11, 5, 4);
        // The red arrow from the page into the disk.
        p.setRenderHint(QPainter::Antialiasing);
        p.setPen(QPen(QColor(220, 0, 0), 2));
        p.drawLine(QPointF(3, 8), QPointF(8.5, 12.5));
        p.setPen(Qt::NoPen);
        p.setBrush(QColor(220, 0, 0));
        p.drawPolygon(QPolygonF({QPointF(11, 15), QPointF(6.5, 14), QPointF(10, 10)}));
    });
}

QIcon SimulatePicture()
{
    return Draw(18, [](QPainter &p) {
        p.setRenderHint(QPainter::Antialiasing);
        p.setPen(QPen(QColor(0, 150, 0), 3, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
        p.drawPolyline(QPolygonF({QPointF(3, 9.5), QPointF(7, 14), QPointF(15, 4)}));
    });
}

QIcon HelpPicture()
{
    return Draw(16, [](QPainter &p) {
        p.setRenderHint(QPainter::Antialiasing);
        p.setPen(QPen(QColor(0, 0, 200), 2.2, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
        QPainterPath hook;
        hook.moveTo(4.5, 5.5);
        hook.cubicTo(4.5, 1.5, 11.5, 1.5, 11.5, 5.0);
        hook.cubicTo(11.5, 7.5, 8, 7.5, 8, 10.5);
        p.setBrush(Qt::NoBrush);
        p.drawPath(hook);
        p.setPen(Qt::NoPen);
        p.setBrush(QColor(0, 0, 200));
        // The dot spans y 12.4 to 15.2. The hook ends at 10.5 and its round cap reaches 11.6,
        // which leaves a narrow gap between the two.
        p.drawEllipse(QPointF(8, 13.8), 1.4, 1.4);
    });
}

QIcon MovingAveragePicture()
{
    return Draw(16, [](QPainter &p) { SmallChart(p, QRect(1, 2, 14, 12), false); });
}

namespace {

void ApplicationIconDrawing(QPainter &p)
{
    SmallChart(p, QRect(1, 1, 14, 14), true);
}

} // namespace

QIcon ApplicationIcon()
{
    return Draw(16, ApplicationIconDrawing);
}

void PaintApplicationIcon(QPainter &painter)
{
    // Draws in a 16 by 16 square of the painter's own units. The smoothing and the shift stay on
    // the painter afterwards, so a caller that goes on painting must save and restore its state.
    painter.setRenderHint(QPainter::Antialiasing);
    // A one-pixel line drawn without smoothing fills the pixel right of and below its point;
    // the half-pixel shift makes the smoothed lines cover the same cells.
    painter.translate(0.5, 0.5);
    ApplicationIconDrawing(painter);
}

QImage ApplicationIconImage(int size)
{
    QImage image(size, size, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    QPainter painter(&image);
    // At 16 pixels the drawing goes straight onto the pixel grid without smoothing, the same way
    // as in ApplicationIcon().
    if (size == 16) {
        ApplicationIconDrawing(painter);
    } else {
        // Scaled before the half-unit shift, so the shift grows with it: at size 48 the factor is
        // 3, a line is 3 pixels wide and the shift is 1.5 pixels. Dividing by 16.0 keeps the
        // fraction for sizes such as 24.
        painter.scale(size / 16.0, size / 16.0);
        PaintApplicationIcon(painter);
    }
    return image;
}

} // namespace slc
