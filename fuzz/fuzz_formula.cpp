// Fuzz target: TFormulaEvaluator writing an arbitrary formula and evaluating it at a few t, under
// both decimal separators. A formula either fails to parse, or evaluates to a finite value, or
// raises one of the evaluator's own errors; nothing else may leave it.
#include "formula/tformulaevaluator.h"
#include "fuzzcheck.h"
#include "numeric/errors.h"

#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <string>
#include <string_view>
#include <vector>

namespace {

using slc::Extended;
using slc::TFormulaEvaluator;
using slc::fuzz::Require;

// t = 2i/53 as the simulator gives it (i = 0, 1, 19999), and a negative t.
const Extended Ts[] = {0, 2.0L / 53, 2.0L * 19999 / 53, -1.5L};

const char *const ArithmeticErrors[] = {
    "Floating point division by zero",
    "Invalid floating point operation",
    "Floating point overflow",
    "Unknown variable in formula",
};

// A number literal out of range is refused with its own text, which stands in the formula.
bool IsKnownError(const std::string &text, const std::string &formula)
{
    for (const char *known : ArithmeticErrors) {
        if (text == known)
            return true;
    }
    const std::string suffix = "' is not a valid floating point value";
    if (text.size() <= suffix.size() + 1 || text.front() != '\'' || !text.ends_with(suffix))
        return false;
    const std::string literal = text.substr(1, text.size() - suffix.size() - 1);
    return formula.find(literal) != std::string::npos;
}

// The value's bits in hexadecimal (no separator in it), or the error text.
std::string Outcome(const TFormulaEvaluator &e, Extended t, bool parsed, std::string_view input)
{
    try {
        const Extended value = e.Evaluate(std::span<const Extended>(&t, 1));
        Require(parsed, "a formula that did not parse evaluated", input);
        Require(std::isfinite(value), "a value that is not finite", input);
        std::uint64_t significand = 0;
        std::uint16_t signExponent = 0;
        std::memcpy(&significand, &value, 8);
        std::memcpy(&signExponent, reinterpret_cast<const char *>(&value) + 8, 2);
        char bits[32];
        std::snprintf(bits, sizeof bits, "%04x%016llx", unsigned{signExponent},
                      static_cast<unsigned long long>(significand));
        return bits;
    } catch (const slc::EAbort &) {
        Require(!parsed, "a formula that parsed aborted its evaluation", input);
        return "silent abort";
    } catch (const slc::Error &error) {
        Require(parsed, "a formula that did not parse raised an error", input);
        Require(IsKnownError(error.what(), e.Formula()),
                std::string("an error of no known text: ") + error.what(), input);
        return error.what();
    }
}

std::string AsciiLowerCase(std::string_view text)
{
    std::string lower(text);
    for (char &c : lower) {
        if (c >= 'A' && c <= 'Z')
            c = static_cast<char>(c - 'A' + 'a');
    }
    return lower;
}

int Nesting(std::string_view formula)
{
    int depth = 0, deepest = 0;
    for (char c : formula) {
        depth += c == '(' ? 1 : c == ')' ? -1 : 0;
        deepest = std::max(deepest, depth);
    }
    return deepest;
}

struct Written {
    bool Parsed = false;
    std::vector<std::string> Outcomes;
};

// Writes `formula` to a new evaluator over the variable t, checks the write, and evaluates.
Written WriteAndEvaluate(const std::string &formula, std::string_view input)
{
    TFormulaEvaluator e;
    int messages = 0;
    e.SetMessageHandler([&](const std::string &message) {
        Require(message == "Error in formula.", "message text: " + message, input);
        ++messages;
    });
    e.SetVariables({"t"});
    e.SetFormula(formula);
    Require(e.Formula() == AsciiLowerCase(formula), "the formula is not kept in lower case", input);
    Require(messages <= 1, "more than one message for one write", input);
    Written w;
    w.Parsed = messages == 0;
    for (const Extended t : Ts)
        w.Outcomes.push_back(Outcome(e, t, w.Parsed, input));

    // Writing the variables parses again, to the same tree and one more message on failure.
    e.SetVariables({"t"});
    Require(messages == (w.Parsed ? 0 : 2), "the second parse disagrees with the first", input);
    for (std::size_t i = 0; i < std::size(Ts); ++i)
        Require(Outcome(e, Ts[i], w.Parsed, input) == w.Outcomes[i], "a second parse evaluates differently", input);
    return w;
}

Written CheckFormula(const std::string &formula, std::string_view input)
{
    const Written w = WriteAndEvaluate(formula, input);
    // A formula in parentheses is the same formula while the nesting limit is not reached;
    // counting every "(" overestimates the depth, which only skips the check.
    if (w.Parsed && Nesting(formula) < 255) {
        const Written enclosed = WriteAndEvaluate("(" + formula + ")", input);
        Require(enclosed.Parsed, "the formula fails in parentheses", input);
        Require(enclosed.Outcomes == w.Outcomes, "the formula in parentheses evaluates differently", input);
    }
    return w;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size)
{
    const std::string_view input(reinterpret_cast<const char *>(data), size);
    const std::string formula(input);

    slc::SetDecimalSeparator('.');
    const Written point = CheckFormula(formula, input);
    // The formula typed under the other separator means the same; only a conversion error's
    // quoted literal shows the separator.
    slc::SetDecimalSeparator(',');
    const Written comma = CheckFormula(slc::fuzz::SwapSeparators(formula), input);
    CheckFormula(formula, input);
    slc::SetDecimalSeparator('.');
    Require(point.Parsed == comma.Parsed, "the separators disagree on the parse", input);
    for (std::size_t i = 0; i < std::size(Ts); ++i) {
        Require(slc::fuzz::SwapSeparators(comma.Outcomes[i]) == point.Outcomes[i],
                "the separators disagree: " + point.Outcomes[i] + " against " + comma.Outcomes[i], input);
    }
    return 0;
}
