#include "udata.h"

#include "app/importdialog/importdialog.h"
#include "numeric/conversions.h"
#include "platform/controls.h"
#include "platform/errorhandler.h"
#include "platform/interaction.h"
#include "series/delimitedreader.h"
#include "series/seriesvalues.h"
#include "numeric/errors.h"
#include "seriesgridmodel.h"

#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLineEdit>
#include <QMenu>
#include <QPainter>
#include <QPushButton>
#include <QRegularExpression>
#include <QScreen>
#include <QStyle>
#include <QStyledItemDelegate>
#include <QTableView>

#include <algorithm>
#include <functional>
#include <limits>

namespace {

// The lines of a pasted text: a break at the very end makes no empty line.
QStringList PastedLines(QString text)
{
    text.replace(QStringLiteral("\r\n"), QStringLiteral("\n")).replace(QLatin1Char('\r'), QLatin1Char('\n'));
    if (text.endsWith(QLatin1Char('\n')))
        text.chop(1);
    return text.split(QLatin1Char('\n'));
}

bool HasSeveralLines(const QString &text)
{
    return PastedLines(text).size() > 1;
}

// A pasted table: several columns or a header row, as the import's reader sees them. A column
// whose every line is a value as a cell reads it is none, whatever the reader would make of
// "1,5" under a decimal comma.
bool IsTable(const QString &text)
{
    const QStringList lines = PastedLines(text);
    const bool column = std::all_of(lines.begin(), lines.end(), [](const QString &line) {
        if (line.trimmed().isEmpty())
            return true;
        try {
            slc::SeriesValue(line.toStdString());
            return true;
        } catch (const slc::Error &) {
            return false;
        }
    });
    if (column)
        return false;
    const QByteArray bytes = text.toUtf8();
    const slc::ImportPreview preview =
        slc::PreviewDelimited(std::string_view(bytes.constData(), std::size_t(bytes.size())), {});
    return preview.columnNames.size() > 1 || preview.choices.header;
}

// Writes every change of a cell's editor into the cell at once, so whatever reads the grid
// (OK, a save) sees the text being typed even while the editor is still open.
class ImmediateCommitDelegate : public QStyledItemDelegate {
public:
    ImmediateCommitDelegate(QObject *parent, std::function<void()> pasteLines,
                            std::function<void()> insertRow)
        : QStyledItemDelegate(parent), m_pasteLines(std::move(pasteLines)),
          m_insertRow(std::move(insertRow)) {}

    QWidget *createEditor(QWidget *parent, const QStyleOptionViewItem &option,
                          const QModelIndex &index) const override
    {
        QWidget *editor = QStyledItemDelegate::createEditor(parent, option, index);
        if (auto *line = qobject_cast<QLineEdit *>(editor)) {
            // A line edit keeps 32767 characters unless told otherwise; a longer pasted cell
            // would come back cut when its editor closes.
            line->setMaxLength(std::numeric_limits<int>::max());
            line->setProperty(OriginalText, index.data(Qt::EditRole));
            line->setProperty(EditedCell, QVariant::fromValue(QPersistentModelIndex(index)));
            auto *self = const_cast<ImmediateCommitDelegate *>(this);
            // textEdited, not textChanged: loading the cell's text into a new editor is no change.
            QObject::connect(line, &QLineEdit::textEdited, self,
                             [self, line] { emit self->commitData(line); });
        }
        return editor;
    }

    // Enter belongs to the dialog (OK) also while a cell is being edited: the editor closes with
    // its text already in the cell, and the key goes on to the dialog. Esc ends the edit alone,
    // giving the cell back the text it had when the edit began.
    bool eventFilter(QObject *object, QEvent *event) override
    {
        auto *editor = qobject_cast<QWidget *>(object);
        if (editor && event->type() == QEvent::KeyPress) {
            const auto *key = static_cast<QKeyEvent *>(event);
            if (key->key() == Qt::Key_Return || key->key() == Qt::Key_Enter) {
                emit commitData(editor);
                emit closeEditor(editor, NoHint);
                return false;
            }
            if (key->key() == Qt::Key_Escape && key->modifiers() == Qt::NoModifier) {
                emit closeEditor(editor, NoHint);
                Restore(editor);
                return true;
            }
            // The grid's insert key also while a cell is being edited (a line edit would take
            // Ctrl+Insert as its copy).
            if (key->key() == Qt::Key_Insert && key->modifiers() == Qt::ControlModifier) {
                emit commitData(editor);
                emit closeEditor(editor, NoHint);
                m_insertRow();
                return true;
            }
            // A column pasted into a cell being edited fills a row per line, as outside the
            // editor, instead of becoming one cell of all the lines.
            if (key->matches(QKeySequence::Paste) && HasSeveralLines(QApplication::clipboard()->text())) {
                emit commitData(editor);
                emit closeEditor(editor, NoHint);
                m_pasteLines();
                return true;
            }
        }
        return QStyledItemDelegate::eventFilter(object, event);
    }

private:
    // The cell's text when its editor opened; every keystroke is in the cell at once, so Esc
    // writes this back.
    static constexpr const char *OriginalText = "slcOriginalText";
    static constexpr const char *EditedCell = "slcEditedCell";

    void Restore(QWidget *editor)
    {
        const auto cell = editor->property(EditedCell).value<QPersistentModelIndex>();
        if (!cell.isValid())
            return;
        auto *model = const_cast<QAbstractItemModel *>(cell.model());
        model->setData(cell, editor->property(OriginalText), Qt::EditRole);
    }

    std::function<void()> m_pasteLines;
    std::function<void()> m_insertRow;
};

// The grid: Down or Tab on the last row goes on into a new empty row, as typing down a column
// expects.
class SeriesGridView : public QTableView {
public:
    SeriesGridView(QWidget *parent, std::function<bool()> appendRow)
        : QTableView(parent), m_appendRow(std::move(appendRow)) {}

protected:
    QModelIndex moveCursor(CursorAction action, Qt::KeyboardModifiers modifiers) override
    {
        const QModelIndex current = currentIndex();
        const bool onward = action == MoveDown || action == MoveNext;
        if (onward && current.isValid() && current.row() == model()->rowCount() - 1
            && !(modifiers & (Qt::ShiftModifier | Qt::ControlModifier)) && m_appendRow())
            return model()->index(current.row() + 1, current.column());
        return QTableView::moveCursor(action, modifiers);
    }

private:
    std::function<bool()> m_appendRow;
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
    btnNova = slc::MakeButton(this, "btnNova", tr("&Nova vrednost"), NewValuePicture(),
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
    StringGrid = new SeriesGridView(this, [this] { return AppendRow(); });
    StringGrid->setObjectName(QStringLiteral("StringGrid"));
    StringGrid->setGeometry(4, 36, 245, 301);
    StringGrid->setModel(m_grid);
    StringGrid->setItemDelegate(new ImmediateCommitDelegate(
        StringGrid, [this] { PasteCells(); }, [this] { InsertRow(); }));
    // No SelectedClicked: the view holds a click on the current cell back for a possible double
    // click, and drops the keys typed meanwhile.
    StringGrid->setEditTriggers(QAbstractItemView::AnyKeyPressed | QAbstractItemView::EditKeyPressed
                                | QAbstractItemView::DoubleClicked);
    StringGrid->setTabKeyNavigation(true);
    // Shift and Ctrl extend the selection, of cells and of rows by their labels.
    StringGrid->setSelectionMode(QAbstractItemView::ExtendedSelection);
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
    // A click on a label selects its row, so that the rows to delete are the rows shown.
    labels->setSectionsClickable(true);
    labels->setMinimumSectionSize(0);
    labels->setDefaultSectionSize(24);
    labels->setDefaultAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    labels->setFixedWidth(64);
    CreateGridCommands();
}

void TfrmData::CreateGridCommands()
{
    const auto add = [this](const QString &caption, const char *name, QKeySequence keys,
                            void (TfrmData::*slot)()) {
        auto *action = new QAction(caption, StringGrid);
        action->setObjectName(QLatin1String(name));
        action->setShortcut(keys);
        // The keys act while the grid has the focus; a cell's editor keeps its own.
        action->setShortcutContext(Qt::WidgetShortcut);
        connect(action, &QAction::triggered, this, slot);
        StringGrid->addAction(action);
        return action;
    };
    CopyAction = add(tr("Kopiraj"), "Kopiraj", QKeySequence(Qt::CTRL | Qt::Key_C),
                     &TfrmData::CopyCells);
    PasteAction = add(tr("Nalepi"), "Nalepi", QKeySequence(Qt::CTRL | Qt::Key_V),
                      &TfrmData::PasteCells);
    InsertAction = add(tr("Umetni vrednost"), "UmetniVrednost",
                       QKeySequence(Qt::CTRL | Qt::Key_Insert), &TfrmData::InsertRow);
    DeleteAction = add(tr("Obrisi redove"), "ObrisiRedove",
                       QKeySequence(Qt::CTRL | Qt::Key_Delete), &TfrmData::DeleteRows);
    m_gridMenu = new QMenu(this);
    m_gridMenu->addActions({CopyAction, PasteAction});
    m_gridMenu->addSeparator();
    m_gridMenu->addActions({InsertAction, DeleteAction});
    StringGrid->setContextMenuPolicy(Qt::CustomContextMenu);
    connect(StringGrid, &QWidget::customContextMenuRequested, this, [this](const QPoint &at) {
        m_gridMenu->popup(StringGrid->viewport()->mapToGlobal(at));
    });
}

std::vector<int> TfrmData::SelectedRows() const
{
    std::vector<int> rows;
    for (const QModelIndex &index : StringGrid->selectionModel()->selectedIndexes())
        rows.push_back(slc::SeriesGridModel::GridRow(index));
    if (rows.empty() && StringGrid->currentIndex().isValid())
        rows.push_back(slc::SeriesGridModel::GridRow(StringGrid->currentIndex()));
    std::sort(rows.begin(), rows.end());
    rows.erase(std::unique(rows.begin(), rows.end()), rows.end());
    return rows;
}

void TfrmData::MakeCurrent(int row)
{
    const QModelIndex cell = m_grid->CellIndex(row);
    StringGrid->setCurrentIndex(cell);
    StringGrid->scrollTo(cell);
}

void TfrmData::CopyCells()
{
    QString text;
    for (int row : SelectedRows())
        text += QString::fromStdString(m_grid->Cell(row)) + QLatin1Char('\n');
    QApplication::clipboard()->setText(text);
}

void TfrmData::PasteCells()
{
    const QString text = QApplication::clipboard()->text();
    if (IsTable(text)) {
        PasteTable(text);
        return;
    }
    std::vector<std::string> texts;
    for (const QString &line : PastedLines(text)) {
        // A row the reader could not split evenly: its first field is the value.
        const qsizetype end = line.indexOf(QRegularExpression(QStringLiteral("[\t;]")));
        texts.push_back((end < 0 ? line : line.left(end)).toStdString());
    }
    WriteFromCurrentRow(texts);
}

void TfrmData::PasteTable(const QString &text)
{
    std::vector<double> values;
    {
        slc::ImportDialog dialog(text, this);
        if (slc::Interaction::Current().ExecDialog(&dialog) == QDialog::Accepted)
            values = dialog.Values();
    }
    // The editor and its grid take the keys again once the import dialog is gone, whatever its
    // answer: a dialog window that goes away may leave no window active behind it.
    activateWindow();
    StringGrid->setFocus();
    if (values.empty())
        return;
    std::vector<std::string> texts;
    for (double value : values)
        texts.push_back(slc::ValueToText(value));
    WriteFromCurrentRow(texts);
}

void TfrmData::WriteFromCurrentRow(const std::vector<std::string> &texts)
{
    const QModelIndex current = StringGrid->currentIndex();
    const int first = current.isValid() ? slc::SeriesGridModel::GridRow(current) : m_grid->RowCount();
    if (!m_grid->WriteCells(first, texts)) {
        slc::Interaction::Current().Beep();
        return;
    }
    StringGrid->selectionModel()->select(
        QItemSelection(m_grid->CellIndex(first), m_grid->CellIndex(first + int(texts.size()) - 1)),
        QItemSelectionModel::ClearAndSelect);
    StringGrid->selectionModel()->setCurrentIndex(m_grid->CellIndex(first), QItemSelectionModel::NoUpdate);
}

void TfrmData::InsertRow()
{
    const QModelIndex current = StringGrid->currentIndex();
    const int row = current.isValid() ? slc::SeriesGridModel::GridRow(current) : m_grid->RowCount();
    if (!m_grid->InsertRows(row, 1)) {
        slc::Interaction::Current().Beep();
        return;
    }
    MakeCurrent(row);
}

void TfrmData::DeleteRows()
{
    const std::vector<int> rows = SelectedRows();
    if (rows.empty())
        return;
    // From the bottom up, each run of neighbouring rows at once.
    for (auto end = rows.rbegin(); end != rows.rend();) {
        auto begin = end;
        while (std::next(begin) != rows.rend() && *std::next(begin) == *begin - 1)
            ++begin;
        m_grid->RemoveRows(*begin, *end - *begin + 1);
        end = std::next(begin);
    }
    if (m_grid->RowCount() > 1)
        MakeCurrent(std::min(rows.front(), m_grid->RowCount() - 1));
}

void TfrmData::EditWithTextSelected(int row)
{
    MakeCurrent(row);
    StringGrid->setFocus();
    const QModelIndex cell = m_grid->CellIndex(row);
    StringGrid->edit(cell);
    if (auto *editor = qobject_cast<QLineEdit *>(StringGrid->indexWidget(cell)))
        editor->selectAll();
}

void TfrmData::accept()
{
    const auto texts = m_grid->ValueTexts();
    for (std::size_t i = 0; i < texts.size(); ++i) {
        try {
            slc::SeriesValue(texts[i]);
        } catch (const slc::Error &error) {
            slc::ShowErrorBox(QString::fromUtf8(error.what()));
            EditWithTextSelected(int(i) + 1);
            return;
        }
    }
    QDialog::accept();
}

bool TfrmData::AppendRow()
{
    const int rows = m_grid->RowCount();
    if (rows >= slc::SeriesGridModel::MaxRowCount) {
        slc::Interaction::Current().Beep();
        return false;
    }
    m_grid->SetRowCount(rows + 1);
    return true;
}

void TfrmData::btnNovaClick()
{
    const int rows = m_grid->RowCount();
    if (!AppendRow())
        return;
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
