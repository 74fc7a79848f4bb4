#include "maskedit.h"
#include "errorhandler.h"

#include <QFocusEvent>
#include <QKeyEvent>

namespace slc {

MaskEdit::MaskEdit(int digits, QWidget *parent) : QLineEdit(parent)
{
    // Every position a required digit; a missing digit shows, and is read, as a blank.
    setInputMask(QString(digits, QLatin1Char('9')) + QStringLiteral("; "));
}

QString MaskEdit::Text() const
{
    return displayText();
}

void MaskEdit::SetText(const QString &text)
{
    setText(text);
}

bool MaskEdit::IsComplete() const
{
    return hasAcceptableInput();
}

QString MaskEdit::InvalidInputMessage()
{
    return QStringLiteral("Invalid input value.  Use escape key to abandon changes");
}

void MaskEdit::focusInEvent(QFocusEvent *event)
{
    if (!m_validating)
        m_textOnEntry = Text();
    QLineEdit::focusInEvent(event);
}

void MaskEdit::focusOutEvent(QFocusEvent *event)
{
    QLineEdit::focusOutEvent(event);
    // Another window taking the activation, or a menu opening, is not leaving the edit.
    const Qt::FocusReason reason = event->reason();
    if (m_validating || IsComplete() || reason == Qt::ActiveWindowFocusReason
        || reason == Qt::PopupFocusReason)
        return;
    m_validating = true;
    ShowErrorBox(InvalidInputMessage());
    setFocus(Qt::OtherFocusReason);
    m_validating = false;
}

void MaskEdit::keyPressEvent(QKeyEvent *event)
{
    if (event->key() == Qt::Key_Escape && Text() != m_textOnEntry) {
        SetText(m_textOnEntry);
        selectAll();
        event->accept();
        return;
    }
    QLineEdit::keyPressEvent(event);
}

} // namespace slc
