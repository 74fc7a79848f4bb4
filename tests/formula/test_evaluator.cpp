#include "evaluationoutcome.h"
#include "formulaevaluatorprobe.h"
#include "formula/parsefault.h"
#include "smallstack.h"
#include "tests/testsupport.h"

#include <gtest/gtest.h>

#include <cmath>
#include <functional>

using slc::ErrorOutcome;
using slctest::SeparatorScope;
using slc::EvaluationOutcome;
using slc::Extended;
using slc::FormulaEvaluatorProbe;
using slc::TFormulaEvaluator;
using slc::ValueOutcome;

namespace {

class FormulaEvaluatorTest : public ::testing::Test {
protected:
    FormulaEvaluatorTest()
    {
        e.SetMessageHandler([this](const std::string &text) { messages.push_back(text); });
    }
    TFormulaEvaluator e;
    std::vector<std::string> messages;
};

TEST_F(FormulaEvaluatorTest, NewComponentHoldsZero)
{
    EXPECT_EQ(e.Formula(), "0");
    EXPECT_TRUE(e.Variables().empty());
    EXPECT_EQ(EvaluationOutcome(e, {}), ValueOutcome(0));
    EXPECT_EQ(EvaluationOutcome(e, {7, 8}), ValueOutcome(0));
}

TEST_F(FormulaEvaluatorTest, FormulaIsStoredInLowerCase)
{
    e.SetVariables({"t"});
    e.SetFormula("SIN(T)");
    EXPECT_EQ(e.Formula(), "sin(t)");
    EXPECT_EQ(EvaluationOutcome(e, {0.5L}), ValueOutcome(std::sin(0.5L)));
    // Only A to Z change; the accented capital stays as it is and fails the parse.
    e.SetFormula("\xc4\x8c+T");
    EXPECT_EQ(e.Formula(), "\xc4\x8c+t");
    EXPECT_EQ(messages.size(), 1u);
}

// Each failed write says so once; the text is kept and the tree is gone.
TEST_F(FormulaEvaluatorTest, FailedWritesReportOnceEach)
{
    e.SetFormula("2*(T+");
    EXPECT_EQ(messages, std::vector<std::string>{"Error in formula."});
    EXPECT_EQ(e.Formula(), "2*(t+");
    EXPECT_EQ(FormulaEvaluatorProbe::Tree(e), nullptr);
    e.SetVariables({"t"});
    EXPECT_EQ(messages, std::vector<std::string>(2, "Error in formula."));
    EXPECT_EQ(e.Formula(), "2*(t+");
    EXPECT_EQ(EvaluationOutcome(e, {1}), "silent abort");

    e.SetFormula("2*(t+1)");
    e.SetVariables({"t"});
    EXPECT_EQ(messages.size(), 2u);
    EXPECT_EQ(EvaluationOutcome(e, {1}), ValueOutcome(4));
}

// A formula that only fails on its parenthesis depth is reported like any other.
TEST_F(FormulaEvaluatorTest, UnbalancedParenthesesFail)
{
    for (const char *text : {"(t", "t)", "t)+1", "sin(t"}) {
        SCOPED_TRACE(text);
        messages.clear();
        e.SetFormula(text);
        EXPECT_FALSE(FormulaEvaluatorProbe::Error(e));
        EXPECT_NE(FormulaEvaluatorProbe::Depth(e), 0);
        EXPECT_EQ(messages.size(), 1u);
        EXPECT_EQ(EvaluationOutcome(e, {1}), "silent abort");
    }
}

TEST_F(FormulaEvaluatorTest, UnknownNamesParseButDoNotEvaluate)
{
    e.SetVariables({"t"});
    e.SetFormula("Trend + sum");
    EXPECT_TRUE(messages.empty());
    EXPECT_EQ(EvaluationOutcome(e, {1}), ErrorOutcome("Unknown variable in formula"));
    e.SetFormula("pi*t");
    EXPECT_EQ(EvaluationOutcome(e, {1}), ErrorOutcome("Unknown variable in formula"));
    // A name in the list without a value given for it.
    e.SetVariables({"t", "x"});
    e.SetFormula("t+x");
    EXPECT_EQ(EvaluationOutcome(e, {1}), ErrorOutcome("Unknown variable in formula"));
    EXPECT_EQ(EvaluationOutcome(e, {}), ErrorOutcome("Unknown variable in formula"));
    EXPECT_EQ(EvaluationOutcome(e, {1, 2}), ValueOutcome(3));
}

// Names are bound when parsing, so a new list takes effect through the parse that it starts.
TEST_F(FormulaEvaluatorTest, VariablesRebindNames)
{
    e.SetFormula("x*t-t");
    EXPECT_EQ(EvaluationOutcome(e, {2, 3}), ErrorOutcome("Unknown variable in formula"));
    e.SetVariables({"t", "x"});
    EXPECT_EQ(EvaluationOutcome(e, {2, 3}), ValueOutcome(4));   // 3*2-2
    e.SetVariables({"X", "T"});
    EXPECT_EQ(e.Variables(), (std::vector<std::string>{"X", "T"}));
    EXPECT_EQ(EvaluationOutcome(e, {2, 3}), ValueOutcome(3));   // 2*3-3
    EXPECT_TRUE(messages.empty());
}

TEST_F(FormulaEvaluatorTest, DecimalSeparatorOfTheFormula)
{
    SeparatorScope comma(',');
    e.SetVariables({"t"});
    e.SetFormula("t^0,5");
    EXPECT_EQ(EvaluationOutcome(e, {-4}), ErrorOutcome("Invalid floating point operation"));
    e.SetFormula("t^2");
    EXPECT_EQ(EvaluationOutcome(e, {-4}), ValueOutcome(16));
    e.SetFormula("t*0.5");
    EXPECT_EQ(messages.size(), 1u);
}

// Chains of operators make trees as deep as they are long; parsing, evaluating and releasing
// them must not recurse once per operator.
TEST_F(FormulaEvaluatorTest, LongChainsNeitherCrashNorExhaustTheStack)
{
    constexpr int terms = 100000;
    struct Chain {
        const char *First;
        const char *Each;   // repeated terms - 1 times
        std::function<Extended(Extended)> Expected;
    };
    const Chain chains[] = {
        {"t", "+t", [](Extended t) { Extended s = t; for (int i = 1; i < terms; ++i) s += t; return s; }},
        {"t", "-t*1", [](Extended t) { Extended s = t; for (int i = 1; i < terms; ++i) s -= t; return s; }},
        {"-t", "*1", [](Extended t) { return -t; }},
        {"t", "^1", [](Extended t) { return t; }},
        {"t-t", "*t", [](Extended t) { Extended p = t; for (int i = 1; i < terms; ++i) p *= t; return t - p; }},
        {"(t)", "/(t)", [](Extended t) { Extended q = t; for (int i = 1; i < terms; ++i) q /= t; return q; }},
    };
    // Slightly above 1, so that neither the sums nor the products leave the range.
    constexpr Extended t = 1 + 0x1p-20L;
    e.SetVariables({"t"});
    RunWithStack(WindowsMainStack, [&] {
        for (const Chain &chain : chains) {
            SCOPED_TRACE(std::string(chain.First) + chain.Each);
            std::string formula = chain.First;
            for (int i = 1; i < terms; ++i)
                formula += chain.Each;
            e.SetFormula(formula);
            ASSERT_NE(FormulaEvaluatorProbe::Tree(e), nullptr);
            EXPECT_EQ(EvaluationOutcome(e, {t}), ValueOutcome(chain.Expected(t)));
            // A failure at the very end releases the whole partial tree.
            e.SetFormula(formula + "+");
            EXPECT_EQ(FormulaEvaluatorProbe::Tree(e), nullptr);
            // A component takes its tree with it.
            TFormulaEvaluator other;
            other.SetFormula(formula);
            ASSERT_NE(FormulaEvaluatorProbe::Tree(other), nullptr);
        }
    });
    EXPECT_EQ(messages.size(), std::size(chains));
}

TEST_F(FormulaEvaluatorTest, DeepestNestingEvaluates)
{
    e.SetVariables({"t"});
    std::string formula = "t";
    for (int i = 0; i < 256; ++i)
        formula = (i % 2 ? "abs(" : "(-") + formula + ")";
    RunWithStack(WindowsMainStack, [&] {
        e.SetFormula(formula);
        EXPECT_TRUE(messages.empty());
        EXPECT_EQ(EvaluationOutcome(e, {-2}), ValueOutcome(2));
        e.SetFormula("(" + formula + ")");
        EXPECT_EQ(messages.size(), 1u);
    });
}

// Where and why a formula failed, for the status line: the first fault the parse met, at the
// 1-based character where it stands; the message box stays the described one.
TEST_F(FormulaEvaluatorTest, FaultSaysWhereAndWhy)
{
    namespace fault = slc::fault;
    struct Case {
        const char *formula;
        std::int32_t position;
        std::string_view reason;
    } cases[] = {
        {"2t+1", 2, fault::Operator},
        {"sin(t) cos(t)", 8, fault::Operator},
        {"2+", 3, fault::Operand},
        {"2+*3", 3, fault::Operand},
        {"*2", 1, fault::Operand},
        {"2*-3", 3, fault::Operand},
        {"--t", 2, fault::Operand},
        {"()", 2, fault::Operand},
        {"sin t", 5, fault::FunctionParenthesis},
        {"sin", 4, fault::FunctionParenthesis},
        {"t^-1", 3, fault::Exponent},
        {"t^sin(t)", 3, fault::Exponent},
        {"t^(2", 5, fault::ExponentClose},
        {"sin(t", 4, fault::Unclosed},
        {"(t+(1)", 1, fault::Unclosed},
        {"2*(t+", 6, fault::Operand},   // the missing operand comes first
        {"t)+1", 2, fault::Unopened},
        {"((t)))", 6, fault::Unopened},
        {"t=1", 2, fault::Character},
        {"1,5*t", 2, fault::Character},       // the separator in force is "."
        {"\xc4\x8d+t", 1, fault::Character},   // a letter outside A to Z
        {"t+\xc4\x8d", 3, fault::Character},
        {"t+2e", 5, fault::Number},
        {"3ex", 3, fault::Number},
        {"2.x", 3, fault::Number},
        {"", 0, fault::Empty},
        {"   ", 0, fault::Empty},
    };
    SeparatorScope point('.');
    e.SetVariables({"t"});
    for (const Case &c : cases) {
        SCOPED_TRACE(std::string("formula '") + c.formula + "'");
        messages.clear();
        e.SetFormula(c.formula);
        EXPECT_EQ(messages, std::vector<std::string>{"Error in formula."});
        EXPECT_EQ(e.LastFault().Position, c.position);
        EXPECT_EQ(e.LastFault().Reason, c.reason);
        // Writing the variables parses again and finds the same fault.
        e.SetVariables({"t"});
        EXPECT_EQ(e.LastFault().Position, c.position);
        EXPECT_EQ(e.LastFault().Reason, c.reason);
    }

    std::string deep = "t";
    for (int i = 0; i < 257; ++i)
        deep = "(" + deep + ")";
    RunWithStack(WindowsMainStack, [&] { e.SetFormula(deep); });
    EXPECT_EQ(e.LastFault().Position, 257);
    EXPECT_EQ(e.LastFault().Reason, fault::TooDeep);

    // A formula that parses leaves no fault behind, nor does a built-in model's caption.
    for (const char *good : {"2*t+1", "Trend + sum", "sin(t)^2"}) {
        e.SetFormula(good);
        EXPECT_EQ(e.LastFault().Position, 0) << good;
        EXPECT_TRUE(e.LastFault().Reason.empty()) << good;
    }
}

} // namespace
