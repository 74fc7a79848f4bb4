#pragma once
// Opening and saving series files on disk.
#include <QString>

#include <string>
#include <vector>

class QFileDevice;

namespace slc {

// The values of the series file `fileName` (see ReadSeriesText). Throws EFileError
// "Cannot open file <name>" when the file cannot be read, and ENotText naming the file when its
// bytes are no text.
std::vector<double> LoadSeriesFile(const QString &fileName);
// The same, telling also the file's first line and, when the reading fails at a line, which
// (info.line is 0 when the file could not be read at all).
struct SeriesTextInfo;
std::vector<double> LoadSeriesFile(const QString &fileName, SeriesTextInfo &info);

// Writes `size` bytes from `data` as the file `fileName`, replacing it only once all of them are
// on disk. Throws EFileError with `cannotCreate` when the file cannot be made, or `writeFailed`
// when the bytes do not reach the disk; either way an existing file is as it was and no
// temporary file is left.
void WriteWholeFile(const QString &fileName, const char *data, qint64 size,
                    const std::string &cannotCreate, const std::string &writeFailed);

// Writes `lines` as the series file `fileName`, replacing it only once the whole text is on disk,
// so a failure leaves an existing file as it was. Throws EFileError "Cannot create file <name>"
// or "Stream write error".
void SaveSeriesFile(const QString &fileName, const std::vector<std::string> &lines);

} // namespace slc
