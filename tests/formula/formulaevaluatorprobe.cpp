/*
 * Runs the scanner and parser inside TFormulaEvaluator directly and turns what they leave behind
 * into short strings a test can compare. Tokens, TokenizerStates and Parse each build their own
 * evaluator, so no state passes from one call to the next. Each must call ResetParseState before
 * the first scan, and the names, where given, are set before that because parsing binds them.
 */
#include "formulaevaluatorprobe.h"

namespace slc {

std::string TokenCodeName(TokenCode code)
{
    // A code is the index of its own name, so the order here must follow the values of the codes.
    static const char *const names[] = {
        "tcEnd", "tcOpen", "tcClose", "tcPlus", "tcMinus", "tcTimes", "tcDivide", "tcNumber",
        "tcVariable", "tcNegate", "tcCos", "tcSin", "tcTg", "tcCtg", "tcAbs", "tcSgn", "tcSqrt",
        "tcLn", "tcExp", "tcArcsin", "tcArccos", "tcArctg", "tcArcctg", "tcSh", "tcCh", "tcTh",
        "tcCth", "tcHeaviside"};
    if (code == tcPower)
        return "tcPower";
    if (code < std::size(names))
        return names[code];
    return "tc" + std::to_string(code);
}

// Prints operator first, then operands: 2+t with t as the first variable gives tcPlus(2,#0), and
// sin(t) gives tcSin(#0), since an absent right link is left out.
std::string TreeText(const FormulaNode *node)
{
    if (!node)
        return "_";
    if (node->Kind == tcNumber)
        return node->Text;
    if (node->Kind == tcVariable)
        return "#" + node->Text;
    std::string text = TokenCodeName(node->Kind) + "(" + TreeText(node->Left.get());
    if (node->Right)
        text += "," + TreeText(node->Right.get());
    return text + ")";
}

FormulaEvaluatorProbe::TokenResult FormulaEvaluatorProbe::Tokens(
    const std::string &text, const std::vector<std::string> &variables)
{
    TFormulaEvaluator e;
    e.FVariableNames = variables;
    e.ResetParseState();
    std::string tokens;
    TokenCode code = tcEnd;
    std::string tokenText;
    // A tcEnd inside the text is recorded like any other token; only one with the scan position
    // beyond the last character ends the loop.
    for (;;) {
        e.NextToken(text, code, tokenText);
        if (code == tcEnd && e.FScanPos > static_cast<std::int32_t>(text.size()))
            break;
        if (!tokens.empty())
            tokens += ' ';
        tokens += TokenCodeName(code);
        if (!tokenText.empty())
            tokens += ":" + tokenText;
    }
    return {tokens, e.FError};
}

std::vector<std::string> FormulaEvaluatorProbe::TokenizerStates(const std::string &text, int calls)
{
    TFormulaEvaluator e;
    e.ResetParseState();
    std::vector<std::string> states;
    TokenCode code = tcEnd;
    std::string tokenText;
    for (int i = 0; i < calls; ++i) {
        e.NextToken(text, code, tokenText);
        states.push_back(TokenCodeName(code) + " '" + tokenText + "' pos " + std::to_string(e.FScanPos)
                         + " current " + TokenCodeName(e.FCurrentToken) + " previous "
                         + TokenCodeName(e.FPreviousToken));
    }
    return states;
}

// The text goes straight into the field, so it is not put in lower case first. Unbalanced
// parentheses show as a Depth other than 0 while Error can stay false, so a caller needs both. The
// tree is released on return; only its printed form survives.
FormulaEvaluatorProbe::ParseResult FormulaEvaluatorProbe::Parse(
    const std::string &text, const std::vector<std::string> &variables)
{
    TFormulaEvaluator e;
    e.FVariableNames = variables;
    e.FFormulaText = text;
    e.ResetParseState();
    std::unique_ptr<FormulaNode> tree = e.ParseExpression(e.FFormulaText);
    return {TreeText(tree.get()), e.FDepth, e.FError};
}

} // namespace slc
