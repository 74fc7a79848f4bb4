#pragma once
// The series of the analysis tests' reference tables, shared by the report's and the battery's
// tests. The two long ones come from the minimal standard generator x(k+1) = 16807 x(k) mod
// (2^31 - 1), x(0) = 12345, whose products stay exact in a double, so R and Python build the same
// whole numbers (reference/report_reference.R, reference/battery_reference.py).
#include <gtest/gtest.h>

#include <cstdint>
#include <cstdlib>
#include <fstream>
#include <string>
#include <vector>

namespace slctest {

enum class S { UpDown, Ramp, Alternating, Constant, Ties, Lcg500, Lcg65535, Noise500 };

inline std::vector<double> Lcg(int count, int sawtooth)
{
    std::vector<double> values;
    std::uint64_t x = 12345;
    for (int k = 0; k < count; ++k) {
        x = 16807 * x % 2147483647;
        values.push_back(static_cast<double>(x % 1000 + std::uint64_t(sawtooth * (k % 20))));
    }
    return values;
}

// 500 values, a sine of period 25 in normal noise (the command is in battery_reference.py).
inline std::vector<double> Noise500()
{
    std::ifstream file(SLC_REFERENCE_DIR "/noise500.txt");
    std::vector<double> values;
    std::string line;
    while (std::getline(file, line))
        values.push_back(std::strtod(line.c_str(), nullptr));
    EXPECT_EQ(values.size(), 500u);
    return values;
}

inline std::vector<double> Values(S series)
{
    switch (series) {
    case S::UpDown: return {1, 3, 2, 4, 3, 5};
    case S::Ramp: return {1, 2, 3, 4, 5, 6, 7, 8, 9, 10};
    case S::Alternating: return {1, 3, 1, 3, 1, 3, 1, 3, 1, 3};
    case S::Constant: return std::vector<double>(10, 5.0);
    case S::Ties: return {2, 2, 5, 1, 1, 4, 4, 4, 3, 6, 2, 5, 5, 0, 3};
    case S::Lcg500: return Lcg(500, 60);
    case S::Lcg65535: return Lcg(65535, 0);
    case S::Noise500: return Noise500();
    }
    return {};
}

inline std::string Name(S series)
{
    static const char *const names[] = {"1 3 2 4 3 5", "1..10", "1 3 1 3", "constant", "ties",
                                        "LCG 500", "LCG 65535", "noise 500"};
    return names[int(series)];
}

} // namespace slctest
