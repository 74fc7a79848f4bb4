#include "normalintegral.h"

#include <cmath>
#include <numbers>

namespace slc {

Real6 NormalIntegral(Real6 x)
{
    if (static_cast<Extended>(x) > 5.0L)
        return Real6(0.5L);
    constexpr Extended step = 0.001L;
    Real6 sum(0.0L);
    // The midpoints are accumulated in Real6, not computed as 0.0005 + j * 0.001: the number of
    // terms below x is the one these repeated roundings give.
    Real6 midpoint(0.0005L);
    while (static_cast<Extended>(midpoint) < static_cast<Extended>(x)) {
        const Extended t = midpoint;
        sum = Real6(sum + std::exp(-(t * t) * 0.5L));
        midpoint = Real6(t + step);
    }
    sum = Real6(sum * step);
    const Extended sqrtTwoPi = std::sqrt(2.0L * std::numbers::pi_v<Extended>);
    return Real6(sum / sqrtTwoPi);
}

} // namespace slc
