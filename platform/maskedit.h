#pragma once
// A fixed-width digit edit ("00" mask, blanks kept) that will not be left with a digit missing.
#include <QLineEdit>

namespace slc {

class MaskEdit : public QLineEdit {
    Q_OBJECT

public:
    // Digits is the number of digits the mask requires.
    explicit MaskEdit(int digits, QWidget *parent = nullptr);

    // The text with a blank in place of each missing digit, as a command reads it.
    QString Text() const;
    void SetText(const QString &text);
    bool IsComplete() const;

    static QString InvalidInputMessage();

protected:
    void focusInEvent(QFocusEvent *event) override;
    void focusOutEvent(QFocusEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;

private:
    QString m_textOnEntry;
    bool m_validating = false;
};

} // namespace slc
