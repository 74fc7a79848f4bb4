#include "permutation.h"

#include <algorithm>
#include <cmath>
#include <functional>
#include <limits>
#include <numeric>
#include <stdexcept>
#include <thread>

namespace slc {

std::uint64_t SplitMix64::Mix(std::uint64_t x)
{
    x = (x ^ (x >> 30)) * 0xBF58476D1CE4E5B9ULL;
    x = (x ^ (x >> 27)) * 0x94D049BB133111EBULL;
    return x ^ (x >> 31);
}

std::uint64_t SplitMix64::Next()
{
    m_state += 0x9E3779B97F4A7C15ULL;
    return Mix(m_state);
}

std::uint64_t SplitMix64::Below(std::uint64_t bound)
{
    // The high word of x * bound is uniform on 0 .. bound - 1 once the low words below
    // 2^64 mod bound are drawn again (Lemire, 2019); the remainder is only needed when the low
    // word is small, which is rare.
    unsigned __int128 product = static_cast<unsigned __int128>(Next()) * bound;
    auto low = static_cast<std::uint64_t>(product);
    if (low < bound) {
        const std::uint64_t threshold = (0 - bound) % bound;
        while (low < threshold) {
            product = static_cast<unsigned __int128>(Next()) * bound;
            low = static_cast<std::uint64_t>(product);
        }
    }
    return static_cast<std::uint64_t>(product >> 64);
}

SplitMix64 PermutationGenerator(std::uint64_t seed, std::uint64_t index)
{
    // Mix is a bijection: the permutations of one seed start from different states, each a
    // scrambled function of the pair, not neighbours on the generator's sequence.
    return SplitMix64(SplitMix64::Mix(SplitMix64::Mix(seed) + index));
}

void DrawSwaps(std::uint64_t seed, std::uint64_t index, std::span<std::uint32_t> swaps)
{
    SplitMix64 random = PermutationGenerator(seed, index);
    for (std::size_t i = swaps.size(); i >= 1; --i)
        swaps[i - 1] = static_cast<std::uint32_t>(random.Below(i + 1));
}

namespace {

// Orderings counted at least as large (`atLeast`) and at most as large (`atMost`) as observed.
struct Tally {
    std::uint64_t atLeast = 0;
    std::uint64_t atMost = 0;
};

// One thread's buffers, made before the work starts so that no permutation allocates.
struct Workspace {
    std::vector<std::uint32_t> swaps;
    std::vector<std::vector<double>> items, scratch, out;
    std::vector<std::vector<Tally>> tallies;

    Workspace(std::span<const PermutationJob> jobs, std::size_t n)
        : swaps(n > 0 ? n - 1 : 0)
    {
        for (const PermutationJob &job : jobs) {
            items.emplace_back(n);
            scratch.emplace_back(job.statistic->ScratchSize());
            out.emplace_back(job.statistic->Count());
            tallies.emplace_back(job.statistic->Count());
        }
    }
};

struct Observed {
    std::vector<std::vector<double>> values;   // per job, per number
};

void Count(std::span<const PermutationJob> jobs, const Observed &observed, Workspace &w)
{
    for (std::size_t j = 0; j < jobs.size(); ++j) {
        const PermutationStatistic &statistic = *jobs[j].statistic;
        statistic.Evaluate(w.items[j], w.scratch[j], w.out[j]);
        for (std::size_t k = 0; k < w.out[j].size(); ++k) {
            const double x = w.out[j][k], seen = observed.values[j][k];
            const double tolerance = statistic.Tolerance(k);
            w.tallies[j][k].atLeast += x >= seen - tolerance ? 1 : 0;
            w.tallies[j][k].atMost += x <= seen + tolerance ? 1 : 0;
        }
    }
}

// n!, or 0 when it exceeds `limit`.
std::uint64_t FactorialUpTo(std::size_t n, std::uint64_t limit)
{
    std::uint64_t f = 1;
    for (std::size_t k = 2; k <= n; ++k) {
        if (f > limit / k)
            return 0;
        f *= k;
    }
    return f <= limit ? f : 0;
}

bool Cancelled(const PermutationSettings &settings)
{
    return settings.cancel != nullptr && settings.cancel->load(std::memory_order_relaxed);
}

// Every one of the n! orderings of the places, the observed one first; ties among the values
// make some orderings look alike, and each of them still counts once, as a random shuffle would
// draw it.
bool Enumerate(std::span<const PermutationJob> jobs, std::size_t n, const Observed &observed,
               const PermutationSettings &settings, Workspace &w)
{
    std::vector<std::uint32_t> order(n);
    std::iota(order.begin(), order.end(), 0u);
    std::uint64_t counted = 0;
    do {
        for (std::size_t j = 0; j < jobs.size(); ++j) {
            const std::span<const double> items = jobs[j].statistic->Items();
            for (std::size_t i = 0; i < n; ++i)
                w.items[j][i] = items[order[i]];
        }
        Count(jobs, observed, w);
        if (++counted % 4096 == 0 && Cancelled(settings))
            return false;
    } while (std::next_permutation(order.begin(), order.end()));
    if (settings.done != nullptr)
        settings.done->fetch_add(counted, std::memory_order_relaxed);
    return true;
}

void Shuffle(std::span<const PermutationJob> jobs, std::uint64_t first, std::uint64_t last,
             const PermutationSettings &settings, const Observed &observed, Workspace &w)
{
    for (std::uint64_t index = first; index < last; ++index) {
        DrawSwaps(settings.seed, index, w.swaps);
        for (std::size_t j = 0; j < jobs.size(); ++j) {
            const std::span<const double> items = jobs[j].statistic->Items();
            std::copy(items.begin(), items.end(), w.items[j].begin());
            ApplySwaps<double>(w.swaps, w.items[j]);
        }
        Count(jobs, observed, w);
    }
}

// The random permutations in blocks that the threads take in turn; the tallies are whole
// numbers, so their sum does not depend on which thread counted which block.
bool Sample(std::span<const PermutationJob> jobs, const PermutationSettings &settings,
            const Observed &observed, std::vector<Workspace> &spaces)
{
    const std::uint64_t total = settings.permutations;
    const std::uint64_t blocks = (total + PermutationBlock - 1) / PermutationBlock;
    std::atomic<std::uint64_t> next{0};
    std::atomic<bool> stopped{false};
    const auto work = [&](Workspace &w) {
        for (;;) {
            if (Cancelled(settings)) {
                stopped = true;
                return;
            }
            const std::uint64_t block = next.fetch_add(1);
            if (block >= blocks)
                return;
            const std::uint64_t first = block * PermutationBlock;
            const std::uint64_t last = std::min(total, first + PermutationBlock);
            Shuffle(jobs, first, last, settings, observed, w);
            if (settings.done != nullptr)
                settings.done->fetch_add(last - first, std::memory_order_relaxed);
        }
    };
    std::vector<std::thread> threads;
    for (std::size_t t = 1; t < spaces.size(); ++t)
        threads.emplace_back(work, std::ref(spaces[t]));
    work(spaces[0]);
    for (std::thread &thread : threads)
        thread.join();
    return !stopped;
}

PermutationP FromTally(double observed, Tally tally, std::uint64_t orderings, bool exact,
                       PermutationTail tail)
{
    PermutationP r;
    r.observed = observed;
    r.orderings = orderings;
    r.exact = exact;
    // Phipson and Smyth: the observed ordering is one of the B + 1 that the p is a share of.
    const std::uint64_t extra = exact ? 0 : 1;
    const auto share = [&](std::uint64_t count) {
        return static_cast<double>(count + extra) / static_cast<double>(orderings + extra);
    };
    r.lower = std::min(1.0, share(tally.atMost));
    r.upper = std::min(1.0, share(tally.atLeast));
    r.p = tail == PermutationTail::Upper ? r.upper : std::min(1.0, 2 * std::min(r.lower, r.upper));
    // The two-sided p is twice an estimated tail t, so its error is twice the tail's:
    // 2 sqrt(t (1 - t) / B) = sqrt(p (2 - p) / B) below 1; sqrt(p (1 - p) / B) would halve it
    // for small p and call a capped p of 1 exact.
    if (!exact && orderings > 0) {
        const double b = static_cast<double>(orderings);
        const double t = std::min(r.lower, r.upper);
        r.standardError = tail == PermutationTail::Upper ? std::sqrt(r.p * (1 - r.p) / b)
                                                         : 2 * std::sqrt(t * (1 - t) / b);
    }
    return r;
}

} // namespace

PermutationOutcome PermutationPValues(std::span<const PermutationJob> jobs, const PermutationSettings &settings)
{
    if (jobs.empty())
        return {};
    for (const PermutationJob &job : jobs)
        if (job.statistic == nullptr)
            throw std::invalid_argument("permutation job without a statistic");
    const std::size_t n = jobs[0].statistic->Items().size();
    for (const PermutationJob &job : jobs)
        if (job.statistic->Items().size() != n)
            throw std::invalid_argument("permutation jobs over series of different lengths");
    if (n > std::numeric_limits<std::uint32_t>::max())
        throw std::invalid_argument("series too long for permutations");

    Observed observed;
    Workspace first(jobs, n);
    for (std::size_t j = 0; j < jobs.size(); ++j) {
        const std::span<const double> items = jobs[j].statistic->Items();
        observed.values.emplace_back(jobs[j].statistic->Count());
        jobs[j].statistic->Evaluate(items, first.scratch[j], observed.values[j]);
    }

    const std::uint64_t orderings = settings.enumerate ? FactorialUpTo(n, settings.permutations) : 0;
    const bool exact = orderings != 0;
    PermutationOutcome outcome;
    if (exact) {
        if (!Enumerate(jobs, n, observed, settings, first)) {
            outcome.cancelled = true;
            return outcome;
        }
    } else if (settings.permutations > 0) {
        const std::uint64_t blocks = (settings.permutations + PermutationBlock - 1) / PermutationBlock;
        const auto threads = static_cast<std::size_t>(
            std::clamp<std::uint64_t>(settings.threads, 1, std::max<std::uint64_t>(blocks, 1)));
        std::vector<Workspace> spaces;
        spaces.push_back(std::move(first));
        while (spaces.size() < threads)
            spaces.emplace_back(jobs, n);
        if (!Sample(jobs, settings, observed, spaces)) {
            outcome.cancelled = true;
            return outcome;
        }
        first = std::move(spaces[0]);
        for (std::size_t t = 1; t < spaces.size(); ++t)
            for (std::size_t j = 0; j < jobs.size(); ++j)
                for (std::size_t k = 0; k < first.tallies[j].size(); ++k) {
                    first.tallies[j][k].atLeast += spaces[t].tallies[j][k].atLeast;
                    first.tallies[j][k].atMost += spaces[t].tallies[j][k].atMost;
                }
    }
    const std::uint64_t counted = exact ? orderings : settings.permutations;
    for (std::size_t j = 0; j < jobs.size(); ++j) {
        outcome.p.emplace_back();
        for (std::size_t k = 0; k < observed.values[j].size(); ++k)
            outcome.p[j].push_back(FromTally(observed.values[j][k], first.tallies[j][k], counted, exact,
                                             jobs[j].tail));
    }
    return outcome;
}

} // namespace slc
