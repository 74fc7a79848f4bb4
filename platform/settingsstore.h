#pragma once
// The one settings file of the program: the window's place, the files used and the interface
// language live together, so that forgetting them forgets them all.
#include <QString>
#include <memory>

class QSettings;

namespace slc {

// The settings file in the platform's place for it, or in `folder` once one is given (tests give
// each window a folder of its own; an empty name gives the platform's place back).
void SetSettingsFolder(const QString &folder);
std::unique_ptr<QSettings> OpenSettings();

// Forgets everything remembered (--reset-settings).
void ForgetSettings();

} // namespace slc
