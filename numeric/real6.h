#pragma once
// The six-byte real: 40 significant bits, ties away from zero, no denormals, no infinities.
#include <array>
#include <cstdint>

namespace slc {

// The x87 80-bit format with a 64-bit significand (g++ on x86-64).
using Extended = long double;
static_assert(sizeof(Extended) >= 10, "extended precision needs the x87 long double");

// Rounds x to the nearest Real6 value and returns it widened to double (exact).
// Throws EOverflow beyond the largest Real6 and EInvalidOp for a NaN; below 2^-128 gives 0.
double RoundToReal6(Extended x);

class Real6 {
public:
    constexpr Real6() = default;
    // Storing a value into a Real6 rounds it.
    explicit Real6(Extended x) : m_value(RoundToReal6(x)) {}

    static Real6 FromBytes(const std::array<std::uint8_t, 6> &bytes);
    std::array<std::uint8_t, 6> Bytes() const;

    // Reading a Real6 back is exact.
    double ToDouble() const { return m_value; }
    operator Extended() const { return m_value; }

    static constexpr double Largest() { return 0x1.fffffffffep126; }   // (2 - 2^-39) * 2^126
    static constexpr double Smallest() { return 0x1p-128; }

private:
    double m_value = 0.0;
};

} // namespace slc
