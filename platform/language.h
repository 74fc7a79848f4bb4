#pragma once
// The interface language: Serbian, the source language and the default, or a translation built
// into the program (English; the build's pseudo-translation in its checks). Numbers, files and
// computations never change with it; only words do.
#include <QString>
#include <QStringList>
#include <string_view>

namespace slc {

// The languages a user can choose: "sr" and "en".
QStringList InterfaceLanguages();
bool IsInterfaceLanguage(const QString &language);

// The choice remembered from "Jezik" (QSettings key "language"); "sr" when there is none.
QString SavedLanguage();
void SaveLanguage(const QString &language);

// Puts the translation of `language` in force for the whole application ("sr" removes any);
// the catalogue is looked up as :/i18n/slucajnost_<language>.qm. Qt's own texts (file dialogs,
// standard buttons, context menus) follow from :/i18n/qt_<language>.qm where the program carries
// one (qt_sr.qm, linked with the widgets of slucajnost_platform); otherwise Qt's English stays.
// Call it before the first window or the first text is made. False (and Serbian in force) when
// there is no such catalogue.
bool InstallLanguage(const QString &language);
// The language in force: "sr" until InstallLanguage put another in place.
QString CurrentLanguage();

// A text made by a Qt-free module (numeric/translatable.h), in the language in force: the whole
// message when it is one marked text, otherwise the marked pattern it was filled from, with
// each part it filled in translated the same way. Under Serbian, the text unchanged.
QString TrText(std::string_view message);
QString TrText(const QString &message);

} // namespace slc
