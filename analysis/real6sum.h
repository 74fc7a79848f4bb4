#pragma once
// Real6(a + b) for two Real6 values, on their bit patterns: the moving average's hot path.
#include "numeric/real6.h"

#include <bit>
#include <cstdint>

namespace slc {

// Exactly Real6(Extended(a) + Extended(b)).ToDouble(). When both are non-zero Real6 values whose
// exponents differ by at most 23, the exact sum fits in 64 bits, so the extended addition is exact
// and only the Real6 rounding (40 bits, half away from zero) is left, done here on the double's
// bits (gap up to 12) or on integers; everything else, including overflow and underflow, goes
// through the extended addition.
inline double AddReal6(double a, double b)
{
    constexpr std::uint64_t signBit = std::uint64_t{1} << 63;
    constexpr std::uint64_t fractionMask = (std::uint64_t{1} << 52) - 1;
    constexpr std::uint64_t implicitBit = std::uint64_t{1} << 52;
    constexpr std::uint64_t belowReal6 = (std::uint64_t{1} << 13) - 1;   // double bits a Real6 lacks
    const auto ua = std::bit_cast<std::uint64_t>(a);
    const auto ub = std::bit_cast<std::uint64_t>(b);
    const std::uint64_t absA = ua & ~signBit;
    const std::uint64_t absB = ub & ~signBit;
    const bool aLarger = absA >= absB;
    const std::uint64_t larger = aLarger ? absA : absB;
    const std::uint64_t smaller = aLarger ? absB : absA;
    const int smallerExponent = static_cast<int>(smaller >> 52);
    const int largerExponent = static_cast<int>(larger >> 52);
    const int gap = largerExponent - smallerExponent;
    // Biased double exponents of the Real6 range 2^-128 .. 2^126: no zero, denormal, infinity or NaN.
    constexpr int lowest = 1023 - 128;
    constexpr int highest = 1023 + 126;
    const bool real6Operands = ((ua | ub) & belowReal6) == 0 && smallerExponent >= lowest
        && largerExponent <= highest;
    // Two 40-bit significands at most 12 binary places apart add exactly in a double's 53 bits;
    // the rounding to 40 bits, half away from zero on the magnitude, is then an add of half a
    // unit and a cut on the bit pattern, whose carry runs into the exponent by itself.
    if (real6Operands && gap <= 12) {
        const std::uint64_t rounded = (std::bit_cast<std::uint64_t>(a + b) + (belowReal6 + 1) / 2) & ~belowReal6;
        const int exponent = static_cast<int>((rounded >> 52) & 0x7ff);
        if (exponent >= lowest && exponent <= highest)
            return std::bit_cast<double>(rounded);
    }
    if (real6Operands && gap <= 23) {
        // Both 40-bit significands as integers, in units of the smaller one's last bit.
        const std::uint64_t big = (((larger & fractionMask) | implicitBit) >> 13) << gap;
        const std::uint64_t little = ((smaller & fractionMask) | implicitBit) >> 13;
        const std::uint64_t sum = ((ua ^ ub) & signBit) == 0 ? big + little : big - little;
        if (sum != 0) {
            const int leadingZeros = std::countl_zero(sum);
            const std::uint64_t normalised = sum << leadingZeros;
            std::uint64_t significand = (normalised >> 24) + ((normalised >> 23) & 1);
            const int carry = static_cast<int>(significand >> 40);
            significand >>= carry;
            const int exponent = smallerExponent - 1023 - 39 + 63 - leadingZeros + carry;
            if (exponent >= -128 && exponent <= 126) {
                const std::uint64_t sign = (aLarger ? ua : ub) & signBit;
                return std::bit_cast<double>(sign | (static_cast<std::uint64_t>(exponent + 1023) << 52)
                                             | ((significand << 13) & fractionMask));
            }
        }
    }
    return Real6(static_cast<Extended>(a) + static_cast<Extended>(b)).ToDouble();
}

} // namespace slc
