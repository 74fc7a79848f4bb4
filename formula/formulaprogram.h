#pragma once
// A parsed formula as a flat list of steps in the order the tree's walk computes its nodes
// (postfix), so that an evaluation runs down an array instead of walking the tree.
#include "formulanode.h"
#include "numeric/real6.h"

#include <cstddef>
#include <cstdint>
#include <span>
#include <string>
#include <vector>

namespace slc {

struct FormulaStep {
    enum class Action : std::uint8_t {
        Number,     // push the number's value
        Variable,   // push values[Index]
        Function,   // replace the top operand by Kind applied to it
        Operator,   // replace the two top operands by Kind applied to them
        Abort,      // a node with an empty link: the evaluation ends with a silent abort there
    };
    Action What = Action::Abort;
    TokenCode Kind = tcEnd;
    long long Index = -1;
    // A number's value as TextToValue gave it under the separator Separator when the formula was
    // parsed, if it converted then. Under another separator the text is converted again.
    bool Converted = false;
    char Separator = '.';
    Extended Value = 0;
    std::string Text;
};

class FormulaProgram {
public:
    FormulaProgram() = default;
    // The steps of the tree below root (which must not be empty), built without recursion.
    explicit FormulaProgram(const FormulaNode &root);

    // The formula's value for the variables' values, with the same operations in the same order
    // as the walk of the tree, and so the same value or the same error.
    Extended Run(std::span<const Extended> values) const;

private:
    std::vector<FormulaStep> m_steps;
    std::size_t m_deepest = 0;   // the most operands held at once
};

} // namespace slc
