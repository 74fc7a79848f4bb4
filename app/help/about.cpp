/*
 * Builds the texts of the about box: its caption, its rich text with the version and the running
 * Qt, and the link that opens the manual.
 */
#include "about.h"

#include <QCoreApplication>
#include <QtGlobal>

namespace slc {

QString ProgramVersion()
{
    // The macro must expand to a string literal, since QStringLiteral takes nothing else.
    return QStringLiteral(SLUCAJNOST_VERSION);
}

QString AboutTitle()
{
    return QCoreApplication::translate("About", "O programu");
}

QString AboutManualLink()
{
    return QStringLiteral("uputstvo");
}

QString AboutText()
{
    // All the texts go in with one arg() call, so a percent sign inside one of them is not taken
    // for a placeholder.
    return QStringLiteral("<p><b>Slucajnost</b></p><p>%1</p><p>%2</p><p>%3</p><p>%4</p>"
                          "<p><a href=\"%5\">%6</a></p>")
        .arg(QCoreApplication::translate("About", "Verzija %1").arg(ProgramVersion()),
             QCoreApplication::translate(
                 "About", "Analiza slucajnosti vremenske serije: simulacija, unos i otvaranje "
                          "serije, testovi trenda, sezonalnosti i korelacije, pokretna sredina."),
             QCoreApplication::translate("About",
                                         "Licenca: GPL-3.0-or-later (GNU GPL verzija 3 ili novija)."),
             QCoreApplication::translate("About", "Qt %1 (pri radu)")
                 .arg(QString::fromLatin1(qVersion())),
             AboutManualLink(),
             QCoreApplication::translate("About", "Uputstvo"));
}

} // namespace slc
