#pragma once
// The files named on the command line when the program starts with its window.
#include <QStringList>

class QTextStream;
class TfrmMain;

namespace slc {

// Opens the first of `files` in the window as "Otvori fajl" would, once the window's event loop
// runs, and says on `err` that the others are ignored.
void OpenStartFiles(TfrmMain &window, const QStringList &files, QTextStream &err);

} // namespace slc
