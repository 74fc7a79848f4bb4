#include "windowmeans.h"

#include "analysis/real6sum.h"
#include "numeric/real6.h"

#include <algorithm>
#include <bit>
#include <cmath>
#include <cstring>
#include <cstdint>


namespace slc {

namespace {

double Mean(double sum, std::int32_t width)
{
    return Real6(sum / static_cast<Extended>(width)).ToDouble();
}

// Sums the windows that start at first[0] .. first[Lanes - 1] side by side, only so that the
// processor can overlap their additions; each sum still sees its own values in its own order.
template <int Lanes>
void PortableGroup(const double *first, std::int32_t width, double *means)
{
    double sums[Lanes] = {};
    for (std::int32_t j = 0; j < width; ++j)
        for (int lane = 0; lane < Lanes; ++lane)
            sums[lane] = AddReal6(sums[lane], first[j + lane]);
    for (int lane = 0; lane < Lanes; ++lane)
        means[lane] = Mean(sums[lane], width);
}

// Windows begin .. end - 1 in groups of four from begin, the last ones alone.
void PortableMeans(const double *values, std::int32_t width, double *means, std::int32_t begin,
                   std::int32_t end)
{
    std::int32_t i = begin;
    for (; i + 4 <= end; i += 4)
        PortableGroup<4>(values + i, width, means + i);
    for (; i < end; ++i)
        PortableGroup<1>(values + i, width, means + i);
}

#if defined(__x86_64__) && defined(__GNUC__)

// The vector functions below are inlined into the two that carry their targets; the warning
// about the calling convention of vector arguments concerns calls that never happen.
#pragma GCC diagnostic ignored "-Wpsabi"

constexpr std::uint64_t kBelowReal6 = (std::uint64_t{1} << 13) - 1;   // double bits a Real6 lacks

// N neighbouring windows side by side, as GCC's generic vectors: the same code is compiled for
// AVX2 (4 lanes) and AVX-512 (8 lanes) by the functions at the end that carry those targets.
template <int N>
struct Lanes {
    typedef double Doubles __attribute__((vector_size(8 * N)));
    typedef std::int64_t Bits __attribute__((vector_size(8 * N)));

    [[gnu::always_inline]] static Doubles Load(const double *p)
    {
        Doubles v;
        std::memcpy(&v, p, sizeof v);
        return v;
    }
};

// How exact the double additions of a block of windows are, from the magnitudes of its values.
enum class BlockSums { Unknown, ExactInDouble, ExactInExtended };

// Every window sum of the block is a multiple of 2^(e - 39), e the exponent of the smallest
// non-zero magnitude, since each Real6 value and each Real6 rounding keeps that grid; and it is
// below width * largest * (1 + 2^-20). When that bound stays under 2^(e - 39 + 53) every sum
// fits in a double's significand: the additions are exact and only the Real6 rounding is left.
// Under 2^(e - 39 + 64) they fit the extended significand, so the extended addition is exact and
// the double addition's error is exactly what TwoSum gives. The bound below 2^125 rules out
// overflow, e >= -89 a sum below the Real6 range.
template <int N>
[[gnu::always_inline]] inline BlockSums Classify(const double *first, std::int32_t count, std::int32_t width)
{
    using D = typename Lanes<N>::Doubles;
    using B = typename Lanes<N>::Bits;
    D largest = {};
    D smallest = D{} + __builtin_inf();
    std::int32_t j = 0;
    for (; j + N <= count; j += N) {
        const D magnitude = (D)((B)Lanes<N>::Load(first + j) & INT64_MAX);
        largest = magnitude > largest ? magnitude : largest;
        const auto nonZero = magnitude == 0 ? __builtin_inf() : magnitude;
        smallest = nonZero < smallest ? nonZero : smallest;
    }
    double high = 0;
    double low = __builtin_inf();
    for (int lane = 0; lane < N; ++lane) {
        high = std::max(high, largest[lane]);
        low = std::min(low, smallest[lane]);
    }
    for (; j < count; ++j) {
        const double magnitude = std::fabs(first[j]);
        high = std::max(high, magnitude);
        if (magnitude != 0)
            low = std::min(low, magnitude);
    }
    // 2^e; infinity when every value is zero, and every bound below holds.
    const double grid = std::bit_cast<double>(std::bit_cast<std::uint64_t>(low) & 0x7ff0000000000000);
    const double bound = high * width;
    if (grid < 0x1p-89 || !(bound < 0x1p125))
        return BlockSums::Unknown;
    if (bound < grid * 0x1p13)
        return BlockSums::ExactInDouble;
    if (bound < grid * 0x1p24)
        return BlockSums::ExactInExtended;
    return BlockSums::Unknown;
}

// Real6(a + b) on every lane, where the block's bounds hold. The sum s and its exact error e
// (TwoSum) give the exact sum s + e; when e pulls the magnitude below |s|, one unit off the last
// bit of s decides the rounding as the exact sum would: half of a Real6 unit is added and the
// bits below the Real6's cut (ties away from zero on the magnitude).
template <int N, BlockSums Sums>
[[gnu::always_inline]] inline typename Lanes<N>::Doubles AddReal6Lanes(typename Lanes<N>::Doubles a,
                                                                         typename Lanes<N>::Doubles b)
{
    using L = Lanes<N>;
    const auto s = a + b;
    auto bits = (typename L::Bits)s;
    if constexpr (Sums == BlockSums::ExactInExtended) {
        const auto bb = s - a;
        const auto e = (a - (s - bb)) + (b - bb);
        bits += e * s < 0;   // all ones, minus one, where e pulls the magnitude down
    }
    return (typename L::Doubles)((bits + (std::int64_t{1} << 12)) & static_cast<std::int64_t>(~kBelowReal6));
}

// The means of N windows whose sums are in `sums`. Real6(s / width) is the Real6 rounding of the
// double quotient unless that quotient lies exactly half way between two Real6 values (then the
// extended quotient decides) or below the Real6 range; those lanes take the extended division.
template <int N>
[[gnu::always_inline]] inline void MeansLanes(typename Lanes<N>::Doubles sums, std::int32_t width, double *means)
{
    using L = Lanes<N>;
    const auto bits = (typename L::Bits)(sums / static_cast<double>(width));
    const auto rounded = (bits + (std::int64_t{1} << 12)) & static_cast<std::int64_t>(~kBelowReal6);
    const auto size = rounded & INT64_MAX;
    const auto other = ((bits & static_cast<std::int64_t>(kBelowReal6)) == (std::int64_t{1} << 12))
        | ((size != 0) & (size < std::bit_cast<std::int64_t>(0x1p-128)));
    std::memcpy(means, &rounded, sizeof rounded);
    for (int lane = 0; lane < N; ++lane)
        if (other[lane])
            means[lane] = Mean(sums[lane], width);
}

// N * Vectors neighbouring windows, Vectors vectors of N side by side.
template <int N, int Vectors, BlockSums Sums>
[[gnu::always_inline]] inline void VectorBlock(const double *first, std::int32_t width, double *means)
{
    using L = Lanes<N>;
    typename L::Doubles sums[Vectors];
    // Real6(0 + y) is y for a Real6 value y, with -0 made +0 as the extended sum makes it.
    for (int v = 0; v < Vectors; ++v)
        sums[v] = L::Load(first + N * v) + 0.0;
    for (std::int32_t j = 1; j < width; ++j) {
#pragma GCC unroll 16
        for (int v = 0; v < Vectors; ++v)
            sums[v] = AddReal6Lanes<N, Sums>(sums[v], L::Load(first + j + N * v));
    }
    for (int v = 0; v < Vectors; ++v)
        MeansLanes<N>(sums[v], width, means + N * v);
}

// Windows begin .. begin + N * Vectors - 1 on vectors when their values allow it, otherwise
// group by group as the portable arithmetic sums them (which raises the same error first).
template <int N, int Vectors>
[[gnu::always_inline]] inline void VectorBlocks(const double *values, std::int32_t width, double *means,
                                               std::int32_t begin)
{
    switch (Classify<N>(values + begin, N * Vectors + width - 1, width)) {
    case BlockSums::ExactInDouble:
        return VectorBlock<N, Vectors, BlockSums::ExactInDouble>(values + begin, width, means + begin);
    case BlockSums::ExactInExtended:
        return VectorBlock<N, Vectors, BlockSums::ExactInExtended>(values + begin, width, means + begin);
    case BlockSums::Unknown:
        return PortableMeans(values, width, means, begin, begin + N * Vectors);
    }
}

// The bounds of Classify hold for finite Real6 values (and zeros) only.
bool AllFiniteReal6(std::span<const double> values)
{
    std::uint64_t below = 0;
    bool finite = true;
    for (const double v : values) {
        const auto bits = std::bit_cast<std::uint64_t>(v);
        below |= bits;
        finite &= (bits & 0x7ff0000000000000) != 0x7ff0000000000000;
    }
    return finite && (below & kBelowReal6) == 0;
}

// Eight vectors side by side keep the processor's adders busy through each sum's latency; the
// windows left over go four at a time (a multiple of the portable groups), the last alone.
template <int N>
[[gnu::always_inline]] inline void VectorMeans(std::span<const double> values, std::int32_t width,
                                               std::span<double> means)
{
    const auto windows = static_cast<std::int32_t>(means.size());
    if (!AllFiniteReal6(values.first(static_cast<std::size_t>(windows) + width - 1)))
        return PortableMeans(values.data(), width, means.data(), 0, windows);
    constexpr int kVectors = 8;
    std::int32_t i = 0;
    for (; i + N * kVectors <= windows; i += N * kVectors)
        VectorBlocks<N, kVectors>(values.data(), width, means.data(), i);
    for (; i + 4 <= windows; i += 4)
        VectorBlocks<4, 1>(values.data(), width, means.data(), i);
    PortableMeans(values.data(), width, means.data(), i, windows);
}

__attribute__((target("avx2"))) void Avx2Means(std::span<const double> values, std::int32_t width,
                                               std::span<double> means)
{
    VectorMeans<4>(values, width, means);
}

__attribute__((target("avx512f"))) void Avx512Means(std::span<const double> values, std::int32_t width,
                                                    std::span<double> means)
{
    VectorMeans<8>(values, width, means);
}

#endif

} // namespace

bool Available(WindowArithmetic arithmetic)
{
#if defined(__x86_64__) && defined(__GNUC__)
    switch (arithmetic) {
    case WindowArithmetic::Portable: return true;
    case WindowArithmetic::Avx2: return __builtin_cpu_supports("avx2");
    case WindowArithmetic::Avx512: return __builtin_cpu_supports("avx512f");
    }
    return false;
#else
    return arithmetic == WindowArithmetic::Portable;
#endif
}

void WindowMeans(std::span<const double> values, std::int32_t width, std::span<double> means,
                 WindowArithmetic arithmetic)
{
#if defined(__x86_64__) && defined(__GNUC__)
    if (arithmetic == WindowArithmetic::Avx2)
        return Avx2Means(values, width, means);
    if (arithmetic == WindowArithmetic::Avx512)
        return Avx512Means(values, width, means);
#endif
    PortableMeans(values.data(), width, means.data(), 0, static_cast<std::int32_t>(means.size()));
}

void WindowMeans(std::span<const double> values, std::int32_t width, std::span<double> means)
{
    static const WindowArithmetic best = Available(WindowArithmetic::Avx512) ? WindowArithmetic::Avx512
        : Available(WindowArithmetic::Avx2)                                    ? WindowArithmetic::Avx2
                                                                               : WindowArithmetic::Portable;
    WindowMeans(values, width, means, best);
}

} // namespace slc
