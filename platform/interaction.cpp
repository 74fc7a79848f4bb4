/*
 * Keeps the one pointer that decides who answers modal interactions, and settles the file name and
 * format after a save dialog. The pointer does not own its object, which must outlive its time in
 * force.
 */
#include "interaction.h"
#include "qtinteraction.h"

#include <QFileInfo>
#include <algorithm>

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

SaveTarget SaveTargetFor(const QString &fileName, const QString &chosenFilter,
                         const QStringList &filters, const QStringList &extensions)
{
    const QString extension = QFileInfo(fileName).suffix();
    // Only the file's suffix is lowered, so extensions must hold lower-case entries to match.
    const qsizetype own = extensions.indexOf(extension.toLower());
    if (own >= 0)
        return {fileName, own};
    const qsizetype format = std::max<qsizetype>(filters.indexOf(chosenFilter), 0);
    // With format 1 of "png", "svg", "plot" becomes "plot.svg", while "plot.txt" keeps its name.
    return {extension.isEmpty() ? fileName + QLatin1Char('.') + extensions[format] : fileName, format};
}

QString ApplicationTitle()
{
    return QStringLiteral("Slucajnost");
}

} // namespace slc
