/*
 * Words the outcome of a command for the status line and the window title. Each function works
 * from its arguments alone and returns the text; showing it is left to the caller. A text is
 * looked up under the TfrmMain context with its %1 and %2 still in place and filled in afterwards,
 * so a translation may move them.
 */
#include "statusline.h"

#include "platform/language.h"
#include "series/seriesvalues.h"

#include <QCoreApplication>

namespace slc {

QString OpenedStatus(const QString &fileName, std::size_t count, const QString &header)
{
    QString text = QCoreApplication::translate("TfrmMain", "Otvoren fajl %1: %2 vrednosti").arg(fileName).arg(count);
    // A skipped first line such as 12.5 may have been the first value, so it is quoted; an
    // ordinary heading adds nothing.
    if (ReadsAsValue(header.toStdString()))
        text += QCoreApplication::translate("TfrmMain", " (prvi red preskocen kao zaglavlje: \"%1\")").arg(header);
    return text;
}

QString OpenFailedStatus(const QString &fileName, std::size_t line)
{
    // Zero stands for a failure that has no line to name.
    return line == 0 ? QCoreApplication::translate("TfrmMain", "Fajl %1 nije otvoren").arg(fileName)
                     : QCoreApplication::translate("TfrmMain", "Fajl %1 nije otvoren: red %2").arg(fileName).arg(line);
}

QString SimulatedStatus(std::size_t count, const QString &model)
{
    return QCoreApplication::translate("TfrmMain", "Simulirano %1 vrednosti: %2").arg(count).arg(model);
}

QString SimulationFailedStatus()
{
    return QCoreApplication::translate("TfrmMain", "Simulacija nije uspela");
}

QString FormulaFaultStatus(int position, std::size_t length, std::string_view reason)
{
    const QString why = TrText(reason);
    // This test also keeps negative positions from the cast below, where they would wrap to huge
    // numbers and read as the end of the formula.
    if (position <= 0)
        return QCoreApplication::translate("TfrmMain", "Greska u formuli: %1").arg(why);
    // With a length of 5, position 5 is still the last character and 6 means the end.
    if (std::size_t(position) > length)
        return QCoreApplication::translate("TfrmMain", "Greska u formuli na kraju: %1").arg(why);
    return QCoreApplication::translate("TfrmMain", "Greska u formuli kod znaka %1: %2").arg(position).arg(why);
}

QString SaveFailedStatus(const QString &fileName)
{
    return QCoreApplication::translate("TfrmMain", "Fajl %1 nije snimljen").arg(fileName);
}

QString SavedStatus(const QString &fileName, std::size_t count)
{
    return QCoreApplication::translate("TfrmMain", "Snimljen fajl %1: %2 vrednosti").arg(fileName).arg(count);
}

QString EditedStatus(std::size_t count)
{
    return QCoreApplication::translate("TfrmMain", "Serija preuzeta iz tabele: %1 vrednosti").arg(count);
}

QString AverageStatus(int k, bool completed)
{
    // Two whole sentences are kept instead of one with a word put in, so each can be translated
    // freely; the k goes into whichever was chosen.
    return (completed ? QCoreApplication::translate("TfrmMain", "Pokretna sredina izracunata, k = %1")
                      : QCoreApplication::translate("TfrmMain", "Pokretna sredina nije izracunata, k = %1"))
        .arg(k);
}

QString TestedStatus(bool completed)
{
    return completed ? QCoreApplication::translate("TfrmMain", "Testiranje zavrseno") : QCoreApplication::translate("TfrmMain", "Testiranje prekinuto greskom");
}

QString StaleStatus()
{
    return QCoreApplication::translate("TfrmMain", "Serija je izmenjena posle testiranja");
}

QString WindowTitle(const QString &fileName)
{
    // One text with the file's name in it, so that a translation can place the name.
    return fileName.isEmpty()
        ? QCoreApplication::translate("TfrmMain", "Analiza slucajnosti vremenske serije")
        : QCoreApplication::translate("TfrmMain", "Analiza slucajnosti vremenske serije — %1").arg(fileName);
}

} // namespace slc
