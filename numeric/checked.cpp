/*
 * Operands are tested first where the result alone would name the wrong fault; Check then judges
 * the result and hands a NaN or an infinity to RaiseNotFinite.
 */
#include "checked.h"

#include "errors.h"

#include <cmath>

namespace slc::checked {

void detail::RaiseNotFinite(Extended r)
{
    if (std::isnan(r))
        throw EInvalidOp();
    throw EOverflow();
}

Extended Div(Extended a, Extended b)
{
    // Left to Check, 1/0 would be an infinity and raise EOverflow.
    if (b == 0) {
        if (a == 0 || std::isnan(a))
            throw EInvalidOp();
        throw EZeroDivide();
    }
    return Check(a / b);
}

Extended Sqrt(Extended x)
{
    if (x < 0)
        throw EInvalidOp();
    return Check(std::sqrt(x));
}

Extended Ln(Extended x)
{
    // The logarithm of either zero is minus infinity, which Check would report as EOverflow.
    if (x == 0)
        throw EZeroDivide();
    if (x < 0)
        throw EInvalidOp();
    return Check(std::log(x));
}

Extended Exp(Extended x) { return Check(std::exp(x)); }
Extended Sin(Extended x) { return Check(std::sin(x)); }
Extended Cos(Extended x) { return Check(std::cos(x)); }
Extended Tan(Extended x) { return Check(std::tan(x)); }
Extended ArcTan(Extended x) { return Check(std::atan(x)); }
Extended ArcTan2(Extended y, Extended x) { return Check(std::atan2(y, x)); }

} // namespace slc::checked
