#pragma once
// The application's default error handler: every command runs under it.
#include "errortext.h"

#include <QString>
#include <functional>

namespace slc {

// Shows the error box for an exception's message through the current interaction.
void ShowErrorBox(const QString &message);

// Runs a command to its end or to its first exception. EAbort ends it silently; any other
// exception is shown in the error box; either way the program goes on. `settle`, when given,
// runs after the command either way and before the error box, to bring the screen up to date.
void RunCommand(const std::function<void()> &command, const std::function<void()> &settle = {});

} // namespace slc
