#pragma once
// What every fuzz target shares: a failed property stops the run with its reason, and each input
// runs once under each decimal separator.
#include "numeric/conversions.h"

#include <cstdio>
#include <cstdlib>
#include <string>
#include <string_view>

namespace slc::fuzz {

// libFuzzer keeps the input that made the process abort; the reason goes to stderr first, with
// the input's unprintable bytes as \xNN.
[[noreturn]] inline void Fail(const std::string &reason, std::string_view input)
{
    std::string shown;
    for (const unsigned char c : input.substr(0, 400)) {
        char escaped[8];
        std::snprintf(escaped, sizeof escaped, c >= 0x20 && c < 0x7f && c != '\\' ? "%c" : "\\x%02X", c);
        shown += escaped;
    }
    std::fprintf(stderr, "property failed: %s\ninput (%zu bytes): '%s'\n", reason.c_str(),
                 input.size(), shown.c_str());
    std::abort();
}

inline void Require(bool holds, const std::string &reason, std::string_view input)
{
    if (!holds)
        Fail(reason, input);
}

// The separator is global state: "." again afterwards, as every other check expects.
template <typename F>
void UnderBothSeparators(F &&check)
{
    for (const char separator : {'.', ','}) {
        SetDecimalSeparator(separator);
        check();
    }
    SetDecimalSeparator('.');
}

// What an exception's what() can carry of `text`: a C string ends at the first NUL.
inline std::string AsMessage(const std::string &text)
{
    return text.substr(0, text.find('\0'));
}

// The text with "." and "," exchanged: what a user of the other separator would type.
inline std::string SwapSeparators(std::string_view text)
{
    std::string swapped(text);
    for (char &c : swapped) {
        if (c == '.')
            c = ',';
        else if (c == ',')
            c = '.';
    }
    return swapped;
}

} // namespace slc::fuzz
