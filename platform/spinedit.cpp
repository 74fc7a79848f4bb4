/*
 * Holds the number only as the line edit's text and parses it anew whenever the value is asked
 * for, so no second copy can fall out of step. The arrows go through stepBy, which reads the
 * value, adds to it and writes it back clamped. Typing is checked character by character, and the
 * range is enforced by SetValue and on losing the focus.
 */
#include "spinedit.h"
#include "interaction.h"
#include "numeric/conversions.h"
#include "numeric/errors.h"

#include <QKeyEvent>
#include <QLineEdit>
#include <algorithm>

namespace slc {

SpinEdit::SpinEdit(int minimum, int maximum, int increment, QWidget *parent)
    : QAbstractSpinBox(parent), m_minimum(minimum), m_maximum(maximum), m_increment(increment)
{
    setButtonSymbols(QAbstractSpinBox::UpDownArrows);
    setAccelerated(false);
    SetValue(minimum);
    // Connected after the first SetValue, so the starting text sends no TextChanged.
    connect(lineEdit(), &QLineEdit::textChanged, this, &SpinEdit::TextChanged);
}

int SpinEdit::Value() const
{
    try {
        return TextToInt(Text().toStdString());
    } catch (const Error &) {
        return m_minimum;
    }
}

int SpinEdit::Clamp(int value) const
{
    // Equal bounds mean no limit: with 0 and 0, a value of 500 stays 500.
    if (m_minimum == m_maximum)
        return value;
    return std::clamp(value, m_minimum, m_maximum);
}

void SpinEdit::SetValue(int value)
{
    SetText(QString::number(Clamp(value)));
}

QString SpinEdit::Text() const
{
    return lineEdit()->text();
}

void SpinEdit::SetText(const QString &text)
{
    lineEdit()->setText(text);
}

void SpinEdit::SetMaxLength(int length)
{
    // 32767 is QLineEdit's own default limit.
    lineEdit()->setMaxLength(length > 0 ? length : 32767);
}

void SpinEdit::stepBy(int steps)
{
    // Computed in 64 bits, as 2147483647 plus one step of 1 would overflow an int; the next line
    // brings it back to 2147483647.
    const long long next = (long long)Value() + (long long)steps * m_increment;
    SetValue(int(std::clamp<long long>(next, INT32_MIN, INT32_MAX)));
}

QAbstractSpinBox::StepEnabled SpinEdit::stepEnabled() const
{
    // The arrows always act; a step past a bound lands on the bound.
    return StepUpEnabled | StepDownEnabled;
}

bool SpinEdit::IsAccepted(QChar c)
{
    return (c >= QLatin1Char('0') && c <= QLatin1Char('9')) || c == QLatin1Char('+')
        || c == QLatin1Char('-') || c == QLatin1Char(DecimalSeparator());
}

QValidator::State SpinEdit::validate(QString &input, int &) const
{
    // Any text of accepted characters may stand; only losing the focus brings it into range.
    return std::all_of(input.cbegin(), input.cend(), IsAccepted) ? QValidator::Acceptable
                                                                  : QValidator::Invalid;
}

void SpinEdit::fixup(QString &) const {}

void SpinEdit::keyPressEvent(QKeyEvent *event)
{
    const bool enter = event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter;
    const QString text = event->text();
    // Backspace gives a control character below the space, and shortcuts carry a modifier, so both
    // go on to the base class.
    const bool typed = !text.isEmpty() && text.front() >= QLatin1Char(' ')
        && !(event->modifiers() & (Qt::ControlModifier | Qt::AltModifier | Qt::MetaModifier));
    // Enter is swallowed here, so it does not reach the default button of a surrounding dialog.
    if (enter || (typed && !std::all_of(text.cbegin(), text.cend(), IsAccepted))) {
        Interaction::Current().Beep();
        event->accept();
        return;
    }
    QAbstractSpinBox::keyPressEvent(event);
}

void SpinEdit::focusOutEvent(QFocusEvent *event)
{
    // Done before the base class reports the end of editing, so its listeners see the corrected
    // text: 50 in a range of 1 to 10 becomes 10.
    const int value = Value();
    if (Clamp(value) != value)
        SetValue(value);
    QAbstractSpinBox::focusOutEvent(event);
}

} // namespace slc
