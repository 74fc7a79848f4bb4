#pragma once
// The real message boxes and file dialogs of the program.
#include "interaction.h"

class QFileDialog;

namespace slc {

class QtInteraction : public Interaction {
public:
    void ShowError(const QString &text) override;
    void ShowMessage(const QString &text) override;
    QString GetOpenFileName() override;
    QString GetOpenFileName(const QStringList &filters) override;
    QString GetSaveFileName() override;
    QString GetSaveFileName(const QStringList &filters, QString &chosenFilter) override;
    int ExecDialog(QDialog *dialog) override;
    void Beep() override;
    void ShowAbout(const QString &title, const QString &richText,
                   const std::function<void(const QString &)> &followLink) override;
    SaveAnswer AskToSave(const QString &text) override;
};

// Sets up a series file dialog: the one filter "Text files (*.txt)", matching any letter case
// of the extension; default suffix "txt"; an existing file is replaced without a prompt.
void ConfigureSeriesFileDialog(QFileDialog &dialog);

} // namespace slc
