#pragma once
// The policy of the report's Boost.Math calls: trouble in a distribution function gives a NaN or
// an infinity, which Figure::Of turns into a reason, never an exception.
#include <boost/math/policies/policy.hpp>

namespace slc {

using QuietMath = boost::math::policies::policy<
    boost::math::policies::domain_error<boost::math::policies::ignore_error>,
    boost::math::policies::overflow_error<boost::math::policies::ignore_error>,
    boost::math::policies::pole_error<boost::math::policies::ignore_error>,
    boost::math::policies::evaluation_error<boost::math::policies::ignore_error>>;

} // namespace slc
