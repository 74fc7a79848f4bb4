#pragma once
// The shapes every test of the report shares: a figure with a value or the reason in words why it
// has none, a list of figures, and the p-values of a statistic.
#include <string>
#include <vector>

namespace slc {

// A number, or why there is none ("nema vrednosti: serija je konstantna"). Never NaN or infinite.
struct Figure {
    double value = 0.0;
    std::string reason;

    bool HasValue() const { return reason.empty(); }
    // A value that is not finite becomes a reason.
    static Figure Of(double value);
    static Figure None(std::string reason);
    bool operator==(const Figure &) const = default;
};

// A sequence of numbers, all of them or none (then with the reason).
struct FigureList {
    std::vector<double> values;
    std::string reason;

    bool HasValues() const { return reason.empty(); }
    bool operator==(const FigureList &) const = default;
};

// The p-values of a statistic: both tails, and the two-sided value, twice the smaller tail (at
// most 1).
struct PValues {
    Figure twoSided;
    Figure lower;   // P(statistic <= observed): few rises, few turning points, few runs
    Figure upper;   // P(statistic >= observed): many of them
};

// The words of a reason: "nema vrednosti: " and why.
std::string NoValue(const std::string &why);
// "nema vrednosti: potrebne su bar N vrednosti".
std::string NeedsValues(std::size_t count);
PValues NoPValues(const std::string &reason);
// From the two tails; each is held to at most 1, a tail summed from many terms may come out a
// rounding above it.
PValues PValuesFromTails(double lower, double upper);
// The tails of the standard normal distribution at z.
PValues NormalPValues(double z);

} // namespace slc
