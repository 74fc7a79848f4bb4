#include "permutationstatistics.h"

#include "analysis/battery/bartels.h"
#include "analysis/battery/runs.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <limits>
#include <stdexcept>

namespace slc {

namespace {

// A series holds finite values; anything else would break the sorts' order and the sums.
std::span<const double> Finite(std::span<const double> values)
{
    for (double v : values)
        if (!std::isfinite(v))
            throw std::invalid_argument("permutation statistic of a value that is not finite");
    return values;
}

} // namespace

RisePermutation::RisePermutation(std::span<const double> values)
{
    Finite(values);
    m_items.assign(values.begin(), values.end());
}

void RisePermutation::Evaluate(std::span<const double> y, std::span<double>, std::span<double> out) const
{
    std::size_t rises = 0;
    for (std::size_t i = 1; i < y.size(); ++i)
        rises += y[i] > y[i - 1] ? 1 : 0;
    out[0] = static_cast<double>(rises);
}

TurningPointPermutation::TurningPointPermutation(std::span<const double> values)
{
    Finite(values);
    m_items.assign(values.begin(), values.end());
}

void TurningPointPermutation::Evaluate(std::span<const double> y, std::span<double>, std::span<double> out) const
{
    std::size_t turns = 0;
    for (std::size_t i = 1; i + 1 < y.size(); ++i) {
        const double before = y[i - 1], middle = y[i], after = y[i + 1];
        // Bitwise, not short-circuit: a shuffled series makes every branch a coin toss.
        turns += static_cast<std::size_t>(((before < middle) & (after < middle)) | ((before > middle) & (after > middle)));
    }
    out[0] = static_cast<double>(turns);
}

RunsPermutation::RunsPermutation(std::span<const double> values)
{
    Finite(values);
    if (values.empty())
        return;
    const double median = SeriesMedian(values);
    m_items.reserve(values.size());
    for (double v : values)
        m_items.push_back(v > median ? 1.0 : v < median ? -1.0 : 0.0);
}

void RunsPermutation::Evaluate(std::span<const double> sides, std::span<double>, std::span<double> out) const
{
    std::size_t runs = 0;
    double previous = 0.0;
    for (double side : sides) {
        if (side == 0.0)
            continue;
        runs += side != previous ? 1 : 0;
        previous = side;
    }
    out[0] = static_cast<double>(runs);
}

MannKendallPermutation::MannKendallPermutation(std::span<const double> values)
{
    Finite(values);
    std::vector<double> sorted(values.begin(), values.end());
    std::sort(sorted.begin(), sorted.end());
    const auto n = static_cast<std::uint64_t>(sorted.size());
    std::uint64_t tiedPairs = 0;
    for (std::size_t first = 0; first < sorted.size();) {
        std::size_t last = first + 1;
        while (last < sorted.size() && sorted[last] == sorted[first])
            ++last;
        const std::uint64_t t = last - first;
        tiedPairs += t * (t - 1) / 2;
        first = last;
    }
    // Whole numbers below 2^53 for n <= 65535 and far beyond: exact in a double.
    m_untiedPairs = static_cast<double>(n * (n - 1) / 2 - tiedPairs);
    // Each value as its place among the distinct values, equal values the same place.
    sorted.erase(std::unique(sorted.begin(), sorted.end()), sorted.end());
    m_groups = sorted.size();
    m_items.reserve(values.size());
    for (double v : values)
        m_items.push_back(static_cast<double>(std::lower_bound(sorted.begin(), sorted.end(), v) - sorted.begin()));
}

void MannKendallPermutation::Evaluate(std::span<const double> ranks, std::span<double> scratch,
                                      std::span<double> out) const
{
    // The strict inversions from a Fenwick tree over the ranks seen so far: each value against
    // the earlier ones of a strictly larger rank, equal ranks not counted. O(n log n) like a merge
    // sort, and 2.5 times as fast on shuffled values at n = 5000, where a merge's branches on the
    // values cannot be predicted. The counts are whole numbers, exact in the doubles of scratch.
    double *tree = scratch.data();
    std::fill(tree, tree + m_groups + 1, 0.0);
    std::uint64_t inversions = 0;
    for (std::size_t seen = 0; seen < ranks.size(); ++seen) {
        const auto place = static_cast<std::size_t>(ranks[seen]) + 1;
        double notAbove = 0.0;
        for (std::size_t i = place; i > 0; i -= i & (~i + 1))
            notAbove += tree[i];
        inversions += seen - static_cast<std::uint64_t>(notAbove);
        for (std::size_t i = place; i <= m_groups; i += i & (~i + 1))
            tree[i] += 1.0;
    }
    out[0] = m_untiedPairs - 2.0 * static_cast<double>(inversions);
}

CoxStuartPermutation::CoxStuartPermutation(std::span<const double> values)
{
    Finite(values);
    m_items.assign(values.begin(), values.end());
}

void CoxStuartPermutation::Evaluate(std::span<const double> y, std::span<double>, std::span<double> out) const
{
    const std::size_t n = y.size(), c = (n + 1) / 2;
    std::int64_t difference = 0;
    for (std::size_t i = 0; i + c < n; ++i)
        difference += (y[i + c] > y[i] ? 1 : 0) - (y[i + c] < y[i] ? 1 : 0);
    out[0] = static_cast<double>(difference);
}

BartelsPermutation::BartelsPermutation(std::span<const double> values)
{
    Finite(values);
    bool tied = false;
    const std::vector<std::int64_t> ranks = DoubledRanks(values, tied);
    m_items.assign(ranks.begin(), ranks.end());
}

void BartelsPermutation::Evaluate(std::span<const double> ranks, std::span<double>, std::span<double> out) const
{
    // Steps of at most 2n, squares below 2^35 and their sum below 2^53 for n <= 65535: every
    // partial sum is a whole number held exactly.
    double sum = 0.0;
    for (std::size_t i = 1; i < ranks.size(); ++i) {
        const double step = ranks[i] - ranks[i - 1];
        sum += step * step;
    }
    out[0] = sum;
}

PortmanteauPermutation::PortmanteauPermutation(std::span<const double> values, std::size_t lags)
{
    Finite(values);
    const std::size_t n = values.size();
    m_lags = n == 0 ? 0 : std::min(lags, n - 1);
    long double total = 0.0L;
    for (double v : values)
        total += v;
    const long double mean = n == 0 ? 0.0L : total / n;
    double largest = 0.0;
    for (double v : values) {
        m_items.push_back(static_cast<double>(v - mean));
        largest = std::max(largest, std::fabs(m_items.back()));
    }
    if (!(largest > 0.0) || !std::isfinite(largest)) {
        m_lags = 0;   // a constant series: every ordering is the same, the statistics 0
        return;
    }
    // The deviations over the largest of them, so that no product overflows or underflows; the
    // autocorrelations are ratios and do not change.
    for (double &d : m_items)
        d /= largest;
    for (double d : m_items)
        m_squares += d * d;
    // Each lagged sum c_k = sum d_i d_{i+k} of up to n products is computed with an error of at
    // most about (n + 1) 2^-53 sum |d_i d_{i+k}| <= (n + 1) 2^-53 S, S the sum of squares, and
    // |c_k| <= S, so c_k^2 / S^2 is off by at most 2 (n + 1) 2^-53. Orderings whose statistics
    // are equal in exact arithmetic (a reversed series, tied values swapped) may thus differ by
    // that much times the weights below, and twice that bound counts them as equal. It is about
    // 1e-8 of a typical Q at n = 5000 (M = 36), far below any difference a p-value could show; and a
    // statistic counted as equal by it only makes the p larger.
    const double rounding = 2.0 * static_cast<double>(n + 1) * std::ldexp(1.0, -53);
    const double size = static_cast<double>(n);
    for (std::size_t k = 1; k <= m_lags; ++k) {
        m_tolerance[0] += 2.0 * rounding * size * (size + 2) / (size - static_cast<double>(k));
        m_tolerance[1] += 2.0 * rounding * size;
    }
}

void PortmanteauPermutation::Evaluate(std::span<const double> d, std::span<double>, std::span<double> out) const
{
    const std::size_t n = d.size();
    double ljungBox = 0.0, boxPierce = 0.0;
    for (std::size_t k = 1; k <= m_lags; ++k) {
        // Four running sums, so that the additions do not wait on each other.
        double s0 = 0.0, s1 = 0.0, s2 = 0.0, s3 = 0.0;
        const std::size_t count = n - k;
        const double *a = d.data(), *b = d.data() + k;
        std::size_t i = 0;
        for (; i + 4 <= count; i += 4) {
            s0 += a[i] * b[i];
            s1 += a[i + 1] * b[i + 1];
            s2 += a[i + 2] * b[i + 2];
            s3 += a[i + 3] * b[i + 3];
        }
        for (; i < count; ++i)
            s0 += a[i] * b[i];
        const double r = ((s0 + s1) + (s2 + s3)) / m_squares;
        ljungBox += r * r / static_cast<double>(count);
        boxPierce += r * r;
    }
    const double size = static_cast<double>(n);
    out[0] = size * (size + 2) * ljungBox;
    out[1] = size * boxPierce;
}

} // namespace slc
