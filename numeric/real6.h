#pragma once
// The six-byte real: 40 significant bits, ties away from zero, no denormals, no infinities.
#include <array>
#include <bit>
#include <cstdint>
#include <cstring>

namespace slc {

// The x87 80-bit format with a 64-bit significand (g++ on x86-64).
using Extended = long double;
static_assert(sizeof(Extended) >= 10, "extended precision needs the x87 long double");

namespace detail {
// Every case of RoundToReal6, including the faults and the values that end up outside the range.
double RoundToReal6AnyValue(Extended x);
} // namespace detail

// The bits of x: the 64-bit significand with its explicit integer bit at bit 63, and the sign
// (bit 15) with the exponent biased by 16383.
inline void SplitExtended(Extended x, std::uint64_t &significand, std::uint16_t &signExponent)
{
#if defined(__x86_64__) && defined(__GNUC__)
    // The x87 stores ten bytes. Read back with a load wider than the store's last two bytes (as
    // a memcpy of the value compiles), the sign and exponent wait for the store to retire; two
    // bytes come from the store at once. A running sum pays that wait at every addition.
    struct {
        std::uint64_t significand;
        std::uint16_t signExponent;
    } stored;
    __asm__("fstpt %0" : "=m"(stored) : "t"(x) : "st");
    significand = stored.significand;
    signExponent = *static_cast<volatile std::uint16_t *>(&stored.signExponent);
#else
    std::memcpy(&significand, &x, 8);
    std::memcpy(&signExponent, reinterpret_cast<const char *>(&x) + 8, 2);
#endif
}

// Rounds x to the nearest Real6 value and returns it widened to double (exact).
// Throws EOverflow beyond the largest Real6 and EInvalidOp for a NaN; below 2^-128 gives 0.
// The common case, a normal value inside the range, is inline: the analysis rounds at every step.
inline double RoundToReal6(Extended x)
{
    std::uint64_t significand = 0;
    std::uint16_t signExponent = 0;
    SplitExtended(x, significand, signExponent);
    const int exponent = (signExponent & 0x7fff) - 16383;
    if (exponent >= -128 && exponent <= 126 && (significand >> 63) != 0) {
        // Half away from zero on the magnitude: add half of the last kept bit, then cut.
        const std::uint64_t rounded = significand + (std::uint64_t{1} << 23);
        if (rounded >= significand) {
            const std::uint64_t fraction = ((rounded << 1) >> 12) & ~((std::uint64_t{1} << 13) - 1);
            return std::bit_cast<double>((static_cast<std::uint64_t>(signExponent >> 15) << 63)
                                         | (static_cast<std::uint64_t>(exponent + 1023) << 52) | fraction);
        }
    }
    return detail::RoundToReal6AnyValue(x);
}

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
