#include "numeric/translatable.h"
#include "seriesfile.h"

#include "numeric/conversions.h"
#include "numeric/errors.h"
#include "seriesvalues.h"

#include <algorithm>
#include <bit>
#include <cstring>
#include <utility>

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

namespace slc {

namespace {

bool IsSkipped(std::string_view line)
{
    return line.empty() || line.front() == '['
        || line.find_first_not_of(' ') == std::string_view::npos;
}

// A file is single-byte text, one character per byte; messages are UTF-8.
std::string Latin1ToUtf8(std::string_view bytes)
{
    std::size_t high = 0;
    for (unsigned char c : bytes)
        high += c >> 7;
    std::string text(bytes.size() + high, '\0');
    char *out = text.data();
    for (unsigned char c : bytes) {
        if (c < 0x80) {
            *out++ = char(c);
        } else {
            *out++ = char(0xC0 | (c >> 6));
            *out++ = char(0x80 | (c & 0x3F));
        }
    }
    return text;
}

bool IsAscii(std::string_view bytes)
{
    return std::all_of(bytes.begin(), bytes.end(), [](unsigned char c) { return c < 0x80; });
}

double ReadValue(std::string_view line, TextBytes bytes)
{
    try {
        return SeriesValue(line);
    } catch (const EConvertError &) {
        // A line of plain ASCII is already quoted right; only other bytes need the conversion
        // (a bad line may be tens of megabytes long, so it is not copied without need).
        if (bytes == TextBytes::Utf8 || IsAscii(line))
            throw;
        throw EConvertError::NotFloat(Latin1ToUtf8(line));
    }
}

// The index of the first CR or LF from p on, or the text's size. Sixteen bytes at a time where
// the processor can: find_first_of would look each character up in the set with a call.
std::size_t LineEnd(std::string_view text, std::size_t p)
{
#if defined(__SSE2__)
    const __m128i cr = _mm_set1_epi8('\r');
    const __m128i lf = _mm_set1_epi8('\n');
    for (; p + 16 <= text.size(); p += 16) {
        const __m128i chunk = _mm_loadu_si128(reinterpret_cast<const __m128i *>(text.data() + p));
        const int breaks = _mm_movemask_epi8(_mm_or_si128(_mm_cmpeq_epi8(chunk, cr), _mm_cmpeq_epi8(chunk, lf)));
        if (breaks != 0)
            return p + static_cast<std::size_t>(std::countr_zero(static_cast<unsigned>(breaks)));
    }
#endif
    while (p < text.size() && text[p] != '\r' && text[p] != '\n')
        ++p;
    return p;
}

// Calls f with every line of the text, in order, as SplitLines lists them.
template <class F>
void ForEachLine(std::string_view text, F f)
{
    text = text.substr(0, text.find('\0'));
    std::size_t p = 0;
    while (p < text.size()) {
        const std::size_t end = LineEnd(text, p);
        f(text.substr(p, end - p));
        p = end;
        if (p < text.size() && text[p] == '\r')
            ++p;
        if (p < text.size() && text[p] == '\n')
            ++p;
    }
}

} // namespace

std::vector<std::string_view> SplitLines(std::string_view text)
{
    std::vector<std::string_view> lines;
    ForEachLine(text, [&](std::string_view line) { lines.push_back(line); });
    return lines;
}

std::vector<double> ReadSeriesText(std::string_view text, TextBytes bytes)
{
    std::vector<double> values;
    // A value line holds a character and a break at least.
    values.reserve(std::min(text.size() / 2, MaxSeriesLength));
    bool header = true;
    ForEachLine(text, [&](std::string_view line) {
        if (std::exchange(header, false) || IsSkipped(line))
            return;
        const double value = ReadValue(line, bytes);
        if (values.size() == MaxSeriesLength)
            throw Error(SLC_TR_NOOP("series", "Serija moze imati najvise 65535 vrednosti"));
        values.push_back(value);
    });
    return values;
}

std::string SeriesFileText(const std::vector<std::string> &lines)
{
    std::size_t size = 0;
    for (const std::string &line : lines)
        size += line.size() + 2;
    std::string text(size, '\0');
    char *out = text.data();
    for (const std::string &line : lines) {
        std::memcpy(out, line.data(), line.size());
        out += line.size();
        *out++ = '\r';
        *out++ = '\n';
    }
    return text;
}

} // namespace slc
