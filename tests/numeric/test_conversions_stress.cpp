// Texts far longer than any number: a cell of one megabyte, and what the fuzzers found.
#include "numeric/conversions.h"
#include "numeric/errors.h"
#include "tests/testsupport.h"

#include <gtest/gtest.h>

#include <string>

using slc::Extended;
using slctest::SeparatorScope;

namespace {

using namespace std::string_literals;

constexpr std::size_t Megabyte = 1 << 20;

// The value, or the text of the conversion error.
struct Converted {
    bool Accepted;
    Extended Value;
    std::string Message;
};

Converted ToValue(const std::string &text)
{
    try {
        return {true, slc::TextToValue(text), {}};
    } catch (const slc::EConvertError &error) {
        return {false, 0, error.what()};
    }
}

TEST(ConversionsStress, CellOfOneMegabyte)
{
    const std::string ones(Megabyte, '1');
    const std::string zeros(Megabyte, '0');
    const struct {
        const char *name;
        std::string text;
        bool accepted;
        Extended value;
    } cases[] = {
        // About 10^1048576, beyond the extended range.
        {"digits", "1" + zeros, false, 0},
        {"nines", std::string(Megabyte, '9'), false, 0},
        {"letters", std::string(Megabyte, 'x'), false, 0},
        {"digits then a letter", ones + "x", false, 0},
        {"fraction digits of 1", "1." + zeros, true, 1},
        // 0.333... correctly rounded: 1/3 in 64 bits, the last bit rounded up (1/3 computed).
        {"fraction digits of 1/3", "0." + std::string(Megabyte, '3'), true, 0xA.AAAAAAAAAAAAAABp-5L},
        // About 10^-1048577: far below the smallest denormal, so 0 without an error.
        {"leading fraction zeros", "0." + zeros + "1", true, 0},
        {"blanks around", std::string(Megabyte / 2, ' ') + "-2.5" + std::string(Megabyte / 2, ' '), true, -2.5L},
        // Exponent digits are read while the exponent is below 500, so zeros never stop them.
        {"exponent of leading zeros", "1e" + zeros + "5", true, 1e5L},
        {"zeros before a number", zeros + "12.5", true, 12.5L},
    };
    for (const char separator : {'.', ','}) {
        SeparatorScope scope(separator);
        for (const auto &c : cases) {
            SCOPED_TRACE(std::string(c.name) + " under " + separator);
            std::string text = c.text;
            for (char &ch : text)
                ch = ch == '.' ? separator : ch;
            const Converted converted = ToValue(text);
            EXPECT_EQ(converted.Accepted, c.accepted);
            if (c.accepted) {
                EXPECT_EQ(converted.Value, c.value);
            } else {
                // The whole text stands in the message; compared as a whole, not printed.
                EXPECT_TRUE(converted.Message == "'" + text + "' is not a valid floating point value");
            }
        }
    }
}

TEST(ConversionsStress, WholeNumberOfOneMegabyte)
{
    const std::string zeros(Megabyte, '0');
    EXPECT_EQ(slc::TextToInt(zeros + "7"), 7);
    EXPECT_EQ(slc::TextToInt(std::string(Megabyte, ' ') + "-" + zeros + "2147483648"), -2147483647 - 1);
    for (const std::string &text : {std::string(Megabyte, '1'), zeros + " ", zeros + "2147483648"}) {
        std::string message;
        try {
            slc::TextToInt(text);
        } catch (const slc::EConvertError &error) {
            message = error.what();
        }
        EXPECT_TRUE(message == "'" + text + "' is not a valid integer value") << text.substr(0, 40);
    }
}

// A NUL inside the text is a character like any other that no rule admits: the number before it
// must not be read as if the text ended there.
TEST(ConversionsStress, NulInsideTheTextIsRefused)
{
    for (const std::string &text : {"1.5\0"s, "\0"s, " \0 1"s, "7\0"s, "2\0" "5"s}) {
        EXPECT_FALSE(ToValue(text).Accepted) << text.size();
        EXPECT_THROW(slc::TextToInt(text), slc::EConvertError) << text.size();
    }
}

} // namespace
