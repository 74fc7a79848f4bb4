#include "seriesdisk.h"

#include "numeric/errors.h"
#include "seriesfile.h"

#include <QFile>
#include <QFileInfo>
#include <QSaveFile>

namespace slc {

std::vector<double> LoadSeriesFile(const QString &fileName)
{
    QFile file(fileName);
    const auto cannotOpen = [&] { return EFileError("Cannot open file " + fileName.toStdString()); };
    // A device or a pipe would never end (or never open), so only regular files are read.
    if (!QFileInfo(fileName).isFile() || !file.open(QIODevice::ReadOnly))
        throw cannotOpen();
    const QByteArray bytes = file.readAll();
    if (file.error() != QFileDevice::NoError)
        throw cannotOpen();
    return ReadSeriesText(std::string_view(bytes.constData(), std::size_t(bytes.size())));
}

WholeFileWrite WriteWholeFile(const QString &fileName, const char *data, qint64 size)
{
    QSaveFile file(fileName);
    if (!file.open(QIODevice::WriteOnly))
        return WholeFileWrite::CannotCreate;
    // A write that fits QFileDevice's buffer only reaches the disk at the flush, whose failure
    // commit() would not see: it would rename a truncated file over the old one.
    const bool written = file.write(data, size) == size && file.flush();
    if (written && file.commit())
        return WholeFileWrite::Done;
    // The temporary file goes with `file`; a rename that fails means the target cannot be made.
    if (!written || file.error() == QFileDevice::WriteError)
        return WholeFileWrite::WriteFailed;
    return WholeFileWrite::CannotCreate;
}

void SaveSeriesFile(const QString &fileName, const std::vector<std::string> &lines)
{
    const std::string text = SeriesFileText(lines);
    switch (WriteWholeFile(fileName, text.data(), qint64(text.size()))) {
    case WholeFileWrite::Done:
        return;
    case WholeFileWrite::WriteFailed:
        throw EFileError("Stream write error");
    case WholeFileWrite::CannotCreate:
        break;
    }
    throw EFileError("Cannot create file " + fileName.toStdString());
}

} // namespace slc
