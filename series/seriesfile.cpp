#include "seriesfile.h"

#include "numeric/conversions.h"
#include "numeric/errors.h"
#include "numeric/translatable.h"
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

// A line as a message quotes it: bytes that are UTF-8 as they are (ASCII among them), any
// other bytes one character each.
bool QuotedAsIs(std::string_view line, TextBytes bytes)
{
    return bytes == TextBytes::Utf8 || IsAscii(line) || IsUtf8(line);
}

double ReadValue(std::string_view line, TextBytes bytes)
{
    try {
        return SeriesValue(line);
    } catch (const EConvertError &) {
        // A bad line may be tens of megabytes long, so it is not copied without need.
        if (QuotedAsIs(line, bytes))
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

bool IsBinary(std::string_view bytes)
{
    const std::size_t nul = bytes.find('\0');
    return nul != std::string_view::npos
        && bytes.find_first_not_of(std::string_view("\0\r\n \t", 5), nul) != std::string_view::npos;
}

ENotText::ENotText(std::string_view fileName)
    : Error(fileName.empty() ? std::string(SLC_TR_NOOP("series", "Ovo nije tekstualni fajl"))
                             : Fill(SLC_TR_NOOP("series", "%1 nije tekstualni fajl"), {fileName}))
{
}

std::vector<std::string_view> SplitLines(std::string_view text)
{
    std::vector<std::string_view> lines;
    ForEachLine(text, [&](std::string_view line) { lines.push_back(line); });
    return lines;
}

bool IsUtf8(std::string_view bytes)
{
    std::size_t i = 0;
    while (i < bytes.size()) {
        const auto c = static_cast<unsigned char>(bytes[i]);
        if (c < 0x80) {
            ++i;
            continue;
        }
        std::size_t more = 0;
        char32_t code = 0;
        if (c >= 0xC2 && c <= 0xDF) {
            more = 1;
            code = c & 0x1F;
        } else if (c >= 0xE0 && c <= 0xEF) {
            more = 2;
            code = c & 0x0F;
        } else if (c >= 0xF0 && c <= 0xF4) {
            more = 3;
            code = c & 0x07;
        } else {
            return false;
        }
        if (bytes.size() - i <= more)
            return false;
        for (std::size_t k = 1; k <= more; ++k) {
            const auto next = static_cast<unsigned char>(bytes[i + k]);
            if ((next & 0xC0) != 0x80)
                return false;
            code = (code << 6) | (next & 0x3F);
        }
        const char32_t least[] = {0, 0x80, 0x800, 0x10000};
        if (code < least[more] || code > 0x10FFFF || (code >= 0xD800 && code <= 0xDFFF))
            return false;
        i += more + 1;
    }
    return true;
}

std::vector<double> ReadSeriesText(std::string_view text, TextBytes bytes)
{
    SeriesTextInfo info;
    return ReadSeriesText(text, bytes, info);
}

std::vector<double> ReadSeriesText(std::string_view text, TextBytes bytes, SeriesTextInfo &info)
{
    info = SeriesTextInfo();
    if (IsBinary(text))
        throw ENotText();
    std::vector<double> values;
    // A value line holds a character and a break at least.
    values.reserve(std::min(text.size() / 2, MaxSeriesLength));
    ForEachLine(text, [&](std::string_view line) {
        if (++info.line == 1) {
            // Only the beginning of a long first line is kept, whole characters: it is shown,
            // not read.
            std::size_t end = std::min<std::size_t>(line.size(), 200);
            while (end < line.size() && end > 0 && (static_cast<unsigned char>(line[end]) & 0xC0) == 0x80)
                --end;
            const std::string_view shown = line.substr(0, end);
            info.header = QuotedAsIs(shown, bytes) ? std::string(shown) : Latin1ToUtf8(shown);
            return;
        }
        if (IsSkipped(line))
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
