#pragma once
// What an evaluation gave, as text: the exact bits of the value in hexadecimal, or the error.
#include "formula/tformulaevaluator.h"
#include "numeric/errors.h"
#include <cstdio>
#include <string>
#include <typeinfo>
#include <vector>

namespace slc {

inline std::string ValueOutcome(Extended value)
{
    char buffer[64];
    std::snprintf(buffer, sizeof buffer, "%La", value);
    return buffer;
}

inline std::string ErrorOutcome(const std::string &text)
{
    return "error: " + text;
}

inline std::string EvaluationOutcome(const TFormulaEvaluator &e, const std::vector<Extended> &values)
{
    try {
        return ValueOutcome(e.Evaluate(values));
    } catch (const EAbort &) {
        return "silent abort";
    } catch (const Error &error) {
        return ErrorOutcome(error.what());
    }
}

} // namespace slc
