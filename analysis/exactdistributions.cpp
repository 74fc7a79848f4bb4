/*
 * Gives the probability of each possible number of runs for two kinds of values, and sums a row of
 * probabilities into its lower or upper tail. A row is indexed by the count itself, so the tails
 * use the observed count directly as an index.
 */
#include "exactdistributions.h"

#include <boost/math/special_functions/binomial.hpp>

namespace slc {

namespace {

// C(n, k), 0 outside 0 <= k <= n (the runs' formulas reach there at their ends).
long double Choose(long long n, long long k)
{
    if (n < 0 || k < 0 || k > n)
        return 0.0L;
    // The casts are reached only with 0 <= k <= n, so no negative number wraps to a huge unsigned
    // one.
    return boost::math::binomial_coefficient<long double>(unsigned(n), unsigned(k));
}

} // namespace

std::vector<long double> RunsDistribution(std::size_t above, std::size_t below)
{
    const std::size_t total = above + below;
    std::vector<long double> distribution(total + 1, 0.0L);
    // The loop below starts at 2 runs, so a single kind (one run) or no values (none) is settled
    // here.
    if (above == 0 || below == 0) {
        distribution[total == 0 ? 0 : 1] = 1.0L;
        return distribution;
    }
    const auto a = static_cast<long long>(above);
    const auto b = static_cast<long long>(below);
    const long double orderings = Choose(a + b, a);
    for (std::size_t r = 2; r <= total; ++r) {
        const auto s = static_cast<long long>(r / 2);
        // Two of each kind have 6 orderings: r = 2, 3 and 4 each get 2 ways, a third apiece.
        const long double ways = r % 2 == 0
            ? 2.0L * Choose(a - 1, s - 1) * Choose(b - 1, s - 1)
            : Choose(a - 1, s) * Choose(b - 1, s - 1) + Choose(a - 1, s - 1) * Choose(b - 1, s);
        distribution[r] = ways / orderings;
    }
    return distribution;
}

double LowerTail(const std::vector<long double> &distribution, std::size_t x)
{
    long double sum = 0.0L;
    for (std::size_t k = 0; k <= x && k < distribution.size(); ++k)
        sum += distribution[k];
    return static_cast<double>(sum);
}

double UpperTail(const std::vector<long double> &distribution, std::size_t x)
{
    // Stays 0 when x lies past the last entry.
    long double sum = 0.0L;
    // From the far end inwards, so the small terms are added before the large ones.
    for (std::size_t k = distribution.size(); k > x; --k)
        sum += distribution[k - 1];
    return static_cast<double>(sum);
}

} // namespace slc
