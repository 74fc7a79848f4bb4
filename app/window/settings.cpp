#include "settings.h"

#include <QByteArray>
#include <QFileInfo>
#include <QSettings>
#include <QWidget>

namespace slc {

namespace {

QString &Folder()
{
    static QString folder;
    return folder;
}

const QString GeometryKey = QStringLiteral("window/geometry");
const QString RecentKey = QStringLiteral("recentFiles");

void WriteRecentFiles(const QStringList &files)
{
    const std::unique_ptr<QSettings> settings = OpenSettings();
    settings->setValue(RecentKey, files);
}

} // namespace

void SetSettingsFolder(const QString &folder)
{
    Folder() = folder;
}

std::unique_ptr<QSettings> OpenSettings()
{
    if (!Folder().isEmpty())
        return std::make_unique<QSettings>(Folder() + QStringLiteral("/slucajnost.conf"),
                                           QSettings::IniFormat);
    return std::make_unique<QSettings>(QSettings::IniFormat, QSettings::UserScope,
                                       QStringLiteral("Slucajnost"), QStringLiteral("slucajnost"));
}

void ForgetSettings()
{
    const std::unique_ptr<QSettings> settings = OpenSettings();
    settings->clear();
    settings->sync();
}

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

QStringList RecentFiles()
{
    const std::unique_ptr<QSettings> settings = OpenSettings();
    if (settings->status() != QSettings::NoError)
        return {};
    const QVariant value = settings->value(RecentKey);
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

QStringList AddRecentFile(const QString &path)
{
    const QString absolute = QFileInfo(path).absoluteFilePath();
    QStringList files = RecentFiles();
    files.removeAll(absolute);
    files.prepend(absolute);
    while (files.size() > RecentFileLimit)
        files.removeLast();
    WriteRecentFiles(files);
    return files;
}

QStringList RemoveRecentFile(const QString &path)
{
    QStringList files = RecentFiles();
    files.removeAll(path);
    WriteRecentFiles(files);
    return files;
}

} // namespace slc
