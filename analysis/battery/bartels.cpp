/*
 * Turns a series into ranks and compares the squared steps between neighbouring ranks with the
 * spread of the ranks about their mean. The ratio gives a normal z, and for short series without
 * ties also exact p-values from the enumeration of every ordering. The ranks stay doubled all the
 * way through, so the sums are exact integers and averaged ranks need no fractions. The exact
 * tables are shared static data, filled once for each n and only read afterwards.
 */
#include "bartels.h"

#include "analysis/exactdistributions.h"
#include "numeric/translatable.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <mutex>

namespace slc {

// Sorts indices rather than values, so each rank can be written back at its value's own place.
// Equal values form one run in that order and share one rank: 5, 3, 5 gives 5, 2, 5 with `tied`
// set, since the two fives hold places 2 and 3.
std::vector<std::int64_t> DoubledRanks(std::span<const double> values, bool &tied)
{
    std::vector<std::uint32_t> order(values.size());
    for (std::uint32_t i = 0; i < order.size(); ++i)
        order[i] = i;
    std::sort(order.begin(), order.end(),
              [&](std::uint32_t a, std::uint32_t b) { return values[a] < values[b]; });
    std::vector<std::int64_t> ranks(values.size());
    tied = false;
    for (std::size_t first = 0; first < order.size();) {
        std::size_t last = first + 1;
        while (last < order.size() && values[order[last]] == values[order[first]])
            ++last;
        tied = tied || last - first > 1;
        const auto doubled = static_cast<std::int64_t>(first + 1 + last);   // 2p + t - 1, p = first + 1
        for (std::size_t k = first; k < last; ++k)
            ranks[order[k]] = doubled;
        first = last;
    }
    return ranks;
}

namespace {

// With doubled ranks the result is four times the sum for plain ranks: 2, 6, 4 gives 16 + 4 = 20
// instead of 5. Fewer than two ranks give 0.
std::int64_t SquaredSteps(const std::vector<std::int64_t> &a)
{
    std::int64_t sum = 0;
    for (std::size_t i = 1; i < a.size(); ++i)
        sum += (a[i] - a[i - 1]) * (a[i] - a[i - 1]);
    return sum;
}

// Every ordering of 0 .. n - 1, depth first, the sum carried down: each ordering costs O(1).
void CountOrderings(std::size_t n, std::size_t placed, std::uint32_t used, int last,
                    std::uint32_t sum, std::vector<std::uint32_t> &counts)
{
    if (placed == n) {
        counts[sum] += 1;
        return;
    }
    for (int v = 0; v < int(n); ++v) {
        // Bit v of `used` marks v as already placed, so n must stay within the bits of the mask.
        if (used & (1u << v))
            continue;
        // The first value has no predecessor and adds nothing; `last` is meaningless at that
        // point.
        const auto step = static_cast<std::uint32_t>(placed == 0 ? 0 : (v - last) * (v - last));
        CountOrderings(n, placed + 1, used | (1u << v), v, sum + step, counts);
    }
}

} // namespace

// The flag is indexed before anything else, so an n above the limit would read past the arrays.
// The reference stays valid because the rows are static and a filled row is not changed again;
// threads that ask for the same n at once wait for the first to finish.
const std::vector<long double> &BartelsDistribution(std::size_t n)
{
    static std::array<std::once_flag, BartelsExactLimit + 1> once;
    static std::array<std::vector<long double>, BartelsExactLimit + 1> rows;
    std::call_once(once[n], [n] {
        // A bound on the sum: n - 1 steps, none with a square above (n - 1)^2. `CountOrderings`
        // indexes with the sum unchecked, so the table must reach this far.
        const std::size_t largest = n < 2 ? 0 : (n - 1) * (n - 1) * (n - 1);
        std::vector<std::uint32_t> counts(largest + 1, 0);
        CountOrderings(n, 0, 0, 0, 0, counts);
        long double orderings = 1.0L;
        for (std::size_t k = 2; k <= n; ++k)
            orderings *= static_cast<long double>(k);
        std::size_t size = counts.size();
        // Drops the sums above the largest one reached. For n = 3 the bound is 8 but the largest
        // sum is 5, which leaves six entries, with 2/6 at 2 and 4/6 at 5.
        while (size > 1 && counts[size - 1] == 0)
            --size;
        rows[n].resize(size);
        for (std::size_t d = 0; d < size; ++d)
            rows[n][d] = counts[d] / orderings;
    });
    return rows[n];
}

BartelsFigures BartelsTest(std::span<const double> values)
{
    BartelsFigures f;
    f.n = values.size();
    // At n = 2 the variance is zero and at n = 1 its denominator is, so z needs three values.
    if (f.n < 3) {
        const std::string reason = NeedsValues(3);
        f.rvn = f.expected = f.variance = f.z = Figure::None(reason);
        f.normal = f.exact = NoPValues(reason);
        return f;
    }
    const auto n = static_cast<std::int64_t>(f.n);
    f.expected = Figure::Of(2.0);
    // The numerator fits 64 bits; the denominator, up to 9e19, does not: both in 128 bits, then
    // one division in extended precision.
    const __int128 top = __int128(4) * (n - 2) * (5 * n * n - 2 * n - 9);
    const __int128 bottom = __int128(5) * n * (n + 1) * (n - 1) * (n - 1);
    // For n = 10 this is 15072 / 44550, about 0.338.
    f.variance = Figure::Of(static_cast<double>(static_cast<long double>(top)
                                                / static_cast<long double>(bottom)));
    bool tied = false;
    const std::vector<std::int64_t> ranks = DoubledRanks(values, tied);
    std::int64_t spread = 0;
    // The doubled ranks have mean n + 1, with ties too, since averaging within a group keeps its
    // sum.
    for (std::int64_t a : ranks)
        spread += (a - (n + 1)) * (a - (n + 1));
    // Only a series of equal values has no spread. The expected value and variance depend on n
    // alone and stay filled in.
    if (spread == 0) {
        const std::string reason = NoValue(SLC_TR_NOOP("analysis", "serija je konstantna"));
        f.rvn = f.z = Figure::None(reason);
        f.normal = f.exact = NoPValues(reason);
        return f;
    }
    // Both sums are whole numbers below 2^53 (the doubled ranks' factor 4 cancels): one rounding.
    const std::int64_t steps = SquaredSteps(ranks);
    f.rvn = Figure::Of(static_cast<double>(steps) / static_cast<double>(spread));
    f.z = Figure::Of((f.rvn.value - 2.0) / std::sqrt(f.variance.value));
    f.normal = NormalPValues(f.z.value);
    if (tied) {
        f.exact = NoPValues(NoValue(SLC_TR_NOOP("analysis", "tacna raspodela vazi samo za seriju bez jednakih vrednosti")));
    } else if (f.n > BartelsExactLimit) {
        f.exact = NoPValues(NoValue(Fill(SLC_TR_NOOP("analysis", "tacna raspodela se racuna za n do %1"),
                                         {std::to_string(BartelsExactLimit)})));
    } else {
        // Without ties the spread is the same for every ordering: the ratio orders as its sum.
        const auto observed = static_cast<std::size_t>(steps / 4);
        // For 1, 3, 2 the doubled ranks are 2, 6, 4: the steps give 20, the spread 8, the ratio
        // 2.5, and the observed sum is 20 / 4 = 5.
        const std::vector<long double> &distribution = BartelsDistribution(f.n);
        f.exact = PValuesFromTails(LowerTail(distribution, observed),
                                   UpperTail(distribution, observed));
    }
    return f;
}

} // namespace slc
