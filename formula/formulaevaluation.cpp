// The evaluation of a parsed formula in extended precision, with faults raised as errors.
#include "tformulaevaluator.h"
#include "numeric/checked.h"
#include "numeric/conversions.h"
#include "numeric/errors.h"
#include <charconv>
#include <cmath>
#include <cstdint>
#include <numbers>
#include <vector>

namespace slc {

namespace {

using namespace checked;

Extended Power(Extended base, Extended exponent)
{
    if (exponent == 0)
        return 1;
    if (base == 0 && exponent > 0)
        return 0;
    if (exponent == std::trunc(exponent) && std::fabs(exponent) <= 2147483647.0L) {
        const auto n = static_cast<std::int64_t>(exponent);
        std::uint64_t bits = n < 0 ? -n : n;
        Extended product = 1;
        Extended square = base;
        // The running square is squared only while higher bits remain, so it never overflows
        // beyond what the result itself needs.
        for (;;) {
            if (bits & 1)
                product = Mul(product, square);
            bits >>= 1;
            if (bits == 0)
                break;
            square = Mul(square, square);
        }
        return n < 0 ? Div(1, product) : product;
    }
    return Exp(Mul(exponent, Ln(base)));
}

// sin and cos of magnitudes from 2^63 on are 0, as the processor's reduction gives up there.
bool BeyondTrigRange(Extended x)
{
    return std::fabs(x) >= 0x1p63L;
}

Extended FunctionValue(TokenCode kind, Extended x)
{
    switch (kind) {
    case tcNegate: return -x;
    case tcCos: return BeyondTrigRange(x) ? 0 : Cos(x);
    case tcSin: return BeyondTrigRange(x) ? 0 : Sin(x);
    case tcTg: return Tan(x);
    case tcCtg: return Div(1, Tan(x));
    case tcAbs: return std::fabs(x);
    case tcSgn: return x < 0 ? -1 : (x > 0 ? 1 : 0);
    case tcSqrt: return Sqrt(x);
    case tcLn: return Ln(x);
    case tcExp: return Exp(x);
    case tcArcsin: return ArcTan2(x, Sqrt(Sub(1, Mul(x, x))));
    case tcArccos: return ArcTan2(Sqrt(Sub(1, Mul(x, x))), x);
    case tcArctg: return ArcTan(x);
    case tcArcctg: return Sub(std::numbers::pi_v<Extended> / 2, ArcTan(x));
    // The hyperbolic functions are built from e^x and e^-x as they stand, so they overflow
    // wherever either of the two does, even th and cth whose values are bounded.
    case tcSh: {
        const Extended ex = Exp(x), emx = Exp(-x);
        return Mul(Sub(ex, emx), 0.5L);
    }
    case tcCh: {
        const Extended ex = Exp(x), emx = Exp(-x);
        return Mul(Add(ex, emx), 0.5L);
    }
    case tcTh: {
        const Extended ex = Exp(x), emx = Exp(-x);
        return Div(Sub(ex, emx), Add(ex, emx));
    }
    case tcCth: {
        const Extended ex = Exp(x), emx = Exp(-x);
        return Div(Add(ex, emx), Sub(ex, emx));
    }
    case tcHeaviside: return x >= 0 ? 1 : 0;
    default: throw EAbort();
    }
}

Extended OperatorValue(TokenCode kind, Extended left, Extended right)
{
    switch (kind) {
    case tcPlus: return Add(left, right);
    case tcMinus: return Sub(left, right);
    case tcTimes: return Mul(left, right);
    case tcDivide: return Div(left, right);
    case tcPower: return Power(left, right);
    default: throw EAbort();
    }
}

Extended VariableValue(const std::string &indexText, std::span<const Extended> values)
{
    long long index = -1;
    std::from_chars(indexText.data(), indexText.data() + indexText.size(), index);
    if (index < 0 || static_cast<unsigned long long>(index) >= values.size())
        throw Error("Unknown variable in formula");
    return values[static_cast<std::size_t>(index)];
}

} // namespace

Extended TFormulaEvaluator::Evaluate(std::span<const Extended> values) const
{
    // The user has been told already that the formula does not parse.
    if (!FTree)
        throw EAbort();

    // A walk with its own stacks: chains of operators make trees far deeper than the call stack.
    struct Pending {
        const FormulaNode *Node;
        bool OperandsDone;
    };
    std::vector<Pending> pending;
    std::vector<Extended> operands;
    pending.reserve(32);
    operands.reserve(32);
    pending.push_back({FTree.get(), false});
    while (!pending.empty()) {
        const Pending p = pending.back();
        pending.pop_back();
        const FormulaNode &node = *p.Node;
        if (node.Kind == tcNumber) {
            operands.push_back(TextToValue(node.Text));
        } else if (node.Kind == tcVariable) {
            operands.push_back(VariableValue(node.Text, values));
        } else if (!node.Left || (node.Kind != tcNegate && !IsFunctionCode(node.Kind) && !node.Right)) {
            throw EAbort();   // a parse that succeeded leaves no empty link
        } else if (!p.OperandsDone) {
            pending.push_back({p.Node, true});
            if (node.Right)
                pending.push_back({node.Right.get(), false});
            pending.push_back({node.Left.get(), false});   // on top: the left operand comes first
        } else if (node.Right) {
            const Extended right = operands.back();
            operands.pop_back();
            operands.back() = OperatorValue(node.Kind, operands.back(), right);
        } else {
            operands.back() = FunctionValue(node.Kind, operands.back());
        }
    }
    return operands.back();
}

} // namespace slc
