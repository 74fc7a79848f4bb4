#pragma once
// Where the simulator takes its uniform random numbers from; tests give fixed ones.
#include "numeric/real6.h"

#include <cstdint>
#include <random>

namespace slc {

class RandomSource {
public:
    virtual ~RandomSource() = default;
    // Called once at the start of every simulation.
    virtual void SeedFromClock() = 0;
    // A uniform number in [0, 1).
    virtual Extended Next() = 0;
};

// The 64-bit Mersenne Twister: the standard fixes its output for every seed, and the numbers
// are made from it by exact operations only, so a seed gives the same series on every machine.
class MersenneRandomSource : public RandomSource {
public:
    Extended Next() override;

protected:
    std::mt19937_64 m_engine;
};

// Seeded from the time of day to the millisecond, so simulations started at different
// moments give different series.
class ClockRandomSource : public MersenneRandomSource {
public:
    void SeedFromClock() override;
    void Seed(std::uint32_t seed) { m_engine.seed(seed); }
};

// Seeded with a number the user chose: every simulation starts again from it, so it repeats.
class SeededRandomSource : public MersenneRandomSource {
public:
    explicit SeededRandomSource(std::uint64_t seed);
    void SeedFromClock() override;

private:
    std::uint64_t m_seed;
};

// Milliseconds since midnight, local time.
std::uint32_t MillisecondsOfDay();

} // namespace slc
