#include "startfiles.h"
#include "umain.h"

#include <QCoreApplication>
#include <QTextStream>
#include <QTimer>

namespace slc {

void OpenStartFiles(TfrmMain &window, const QStringList &files, QTextStream &err)
{
    if (files.isEmpty())
        return;
    if (files.size() > 1) {
        err << QCoreApplication::translate("StartFiles",
                                           "Otvara se samo prvi fajl; ostali su zanemareni: %1")
                   .arg(files.mid(1).join(QStringLiteral(", ")))
            << '\n';
        err.flush();
    }
    // Once the window is on the screen, so that an error box stands over it.
    QTimer::singleShot(0, &window, [&window, file = files.front()] { window.OpenFile(file); });
}

} // namespace slc
