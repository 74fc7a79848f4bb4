#pragma once
// TFormulaEvaluator: holds a formula and its variable names, keeps the formula parsed as a
// tree, and computes its value for given values of the variables.
#include "formulanode.h"
#include "formulaprogram.h"
#include "tokencode.h"
#include "numeric/errors.h"
#include "numeric/real6.h"
#include <cstdint>
#include <functional>
#include <memory>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace slc {

class TFormulaEvaluator {
public:
    using MessageHandler = std::function<void(const std::string &)>;

    // Starts with the formula "0", already parsed, and no variables.
    TFormulaEvaluator();
    ~TFormulaEvaluator();
    TFormulaEvaluator(const TFormulaEvaluator &) = delete;
    TFormulaEvaluator &operator=(const TFormulaEvaluator &) = delete;

    // Receives "Error in formula." once per write of Formula or Variables that does not parse.
    void SetMessageHandler(MessageHandler handler);

    // The formula as stored, in lower case, also after a failed parse.
    const std::string &Formula() const { return FFormulaText; }
    // Stores the text and parses it at once; never raises.
    void SetFormula(const std::string &formula);

    const std::vector<std::string> &Variables() const { return FVariableNames; }
    // Copies the names and parses the stored formula again, so names bind to their new places.
    void SetVariables(const std::vector<std::string> &names);

    // Where and why the last write of Formula or Variables did not parse: the first fault the
    // parse met. Position is the 1-based character of the formula (its length + 1 for the end of
    // the text, 0 for a formula without a token); Reason is a marked text of the context
    // "formula", empty after a parse that succeeded.
    struct ParseFault {
        std::int32_t Position = 0;
        std::string_view Reason;
    };
    const ParseFault &LastFault() const { return FFault; }

    // values[i] is the value of Variables()[i]. Raises the arithmetic faults of the formula,
    // EConvertError for a number literal out of range, Error "Unknown variable in formula" for
    // a name without a value, and a silent EAbort when the last parse failed.
    Extended Evaluate(std::span<const Extended> values) const;

private:
    friend class FormulaEvaluatorProbe;   // the tests look at the parse state

    // The variables of one ParseExpression activation, shared with its ParseTerm and ParseFactor.
    struct ParseLevel {
        TokenCode Code = tcEnd;   // until the level's first NextToken
        std::string Text;
        bool Negative = false;
    };

    void ParseFormula(const std::string &text);
    void ResetParseState();

    void NextToken(const std::string &source, TokenCode &code, std::string &tokenText);
    void ScanNumber(const std::string &source, std::string &numberText);
    // The parser's own failure: caught by the parse, which then fails as a whole; anything else
    // (an allocation that fails) goes on to the caller.
    class ESyntax : public Error {
    public:
        using Error::Error;
    };
    [[noreturn]] void FormulaError(const std::string &msg);
    // Keeps the first fault of the parse; `bytePosition` is 1-based in the source's bytes.
    void NoteFault(std::string_view reason, std::int32_t bytePosition);

    std::unique_ptr<FormulaNode> ParseExpression(const std::string &source);
    std::unique_ptr<FormulaNode> ParseTerm(const std::string &source, ParseLevel &level);
    std::unique_ptr<FormulaNode> ParseFactor(const std::string &source, ParseLevel &level);
    std::unique_ptr<FormulaNode> ParseExponent(const std::string &source, ParseLevel &level);

    bool FError = false;
    std::int32_t FDepth = 0;
    TokenCode FPreviousToken = tcEnd;
    TokenCode FCurrentToken = tcEnd;
    std::int32_t FScanPos = 1;
    // Where the last token began, and the "(" of every level still open, for ParseFault.
    std::int32_t FTokenStart = 1;
    std::vector<std::int32_t> FOpenPositions;
    ParseFault FFault;
    std::string FFormulaText;
    std::unique_ptr<FormulaNode> FTree;
    std::vector<std::string> FVariableNames;

    // FTree as the steps that Evaluate runs; built at each parse that succeeds.
    FormulaProgram FProgram;
    MessageHandler FMessageHandler;
};

} // namespace slc
