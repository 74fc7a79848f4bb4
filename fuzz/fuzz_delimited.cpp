// Fuzz target: the delimited text reader on arbitrary bytes, with options taken from the first
// byte. Whatever the bytes, it ends in values or an ImportError; the values are finite Real6
// values, at most a series' worth, the same bits under either program separator; the preview
// agrees with the read.
#include "fuzzcheck.h"
#include "numeric/errors.h"
#include "numeric/real6.h"
#include "series/delimitedreader.h"
#include "series/lineseries.h"

#include <bit>
#include <cmath>
#include <cstdint>
#include <string>
#include <string_view>
#include <utility>

namespace {

using slc::fuzz::Require;

// Comparing bit patterns instead of values keeps 0 and -0 apart, which == would treat as equal.
std::uint64_t Bits(double value) { return std::bit_cast<std::uint64_t>(value); }

// Reads the byte as mixed-radix digits, so that one byte picks all five options independently of
// the text. For 137: 137 % 5 = 2 for the delimiter, 27 % 3 = 0 for the decimal mark, 9 % 3 = 0 for
// the header, 3 % 2 = 1 for Fail, and 137 / 90 = 1 for the column.
slc::ImportOptions OptionsOf(std::uint8_t b)
{
    slc::ImportOptions options;
    options.delimiter = static_cast<slc::Delimiter>(b % 5);
    options.decimal = static_cast<slc::DecimalMark>((b / 5) % 3);
    options.header = static_cast<slc::HeaderRow>((b / 15) % 3);
    options.missing = (b / 45) % 2 ? slc::MissingCells::Fail : slc::MissingCells::Skip;
    options.columnNumber = (b / 90) % 3;   // 0: detected
    return options;
}

std::string Outcome(std::string_view bytes, const slc::ImportOptions &options, std::string_view input)
{
    std::string outcome;
    try {
        const slc::ImportResult result = slc::ReadDelimited(bytes, options);
        Require(!result.values.empty() && result.values.size() <= slc::MaxSeriesLength, "a count of values", input);
        // The list of skipped rows is capped while the count is not, so the count may exceed the
        // list's length but never fall below it.
        Require(result.skippedRows.size() <= slc::kListedSkippedRows
                    && result.skippedCount >= result.skippedRows.size(),
                "the skipped rows", input);
        Require(result.choices.column >= 1 && result.choices.delimiter != slc::Delimiter::Detect
                    && result.choices.decimal != slc::DecimalMark::Detect,
                "an undecided choice", input);
        outcome = "values";
        for (const double value : result.values) {
            // Rounding to Real6 and back must change no bit, which holds only if the reader has
            // already rounded the value.
            Require(std::isfinite(value) && Bits(slc::Real6(value).ToDouble()) == Bits(value),
                    "a value that is not a Real6", input);
            // The bits are written as a whole number, so the text is exact and holds no decimal
            // separator that could differ between the two runs.
            outcome += ' ' + std::to_string(Bits(value));
        }
    } catch (const slc::ImportError &error) {
        outcome = error.what();
        Require(!outcome.empty(), "an error without a message", input);
    }
    // This call stands outside the try block: a failed preview has to report through its error
    // field, since an ImportError thrown here would leave the function.
    const slc::ImportPreview preview = slc::PreviewDelimited(bytes, options);
    Require(preview.result.has_value() == preview.error.empty(), "a preview with both or neither", input);
    Require(preview.rows.size() <= slc::kPreviewRows, "a preview too long", input);
    if (preview.result) {
        std::string shown = "values";
        for (const double value : preview.result->values)
            shown += ' ' + std::to_string(Bits(value));
        // If the read failed, outcome holds its error message, so a preview that succeeds alone is
        // caught here too.
        Require(shown == outcome, "the preview's values differ from the read's", input);
    } else {
        Require(slc::fuzz::AsMessage(preview.error) == slc::fuzz::AsMessage(outcome),
                "the preview's error differs from the read's", input);
    }
    return outcome;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size)
{
    // The options take data[0], so an empty input has nothing to test; a single byte still tests
    // the reader on empty text.
    if (size == 0)
        return 0;
    const std::string_view input(reinterpret_cast<const char *>(data), size);
    const slc::ImportOptions options = OptionsOf(data[0]);
    const std::string_view bytes = input.substr(1);
    std::string first;
    bool seen = false;
    slc::fuzz::UnderBothSeparators([&] {
        const std::string outcome = Outcome(bytes, options, input);
        // The first run stores its outcome and later runs are compared with it.
        if (!std::exchange(seen, true))
            first = outcome;
        else
            Require(outcome == first, "the program's separator changed the outcome", input);
    });
    return 0;
}
