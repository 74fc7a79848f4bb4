// The simulation command of the main window.
#include "umain.h"

#include "platform/modelcombobox.h"
#include "platform/spinedit.h"
#include "simulation/simulator.h"
#include "app/window/statusline.h"

#include <QPlainTextEdit>

void TfrmMain::btnGeneratorClick()
{
    // The old series and its moving average give way only to a simulation that has run to its
    // end, so SimulateSeries replaces both stores itself.
    m_failureStatus = slc::SimulationFailedStatus();
    RunSeriesStep(tr("simulaciju"), SeriesOrigin::Generated, [this] {
        SimulateSeries();
        EnableAnalysis();
    });
    const QString simulated = slc::SimulatedStatus(SeriesLength, cmbPodaci->Text());
    RecordOrigin(simulated);
    SetSeriesStatus(simulated);
}

void TfrmMain::SimulateSeries()
{
    slc::SimulationInput input;
    input.n = static_cast<std::uint16_t>(speOBIM->Value());
    input.modelIndex = cmbPodaci->ItemIndex();
    input.noiseLevel = [this] { return speSum->Value(); };
    input.formula = [this](slc::Extended t) {
        const slc::Extended values[] = {t};
        return FormulaEvaluator1.Evaluate(values);
    };

    // The formula and its variable list are written for every model, so the captions of the
    // built-in models are parsed too; they parse as names without a message.
    std::vector<std::string> variables;
    for (const QString &line : MemoVars->toPlainText().split(QLatin1Char('\n')))
        variables.push_back(line.toStdString());
    Random->SeedFromClock();
    // A built-in model's formula is its caption in the source language, whatever the box shows.
    const int model = cmbPodaci->ItemIndex();
    FormulaEvaluator1.SetFormula(model >= 0 && std::size_t(model) < slc::kModelCaptions.size()
                                     ? std::string(slc::kModelCaptions[std::size_t(model)])
                                     : cmbPodaci->Text().toStdString());
    FormulaEvaluator1.SetVariables(variables);
    // The box said only "Error in formula."; the status line says where and why.
    if (const auto &fault = FormulaEvaluator1.LastFault(); !fault.Reason.empty())
        m_failureStatus = slc::FormulaFaultStatus(fault.Position, FormulaEvaluator1.Formula().size(),
                                                  fault.Reason);

    ReplaceSeries(slc::SimulateValues(input, *Random), false);
}
