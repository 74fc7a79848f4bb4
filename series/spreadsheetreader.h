#pragma once
// Reading a column of a sheet of an .xlsx (Office Open XML) or .ods (OpenDocument) file as a
// series, with Qt Core, QuaZip and QXmlStreamReader.
//
// Typical use by a dialog: SpreadsheetSheets lists the sheets for a choice; PreviewSpreadsheet
// with the chosen sheet and the default options shows what was detected and the first rows; each
// change of a choice runs it again; OK takes preview.result (or calls ReadSpreadsheet). The kind
// of file is told by its contents, not by its name. Every failure is an ImportError whose what()
// is the message for the user; a hostile file ends in one too, never in a crash or an allocation
// past the limits.
#include "importtable.h"

#include <QByteArray>

#include <cstdint>
#include <string>
#include <vector>

namespace slc {

// Bounds on a spreadsheet's contents. The size of each part of the package is checked against
// the size the zip declares and again while it is unpacked; the cells against kMaxTableCells.
struct SpreadsheetLimits {
    std::int64_t partBytes = std::int64_t{128} << 20;
};

// The sheet to read: by name when `name` is not empty, else by 1-based `number`; number 0 is
// the preset sheet (PresetSheet).
struct SheetChoice {
    int number = 0;
    std::string name;   // UTF-8
};

// The names of the sheets, in the file's order.
std::vector<std::string> SpreadsheetSheets(const QByteArray &bytes, const SpreadsheetLimits &limits = {});

// The 1-based number of the first sheet that has a numeric column (see HasNumericColumn), as a
// person passes over a sheet of notes before the data; 1 when none of the first 16 has.
int PresetSheet(const QByteArray &bytes, const SpreadsheetLimits &limits = {});

// The cells of one sheet: numeric cells carry their number rounded to Real6 (their text is that
// number as the program writes it); text, dates, booleans and error cells are text. Gaps in an
// .xlsx sheet and repeated rows and cells of an .ods sheet become empty or repeated cells;
// empty rows and cells after the last filled ones are left out.
ImportTable SpreadsheetTable(const QByteArray &bytes, const SheetChoice &sheet,
                             const SpreadsheetLimits &limits = {});

// The values of one column of the sheet (see ReadColumn); options.delimiter is not used.
ImportResult ReadSpreadsheet(const QByteArray &bytes, const SheetChoice &sheet, const ImportOptions &options,
                             const SpreadsheetLimits &limits = {});

// The preview of the same read (see PreviewColumn); never throws.
ImportPreview PreviewSpreadsheet(const QByteArray &bytes, const SheetChoice &sheet, const ImportOptions &options,
                                 const SpreadsheetLimits &limits = {});

} // namespace slc
