// The main window's side of the details window: opening it, and showing it the series and the
// settings after every change of either.
#include "umain.h"

#include "platform/maskedit.h"
#include "platform/spinedit.h"
#include "app/details/udetalji.h"
#include "app/window/settings.h"

#include <QAction>
#include <QCheckBox>
#include <algorithm>
#include <span>

void TfrmMain::Detaljitestiranja1Click()
{
    if (!frmDetalji) {
        frmDetalji = new TfrmDetalji(this);
        // F1 there opens the manual at the focused control's section too.
        frmDetalji->addAction(Uputstvo1);
        slc::RestoreDetailsSize(*frmDetalji);
    }
    frmDetalji->show();
    frmDetalji->raise();
    frmDetalji->activateWindow();
    // RunCommand fills it once this command is done.
}

void TfrmMain::RefreshDetails()
{
    if (!frmDetalji || !frmDetalji->isVisible())
        return;
    slc::ReportSettings settings;
    settings.run = TestSettings();
    settings.movingAverageK = speK->Value();
    frmDetalji->SetReportSource(SeriesSource());
    frmDetalji->SetReportHistory(SeriesTransformations());
    frmDetalji->ShowReport(SeriesValuesRead(), settings);
}

void TfrmMain::DisconnectDetails()
{
    // As the window goes its controls lose the focus, and a spin edit clamps its text then; what
    // they signal must not reach a window already destroyed down to its QWidget.
    for (const QMetaObject::Connection &connection : m_detailsConnections)
        disconnect(connection);
}

void TfrmMain::ConnectDetails()
{
    // The settings change outside any command, as the user types or ticks.
    // A result computed with other settings is stale as soon as they change.
    for (void (TfrmMain::*refresh)() : {&TfrmMain::RefreshDetails, &TfrmMain::RefreshResultMarks}) {
        for (slc::MaskEdit *alpha : {medtAlfaR, medtAlfaZ})
            m_detailsConnections.push_back(connect(alpha, &QLineEdit::textChanged, this, refresh));
        for (slc::SpinEdit *edit : {medtK, speK})
            m_detailsConnections.push_back(connect(edit, &slc::SpinEdit::TextChanged, this, refresh));
        for (QCheckBox *box : {chbTestTR, chbTestTZ, chbTestCK})
            m_detailsConnections.push_back(connect(box, &QCheckBox::toggled, this, refresh));
    }
}
