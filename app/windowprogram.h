// The window lives in a program of its own beside this one, so that the command line's
// process loads Qt Core alone: --report, --simulate, --help and --version start in a fraction
// of the time that the window's libraries (Widgets, Gui, Charts, Svg, OpenGL ...) take to load.
#pragma once

namespace slc {

// Replaces this process by the window's program with the same arguments, found from this
// program's own place only (no environment variable, no working folder): installed in the
// libexec folder's slucajnost/, in the build tree in the same folder. Returns only when that fails,
// after a message on standard error; the exit status is then ExitFailure.
int StartWindowProgram(char *argv[]);

} // namespace slc
