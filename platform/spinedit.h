#pragma once
// An integer edit with up and down arrows whose text may stray out of range until it loses focus.
#include <QAbstractSpinBox>

namespace slc {

class SpinEdit : public QAbstractSpinBox {
    Q_OBJECT

public:
    SpinEdit(int minimum, int maximum, int increment, QWidget *parent = nullptr);

    // The integer written in the text, or the minimum when the text is not an integer.
    int Value() const;
    // Writes the value, brought into the range.
    void SetValue(int value);
    QString Text() const;
    void SetText(const QString &text);
    // At most this many characters can be typed; 0 for no limit.
    void SetMaxLength(int length);

    int Minimum() const { return m_minimum; }
    int Maximum() const { return m_maximum; }
    int Increment() const { return m_increment; }
    int Clamp(int value) const;

    void stepBy(int steps) override;
    QValidator::State validate(QString &input, int &pos) const override;
    void fixup(QString &input) const override;

signals:
    // Every change of the text, typed or set.
    void TextChanged(const QString &text);

protected:
    StepEnabled stepEnabled() const override;
    void keyPressEvent(QKeyEvent *event) override;
    void focusOutEvent(QFocusEvent *event) override;

private:
    static bool IsAccepted(QChar c);

    int m_minimum;
    int m_maximum;
    int m_increment;
};

} // namespace slc
