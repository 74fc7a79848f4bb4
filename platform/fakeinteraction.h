#pragma once
// A scripted stand-in for the user at every modal interaction; records what was shown.
#include "interaction.h"

#include <QString>
#include <deque>
#include <functional>
#include <vector>

namespace slc {

class FakeInteraction : public Interaction {
public:
    enum class Kind { Error, Message, OpenFile, SaveFile, Dialog, Beep, About, Question };
    struct Event {
        Kind kind;
        // The message, the file name answered, the dialog's objectName(), or the about box's
        // title, a line break and its text.
        QString text;
        bool operator==(const Event &) const = default;
    };

    // Puts itself in force for its lifetime and restores the previous interaction after.
    FakeInteraction();
    ~FakeInteraction() override;
    FakeInteraction(const FakeInteraction &) = delete;
    FakeInteraction &operator=(const FakeInteraction &) = delete;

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

    // Answers, used in order; when a queue is empty the user cancels.
    std::deque<QString> openFileNames;
    std::deque<QString> saveFileNames;
    // The filter chosen in a save dialog with filters, used in order; the first offered otherwise.
    std::deque<QString> saveFilters;
    // The filters offered by the last open or save dialog with filters.
    QStringList offeredFilters;
    // Each answer may fill in the dialog before returning its result.
    std::deque<std::function<int(QDialog *)>> dialogAnswers;

    // The link the user follows in the next about box; empty: the user presses OK.
    QString aboutLink;
    // The answers to the questions before work is lost, used in order; when none is left the
    // user cancels.
    std::deque<SaveAnswer> saveAnswers;
    // The texts of the questions asked, in order.
    std::vector<QString> Questions() const;

    // Called as each error box opens, to look at the window the user sees behind it.
    std::function<void(const QString &)> onError;

    std::vector<Event> events;
    // The texts of the error boxes shown, in order.
    std::vector<QString> Errors() const;
    std::vector<QString> Messages() const;
    // Each about box shown: its title, a line break, its text.
    std::vector<QString> Abouts() const;
    int Beeps() const;
    void Clear() { events.clear(); }

private:
    std::vector<QString> Texts(Kind kind) const;
    Interaction *m_previous;
};

} // namespace slc
