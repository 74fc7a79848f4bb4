#pragma once
// Why a formula did not parse, in words a user reads in the status line (TFormulaEvaluator's
// LastFault). Each is one marked text of the context "formula".
#include "numeric/translatable.h"

#include <string_view>

namespace slc::fault {

inline constexpr std::string_view Operator = SLC_TR_NOOP("formula", "ocekuje se operator");
inline constexpr std::string_view Operand =
    SLC_TR_NOOP("formula", "ocekuje se broj, promenljiva, funkcija ili zagrada");
inline constexpr std::string_view FunctionParenthesis =
    SLC_TR_NOOP("formula", "posle imena funkcije ocekuje se zagrada");
inline constexpr std::string_view Exponent =
    SLC_TR_NOOP("formula", "posle ^ ocekuje se broj ili promenljiva");
inline constexpr std::string_view ExponentClose =
    SLC_TR_NOOP("formula", "ocekuje se zatvorena zagrada");
inline constexpr std::string_view Unclosed = SLC_TR_NOOP("formula", "zagrada nije zatvorena");
inline constexpr std::string_view Unopened =
    SLC_TR_NOOP("formula", "zatvorena zagrada bez otvorene");
inline constexpr std::string_view Character = SLC_TR_NOOP("formula", "nepoznat znak");
inline constexpr std::string_view Number = SLC_TR_NOOP("formula", "pogresno napisan broj");
inline constexpr std::string_view TooDeep = SLC_TR_NOOP("formula", "previse ugnezdenih zagrada");
inline constexpr std::string_view Empty = SLC_TR_NOOP("formula", "formula je prazna");

} // namespace slc::fault
