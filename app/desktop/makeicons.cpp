// Writes the program's icon into an icon theme folder: a PNG for each usual size, each rendered
// for its size from the icon's vector drawing. At 16 pixels the vector drawing's plate and
// strokes blur together, so that size keeps the window's own pixel drawing. Run at build time;
// it needs no display.
#include "app/pictures/pictures.h"

#include <QDir>
#include <QGuiApplication>
#include <QImage>
#include <QPainter>
#include <QSvgRenderer>
#include <cstdio>

namespace {

QImage Render(QSvgRenderer &drawing, int size)
{
    QImage image(size, size, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);
    drawing.render(&painter, QRectF(0, 0, size, size));
    painter.end();
    return image;
}

} // namespace

int main(int argc, char *argv[])
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication application(argc, argv);
    if (argc != 3) {
        std::fprintf(stderr, "makeicons ICON.svg THEME_FOLDER\n");
        return 2;
    }
    QSvgRenderer drawing(QString::fromLocal8Bit(argv[1]));
    if (!drawing.isValid()) {
        std::fprintf(stderr, "makeicons: %s is not a drawing\n", argv[1]);
        return 1;
    }
    const QDir theme(QString::fromLocal8Bit(argv[2]));
    for (int size : {16, 32, 48, 64, 128, 256}) {
        const QString folder = QStringLiteral("%1x%1/apps").arg(size);
        const QImage image = size == 16 ? slc::ApplicationIconImage(16) : Render(drawing, size);
        if (!theme.mkpath(folder) || !image.save(theme.filePath(folder + "/slucajnost.png"))) {
            std::fprintf(stderr, "makeicons: cannot write the %d pixel picture\n", size);
            return 1;
        }
    }
    return 0;
}
