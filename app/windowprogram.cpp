#include "app/windowprogram.h"

#include "app/commandline/commandline.h"

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <string>
#include <system_error>
#include <vector>
#include <unistd.h>

namespace slc {

namespace {

constexpr const char *WindowProgramName = "slucajnost-window";

std::vector<std::string> WindowProgramPlaces(const std::filesystem::path &self)
{
    const std::filesystem::path folder = self.parent_path();
    return {(folder / SLUCAJNOST_WINDOW_INSTALLED_FOLDER / WindowProgramName).lexically_normal().string(),
            (folder / WindowProgramName).string()};
}

} // namespace

int StartWindowProgram(char *argv[])
{
    // The kernel's own record of this program's file, whatever argv[0] or PATH say.
    std::error_code fault;
    const std::filesystem::path self = std::filesystem::read_symlink("/proc/self/exe", fault);
    if (fault) {
        std::fprintf(stderr, "slucajnost: mesto programa nije poznato: %s\n", fault.message().c_str());
        return ExitFailure;
    }
    const std::vector<std::string> places = WindowProgramPlaces(self);
    for (const std::string &place : places) {
        if (::access(place.c_str(), X_OK) != 0)
            continue;
        ::execv(place.c_str(), argv);
        const int error = errno;
        std::fprintf(stderr, "slucajnost: program prozora %s se ne pokrece: %s\n", place.c_str(),
                     std::strerror(error));
        return ExitFailure;
    }
    std::fprintf(stderr, "slucajnost: nema programa prozora (%s)\n", places.front().c_str());
    return ExitFailure;
}

} // namespace slc
