// Fuzz target: the series file reader on arbitrary bytes under both decimal separators. Every
// value read is a finite Real6 that ValueToText writes as a text reading back to it, the file
// that the writer makes of the values reads back as the same series, and only binary bytes (more
// than padding after a NUL) are refused as no text.
#include "fuzzcheck.h"
#include "numeric/conversions.h"
#include "numeric/errors.h"
#include "numeric/real6.h"
#include "series/seriesfile.h"
#include "series/seriesvalues.h"

#include <bit>
#include <cmath>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace {

using slc::fuzz::Require;

std::uint64_t Bits(double value) { return std::bit_cast<std::uint64_t>(value); }

// The values' bits in hexadecimal, or the error that the reader raised.
std::string Outcome(std::string_view bytes, std::string_view input)
{
    std::vector<double> values;
    try {
        values = slc::ReadSeriesText(bytes);
    } catch (const slc::EConvertError &error) {
        const std::string text = error.what();
        Require(text.starts_with("'") && text.ends_with("' is not a valid floating point value"),
                "conversion error text: " + text, input);
        return text;
    } catch (const slc::EOverflow &error) {
        return error.what();
    } catch (const slc::ENotText &error) {
        Require(slc::IsBinary(bytes), "bytes refused as no text that are a text", input);
        return error.what();
    } catch (const slc::Error &error) {
        Require(error.what() == std::string("Serija moze imati najvise 65535 vrednosti"),
                std::string("an error of no known text: ") + error.what(), input);
        return error.what();
    }
    Require(values.size() <= slc::MaxSeriesLength, "more values than a series holds", input);

    std::vector<std::string> lines{""};
    std::string outcome = "values";
    for (const double value : values) {
        Require(std::isfinite(value), "a value that is not finite", input);
        Require(Bits(slc::Real6(value).ToDouble()) == Bits(value), "a value that is not a Real6", input);
        lines.push_back(slc::ValueToText(value));
        Require(Bits(slc::SeriesValue(lines.back())) == Bits(value),
                "'" + lines.back() + "' reads back as another value", input);
        outcome += ' ' + std::to_string(Bits(value));
    }
    const std::string file = slc::SeriesFileText(lines);
    Require(slc::ReadSeriesText(file) == values, "the written file reads back as another series", input);
    return outcome;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size)
{
    const std::string_view input(reinterpret_cast<const char *>(data), size);
    slc::fuzz::UnderBothSeparators([&] {
        const std::string outcome = Outcome(input, input);
        if (input.find('\0') == std::string_view::npos) {
            // A comment line at the end is skipped, whatever came before it; a NUL and blanks
            // after the text change nothing.
            Require(Outcome(std::string(input) + "\r\n[", input) == outcome,
                    "a comment line at the end changed the outcome", input);
            Require(Outcome(std::string(input) + std::string("\0 \r\n\0", 5), input) == outcome,
                    "padding after a NUL changed the outcome", input);
        } else {
            // After a NUL, a line is no longer text but binary.
            Require(Outcome(std::string(input) + "\r\n[", input) == slc::ENotText().what(),
                    "a line after a NUL was not refused as binary", input);
        }
    });
    return 0;
}
