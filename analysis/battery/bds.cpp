#include "bds.h"

#include "numeric/translatable.h"

#include <algorithm>
#include <bit>
#include <cmath>
#include <cstdint>
#include <numeric>

namespace slc {

namespace {

using Word = std::uint64_t;
constexpr std::size_t WordBits = 64;

// The most dimensions counted in one pass; a larger setting is cut to it.
constexpr std::size_t MostDimensions = 16;

struct Neighbours {
    std::vector<std::uint32_t> order;   // the indices in the order of their values
    std::vector<std::uint32_t> lo, hi;  // per index: the ranks of its close values, lo .. hi
};

// In the order of the values, fl(y_j - y_i) grows with y_j, so the values close to y_i form one
// run of ranks; two pointers find every run in one pass.
Neighbours FindNeighbours(std::span<const double> y, double epsilon)
{
    const std::size_t n = y.size();
    Neighbours nb;
    nb.order.resize(n);
    std::iota(nb.order.begin(), nb.order.end(), 0u);
    std::stable_sort(nb.order.begin(), nb.order.end(),
                     [&](std::uint32_t a, std::uint32_t b) { return y[a] < y[b]; });
    nb.lo.resize(n);
    nb.hi.resize(n);
    std::size_t lo = 0, hi = 0;
    for (std::size_t r = 0; r < n; ++r) {
        const double v = y[nb.order[r]];
        while (!(std::fabs(v - y[nb.order[lo]]) < epsilon))
            ++lo;
        hi = std::max(hi, r);
        while (hi + 1 < n && std::fabs(v - y[nb.order[hi + 1]]) < epsilon)
            ++hi;
        nb.lo[nb.order[r]] = static_cast<std::uint32_t>(lo);
        nb.hi[nb.order[r]] = static_cast<std::uint32_t>(hi);
    }
    return nb;
}

struct PairCounts {
    std::uint64_t close = 0;                        // pairs i < j, |y_i - y_j| < epsilon
    std::vector<std::uint64_t> trailing;            // [m]: of those, pairs with i >= m - 1
    std::vector<std::uint64_t> histories;           // [m]: pairs of close m-histories
};

#if defined(__x86_64__) && defined(__GNUC__)
#define SLC_POPCOUNT_CLONES __attribute__((target_clones("popcnt", "default")))
#else
#define SLC_POPCOUNT_CLONES
#endif

// Row i, as lags: bit d - 1 says whether y_i and y_{i+d} are close. The pair (i, i + d) of
// m-histories is close when rows i .. i + m - 1 all have bit d - 1, so row i of dimension m is
// row i AND row i + 1 of dimension m - 1: going down from the last row, each dimension keeps one
// row. A row comes from two of a few stored sets of the indices whose rank is below a
// checkpoint, XORed and shifted to lags, and a few bits flipped for the ranks between the
// checkpoints and the row's own run.
SLC_POPCOUNT_CLONES
PairCounts CountPairs(const Neighbours &nb, std::size_t dimensions)
{
    const std::size_t n = nb.order.size();
    const std::size_t words = n / WordBits + 2;     // a zero word past the end for the shifts
    const std::size_t spacing = std::max<std::size_t>(WordBits, (n + 63) / 64);
    const std::size_t checkpoints = n / spacing + 2;
    std::vector<Word> below(checkpoints * words, 0);   // row c: indices with rank < c * spacing
    for (std::size_t c = 1; c < checkpoints; ++c) {
        std::copy_n(&below[(c - 1) * words], words, &below[c * words]);
        const std::size_t end = std::min(c * spacing, n);
        for (std::size_t r = (c - 1) * spacing; r < end; ++r)
            below[c * words + nb.order[r] / WordBits] |= Word(1) << (nb.order[r] % WordBits);
    }
    const auto checkpointRank = [&](std::size_t c) { return std::min(c * spacing, n); };
    const auto nearest = [&](std::size_t rank) {
        return std::min((rank + spacing / 2) / spacing, checkpoints - 1);
    };

    PairCounts counts;
    counts.trailing.assign(dimensions + 1, 0);
    counts.histories.assign(dimensions + 1, 0);
    std::vector<Word> row(words, 0);
    // rows[m - 1]: the last row of dimension m (products of m rows of lags).
    std::vector<std::vector<Word>> rows(dimensions, std::vector<Word>(words, 0));
    std::vector<std::uint64_t> found(dimensions + 1, 0);

    for (std::size_t i = n; i-- > 0;) {
        const std::size_t lags = n - 1 - i;
        const std::size_t used = (lags + WordBits - 1) / WordBits;
        const std::size_t cLo = nearest(nb.lo[i]), cHi = nearest(std::size_t(nb.hi[i]) + 1);
        const Word *a = &below[cLo * words], *b = &below[cHi * words];
        const std::size_t first = (i + 1) / WordBits, shift = (i + 1) % WordBits;
        for (std::size_t w = 0; w < used; ++w) {
            const Word low = a[first + w] ^ b[first + w];
            const Word high = a[first + w + 1] ^ b[first + w + 1];
            row[w] = shift == 0 ? low : (low >> shift) | (high << (WordBits - shift));
        }
        // Bits of indices past n - 1 are zero in every checkpoint, so the last word needs no mask.
        const auto flip = [&](std::size_t from, std::size_t to) {
            for (std::size_t r = std::min(from, to); r < std::max(from, to); ++r) {
                const std::size_t j = nb.order[r];
                if (j > i)
                    row[(j - i - 1) / WordBits] ^= Word(1) << ((j - i - 1) % WordBits);
            }
        };
        flip(checkpointRank(cLo), nb.lo[i]);
        flip(checkpointRank(cHi), std::size_t(nb.hi[i]) + 1);

        std::uint64_t closeHere = 0;
        std::uint64_t inDimension[MostDimensions + 1] = {};
        for (std::size_t w = 0; w < used; ++w) {
            const Word lag = row[w];
            closeHere += std::popcount(lag);
            Word carried = lag;   // row i of dimension 1
            for (std::size_t m = 1; m < dimensions; ++m) {
                const Word product = lag & rows[m - 1][w];   // with row i + 1 of dimension m
                rows[m - 1][w] = carried;
                carried = product;
                inDimension[m + 1] += std::popcount(product);
            }
            rows[dimensions - 1][w] = carried;
        }
        counts.close += closeHere;
        for (std::size_t m = 2; m <= dimensions; ++m) {
            found[m] += inDimension[m];
            if (i >= m - 1)
                counts.trailing[m] += closeHere;
        }
    }
    counts.histories = found;
    return counts;
}

double Share(std::uint64_t count, std::uint64_t points)
{
    // Whole numbers below 2^53: one rounding, in the division.
    return static_cast<double>(count) / static_cast<double>(points * (points - 1) / 2);
}

} // namespace

BdsFigures BdsTest(std::span<const double> values, const BdsSettings &settings)
{
    BdsFigures f;
    f.n = values.size();
    const std::size_t dimensions = std::min(settings.maxDimension, MostDimensions);
    for (std::size_t m = 2; m <= dimensions; ++m)
        f.dimensions.push_back({m, {}, {}, {}, {}});
    const auto fail = [&](const std::string &reason, bool epsilonToo) {
        if (epsilonToo)
            f.epsilon = Figure::None(reason);
        f.correlation1 = f.k = Figure::None(reason);
        for (BdsDimension &d : f.dimensions) {
            d.correlation = d.correlation1 = d.statistic = Figure::None(reason);
            d.normal = NoPValues(reason);
        }
        return f;
    };
    if (f.n < 3)
        return fail(NeedsValues(3), true);

    long double total = 0.0L;
    for (double v : values)
        total += v;
    const long double mean = total / static_cast<long double>(f.n);
    long double squares = 0.0L;
    for (double v : values)
        squares += (v - mean) * (v - mean);
    const double deviation = static_cast<double>(std::sqrt(squares / static_cast<long double>(f.n - 1)));
    f.epsilon = Figure::Of(settings.distance * deviation);
    if (!f.epsilon.HasValue())
        return fail(f.epsilon.reason, false);
    if (!(f.epsilon.value > 0.0))
        return fail(NoValue(SLC_TR_NOOP("analysis", "serija je konstantna (epsilon je nula)")), false);

    const Neighbours nb = FindNeighbours(values, f.epsilon.value);
    std::uint64_t degreePairs = 0;   // sum d_i (d_i - 1)
    for (std::size_t i = 0; i < f.n; ++i) {
        const std::uint64_t d = nb.hi[i] - nb.lo[i];
        degreePairs += d * (d - 1);
    }
    const PairCounts counts = CountPairs(nb, std::max<std::size_t>(dimensions, 1));
    const auto n = static_cast<std::uint64_t>(f.n);
    const double c1 = Share(counts.close, n);
    const double k = static_cast<double>(degreePairs) / static_cast<double>(n * (n - 1) * (n - 2));
    f.correlation1 = Figure::Of(c1);
    f.k = Figure::Of(k);

    for (BdsDimension &d : f.dimensions) {
        const std::size_t m = d.m;
        if (f.n < m + 1) {
            const std::string reason = NeedsValues(m + 1);
            d.correlation = d.correlation1 = d.statistic = Figure::None(reason);
            d.normal = NoPValues(reason);
            continue;
        }
        const std::uint64_t points = n - (m - 1);
        d.correlation = Figure::Of(Share(counts.histories[m], points));
        d.correlation1 = Figure::Of(Share(counts.trailing[m], points));
        // The variance under independence, term by term in the order of its usual formula.
        const double dm = static_cast<double>(m);
        double sum = 0.0;
        for (std::size_t j = 1; j < m; ++j)
            sum += std::pow(k, dm - double(j)) * std::pow(c1, 2.0 * double(j));
        const double variance = 4 * (std::pow(k, dm) + 2 * sum
                                     + (dm - 1) * (dm - 1) * std::pow(c1, 2 * dm)
                                     - dm * dm * k * std::pow(c1, 2 * dm - 2));
        if (!(variance > 0.0)) {
            const std::string reason = NoValue(SLC_TR_NOOP("analysis", "varijansa je nula (svi parovi su bliski ili nijedan)"));
            d.statistic = Figure::None(reason);
            d.normal = NoPValues(reason);
            continue;
        }
        const double effect = d.correlation.value - std::pow(d.correlation1.value, dm);
        d.statistic = Figure::Of(std::sqrt(static_cast<double>(points)) * effect / std::sqrt(variance));
        d.normal = d.statistic.HasValue() ? NormalPValues(d.statistic.value)
                                          : NoPValues(d.statistic.reason);
    }
    return f;
}

} // namespace slc
