#pragma once
// A random source that hands out given numbers in turn, and counts seeds and draws.
#include "simulation/randomsource.h"

#include <vector>

class FixedRandom : public slc::RandomSource {
public:
    explicit FixedRandom(std::vector<slc::Extended> numbers) : m_numbers(std::move(numbers)) {}
    void SeedFromClock() override { ++seeds; }
    slc::Extended Next() override { return m_numbers[draws++ % m_numbers.size()]; }
    int seeds = 0;
    std::size_t draws = 0;

private:
    std::vector<slc::Extended> m_numbers;
};
