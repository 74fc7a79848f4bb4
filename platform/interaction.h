#pragma once
// The one seam for every modal interaction with the user, so tests can script the answers.
#include <QString>
#include <QStringList>

class QDialog;
class QWidget;

namespace slc {

class Interaction {
public:
    virtual ~Interaction() = default;

    // The error box: error icon, one OK button, the caption "Slucajnost"; text as shown.
    virtual void ShowError(const QString &text) = 0;
    // The plain message box: no icon, one OK button.
    virtual void ShowMessage(const QString &text) = 0;
    // The series file dialogs; an empty name means the user cancelled.
    virtual QString GetOpenFileName() = 0;
    virtual QString GetSaveFileName() = 0;
    // A save dialog offering `filters` ("PNG slika (*.png)", ...), the first chosen at start; the
    // filter the user chose is written to `chosenFilter`. An empty name means the user cancelled.
    virtual QString GetSaveFileName(const QStringList &filters, QString &chosenFilter) = 0;
    // Runs a modal dialog and returns its result (QDialog::Accepted or QDialog::Rejected).
    virtual int ExecDialog(QDialog *dialog) = 0;
    // The refusal sound of an input control.
    virtual void Beep() = 0;

    // The interaction in force: the real Qt one unless a test has put its own in place.
    static Interaction &Current();
    // nullptr puts the real Qt interaction back. Returns the one installed before (or nullptr).
    static Interaction *SetCurrent(Interaction *interaction);
};

// Caption of the program's message boxes.
QString ApplicationTitle();

} // namespace slc
