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
    return std::string_view(bytes.constData(), std::size_t(bytes.size()));
}

// Serbian counts: 1, 21, 31 ... "red"; 2-4, 22-24 ... "reda"; the rest, and 11-14, "redova".
// "3 reda: 2, 5, 9": the count with the Serbian plural of "red", then the first rows.
const char *RowsPattern(std::size_t count)
{
    const std::size_t lastTwo = count % 100, last = count % 10;
    if (last == 1 && lastTwo != 11)
        return SLC_TR_NOOP("series", "%1 red: %2");
    if (last >= 2 && last <= 4 && (lastTwo < 12 || lastTwo > 14))
        return SLC_TR_NOOP("series", "%1 reda: %2");
    return SLC_TR_NOOP("series", "%1 redova: %2");
}

} // namespace

ImportKind KindOfImport(const QByteArray &bytes)
{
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
    read.bytes = file.read(kMaxImportFileBytes + 1);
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
    if (result.skippedCount > result.skippedRows.size())
        rows += ", ...";
    return Fill(RowsPattern(result.skippedCount), {std::to_string(result.skippedCount), rows});
}

std::string SkippedWord(std::size_t count)
{
    return count % 10 == 1 && count % 100 != 11 ? SLC_TR_NOOP("series", "preskocen")
                                                : SLC_TR_NOOP("series", "preskoceno");
}

} // namespace slc
