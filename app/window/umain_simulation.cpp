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
    FormulaEvaluator1.SetFormula(cmbPodaci->Text().toStdString());
    FormulaEvaluator1.SetVariables(variables);

    ReplaceSeries(slc::SimulateValues(input, *Random), false);
}
