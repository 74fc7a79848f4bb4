#include "errortext.h"

namespace slc {

QString ErrorBoxText(const QString &message)
{
    // A cell or a line of a file may hold megabytes, and a box of that size takes the toolkit
    // minutes to lay out; the middle of such a text gives way to "...", keeping both ends.
    constexpr qsizetype longest = 1000;
    QString text = message;
    if (text.size() > longest)
        text = text.left(longest / 2) + QStringLiteral("...") + text.right(longest / 2);
    if (!text.isEmpty() && text.back() > QLatin1Char('.'))
        text += QLatin1Char('.');
    return text;
}

} // namespace slc
