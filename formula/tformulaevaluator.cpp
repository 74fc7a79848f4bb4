#include "tformulaevaluator.h"
#include "parsefault.h"

namespace slc {

namespace {

std::string AsciiLowerCase(const std::string &text)
{
    std::string lower = text;
    for (char &c : lower) {
        if (c >= 'A' && c <= 'Z')
            c = static_cast<char>(c - 'A' + 'a');
    }
    return lower;
}

} // namespace

TFormulaEvaluator::TFormulaEvaluator()
{
    SetFormula("0");
}

TFormulaEvaluator::~TFormulaEvaluator()
{
    FTree = FreeTree(std::move(FTree));
}

void TFormulaEvaluator::SetMessageHandler(MessageHandler handler)
{
    FMessageHandler = std::move(handler);
}

void TFormulaEvaluator::SetFormula(const std::string &formula)
{
    ParseFormula(AsciiLowerCase(formula));
}

void TFormulaEvaluator::SetVariables(const std::vector<std::string> &names)
{
    FVariableNames = names;
    // Names are bound to their positions while parsing, so the stored text is parsed again.
    const std::string text = FFormulaText;
    ParseFormula(text);
}

void TFormulaEvaluator::ResetParseState()
{
    FError = false;
    FPreviousToken = tcEnd;
    FCurrentToken = tcEnd;
    FScanPos = 1;
    FDepth = 0;
    FTokenStart = 1;
    FOpenPositions.clear();
    FFault = ParseFault();
}

void TFormulaEvaluator::ParseFormula(const std::string &text)
{
    FTree = FreeTree(std::move(FTree));
    FProgram = FormulaProgram();
    FFormulaText = text;
    ResetParseState();
    FTree = ParseExpression(FFormulaText);
    if (FDepth > 0)
        NoteFault(fault::Unclosed, FOpenPositions.empty() ? FScanPos : FOpenPositions.back());
    if ((FDepth != 0 || FError) && FFormulaText.find_first_not_of(' ') == std::string::npos)
        FFault = ParseFault{0, fault::Empty};
    if (FDepth != 0 || FError) {
        // The tree goes first: a failed parse may leave empty links that Evaluate must never see,
        // even when the message handler raises.
        FTree = FreeTree(std::move(FTree));
        if (FMessageHandler)
            FMessageHandler("Error in formula.");
    } else if (FTree) {
        FProgram = FormulaProgram(*FTree);
    }
}

} // namespace slc
