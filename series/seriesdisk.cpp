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

void SaveSeriesFile(const QString &fileName, const std::vector<std::string> &lines)
{
    const std::string text = SeriesFileText(lines);
    QSaveFile file(fileName);
    if (!file.open(QIODevice::WriteOnly))
        throw EFileError("Cannot create file " + fileName.toStdString());
    const bool written = file.write(text.data(), qint64(text.size())) == qint64(text.size());
    if (written && file.commit())
        return;
    // The temporary file goes with `file`; a rename that fails means the target cannot be made.
    if (!written || file.error() == QFileDevice::WriteError)
        throw EFileError("Stream write error");
    throw EFileError("Cannot create file " + fileName.toStdString());
}

} // namespace slc
