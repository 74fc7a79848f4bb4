#pragma once
// Helpers every test folder shares: exact bits of a double, the decimal separator for one test,
// a full disk for one test, and the text of the error that an action raises.
#include "numeric/conversions.h"
#include "numeric/errors.h"

#include <bit>
#include <csignal>
#include <cstdint>
#include <string>
#include <vector>

#include <sys/resource.h>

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

// Lets the process write no file larger than `bytes` while it lives: a full disk, for one test.
class FileSizeLimit {
public:
    explicit FileSizeLimit(rlim_t bytes)
    {
        getrlimit(RLIMIT_FSIZE, &m_saved);
        m_handler = std::signal(SIGXFSZ, SIG_IGN);
        rlimit limit = m_saved;
        limit.rlim_cur = bytes;
        setrlimit(RLIMIT_FSIZE, &limit);
    }
    ~FileSizeLimit()
    {
        setrlimit(RLIMIT_FSIZE, &m_saved);
        std::signal(SIGXFSZ, m_handler);
    }

    FileSizeLimit(const FileSizeLimit &) = delete;
    FileSizeLimit &operator=(const FileSizeLimit &) = delete;

private:
    rlimit m_saved{};
    void (*m_handler)(int) = nullptr;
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
