#pragma once
// Real6(a + b) for two Real6 values, on their bit patterns: the moving average's hot path.
#include "numeric/real6.h"

#include <bit>
#include <cstdint>

namespace slc {

// Exactly Real6(Extended(a) + Extended(b)).ToDouble(). When both are non-zero Real6 values whose
// exponents differ by at most 23, the exact sum fits in 64 bits, so the extended addition is exact
// and only the Real6 rounding (40 bits, half away from zero) is left: an add of half a Real6 unit
// and a cut on the bits of the double sum s. Up to 12 places apart s is the exact sum. Further
// apart Fast2Sum gives the rest e exactly, and the cut starts one unit lower when e pulls the
// magnitude below |s| (so that a double sum landing on a tie from below rounds down, as the exact
// sum does). Everything else, including overflow and underflow, goes through the extended addition.
inline double AddReal6(double a, double b)
{
    constexpr std::uint64_t signBit = std::uint64_t{1} << 63;
    constexpr std::uint64_t belowReal6 = (std::uint64_t{1} << 13) - 1;   // double bits a Real6 lacks
    const auto ua = std::bit_cast<std::uint64_t>(a);
    const auto ub = std::bit_cast<std::uint64_t>(b);
    const std::uint64_t absA = ua & ~signBit;
    const std::uint64_t absB = ub & ~signBit;
    const bool aLarger = absA >= absB;
    const int smallerExponent = static_cast<int>((aLarger ? absB : absA) >> 52);
    const int largerExponent = static_cast<int>((aLarger ? absA : absB) >> 52);
    // Biased double exponents of the Real6 range 2^-128 .. 2^126: no zero, denormal, infinity or NaN.
    constexpr int lowest = 1023 - 128;
    constexpr int highest = 1023 + 126;
    if (((ua | ub) & belowReal6) == 0 && smallerExponent >= lowest && largerExponent <= highest
        && largerExponent - smallerExponent <= 23) {
        const double s = a + b;
        if (largerExponent - smallerExponent <= 12) {
            const std::uint64_t rounded = (std::bit_cast<std::uint64_t>(s) + (belowReal6 + 1) / 2) & ~belowReal6;
            const int exponent = static_cast<int>((rounded >> 52) & 0x7ff);
            if (exponent >= lowest && exponent <= highest)
                return std::bit_cast<double>(rounded);
        }
        const double e = (aLarger ? b : a) - (s - (aLarger ? a : b));
        const auto us = std::bit_cast<std::uint64_t>(s);
        const auto ue = std::bit_cast<std::uint64_t>(e);
        const std::uint64_t pullsDown = ((ue ^ us) >> 63) & static_cast<std::uint64_t>((ue << 1) != 0);
        const std::uint64_t rounded = (us - pullsDown + (belowReal6 + 1) / 2) & ~belowReal6;
        const int exponent = static_cast<int>((rounded >> 52) & 0x7ff);
        if (exponent >= lowest && exponent <= highest)
            return std::bit_cast<double>(rounded);
    }
    return Real6(static_cast<Extended>(a) + static_cast<Extended>(b)).ToDouble();
}

} // namespace slc
