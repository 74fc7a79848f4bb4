/*
 * Fills numbered placeholders in one left-to-right pass over the pattern, so a "%1" inside an
 * argument is copied as it stands.
 */
#include "numeric/translatable.h"

#include <vector>

namespace slc {

std::string Fill(std::string_view pattern, std::initializer_list<std::string_view> arguments)
{
    const std::vector<std::string_view> given(arguments);
    std::string text;
    text.reserve(pattern.size());
    for (std::size_t i = 0; i < pattern.size(); ++i) {
        if (pattern[i] == '%' && i + 1 < pattern.size() && pattern[i + 1] >= '1' && pattern[i + 1] <= '9') {
            const std::size_t index = std::size_t(pattern[i + 1] - '1');
            // A number without an argument stays in the text: with one argument, "%1 %2" keeps its
            // "%2".
            if (index < given.size()) {
                text += given[index];
                ++i;
                continue;
            }
        }
        text += pattern[i];
    }
    return text;
}

} // namespace slc
