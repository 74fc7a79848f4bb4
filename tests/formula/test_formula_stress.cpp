// Formulas far longer and deeper than anyone types: each parses and evaluates to the right value,
// or fails with one "Error in formula." or one of the evaluation errors, on a Windows-sized stack.
#include "evaluationoutcome.h"
#include "smallstack.h"
#include "tests/testsupport.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>

using slc::ErrorOutcome;
using slctest::SeparatorScope;
using slc::EvaluationOutcome;
using slc::Extended;
using slc::TFormulaEvaluator;
using slc::ValueOutcome;

namespace {

constexpr std::size_t FormulaLength = 100000;

std::string Repeated(const std::string &piece, std::size_t times)
{
    std::string text;
    text.reserve(piece.size() * times);
    for (std::size_t i = 0; i < times; ++i)
        text += piece;
    return text;
}

class FormulaStressTest : public ::testing::Test {
protected:
    FormulaStressTest()
    {
        e.SetMessageHandler([this](const std::string &text) { messages.push_back(text); });
        e.SetVariables({"t"});
    }

    // Writes the formula on a 1 MB stack and returns what it evaluates to at t.
    std::string WriteAndEvaluate(const std::string &formula, Extended t)
    {
        std::string outcome;
        RunWithStack(WindowsMainStack, [&] {
            e.SetFormula(formula);
            outcome = EvaluationOutcome(e, {t});
        });
        return outcome;
    }

    TFormulaEvaluator e;
    std::vector<std::string> messages;
};

TEST_F(FormulaStressTest, FormulasOfOneHundredThousandCharacters)
{
    const std::string zeros(FormulaLength - 1, '0');
    const std::string sines = "sin(t)" + Repeated("+sin(t)", (FormulaLength - 6) / 7);
    const struct {
        const char *name;
        std::string formula;
        std::string expected;
    } cases[] = {
        // sin(t) added to itself 14284 times left to right, as the evaluation does; the sine
        // taken at run time, as the compiler's own may round differently.
        {"a sum of sines", sines, ValueOutcome([] {
             volatile Extended t = 0.5L;
             const Extended sine = std::sin(t);
             Extended sum = sine;
             for (int i = 0; i < 14284; ++i)
                 sum += sine;
             return sum;
         }())},
        {"blanks before t", std::string(FormulaLength - 1, ' ') + "t", ValueOutcome(0.5L)},
        {"a name nobody gave", std::string(FormulaLength, 'x'), ErrorOutcome("Unknown variable in formula")},
        // The literal is read at evaluation; 10^99999 is beyond the extended range.
        {"a number too large", "1" + zeros, ErrorOutcome("'1" + zeros + "' is not a valid floating point value")},
        {"a number of many fraction digits", "0.5" + zeros.substr(2) + "1*t", ValueOutcome(0.25L)},
        {"one bad character at the end", sines + "=", "silent abort"},
        {"one bad character at the start", "=" + sines, "silent abort"},
        {"an operator too many at the end", sines + "+", "silent abort"},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_GE(c.formula.size(), FormulaLength - 7);
        messages.clear();
        EXPECT_EQ(WriteAndEvaluate(c.formula, 0.5L), c.expected);
        EXPECT_EQ(messages.size(), c.expected == "silent abort" ? 1u : 0u);
        EXPECT_TRUE(e.Formula() == c.formula);
    }
}

// 10000 levels of parentheses or calls: the nesting limit fails the formula once, without
// running out of stack, and the evaluator takes the next formula as usual.
TEST_F(FormulaStressTest, TenThousandNestedParentheses)
{
    constexpr std::size_t levels = 10000;
    const std::string formulas[] = {
        Repeated("(", levels) + "t" + Repeated(")", levels),
        Repeated("sin(", levels) + "t" + Repeated(")", levels),
        Repeated("(-", levels) + "t" + Repeated(")", levels),
        Repeated("(", levels) + "t",
        "t" + Repeated(")", levels),
        Repeated("(t+", levels) + "t" + Repeated(")", levels),
        Repeated("t^(", levels),
    };
    for (const std::string &formula : formulas) {
        SCOPED_TRACE(formula.substr(0, 8));
        messages.clear();
        EXPECT_EQ(WriteAndEvaluate(formula, 2), "silent abort");
        EXPECT_EQ(messages, std::vector<std::string>{"Error in formula."});
        EXPECT_TRUE(e.Formula() == formula);
        EXPECT_EQ(WriteAndEvaluate("t*3", 2), ValueOutcome(6));
    }
}

// A number of the other separator in a long formula fails it under either separator.
TEST_F(FormulaStressTest, LongFormulaUnderTheOtherSeparator)
{
    const std::string formula = Repeated("t*0.5+", FormulaLength / 6) + "t";
    EXPECT_EQ(formula.size(), 99997u);
    {
        SeparatorScope comma(',');
        EXPECT_EQ(WriteAndEvaluate(formula, 2), "silent abort");
        EXPECT_EQ(messages.size(), 1u);
    }
    // 16666 halves of 2 and a last 2 sum to 16668 exactly.
    EXPECT_EQ(WriteAndEvaluate(formula, 2), ValueOutcome(16668));
    EXPECT_EQ(messages.size(), 1u);
}

} // namespace
