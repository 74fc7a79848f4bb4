/*
 * Plays the user from queues filled beforehand: a call that needs an answer takes the front one,
 * and what was shown or answered is appended to one event list, from which the query methods pick
 * by kind. The constructor puts the object in force and the destructor puts back the one before
 * it, so nested objects must end in the reverse order of their creation.
 */
#include "fakeinteraction.h"

#include <QDialog>
#include <algorithm>
#include <utility>

namespace slc {

FakeInteraction::FakeInteraction() : m_previous(Interaction::SetCurrent(this)) {}

FakeInteraction::~FakeInteraction()
{
    Interaction::SetCurrent(m_previous);
}

void FakeInteraction::ShowError(const QString &text)
{
    // The callback runs before the event is recorded, so Errors() called inside it does not list
    // this box yet.
    if (onError)
        onError(text);
    events.push_back({Kind::Error, text});
}

void FakeInteraction::ShowMessage(const QString &text)
{
    events.push_back({Kind::Message, text});
}

namespace {
QString TakeFront(std::deque<QString> &answers)
{
    if (answers.empty())
        return QString();
    QString answer = answers.front();
    answers.pop_front();
    return answer;
}
} // namespace

QString FakeInteraction::GetOpenFileName()
{
    QString name = TakeFront(openFileNames);
    events.push_back({Kind::OpenFile, name});
    return name;
}

QString FakeInteraction::GetOpenFileName(const QStringList &filters)
{
    // The plain overload takes the name and records the event, so one dialog leaves one event.
    offeredFilters = filters;
    return GetOpenFileName();
}

QString FakeInteraction::GetSaveFileName()
{
    QString name = TakeFront(saveFileNames);
    events.push_back({Kind::SaveFile, name});
    return name;
}

QString FakeInteraction::GetSaveFileName(const QStringList &filters, QString &chosenFilter)
{
    offeredFilters = filters;
    const QString filter = TakeFront(saveFilters);
    // value(0) gives an empty string when no filters are offered, where indexing would be out of
    // range.
    chosenFilter = filter.isEmpty() ? filters.value(0) : filter;
    return GetSaveFileName();
}

int FakeInteraction::ExecDialog(QDialog *dialog)
{
    // Recorded before the answer runs, so events the answer causes come after this one.
    events.push_back({Kind::Dialog, dialog->objectName()});
    if (dialogAnswers.empty())
        return QDialog::Rejected;
    // The answer leaves the queue before it is called, so a dialog opened inside it takes the next
    // one.
    auto answer = std::move(dialogAnswers.front());
    dialogAnswers.pop_front();
    return answer(dialog);
}

void FakeInteraction::Beep()
{
    events.push_back({Kind::Beep, QString()});
}

void FakeInteraction::ShowAbout(const QString &title, const QString &richText,
                                const std::function<void(const QString &)> &followLink)
{
    events.push_back({Kind::About, title + QLatin1Char('\n') + richText});
    // The link is cleared before it is followed, so it serves one about box even if followLink
    // opens another.
    const QString link = std::exchange(aboutLink, QString());
    if (!link.isEmpty() && followLink)
        followLink(link);
}

SaveAnswer FakeInteraction::AskToSave(const QString &text)
{
    events.push_back({Kind::Question, text});
    if (saveAnswers.empty())
        return SaveAnswer::Cancel;
    const SaveAnswer answer = saveAnswers.front();
    saveAnswers.pop_front();
    return answer;
}

std::vector<QString> FakeInteraction::Questions() const
{
    return Texts(Kind::Question);
}

std::vector<QString> FakeInteraction::Texts(Kind kind) const
{
    std::vector<QString> texts;
    for (const Event &event : events)
        if (event.kind == kind)
            texts.push_back(event.text);
    return texts;
}

std::vector<QString> FakeInteraction::Errors() const
{
    return Texts(Kind::Error);
}

std::vector<QString> FakeInteraction::Messages() const
{
    return Texts(Kind::Message);
}

std::vector<QString> FakeInteraction::Abouts() const
{
    return Texts(Kind::About);
}

int FakeInteraction::Beeps() const
{
    return int(std::count_if(events.begin(), events.end(),
                             [](const Event &event) { return event.kind == Kind::Beep; }));
}

} // namespace slc
