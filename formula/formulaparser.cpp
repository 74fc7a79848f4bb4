// The recursive-descent parser of TFormulaEvaluator: expressions, terms and factors.
#include "tformulaevaluator.h"
#include "parsefault.h"

namespace slc {

namespace {

// Parentheses and function calls nest at most this deep; deeper formulas fail instead of
// recursing without bound.
constexpr std::int32_t MaxDepth = 256;

// Takes ownership of both operands. Numbers and variables leave both links empty; a negation or a
// function fills only Left, and FormulaProgram tells them from operators by that.
std::unique_ptr<FormulaNode> MakeNode(TokenCode kind, std::string text,
                                      std::unique_ptr<FormulaNode> left = nullptr,
                                      std::unique_ptr<FormulaNode> right = nullptr)
{
    std::unique_ptr<FormulaNode> node = NewNode();
    node->Kind = kind;
    node->Text = std::move(text);
    node->Left = std::move(left);
    node->Right = std::move(right);
    return node;
}

} // namespace

// Reads its own first token through ParseTerm and stops on the end of the text or on a closing
// parenthesis, which it consumes. A syntax error is caught here and in ParseFactor and becomes
// FError plus an empty tree, while the outer levels go on. FError therefore has to be checked; a
// non-empty result alone does not prove success.
std::unique_ptr<FormulaNode> TFormulaEvaluator::ParseExpression(const std::string &source)
{
    // Each nesting level has its own look-ahead token and sign, so a parenthesis inside a term
    // cannot overwrite the pending minus of the term around it.
    ParseLevel level;
    std::unique_ptr<FormulaNode> head;
    try {
        head = ParseTerm(source, level);
        for (;;) {
            // The end leaves FDepth and FOpenPositions untouched, so unclosed parentheses remain
            // visible afterwards: "(1" ends with depth 1 and one position.
            if (level.Code == tcEnd)
                break;
            if (level.Code == tcClose) {
                // Undoes what enterLevel did for the matching parenthesis. For "1)" the depth
                // falls from 0 to -1, which marks a parenthesis that was never opened.
                --FDepth;
                if (FDepth < 0)
                    NoteFault(fault::Unopened, FTokenStart);
                else if (!FOpenPositions.empty())
                    FOpenPositions.pop_back();
                break;
            }
            // A complete term can only be followed by a sign, a closing parenthesis or the end, so
            // "2(3)" is refused here.
            if (level.Code != tcPlus && level.Code != tcMinus) {
                NoteFault(fault::Operator, FTokenStart);
                FormulaError("");
            }
            const TokenCode op = level.Code;
            std::unique_ptr<FormulaNode> right = ParseTerm(source, level);
            // The tree so far becomes the left operand, so 8-3-2 is (8-3)-2 = 3. Long sums deepen
            // the tree on the left but not the parser's recursion.
            head = MakeNode(op, {}, std::move(head), std::move(right));
        }
        return head;
    } catch (const ESyntax &) {
        FError = true;
        return FreeTree(std::move(head));
    }
}

std::unique_ptr<FormulaNode> TFormulaEvaluator::ParseTerm(const std::string &source, ParseLevel &level)
{
    level.Negative = false;
    NextToken(source, level.Code, level.Text);
    // A sign may only head the first term of the text or of a parenthesis.
    if (StartsOperand(FPreviousToken)) {
        // Minus is tested before plus, and each at most once: "-+3" passes as a negated 3, while
        // in "+-3" the minus reaches ParseFactor, which accepts no sign.
        if (level.Code == tcMinus) {
            level.Negative = true;
            NextToken(source, level.Code, level.Text);
        }
        if (level.Code == tcPlus)
            NextToken(source, level.Code, level.Text);
    }
    std::unique_ptr<FormulaNode> node = ParseFactor(source, level);
    // ParseFactor leaves the token after the factor in level, which is what this loop tests.
    // Grouping is to the left: 8/4/2 is (8/4)/2 = 1.
    while (level.Code == tcTimes || level.Code == tcDivide) {
        const TokenCode op = level.Code;
        NextToken(source, level.Code, level.Text);
        std::unique_ptr<FormulaNode> right = ParseFactor(source, level);
        node = MakeNode(op, {}, std::move(node), std::move(right));
    }
    // The sign is applied after all factors and powers of the term, so -2^2 is -(2^2) = -4.
    if (level.Negative)
        node = MakeNode(tcNegate, {}, std::move(node));
    return node;
}

// Expects the factor's first token already in level and returns with the token after the factor
// there.
std::unique_ptr<FormulaNode> TFormulaEvaluator::ParseFactor(const std::string &source, ParseLevel &level)
{
    // FDepth never falls below the real nesting of levels, so bounding it bounds the recursion.
    auto enterLevel = [this] {
        // Checked before the depth is raised, so 256 open levels are accepted and the 257th is
        // refused.
        if (FDepth >= MaxDepth) {
            NoteFault(fault::TooDeep, FTokenStart);
            FormulaError("");
        }
        ++FDepth;
        FOpenPositions.push_back(FTokenStart);
    };
    std::unique_ptr<FormulaNode> head;
    try {
        if (level.Code == tcOpen) {
            enterLevel();
            head = ParseExpression(source);
        } else {
            if (level.Code != tcNumber && level.Code != tcVariable && !IsFunctionCode(level.Code)) {
                NoteFault(fault::Operand, FTokenStart);
                FormulaError("");
            }
            // Kind and text are saved now because the next NextToken overwrites both in level.
            const TokenCode kind = level.Code;
            std::string text = level.Text;
            if (kind == tcNumber || kind == tcVariable) {
                head = MakeNode(kind, std::move(text));
            } else {
                NextToken(source, level.Code, level.Text);
                if (level.Code != tcOpen) {
                    NoteFault(fault::FunctionParenthesis, FTokenStart);
                    FormulaError("");
                }
                // Called after the parenthesis has been read, so the recorded position is that of
                // the parenthesis and not of the function name.
                enterLevel();
                head = MakeNode(kind, std::move(text));
                head->Left = ParseExpression(source);
            }
        }
        NextToken(source, level.Code, level.Text);
        // Powers group to the left as well: 2^3^2 is (2^3)^2 = 64, not 2^9. ParseExponent stops on
        // the exponent's last token, so the loop reads the next one itself.
        while (level.Code == tcPower) {
            std::unique_ptr<FormulaNode> exponent = ParseExponent(source, level);
            head = MakeNode(tcPower, {}, std::move(head), std::move(exponent));
            NextToken(source, level.Code, level.Text);
        }
        return head;
    } catch (const ESyntax &) {
        FError = true;
        return FreeTree(std::move(head));
    }
}

// After "^": a number or a name, optionally in one pair of parentheses that leave FDepth alone.
std::unique_ptr<FormulaNode> TFormulaEvaluator::ParseExponent(const std::string &source, ParseLevel &level)
{
    NextToken(source, level.Code, level.Text);
    const bool parenthesised = level.Code == tcOpen;
    if (parenthesised)
        NextToken(source, level.Code, level.Text);
    // Only a single number or variable is accepted: "2^sin(1)" fails here, and "2^(3+1)" fails
    // below at the plus, where the closing parenthesis is expected. There is no catch in this
    // method; ParseFactor handles the error and frees the base.
    if (level.Code != tcNumber && level.Code != tcVariable) {
        NoteFault(fault::Exponent, FTokenStart);
        FormulaError("");
    }
    std::unique_ptr<FormulaNode> exponent = MakeNode(level.Code, level.Text);
    if (parenthesised) {
        NextToken(source, level.Code, level.Text);
        if (level.Code != tcClose) {
            NoteFault(fault::ExponentClose, FTokenStart);
            FormulaError("");
        }
    }
    return exponent;
}

} // namespace slc
