#pragma once
// The arithmetic of the moving average: the means of neighbouring windows of a series, each
// window summed afresh in index order with a Real6 rounding after every addition.
#include <cstdint>
#include <span>

namespace slc {

enum class WindowArithmetic {
    Portable,   // AddReal6, four windows side by side
    Avx2,       // the same sums on 256-bit vectors, four windows to a vector
    Avx512,     // on 512-bit vectors, eight windows to a vector
};

// True when this processor runs the arithmetic.
bool Available(WindowArithmetic arithmetic);

// means[i] := Real6(s / width), s the Real6 sum of values[i] .. values[i + width - 1] in index
// order, for every i below means.size(); `values` holds at least means.size() + width - 1 values.
// A sum beyond the Real6 range raises EOverflow, from the first window of four (or, in the last
// windows, of one) that fails, whichever arithmetic runs; `means` is then partly written.
void WindowMeans(std::span<const double> values, std::int32_t width, std::span<double> means,
                 WindowArithmetic arithmetic);

// With the fastest arithmetic this processor has, chosen once at the first call.
void WindowMeans(std::span<const double> values, std::int32_t width, std::span<double> means);

} // namespace slc
