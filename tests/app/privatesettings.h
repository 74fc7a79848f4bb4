#pragma once
// A settings folder of a test's own: what one window remembers no other test sees.
#include "app/window/settings.h"

#include <QTemporaryDir>

class PrivateSettings {
public:
    PrivateSettings() { slc::SetSettingsFolder(folder.path()); }
    ~PrivateSettings() { slc::SetSettingsFolder(QString()); }
    PrivateSettings(const PrivateSettings &) = delete;
    PrivateSettings &operator=(const PrivateSettings &) = delete;

    QString File() const { return folder.filePath(QStringLiteral("slucajnost.conf")); }

    QTemporaryDir folder;
};
