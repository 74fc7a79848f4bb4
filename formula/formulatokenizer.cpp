// The tokenizer of TFormulaEvaluator: one token per call, names bound to variable positions.
#include "tformulaevaluator.h"
#include "parsefault.h"
#include "numeric/conversions.h"
#include "numeric/errors.h"
#include <array>
#include <string_view>

namespace slc {

namespace {

struct FunctionName {
    std::string_view Name;
    TokenCode Code;
};

// In the order in which an identifier is compared with them.
constexpr std::array<FunctionName, 20> FunctionNames = {{
    {"cos", tcCos}, {"sin", tcSin}, {"tg", tcTg}, {"ctg", tcCtg}, {"abs", tcAbs},
    {"sgn", tcSgn}, {"sign", tcSgn}, {"sqrt", tcSqrt}, {"ln", tcLn}, {"exp", tcExp},
    {"arcsin", tcArcsin}, {"arccos", tcArccos}, {"arctg", tcArctg}, {"arcctg", tcArcctg},
    {"sh", tcSh}, {"ch", tcCh}, {"th", tcTh}, {"cth", tcCth},
    {"heaviside", tcHeaviside}, {"h", tcHeaviside},
}};

bool IsLetter(char c)
{
    return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || c == '_';
}

char AsciiLower(char c)
{
    return (c >= 'A' && c <= 'Z') ? static_cast<char>(c - 'A' + 'a') : c;
}

bool SameTextIgnoringCase(std::string_view a, std::string_view b)
{
    if (a.size() != b.size())
        return false;
    for (std::size_t i = 0; i < a.size(); ++i) {
        if (AsciiLower(a[i]) != AsciiLower(b[i]))
            return false;
    }
    return true;
}

} // namespace

void TFormulaEvaluator::FormulaError(const std::string &msg)
{
    FError = true;
    throw ESyntax(msg);
}

void TFormulaEvaluator::NoteFault(std::string_view reason, std::int32_t bytePosition)
{
    // Every byte outside ASCII is a fault of its own, so up to the first fault a byte is a
    // character and the position is the one a user counts.
    if (FFault.Reason.empty())
        FFault = ParseFault{bytePosition, reason};
}

void TFormulaEvaluator::ScanNumber(const std::string &source, std::string &numberText)
{
    numberText.clear();
    const auto length = static_cast<std::int32_t>(source.size());
    auto atEnd = [&] { return FScanPos > length; };
    auto current = [&] { return source[FScanPos - 1]; };
    auto take = [&] { numberText += current(); ++FScanPos; };
    auto takeDigits = [&] { while (!atEnd() && IsDigit(current())) take(); };
    auto wrongNumber = [&] {
        NoteFault(fault::Number, FScanPos);
        FormulaError("Wrong number.");
    };
    auto requireDigit = [&] { if (atEnd() || !IsDigit(current())) wrongNumber(); };

    // A malformed number ends here with what was taken; FError makes the whole formula fail.
    try {
        takeDigits();
        if (atEnd())
            return;
        if (current() == DecimalSeparator()) {
            take();
            requireDigit();
            takeDigits();
        }
        if (atEnd())
            return;
        if (current() == 'e' || current() == 'E') {
            take();
            if (atEnd())
                wrongNumber();
            if (current() == '+' || current() == '-')
                take();
            requireDigit();
            takeDigits();
        }
    } catch (const ESyntax &) {
    }
}

void TFormulaEvaluator::NextToken(const std::string &source, TokenCode &code, std::string &tokenText)
{
    tokenText.clear();
    const auto length = static_cast<std::int32_t>(source.size());
    while (FScanPos <= length && source[FScanPos - 1] == ' ')
        ++FScanPos;
    FTokenStart = FScanPos;
    if (FScanPos > length) {
        code = tcEnd;
        return;
    }

    const char c = source[FScanPos - 1];
    switch (c) {
    case '(': code = tcOpen; ++FScanPos; break;
    case ')': code = tcClose; ++FScanPos; break;
    case '+': code = tcPlus; ++FScanPos; break;
    case '*': code = tcTimes; ++FScanPos; break;
    case '/': code = tcDivide; ++FScanPos; break;
    case '^': code = tcPower; ++FScanPos; break;
    case '-':
        ++FScanPos;
        // A minus that opens the text or follows "(" belongs to the number right behind it.
        if (FScanPos <= length && IsDigit(source[FScanPos - 1]) && StartsOperand(FCurrentToken)) {
            ScanNumber(source, tokenText);
            tokenText.insert(0, 1, '-');
            code = tcNumber;
        } else {
            code = tcMinus;
        }
        break;
    default:
        if (IsDigit(c)) {
            ScanNumber(source, tokenText);
            code = tcNumber;
        } else if (IsLetter(c)) {
            const std::int32_t start = FScanPos;
            while (FScanPos <= length && (IsLetter(source[FScanPos - 1]) || IsDigit(source[FScanPos - 1])))
                ++FScanPos;
            tokenText = source.substr(start - 1, FScanPos - start);
            code = tcVariable;
            for (const FunctionName &f : FunctionNames) {
                if (tokenText == f.Name) {
                    code = f.Code;
                    break;
                }
            }
            if (code == tcVariable) {
                int index = -1;
                for (std::size_t i = 0; i < FVariableNames.size(); ++i) {
                    if (SameTextIgnoringCase(FVariableNames[i], tokenText)) {
                        index = static_cast<int>(i);
                        break;
                    }
                }
                tokenText = std::to_string(index);
            }
        } else {
            // A character that no rule covers: stepped over without a token of its own, the
            // caller's code unchanged, and the formula fails wherever it stands.
            FError = true;
            NoteFault(fault::Character, FScanPos);
            ++FScanPos;
        }
        break;
    }
    FPreviousToken = FCurrentToken;
    FCurrentToken = code;
}

} // namespace slc
