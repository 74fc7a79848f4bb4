#pragma once
// Reading a column of a delimited text file (CSV, TSV, columns parted by blanks) as a series.
//
// Typical use by a dialog: PreviewDelimited on the file's bytes with the default options shows
// what was detected (preview.choices) and the first rows; each change of a choice runs it again
// with that choice set in the options; OK takes preview.result (or calls ReadDelimited).
#include "importtable.h"

#include <string>
#include <string_view>

namespace slc {

// The bytes of a text file as UTF-8. A UTF-8 byte-order mark is dropped; a UTF-16 one (LE or BE)
// decodes the rest as UTF-16; otherwise valid UTF-8 stays as it is and anything else is read as
// Windows-1250, the Serbian Latin code page (with the C library's iconv). Bytes that have no
// character become U+FFFD; never throws.
struct DecodedText {
    std::string text;
    TextEncoding encoding = TextEncoding::Utf8;
};
DecodedText DecodeText(std::string_view bytes);

// The cells of a delimited text. Records end at CR, LF or CR LF outside quotes; a field that
// begins with a double quote runs to the next lone quote, and may hold the delimiter, a doubled
// quote (one quote) and line breaks (RFC 4180). An empty line is a row without cells, so rows
// keep the file's line numbers where no quoted field spans lines. With Delimiter::Whitespace,
// runs of spaces and tabs part the fields and blanks at either end of a line are no field.
// Delimiter::Detect chooses, from the first 20 non-empty lines, the delimiter that splits every
// one of them into the same number of fields (more than one), the one whose cells read most as
// numbers when several do, tab before ";" before "," before blanks on a tie. `choices` receives
// the encoding and the delimiter used. Throws ImportError for a quote that is never closed and
// for a table past kMaxTableRows or kMaxTableCells.
ImportTable DelimitedTable(std::string_view bytes, Delimiter delimiter, ImportChoices &choices);

// The values of one column of the file (see ReadColumn for the column, header, decimal and
// missing-cell rules). Throws ImportError with the message for the user.
ImportResult ReadDelimited(std::string_view bytes, const ImportOptions &options);

// The preview of the same read (see PreviewColumn); never throws.
ImportPreview PreviewDelimited(std::string_view bytes, const ImportOptions &options);

} // namespace slc
