/*
 * Checks how formula text is cut into tokens, before any grammar applies. The table test compares
 * the whole token sequence and the error flag for each text under its own separator and variable
 * names. The two state tests step the tokenizer call by call and watch its position and its
 * current and previous codes, also when it is called again after the end of the text.
 */
#include "formulaevaluatorprobe.h"
#include "tests/testsupport.h"

#include <gtest/gtest.h>

using slc::FormulaEvaluatorProbe;
using slctest::SeparatorScope;

namespace {

// One text with the settings it is read under. Tokens lists the codes in order, with the token's
// text after a colon where it has one. A variable shows its index in Variables instead of its
// name, and -1 stands for a name not in the list.
struct TokenCase {
    const char *Text;
    char Separator;
    std::vector<std::string> Variables;
    const char *Tokens;   // an uncovered character repeats the previous code with empty text
    bool Error;
};

TEST(FormulaTokenizer, TokensOfEachRule)
{
    // Function names are looked up before variables, so "exp" stays a function even when a
    // variable has that name. Variables match without regard to case and the first match wins: "t"
    // among {"t", "T"} is 0. A name is taken as long as it goes, which makes "sinh" an unknown
    // variable, not "sin" followed by "h".
    const TokenCase cases[] = {
        {"", '.', {}, "", false},
        {"   ", '.', {}, "", false},
        {"()+*/^", '.', {}, "tcOpen tcClose tcPlus tcTimes tcDivide tcPower", false},
        // The minus joins the number only at the start or after "(", directly before a digit.
        {"-1", '.', {}, "tcNumber:-1", false},
        {"(-2)", '.', {}, "tcOpen tcNumber:-2 tcClose", false},
        {"( -2)", '.', {}, "tcOpen tcNumber:-2 tcClose", false},
        {"sin(-2)", '.', {}, "tcSin:sin tcOpen tcNumber:-2 tcClose", false},
        {"t-1", '.', {"t"}, "tcVariable:0 tcMinus tcNumber:1", false},
        {"- 2", '.', {}, "tcMinus tcNumber:2", false},
        {"-t", '.', {"t"}, "tcMinus tcVariable:0", false},
        {"2*-3", '.', {}, "tcNumber:2 tcTimes tcMinus tcNumber:3", false},
        {"t^-1", '.', {"t"}, "tcVariable:0 tcPower tcMinus tcNumber:1", false},
        {"--2", '.', {}, "tcMinus tcMinus tcNumber:2", false},
        // Numbers follow the separator in force.
        {"1,5e-3", ',', {}, "tcNumber:1,5e-3", false},
        {"1.5", ',', {}, "tcNumber:1 tcNumber tcNumber:5", true},
        {"1.5e-3", '.', {}, "tcNumber:1.5e-3", false},
        {"1,5", '.', {}, "tcNumber:1 tcNumber tcNumber:5", true},
        {"1e5000", '.', {}, "tcNumber:1e5000", false},
        {"2e+7", '.', {}, "tcNumber:2e+7", false},
        {"2E5", '.', {}, "tcNumber:2E5", false},
        // Malformed numbers keep what was taken and fail the parse.
        {"12e", '.', {}, "tcNumber:12e", true},
        {"2e+", '.', {}, "tcNumber:2e+", true},
        {"2ex", '.', {"x"}, "tcNumber:2e tcVariable:0", true},
        {"3e-x", '.', {}, "tcNumber:3e- tcVariable:-1", true},
        {"2,", ',', {}, "tcNumber:2,", true},
        {"2,x", ',', {}, "tcNumber:2, tcVariable:-1", true},
        // Names.
        {"2x", '.', {"x"}, "tcNumber:2 tcVariable:0", false},
        {"x1_b", '.', {"X1_B"}, "tcVariable:0", false},
        {"_", '.', {}, "tcVariable:-1", false},
        {"sign sgn h heaviside", '.', {}, "tcSgn:sign tcSgn:sgn tcHeaviside:h tcHeaviside:heaviside", false},
        {"cos sin tg ctg abs sqrt ln exp", '.', {},
         "tcCos:cos tcSin:sin tcTg:tg tcCtg:ctg tcAbs:abs tcSqrt:sqrt tcLn:ln tcExp:exp", false},
        {"arcsin arccos arctg arcctg sh ch th cth", '.', {},
         "tcArcsin:arcsin tcArccos:arccos tcArctg:arctg tcArcctg:arcctg tcSh:sh tcCh:ch tcTh:th tcCth:cth",
         false},
        {"sinh pi e", '.', {}, "tcVariable:-1 tcVariable:-1 tcVariable:-1", false},
        {"t x y", '.', {"t", "x"}, "tcVariable:0 tcVariable:1 tcVariable:-1", false},
        {"t", '.', {"T"}, "tcVariable:0", false},
        {"t", '.', {"t", "T"}, "tcVariable:0", false},
        {"exp", '.', {"exp"}, "tcExp:exp", false},
        {"SIN", '.', {}, "tcVariable:-1", false},   // the comparison with function names is exact
        // Characters that no rule covers.
        {"t\t+1", '.', {"t"}, "tcVariable:0 tcVariable tcPlus tcNumber:1", true},
        {"=t", '.', {"t"}, "tcEnd tcVariable:0", true},
        {"t;", '.', {"t"}, "tcVariable:0 tcVariable", true},
        {"\xc4\x8d", '.', {}, "tcEnd", true},   // an accented letter in UTF-8: two uncovered bytes
    };
    for (const TokenCase &c : cases) {
        SCOPED_TRACE(std::string("formula '") + c.Text + "' separator " + c.Separator);
        // The scope must be alive while Tokens runs, since neighbouring cases use different
        // separators.
        SeparatorScope separator(c.Separator);
        const auto result = FormulaEvaluatorProbe::Tokens(c.Text, c.Variables);
        EXPECT_EQ(result.Tokens, c.Tokens);
        // An error does not stop the scan: "2ex" fails at "2e" and still yields the variable after
        // it. The flag must therefore hold through later good tokens.
        EXPECT_EQ(result.Error, c.Error);
    }
}

TEST(FormulaTokenizer, EndOfTextRepeatsAndFreezesState)
{
    // Positions count from 1 and point at the next character to read: after "2" it is 2, and past
    // the four characters it is 5. The end token leaves current and previous at the plus and the
    // number, and further calls change nothing.
    const std::vector<std::string> expected = {
        "tcNumber '2' pos 2 current tcNumber previous tcEnd",
        "tcPlus '' pos 3 current tcPlus previous tcNumber",
        "tcEnd '' pos 5 current tcPlus previous tcNumber",
        "tcEnd '' pos 5 current tcPlus previous tcNumber",
        "tcEnd '' pos 5 current tcPlus previous tcNumber",
    };
    EXPECT_EQ(FormulaEvaluatorProbe::TokenizerStates("2+  ", 5), expected);
}

TEST(FormulaTokenizer, SpacesAloneGiveEndAtOnce)
{
    // Three equal entries, one for each call. With no token before it, the end is met with both
    // codes still at their starting value tcEnd, and the position is one past the three spaces.
    const std::vector<std::string> expected(3, "tcEnd '' pos 4 current tcEnd previous tcEnd");
    EXPECT_EQ(FormulaEvaluatorProbe::TokenizerStates("   ", 3), expected);
}

} // namespace
