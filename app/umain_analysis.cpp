// The analysis commands of the main window: the test run and the moving average.
#include "umain.h"

void TfrmMain::btnTestirajClick() {}

void TfrmMain::btnSredineClick() {}

slc::Real6 TfrmMain::SeriesMean() { return slc::Real6(); }

slc::Real6 TfrmMain::TurningPointStatistic() { return slc::Real6(); }

slc::Real6 TfrmMain::RiseStatistic() { return slc::Real6(); }

slc::Real6 TfrmMain::CyclicCorrelation(std::uint16_t) { return slc::Real6(); }

void TfrmMain::MovingAverage(std::uint16_t) {}
