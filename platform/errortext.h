#pragma once
// The text the error box shows for an exception's message; the command line writes the same.
#include <QString>

namespace slc {

// A full stop is added when the last character sorts after ".", so "Floating point overflow"
// gets one and "(5)" does not. A text longer than 1000 characters keeps its first and last 500
// with "..." between them.
QString ErrorBoxText(const QString &message);

} // namespace slc
