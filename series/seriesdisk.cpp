#include "seriesdisk.h"

#include "numeric/errors.h"
#include "seriesfile.h"

#include <QFile>
#include <QFileInfo>
#include <QSaveFile>
#include <QStringDecoder>

namespace slc {

namespace {

// Editors that save "Unicode" text begin the file with a byte-order mark; such a text is decoded
// and read by the same rules. Every other file is single-byte text, as the program writes it.
std::vector<double> ReadSeriesBytes(const QByteArray &bytes, SeriesTextInfo &info)
{
    const auto view = [](const QByteArray &text) {
        return std::string_view(text.constData(), std::size_t(text.size()));
    };
    struct Mark {
        const char *bytes;
        qsizetype size;
        QStringConverter::Encoding encoding;
    };
    // The four-byte marks first: a UTF-32 mark begins like a UTF-16 one.
    static const Mark marks[] = {
        {"\xFF\xFE\x00\x00", 4, QStringConverter::Utf32LE},
        {"\x00\x00\xFE\xFF", 4, QStringConverter::Utf32BE},
        {"\xEF\xBB\xBF", 3, QStringConverter::Utf8},
        {"\xFF\xFE", 2, QStringConverter::Utf16LE},
        {"\xFE\xFF", 2, QStringConverter::Utf16BE},
    };
    for (const Mark &mark : marks) {
        if (!bytes.startsWith(QByteArrayView(mark.bytes, mark.size)))
            continue;
        QStringDecoder decode(mark.encoding, QStringConverter::Flag::Stateless);
        const QByteArray text = QString(decode(bytes.mid(mark.size))).toUtf8();
        return ReadSeriesText(view(text), TextBytes::Utf8, info);
    }
    return ReadSeriesText(view(bytes), TextBytes::SingleByte, info);
}

} // namespace

std::vector<double> LoadSeriesFile(const QString &fileName)
{
    SeriesTextInfo info;
    return LoadSeriesFile(fileName, info);
}

std::vector<double> LoadSeriesFile(const QString &fileName, SeriesTextInfo &info)
{
    info = SeriesTextInfo();
    QFile file(fileName);
    const auto cannotOpen = [&] { return EFileError("Cannot open file " + fileName.toStdString()); };
    // A device or a pipe would never end (or never open), so only regular files are read.
    if (!QFileInfo(fileName).isFile() || !file.open(QIODevice::ReadOnly))
        throw cannotOpen();
    const QByteArray bytes = file.readAll();
    if (file.error() != QFileDevice::NoError)
        throw cannotOpen();
    try {
        return ReadSeriesBytes(bytes, info);
    } catch (const ENotText &) {
        throw ENotText(fileName.toStdString());
    }
}

void WriteWholeFile(const QString &fileName, const char *data, qint64 size,
                    const std::string &cannotCreate, const std::string &writeFailed)
{
    QSaveFile file(fileName);
    if (!file.open(QIODevice::WriteOnly))
        throw EFileError(cannotCreate);
    // A write that fits QFileDevice's buffer only reaches the disk at the flush, whose failure
    // commit() would not see: it would rename a truncated file over the old one.
    const bool written = file.write(data, size) == size && file.flush();
    if (written && file.commit())
        return;
    // The temporary file goes with `file`; a rename that fails means the target cannot be made.
    if (!written || file.error() == QFileDevice::WriteError)
        throw EFileError(writeFailed);
    throw EFileError(cannotCreate);
}

void SaveSeriesFile(const QString &fileName, const std::vector<std::string> &lines)
{
    const std::string text = SeriesFileText(lines);
    WriteWholeFile(fileName, text.data(), qint64(text.size()),
                   "Cannot create file " + fileName.toStdString(), "Stream write error");
}

} // namespace slc
