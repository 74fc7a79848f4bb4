#include "formulanode.h"

namespace slc {

FormulaNode::~FormulaNode()
{
    FreeTree(std::move(Left));
    FreeTree(std::move(Right));
}

std::unique_ptr<FormulaNode> NewNode()
{
    return std::make_unique<FormulaNode>();
}

std::unique_ptr<FormulaNode> FreeTree(std::unique_ptr<FormulaNode> node) noexcept
{
    // Rotating each left child up turns the tree into a right-leaning list; a node is
    // destroyed only once both of its links are empty, so no destructor recurses.
    while (node) {
        if (node->Left) {
            std::unique_ptr<FormulaNode> left = std::move(node->Left);
            node->Left = std::move(left->Right);
            left->Right = std::move(node);
            node = std::move(left);
        } else {
            std::unique_ptr<FormulaNode> right = std::move(node->Right);
            node = std::move(right);
        }
    }
    return nullptr;
}

} // namespace slc
