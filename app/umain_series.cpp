// The series commands of the main window: new series, edit, open and save.
#include "umain.h"

void TfrmMain::btnNewClick() {}

void TfrmMain::btnShowClick() {}

void TfrmMain::btnLoadClick() {}

void TfrmMain::btnSaveClick() {}

void TfrmMain::LoadSeriesFromGrid() {}
