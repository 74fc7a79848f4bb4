#pragma once
// The values of the formula's node kinds in extended precision, with faults raised as errors:
// what both the evaluation and its tests compute a node with.
#include "tokencode.h"
#include "numeric/real6.h"

#include <span>
#include <string>

namespace slc::formula {

// A function or the negation applied to its argument; another kind raises EAbort.
Extended FunctionValue(TokenCode kind, Extended x);

// An operator applied to its two operands, the power included; another kind raises EAbort.
Extended OperatorValue(TokenCode kind, Extended left, Extended right);

// The variable's position as its node's text gives it, -1 when the text holds none.
long long VariableIndex(const std::string &indexText);

// values[index], or Error "Unknown variable in formula" when there is no such value.
Extended VariableValue(long long index, std::span<const Extended> values);

} // namespace slc::formula
