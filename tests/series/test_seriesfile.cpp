#include "numeric/conversions.h"
#include "numeric/errors.h"
#include "series/lineseries.h"
#include "series/seriesdisk.h"
#include "series/seriesfile.h"
#include "series/seriesvalues.h"
#include "tests/testsupport.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <bit>
#include <csignal>
#include <functional>
#include <cstdint>
#include <string>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>
#include <vector>

namespace {

using namespace std::string_literals;

using slctest::Bits;
using slctest::SeparatorScope;

template <typename F>
std::string ErrorOf(F &&action)
{
    return slctest::Failure(std::forward<F>(action));
}

class Folder {
public:
    QString Path(const char *name) const { return m_dir.filePath(QString::fromLatin1(name)); }

    QString Write(const char *name, const std::string &bytes) const
    {
        QFile file(Path(name));
        EXPECT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(bytes.data(), qint64(bytes.size()));
        return file.fileName();
    }

    static std::string Read(const QString &path)
    {
        QFile file(path);
        EXPECT_TRUE(file.open(QIODevice::ReadOnly)) << path.toStdString();
        return file.readAll().toStdString();
    }

private:
    QTemporaryDir m_dir;
};

// The lines that a save writes for `values`: the header row's empty cell, then the values.
std::vector<std::string> FileLines(const std::vector<double> &values)
{
    slc::LineSeries series;
    slc::ReplacePoints(series, values);
    std::vector<std::string> lines = slc::SeriesTexts(series, std::uint16_t(values.size()));
    lines.insert(lines.begin(), "");
    return lines;
}

// 2, -0.5, 0.1 as the store holds it, 2^-14 and 2^70.
const std::vector<double> kExample = {2.0, -0.5, 0x1.999999999ap-4, 0x1p-14, 0x1p70};

TEST(SeriesFile, ExampleIsWrittenByteForByteUnderEitherSeparator)
{
    const struct {
        char separator;
        std::string bytes;
    } cases[] = {
        {'.', "\r\n2\r\n-0.5\r\n0.100000000000023\r\n6.103515625E-5\r\n1.18059162071741E21\r\n"},
        {',', "\r\n2\r\n-0,5\r\n0,100000000000023\r\n6,103515625E-5\r\n1,18059162071741E21\r\n"},
    };
    for (const auto &c : cases) {
        SeparatorScope scope(c.separator);
        Folder folder;
        const QString path = folder.Path("example.txt");
        slc::SaveSeriesFile(path, FileLines(kExample));
        EXPECT_EQ(Folder::Read(path), c.bytes) << c.separator;
        EXPECT_EQ(Bits(slc::LoadSeriesFile(path)), Bits(kExample)) << c.separator;
    }
}

TEST(SeriesFile, EmptySeriesIsOneLineBreak)
{
    Folder folder;
    const QString path = folder.Path("empty.txt");
    slc::SaveSeriesFile(path, FileLines({}));
    EXPECT_EQ(Folder::Read(path), "\r\n");
    EXPECT_TRUE(slc::LoadSeriesFile(path).empty());
}

TEST(SeriesFile, LinesBreakAtCrLfAndCrLf)
{
    const struct {
        std::string text;
        std::vector<std::string> lines;
    } cases[] = {
        {"", {}},
        {"\r\n", {""}},
        {"a", {"a"}},
        {"a\r\nb\r\n", {"a", "b"}},
        {"a\nb\n", {"a", "b"}},
        {"a\rb\r", {"a", "b"}},
        {"a\r\nb", {"a", "b"}},
        {"a\n\rb", {"a", "", "b"}},
        {"a\r\rb", {"a", "", "b"}},
        {"a\n\nb", {"a", "", "b"}},
        {"a\r\n\r\n", {"a", ""}},
        {"a\r\nb\0c\r\nd"s, {"a", "b"}},
        {"\0a\r\n"s, {}},
    };
    for (const auto &c : cases) {
        std::vector<std::string> lines;
        for (std::string_view line : slc::SplitLines(c.text))
            lines.emplace_back(line);
        EXPECT_EQ(lines, c.lines) << c.text;
    }
}

TEST(SeriesFile, ReaderSkipsTheFirstLineCommentsAndBlanks)
{
    const struct {
        const char *name;
        std::string text;
        std::vector<double> values;
    } cases[] = {
        {"LF only", "\n1\n2.5\n", {1.0, 2.5}},
        {"last line without a break", "\r\n1\r\n2.5", {1.0, 2.5}},
        {"a NUL ends the text", "\r\n1\r\n2\0\r\n"s, {1.0, 2.0}},
        {"a NUL ends the text mid-line", "\r\n1\r\n2\0 \t\0\0\n\r"s, {1.0, 2.0}},
        {"a number on line 1 is not read", "7\r\n1\r\n", {1.0}},
        {"a comment on line 2", "\r\n[Serija]\r\n3\r\n4\r\n", {3.0, 4.0}},
        {"comments between values", "\r\n1\r\n[a\r\n[\r\n2\r\n", {1.0, 2.0}},
        {"blanks around a number", "\r\n  -1.5  \r\n", {-1.5}},
        {"empty and blank lines", "\r\n1\r\n\r\n   \r\n2\n\r3\r\n", {1.0, 2.0, 3.0}},
        {"header only, with a break", "x\r\n", {}},
        {"header only, without a break", "x", {}},
        {"empty file", "", {}},
        {"LF CR between values", "\n1\n\r2", {1.0, 2.0}},
        // 1e-39 is below 2^-128, the smallest Real6.
        {"below the smallest Real6", "\r\n1e-39\r\n", {0.0}},
    };
    for (const auto &c : cases)
        EXPECT_EQ(Bits(slc::ReadSeriesText(c.text)), Bits(c.values)) << c.name;
}

TEST(SeriesFile, BadLinesAreRefusedWithTheirText)
{
    const struct {
        char separator;
        std::string text;
        std::string message;
    } cases[] = {
        {'.', "\r\n1\r\n [x\r\n2\r\n", "' [x' is not a valid floating point value"},
        {'.', "\r\n1,5\r\n", "'1,5' is not a valid floating point value"},
        {',', "\r\n1.5\r\n", "'1.5' is not a valid floating point value"},
        {'.', "\r\n1 000\r\n", "'1 000' is not a valid floating point value"},
        {'.', "\r\n\t1\r\n", "'\t1' is not a valid floating point value"},
        {'.', "\r\n2e38\r\n", "Floating point overflow"},
        // Each byte is one character: 0xB5 is the micro sign, shown as such.
        {'.', "\r\n1\xB5\r\n", "'1\xC2\xB5' is not a valid floating point value"},
        // Bytes that are UTF-8 are quoted as the letters they spell: "Cacak" with its carons.
        {'.', "\r\n\xC4\x8C" "a\xC4\x8D" "ak\r\n", "'\xC4\x8C" "a\xC4\x8D" "ak' is not a valid floating point value"},
        // An overlong form, a surrogate and a cut sequence are no UTF-8: a byte a character.
        {'.', "\r\n\xC0\xAF\r\n", "'\xC3\x80\xC2\xAF' is not a valid floating point value"},
        {'.', "\r\n\xED\xA0\x80\r\n", "'\xC3\xAD\xC2\xA0\xC2\x80' is not a valid floating point value"},
        {'.', "\r\nx\xC4\r\n", "'x\xC3\x84' is not a valid floating point value"},
    };
    for (const auto &c : cases) {
        SeparatorScope scope(c.separator);
        EXPECT_EQ(ErrorOf([&] { slc::ReadSeriesText(c.text); }), c.message) << c.text;
    }
}

// After a NUL only NULs, blanks, tabs and line breaks may follow (the padding some editors leave
// at a text's end); anything else is no text: a zip, a picture, random bytes. Refused before a
// line is read, so that such a file never opens as an empty series.
TEST(SeriesFile, BytesAfterANulAreRefusedAsNoText)
{
    const struct {
        std::string text;
        bool binary;
    } cases[] = {
        {"\r\n1\r\n2\0" "3\r\n"s, true},
        {"\r\n1\r\n2\0x\r\n"s, true},
        {"\0\x01"s, true},
        {"PK\x03\x04\x14\0\0\0\x08\0"s, true},
        {"\r\n1\r\n\0\0\0\0\xFF"s, true},
        {"\r\n1\r\n2\0"s, false},
        {"\r\n1\0\r\n\t \0\n"s, false},
        {"\r\n1\r\n\xFF\x01"s, false},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.text);
        EXPECT_EQ(slc::IsBinary(c.text), c.binary);
        if (c.binary) {
            EXPECT_EQ(ErrorOf([&] { slc::ReadSeriesText(c.text); }), "Ovo nije tekstualni fajl");
        }
    }
    // Read from disk the message names the file.
    const Folder folder;
    const QString file = folder.Write("random.bin", "\x89PNG\r\n\x1A\n\0\0\0\rIHDR"s);
    EXPECT_EQ(ErrorOf([&] { slc::LoadSeriesFile(file); }), file.toStdString() + " nije tekstualni fajl");
    slc::SeriesTextInfo info;
    info.line = 7;
    EXPECT_THROW(slc::LoadSeriesFile(file, info), slc::ENotText);
    EXPECT_EQ(info.line, 0u);
}

// Beside the values a reading tells the first line and, where it fails, the line: counted as
// the lines break, comments and blanks included.
TEST(SeriesFile, ReadingTellsTheHeaderAndTheLineThatFailed)
{
    const struct {
        std::string text;
        std::string header;
        std::size_t line;
        bool fails;
    } cases[] = {
        {"2.1\r\n1\r\n2\r\n", "2.1", 3, false},
        {"", "", 0, false},
        {"\xC4\x8C" "a\xC4\x8D" "ak\n1", "\xC4\x8C" "a\xC4\x8D" "ak", 2, false},
        {"\xE8\n1", "\xC3\xA8", 2, false},
        {"x\r\n1\r\n[c\r\n\r\n\n2\r\nabc\r\n3\r\n", "x", 7, true},
        {std::string(300, '7') + "\n1", std::string(200, '7'), 2, false},
        // A long header is cut before a character, never inside it.
        {std::string(199, 'a') + "\xC4\x8C\n1", std::string(199, 'a'), 2, false},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.text.substr(0, 40));
        slc::SeriesTextInfo info;
        bool failed = false;
        try {
            slc::ReadSeriesText(c.text, slc::TextBytes::SingleByte, info);
        } catch (const slc::Error &) {
            failed = true;
        }
        EXPECT_EQ(failed, c.fails);
        EXPECT_EQ(info.header, c.header);
        EXPECT_EQ(info.line, c.line);
    }
}

// The bytes of `text` (ASCII or Latin-1 only) in UTF-16 or UTF-32, little or big end first.
std::string Wide(const std::string &text, int width, bool bigEndian)
{
    std::string bytes;
    for (unsigned char c : text) {
        std::string unit(std::size_t(width), '\0');
        unit[bigEndian ? std::size_t(width - 1) : 0] = char(c);
        bytes += unit;
    }
    return bytes;
}

TEST(SeriesFile, UnicodeFilesWithAByteOrderMarkReadAsTheirPlainTwins)
{
    Folder folder;
    const std::string plain = "header\r\n1\r\n[komentar\r\n\r\n -2.5 \n3e2\r0.1";
    const std::vector<double> expected = slc::LoadSeriesFile(folder.Write("plain.txt", plain));
    ASSERT_EQ(Bits(expected), Bits(std::vector<double>{1, -2.5, 300, 0x1.999999999ap-4}));
    const struct {
        const char *name;
        std::string bytes;
    } files[] = {
        {"utf8.txt", "\xEF\xBB\xBF" + plain},
        {"utf16le.txt", "\xFF\xFE" + Wide(plain, 2, false)},
        {"utf16be.txt", "\xFE\xFF" + Wide(plain, 2, true)},
        {"utf32le.txt", std::string("\xFF\xFE\0\0", 4) + Wide(plain, 4, false)},
        {"utf32be.txt", std::string("\0\0\xFE\xFF", 4) + Wide(plain, 4, true)},
    };
    for (const auto &f : files)
        EXPECT_EQ(Bits(slc::LoadSeriesFile(folder.Write(f.name, f.bytes))), Bits(expected)) << f.name;

    // Their bad lines are quoted as the characters they hold, and a NUL still ends the text.
    EXPECT_EQ(ErrorOf([&] { slc::LoadSeriesFile(folder.Write("bad.txt", "\xFF\xFE" + Wide("\r\n1\r\n", 2, false) + "\x7E\x01" + Wide("\r\n", 2, false))); }),
              "'\xC5\xBE' is not a valid floating point value");
    EXPECT_EQ(ErrorOf([&] { slc::LoadSeriesFile(folder.Write("bad8.txt", "\xEF\xBB\xBF\r\n1\r\n\xC5\xBE\r\n")); }),
              "'\xC5\xBE' is not a valid floating point value");
    EXPECT_EQ(Bits(slc::LoadSeriesFile(folder.Write("nul.txt", "\xFE\xFF" + Wide(std::string("\r\n1\r\n\0\r\n ", 9), 2, true)))),
              Bits(std::vector<double>{1}));
    const QString nulThenText = folder.Write("nulx.txt", "\xFE\xFF" + Wide(std::string("\r\n1\r\n\0\r\nx", 9), 2, true));
    EXPECT_EQ(ErrorOf([&] { slc::LoadSeriesFile(nulThenText); }), nulThenText.toStdString() + " nije tekstualni fajl");
    // Without a mark, the bytes are read one by one as before: a UTF-16 text without its mark
    // has characters after its first NUL, so it is no text.
    const QString noMark = folder.Write("nomark.txt", Wide(plain, 2, false));
    EXPECT_EQ(ErrorOf([&] { slc::LoadSeriesFile(noMark); }), noMark.toStdString() + " nije tekstualni fajl");
}

TEST(SeriesFile, AtMost65535Values)
{
    std::string text = "\r\n";
    for (int i = 0; i < 65535; ++i)
        text += "[\r\n" + std::to_string(i % 7) + "\r\n";
    const std::vector<double> values = slc::ReadSeriesText(text);
    ASSERT_EQ(values.size(), 65535u);
    EXPECT_EQ(values.back(), double(65534 % 7));

    EXPECT_EQ(ErrorOf([&] { slc::ReadSeriesText(text + "1\r\n"); }),
              "Serija moze imati najvise 65535 vrednosti");
    // More comment and blank lines than values is no reason to refuse.
    EXPECT_EQ(slc::ReadSeriesText(text + "[\r\n\r\n").size(), 65535u);
}

TEST(SeriesFile, HandTypedValuesComeBackAsTheirReal6)
{
    // «0.1», «1.1» and fifteen nines read and saved again; a further round changes nothing.
    Folder folder;
    const QString path = folder.Write("typed.txt", "\r\n0.1\r\n1.1\r\n999999999999999\r\n");
    const std::string expected = "\r\n0.100000000000023\r\n1.10000000000036\r\n1E15\r\n";
    for (int round = 0; round < 2; ++round) {
        slc::SaveSeriesFile(path, FileLines(slc::LoadSeriesFile(path)));
        EXPECT_EQ(Folder::Read(path), expected) << round;
    }
}

TEST(SeriesFile, FileThatCannotBeOpened)
{
    Folder folder;
    // /dev/zero would be read without end, a FIFO would block the open itself.
    const QString fifo = folder.Path("pipe.txt");
    ASSERT_EQ(mkfifo(fifo.toLocal8Bit().constData(), 0600), 0);
    for (const QString &path : {folder.Path("missing.txt"), folder.Path(""), QString("/dev/zero"), fifo}) {
        EXPECT_EQ(ErrorOf([&] { slc::LoadSeriesFile(path); }),
                  "Cannot open file " + path.toStdString());
    }
}

TEST(SeriesFile, SaveToAMissingFolderCreatesNothing)
{
    Folder folder;
    const QString path = folder.Path("nowhere/series.txt");
    EXPECT_EQ(ErrorOf([&] { slc::SaveSeriesFile(path, FileLines(kExample)); }),
              "Cannot create file " + path.toStdString());
    EXPECT_FALSE(QFile::exists(path));
}

// Runs `action` in a child process as the unprivileged user nobody (root writes into read-only
// folders), or in this process for any other user; returns the text of the error it throws.
std::string ErrorAsUnprivileged(const std::function<void()> &action)
{
    if (geteuid() != 0)
        return ErrorOf(action);
    int channel[2];
    if (pipe(channel) != 0)
        return "pipe failed";
    const pid_t child = fork();
    if (child == 0) {
        close(channel[0]);
        std::string message = "cannot become nobody";
        if (setgid(65534) == 0 && setuid(65534) == 0)
            message = ErrorOf(action);
        const ssize_t written = write(channel[1], message.data(), message.size());
        _exit(written == ssize_t(message.size()) ? 0 : 1);
    }
    close(channel[1]);
    std::string message;
    char buffer[256];
    for (ssize_t n; (n = read(channel[0], buffer, sizeof buffer)) > 0;)
        message.append(buffer, std::size_t(n));
    close(channel[0]);
    int status = 0;
    waitpid(child, &status, 0);
    return message;
}

TEST(SeriesFile, SaveIntoAReadOnlyFolderLeavesTheFileAsItWas)
{
    Folder folder;
    const QString locked = folder.Path("locked");
    ASSERT_TRUE(QDir().mkdir(locked));
    const QString path = folder.Write("locked/series.txt", "\r\n1\r\n");
    // The file itself may be written by anyone; only its folder refuses a new file beside it.
    const auto all = QFile::ReadOwner | QFile::WriteOwner | QFile::ReadGroup | QFile::WriteGroup
                   | QFile::ReadOther | QFile::WriteOther;
    QFile::setPermissions(path, all);
    const auto search = QFile::ExeOwner | QFile::ExeGroup | QFile::ExeOther;
    QFile::setPermissions(folder.Path(""), all | search);
    QFile::setPermissions(locked, QFile::ReadOwner | QFile::ReadGroup | QFile::ReadOther | search);

    EXPECT_EQ(ErrorAsUnprivileged([&] { slc::SaveSeriesFile(path, FileLines(kExample)); }),
              "Cannot create file " + path.toStdString());
    QFile::setPermissions(locked, all | search);
    EXPECT_EQ(Folder::Read(path), "\r\n1\r\n");
    EXPECT_EQ(QDir(locked).entryList(QDir::Files), QStringList{"series.txt"});
}

TEST(SeriesFile, FailedWriteLeavesTheFileAsItWas)
{
    Folder folder;
    const QString path = folder.Write("series.txt", "\r\n1\r\n");
    std::vector<double> values(20000, 0x1.999999999ap-4);
    std::string message;
    {
        slctest::FileSizeLimit limit(1000);
        message = ErrorOf([&] { slc::SaveSeriesFile(path, FileLines(values)); });
    }
    EXPECT_EQ(message, "Stream write error");
    EXPECT_EQ(Folder::Read(path), "\r\n1\r\n");
    EXPECT_EQ(QDir(folder.Path("")).entryList(QDir::Files), QStringList{"series.txt"});
}

// A short file sits in the device's buffer until the commit; a disk that fills up then must not
// leave the start of it in place of the old file.
TEST(SeriesFile, FailedWriteOfAShortFileLeavesTheFileAsItWas)
{
    Folder folder;
    const QString path = folder.Write("series.txt", "\r\n1\r\n");
    std::string message;
    {
        slctest::FileSizeLimit limit(4);
        message = ErrorOf([&] { slc::SaveSeriesFile(path, FileLines({1.5, 2.5, 3.5})); });
    }
    EXPECT_EQ(message, "Stream write error");
    EXPECT_EQ(Folder::Read(path), "\r\n1\r\n");
    EXPECT_EQ(QDir(folder.Path("")).entryList(QDir::Files), QStringList{"series.txt"});
}

TEST(SeriesValues, StoreAndTextsRoundTrip)
{
    // The digits table of the editor: what OK stores, the edit flow shows.
    const struct {
        const char *typed;
        const char *shown;
    } cases[] = {
        {"0.1", "0.100000000000023"}, {"0.2", "0.200000000000045"}, {"1.1", "1.10000000000036"},
        {"3.14159", "3.14158999999927"}, {"100.5", "100.5"}, {" 7 ", "7"},
    };
    std::vector<std::string> typed;
    for (const auto &c : cases)
        typed.push_back(c.typed);
    slc::LineSeries series;
    slc::ReplacePoints(series, slc::SeriesValues(typed));
    const std::vector<std::string> shown = slc::SeriesTexts(series, std::uint16_t(typed.size()));
    for (std::size_t i = 0; i < typed.size(); ++i) {
        EXPECT_EQ(shown[i], cases[i].shown);
        EXPECT_EQ(series.XValue(i), double(i));
    }
    // A shown text accepted again keeps its value.
    EXPECT_EQ(Bits(slc::SeriesValues(shown)), Bits(series.YValues()));
    EXPECT_EQ(ErrorOf([] { slc::SeriesValues(std::vector<std::string>{"1", ""}); }),
              "'' is not a valid floating point value");
}

} // namespace
