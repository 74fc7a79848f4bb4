/*
 * Reduces the locale's decimal point to one char and hands it to the number conversions, once at
 * the start and again at each LocaleChange event the application object receives.
 */
#include "decimalseparator.h"
#include "numeric/conversions.h"

#include <QCoreApplication>
#include <QEvent>

namespace slc {

char DecimalSeparatorOf(const QLocale &locale)
{
    const QString point = locale.decimalPoint();
    // The bounds shut out the space, control characters and DEL; U+066B, for one, gives '.'.
    if (point.size() == 1 && point.front().unicode() > 0x20 && point.front().unicode() < 0x7f)
        return char(point.front().unicode());
    return '.';
}

namespace {

class LocaleWatcher : public QObject {
public:
    using QObject::QObject;

protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (watched == QCoreApplication::instance() && event->type() == QEvent::LocaleChange)
            SetDecimalSeparator(DecimalSeparatorOf(QLocale()));
        // false lets the event go on to the application.
        return false;
    }
};

} // namespace

void FollowLocaleDecimalSeparator(QCoreApplication &application)
{
    SetDecimalSeparator(DecimalSeparatorOf(QLocale()));
    // The application, as parent, deletes the watcher.
    application.installEventFilter(new LocaleWatcher(&application));
}

} // namespace slc
