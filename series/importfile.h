#pragma once
// A file brought in through the import, for the window's dialog and the command line alike: its
// bytes read from disk, its kind told by its contents, and the one read or preview of either kind.
#include "importtable.h"
#include "spreadsheetreader.h"

#include <QByteArray>
#include <QString>

#include <string>

namespace slc {

enum class ImportKind { Text, Spreadsheet };

struct ImportBytes {
    QByteArray bytes;
    ImportKind kind = ImportKind::Text;
};

// The largest file the import reads into memory; its table has tighter bounds of its own.
inline constexpr qint64 kMaxImportFileBytes = qint64{512} << 20;

// A zip package (an .xlsx or .ods, or something broken that claims to be one) or an encrypted
// Office document is a spreadsheet; anything else is text.
ImportKind KindOfImport(const QByteArray &bytes);

// The bytes of `fileName`. Throws EFileError "Cannot open file <name>", as the series file does,
// and ImportError for a file past kMaxImportFileBytes.
ImportBytes ReadImportFile(const QString &fileName);

// The sheet's names of a spreadsheet; nothing for a text.
std::vector<std::string> ImportSheets(const ImportBytes &file);

// The column of the file (see ReadDelimited and ReadSpreadsheet); `sheet` is used only by a
// spreadsheet. Throws ImportError.
ImportResult ReadImport(const ImportBytes &file, const SheetChoice &sheet, const ImportOptions &options);

// The preview of the same read; never throws.
ImportPreview PreviewImport(const ImportBytes &file, const SheetChoice &sheet,
                            const ImportOptions &options);

// "3 reda: 17, 45, 98", the skipped rows of a result as the summary lines say them (the first
// kListedSkippedRows listed, "..." after them when there are more); "" when none was skipped.
std::string SkippedRowsText(const ImportResult &result);

// "decimalni zarez u 1843 celije, decimalna tacka u 17 celija": how the chosen column's cells
// are written, the mark in force first, when some of them are numbers only with the other mark;
// "" when none is.
std::string DecimalMarksText(const ImportResult &result);

// The sheet itself when it is named or numbered; otherwise (number 0) the preset one, the first
// sheet with a numeric column (see PresetSheet); 1 for a text, which has no sheets. Throws
// ImportError for a spreadsheet that cannot be read.
SheetChoice ResolvedSheet(const ImportBytes &file, const SheetChoice &sheet);

// "preskocen" or "preskoceno", as the count of skipped rows wants it.
std::string SkippedWord(std::size_t count);

} // namespace slc
