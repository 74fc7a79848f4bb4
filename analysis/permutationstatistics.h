#pragma once
// The battery's statistics as the permutation engine recomputes them: what does not depend on the
// order (the median, the ranks, the mean and the sum of squares) once, the rest per ordering
// without allocating. Each keeps the test's own rules for ties, and its lower tail is the test's.
// A value that is not finite throws std::invalid_argument.
#include "analysis/permutation.h"

#include <cstddef>
#include <span>
#include <vector>

namespace slc {

// A statistic over its own copy of what it shuffles.
class StoredItemsStatistic : public PermutationStatistic {
public:
    std::span<const double> Items() const override { return m_items; }

protected:
    std::vector<double> m_items;
};

// The strict rises; equal neighbours are no rise.
class RisePermutation : public StoredItemsStatistic {
public:
    explicit RisePermutation(std::span<const double> values);
    void Evaluate(std::span<const double> ordered, std::span<double>, std::span<double> out) const override;
};

// The strict peaks and troughs among the inner values.
class TurningPointPermutation : public StoredItemsStatistic {
public:
    explicit TurningPointPermutation(std::span<const double> values);
    void Evaluate(std::span<const double> ordered, std::span<double>, std::span<double> out) const override;
};

// The runs above and below the median, the values equal to it left out. The median does not
// depend on the order: the values are shuffled as their sides, +1, -1 or 0.
class RunsPermutation : public StoredItemsStatistic {
public:
    explicit RunsPermutation(std::span<const double> values);
    void Evaluate(std::span<const double> ordered, std::span<double>, std::span<double> out) const override;
};

// Mann-Kendall's S = sum over i < j of sign(y_j - y_i), equal pairs counting 0. The equal pairs do
// not depend on the order, so S = (pairs - equal pairs) - 2 (strict inversions), the inversions
// counted in O(n log n) over the values' ranks among the distinct values, computed once.
class MannKendallPermutation : public StoredItemsStatistic {
public:
    explicit MannKendallPermutation(std::span<const double> values);
    std::size_t ScratchSize() const override { return m_groups + 1; }
    void Evaluate(std::span<const double> ranks, std::span<double> scratch, std::span<double> out) const override;

private:
    double m_untiedPairs = 0.0;
    std::size_t m_groups = 0;   // distinct values
};

// Cox-Stuart's positive minus negative differences y_{i+c} - y_i, zero differences left out. The
// pairs with a difference vary from ordering to ordering when values are tied; their difference,
// unlike the count of positive ones alone, is centred on 0 for every ordering, and gives the
// test's tails when nothing is tied.
class CoxStuartPermutation : public StoredItemsStatistic {
public:
    explicit CoxStuartPermutation(std::span<const double> values);
    void Evaluate(std::span<const double> ordered, std::span<double>, std::span<double> out) const override;
};

// Bartels' sum of the squared steps between neighbouring ranks, on twice the average ranks. The
// ranks are computed once (a permutation of the values permutes their ranks), and their spread is
// the same for every ordering, so the sum orders the orderings as the ratio RVN does.
class BartelsPermutation : public StoredItemsStatistic {
public:
    explicit BartelsPermutation(std::span<const double> values);
    void Evaluate(std::span<const double> ordered, std::span<double>, std::span<double> out) const override;
};

// Ljung-Box's Q(M) (first) and Box-Pierce's (second) from one pass over the lagged products of
// the deviations from the mean, which, like their sum of squares, do not depend on the order.
// M is held to n - 1. For an upper tail.
class PortmanteauPermutation : public StoredItemsStatistic {
public:
    PortmanteauPermutation(std::span<const double> values, std::size_t lags);
    std::size_t Count() const override { return 2; }
    double Tolerance(std::size_t k) const override { return m_tolerance[k]; }
    void Evaluate(std::span<const double> ordered, std::span<double>, std::span<double> out) const override;

private:
    std::size_t m_lags = 0;
    double m_squares = 0.0;
    double m_tolerance[2] = {0.0, 0.0};
};

} // namespace slc
