#include "interaction.h"
#include "qtinteraction.h"

namespace slc {

namespace {
Interaction *current = nullptr;
}

Interaction &Interaction::Current()
{
    static QtInteraction real;
    return current ? *current : real;
}

Interaction *Interaction::SetCurrent(Interaction *interaction)
{
    Interaction *previous = current;
    current = interaction;
    return previous;
}

QString ApplicationTitle()
{
    return QStringLiteral("Slucajnost");
}

} // namespace slc
