#include "windowmeans.h"

#include "analysis/real6sum.h"
#include "numeric/real6.h"

#include <algorithm>
#include <bit>
#include <cstdint>

#if defined(__x86_64__)
#include <immintrin.h>
#endif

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

#if defined(__x86_64__)

constexpr std::uint64_t kBelowReal6 = (std::uint64_t{1} << 13) - 1;   // double bits a Real6 lacks

// How exact the double additions of a block of windows are, from the magnitudes of its values.
enum class BlockSums { Unknown, ExactInDouble, ExactInExtended };

// Every window sum of the block is a multiple of 2^(e - 39), e the exponent of the smallest
// non-zero magnitude, since each Real6 value and each Real6 rounding keeps that grid; and it is
// below width * largest * (1 + 2^-20). When that bound stays under 2^(e - 39 + 53) every sum
// fits in a double's significand: the additions are exact and only the Real6 rounding is left.
// Under 2^(e - 39 + 64) they fit the extended significand, so the extended addition is exact and
// the double addition's error is exactly what TwoSum gives. The bound below 2^125 rules out
// overflow, e >= -89 a sum below the Real6 range.
__attribute__((target("avx2"))) BlockSums Classify(const double *first, std::int32_t count, std::int32_t width)
{
    const __m256d signMask = _mm256_set1_pd(-0.0);
    const __m256d infinity = _mm256_set1_pd(__builtin_inf());
    __m256d largest = _mm256_setzero_pd();
    __m256d smallest = infinity;
    std::int32_t j = 0;
    for (; j + 4 <= count; j += 4) {
        const __m256d magnitude = _mm256_andnot_pd(signMask, _mm256_loadu_pd(first + j));
        largest = _mm256_max_pd(largest, magnitude);
        const __m256d zero = _mm256_cmp_pd(magnitude, _mm256_setzero_pd(), _CMP_EQ_OQ);
        smallest = _mm256_min_pd(smallest, _mm256_blendv_pd(magnitude, infinity, zero));
    }
    double lanes[8];
    _mm256_storeu_pd(lanes, largest);
    _mm256_storeu_pd(lanes + 4, smallest);
    double high = std::max(std::max(lanes[0], lanes[1]), std::max(lanes[2], lanes[3]));
    double low = std::min(std::min(lanes[4], lanes[5]), std::min(lanes[6], lanes[7]));
    for (; j < count; ++j) {
        const double magnitude = first[j] < 0 ? -first[j] : first[j];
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

// Real6(a + b) on four lanes, where the block's bounds hold. The sum s and its exact error e
// (TwoSum) give the exact sum s + e; when e pulls the magnitude below |s|, one unit off the last
// bit of s decides the rounding as the exact sum would: half of a Real6 unit is added and the
// bits below the Real6's cut (ties away from zero on the magnitude).
template <BlockSums Sums>
__attribute__((target("avx2"), always_inline)) inline __m256d AddReal6x4(__m256d a, __m256d b)
{
    const __m256i half = _mm256_set1_epi64x(std::int64_t{1} << 12);
    const __m256i keep = _mm256_set1_epi64x(static_cast<std::int64_t>(~kBelowReal6));
    const __m256d s = _mm256_add_pd(a, b);
    __m256i bits = _mm256_castpd_si256(s);
    if constexpr (Sums == BlockSums::ExactInExtended) {
        const __m256d bb = _mm256_sub_pd(s, a);
        const __m256d e = _mm256_add_pd(_mm256_sub_pd(a, _mm256_sub_pd(s, bb)), _mm256_sub_pd(b, bb));
        const __m256d below = _mm256_cmp_pd(_mm256_mul_pd(e, s), _mm256_setzero_pd(), _CMP_LT_OQ);
        bits = _mm256_add_epi64(bits, _mm256_castpd_si256(below));   // all ones: minus one
    }
    return _mm256_castsi256_pd(_mm256_and_si256(_mm256_add_epi64(bits, half), keep));
}

// The means of four windows whose sums are in `sums`. Real6(s / width) is the Real6 rounding of
// the double quotient unless that quotient lies exactly half way between two Real6 values
// (then the extended quotient decides) or below the Real6 range; those lanes take the extended
// division.
__attribute__((target("avx2"))) void Means4(__m256d sums, std::int32_t width, double *means)
{
    const __m256i half = _mm256_set1_epi64x(std::int64_t{1} << 12);
    const __m256i keep = _mm256_set1_epi64x(static_cast<std::int64_t>(~kBelowReal6));
    const __m256i below = _mm256_set1_epi64x(static_cast<std::int64_t>(kBelowReal6));
    const __m256i magnitude = _mm256_set1_epi64x(0x7fffffffffffffff);
    const __m256d quotient = _mm256_div_pd(sums, _mm256_set1_pd(width));
    const __m256i bits = _mm256_castpd_si256(quotient);
    const __m256i rounded = _mm256_and_si256(_mm256_add_epi64(bits, half), keep);
    const __m256i size = _mm256_and_si256(rounded, magnitude);
    const __m256i tie = _mm256_cmpeq_epi64(_mm256_and_si256(bits, below), half);
    const __m256i tiny = _mm256_andnot_si256(
        _mm256_cmpeq_epi64(size, _mm256_setzero_si256()),
        _mm256_cmpgt_epi64(_mm256_set1_epi64x(std::bit_cast<std::int64_t>(0x1p-128)), size));
    _mm256_storeu_pd(means, _mm256_castsi256_pd(rounded));
    const int other = _mm256_movemask_pd(_mm256_castsi256_pd(_mm256_or_si256(tie, tiny)));
    if (other != 0) {
        double lanes[4];
        _mm256_storeu_pd(lanes, sums);
        for (int lane = 0; lane < 4; ++lane)
            if (other & (1 << lane))
                means[lane] = Mean(lanes[lane], width);
    }
}

// 4 * Vectors neighbouring windows, one vector of four per group, all added side by side.
template <int Vectors, BlockSums Sums>
__attribute__((target("avx2"))) void VectorBlock(const double *first, std::int32_t width, double *means)
{
    __m256d sums[Vectors];
    // Real6(0 + y) is y for a Real6 value y, with -0 made +0 as the extended sum makes it.
    for (int v = 0; v < Vectors; ++v)
        sums[v] = _mm256_add_pd(_mm256_loadu_pd(first + 4 * v), _mm256_setzero_pd());
    for (std::int32_t j = 1; j < width; ++j) {
#pragma GCC unroll 8
        for (int v = 0; v < Vectors; ++v)
            sums[v] = AddReal6x4<Sums>(sums[v], _mm256_loadu_pd(first + j + 4 * v));
    }
    for (int v = 0; v < Vectors; ++v)
        Means4(sums[v], width, means + 4 * v);
}

// Windows begin .. begin + 4 * Vectors - 1 on vectors when their values allow it, otherwise
// group by group as the portable arithmetic sums them (which raises the same error first).
template <int Vectors>
__attribute__((target("avx2"))) void Avx2Block(const double *values, std::int32_t width, double *means,
                                               std::int32_t begin)
{
    switch (Classify(values + begin, 4 * Vectors + width - 1, width)) {
    case BlockSums::ExactInDouble:
        return VectorBlock<Vectors, BlockSums::ExactInDouble>(values + begin, width, means + begin);
    case BlockSums::ExactInExtended:
        return VectorBlock<Vectors, BlockSums::ExactInExtended>(values + begin, width, means + begin);
    case BlockSums::Unknown:
        return PortableMeans(values, width, means, begin, begin + 4 * Vectors);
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

void Avx2Means(std::span<const double> values, std::int32_t width, std::span<double> means)
{
    const auto windows = static_cast<std::int32_t>(means.size());
    if (!AllFiniteReal6(values.first(static_cast<std::size_t>(windows) + width - 1)))
        return PortableMeans(values.data(), width, means.data(), 0, windows);
    // Eight vectors side by side keep the processor's adders busy through each sum's latency.
    constexpr int kVectors = 8;
    std::int32_t i = 0;
    for (; i + 4 * kVectors <= windows; i += 4 * kVectors)
        Avx2Block<kVectors>(values.data(), width, means.data(), i);
    for (; i + 4 <= windows; i += 4)
        Avx2Block<1>(values.data(), width, means.data(), i);
    PortableMeans(values.data(), width, means.data(), i, windows);
}

#endif

} // namespace

bool Avx2Available()
{
#if defined(__x86_64__)
    return __builtin_cpu_supports("avx2");
#else
    return false;
#endif
}

void WindowMeans(std::span<const double> values, std::int32_t width, std::span<double> means,
                 WindowArithmetic arithmetic)
{
#if defined(__x86_64__)
    if (arithmetic == WindowArithmetic::Avx2)
        return Avx2Means(values, width, means);
#endif
    PortableMeans(values.data(), width, means.data(), 0, static_cast<std::int32_t>(means.size()));
}

void WindowMeans(std::span<const double> values, std::int32_t width, std::span<double> means)
{
    static const bool avx2 = Avx2Available();
    WindowMeans(values, width, means, avx2 ? WindowArithmetic::Avx2 : WindowArithmetic::Portable);
}

} // namespace slc
