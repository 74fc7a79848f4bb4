#pragma once
// The small dialog of a transformation's parameters: whole-number fields (a lag, an order, a
// period, a degree) and, for Box-Cox, the lambda as text, so that the estimate keeps every digit
// until the user types another.
#include <QDialog>

#include <optional>
#include <vector>

class QFormLayout;
class QLabel;
class QLineEdit;
class QPushButton;
class QSpinBox;

namespace slc {

class TransformDialog : public QDialog {
    Q_OBJECT

public:
    struct Field {
        QString caption;
        int minimum;
        int maximum;
        int value;
    };

    TransformDialog(const QString &title, const std::vector<Field> &fields, QWidget *parent);

    // Adds the lambda's field showing `estimate`; `note` (empty for none) stands below it.
    void AddLambda(double estimate, const QString &note);

    // The fields' values in their order.
    std::vector<int> Values() const;
    // The estimate while its text is untouched, else the number typed; empty when that is none.
    std::optional<double> Lambda() const;

    std::vector<QSpinBox *> Fields;
    QLineEdit *LambdaEdit = nullptr;
    QPushButton *btnOk = nullptr;
    QPushButton *btnCancel = nullptr;

private:
    void FollowLambda();

    double m_estimate = 0;
    QString m_estimateText;
    QFormLayout *m_form = nullptr;
};

} // namespace slc
