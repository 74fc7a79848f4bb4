#pragma once
// Series for the analysis tests, built as the program's writers build them: every value through Real6.
#include "numeric/real6.h"
#include "series/lineseries.h"
#include "tests/testsupport.h"

#include <bit>
#include <cstdint>
#include <functional>
#include <initializer_list>
#include <string>
#include <vector>

namespace slctest {

inline slc::LineSeries MakeSeries(const std::vector<double> &values)
{
    slc::LineSeries series;
    for (std::size_t i = 0; i < values.size(); ++i)
        series.AppendPoint(static_cast<double>(i), slc::Real6(values[i]).ToDouble());
    return series;
}

inline slc::LineSeries MakeSeries(std::initializer_list<double> values)
{
    return MakeSeries(std::vector<double>(values));
}

// n values, value i given by f(i).
inline slc::LineSeries Generate(int n, const std::function<double(int)> &f)
{
    std::vector<double> values;
    for (int i = 0; i < n; ++i)
        values.push_back(f(i));
    return MakeSeries(values);
}

// 1, 2, ..., n.
inline slc::LineSeries Ramp(int n)
{
    return Generate(n, [](int i) { return i + 1.0; });
}

// n values with exactly `rises` strict rises: 0, 1, ..., rises, then level.
inline slc::LineSeries WithRises(int n, int rises)
{
    return Generate(n, [rises](int i) { return i <= rises ? i : rises; });
}

// n values with exactly `turns` turning points: 0, 1, 0, 1, ... over turns + 2 values, then
// moving away from the last of them, so that it is no turning point and no later value is one.
inline slc::LineSeries WithTurns(int n, int turns)
{
    return Generate(n, [turns](int i) {
        const int last = turns + 1;
        if (i <= last)
            return static_cast<double>(i % 2);
        return last % 2 == 1 ? 1.0 + (i - last) : -static_cast<double>(i - last);
    });
}

} // namespace slctest
