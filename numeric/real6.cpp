#include "real6.h"

#include "errors.h"

#include <bit>
#include <cstring>

namespace slc {

namespace {

struct ExtendedBits {
    std::uint64_t significand;   // explicit integer bit at bit 63
    std::uint16_t signExponent;  // sign at bit 15, exponent biased by 16383
};

ExtendedBits Unpack(Extended x)
{
    ExtendedBits b{};
    std::memcpy(&b.significand, &x, 8);
    std::memcpy(&b.signExponent, reinterpret_cast<const char *>(&x) + 8, 2);
    return b;
}

constexpr int kExtendedBias = 16383;
constexpr int kReal6Bias = 129;
constexpr int kDroppedBits = 64 - 40;

} // namespace

namespace detail {

double RoundToReal6AnyValue(Extended x)
{
    const ExtendedBits b = Unpack(x);
    const bool negative = (b.signExponent & 0x8000) != 0;
    const int biased = b.signExponent & 0x7fff;
    if (biased == 0x7fff) {
        if ((b.significand << 1) != 0)
            throw EInvalidOp();
        throw EOverflow();
    }
    // Zeros and extended denormals lie far below the smallest Real6.
    if (biased == 0 || (b.significand >> 63) == 0)
        return 0.0;

    int exponent = biased - kExtendedBias;
    // Half away from zero on the magnitude: add half of the last kept bit, then cut.
    std::uint64_t significand = b.significand + (std::uint64_t{1} << (kDroppedBits - 1));
    if (significand < b.significand) {
        significand = std::uint64_t{1} << 63;
        ++exponent;
    }
    significand &= ~((std::uint64_t{1} << kDroppedBits) - 1);

    // The range is checked on the rounded value, so a value that rounds up to 2^-128 survives.
    if (exponent + kReal6Bias < 1)
        return 0.0;
    if (exponent + kReal6Bias > 255)
        throw EOverflow();

    const std::uint64_t fraction = (significand << 1) >> 12;
    const std::uint64_t bits = (std::uint64_t{negative} << 63)
        | (static_cast<std::uint64_t>(exponent + 1023) << 52) | fraction;
    return std::bit_cast<double>(bits);
}

} // namespace detail

Real6 Real6::FromBytes(const std::array<std::uint8_t, 6> &bytes)
{
    Real6 r;
    if (bytes[0] == 0)
        return r;
    std::uint64_t fraction = 0;
    for (int i = 5; i >= 1; --i)
        fraction = (fraction << 8) | bytes[i];
    const bool negative = (fraction >> 39) & 1;
    fraction &= (std::uint64_t{1} << 39) - 1;
    const int exponent = bytes[0] - kReal6Bias;
    const std::uint64_t bits = (std::uint64_t{negative} << 63)
        | (static_cast<std::uint64_t>(exponent + 1023) << 52) | (fraction << (52 - 39));
    r.m_value = std::bit_cast<double>(bits);
    return r;
}

std::array<std::uint8_t, 6> Real6::Bytes() const
{
    std::array<std::uint8_t, 6> bytes{};
    const std::uint64_t bits = std::bit_cast<std::uint64_t>(m_value);
    const int biased = static_cast<int>((bits >> 52) & 0x7ff);
    if (m_value == 0.0)
        return bytes;
    bytes[0] = static_cast<std::uint8_t>(biased - 1023 + kReal6Bias);
    std::uint64_t packed = ((bits & ((std::uint64_t{1} << 52) - 1)) >> (52 - 39))
        | ((bits >> 63) << 39);
    for (int i = 1; i <= 5; ++i) {
        bytes[i] = static_cast<std::uint8_t>(packed & 0xff);
        packed >>= 8;
    }
    return bytes;
}

} // namespace slc
