#pragma once
// The analysis in plain double, without Real6 roundings: the same algorithms as the program's,
// so that a benchmark's ratio shows what the exact arithmetic costs.
#include "analysis/formatfixed.h"

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <numbers>
#include <span>
#include <string>

namespace slcbench {

inline double PlainNormalIntegral(double x)
{
    if (x > 5)
        return 0.5;
    double sum = 0;
    for (double t = 0.0005; t < x; t += 0.001)
        sum += std::exp(-t * t * 0.5);
    return sum * 0.001 / std::sqrt(2 * std::numbers::pi);
}

// The texts of a test run with all three tests at the lag m.
inline std::string PlainTestRun(std::span<const double> y, int m)
{
    const int n = static_cast<int>(y.size());
    double total = 0;
    for (double v : y)
        total += v;
    const auto [minimum, maximum] = std::minmax_element(y.begin(), y.end());
    std::string text = "Obim uzorka (n): " + std::to_string(n);
    text += slc::FormatFixed(total / n, 5, 5);
    text += slc::FormatFixed(*minimum, 5, 5) + slc::FormatFixed(*maximum, 5, 5);
    int turns = 0;
    int rises = 0;
    for (int i = 1; i + 1 < n; ++i)
        turns += (y[i - 1] < y[i] && y[i + 1] < y[i]) || (y[i - 1] > y[i] && y[i + 1] > y[i]);
    for (int i = 0; i + 1 < n; ++i)
        rises += y[i + 1] > y[i];
    const double zn = (turns - 2.0 * (n - 2) / 3) / std::sqrt((16.0 * n - 29) / 90);
    const double rn = (rises - (n - 1) / 2.0) / std::sqrt((n + 1) / 12.0);
    text += PlainNormalIntegral(std::fabs(zn)) > 0.45 ? "DA" : "NE";
    text += PlainNormalIntegral(std::fabs(rn)) > 0.45 ? "DA" : "NE";
    text += slc::FormatFixed(zn, 6, 6) + slc::FormatFixed(rn, 6, 6);
    double s1 = 0, s2 = 0;
    for (int i = 0; i < n - m; ++i) {
        s1 += y[i];
        s2 += y[i + m];
    }
    const double mean1 = s1 / (n - m), mean2 = s2 / (n - m);
    double s12 = 0, s11 = 0, s22 = 0;
    for (int i = 0; i < n; ++i) {
        const double a = y[i] - mean1, b = y[(i + m) % n] - mean2;
        s12 += a * b;
        s11 += a * a;
        s22 += b * b;
    }
    return text + slc::FormatFixed(s12 / std::sqrt(s11 * s22), 5, 5);
}

// Each window of 2k + 1 values summed afresh, four neighbouring windows side by side as the
// program sums them; each mean handed to append(x, mean).
template <class Append>
void PlainMovingAverage(std::span<const double> y, int k, Append append)
{
    const int windows = static_cast<int>(y.size()) - 2 * k;
    const int width = 2 * k + 1;
    int i = 0;
    for (; i + 4 <= windows; i += 4) {
        double sums[4] = {};
        for (int j = 0; j < width; ++j)
            for (int lane = 0; lane < 4; ++lane)
                sums[lane] += y[i + j + lane];
        for (int lane = 0; lane < 4; ++lane)
            append(i + lane + k, sums[lane] / width);
    }
    for (; i < windows; ++i) {
        double sum = 0;
        for (int j = 0; j < width; ++j)
            sum += y[i + j];
        append(i + k, sum / width);
    }
}

} // namespace slcbench
