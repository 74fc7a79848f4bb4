#pragma once
// Extended arithmetic whose faults are exceptions: invalid operations, division by zero and
// overflow raise; underflow and inexact results pass. The checks look at operands and results,
// so they hold whatever the compiler does with the floating-point environment.
#include "real6.h"

#include <cmath>

namespace slc::checked {

namespace detail {
// Raises the error of a result that is not finite: EInvalidOp for a NaN, EOverflow otherwise.
[[noreturn]] void RaiseNotFinite(Extended r);
} // namespace detail

// NaN -> EInvalidOp, infinity -> EOverflow, anything else passes through. Inline: a formula
// checks every operation.
inline Extended Check(Extended r)
{
    if (!std::isfinite(r)) [[unlikely]]
        detail::RaiseNotFinite(r);
    return r;
}

inline Extended Add(Extended a, Extended b) { return Check(a + b); }
inline Extended Sub(Extended a, Extended b) { return Check(a - b); }
inline Extended Mul(Extended a, Extended b) { return Check(a * b); }
Extended Div(Extended a, Extended b);   // x/0 -> EZeroDivide, 0/0 -> EInvalidOp
Extended Sqrt(Extended x);              // x < 0 -> EInvalidOp
Extended Ln(Extended x);                // 0 -> EZeroDivide, x < 0 -> EInvalidOp
Extended Exp(Extended x);               // beyond the extended range -> EOverflow
Extended Sin(Extended x);
Extended Cos(Extended x);
Extended Tan(Extended x);
Extended ArcTan(Extended x);
Extended ArcTan2(Extended y, Extended x);

} // namespace slc::checked
