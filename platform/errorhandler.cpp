#include "errorhandler.h"
#include "interaction.h"
#include "numeric/errors.h"

#include <exception>

namespace slc {

QString ErrorBoxText(const QString &message)
{
    if (!message.isEmpty() && message.back() > QLatin1Char('.'))
        return message + QLatin1Char('.');
    return message;
}

void ShowErrorBox(const QString &message)
{
    Interaction::Current().ShowError(ErrorBoxText(message));
}

void RunCommand(const std::function<void()> &command)
{
    try {
        command();
    } catch (const EAbort &) {
        // The user has been told already.
    } catch (const std::exception &error) {
        ShowErrorBox(QString::fromUtf8(error.what()));
    }
}

} // namespace slc
