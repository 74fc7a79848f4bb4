#include "modelcombobox.h"

#include <QAbstractItemView>
#include <QKeyEvent>
#include <QLineEdit>
#include <QStyle>
#include <QStyledItemDelegate>

#include <algorithm>

namespace slc {

namespace {

// Draws the list's items as usual, each in a row of a fixed height.
class FixedHeightDelegate : public QStyledItemDelegate {
public:
    FixedHeightDelegate(int height, QObject *parent) : QStyledItemDelegate(parent), m_height(height) {}
    QSize sizeHint(const QStyleOptionViewItem &option, const QModelIndex &index) const override
    {
        return {QStyledItemDelegate::sizeHint(option, index).width(), m_height};
    }

private:
    int m_height;
};

} // namespace

void ModelComboBox::SetItemHeight(int height)
{
    setItemDelegate(new FixedHeightDelegate(height, this));
}

ModelComboBox::ModelComboBox(QWidget *parent) : QComboBox(parent)
{
    setEditable(true);
    setInsertPolicy(QComboBox::NoInsert);
    // Inline completion would turn a typed "t" into "Trend + sum".
    setCompleter(nullptr);
    // QComboBox selects the item whose text equals the typed text when editing finishes;
    // a typed text must stay a formula even when it reads like an item.
    disconnect(lineEdit(), &QLineEdit::editingFinished, this, nullptr);
    disconnect(lineEdit(), &QLineEdit::returnPressed, this, nullptr);
    connect(lineEdit(), &QLineEdit::textEdited, this, [this] { LeaveItem(); });
    lineEdit()->installEventFilter(this);
    connect(this, &QComboBox::currentIndexChanged, this, [this](int index) {
        if (index >= 0)
            ShowBeginning();
    });
}

void ModelComboBox::ShowBeginning()
{
    lineEdit()->setCursorPosition(0);
}

void ModelComboBox::showPopup()
{
    int widest = 0;
    const QFontMetrics metrics(view()->font());
    for (int i = 0; i < count(); ++i)
        widest = std::max(widest, metrics.horizontalAdvance(itemText(i)));
    // The item's margins and a scroll bar's width beside the text.
    view()->setMinimumWidth(widest + 2 * style()->pixelMetric(QStyle::PM_FocusFrameHMargin) + 16
                            + style()->pixelMetric(QStyle::PM_ScrollBarExtent));
    QComboBox::showPopup();
}

void ModelComboBox::LeaveItem()
{
    if (currentIndex() == -1)
        return;
    // Dropping the index would also empty the text; keep what the user typed.
    QLineEdit *edit = lineEdit();
    const QString text = edit->text();
    const int cursor = edit->cursorPosition();
    setCurrentIndex(-1);
    if (edit->text() != text) {
        edit->setText(text);
        edit->setCursorPosition(cursor);
    }
}

bool ModelComboBox::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == lineEdit() && event->type() == QEvent::KeyPress) {
        const int key = static_cast<QKeyEvent *>(event)->key();
        if (key == Qt::Key_Return || key == Qt::Key_Enter)
            return true;
    }
    if (watched == lineEdit() && event->type() == QEvent::FocusOut)
        ShowBeginning();
    return QComboBox::eventFilter(watched, event);
}

} // namespace slc
