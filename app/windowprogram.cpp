/*
 * Finds an executable relative to this process's own file and replaces the process with it;
 * control comes back, with a failure value, only when no candidate could be run.
 */
#include "app/windowprogram.h"

#include <cerrno>
#include <cstring>
#include <filesystem>
#include <string>
#include <system_error>
#include <vector>
#include <unistd.h>

namespace slc {

namespace {

constexpr const char *WindowProgramName = "slucajnost-window";

// Order matters: the first executable candidate wins, and the first entry is the place reported
// when neither passes.
std::vector<std::string> WindowProgramPlaces(const std::filesystem::path &self)
{
    const std::filesystem::path folder = self.parent_path();
    return {(folder / SLUCAJNOST_WINDOW_INSTALLED_FOLDER / WindowProgramName).lexically_normal().string(),
            (folder / WindowProgramName).string()};
}

} // namespace

WindowProgramFailure StartWindowProgram(char *argv[])
{
    using Kind = WindowProgramFailure::Kind;
    // The kernel's own record of this program's file, whatever argv[0] or PATH say.
    std::error_code fault;
    const std::filesystem::path self = std::filesystem::read_symlink("/proc/self/exe", fault);
    if (fault)
        return {Kind::UnknownPlace, std::string(), fault.message()};
    const std::vector<std::string> places = WindowProgramPlaces(self);
    for (const std::string &place : places) {
        if (::access(place.c_str(), X_OK) != 0)
            continue;
        ::execv(place.c_str(), argv);
        // A successful execv never returns, so errno here is its error; the other place is not
        // tried.
        return {Kind::NotStarted, place, std::strerror(errno)};
    }
    return {Kind::Missing, places.front(), std::string()};
}

} // namespace slc
