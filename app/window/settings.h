#pragma once
// What the window remembers between runs: its place, the size of "Detalji testiranja" and the
// files used (the interface language lives in the same file, platform/language.h). Nothing else:
// the fields of the window start as they always do.
#include "platform/settingsstore.h"

#include <QString>
#include <QStringList>
#include <memory>

class QSettings;
class QWidget;

namespace slc {

// The window's size and place as it was closed; false, and the window as it stands, when none is
// remembered or what is remembered cannot be read. The place is kept on a screen.
bool RestoreWindowPlace(QWidget &window);
void SaveWindowPlace(const QWidget &window);

// The details window's size as it was last left; false, and the window as it stands, when none is
// remembered or what is remembered cannot be read. The size is kept within its screen.
bool RestoreDetailsSize(QWidget &details);
void SaveDetailsSize(const QWidget &details);

// The files opened or saved, newest first, at most RecentFileLimit of them.
inline constexpr int RecentFileLimit = 8;
QStringList RecentFiles();
// The files of that list that were last read by the import dialog, which open in it again.
QStringList RecentImports();
// Puts `path` first (once), an import when `imported`, and drops the oldest beyond the limit;
// returns the new list.
QStringList AddRecentFile(const QString &path, bool imported = false);
QStringList RemoveRecentFile(const QString &path);

} // namespace slc
