/*
 * Reads an import file into memory once, tells a spreadsheet from a text by its leading bytes, and
 * sends each later request to the matching reader. ReadImportFile fills ImportBytes, and the kind
 * stored there steers ImportSheets, ReadImport, PreviewImport and ResolvedSheet, so bytes and kind
 * must stay together. The remaining functions word a finished ImportResult for the user, choosing
 * Serbian endings by count.
 */
#include "importfile.h"

#include "delimitedreader.h"
#include "numeric/errors.h"
#include "numeric/translatable.h"

#include <QFile>
#include <QFileInfo>

#include <string_view>

namespace slc {

namespace {

std::string_view View(const QByteArray &bytes)
{
    // The view owns nothing, so the QByteArray must outlive it and stay unmodified while it is in
    // use.
    return std::string_view(bytes.constData(), std::size_t(bytes.size()));
}

// "3 reda: 2, 5, 9": the count with the Serbian plural of "red", then the first rows.
const char *RowsPattern(std::size_t count)
{
    // The last digits decide, not the size: 21 gives "21 red", 22 gives "22 reda", but 11 to 14
    // and 0 take "redova".
    switch (CountFormOf(count)) {
    case CountForm::One:
        return SLC_TR_NOOP("series", "%1 red: %2");
    case CountForm::Few:
        return SLC_TR_NOOP("series", "%1 reda: %2");
    case CountForm::Many:
        break;
    }
    return SLC_TR_NOOP("series", "%1 redova: %2");
}

// "u 3 celije": a count of cells after "u".
std::string InCells(std::size_t count)
{
    const char *pattern = SLC_TR_NOOP("series", "u %1 celija");
    if (CountFormOf(count) == CountForm::One)
        pattern = SLC_TR_NOOP("series", "u %1 celiji");
    else if (CountFormOf(count) == CountForm::Few)
        pattern = SLC_TR_NOOP("series", "u %1 celije");
    return Fill(pattern, {std::to_string(count)});
}

} // namespace

ImportKind KindOfImport(const QByteArray &bytes)
{
    // A file shorter than a signature cannot match it, so an empty file counts as text.
    const bool zip = bytes.startsWith(QByteArrayView("PK\x03\x04", 4));
    const bool compound = bytes.startsWith(QByteArrayView("\xD0\xCF\x11\xE0\xA1\xB1\x1A\xE1", 8));
    return zip || compound ? ImportKind::Spreadsheet : ImportKind::Text;
}

ImportBytes ReadImportFile(const QString &fileName)
{
    QFile file(fileName);
    const auto cannotOpen = [&] { return EFileError("Cannot open file " + fileName.toStdString()); };
    // A device or a pipe would never end, so only regular files are read.
    const QFileInfo info(fileName);
    if (!info.isFile() || !file.open(QIODevice::ReadOnly))
        throw cannotOpen();
    if (info.size() > kMaxImportFileBytes)
        throw ImportError(Fill(SLC_TR_NOOP("series", "Fajl je prevelik za uvoz (najvise %1 MB)"),
                               {std::to_string(kMaxImportFileBytes >> 20)}));
    ImportBytes read;
    // Asking for one byte past the limit reveals a file that grew after the size check above;
    // without it the data would be cut silently.
    read.bytes = file.read(kMaxImportFileBytes + 1);
    // A failed read can return an empty array just as an empty file does; only the error state
    // tells them apart.
    if (file.error() != QFileDevice::NoError)
        throw cannotOpen();
    if (read.bytes.size() > kMaxImportFileBytes)
        throw ImportError(Fill(SLC_TR_NOOP("series", "Fajl je prevelik za uvoz (najvise %1 MB)"),
                               {std::to_string(kMaxImportFileBytes >> 20)}));
    read.kind = KindOfImport(read.bytes);
    return read;
}

std::vector<std::string> ImportSheets(const ImportBytes &file)
{
    if (file.kind == ImportKind::Text)
        return {};
    return SpreadsheetSheets(file.bytes);
}

ImportResult ReadImport(const ImportBytes &file, const SheetChoice &sheet, const ImportOptions &options)
{
    if (file.kind == ImportKind::Text)
        return ReadDelimited(View(file.bytes), options);
    return ReadSpreadsheet(file.bytes, sheet, options);
}

ImportPreview PreviewImport(const ImportBytes &file, const SheetChoice &sheet,
                            const ImportOptions &options)
{
    if (file.kind == ImportKind::Text)
        return PreviewDelimited(View(file.bytes), options);
    return PreviewSpreadsheet(file.bytes, sheet, options);
}

std::string SkippedRowsText(const ImportResult &result)
{
    if (result.skippedCount == 0)
        return {};
    std::string rows;
    for (std::size_t i = 0; i < result.skippedRows.size(); ++i)
        rows += (i == 0 ? "" : ", ") + std::to_string(result.skippedRows[i]);
    // skippedRows stops growing at kListedSkippedRows while skippedCount goes on, so a difference
    // means unlisted rows.
    if (result.skippedCount > result.skippedRows.size())
        rows += ", ...";
    return Fill(RowsPattern(result.skippedCount), {std::to_string(result.skippedCount), rows});
}

std::string DecimalMarksText(const ImportResult &result)
{
    if (result.otherMarkCells == 0)
        return {};
    const char *pattern = result.choices.decimal == DecimalMark::Comma
        ? SLC_TR_NOOP("series", "decimalni zarez %1, decimalna tacka %2")
        : SLC_TR_NOOP("series", "decimalna tacka %1, decimalni zarez %2");
    // markCells also includes cells readable either way with different values, such as "1,444";
    // otherMarkCells holds only those that need the other mark.
    return Fill(pattern, {InCells(result.markCells), InCells(result.otherMarkCells)});
}

SheetChoice ResolvedSheet(const ImportBytes &file, const SheetChoice &sheet)
{
    // An explicit choice returns unchanged, without checking that such a sheet exists.
    if (!sheet.name.empty() || sheet.number != 0)
        return sheet;
    SheetChoice resolved;
    resolved.number = file.kind == ImportKind::Spreadsheet ? PresetSheet(file.bytes) : 1;
    return resolved;
}

std::string SkippedWord(std::size_t count)
{
    // Same rule as CountForm::One: 1, 21 and 101 give "preskocen", while 11 and 111 give
    // "preskoceno", as do all other counts.
    return count % 10 == 1 && count % 100 != 11 ? SLC_TR_NOOP("series", "preskocen")
                                                : SLC_TR_NOOP("series", "preskoceno");
}

} // namespace slc
