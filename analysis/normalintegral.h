#pragma once
// The normal probability of the test verdicts: area under the standard normal density from 0 to x.
#include "numeric/real6.h"

namespace slc {

// Midpoint rule with step 0.001 and the running sum and midpoint held as Real6, so the
// verdicts near a threshold come out the same on every machine. 0 for x <= 0.0005, exactly
// 0.5 for x > 5, otherwise at most 5000 terms.
Real6 NormalIntegral(Real6 x);

} // namespace slc
