#pragma once
// A node of a parsed formula; each node owns the subtrees behind its two links.
#include "tokencode.h"
#include <memory>
#include <string>

namespace slc {

struct FormulaNode {
    TokenCode Kind = tcEnd;
    std::string Text;                   // number as written, variable index, or function name
    std::unique_ptr<FormulaNode> Left;  // first operand, argument, or base of a power
    std::unique_ptr<FormulaNode> Right; // second operand or exponent

    FormulaNode() = default;
    FormulaNode(const FormulaNode &) = delete;
    FormulaNode &operator=(const FormulaNode &) = delete;
    // Releases the subtrees without recursing, so a chain of any length can go.
    ~FormulaNode();
};

// A node of kind tcEnd with empty text and empty links.
std::unique_ptr<FormulaNode> NewNode();

// Releases node and everything below it in constant stack space; returns the empty tree so
// that a caller can clear its link in the same step: tree = FreeTree(std::move(tree)).
std::unique_ptr<FormulaNode> FreeTree(std::unique_ptr<FormulaNode> node) noexcept;

} // namespace slc
