/*
 * Turns the text spelling of a series transformation into a checked Transformation value, and such
 * a value back into its command name, its parameter list and its Serbian display text. Parsing
 * splits an item at its colons, looks the first part up in a table, counts the other parts,
 * converts them to numbers and ends with the range check. A list is cut at commas first, and each
 * item then takes that same path. Bad input leaves as a TransformError carrying the message.
 */
#include "transformation.h"

#include "numeric/conversions.h"
#include "numeric/translatable.h"
#include "series/lineseries.h"   // MaxSeriesLength

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstdint>
#include <limits>

namespace slc {

namespace {

struct KindName {
    TransformKind kind;
    const char *name;
};
// Read in both directions: the parser goes from name to kind, TransformName from kind to name. A
// kind without a row here could not be parsed and would get an empty name.
constexpr KindName kKindNames[] = {
    {TransformKind::Differences, "diff"},      {TransformKind::SeasonalDifferences, "sdiff"},
    {TransformKind::Logarithm, "log"},         {TransformKind::BoxCox, "boxcox"},
    {TransformKind::LinearTrend, "detrend"},   {TransformKind::PolynomialTrend, "poly"},
    {TransformKind::MovingAverage, "ma"},      {TransformKind::SeasonalMeans, "deseason"},
    {TransformKind::Standardize, "standardize"},
};

std::string_view Trimmed(std::string_view text)
{
    while (!text.empty() && (text.front() == ' ' || text.front() == '\t'))
        text.remove_prefix(1);
    while (!text.empty() && (text.back() == ' ' || text.back() == '\t'))
        text.remove_suffix(1);
    return text;
}

// Keeps empty pieces, so the result has at least one element even for empty text, and the parser
// can read parts[0] unchecked. The pieces are views and must not outlive the text.
std::vector<std::string_view> Split(std::string_view text, char separator)
{
    std::vector<std::string_view> parts;
    for (;;) {
        const std::size_t at = text.find(separator);
        parts.push_back(text.substr(0, at));
        if (at == std::string_view::npos)
            return parts;
        text.remove_prefix(at + 1);
    }
}

// A parameter's integer: digits with an optional sign. One too large for any range stays large,
// so that the range's message, not a syntax error, answers it.
long long ParseInteger(std::string_view item, std::string_view text)
{
    long long value = 0;
    const char *first = text.data();
    const char *last = text.data() + text.size();
    if (first != last && *first == '+')
        ++first;
    const auto [end, error] = std::from_chars(first, last, value);
    // An overflow passes this test when its digits run to the end, because from_chars still moves
    // end past them; "12x" or an empty parameter fails it.
    if (first == last || end != last || (error != std::errc() && error != std::errc::result_out_of_range))
        throw TransformError(Fill(SLC_TR_NOOP("transform", "Transformacija \"%1\": \"%2\" nije ceo broj"),
                                  {item, text}));
    // from_chars leaves value at 0 on overflow, so the sign picks the limit to return.
    if (error == std::errc::result_out_of_range)
        return first[0] == '-' ? std::numeric_limits<long long>::min() : std::numeric_limits<long long>::max();
    return value;
}

// A plain cast could wrap into the valid range: 4294967297 would become 1. Clamping gives the
// largest int instead, which CheckParameters then refuses.
int Clamped(long long value)
{
    return static_cast<int>(std::clamp<long long>(value, std::numeric_limits<int>::min(),
                                                  std::numeric_limits<int>::max()));
}

double ParseNumber(std::string_view item, std::string_view text)
{
    double value = 0;
    const char *first = text.data();
    const char *last = text.data() + text.size();
    if (first != last && *first == '+')
        ++first;
    const auto [end, error] = std::from_chars(first, last, value, std::chars_format::general);
    // The general format also reads "inf" and "nan", hence the finiteness test. Unlike in
    // ParseInteger, a value out of range is refused here as not a number.
    if (first == last || end != last || error != std::errc() || !std::isfinite(value))
        throw TransformError(Fill(SLC_TR_NOOP("transform", "Transformacija \"%1\": \"%2\" nije broj"),
                                  {item, text}));
    return value;
}

std::string Integer(int value) { return std::to_string(value); }

} // namespace

std::string TransformName(TransformKind kind)
{
    for (const KindName &k : kKindNames)
        if (k.kind == kind)
            return k.name;
    return {};
}

// Fields the kind does not use are left out, although the struct still holds their defaults, such
// as period 12 in a logarithm.
std::vector<std::pair<std::string, double>> TransformParameters(const Transformation &t)
{
    switch (t.kind) {
    case TransformKind::Differences:
        return {{"lag", t.lag}, {"order", t.order}};
    case TransformKind::SeasonalDifferences:
    case TransformKind::SeasonalMeans:
        return {{"period", t.period}};
    case TransformKind::BoxCox:
        if (t.lambda)
            return {{"lambda", *t.lambda}};
        return {};
    case TransformKind::PolynomialTrend:
        return {{"degree", t.degree}};
    case TransformKind::MovingAverage:
        return {{"k", t.k}};
    case TransformKind::Logarithm:
    case TransformKind::LinearTrend:
    case TransformKind::Standardize:
        break;
    }
    return {};
}

std::string TransformText(const Transformation &t)
{
    switch (t.kind) {
    case TransformKind::Differences:
        if (t.order == 1)
            return Fill(SLC_TR_NOOP("transform", "razlike %1"), {Integer(t.lag)});
        return Fill(SLC_TR_NOOP("transform", "razlike %1 reda %2"), {Integer(t.lag), Integer(t.order)});
    case TransformKind::SeasonalDifferences:
        return Fill(SLC_TR_NOOP("transform", "sezonske razlike %1"), {Integer(t.period)});
    case TransformKind::Logarithm:
        return SLC_TR_NOOP("transform", "log");
    case TransformKind::BoxCox:
        if (!t.lambda)
            return SLC_TR_NOOP("transform", "Box-Cox");
        // Four decimals name the step; the report's JSON keeps the whole lambda.
        return Fill(SLC_TR_NOOP("transform", "Box-Cox %1"),
                    {ValueToText(std::round(*t.lambda * 1e4) / 1e4 + 0.0)});
    case TransformKind::LinearTrend:
        return SLC_TR_NOOP("transform", "bez linearnog trenda");
    case TransformKind::PolynomialTrend:
        return Fill(SLC_TR_NOOP("transform", "bez trenda stepena %1"), {Integer(t.degree)});
    case TransformKind::MovingAverage:
        return Fill(SLC_TR_NOOP("transform", "bez pokretne sredine k = %1"), {Integer(t.k)});
    case TransformKind::SeasonalMeans:
        return Fill(SLC_TR_NOOP("transform", "bez sezonskih proseka %1"), {Integer(t.period)});
    case TransformKind::Standardize:
        return SLC_TR_NOOP("transform", "standardizovana");
    }
    return {};
}

void CheckParameters(const Transformation &t)
{
    const auto range = [](std::string_view pattern, int value, int low, int high) {
        if (value < low || value > high)
            throw TransformError(Fill(pattern, {Integer(low), Integer(high)}));
    };
    // One less than the longest series, so a first difference at the largest lag still leaves one
    // value of it. Lag and order are checked separately, not their product.
    constexpr int kLongest = static_cast<int>(MaxSeriesLength) - 1;
    switch (t.kind) {
    case TransformKind::Differences:
        range(SLC_TR_NOOP("transform", "Pomak razlika mora biti od %1 do %2"), t.lag, 1, kLongest);
        range(SLC_TR_NOOP("transform", "Red razlika mora biti od %1 do %2"), t.order, 1, kLongest);
        break;
    case TransformKind::SeasonalDifferences:
        range(SLC_TR_NOOP("transform", "Period sezonskih razlika mora biti od %1 do %2"), t.period, 1, kLongest);
        break;
    case TransformKind::SeasonalMeans:
        // Starts at 2, since with period 1 all values would share one position and one mean. The
        // upper limit lets the longest series hold two full periods.
        range(SLC_TR_NOOP("transform", "Period sezonskih proseka mora biti od %1 do %2"), t.period, 2,
              kLongest / 2);
        break;
    case TransformKind::PolynomialTrend:
        // Degree 1 is the straight line that the linear trend kind already removes.
        range(SLC_TR_NOOP("transform", "Stepen polinoma mora biti od %1 do %2"), t.degree, 2, 5);
        break;
    case TransformKind::MovingAverage:
        // The window has 2k + 1 terms, so k up to kLongest / 2 keeps it within the longest series.
        range(SLC_TR_NOOP("transform", "k pokretne sredine mora biti od %1 do %2"), t.k, 1, kLongest / 2);
        break;
    case TransformKind::BoxCox:
        // A missing lambda is valid and means it is to be estimated. ParseNumber already refuses
        // non-finite values; this test also covers a Transformation built without parsing.
        if (t.lambda && !std::isfinite(*t.lambda))
            throw TransformError(SLC_TR_NOOP("transform", "Lambda mora biti konacan broj"));
        break;
    case TransformKind::Logarithm:
    case TransformKind::LinearTrend:
    case TransformKind::Standardize:
        break;
    }
}

Transformation ParseTransformation(std::string_view text)
{
    const std::string_view item = Trimmed(text);
    const std::vector<std::string_view> parts = Split(item, ':');
    const KindName *found = nullptr;
    for (const KindName &k : kKindNames)
        if (parts[0] == k.name)
            found = &k;
    if (!found)
        throw TransformError(Fill(SLC_TR_NOOP("transform", "Nepoznata transformacija \"%1\""), {item}));

    Transformation t;
    t.kind = found->kind;
    // The counts are checked before any parameter is read, so parts[1] and parts[2] exist wherever
    // they are used below. "log:1" has one too many, "sdiff" alone one too few.
    std::size_t most = 0;      // parameters the kind takes
    std::size_t least = 0;     // parameters it needs
    switch (t.kind) {
    case TransformKind::Differences:
        most = 2;
        break;
    case TransformKind::BoxCox:
        most = 1;
        break;
    case TransformKind::SeasonalDifferences:
    case TransformKind::PolynomialTrend:
    case TransformKind::MovingAverage:
    case TransformKind::SeasonalMeans:
        least = most = 1;
        break;
    case TransformKind::Logarithm:
    case TransformKind::LinearTrend:
    case TransformKind::Standardize:
        break;
    }
    const std::size_t given = parts.size() - 1;
    if (given > most)
        throw TransformError(Fill(SLC_TR_NOOP("transform", "Transformacija \"%1\" ima previse parametara"), {item}));
    if (given < least)
        throw TransformError(Fill(SLC_TR_NOOP("transform", "Transformaciji \"%1\" nedostaje parametar (%1:broj)"),
                                  {item}));
    switch (t.kind) {
    case TransformKind::Differences:
        // Omitted parameters keep the defaults of Transformation: "diff" means lag 1 and order 1,
        // "diff:12" lag 12 and order 1.
        if (given >= 1)
            t.lag = Clamped(ParseInteger(item, parts[1]));
        if (given >= 2)
            t.order = Clamped(ParseInteger(item, parts[2]));
        break;
    case TransformKind::SeasonalDifferences:
    case TransformKind::SeasonalMeans:
        t.period = Clamped(ParseInteger(item, parts[1]));
        break;
    case TransformKind::PolynomialTrend:
        t.degree = Clamped(ParseInteger(item, parts[1]));
        break;
    case TransformKind::MovingAverage:
        t.k = Clamped(ParseInteger(item, parts[1]));
        break;
    case TransformKind::BoxCox:
        if (given == 1)
            t.lambda = ParseNumber(item, parts[1]);
        break;
    case TransformKind::Logarithm:
    case TransformKind::LinearTrend:
    case TransformKind::Standardize:
        break;
    }
    // Runs after the conversions, so that clamped numbers get the message naming the allowed
    // range.
    CheckParameters(t);
    return t;
}

// The first bad item throws and no partial list is returned. Empty text splits into one empty item
// and is refused too, as is the trailing comma of "log,".
std::vector<Transformation> ParseTransformList(std::string_view text)
{
    std::vector<Transformation> list;
    for (const std::string_view item : Split(text, ',')) {
        if (Trimmed(item).empty())
            throw TransformError(SLC_TR_NOOP("transform", "Lista transformacija ima praznu stavku"));
        list.push_back(ParseTransformation(item));
    }
    return list;
}

} // namespace slc
