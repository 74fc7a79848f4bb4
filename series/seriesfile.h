#pragma once
// The series text file as bytes: splitting it into lines, reading its values, writing its lines.
#include "lineseries.h"
#include "numeric/errors.h"

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

namespace slc {

// The lines of a text: a line ends at CR, at LF or at CR LF; any other pair of break characters
// makes two breaks; a break at the very end adds no empty line; a NUL ends the text.
std::vector<std::string_view> SplitLines(std::string_view text);

// Bytes that are no text: after a NUL comes something besides NULs, blanks, tabs and line
// breaks (a zip, a picture, a program). Padding after a text's end is still a text.
bool IsBinary(std::string_view bytes);

// Raised for bytes that IsBinary finds: "<name> nije tekstualni fajl", or without a name
// "Ovo nije tekstualni fajl".
class ENotText : public Error {
public:
    explicit ENotText(std::string_view fileName = {});
};

// How the bytes of a text read as characters in a message: one character per byte, as the
// program writes its files, or UTF-8 (a file that began with a byte-order mark, decoded).
enum class TextBytes { SingleByte, Utf8 };

// The values of a series file, each rounded to Real6. Line 1 is never read; lines beginning
// with "[" and lines that are empty or hold only blanks are skipped; every other line must hold
// one number. Throws EConvertError or EOverflow at the first bad line, Error
// "Serija moze imati najvise 65535 vrednosti" when the file holds more values than a series can,
// and ENotText, before reading a line, when the bytes are binary.
std::vector<double> ReadSeriesText(std::string_view text, TextBytes bytes = TextBytes::SingleByte);

// What a reading found besides the values: the first line (as UTF-8, decoded as a message
// quotes a line), and the number of the line read last, 1 for the first; when the reading
// fails, the line that failed it.
struct SeriesTextInfo {
    std::string header;
    std::size_t line = 0;
};
std::vector<double> ReadSeriesText(std::string_view text, TextBytes bytes, SeriesTextInfo &info);

// True when the bytes are well-formed UTF-8 (no overlong form, no surrogate, nothing above
// U+10FFFF).
bool IsUtf8(std::string_view bytes);

// The bytes of a series file whose lines are `lines`, each followed by CR LF.
std::string SeriesFileText(const std::vector<std::string> &lines);

} // namespace slc
