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

// Seeded from the time of day to the millisecond, so simulations started at different
// moments give different series.
class ClockRandomSource : public RandomSource {
public:
    void SeedFromClock() override;
    Extended Next() override;
    void Seed(std::uint32_t seed) { m_engine.seed(seed); }

private:
    std::mt19937_64 m_engine;
};

// Milliseconds since midnight, local time.
std::uint32_t MillisecondsOfDay();

} // namespace slc
