// The window lives in a program of its own beside this one, so that the command line's
// process loads Qt Core alone: --report, --simulate, --help and --version start in a fraction
// of the time that the window's libraries (Widgets, Gui, Charts, Svg, OpenGL ...) take to load.
#pragma once

#include <string>

namespace slc {

// Why the window's program did not start: the caller says it in the language in force.
struct WindowProgramFailure {
    enum class Kind { UnknownPlace, Missing, NotStarted } kind = Kind::Missing;
    std::string place;   // where it was looked for first, or where it failed to start
    std::string error;   // the system's words, for UnknownPlace and NotStarted
};

// Replaces this process by the window's program with the same arguments, found from this
// program's own place only (no environment variable, no working folder): installed in the
// libexec folder's slucajnost/, in the build tree in the same folder. Returns only when that
// fails.
WindowProgramFailure StartWindowProgram(char *argv[]);

} // namespace slc
