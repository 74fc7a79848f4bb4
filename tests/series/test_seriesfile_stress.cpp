// Series files far larger than the program writes: a line of 50 MB and 100000 lines, read from
// disk; each gives the right series or one clear error.
#include "numeric/errors.h"
#include "series/seriesdisk.h"
#include "series/seriesfile.h"
#include "tests/testsupport.h"

#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include <bit>
#include <cstdint>
#include <string>
#include <vector>

namespace {

constexpr std::size_t FiftyMegabytes = 50u << 20;
constexpr int HundredThousand = 100000;

using slctest::Bits;

// What loading the file gives: its values, or the text of the error.
struct Loaded {
    std::vector<double> Values;
    std::string Message;
};

class SeriesFileStress : public ::testing::Test {
protected:
    Loaded Load(const std::string &bytes)
    {
        const QString path = m_dir.filePath("series.txt");
        {
            QFile file(path);
            EXPECT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
            EXPECT_EQ(file.write(bytes.data(), qint64(bytes.size())), qint64(bytes.size()));
        }
        Loaded loaded;
        try {
            loaded.Values = slc::LoadSeriesFile(path);
        } catch (const slc::Error &error) {
            loaded.Message = error.what();
        }
        return loaded;
    }

private:
    QTemporaryDir m_dir;
};

// A quarter step per line: every value and its text are exact.
double LineValue(int i) { return (i % 4000) * 0.25; }

std::string LineText(int i)
{
    std::string text = std::to_string(i % 4000 / 4);
    static const char *const quarters[] = {"", ".25", ".5", ".75"};
    return text + quarters[i % 4];
}

TEST_F(SeriesFileStress, LineOfFiftyMegabytes)
{
    const std::string digits = "1" + std::string(FiftyMegabytes, '0');
    const std::string blanks(FiftyMegabytes / 2, ' ');

    // The first line is never read, however long.
    Loaded loaded = Load(std::string(FiftyMegabytes, '7'));
    EXPECT_EQ(loaded.Message, "");
    EXPECT_TRUE(loaded.Values.empty());

    loaded = Load("\r\n" + blanks + "-2.5" + blanks + "\r\n");
    EXPECT_EQ(loaded.Message, "");
    EXPECT_EQ(loaded.Values, std::vector<double>{-2.5});

    // One comment of 50 MB between two values.
    loaded = Load("\r\n1\r\n[" + digits + "\r\n2");
    EXPECT_EQ(loaded.Message, "");
    EXPECT_EQ(loaded.Values, (std::vector<double>{1, 2}));

    // 10^52428800 is beyond every range; the message holds the whole line, compared, not printed.
    loaded = Load("\r\n1\r\n" + digits + "\r\n2\r\n");
    EXPECT_TRUE(loaded.Message == "'" + digits + "' is not a valid floating point value");
    EXPECT_TRUE(loaded.Values.empty());

    // The fraction digits of 1 and then a zero fraction of 50 MB.
    loaded = Load("\r\n1." + std::string(FiftyMegabytes, '0') + "\r\n0." + std::string(FiftyMegabytes, '0'));
    EXPECT_EQ(loaded.Message, "");
    EXPECT_EQ(loaded.Values, (std::vector<double>{1, 0}));
}

TEST_F(SeriesFileStress, HundredThousandLines)
{
    const struct {
        const char *name;
        int values;            // value lines after the header, one per line
        int comments;          // comment and blank lines after them
        const char *lastLine;  // one more line at the end, if any
        std::string message;
    } cases[] = {
        {"more values than a series holds", HundredThousand - 1, 0, nullptr,
         "Serija moze imati najvise 65535 vrednosti"},
        {"as many values as a series holds", 65535, HundredThousand - 1 - 65535, nullptr, ""},
        {"a bad line at the end", 50000, HundredThousand - 2 - 50000, "12.5.", "'12.5.' is not a valid floating point value"},
        {"a value too large at the end", 50000, HundredThousand - 2 - 50000, "1E39", "Floating point overflow"},
    };
    for (const char *lineBreak : {"\r\n", "\n", "\r"}) {
        for (const auto &c : cases) {
            SCOPED_TRACE(std::string(c.name) + (lineBreak[0] == '\n' ? " LF" : lineBreak[1] ? " CR LF" : " CR"));
            std::string bytes = lineBreak;
            std::vector<double> expected;
            for (int i = 0; i < c.values; ++i) {
                bytes += LineText(i) + lineBreak;
                expected.push_back(LineValue(i));
            }
            for (int i = 0; i < c.comments; ++i)
                bytes += i % 2 ? std::string("[") + lineBreak : std::string("   ") + lineBreak;
            if (c.lastLine)
                bytes += c.lastLine;
            const Loaded loaded = Load(bytes);
            EXPECT_EQ(loaded.Message, c.message);
            if (c.message.empty())
                EXPECT_EQ(Bits(loaded.Values), Bits(expected));
            else
                EXPECT_TRUE(loaded.Values.empty());
        }
    }
}

} // namespace
