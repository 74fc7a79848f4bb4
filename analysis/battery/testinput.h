#pragma once
// What every test of the battery reads: the values in order, and the store the window's own
// functions read, with the few facts several tests need (ties, a constant series).
#include "numeric/translatable.h"
#include "analysis/figures.h"
#include "numeric/real6.h"
#include "series/lineseries.h"

#include <cstddef>
#include <cstdint>
#include <functional>
#include <span>
#include <string>

namespace slc {

struct TestInput {
    std::span<const double> values;
    std::size_t n = 0;
    bool fitsWindow = false;          // at most 65535 values, as the window's n counts
    LineSeries series;                // filled only when fitsWindow
    std::uint16_t windowN = 0;
    bool isConstant = false;
    std::size_t ties = 0;             // neighbours with equal values
};

TestInput MakeTestInput(std::span<const double> values);

// The words the battery's reasons share.
inline const std::string ConstantSeries = SLC_TR_NOOP("analysis", "serija je konstantna");
inline const std::string TooLongForWindow = SLC_TR_NOOP("analysis", "serija ima vise od 65535 vrednosti");

// The window's own figure, or why it has none: `why` explains the failure that the window
// reports, whose message follows it. Throws nothing.
Figure WindowFigure(const std::function<Real6()> &compute, const std::string &why);

} // namespace slc
