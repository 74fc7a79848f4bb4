// The simulation command of the main window.
#include "umain.h"

void TfrmMain::btnGeneratorClick() {}

void TfrmMain::SimulateSeries() {}
