#pragma once
// The series the analysis benchmarks share: a noisy sine on a slow trend, so that the statistics
// are neither tiny nor saturated and the values cross zero, as measured series do.
#include "numeric/real6.h"

#include <cmath>
#include <random>
#include <vector>

namespace slcbench {

inline std::vector<double> NoisySine(int n)
{
    std::vector<double> values;
    values.reserve(static_cast<std::size_t>(n));
    std::mt19937 random(20000);
    std::uniform_real_distribution<double> noise(-1.0, 1.0);
    for (int i = 0; i < n; ++i)
        values.push_back(slc::Real6(std::sin(i * 0.05) + i * 1e-5 + noise(random)).ToDouble());
    return values;
}

} // namespace slcbench
