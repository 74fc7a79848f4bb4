#pragma once
// Helpers every test folder shares: exact bits of a double, the decimal separator for one test,
// and the text of the error that an action raises.
#include "numeric/conversions.h"
#include "numeric/errors.h"

#include <bit>
#include <cstdint>
#include <string>
#include <vector>

namespace slctest {

inline std::uint64_t Bits(double d) { return std::bit_cast<std::uint64_t>(d); }

inline std::vector<std::uint64_t> Bits(const std::vector<double> &values)
{
    std::vector<std::uint64_t> bits;
    bits.reserve(values.size());
    for (double v : values)
        bits.push_back(Bits(v));
    return bits;
}

// Sets the decimal separator for one test and restores "." afterwards.
class SeparatorScope {
public:
    explicit SeparatorScope(char separator) { slc::SetDecimalSeparator(separator); }
    ~SeparatorScope() { slc::SetDecimalSeparator('.'); }
    SeparatorScope(const SeparatorScope &) = delete;
    SeparatorScope &operator=(const SeparatorScope &) = delete;
};

// The message of the error of type E that f raises, or "(no error)"; an error of another type
// escapes to the test.
template <class E = slc::Error, class F>
std::string Failure(F &&f)
{
    try {
        f();
    } catch (const E &e) {
        return e.what();
    }
    return "(no error)";
}

} // namespace slctest
