// Fuzz target: the spreadsheet reader on arbitrary bytes (seeded with real .xlsx and .ods files).
// Whatever the bytes, the sheets, the preview and the read end in results or an ImportError,
// within the limits; the preview agrees with the read.
#include "fuzzcheck.h"
#include "numeric/errors.h"
#include "numeric/real6.h"
#include "series/spreadsheetreader.h"

#include <bit>
#include <cmath>
#include <cstdint>
#include <string>

namespace {

using slc::fuzz::Require;

std::uint64_t Bits(double value) { return std::bit_cast<std::uint64_t>(value); }

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size)
{
    const std::string_view input(reinterpret_cast<const char *>(data), size);
    const QByteArray bytes = QByteArray::fromRawData(reinterpret_cast<const char *>(data), qsizetype(size));
    slc::SpreadsheetLimits limits;
    limits.partBytes = 4 << 20;   // a fuzzed input is small; its parts need not be large
    try {
        slc::SpreadsheetSheets(bytes, limits);
    } catch (const slc::ImportError &error) {
        Require(*error.what() != '\0', "an error without a message", input);
    }
    const slc::ImportPreview preview = slc::PreviewSpreadsheet(bytes, {}, {}, limits);
    Require(preview.result.has_value() == preview.error.empty(), "a preview with both or neither", input);
    try {
        const slc::ImportResult result = slc::ReadSpreadsheet(bytes, {}, {}, limits);
        Require(preview.result && preview.result->values.size() == result.values.size(),
                "the preview's values differ from the read's", input);
        for (std::size_t i = 0; i < result.values.size(); ++i) {
            const double value = result.values[i];
            Require(std::isfinite(value) && Bits(slc::Real6(value).ToDouble()) == Bits(value),
                    "a value that is not a Real6", input);
            Require(Bits(preview.result->values[i]) == Bits(value), "the preview's values differ", input);
        }
    } catch (const slc::ImportError &error) {
        Require(!preview.result && preview.error == error.what(), "the preview's error differs from the read's", input);
    }
    return 0;
}
