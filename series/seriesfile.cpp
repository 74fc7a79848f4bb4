#include "seriesfile.h"

#include "numeric/conversions.h"
#include "numeric/errors.h"
#include "seriesvalues.h"

#include <algorithm>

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

} // namespace

std::vector<std::string_view> SplitLines(std::string_view text)
{
    text = text.substr(0, text.find('\0'));
    std::vector<std::string_view> lines;
    std::size_t p = 0;
    while (p < text.size()) {
        const std::size_t end = std::min(text.find_first_of("\r\n", p), text.size());
        lines.push_back(text.substr(p, end - p));
        p = end;
        if (p < text.size() && text[p] == '\r')
            ++p;
        if (p < text.size() && text[p] == '\n')
            ++p;
    }
    return lines;
}

std::vector<double> ReadSeriesText(std::string_view text, TextBytes bytes)
{
    const std::vector<std::string_view> lines = SplitLines(text);
    std::vector<double> values;
    values.reserve(std::min(lines.size(), MaxSeriesLength));
    for (std::size_t i = 1; i < lines.size(); ++i) {
        if (IsSkipped(lines[i]))
            continue;
        const double value = ReadValue(lines[i], bytes);
        if (values.size() == MaxSeriesLength)
            throw Error("Serija moze imati najvise 65535 vrednosti");
        values.push_back(value);
    }
    return values;
}

std::string SeriesFileText(const std::vector<std::string> &lines)
{
    std::size_t size = 0;
    for (const std::string &line : lines)
        size += line.size() + 2;
    std::string text;
    text.reserve(size);
    for (const std::string &line : lines) {
        text += line;
        text += "\r\n";
    }
    return text;
}

} // namespace slc
