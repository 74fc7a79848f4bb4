// Writes the program's icon into an icon theme folder: a PNG for each usual size and an SVG,
// all from the drawing the window uses. Run at build time; it needs no display.
#include "app/pictures/pictures.h"

#include <QDir>
#include <QGuiApplication>
#include <QPainter>
#include <QSvgGenerator>
#include <cstdio>

int main(int argc, char *argv[])
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication application(argc, argv);
    if (argc != 2) {
        std::fprintf(stderr, "makeicons THEME_FOLDER\n");
        return 2;
    }
    const QDir theme(QString::fromLocal8Bit(argv[1]));
    for (int size : {16, 32, 48, 64, 128, 256}) {
        const QString folder = QStringLiteral("%1x%1/apps").arg(size);
        if (!theme.mkpath(folder)
            || !slc::ApplicationIconImage(size).save(theme.filePath(folder + "/slucajnost.png")))
            return 1;
    }
    if (!theme.mkpath(QStringLiteral("scalable/apps")))
        return 1;
    QSvgGenerator svg;
    svg.setFileName(theme.filePath(QStringLiteral("scalable/apps/slucajnost.svg")));
    svg.setSize(QSize(16, 16));
    svg.setViewBox(QRectF(0, 0, 16, 16));
    svg.setTitle(QStringLiteral("Slucajnost"));
    svg.setDescription(QStringLiteral("Crvena i plava linija nad dve ose"));
    QPainter painter;
    if (!painter.begin(&svg))
        return 1;
    slc::PaintApplicationIcon(painter);
    return painter.end() ? 0 : 1;
}
