/*
 * Checks the trees and verdicts that the formula parser gives for short formulas. Two tables of
 * cases go through CheckParses, which parses each text with "t" as the one known name and compares
 * tree, depth and error flag. The remaining tests call the probe directly, for characters that no
 * token rule covers and for nesting near its limit. No formula is evaluated here, so an unknown
 * name or a division counts only by its place in the tree.
 */
#include "formulaevaluatorprobe.h"
#include "tests/testsupport.h"

#include <gtest/gtest.h>

using slc::FormulaEvaluatorProbe;
using slctest::SeparatorScope;

namespace {

// One formula and its expected parse. Tree is in prefix form: numbers keep their text, "#0" is the
// first known variable and "#-1" an unknown name. Depth is the balance of parentheses at the end,
// so "(t" leaves 1 and "t)" leaves -1.
struct ParseCase {
    const char *Text;
    const char *Tree;   // "_" for an empty tree
    int Depth;
    bool Error;
};

// The range is half-open, as std::begin and std::end give it for the callers' arrays. One
// separator is in force for the whole range.
void CheckParses(const ParseCase *begin, const ParseCase *end, char separator = '.')
{
    SeparatorScope scope(separator);
    for (const ParseCase *c = begin; c != end; ++c) {
        SCOPED_TRACE(std::string("formula '") + c->Text + "'");
        const auto result = FormulaEvaluatorProbe::Parse(c->Text, {"t"});
        if (!c->Error) {   // a failed parse's partial tree is discarded by its caller
            EXPECT_EQ(result.Tree, c->Tree);
        }
        // The depth is compared for failed parses too, so a rejected case must also state the
        // balance at which parsing ended.
        EXPECT_EQ(result.Depth, c->Depth);
        EXPECT_EQ(result.Error, c->Error);
    }
}

TEST(FormulaParser, TreesOfAcceptedFormulas)
{
    // Operators of equal rank group to the left, powers included: 2^3^2 is (2^3)^2 = 64, not 2^9 =
    // 512. The sign cases matter as much: -2^2 is (-2)^2 = 4, because the minus belongs to the
    // number, while -(2)^2 is -4. An unknown name such as Trend still parses, as #-1 and without
    // an error.
    const ParseCase cases[] = {
        {"2+3*4", "tcPlus(2,tcTimes(3,4))", 0, false},
        {"2*3+4", "tcPlus(tcTimes(2,3),4)", 0, false},
        {"8/4/2", "tcDivide(tcDivide(8,4),2)", 0, false},
        {"2^3^2", "tcPower(tcPower(2,3),2)", 0, false},
        {"2-3-4", "tcMinus(tcMinus(2,3),4)", 0, false},
        {"t/t*t", "tcTimes(tcDivide(#0,#0),#0)", 0, false},
        // The sign covers the whole term; a minus fused into a number is no sign.
        {"-t^2", "tcNegate(tcPower(#0,2))", 0, false},
        {"-t*t/t", "tcNegate(tcDivide(tcTimes(#0,#0),#0))", 0, false},
        {"-t*t+t", "tcPlus(tcNegate(tcTimes(#0,#0)),#0)", 0, false},
        {"-2^2", "tcPower(-2,2)", 0, false},
        {"(-2)^2", "tcPower(-2,2)", 0, false},
        {"-(2)^2", "tcNegate(tcPower(2,2))", 0, false},
        {"+t", "#0", 0, false},
        {"-+t", "tcNegate(#0)", 0, false},
        {"2*(-3)", "tcTimes(2,-3)", 0, false},
        {"(+t)*(-t)", "tcTimes(#0,tcNegate(#0))", 0, false},
        {"((t))", "#0", 0, false},
        {"sin(t)^2", "tcPower(tcSin(#0),2)", 0, false},
        {"sin(cos(t))", "tcSin(tcCos(#0))", 0, false},
        {"sqrt(t+1)*2", "tcTimes(tcSqrt(tcPlus(#0,1)),2)", 0, false},
        {"t^(-1)", "tcPower(#0,-1)", 0, false},
        {"t^(2)", "tcPower(#0,2)", 0, false},
        {"t^( 2 )", "tcPower(#0,2)", 0, false},
        {"2^t", "tcPower(2,#0)", 0, false},
        {"2^x", "tcPower(2,#-1)", 0, false},
        {"(t+1)^2", "tcPower(tcPlus(#0,1),2)", 0, false},
        {"Trend + sum", "tcPlus(#-1,#-1)", 0, false},
        // Unbalanced parentheses are no syntax error; the depth tells.
        {"(t", "#0", 1, false},
        {"t)", "#0", -1, false},
        {"t)+1", "#0", -1, false},
        {"sin(t", "tcSin(#0)", 1, false},
    };
    CheckParses(std::begin(cases), std::end(cases));
}

TEST(FormulaParser, RejectedFormulas)
{
    // The empty Tree entries are placeholders that are never compared. The "(" of an exponent does
    // not raise the depth: "t^(2" ends at 0, and in "t^(t+1)" the leftover ")" lowers it to -1.
    const ParseCase cases[] = {
        {"", "", 0, true},
        {"*2", "", 0, true},
        {"2+*3", "", 0, true},
        {")", "", -1, true},
        {"2+", "", 0, true},
        {"+-t", "", 0, true},
        {"--t", "", 0, true},
        {"2*-3", "", 0, true},
        {"t+-t", "", 0, true},
        {"sin t", "", 0, true},
        {"sin", "", 0, true},
        {"t^-1", "", 0, true},
        {"t^-2", "", 0, true},
        {"t^(t+1)", "", -1, true},   // the level carries on after the exponent and ends at ")"
        {"t^sin(t)", "", 0, true},
        {"t^((2))", "", 0, true},
        {"t^", "", 0, true},
        {"t^(2", "", 0, true},
        {"2t", "", 0, true},
        {"2(t)", "", 0, true},
        {"(t)(t)", "", 0, true},
        {"2 3", "", 0, true},
        {"t sin(t)", "", 0, true},
        {"12e+t", "", 0, true},   // the malformed number fails even though the rest parses
    };
    CheckParses(std::begin(cases), std::end(cases));
}

// An uncovered character fails the formula wherever it stands, also where the level would
// otherwise read it as the ")" of the exponent before it.
TEST(FormulaParser, UncoveredCharacterFailsInEveryPosition)
{
    // "1,5" is refused in this loop and accepted below once the comma is the separator, so whether
    // a character is covered depends on the setting.
    for (const char *text : {"=t", "t=", "t=+1", "t+=1", "(=t)", "(t=)", "sin(=t)", "sin=(t)",
                             "t^=2", "t^(=2)", "t^(2=)", "t^(2)=", "(t^(2)=", "(t^(2)\t", "t\t",
                             "2*;3", "1,5"}) {
        SCOPED_TRACE(std::string("formula '") + text + "'");
        EXPECT_TRUE(FormulaEvaluatorProbe::Parse(text, {"t"}).Error);
    }
    SeparatorScope comma(',');
    EXPECT_TRUE(FormulaEvaluatorProbe::Parse("1.5", {"t"}).Error);
    EXPECT_FALSE(FormulaEvaluatorProbe::Parse("1,5", {"t"}).Error);
}

// Repeats open, writes a single "t", then repeats close: 2 levels of "(" and ")" give "((t))", and
// 0 levels give plain "t".
std::string Nested(int levels, const std::string &open, const std::string &close)
{
    std::string text;
    for (int i = 0; i < levels; ++i)
        text += open;
    text += "t";
    for (int i = 0; i < levels; ++i)
        text += close;
    return text;
}

// Nesting is bounded so that the parser's recursion is; 256 levels are the most that parse.
TEST(FormulaParser, NestingDepthLimit)
{
    // LevelsEach is how many nesting levels one repetition of Open adds, and it must divide 256
    // evenly. The mixed kind shows that parentheses and calls count towards the same limit.
    struct {
        const char *Open;
        const char *Close;
        int LevelsEach;
    } const kinds[] = {{"(", ")", 1}, {"sin(", ")", 1}, {"(abs(", "))", 2}};
    for (const auto &kind : kinds) {
        SCOPED_TRACE(kind.Open);
        const int repeats = 256 / kind.LevelsEach;
        const auto deepest = FormulaEvaluatorProbe::Parse(Nested(repeats, kind.Open, kind.Close), {"t"});
        EXPECT_FALSE(deepest.Error);
        EXPECT_EQ(deepest.Depth, 0);
        // One repetition more crosses the limit: 257 levels for the first two kinds, 129 * 2 = 258
        // for the mixed one.
        const auto tooDeep = FormulaEvaluatorProbe::Parse(Nested(repeats + 1, kind.Open, kind.Close), {"t"});
        EXPECT_TRUE(tooDeep.Error);
    }
    // Shallow nesting shows the shape: parentheses leave no node behind, while each call adds one.
    EXPECT_EQ(FormulaEvaluatorProbe::Parse(Nested(2, "(", ")"), {"t"}).Tree, "#0");
    EXPECT_EQ(FormulaEvaluatorProbe::Parse(Nested(3, "sin(", ")"), {"t"}).Tree, "tcSin(tcSin(tcSin(#0)))");
}

} // namespace
