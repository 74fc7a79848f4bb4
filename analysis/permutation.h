#pragma once
// Permutation p-values: under randomness every ordering of the observed values is equally likely,
// so the share of orderings whose statistic is at least as extreme as the observed one is a
// p-value for any n, any ties and any distribution of the values.
#include <atomic>
#include <cstddef>
#include <cstdint>
#include <span>
#include <vector>

namespace slc {

// SplitMix64 (Steele, Lea and Flood, 2014): its output is defined by its few lines, so a seed
// gives the same numbers with every compiler and standard library.
class SplitMix64 {
public:
    explicit SplitMix64(std::uint64_t state) : m_state(state) {}
    std::uint64_t Next();
    // Uniform on 0 .. bound - 1 (bound >= 1) by Lemire's multiply-shift with rejection.
    std::uint64_t Below(std::uint64_t bound);
    // The bijective finaliser of the generator.
    static std::uint64_t Mix(std::uint64_t x);

private:
    std::uint64_t m_state;
};

// The generator of permutation `index`: from the seed and the index only, so the permutations do
// not depend on which thread draws them, nor on how many there are.
SplitMix64 PermutationGenerator(std::uint64_t seed, std::uint64_t index);

// Fisher-Yates from the seed and the index: `swaps[i - 1]` is the place that place i (n - 1 down
// to 1) is exchanged with; swaps.size() == n - 1 (nothing for n < 2).
void DrawSwaps(std::uint64_t seed, std::uint64_t index, std::span<std::uint32_t> swaps);
// Applies the swaps of DrawSwaps to `items`, which start in their observed order.
template <class T>
void ApplySwaps(std::span<const std::uint32_t> swaps, std::span<T> items)
{
    for (std::size_t i = items.size(); i-- > 1 && i - 1 < swaps.size();) {
        const std::uint32_t j = swaps[i - 1];
        const T held = items[i];
        items[i] = items[j];
        items[j] = held;
    }
}

// A statistic of the ordered values, with its test's own rules for ties. It reads what it needs of
// the values (the values, their ranks, their side of the median), which a permutation of the
// values permutes alike, so what does not depend on the order is computed once, in the
// constructor. Evaluate may be called from several threads at once, each with its own scratch.
class PermutationStatistic {
public:
    virtual ~PermutationStatistic() = default;
    // What the engine shuffles, in the observed order; all statistics of one run have as many.
    virtual std::span<const double> Items() const = 0;
    // How many numbers Evaluate gives (one statistic, or several from one pass).
    virtual std::size_t Count() const { return 1; }
    // The doubles of scratch Evaluate needs.
    virtual std::size_t ScratchSize() const { return 0; }
    // Two values of number k closer than this are the same value (0: whole numbers, compared
    // exactly).
    virtual double Tolerance(std::size_t /*k*/) const { return 0.0; }
    // The statistics of one ordering of Items() into `out` (Count() numbers). Allocates nothing.
    virtual void Evaluate(std::span<const double> ordered, std::span<double> scratch,
                          std::span<double> out) const = 0;
};

enum class PermutationTail {
    TwoSided,   // twice the smaller tail, at most 1
    Upper,      // P(statistic >= observed)
};

struct PermutationJob {
    const PermutationStatistic *statistic = nullptr;
    PermutationTail tail = PermutationTail::TwoSided;
};

struct PermutationSettings {
    std::uint64_t permutations = 9999;   // B
    std::uint64_t seed = 1;
    unsigned threads = 1;                // 0 counts as 1
    // Counts every ordering instead when n! <= B; false draws B permutations all the same, so
    // that random draws can be checked against an exact count.
    bool enumerate = true;
    const std::atomic<bool> *cancel = nullptr;   // stops the work between blocks
    std::atomic<std::uint64_t> *done = nullptr;  // permutations counted so far, for a progress bar
};

// The permutation p of one statistic.
struct PermutationP {
    double observed = 0.0;
    double p = 1.0;             // two-sided or upper, as the job asks
    double lower = 1.0;         // share at most as large as observed (Phipson-Smyth or exact)
    double upper = 1.0;         // share at least as large
    // Monte Carlo: sqrt(p (1 - p) / B) for the upper tail, twice the smaller tail's for the
    // two-sided p; 0 when exact.
    double standardError = 0.0;
    std::uint64_t orderings = 0;   // B, or n! when every ordering was counted
    bool exact = false;
};

struct PermutationOutcome {
    std::vector<std::vector<PermutationP>> p;   // per job, per number of its statistic
    bool cancelled = false;                     // then p is empty
};

// Blocks of this many permutations are the unit of work of a thread.
inline constexpr std::uint64_t PermutationBlock = 64;

// Every job's p over the same permutations. When n! <= B every ordering is counted instead:
// p = b / n!, b counting the orderings (the observed one included) at least as extreme.
// Otherwise p = (1 + b) / (B + 1), b counting the B random permutations at least as extreme,
// which is never 0. B = 0 gives p = 1 with no permutation. Jobs with no statistic or items of
// different lengths throw std::invalid_argument.
PermutationOutcome PermutationPValues(std::span<const PermutationJob> jobs, const PermutationSettings &settings);

} // namespace slc
