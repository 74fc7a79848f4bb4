#pragma once
// The rise test and the turning-point test: a count of the series against its mean and variance
// for a random sequence, with the window's own statistic and verdict beside it.
#include "analysis/battery/testinput.h"

#include <string>

namespace slc {

// The window's verdict on its statistic at the test's alpha.
struct Verdict {
    Figure alpha;         // the two digits after "0." read as a whole number a, times 0.01
    std::string text;     // as the window writes it ("Trend: NE"); empty when `reason` says why not
    std::string reason;
    std::string rule;     // what the verdict compares, in words with the numbers of this alpha
};

struct CountTestFigures {
    std::size_t n = 0;
    Figure count;             // U, the strict rises; T, the strict peaks and troughs
    Figure ties;              // neighbours with equal values
    Figure expected;          // (n - 1)/2; 2(n - 2)/3
    Figure variance;          // (n + 1)/12; (16n - 29)/90
    Figure z;                 // (count - expected) / sqrt(variance), in double
    Figure windowStatistic;   // Rn or Zn as the window computes it (Real6)
    PValues normal;
    PValues exact;            // from the distribution of the count, n <= ExactLimit
    Verdict verdict;
    std::string note;         // what ties mean for these figures, when there are any
};

// The figures that follow from the values alone; the window's statistic and verdict are left.
CountTestFigures RiseTest(const TestInput &in);
CountTestFigures TurningPointTest(const TestInput &in);

// The window's Rn (or Zn) and its verdict at the alpha typed as `alphaText`.
void AddRiseVerdict(const TestInput &in, const std::string &alphaText, CountTestFigures &f);
void AddTurningPointVerdict(const TestInput &in, const std::string &alphaText, CountTestFigures &f);

} // namespace slc
