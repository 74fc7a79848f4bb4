#include "mannkendall.h"

#include "analysis/exactdistributions.h"
#include "numeric/translatable.h"

#include <algorithm>
#include <cmath>
#include <cstdint>

namespace slc {

namespace {

// For each value, its place among the distinct values (0-based), and the sizes of the groups of
// equal values.
struct DenseRanks {
    std::vector<std::uint32_t> rank;
    std::vector<std::uint64_t> groupSizes;
};

DenseRanks Rank(std::span<const double> values)
{
    std::vector<std::uint32_t> order(values.size());
    for (std::uint32_t i = 0; i < order.size(); ++i)
        order[i] = i;
    std::sort(order.begin(), order.end(),
              [&](std::uint32_t a, std::uint32_t b) { return values[a] < values[b]; });
    DenseRanks r;
    r.rank.resize(values.size());
    for (std::size_t k = 0; k < order.size(); ++k) {
        if (k == 0 || values[order[k]] != values[order[k - 1]])
            r.groupSizes.push_back(0);
        r.groupSizes.back() += 1;
        r.rank[order[k]] = static_cast<std::uint32_t>(r.groupSizes.size() - 1);
    }
    return r;
}

// S from a Fenwick tree over the ranks of the values seen so far: each value against the earlier
// ones that are smaller and larger. O(n log n), where the pairs would be 2e9 at n = 65535.
std::int64_t KendallS(const DenseRanks &r)
{
    const std::size_t size = r.groupSizes.size();
    std::vector<std::uint32_t> tree(size + 1, 0);
    const auto countBelow = [&](std::size_t rank) {   // earlier values with rank < `rank`
        std::int64_t c = 0;
        for (std::size_t i = rank; i > 0; i -= i & (~i + 1))
            c += tree[i];
        return c;
    };
    std::int64_t s = 0;
    for (std::size_t seen = 0; seen < r.rank.size(); ++seen) {
        const std::size_t rank = r.rank[seen];
        const std::int64_t below = countBelow(rank);
        const std::int64_t notAbove = countBelow(rank + 1);
        const std::int64_t above = static_cast<std::int64_t>(seen) - notAbove;
        s += below - above;
        for (std::size_t i = rank + 1; i <= size; i += i & (~i + 1))
            tree[i] += 1;
    }
    return s;
}

} // namespace

std::vector<long double> InversionDistribution(std::size_t n)
{
    // Putting the n-th value into one of n places adds 0 .. n - 1 inversions, each with
    // probability 1/n. Every entry is a sum of positive terms divided by n, so no count grows and
    // nothing cancels (a moving sum would subtract, and lose the far tail's small values).
    std::vector<long double> row{1.0L};
    for (std::size_t size = 2; size <= n; ++size) {
        std::vector<long double> next(row.size() + size - 1, 0.0L);
        for (std::size_t k = 0; k < next.size(); ++k) {
            long double sum = 0.0L;
            const std::size_t first = k + 1 >= size ? k + 1 - size : 0;
            for (std::size_t j = first; j <= k && j < row.size(); ++j)
                sum += row[j];
            next[k] = sum / static_cast<long double>(size);
        }
        row = std::move(next);
    }
    return row;
}

MannKendallFigures MannKendallTest(std::span<const double> values)
{
    MannKendallFigures f;
    f.n = values.size();
    if (f.n < 3) {
        const std::string reason = NeedsValues(3);
        f.s = f.ties = f.variance = f.z = f.tauB = Figure::None(reason);
        f.normal = f.exact = NoPValues(reason);
        return f;
    }
    const DenseRanks ranks = Rank(values);
    const std::int64_t s = KendallS(ranks);
    const auto n = static_cast<std::uint64_t>(f.n);
    std::uint64_t tieTerm = 0, tiedPairs = 0;
    for (std::uint64_t t : ranks.groupSizes) {
        tieTerm += t * (t - 1) * (2 * t + 5);
        tiedPairs += t * (t - 1) / 2;
    }
    f.s = Figure::Of(static_cast<double>(s));
    f.ties = Figure::Of(static_cast<double>(f.n - ranks.groupSizes.size()));
    // Whole numbers below 2^53 up to here: one rounding, in the division.
    const std::uint64_t pairs = n * (n - 1) / 2;
    f.variance = Figure::Of(static_cast<double>(n * (n - 1) * (2 * n + 5) - tieTerm) / 18.0);
    if (ranks.groupSizes.size() == 1) {
        const std::string reason = NoValue(SLC_TR_NOOP("analysis", "serija je konstantna (svi parovi su jednaki)"));
        f.z = f.tauB = Figure::None(reason);
        f.normal = f.exact = NoPValues(reason);
        return f;
    }
    const double sign = s > 0 ? 1.0 : s < 0 ? -1.0 : 0.0;
    f.z = Figure::Of((static_cast<double>(s) - sign) / std::sqrt(f.variance.value));
    f.tauB = Figure::Of(static_cast<double>(s) / std::sqrt(static_cast<double>(pairs))
                        / std::sqrt(static_cast<double>(pairs - tiedPairs)));
    f.normal = NormalPValues(f.z.value);
    if (ranks.groupSizes.size() != f.n) {
        f.exact = NoPValues(NoValue(SLC_TR_NOOP("analysis", "tacna raspodela vazi samo za seriju bez jednakih vrednosti")));
    } else if (f.n > MannKendallExactLimit) {
        f.exact = NoPValues(NoValue(Fill(SLC_TR_NOOP("analysis", "tacna raspodela se racuna za n do %1"),
                                         {std::to_string(MannKendallExactLimit)})));
    } else {
        // S = pairs - 2 inversions: few inversions is a large S.
        const auto inversions = static_cast<std::size_t>((static_cast<std::int64_t>(pairs) - s) / 2);
        const std::vector<long double> distribution = InversionDistribution(f.n);
        f.exact = PValuesFromTails(UpperTail(distribution, inversions),
                                   LowerTail(distribution, inversions));
    }
    return f;
}

} // namespace slc
