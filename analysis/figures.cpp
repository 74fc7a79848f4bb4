/*
 * Builds figures that hold either a finite number or the reason for its absence, and p-values made
 * of three such figures. Normal tails go through PValuesFromTails, which caps them and derives the
 * two-sided value.
 */
#include "figures.h"
#include "analysis/quietmath.h"
#include "numeric/translatable.h"

#include <boost/math/distributions/normal.hpp>

#include <algorithm>
#include <cmath>

namespace slc {

namespace {

namespace bm = boost::math;
using Quiet = QuietMath;

} // namespace

Figure Figure::Of(double value)
{
    if (!std::isfinite(value))
        return None(NoValue(SLC_TR_NOOP("analysis", "racun ne daje konacan broj")));
    return {value, std::string()};
}

Figure Figure::None(std::string reason)
{
    return {0.0, std::move(reason)};
}

std::string NoValue(const std::string &why)
{
    return Fill(SLC_TR_NOOP("analysis", "nema vrednosti: %1"), {why});
}

std::string NeedsValues(std::size_t count)
{
    return NoValue(Fill(SLC_TR_NOOP("analysis", "potrebne su bar %1 vrednosti"), {std::to_string(count)}));
}

PValues NoPValues(const std::string &reason)
{
    return {Figure::None(reason), Figure::None(reason), Figure::None(reason)};
}

PValues PValuesFromTails(double lower, double upper)
{
    lower = std::min(lower, 1.0);
    upper = std::min(upper, 1.0);
    // Tails 0.03 and 0.98 give 0.06; tails 0.6 and 0.7, which both count the observed value, would
    // give 1.2 and are held to 1.
    return {Figure::Of(std::min(1.0, 2 * std::min(lower, upper))), Figure::Of(lower),
            Figure::Of(upper)};
}

PValues NormalPValues(double z)
{
    const bm::normal_distribution<double, Quiet> normal;
    // The complement computes the upper tail directly; 1 - cdf would cancel to 0 at z = 10.
    return PValuesFromTails(bm::cdf(normal, z), bm::cdf(bm::complement(normal, z)));
}

} // namespace slc
