#include "settings.h"

#include <QByteArray>
#include <QFileInfo>
#include <QScreen>
#include <QSettings>
#include <QSize>
#include <QWidget>

namespace slc {

namespace {

const QString GeometryKey = QStringLiteral("window/geometry");
const QString DetailsSizeKey = QStringLiteral("details/size");
const QString RecentKey = QStringLiteral("recentFiles");
// Kept beside the list, not in it, so that the list reads as before.
const QString RecentImportsKey = QStringLiteral("recentImports");

QStringList ReadList(const QString &key)
{
    const std::unique_ptr<QSettings> settings = OpenSettings();
    if (settings->status() != QSettings::NoError)
        return {};
    const QVariant value = settings->value(key);
    // A hand-edited or broken entry reads as no list, or as a list with blanks and repeats.
    if (value.typeId() != QMetaType::QStringList && value.typeId() != QMetaType::QVariantList
        && value.typeId() != QMetaType::QString)
        return {};
    QStringList files;
    for (const QString &file : value.toStringList())
        if (!file.trimmed().isEmpty() && !files.contains(file) && files.size() < RecentFileLimit)
            files.append(file);
    return files;
}

// The list, and which of its files are imports; an import no longer listed is forgotten.
void WriteRecentFiles(const QStringList &files, QStringList imports)
{
    imports.removeIf([&files](const QString &file) { return !files.contains(file); });
    const std::unique_ptr<QSettings> settings = OpenSettings();
    settings->setValue(RecentKey, files);
    if (imports.isEmpty())
        settings->remove(RecentImportsKey);
    else
        settings->setValue(RecentImportsKey, imports);
}

} // namespace

bool RestoreWindowPlace(QWidget &window)
{
    const std::unique_ptr<QSettings> settings = OpenSettings();
    if (settings->status() != QSettings::NoError)
        return false;
    const QVariant geometry = settings->value(GeometryKey);
    if (geometry.typeId() != QMetaType::QByteArray)
        return false;
    // Qt brings a place that lies off every screen (a screen since unplugged) back onto one.
    return window.restoreGeometry(geometry.toByteArray());
}

void SaveWindowPlace(const QWidget &window)
{
    const std::unique_ptr<QSettings> settings = OpenSettings();
    settings->setValue(GeometryKey, window.saveGeometry());
}

bool RestoreDetailsSize(QWidget &details)
{
    const std::unique_ptr<QSettings> settings = OpenSettings();
    if (settings->status() != QSettings::NoError)
        return false;
    const QVariant value = settings->value(DetailsSizeKey);
    if (value.typeId() != QMetaType::QSize)
        return false;
    QSize size = value.toSize();
    if (!size.isValid() || size.isEmpty())
        return false;
    // A size left on a larger screen, or edited by hand, still fits the screen there is.
    if (const QScreen *screen = details.screen())
        size = size.boundedTo(screen->availableSize());
    details.resize(size.expandedTo(details.minimumSizeHint()));
    return true;
}

void SaveDetailsSize(const QWidget &details)
{
    const std::unique_ptr<QSettings> settings = OpenSettings();
    settings->setValue(DetailsSizeKey, details.size());
}

QStringList RecentFiles()
{
    return ReadList(RecentKey);
}

QStringList RecentImports()
{
    const QStringList files = RecentFiles();
    QStringList imports = ReadList(RecentImportsKey);
    imports.removeIf([&files](const QString &file) { return !files.contains(file); });
    return imports;
}

QStringList AddRecentFile(const QString &path, bool imported)
{
    const QString absolute = QFileInfo(path).absoluteFilePath();
    QStringList files = RecentFiles();
    files.removeAll(absolute);
    files.prepend(absolute);
    while (files.size() > RecentFileLimit)
        files.removeLast();
    // The same file opened as a series file afterwards opens so again.
    QStringList imports = RecentImports();
    imports.removeAll(absolute);
    if (imported)
        imports.prepend(absolute);
    WriteRecentFiles(files, imports);
    return files;
}

QStringList RemoveRecentFile(const QString &path)
{
    QStringList files = RecentFiles();
    files.removeAll(path);
    WriteRecentFiles(files, RecentImports());
    return files;
}

} // namespace slc
