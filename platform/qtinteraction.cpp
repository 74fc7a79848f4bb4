/*
 * Builds each message box and file dialog on the stack with the active window as its parent and
 * runs it modally, so an answer is known when the method returns. ShowError and ShowMessage share
 * ShowBox. The file methods without filters share RunFileDialog and the series setup, while the
 * overloads with filters set up their own dialog. A cancelled file dialog gives an empty string,
 * which the caller has to test for before using the name.
 */
#include "qtinteraction.h"

#include <QApplication>
#include <QDialog>
#include <QDir>
#include <QFileDialog>
#include <QLabel>
#include <QMessageBox>
#include <QPushButton>
#include <QSortFilterProxyModel>

namespace slc {

namespace {

void ShowBox(QMessageBox::Icon icon, const QString &text)
{
    // The title and icon are set explicitly: QMessageBox would otherwise take the
    // application's window icon and display name.
    QMessageBox box(icon, ApplicationTitle(), text, QMessageBox::Ok, QApplication::activeWindow());
    // The default format guesses, and would take a text holding something like "<b>" for markup
    // and hide part of it.
    box.setTextFormat(Qt::PlainText);
    box.exec();
}

// An empty directory leaves the starting folder to Qt.
QString RunFileDialog(QFileDialog::AcceptMode mode, const QString &directory)
{
    QFileDialog dialog(QApplication::activeWindow(), QString(), directory);
    dialog.setAcceptMode(mode);
    // A name for a file that does not exist is accepted; opening it fails later with a message.
    dialog.setFileMode(QFileDialog::AnyFile);
    ConfigureSeriesFileDialog(dialog);
    // The list is tested too, since constFirst() on an empty list is undefined.
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty())
        return QString();
    return dialog.selectedFiles().constFirst();
}

} // namespace

void ConfigureSeriesFileDialog(QFileDialog &dialog)
{
    // Qt's own dialog, so the matching below is ours and the same on every desktop.
    dialog.setOption(QFileDialog::DontUseNativeDialog, true);
    // Qt asks nothing before an existing file is chosen for saving, so any question about
    // replacing it is the caller's.
    dialog.setOption(QFileDialog::DontConfirmOverwrite, true);
    dialog.setNameFilter(QStringLiteral("Text files (*.txt)"));
    // Added only to a name typed without an extension: "a" comes back as "a.txt".
    dialog.setDefaultSuffix(QStringLiteral("txt"));
    // File names are case-sensitive here; the pattern must still match "A.TXT" and "a.txt".
    dialog.setFilter(dialog.filter() & ~QDir::CaseSensitive);
}

void QtInteraction::ShowError(const QString &text)
{
    ShowBox(QMessageBox::Critical, text);
}

void QtInteraction::ShowMessage(const QString &text)
{
    ShowBox(QMessageBox::NoIcon, text);
}

QString QtInteraction::GetOpenFileName()
{
    return RunFileDialog(QFileDialog::AcceptOpen, QDir::currentPath());
}

QString QtInteraction::GetOpenFileName(const QStringList &filters)
{
    QFileDialog dialog(QApplication::activeWindow(), QString(), QDir::currentPath());
    dialog.setOption(QFileDialog::DontUseNativeDialog, true);
    dialog.setAcceptMode(QFileDialog::AcceptOpen);
    // Unlike the overload without filters, this one accepts only a file that exists.
    dialog.setFileMode(QFileDialog::ExistingFile);
    dialog.setNameFilters(filters);
    dialog.setFilter(dialog.filter() & ~QDir::CaseSensitive);
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty())
        return QString();
    return dialog.selectedFiles().constFirst();
}

QString QtInteraction::GetSaveFileName()
{
    return RunFileDialog(QFileDialog::AcceptSave, QString());
}

// chosenFilter is written only when the dialog is accepted; after a cancel it keeps the caller's
// value. Overwriting is confirmed by Qt here, because DontConfirmOverwrite is not set.
QString QtInteraction::GetSaveFileName(const QStringList &filters, QString &chosenFilter)
{
    QFileDialog dialog(QApplication::activeWindow());
    dialog.setOption(QFileDialog::DontUseNativeDialog, true);
    dialog.setAcceptMode(QFileDialog::AcceptSave);
    dialog.setFileMode(QFileDialog::AnyFile);
    dialog.setNameFilters(filters);
    dialog.setFilter(dialog.filter() & ~QDir::CaseSensitive);
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty())
        return QString();
    chosenFilter = dialog.selectedNameFilter();
    return dialog.selectedFiles().constFirst();
}

// The dialog stays the caller's: it is run here but not deleted.
int QtInteraction::ExecDialog(QDialog *dialog)
{
    return dialog->exec();
}

void QtInteraction::Beep()
{
    QApplication::beep();
}

void QtInteraction::ShowAbout(const QString &title, const QString &richText,
                              const std::function<void(const QString &)> &followLink)
{
    QMessageBox box(QMessageBox::NoIcon, title, richText, QMessageBox::Ok,
                    QApplication::activeWindow());
    box.setTextFormat(Qt::RichText);
    box.setIconPixmap(QApplication::windowIcon().pixmap(64, 64));
    box.setTextInteractionFlags(Qt::TextBrowserInteraction);
    // The link leads into the program (its manual), not to a browser.
    QString followed;
    // The label is found by the object name QMessageBox gives it inside Qt; were it not found,
    // followed would stay empty and followLink would not be called.
    if (auto *label = box.findChild<QLabel *>(QStringLiteral("qt_msgbox_label"))) {
        // A QLabel that opens links itself does not emit linkActivated, so this must be off for
        // the handler below to run.
        label->setOpenExternalLinks(false);
        QObject::connect(label, &QLabel::linkActivated, &box, [&box, &followed](const QString &link) {
            followed = link;
            box.accept();
        });
    }
    box.exec();
    // The callback runs after the box has closed, so what it opens does not sit under a modal box.
    // An empty std::function would throw when called, hence the second test.
    if (!followed.isEmpty() && followLink)
        followLink(followed);
}

SaveAnswer QtInteraction::AskToSave(const QString &text)
{
    QMessageBox box(QMessageBox::Question, ApplicationTitle(), text, QMessageBox::NoButton,
                    QApplication::activeWindow());
    box.setTextFormat(Qt::PlainText);
    QPushButton *save = box.addButton(QCoreApplication::translate("slc::QtInteraction", "Snimi"),
                                      QMessageBox::AcceptRole);
    QPushButton *discard = box.addButton(
        QCoreApplication::translate("slc::QtInteraction", "Ne snimaj"), QMessageBox::DestructiveRole);
    QPushButton *cancel = box.addButton(QCoreApplication::translate("slc::QtInteraction", "Otkazi"),
                                        QMessageBox::RejectRole);
    box.setDefaultButton(save);
    // Escape and the window's close button then count as a press of cancel.
    box.setEscapeButton(cancel);
    box.exec();
    if (box.clickedButton() == save)
        return SaveAnswer::Save;
    if (box.clickedButton() == discard)
        return SaveAnswer::DontSave;
    // Whatever is neither save nor discard ends here, so an unclear answer does not lose the
    // user's work.
    return SaveAnswer::Cancel;
}

} // namespace slc
