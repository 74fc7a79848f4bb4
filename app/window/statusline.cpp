#include "statusline.h"

#include "numeric/errors.h"
#include "series/seriesvalues.h"

#include <QCoreApplication>

namespace slc {

namespace {

QString Tr(const char *text)
{
    return QCoreApplication::translate("TfrmMain", text);
}

bool ReadsAsNumber(const QString &text)
{
    try {
        SeriesValue(text.toStdString());
        return true;
    } catch (const Error &) {
        return false;
    }
}

} // namespace

QString OpenedStatus(const QString &fileName, std::size_t count, const QString &header)
{
    QString text = Tr("Otvoren fajl %1: %2 vrednosti").arg(fileName).arg(count);
    if (ReadsAsNumber(header))
        text += Tr(" (prvi red preskocen kao zaglavlje: \"%1\")").arg(header);
    return text;
}

QString OpenFailedStatus(const QString &fileName, std::size_t line)
{
    return line == 0 ? Tr("Fajl %1 nije otvoren").arg(fileName)
                     : Tr("Fajl %1 nije otvoren: red %2").arg(fileName).arg(line);
}

QString SimulatedStatus(std::size_t count, const QString &model)
{
    return Tr("Simulirano %1 vrednosti: %2").arg(count).arg(model);
}

QString SimulationFailedStatus()
{
    return Tr("Simulacija nije uspela");
}

QString SaveFailedStatus(const QString &fileName)
{
    return Tr("Fajl %1 nije snimljen").arg(fileName);
}

QString SavedStatus(const QString &fileName, std::size_t count)
{
    return Tr("Snimljen fajl %1: %2 vrednosti").arg(fileName).arg(count);
}

QString EditedStatus(std::size_t count)
{
    return Tr("Serija preuzeta iz tabele: %1 vrednosti").arg(count);
}

QString AverageStatus(int k, bool completed)
{
    return (completed ? Tr("Pokretna sredina izracunata, k = %1")
                      : Tr("Pokretna sredina nije izracunata, k = %1"))
        .arg(k);
}

QString TestedStatus(bool completed)
{
    return completed ? Tr("Testiranje zavrseno") : Tr("Testiranje prekinuto greskom");
}

QString StaleStatus()
{
    return Tr("Serija je izmenjena posle testiranja");
}

QString WindowTitle(const QString &fileName)
{
    const QString caption = Tr("Analiza slucajnosti vremenske serije");
    return fileName.isEmpty() ? caption : caption + QString::fromUtf8(" \u2014 ") + fileName;
}

} // namespace slc
