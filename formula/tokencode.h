#pragma once
// The formula's token codes, which are also the kinds of the nodes of a parsed formula.
#include <cstdint>

namespace slc {

enum TokenCode : std::uint32_t {
    tcEnd = 0,
    tcOpen = 1,
    tcClose = 2,
    tcPlus = 3,
    tcMinus = 4,
    tcTimes = 5,
    tcDivide = 6,
    tcNumber = 7,
    tcVariable = 8,
    tcNegate = 9,       // a node kind only: the tokenizer never produces it
    tcCos = 10,
    tcSin = 11,
    tcTg = 12,
    tcCtg = 13,
    tcAbs = 14,
    tcSgn = 15,
    tcSqrt = 16,
    tcLn = 17,
    tcExp = 18,
    tcArcsin = 19,
    tcArccos = 20,
    tcArctg = 21,
    tcArcctg = 22,
    tcSh = 23,
    tcCh = 24,
    tcTh = 25,
    tcCth = 26,
    tcHeaviside = 27,
    // 28 to 30 are not assigned.
    tcPower = 31,
};

// A sign may head an operand only where nothing stands before it: at the start of the text or
// right after "(".
constexpr bool StartsOperand(TokenCode previous)
{
    return previous == tcEnd || previous == tcOpen;
}

constexpr bool IsFunctionCode(TokenCode code)
{
    return code >= tcCos && code <= tcHeaviside;
}

} // namespace slc
