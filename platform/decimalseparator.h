#pragma once
// Keeps the program's decimal separator equal to the locale's, now and after a locale change.
#include <QLocale>

class QCoreApplication;

namespace slc {

// The locale's decimal separator when it is a single ASCII character, otherwise '.'.
char DecimalSeparatorOf(const QLocale &locale);

// Sets the separator from the default locale and again whenever the application is told
// that the locale changed.
void FollowLocaleDecimalSeparator(QCoreApplication &application);

} // namespace slc
