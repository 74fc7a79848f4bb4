#include "errorhandler.h"
#include "interaction.h"
#include "numeric/errors.h"

#include <exception>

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

void ShowErrorBox(const QString &message)
{
    Interaction::Current().ShowError(ErrorBoxText(message));
}

void RunCommand(const std::function<void()> &command, const std::function<void()> &settle)
{
    QString failure;
    try {
        command();
    } catch (const EAbort &) {
        // The user has been told already.
    } catch (const std::exception &error) {
        failure = QString::fromUtf8(error.what());
    }
    // What the command changed is on screen before a box stands in front of it.
    if (settle)
        settle();
    if (!failure.isNull())
        ShowErrorBox(failure);
}

} // namespace slc
