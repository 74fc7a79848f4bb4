#include "randomsource.h"

#include <chrono>
#include <ctime>

namespace slc {

std::uint32_t MillisecondsOfDay()
{
    using namespace std::chrono;
    const auto now = system_clock::now();
    const std::time_t seconds = system_clock::to_time_t(now);
    std::tm local{};
    localtime_r(&seconds, &local);
    const auto ms = duration_cast<milliseconds>(now.time_since_epoch()).count() % 1000;
    return static_cast<std::uint32_t>(((local.tm_hour * 60 + local.tm_min) * 60 + local.tm_sec) * 1000 + ms);
}

void ClockRandomSource::SeedFromClock() { m_engine.seed(MillisecondsOfDay()); }

SeededRandomSource::SeededRandomSource(std::uint64_t seed) : m_seed(seed)
{
    m_engine.seed(m_seed);
}

void SeededRandomSource::SeedFromClock() { m_engine.seed(m_seed); }

Extended MersenneRandomSource::Next()
{
    // 53 random bits scaled by 2^-53, both steps exact: never 1, unlike generate_canonical in
    // some libraries, and no rounding that could differ from one machine to another.
    return static_cast<Extended>(m_engine() >> 11) * 0x1p-53L;
}

} // namespace slc
