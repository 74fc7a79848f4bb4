/*
 * Opens the settings as an INI file, in the folder set at run time or else in the user's place for
 * it. The folder is looked up at each call, so a QSettings object already open keeps its file.
 */
#include "platform/settingsstore.h"

#include <QSettings>

namespace slc {

namespace {

QString &Folder()
{
    static QString folder;
    return folder;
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
    // Writes the emptied settings out now.
    settings->sync();
}

} // namespace slc
