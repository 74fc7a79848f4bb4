#pragma once
// Test access to the parse state of TFormulaEvaluator, and a compact printed form of its trees.
#include "formula/tformulaevaluator.h"
#include <string>
#include <vector>

namespace slc {

// Kind names by code; "#i" for the variable of index i, the text for a number, "_" for an empty link.
std::string TokenCodeName(TokenCode code);
std::string TreeText(const FormulaNode *node);

class FormulaEvaluatorProbe {
public:
    struct ParseResult {
        std::string Tree;
        std::int32_t Depth;
        bool Error;
    };

    // Every token of text as "code" or "code:text", up to the first tcEnd past the text's end.
    struct TokenResult {
        std::string Tokens;
        bool Error;
    };
    static TokenResult Tokens(const std::string &text, const std::vector<std::string> &variables);

    // NextToken called exactly `calls` times, with the tokenizer fields after each call.
    static std::vector<std::string> TokenizerStates(const std::string &text, int calls);

    // Parses text as it stands, without the set-up's discarding of a failed tree.
    static ParseResult Parse(const std::string &text, const std::vector<std::string> &variables);

    // The parse state that the last write of Formula or Variables left behind.
    static std::int32_t Depth(const TFormulaEvaluator &e) { return e.FDepth; }
    static bool Error(const TFormulaEvaluator &e) { return e.FError; }
    static const FormulaNode *Tree(const TFormulaEvaluator &e) { return e.FTree.get(); }
};

} // namespace slc
