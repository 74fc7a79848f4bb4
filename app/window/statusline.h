#pragma once
// The texts of the main window's status line and title: what the last command did, in words.
#include "analysis/ties.h"

#include <QString>

#include <cstddef>
#include <optional>
#include <string_view>

namespace slc {

// "Otvoren fajl serija.txt: 119 vrednosti", and the first line when it reads as a number (so
// the user sees that a value may have been taken for the header).
QString OpenedStatus(const QString &fileName, std::size_t count, const QString &header);
// "Fajl serija.txt nije otvoren", with ": red 17" where the reading stopped at a line.
QString OpenFailedStatus(const QString &fileName, std::size_t line);
QString SimulatedStatus(std::size_t count, const QString &model);
QString SimulationFailedStatus();
// "Greska u formuli kod znaka 2: ocekuje se operator": where (a 1-based character of a formula of
// `length` characters; past it, the end; 0, nowhere) and why (a marked text of the formula module)
// the formula did not parse.
QString FormulaFaultStatus(int position, std::size_t length, std::string_view reason);
QString SavedStatus(const QString &fileName, std::size_t count);
QString SaveFailedStatus(const QString &fileName);
QString EditedStatus(std::size_t count);
QString AverageStatus(int k, bool completed);
QString TestedStatus(bool completed);
QString StaleStatus();
// The described caption, and the name of the file that holds the series after it.
QString WindowTitle(const QString &fileName);

} // namespace slc
