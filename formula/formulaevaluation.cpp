// The evaluation of a parsed formula in extended precision, with faults raised as errors.
#include "tformulaevaluator.h"
#include "formulaoperations.h"
#include "formulaprogram.h"
#include "numeric/checked.h"
#include "numeric/conversions.h"
#include "numeric/errors.h"
#include <algorithm>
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
    // A whole exponent is its own nearest integer; rounding to nearest needs no change of the
    // x87 control word, which truncation does at every power.
    const std::int64_t n = std::fabs(exponent) <= 2147483647.0L ? std::llrint(exponent) : 0;
    if (std::fabs(exponent) <= 2147483647.0L && static_cast<Extended>(n) == exponent) {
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

} // namespace

namespace formula {

using namespace checked;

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

long long VariableIndex(const std::string &indexText)
{
    long long index = -1;
    std::from_chars(indexText.data(), indexText.data() + indexText.size(), index);
    return index;
}

Extended VariableValue(long long index, std::span<const Extended> values)
{
    if (index < 0 || static_cast<unsigned long long>(index) >= values.size())
        throw Error("Unknown variable in formula");
    return values[static_cast<std::size_t>(index)];
}

} // namespace formula

FormulaProgram::FormulaProgram(const FormulaNode &root)
{
    // The walk's own order, with its own stack: chains of operators make trees far deeper than
    // the call stack.
    struct Pending {
        const FormulaNode *Node;
        bool OperandsDone;
    };
    std::vector<Pending> pending{{&root, false}};
    std::size_t operands = 0;
    const auto add = [&](FormulaStep step, int change) {
        m_steps.push_back(std::move(step));
        operands = static_cast<std::size_t>(static_cast<long long>(operands) + change);
        m_deepest = std::max(m_deepest, operands);
    };
    while (!pending.empty()) {
        const Pending p = pending.back();
        pending.pop_back();
        const FormulaNode &node = *p.Node;
        FormulaStep step;
        step.Kind = node.Kind;
        if (node.Kind == tcNumber) {
            step.What = FormulaStep::Action::Number;
            step.Text = node.Text;
            step.Separator = DecimalSeparator();
            try {
                step.Value = TextToValue(node.Text);
                step.Converted = true;
            } catch (const EConvertError &) {
                // Converted again, and raising, at every evaluation.
            }
            add(std::move(step), 1);
        } else if (node.Kind == tcVariable) {
            step.What = FormulaStep::Action::Variable;
            step.Index = formula::VariableIndex(node.Text);
            add(std::move(step), 1);
        } else if (!node.Left || (node.Kind != tcNegate && !IsFunctionCode(node.Kind) && !node.Right)) {
            // The walk stops at this node before anything below it, so nothing else follows.
            step.What = FormulaStep::Action::Abort;
            add(std::move(step), 0);
            return;
        } else if (!p.OperandsDone) {
            pending.push_back({p.Node, true});
            if (node.Right)
                pending.push_back({node.Right.get(), false});
            pending.push_back({node.Left.get(), false});   // on top: the left operand comes first
        } else if (node.Right) {
            step.What = FormulaStep::Action::Operator;
            add(std::move(step), -1);
        } else {
            step.What = FormulaStep::Action::Function;
            add(std::move(step), 0);
        }
    }
}

Extended FormulaProgram::Run(std::span<const Extended> values) const
{
    // Most formulas need a handful of operands; a chain of 100000 terms needs its own stack.
    constexpr std::size_t kLocal = 64;
    Extended local[kLocal];
    std::vector<Extended> spill;
    Extended *stack = local;
    if (m_deepest > kLocal) {
        spill.resize(m_deepest);
        stack = spill.data();
    }
    std::size_t top = 0;   // the number of operands held
    for (const FormulaStep &step : m_steps) {
        switch (step.What) {
        case FormulaStep::Action::Number:
            stack[top++] = step.Converted && step.Separator == DecimalSeparator() ? step.Value : TextToValue(step.Text);
            break;
        case FormulaStep::Action::Variable:
            stack[top++] = formula::VariableValue(step.Index, values);
            break;
        case FormulaStep::Action::Function:
            stack[top - 1] = formula::FunctionValue(step.Kind, stack[top - 1]);
            break;
        case FormulaStep::Action::Operator:
            stack[top - 2] = formula::OperatorValue(step.Kind, stack[top - 2], stack[top - 1]);
            --top;
            break;
        case FormulaStep::Action::Abort:
            throw EAbort();
        }
    }
    return stack[top - 1];
}

Extended TFormulaEvaluator::Evaluate(std::span<const Extended> values) const
{
    // The user has been told already that the formula does not parse.
    if (!FTree)
        throw EAbort();
    return FProgram.Run(values);
}

} // namespace slc
