#pragma once
// What the program remembers between runs: the main window's place and the files used. Nothing
// else: the fields of the window start as they always do.
#include <QString>
#include <QStringList>
#include <memory>

class QSettings;
class QWidget;

namespace slc {

// The settings file in the platform's place for it, or in `folder` once one is given (tests give
// each window a folder of its own; an empty name gives the platform's place back).
void SetSettingsFolder(const QString &folder);
std::unique_ptr<QSettings> OpenSettings();

// Forgets everything remembered (--reset-settings).
void ForgetSettings();

// The window's size and place as it was closed; false, and the window as it stands, when none is
// remembered or what is remembered cannot be read. The place is kept on a screen.
bool RestoreWindowPlace(QWidget &window);
void SaveWindowPlace(const QWidget &window);

// The files opened or saved, newest first, at most RecentFileLimit of them.
inline constexpr int RecentFileLimit = 8;
QStringList RecentFiles();
// Puts `path` first (once) and drops the oldest beyond the limit; returns the new list.
QStringList AddRecentFile(const QString &path);
QStringList RemoveRecentFile(const QString &path);

} // namespace slc
