/*
 * Asks for the parameters of a transformation. The constructor makes one spin box per field,
 * AddLambda may then add one text field, and the caller reads Values and Lambda. The estimate is
 * kept as a number together with its text, and every edit of the text makes FollowLambda decide
 * anew whether OK is enabled.
 */
#include "transformdialog.h"

#include "numeric/conversions.h"

#include <QDialogButtonBox>
#include <QFormLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSpinBox>
#include <QVBoxLayout>
#include <cmath>

namespace slc {

TransformDialog::TransformDialog(const QString &title, const std::vector<Field> &fields,
                                 QWidget *parent)
    : QDialog(parent)
{
    setObjectName(QStringLiteral("TransformDialog"));
    setWindowTitle(title);
    auto *layout = new QVBoxLayout(this);
    // Kept in a member because AddLambda adds its rows later, above the buttons.
    m_form = new QFormLayout;
    layout->addLayout(m_form);
    for (const Field &field : fields) {
        auto *box = new QSpinBox(this);
        // The range goes first: a new spin box stops at 99, so a start value of 200 would be cut.
        box->setRange(field.minimum, field.maximum);
        box->setValue(field.value);
        m_form->addRow(field.caption, box);
        Fields.push_back(box);
    }
    auto *buttons = new QDialogButtonBox(this);
    btnOk = buttons->addButton(tr("OK"), QDialogButtonBox::AcceptRole);
    btnOk->setObjectName(QStringLiteral("btnOk"));
    btnOk->setDefault(true);
    btnCancel = buttons->addButton(tr("Odustani"), QDialogButtonBox::RejectRole);
    btnCancel->setObjectName(QStringLiteral("btnCancel"));
    connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
    layout->addWidget(buttons);
}

void TransformDialog::AddLambda(double estimate, const QString &note)
{
    m_estimate = estimate;
    m_estimateText = QString::fromStdString(ValueToText(estimate));
    LambdaEdit = new QLineEdit(m_estimateText, this);
    LambdaEdit->setObjectName(QStringLiteral("LambdaEdit"));
    m_form->addRow(tr("Lambda (procena najvece verodostojnosti):"), LambdaEdit);
    if (!note.isEmpty())
        m_form->addRow(new QLabel(note, this));
    connect(LambdaEdit, &QLineEdit::textChanged, this, &TransformDialog::FollowLambda);
}

std::vector<int> TransformDialog::Values() const
{
    std::vector<int> values;
    for (const QSpinBox *box : Fields)
        values.push_back(box->value());
    return values;
}

std::optional<double> TransformDialog::Lambda() const
{
    if (!LambdaEdit)
        return std::nullopt;
    const QString text = LambdaEdit->text().trimmed();
    // Compared as text, so typing the shown digits again also gives back the full estimate.
    if (text == m_estimateText)
        return m_estimate;
    QString plain = text;
    // A decimal comma is accepted: 0,25 becomes 0.25, while 1.234,5 becomes 1.234.5 and is
    // refused.
    plain.replace(QLatin1Char(','), QLatin1Char('.'));
    bool ok = false;
    const double value = plain.toDouble(&ok);
    if (!ok || !std::isfinite(value))
        return std::nullopt;
    return value;
}

void TransformDialog::FollowLambda()
{
    // OK only while the text is a number, so an accepted dialog always has its lambda.
    btnOk->setEnabled(Lambda().has_value());
}

} // namespace slc
