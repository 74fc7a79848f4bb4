#pragma once
// The application's default error handler: every command runs under it.
#include <QString>
#include <functional>

namespace slc {

// The text of the error box for an exception's message: a full stop is added when the last
// character sorts after ".", so "Floating point overflow" gets one and "(5)" does not. A text
// longer than 1000 characters keeps its first and last 500 with "..." between them.
QString ErrorBoxText(const QString &message);

// Shows the error box for an exception's message through the current interaction.
void ShowErrorBox(const QString &message);

// Runs a command to its end or to its first exception. EAbort ends it silently; any other
// exception is shown in the error box; either way the program goes on. `settle`, when given,
// runs after the command either way and before the error box, to bring the screen up to date.
void RunCommand(const std::function<void()> &command, const std::function<void()> &settle = {});

} // namespace slc
