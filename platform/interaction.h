#pragma once
// The one seam for every modal interaction with the user, so tests can script the answers.
#include <QString>
#include <QStringList>
#include <functional>

class QDialog;
class QWidget;

namespace slc {

// The answers to the question before work is lost.
enum class SaveAnswer { Save, DontSave, Cancel };

class Interaction {
public:
    virtual ~Interaction() = default;

    // The error box: error icon, one OK button, the caption "Slucajnost"; text as shown.
    virtual void ShowError(const QString &text) = 0;
    // The plain message box: no icon, one OK button.
    virtual void ShowMessage(const QString &text) = 0;
    // The series file dialogs; an empty name means the user cancelled.
    virtual QString GetOpenFileName() = 0;
    // An open dialog offering `filters` ("Tabele (*.csv ...)", ...), the first chosen at start.
    virtual QString GetOpenFileName(const QStringList &filters) = 0;
    virtual QString GetSaveFileName() = 0;
    // A save dialog offering `filters` ("PNG slika (*.png)", ...), the first chosen at start; the
    // filter the user chose is written to `chosenFilter`. An empty name means the user cancelled.
    virtual QString GetSaveFileName(const QStringList &filters, QString &chosenFilter) = 0;
    // Runs a modal dialog and returns its result (QDialog::Accepted or QDialog::Rejected).
    virtual int ExecDialog(QDialog *dialog) = 0;
    // The refusal sound of an input control.
    virtual void Beep() = 0;
    // The box "O programu": `title` as its caption, `richText` with links; a link the user
    // follows closes the box, then `followLink` gets its target.
    virtual void ShowAbout(const QString &title, const QString &richText,
                           const std::function<void(const QString &)> &followLink) = 0;
    // The question before unsaved work would be lost: question icon, the buttons "Snimi",
    // "Ne snimaj" and "Otkazi"; Esc and the close box cancel.
    virtual SaveAnswer AskToSave(const QString &text) = 0;

    // The interaction in force: the real Qt one unless a test has put its own in place.
    static Interaction &Current();
    // nullptr puts the real Qt interaction back. Returns the one installed before (or nullptr).
    static Interaction *SetCurrent(Interaction *interaction);
};

// What a save dialog with filters asks for: the file's name and its format, an index into
// `extensions` (each filter's extension without the dot, in the order of `filters`). The file's
// own extension picks the format when it is one of them, letter case aside; otherwise the
// filter chosen does (the first when it is none of them), and a name without any extension
// gets the format's.
struct SaveTarget {
    QString fileName;
    qsizetype format = 0;
};
SaveTarget SaveTargetFor(const QString &fileName, const QString &chosenFilter,
                         const QStringList &filters, const QStringList &extensions);

// Caption of the program's message boxes.
QString ApplicationTitle();

} // namespace slc
