#include "errorhandler.h"
#include "interaction.h"
#include "language.h"
#include "numeric/errors.h"

#include <exception>

namespace slc {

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
        failure = TrText(std::string_view(error.what()));
    }
    // What the command changed is on screen before a box stands in front of it.
    if (settle)
        settle();
    if (!failure.isNull())
        ShowErrorBox(failure);
}

} // namespace slc
