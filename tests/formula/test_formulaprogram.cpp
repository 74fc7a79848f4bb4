// The flat program that Evaluate runs against the walk of the parsed tree that it replaces, on
// many random formulas of a small grammar, under both separators and for values that raise.
#include "evaluationoutcome.h"
#include "formulaevaluatorprobe.h"
#include "formula/formulaoperations.h"
#include "numeric/conversions.h"
#include "numeric/errors.h"
#include "tests/testsupport.h"

#include <gtest/gtest.h>

#include <cmath>
#include <random>
#include <string>
#include <vector>

using slc::Extended;
using slc::FormulaNode;
using slctest::SeparatorScope;

namespace {

// The walk of the tree as Evaluate made it before the program: pre-order visits with the left
// operand first, each node computed once its operands are.
Extended TreeWalk(const FormulaNode *root, std::span<const Extended> values)
{
    if (!root)
        throw slc::EAbort();
    struct Pending {
        const FormulaNode *Node;
        bool OperandsDone;
    };
    std::vector<Pending> pending{{root, false}};
    std::vector<Extended> operands;
    while (!pending.empty()) {
        const Pending p = pending.back();
        pending.pop_back();
        const FormulaNode &node = *p.Node;
        if (node.Kind == slc::tcNumber) {
            operands.push_back(slc::TextToValue(node.Text));
        } else if (node.Kind == slc::tcVariable) {
            operands.push_back(slc::formula::VariableValue(slc::formula::VariableIndex(node.Text), values));
        } else if (!node.Left || (node.Kind != slc::tcNegate && !slc::IsFunctionCode(node.Kind) && !node.Right)) {
            throw slc::EAbort();
        } else if (!p.OperandsDone) {
            pending.push_back({p.Node, true});
            if (node.Right)
                pending.push_back({node.Right.get(), false});
            pending.push_back({node.Left.get(), false});
        } else if (node.Right) {
            const Extended right = operands.back();
            operands.pop_back();
            operands.back() = slc::formula::OperatorValue(node.Kind, operands.back(), right);
        } else {
            operands.back() = slc::formula::FunctionValue(node.Kind, operands.back());
        }
    }
    return operands.back();
}

std::string WalkOutcome(const slc::TFormulaEvaluator &e, const std::vector<Extended> &values)
{
    try {
        return slc::ValueOutcome(TreeWalk(slc::FormulaEvaluatorProbe::Tree(e), values));
    } catch (const slc::EAbort &) {
        return "silent abort";
    } catch (const slc::Error &error) {
        return slc::ErrorOutcome(error.what());
    }
}

// Formulas of every node kind: numbers that convert and one that does not, known and unknown
// names, all functions, powers with their restricted exponents, signs where they may stand.
class RandomFormula {
public:
    explicit RandomFormula(std::uint64_t seed) : m_random(seed) {}

    std::string Next() { return Expression(0); }

private:
    std::string Pick(std::initializer_list<const char *> choices)
    {
        return *(choices.begin() + m_random() % choices.size());
    }

    std::string Number() { return Pick({"0", "1", "2", "0.5", "3.25", "1e3", "2.5e-3", "10", "0.1", "1e5000", "4e4000"}); }
    std::string Name() { return Pick({"t", "t", "t", "T", "x", "pi"}); }

    std::string Expression(int depth)
    {
        std::string text = Pick({"", "", "", "-", "+"}) + Term(depth);
        for (int terms = static_cast<int>(m_random() % 3); terms > 0; --terms)
            text += Pick({"+", "-"}) + Term(depth);
        return text;
    }

    std::string Term(int depth)
    {
        std::string text = Factor(depth);
        for (int factors = static_cast<int>(m_random() % 3); factors > 0; --factors)
            text += Pick({"*", "/"}) + Factor(depth);
        return text;
    }

    std::string Factor(int depth)
    {
        std::string text;
        const int choice = static_cast<int>(m_random() % (depth < 4 ? 6 : 2));
        if (choice == 0)
            text = Number();
        else if (choice == 1)
            text = Name();
        else if (choice == 2)
            text = "(" + Expression(depth + 1) + ")";
        else
            text = Pick({"cos", "sin", "tg", "ctg", "abs", "sgn", "sign", "sqrt", "ln", "exp", "arcsin", "arccos",
                         "arctg", "arcctg", "sh", "ch", "th", "cth", "heaviside", "h"})
                + "(" + Expression(depth + 1) + ")";
        if (m_random() % 4 == 0) {
            const std::string exponent = m_random() % 2 ? Number() : Name();
            text += "^" + (m_random() % 3 == 0 ? "(" + exponent + ")" : exponent);
        }
        return text;
    }

    std::mt19937_64 m_random;
};

std::string WithSeparator(std::string text, char separator)
{
    for (char &c : text)
        if (c == '.')
            c = separator;
    return text;
}

TEST(FormulaProgram, RandomFormulasGiveWhatTheTreeWalkGives)
{
    RandomFormula formulas(51);
    const std::vector<std::vector<Extended>> valueSets = {
        {0.0L}, {1.0L}, {-2.5L}, {0.5L}, {1e-3L}, {40000.0L}, {3.0L, -7.0L}, {},
    };
    int parsed = 0;
    for (int i = 0; i < 10000; ++i) {
        const char separator = i % 4 == 3 ? ',' : '.';
        SeparatorScope scope(separator);
        slc::TFormulaEvaluator e;
        e.SetVariables(i % 5 == 4 ? std::vector<std::string>{"t", "x"} : std::vector<std::string>{"t"});
        e.SetFormula(WithSeparator(formulas.Next(), separator));
        parsed += slc::FormulaEvaluatorProbe::Tree(e) != nullptr;
        for (const std::vector<Extended> &values : valueSets)
            ASSERT_EQ(slc::EvaluationOutcome(e, values), WalkOutcome(e, values))
                << '"' << e.Formula() << "\" at " << (values.empty() ? 0.0L : values[0]);
    }
    // The grammar makes formulas that parse, not only ones that fail.
    EXPECT_GT(parsed, 9000);
}

TEST(FormulaProgram, NumbersFollowTheSeparatorAtEachEvaluation)
{
    // The value kept from the parse serves only under the separator it was converted with.
    slc::TFormulaEvaluator e;
    e.SetVariables({"t"});
    e.SetFormula("t+2.5");
    const std::vector<Extended> t{1.0L};
    const std::string underPoint = slc::EvaluationOutcome(e, t);
    EXPECT_EQ(underPoint, WalkOutcome(e, t));
    {
        SeparatorScope comma(',');
        EXPECT_EQ(slc::EvaluationOutcome(e, t), "error: '2.5' is not a valid floating point value");
        EXPECT_EQ(slc::EvaluationOutcome(e, t), WalkOutcome(e, t));
    }
    EXPECT_EQ(slc::EvaluationOutcome(e, t), underPoint);

    // Parsed under ",": the text "2,5" converts only while "," is in force.
    SeparatorScope comma(',');
    e.SetFormula("t+2,5");
    EXPECT_EQ(slc::EvaluationOutcome(e, t), underPoint);
    slc::SetDecimalSeparator('.');
    EXPECT_EQ(slc::EvaluationOutcome(e, t), "error: '2,5' is not a valid floating point value");
    EXPECT_EQ(slc::EvaluationOutcome(e, t), WalkOutcome(e, t));
}

} // namespace
