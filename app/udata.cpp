#include "udata.h"

#include "controls.h"
#include "platform/interaction.h"
#include "seriesgridmodel.h"

#include <QHeaderView>
#include <QKeyEvent>
#include <QLineEdit>
#include <QPainter>
#include <QPushButton>
#include <QScreen>
#include <QStyle>
#include <QStyledItemDelegate>
#include <QTableView>

namespace {

// Writes every change of a cell's editor into the cell at once, so whatever reads the grid
// (OK, a save) sees the text being typed even while the editor is still open.
class ImmediateCommitDelegate : public QStyledItemDelegate {
public:
    using QStyledItemDelegate::QStyledItemDelegate;

    QWidget *createEditor(QWidget *parent, const QStyleOptionViewItem &option,
                          const QModelIndex &index) const override
    {
        QWidget *editor = QStyledItemDelegate::createEditor(parent, option, index);
        if (auto *line = qobject_cast<QLineEdit *>(editor)) {
            auto *self = const_cast<ImmediateCommitDelegate *>(this);
            // textEdited, not textChanged: loading the cell's text into a new editor is no change.
            QObject::connect(line, &QLineEdit::textEdited, self,
                             [self, line] { emit self->commitData(line); });
        }
        return editor;
    }

    // Enter and Esc belong to the dialog (OK and Cancel) also while a cell is being edited: the
    // editor closes with its text already in the cell, and the key goes on to the dialog.
    bool eventFilter(QObject *object, QEvent *event) override
    {
        auto *editor = qobject_cast<QWidget *>(object);
        if (editor && event->type() == QEvent::KeyPress) {
            const int key = static_cast<QKeyEvent *>(event)->key();
            if (key == Qt::Key_Return || key == Qt::Key_Enter || key == Qt::Key_Escape) {
                emit commitData(editor);
                emit closeEditor(editor, NoHint);
                return false;
            }
        }
        return QStyledItemDelegate::eventFilter(object, event);
    }
};

// A sheet with a green plus: a new value. The disabled state is the style's greyed copy.
QIcon NewValuePicture()
{
    QPixmap pixmap(16, 16);
    pixmap.fill(Qt::transparent);
    QPainter painter(&pixmap);
    painter.setPen(Qt::black);
    painter.setBrush(Qt::white);
    painter.drawRect(2, 1, 9, 13);
    painter.setPen(Qt::NoPen);
    painter.setBrush(QColor(0, 128, 0));
    painter.drawRect(10, 6, 2, 8);
    painter.drawRect(7, 9, 8, 2);
    return QIcon(pixmap);
}

} // namespace

TfrmData::TfrmData(QWidget *parent) : QDialog(parent), m_grid(new slc::SeriesGridModel(this))
{
    setObjectName(QStringLiteral("frmData"));
    setWindowTitle(QStringLiteral("Dialog"));
    setWindowFlags(Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint | Qt::WindowTitleHint
                   | Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint);
    setFixedSize(254, 375);

    btnOk = slc::MakeButton(this, "btnOk", QStringLiteral("OK"),
                       style()->standardIcon(QStyle::SP_DialogOkButton), QRect(28, 348, 75, 25));
    btnOk->setDefault(true);
    CreateGrid();
    btnCancel = slc::MakeButton(this, "btnCancel", QStringLiteral("Cancel"),
                           style()->standardIcon(QStyle::SP_DialogCancelButton),
                           QRect(108, 348, 75, 25));
    btnNova = slc::MakeButton(this, "btnNova", QStringLiteral("&Nova vrednost"), NewValuePicture(),
                         QRect(4, 8, 117, 25));

    setTabOrder(btnOk, StringGrid);
    setTabOrder(StringGrid, btnCancel);
    setTabOrder(btnCancel, btnNova);

    connect(btnOk, &QPushButton::clicked, this, &QDialog::accept);
    connect(btnCancel, &QPushButton::clicked, this, &QDialog::reject);
    connect(btnNova, &QPushButton::clicked, this, &TfrmData::btnNovaClick);
}

void TfrmData::CreateGrid()
{
    StringGrid = new QTableView(this);
    StringGrid->setObjectName(QStringLiteral("StringGrid"));
    StringGrid->setGeometry(4, 36, 245, 301);
    StringGrid->setModel(m_grid);
    StringGrid->setItemDelegate(new ImmediateCommitDelegate(StringGrid));
    // No SelectedClicked: the view holds a click on the current cell back for a possible double
    // click, and drops the keys typed meanwhile.
    StringGrid->setEditTriggers(QAbstractItemView::AnyKeyPressed | QAbstractItemView::EditKeyPressed
                                | QAbstractItemView::DoubleClicked);
    StringGrid->setTabKeyNavigation(true);
    StringGrid->setSelectionMode(QAbstractItemView::ContiguousSelection);
    StringGrid->setSelectionBehavior(QAbstractItemView::SelectItems);
    StringGrid->setCornerButtonEnabled(false);
    StringGrid->setShowGrid(true);

    // The header row: both cells empty, as high as a value row.
    QHeaderView *top = StringGrid->horizontalHeader();
    top->setSectionResizeMode(QHeaderView::Fixed);
    top->setSectionsMovable(false);
    top->setStretchLastSection(false);
    top->setHighlightSections(false);
    top->setSectionsClickable(false);
    top->setDefaultSectionSize(146);
    top->setFixedHeight(24);

    // The labels are the vertical header: fixed, shaded, never edited.
    QHeaderView *labels = StringGrid->verticalHeader();
    labels->setSectionResizeMode(QHeaderView::Fixed);
    labels->setSectionsMovable(false);
    labels->setHighlightSections(false);
    labels->setSectionsClickable(false);
    labels->setMinimumSectionSize(0);
    labels->setDefaultSectionSize(24);
    labels->setDefaultAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    labels->setFixedWidth(64);
}

void TfrmData::btnNovaClick()
{
    const int rows = m_grid->RowCount();
    if (rows >= slc::SeriesGridModel::MaxRowCount) {
        slc::Interaction::Current().Beep();
        return;
    }
    m_grid->SetRowCount(rows + 1);
    const QModelIndex cell = m_grid->CellIndex(rows);
    StringGrid->setCurrentIndex(cell);
    StringGrid->scrollTo(cell);
    StringGrid->setFocus();
}

void TfrmData::showEvent(QShowEvent *event)
{
    if (QScreen *screen = this->screen()) {
        QRect frame = frameGeometry();
        frame.moveCenter(screen->availableGeometry().center());
        move(frame.topLeft());
    }
    QDialog::showEvent(event);
}
