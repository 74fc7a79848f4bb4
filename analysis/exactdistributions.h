#pragma once
// Exact distributions, for a random sequence without ties, of the counts behind the randomness
// tests: the rises, the turning points and the runs about a cut.
#include <cstddef>
#include <type_traits>
#include <vector>

namespace slc {

// The largest n (for the runs, the largest count of values above and below the median) for which
// the report gives exact p-values. The rows cost O(n^2), and the smallest probability, about
// 1/n!, stays inside the range of long double up to n = 1754.
inline constexpr std::size_t ExactLimit = 1000;

// Entry k of row n is the number of orderings of n distinct values with exactly k rises, for a
// whole-number type (the Eulerian numbers; exact in 64 bits up to n = 20), or its probability
// for a floating type. k = 0 .. n - 1; one entry for n <= 1.
//
// An ordering of n values comes from one of n - 1 values by putting the largest value into one
// of n places: at the start or inside a rise it adds no rise (k + 1 places for an ordering with k
// rises), at the end or inside a fall it adds one (n - 1 - k places). Hence
//   A(n, k) = (k + 1) A(n - 1, k) + (n - k) A(n - 1, k - 1).
// The probabilities divide each row by n as it is made, so every term is positive and nothing
// overflows or cancels.
template <class Number>
std::vector<Number> RiseDistribution(std::size_t n)
{
    std::vector<Number> row{Number(1)};
    for (std::size_t size = 2; size <= n; ++size) {
        std::vector<Number> next(size, Number(0));
        for (std::size_t k = 0; k < size; ++k) {
            if (k < row.size())
                next[k] += Number(k + 1) * row[k];
            if (k >= 1)
                next[k] += Number(size - k) * row[k - 1];
            if constexpr (std::is_floating_point_v<Number>)
                next[k] /= Number(size);
        }
        row = std::move(next);
    }
    return row;
}

// Entry j of row n is the number of orderings of n distinct values with exactly j turning points
// (strict peaks and troughs among the inner values), or its probability for a floating type.
// j = 0 .. n - 2; one entry for n <= 2 (no inner value, or none that can turn).
//
// j turning points split an ordering into j + 1 monotone stretches. Putting the largest value
// into one of the n places of an ordering of n - 1 values with j turning points keeps j at
// j + 1 places (either side of a peak; after the last value when the ordering ends rising; before
// the first when it starts falling), adds one at 2 places and two at the other n - j - 3, where
// a new peak splits a stretch. So, for n >= 3,
//   T(n, j) = (j + 1) T(n - 1, j) + 2 T(n - 1, j - 1) + (n - j - 1) T(n - 1, j - 2),
// from T(2, 0) = 2 (probability 1). The tests check it against every ordering for small n.
template <class Number>
std::vector<Number> TurningPointDistribution(std::size_t n)
{
    constexpr bool probabilities = std::is_floating_point_v<Number>;
    std::vector<Number> row{Number(probabilities || n < 2 ? 1 : 2)};
    for (std::size_t size = 3; size <= n; ++size) {
        std::vector<Number> next(size - 1, Number(0));
        for (std::size_t j = 0; j + 1 < size; ++j) {
            if (j < row.size())
                next[j] += Number(j + 1) * row[j];
            if (j >= 1 && j - 1 < row.size())
                next[j] += Number(2) * row[j - 1];
            if (j >= 2)
                next[j] += Number(size - j - 1) * row[j - 2];
            if constexpr (probabilities)
                next[j] /= Number(size);
        }
        row = std::move(next);
    }
    return row;
}

// Entry r is the probability of exactly r runs in an ordering, all equally likely, of `above`
// values of one kind and `below` of the other (Wald and Wolfowitz):
//   P(2s) = 2 C(a-1, s-1) C(b-1, s-1) / C(a+b, a),
//   P(2s+1) = (C(a-1, s) C(b-1, s-1) + C(a-1, s-1) C(b-1, s)) / C(a+b, a).
// r = 0 .. above + below. Needs above + below <= ExactLimit (the binomials stay in range).
std::vector<long double> RunsDistribution(std::size_t above, std::size_t below);

// P(X <= x) and P(X >= x) of a distribution given by its probabilities at 0, 1, 2, ...
double LowerTail(const std::vector<long double> &distribution, std::size_t x);
double UpperTail(const std::vector<long double> &distribution, std::size_t x);

} // namespace slc
