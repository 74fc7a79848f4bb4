/*
 * Checks the evaluator's results to the last bit, and its faults by their full message, over
 * tables of formulas. A table goes through UnderBothSeparators, which doubles it for the decimal
 * comma, and then through CheckEvaluations, which evaluates each row with a new evaluator.
 * Expected values are computed in extended precision with the operations the result must match,
 * because a mathematically equal expression may round differently. The decimal separator is shared
 * state outside the evaluator, so it must be in force before a formula is set and stay so until it
 * is evaluated.
 */
#include "evaluationoutcome.h"
#include "numeric/conversions.h"
#include "tests/testsupport.h"

#include <gtest/gtest.h>

#include <cmath>
#include <numbers>

using slc::ErrorOutcome;
using slctest::SeparatorScope;
using slc::Extended;
using slc::ValueOutcome;

namespace {

// These hold the complete outcome, with the prefix that ErrorOutcome adds, so they compare
// directly with what EvaluationOutcome returns.
const std::string DivisionByZero = ErrorOutcome("Floating point division by zero");
const std::string InvalidOperation = ErrorOutcome("Invalid floating point operation");
const std::string Overflow = ErrorOutcome("Floating point overflow");
const std::string UnknownVariable = ErrorOutcome("Unknown variable in formula");

// T is the value of the single variable t; rows whose formula has no t give 0 there. Expected is
// either the hexadecimal text of a value or an error text.
struct EvaluationCase {
    std::string Formula;
    char Separator;
    Extended T;
    std::string Expected;
};

void CheckEvaluations(const std::vector<EvaluationCase> &cases)
{
    for (const EvaluationCase &c : cases) {
        SCOPED_TRACE("formula '" + c.Formula + "' separator " + c.Separator);
        // Has to outlive the evaluation below, not just the parse, since literals are converted
        // only when evaluated.
        SeparatorScope separator(c.Separator);
        slc::TFormulaEvaluator e;
        // Set before the formula, so that the parse started by SetFormula already finds t.
        e.SetVariables({"t"});
        e.SetFormula(c.Formula);
        // The comparison is of text, so a negative zero differs from a positive one. A formula
        // that failed to parse gives "silent abort", which no row expects.
        EXPECT_EQ(slc::EvaluationOutcome(e, {c.T}), c.Expected);
    }
}

// Both separators must give the same: the formula is written with "." and translated.
std::vector<EvaluationCase> UnderBothSeparators(const std::vector<EvaluationCase> &cases)
{
    std::vector<EvaluationCase> both;
    for (const EvaluationCase &c : cases) {
        both.push_back(c);
        EvaluationCase comma = c;
        comma.Separator = ',';
        // Every point in the formula is a decimal point, so all of them can be replaced; a row
        // without one simply runs again unchanged under the comma.
        for (char &ch : comma.Formula)
            if (ch == '.')
                ch = ',';
        // Only a message that quotes the literal follows the separator: '-1.5e5000' becomes
        // '-1,5e5000'. Hexadecimal values also contain a point, which must stay, hence the test
        // for the opening quote.
        for (std::size_t at = comma.Expected.find('.'); at != std::string::npos && comma.Expected.starts_with("error: '");
             at = comma.Expected.find('.', at + 1))
            comma.Expected[at] = ',';
        both.push_back(comma);
    }
    return both;
}

// Powers group from the left, so 2^3^2 is (2^3)^2 = 64 and not 2^9. A minus before a number
// belongs to the number, giving -2^2 = 4, while before a variable or a parenthesis it applies to
// the finished power: -t^2 at 3 is -9.
TEST(FormulaEvaluation, ArithmeticAndPowers)
{
    // Sums of decimal fractions are expected through TextToValue, so both sides start from the
    // same converted operands. The large products stay in range only if their factors do: 10^4096
    // times 1e-4090 is about 1e6, whereas 10^5000 overflows by itself.
    CheckEvaluations(UnderBothSeparators({
        {"t", '.', 2.5L, ValueOutcome(2.5L)},
        {"T", '.', 2.5L, ValueOutcome(2.5L)},
        {"8/4/2", '.', 0, ValueOutcome(1)},
        {"2^3^2", '.', 0, ValueOutcome(64)},
        {"2-3-4", '.', 0, ValueOutcome(-5)},
        {"2+3*4", '.', 0, ValueOutcome(14)},
        {"-t^2", '.', 3, ValueOutcome(-9)},
        {"-2^2", '.', 0, ValueOutcome(4)},
        {"-(2)^2", '.', 0, ValueOutcome(-4)},
        {"(-2)^3", '.', 0, ValueOutcome(-8)},
        {"0^0", '.', 0, ValueOutcome(1)},
        {"0^t", '.', 2.5L, ValueOutcome(0)},
        {"t^2", '.', -4, ValueOutcome(16)},
        {"t^(-3)", '.', -2, ValueOutcome(-0.125L)},
        {"0.1+0.2", '.', 0, ValueOutcome(slc::TextToValue("0.1") + slc::TextToValue("0.2"))},
        {"1.5e-3*t", '.', 2, ValueOutcome(slc::TextToValue("1.5e-3") * 2)},
        // A fractional exponent goes through e^(x ln b); e^(0.5 ln 2) rounds to the extended sqrt(2).
        {"2^t", '.', 0.5L, ValueOutcome(std::sqrt(2.0L))},
        {"t^0.5", '.', -4, InvalidOperation},
        {"t^(-0.5)", '.', 0, DivisionByZero},
        {"0^(-1)", '.', 0, DivisionByZero},
        {"1e4000^2", '.', 0, Overflow},
        // 10^4096 takes twelve squarings and no thirteenth, which would overflow.
        {"10^4096*1e-4090", '.', 0,
         ValueOutcome([] { Extended s = 10; for (int i = 0; i < 12; ++i) s *= s; return s; }()
                      * slc::TextToValue("1e-4090"))},
        {"10^5000", '.', 0, Overflow},
        // Whole exponents up to 2^31 - 1 multiply; beyond, they go through the logarithm.
        {"t^2147483647", '.', -1, ValueOutcome(-1)},
        {"t^(-2147483647)", '.', -1, ValueOutcome(-1)},
        {"t^2147483648", '.', -1, InvalidOperation},
        {"t^2147483648", '.', 1, ValueOutcome(1)},
        {"1/0", '.', 0, DivisionByZero},
        {"0/0", '.', 0, InvalidOperation},
        {"1e4932*10", '.', 0, Overflow},
        {"1e5000", '.', 0, ErrorOutcome("'1e5000' is not a valid floating point value")},
        {"-1.5e5000", '.', 0, ErrorOutcome("'-1.5e5000' is not a valid floating point value")},
        // The left operand is computed first, so its fault is the one raised.
        {"1/0+sqrt(-1)", '.', 0, DivisionByZero},
        {"sqrt(-1)+1/0", '.', 0, InvalidOperation},
    }));
}

// Covers ordinary values first, then the edges of each domain. The sine is cut off exactly at
// 2^63: the number just below it, 2^63 - 0.5 in extended precision, still gives a true sine.
TEST(FormulaEvaluation, Functions)
{
    // Lies inside the domain of every function that is given it, including arcsin, arccos and ln.
    constexpr Extended t = 0.3L;
    const Extended halfPi = std::numbers::pi_v<Extended> / 2;
    // The inverse sine and cosine are expected through atan2 and the hyperbolic functions through
    // exponentials, to match the rounding of those forms. The largest extended value is about
    // e^11356.5, so exp(11357) is just past the range. For the same reason th(20000) overflows on
    // e^20000, although the tangent itself would be 1.
    CheckEvaluations(UnderBothSeparators({
        {"cos(t)", '.', t, ValueOutcome(std::cos(t))},
        {"sin(t)", '.', t, ValueOutcome(std::sin(t))},
        {"tg(t)", '.', t, ValueOutcome(std::tan(t))},
        {"ctg(t)", '.', t, ValueOutcome(1 / std::tan(t))},
        {"abs(t)", '.', -t, ValueOutcome(t)},
        {"sqrt(t)", '.', t, ValueOutcome(std::sqrt(t))},
        {"ln(t)", '.', t, ValueOutcome(std::log(t))},
        {"exp(t)", '.', t, ValueOutcome(std::exp(t))},
        {"arcsin(t)", '.', t, ValueOutcome(std::atan2(t, std::sqrt(1 - t * t)))},
        {"arccos(t)", '.', t, ValueOutcome(std::atan2(std::sqrt(1 - t * t), t))},
        {"arctg(t)", '.', t, ValueOutcome(std::atan(t))},
        {"arcctg(-1)", '.', 0, ValueOutcome(halfPi - std::atan(-1.0L))},   // 3 pi / 4
        {"sh(t)", '.', t, ValueOutcome((std::exp(t) - std::exp(-t)) * 0.5L)},
        {"ch(t)", '.', t, ValueOutcome((std::exp(t) + std::exp(-t)) * 0.5L)},
        {"th(t)", '.', t, ValueOutcome((std::exp(t) - std::exp(-t)) / (std::exp(t) + std::exp(-t)))},
        {"cth(t)", '.', t, ValueOutcome((std::exp(t) + std::exp(-t)) / (std::exp(t) - std::exp(-t)))},
        {"sgn(0)", '.', 0, ValueOutcome(0)},
        {"sgn(-0)", '.', 0, ValueOutcome(0)},
        {"sign(t)", '.', -t, ValueOutcome(-1)},
        {"sgn(t)", '.', t, ValueOutcome(1)},
        {"h(-1e-30)", '.', 0, ValueOutcome(0)},
        {"h(0)", '.', 0, ValueOutcome(1)},
        {"heaviside(t)", '.', t, ValueOutcome(1)},
        // Beyond 2^63 the sine and cosine give 0.
        {"cos(1e19)", '.', 0, ValueOutcome(0)},
        {"sin(-1e19)", '.', 0, ValueOutcome(0)},
        {"sin(t)", '.', 0x1p63L, ValueOutcome(0)},
        {"sin(t)", '.', 0x1.fffffffffffffffep62L, ValueOutcome(std::sin(0x1.fffffffffffffffep62L))},
        {"sqrt(-1)", '.', 0, InvalidOperation},
        {"ln(0)", '.', 0, DivisionByZero},
        {"ln(-1)", '.', 0, InvalidOperation},
        {"ctg(0)", '.', 0, DivisionByZero},
        {"cth(0)", '.', 0, DivisionByZero},
        {"arcsin(t)", '.', 1.5L, InvalidOperation},
        {"arccos(t)", '.', -1.5L, InvalidOperation},
        {"exp(11357)", '.', 0, Overflow},
        // Hyperbolic functions overflow where e^x or e^-x does, even where their value is bounded.
        {"th(20000)", '.', 0, Overflow},
        {"cth(-20000)", '.', 0, Overflow},
        {"sh(-20000)", '.', 0, Overflow},
        {"ch(20000)", '.', 0, Overflow},
    }));
}

// A literal is converted at every evaluation with the separator then in force.
TEST(FormulaEvaluation, LiteralsConvertAtEveryCall)
{
    // No variables are set, as the formula has none and is evaluated with an empty list.
    slc::TFormulaEvaluator e;
    e.SetFormula("0.5*2");
    EXPECT_EQ(slc::EvaluationOutcome(e, {}), ValueOutcome(1));
    // The formula is not written again, so the second evaluation uses the tree parsed under the
    // point. Its literal is still the text 0.5, which cannot be read under the comma; a value
    // stored at parse time would give 1 again.
    SeparatorScope comma(',');
    EXPECT_EQ(slc::EvaluationOutcome(e, {}), ErrorOutcome("'0.5' is not a valid floating point value"));
}

} // namespace
