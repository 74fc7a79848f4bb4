#pragma once
// The pictures of the main window's buttons and the program's icon, drawn at run time.
#include <QIcon>
#include <QImage>

class QPainter;

namespace slc {

QIcon NewSeriesPicture();      // a blank page with yellow rays
QIcon OpenFilePicture();       // a written page with yellow rays
QIcon EditSeriesPicture();     // a written page with a pencil
QIcon SaveSeriesPicture();     // a page with a red arrow into a floppy disk
QIcon SimulatePicture();       // a green tick, 18 x 18
QIcon HelpPicture();           // a blue question mark
QIcon MovingAveragePicture();  // a small line chart with a red and a blue line
QIcon ApplicationIcon();       // a red and a blue line over two axes, 16 x 16

// The icon for the desktop's icon theme at `size` pixels square: at 16 the window's own
// pixels, larger ones the same drawing scaled with smoothed edges.
QImage ApplicationIconImage(int size);
// The icon's drawing on a 16 x 16 canvas, with smoothed edges, for a scalable picture.
void PaintApplicationIcon(QPainter &painter);

} // namespace slc
