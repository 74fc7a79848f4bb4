#pragma once
// What "O programu" says: the program, its version from the build, what it does, its licence,
// the Qt it runs on, and a link to the manual.
#include <QString>

namespace slc {

// The version the program was built as.
QString ProgramVersion();

// The caption of the box.
QString AboutTitle();

// The box's rich text; its link to the manual is AboutManualLink().
QString AboutText();
QString AboutManualLink();

} // namespace slc
