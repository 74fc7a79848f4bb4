// The program's decimal separator follows the locale's.
#include "numeric/conversions.h"
#include "platform/decimalseparator.h"

#include <QCoreApplication>
#include <QEvent>
#include <gtest/gtest.h>

TEST(DecimalSeparator, IsTheLocalesSingleAsciiSeparatorOrAFullStop)
{
    struct Case {
        QLocale locale;
        char separator;
    };
    // German and Serbian must give the comma. The Arabic separator doesn't fit in a single ASCII
    // char, so the full stop takes its place.
    const Case cases[] = {
        {QLocale(QLocale::German, QLocale::Germany), ','},
        {QLocale(QLocale::Serbian, QLocale::LatinScript, QLocale::Serbia), ','},
        {QLocale(QLocale::English, QLocale::UnitedStates), '.'},
        {QLocale::c(), '.'},
        {QLocale(QLocale::Arabic, QLocale::Egypt), '.'},  // U+066B, not ASCII
    };
    for (const Case &c : cases)
        EXPECT_EQ(slc::DecimalSeparatorOf(c.locale), c.separator) << c.locale.name().toStdString();
}

TEST(DecimalSeparator, FollowsALocaleChange)
{
    QLocale::setDefault(QLocale(QLocale::German, QLocale::Germany));
    // Must come after the German default is set, since the first reading expects the comma at
    // once, before any event.
    slc::FollowLocaleDecimalSeparator(*QCoreApplication::instance());
    const char atStart = slc::DecimalSeparator();
    QLocale::setDefault(QLocale::c());
    QEvent change(QEvent::LocaleChange);
    // sendEvent returns only after the event is handled, so the next reading already sees the new
    // separator. Both readings are kept and checked after the default locale and separator are put
    // back.
    QCoreApplication::sendEvent(QCoreApplication::instance(), &change);
    const char afterChange = slc::DecimalSeparator();
    QLocale::setDefault(QLocale::system());
    slc::SetDecimalSeparator('.');
    EXPECT_EQ(atStart, ',');
    EXPECT_EQ(afterChange, '.');
}
