#pragma once
// A transformation of the series as a value: its kind and parameters, its short text for the
// window's title and the undo names, its keys for the report's JSON, and the command line's
// spelling (diff:1:2, log, boxcox:0.5, ...), so that the window and the command line share one
// description of what was done to a series.
#include "numeric/errors.h"

#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace slc {

// A transformation that cannot be made or a spelling that is not one; what() is the message.
class TransformError : public Error {
public:
    using Error::Error;
};

enum class TransformKind {
    Differences,          // diff[:lag[:order]]
    SeasonalDifferences,  // sdiff:period
    Logarithm,            // log
    BoxCox,               // boxcox[:lambda]; without lambda it is estimated
    LinearTrend,          // detrend
    PolynomialTrend,      // poly:degree
    MovingAverage,        // ma:k
    SeasonalMeans,        // deseason:period
    Standardize,          // standardize
};

struct Transformation {
    TransformKind kind = TransformKind::Differences;
    int lag = 1;                   // Differences
    int order = 1;                 // Differences
    int period = 12;               // SeasonalDifferences, SeasonalMeans
    int degree = 2;                // PolynomialTrend
    int k = 0;                     // MovingAverage
    std::optional<double> lambda;  // BoxCox: given, or (after the estimate) the one used

    bool operator==(const Transformation &) const = default;
};

// The command line's name of the kind: "diff", "sdiff", "log", "boxcox", "detrend", "poly",
// "ma", "deseason", "standardize"; also the "name" of the report's JSON object.
std::string TransformName(TransformKind kind);

// The parameters as the report's JSON lists them after "name", in order (e.g. {"lag", 1},
// {"order", 1}); a Box-Cox without a known lambda has none.
std::vector<std::pair<std::string, double>> TransformParameters(const Transformation &t);

// The short Serbian text of the window's title and undo step: "razlike 1", "log", "Box-Cox 0.5".
// It is a filled pattern of the "transform" context, translated where it is shown.
std::string TransformText(const Transformation &t);

// Throws TransformError when a parameter is outside its range (lag, order and periods from 1,
// the seasonal means' period from 2, degree 2..5, k from 1), whatever the series.
void CheckParameters(const Transformation &t);

// One transformation in the command line's spelling; throws TransformError with the message for
// the user when the text is not one.
Transformation ParseTransformation(std::string_view text);

// A comma-separated list of them ("log,diff:1"), in order; an empty item is an error.
std::vector<Transformation> ParseTransformList(std::string_view text);

} // namespace slc
