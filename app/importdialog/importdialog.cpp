/*
 * Lets the user turn one column of a table, from a file or pasted, into the values of a series.
 * Refresh is the centre: it runs PreviewImport on the bytes, the sheet and the options, then
 * redraws the controls, the table and the summary from the result. A control's handler writes the
 * user's choice into that state and calls Refresh, except for the reverse box, which needs just a
 * new summary. While the controls are redrawn their signals are blocked, or redrawing would start
 * another Refresh. Values and accept work from the last preview, so what OK brings in matches what
 * is shown.
 */
#include "importdialog.h"

#include "platform/errorhandler.h"
#include "platform/language.h"
#include "platform/settingsstore.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QDialogButtonBox>
#include <QFileInfo>
#include <QFormLayout>
#include <QHeaderView>
#include <QLabel>
#include <QPushButton>
#include <QSettings>
#include <QSignalBlocker>
#include <QTableWidget>
#include <QVBoxLayout>

#include <algorithm>
#include <utility>

namespace slc {

namespace {

const QString kMissingKey = QStringLiteral("import/missing");

// fromStdString reads the bytes as UTF-8.
QString Text(const std::string &text)
{
    return QString::fromStdString(text);
}

// The colours of the preview: the chosen column, its header, and the cells it will not take.
const QColor kUsedColour(214, 232, 255);
const QColor kHeaderColour(176, 208, 250);
const QColor kSkippedColour(255, 230, 153);
const QColor kFailsColour(255, 178, 178);

// The longest tooltip of a preview cell: a cell of a megabyte must not cover the screen.
constexpr qsizetype kMaxToolTip = 200;

// Finds the item by the enum value stored as its int data, so the order of the items does not
// matter. A value without an item gives index -1 and leaves the box with no selection.
template <class Enum>
void SelectData(QComboBox *box, Enum value)
{
    const QSignalBlocker quiet(box);
    box->setCurrentIndex(box->findData(int(value)));
}

QString ColumnCaption(int number, const std::string &name)
{
    // Column 3 named Cena becomes "3: Cena"; without a name it becomes "Kolona 3".
    return name.empty() ? ImportDialog::tr("Kolona %1").arg(number)
                        : QStringLiteral("%1: %2").arg(number).arg(Text(name));
}

} // namespace

QStringList ImportFileFilters()
{
    return {ImportDialog::tr("Tabele (*.csv *.tsv *.txt *.xlsx *.ods)"),
            ImportDialog::tr("Svi fajlovi (*)")};
}

bool IsSpreadsheetName(const QString &fileName)
{
    // Takes what follows the last dot, in lower case, so Podaci.XLSX counts too.
    const QString suffix = QFileInfo(fileName).suffix().toLower();
    return suffix == QLatin1String("xlsx") || suffix == QLatin1String("ods");
}

bool IsTableTextName(const QString &fileName)
{
    const QString suffix = QFileInfo(fileName).suffix().toLower();
    return suffix == QLatin1String("csv") || suffix == QLatin1String("tsv")
           || suffix == QLatin1String("txt");
}

MissingCells RememberedMissingCells()
{
    // Any other stored text, or none at all, means Skip, so a first run skips bad cells.
    return slc::OpenSettings()->value(kMissingKey).toString() == QLatin1String("fail")
        ? MissingCells::Fail
        : MissingCells::Skip;
}

void RememberMissingCells(MissingCells missing)
{
    // Stored as a word rather than the enum's number, so reordering the enum would not change the
    // meaning of saved settings.
    slc::OpenSettings()->setValue(kMissingKey, missing == MissingCells::Fail ? QStringLiteral("fail")
                                                                         : QStringLiteral("skip"));
}

ImportDialog::ImportDialog(const QString &fileName, ImportBytes file, QWidget *parent)
    : ImportDialog(fileName, std::move(file), false, parent)
{
}

// The text is turned into UTF-8 bytes of the Text kind and from there takes the same path as a
// file.
ImportDialog::ImportDialog(const QString &pastedText, QWidget *parent)
    : ImportDialog(QString(), ImportBytes{pastedText.toUtf8(), ImportKind::Text}, true, parent)
{
}

ImportDialog::ImportDialog(const QString &fileName, ImportBytes file, bool pasted, QWidget *parent)
    : QDialog(parent), m_file(std::move(file))
{
    setObjectName(QStringLiteral("frmUvoz"));
    setWindowTitle(tr("Uvoz podataka"));
    // Stays outside the try below: an exception from here leaves the constructor, and the caller
    // gets no dialog.
    m_sheets = ImportSheets(m_file);
    try {
        m_sheet = ResolvedSheet(m_file, m_sheet);
    } catch (const Error &) {
        // A sheet that cannot be read: the first one, whose preview then says why.
        m_sheet.number = 1;
    }
    m_options.missing = RememberedMissingCells();
    // Reads the sheet names and the kind of the bytes, so both must be set before it runs. Refresh
    // comes last because it fills the controls made here.
    CreateControls(pasted);
    lblFile->setText(QDir::toNativeSeparators(fileName));
    Refresh();
}

// Builds the form, the preview table and the buttons, and connects the choices at the end. Rows
// that do not apply are still created and then hidden, so the other methods can use their controls
// without checking.
void ImportDialog::CreateControls(bool pasted)
{
    auto *form = new QFormLayout;
    // The caption also serves as the accessible name; the colon is added to the visible label
    // alone.
    const auto row = [this, form](const QString &caption, QWidget *field, const char *name) {
        field->setObjectName(QLatin1String(name));
        field->setAccessibleName(caption);
        form->addRow(tr("%1:").arg(caption), field);
    };
    lblFile = new QLabel(this);
    lblFile->setTextInteractionFlags(Qt::TextSelectableByMouse);
    row(tr("Fajl"), lblFile, "lblFile");
    cmbSheet = new QComboBox(this);
    for (const std::string &name : m_sheets)
        cmbSheet->addItem(Text(name));
    row(tr("List"), cmbSheet, "cmbSheet");
    cmbDelimiter = new QComboBox(this);
    // The enum value travels as item data; SelectData looks it up and the handlers below read it
    // back.
    cmbDelimiter->addItem(tr("zarez (,)"), int(Delimiter::Comma));
    cmbDelimiter->addItem(tr("tacka-zarez (;)"), int(Delimiter::Semicolon));
    cmbDelimiter->addItem(tr("tabulator"), int(Delimiter::Tab));
    cmbDelimiter->addItem(tr("razmaci"), int(Delimiter::Whitespace));
    row(tr("Razdvajac kolona"), cmbDelimiter, "cmbDelimiter");
    cmbDecimal = new QComboBox(this);
    cmbDecimal->addItem(tr("tacka (.)"), int(DecimalMark::Point));
    cmbDecimal->addItem(tr("zarez (,)"), int(DecimalMark::Comma));
    row(tr("Decimalni znak"), cmbDecimal, "cmbDecimal");
    chbHeader = new QCheckBox(tr("Prvi red je zaglavlje"), this);
    chbHeader->setObjectName(QStringLiteral("chbHeader"));
    form->addRow(QString(), chbHeader);
    cmbColumn = new QComboBox(this);
    row(tr("Kolona"), cmbColumn, "cmbColumn");
    cmbMissing = new QComboBox(this);
    cmbMissing->addItem(tr("red se preskace"), int(MissingCells::Skip));
    cmbMissing->addItem(tr("uvoz se prekida"), int(MissingCells::Fail));
    row(tr("Prazna ili nebrojna celija"), cmbMissing, "cmbMissing");
    lblDates = new QLabel(this);
    lblDates->setObjectName(QStringLiteral("lblDates"));
    lblDates->setWordWrap(true);
    form->addRow(lblDates);
    chbReverse = new QCheckBox(tr("Obrni redosled"), this);
    chbReverse->setObjectName(QStringLiteral("chbReverse"));
    form->addRow(QString(), chbReverse);
    // A pasted text has no file to name, a sheet is chosen for spreadsheets, and a delimiter for
    // text.
    form->setRowVisible(lblFile, !pasted);
    form->setRowVisible(cmbSheet, m_file.kind == ImportKind::Spreadsheet);
    form->setRowVisible(cmbDelimiter, m_file.kind == ImportKind::Text);

    tblPreview = new QTableWidget(this);
    tblPreview->setObjectName(QStringLiteral("tblPreview"));
    tblPreview->setAccessibleName(tr("Pregled"));
    tblPreview->setEditTriggers(QAbstractItemView::NoEditTriggers);
    tblPreview->setSelectionMode(QAbstractItemView::NoSelection);
    lblSummary = new QLabel(this);
    lblSummary->setObjectName(QStringLiteral("lblSummary"));
    lblSummary->setWordWrap(true);
    lblSummary->setTextFormat(Qt::PlainText);

    auto *buttons = new QDialogButtonBox(this);
    btnOk = buttons->addButton(QStringLiteral("OK"), QDialogButtonBox::AcceptRole);
    btnOk->setObjectName(QStringLiteral("btnOk"));
    btnOk->setDefault(true);
    btnCancel = buttons->addButton(QStringLiteral("Cancel"), QDialogButtonBox::RejectRole);
    btnCancel->setObjectName(QStringLiteral("btnCancel"));
    // accept is virtual, so this runs ImportDialog::accept with its check of the preview.
    connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);

    auto *layout = new QVBoxLayout(this);
    layout->addLayout(form);
    layout->addWidget(tblPreview, 1);
    layout->addWidget(lblSummary);
    layout->addWidget(buttons);
    resize(640, 560);

    // A new sheet or delimiter makes other columns: the column is detected again.
    connect(cmbSheet, &QComboBox::currentIndexChanged, this, [this](int index) {
        // Sheets count from 1 and the box from 0. A column number of 0 asks for detection.
        m_sheet.number = index + 1;
        m_options.columnNumber = 0;
        Refresh();
    });
    connect(cmbDelimiter, &QComboBox::currentIndexChanged, this, [this] {
        m_options.delimiter = Delimiter(cmbDelimiter->currentData().toInt());
        m_options.columnNumber = 0;
        Refresh();
    });
    connect(cmbDecimal, &QComboBox::currentIndexChanged, this, [this] {
        // The columns stay the same here, so the chosen one is kept.
        m_options.decimal = DecimalMark(cmbDecimal->currentData().toInt());
        Refresh();
    });
    connect(chbHeader, &QCheckBox::toggled, this, [this](bool header) {
        m_options.header = header ? HeaderRow::Yes : HeaderRow::No;
        Refresh();
    });
    connect(cmbColumn, &QComboBox::currentIndexChanged, this, [this](int index) {
        m_options.columnNumber = index + 1;
        Refresh();
    });
    connect(cmbMissing, &QComboBox::currentIndexChanged, this, [this] {
        m_options.missing = MissingCells(cmbMissing->currentData().toInt());
        Refresh();
    });
    connect(chbReverse, &QCheckBox::toggled, this, [this](bool reverse) {
        // From now on Refresh leaves m_reverse alone, even if another column or sheet has its
        // dates in a different order. The preview keeps the order of the rows, so the summary
        // alone changes.
        m_reverseSet = true;
        m_reverse = reverse;
        lblSummary->setText(SummaryText());
    });
}

void ImportDialog::Refresh()
{
    // Always computed anew from the whole state; a failure comes back as an empty result with an
    // error text.
    m_preview = PreviewImport(m_file, m_sheet, m_options);
    // Must be settled before ShowChoices and SummaryText, which both read m_reverse.
    if (!m_reverseSet)
        m_reverse = m_preview.dates.newestFirst;
    ShowChoices();
    ShowTable();
    lblSummary->setText(SummaryText());
    QPalette palette = lblSummary->palette();
    // The normal colour comes from the Text role, which is not changed here, so the label recovers
    // once an error is gone.
    palette.setColor(QPalette::WindowText, m_preview.result ? palette.color(QPalette::Text) : Qt::darkRed);
    lblSummary->setPalette(palette);
}

void ImportDialog::ShowChoices()
{
    // Shows what the preview worked with, without writing it into m_options, so a detected value
    // on display does not become the user's own choice.
    const ImportChoices &choices = m_preview.choices;
    {
        const QSignalBlocker quiet(cmbSheet);
        cmbSheet->setCurrentIndex(m_sheet.number - 1);
    }
    SelectData(cmbDelimiter, choices.delimiter);
    SelectData(cmbDecimal, choices.decimal);
    SelectData(cmbMissing, m_options.missing);
    {
        const QSignalBlocker quiet(chbHeader);
        chbHeader->setChecked(choices.header);
    }
    {
        // Without the blocker, clear() would report index -1, and the handler would set the column
        // number to 0 and call Refresh in the middle of the refill.
        const QSignalBlocker quiet(cmbColumn);
        cmbColumn->clear();
        for (std::size_t i = 0; i < m_preview.columnNames.size(); ++i)
            cmbColumn->addItem(ColumnCaption(int(i) + 1, m_preview.columnNames[i]));
        // Column 1 is index 0; column 0 gives -1, which selects nothing.
        cmbColumn->setCurrentIndex(choices.column - 1);
    }
    {
        const QSignalBlocker quiet(chbReverse);
        chbReverse->setChecked(m_reverse);
    }
    const DateColumn &dates = m_preview.dates;
    // The note appears when a date column was found and runs from the newest. It names the column
    // in quotes, or by number when it has no name.
    const bool newestFirst = dates.column > 0 && dates.newestFirst;
    lblDates->setVisible(newestFirst);
    if (newestFirst)
        lblDates->setText(tr("Datumi u koloni %1 idu od najnovijeg ka najstarijem; obrnut "
                             "redosled daje seriju od najstarije vrednosti.")
                              .arg(dates.name.empty() ? QString::number(dates.column)
                                                      : QLatin1Char('"') + Text(dates.name) + QLatin1Char('"')));
}

void ImportDialog::ShowTable()
{
    // Rows may differ in length, so the table is as wide as the longest row or the list of names,
    // whichever is wider.
    std::size_t width = m_preview.columnNames.size();
    for (const auto &cells : m_preview.rows)
        width = std::max(width, cells.size());
    tblPreview->clear();
    tblPreview->setRowCount(int(m_preview.rows.size()));
    tblPreview->setColumnCount(int(width));
    QStringList captions;
    // Columns past the last name get the numbered caption.
    for (std::size_t c = 0; c < width; ++c)
        captions.append(ColumnCaption(int(c) + 1, c < m_preview.columnNames.size()
                                                      ? m_preview.columnNames[c] : std::string()));
    tblPreview->setHorizontalHeaderLabels(captions);
    // Becomes -1 when no column is chosen; the rows are then shown without colours.
    const int chosen = m_preview.choices.column - 1;
    for (std::size_t r = 0; r < m_preview.rows.size(); ++r) {
        const auto &cells = m_preview.rows[r];
        for (std::size_t c = 0; c < width; ++c) {
            // Short rows are padded with empty items, so the chosen column has an item to colour
            // in each row. The table owns the items.
            auto *item = new QTableWidgetItem(c < cells.size() ? Text(cells[c]) : QString());
            tblPreview->setItem(int(r), int(c), item);
        }
        if (chosen < 0 || chosen >= int(width) || r >= m_preview.fates.size())
            continue;
        QTableWidgetItem *item = tblPreview->item(int(r), chosen);
        // A cell of blanks alone becomes empty here and is reported as an empty cell.
        const QString cell = item->text().trimmed();
        // A long cell is cut so that the whole tip fits in kMaxToolTip characters.
        const auto tip = [&](const QString &pattern) {
            const auto compose = [&](const QString &shown) {
                const QString what = cell.isEmpty() ? tr("Prazna celija") : tr("\"%1\" nije broj").arg(shown);
                // Both values go in with one call, so a "%2" inside the cell's text is not
                // replaced by the row number. Rows are counted from 1.
                return pattern.arg(what, QString::number(r + 1));
            };
            const QString whole = compose(cell);
            if (whole.size() <= kMaxToolTip)
                return whole;
            // What is left for the cell after the fixed words and the three dots. For a skipped
            // row 7 the untranslated words take 31 characters, so 200 - 31 - 3 leaves 166 and the
            // tip is exactly 200 long.
            qsizetype cut = std::max<qsizetype>(0, kMaxToolTip - compose(QString()).size() - 3);
            // A low surrogate at the cut means its first half would be left alone at the end; one
            // step back drops the whole character.
            if (cut > 0 && cell[cut].isLowSurrogate())
                --cut;
            return compose(cell.left(cut) + QStringLiteral("..."));
        };
        switch (m_preview.fates[r]) {
        case CellFate::Header:
            item->setBackground(kHeaderColour);
            item->setToolTip(tr("Zaglavlje kolone"));
            break;
        case CellFate::Used:
            item->setBackground(kUsedColour);
            break;
        case CellFate::Skipped:
            item->setBackground(kSkippedColour);
            item->setToolTip(tip(tr("%1: red %2 se preskace")));
            break;
        case CellFate::Fails:
            item->setBackground(kFailsColour);
            item->setToolTip(tip(tr("%1: uvoz se prekida u redu %2")));
            break;
        // A blank row gets neither a colour nor a tip.
        case CellFate::Blank:
            break;
        }
    }
    tblPreview->resizeColumnsToContents();
}

QString ImportDialog::SummaryText() const
{
    // With no result the line carries the reason instead, and Refresh colours it dark red.
    if (!m_preview.result)
        return slc::TrText(m_preview.error);
    const ImportResult &result = *m_preview.result;
    // The count picks between two sentences because the verb and the noun both change with it.
    // Skipped rows, decimal marks and the reversal follow, parted by semicolons, when there is
    // something to say.
    QString text = (CountFormOf(result.values.size()) == CountForm::One ? tr("Bice uvezena %1 vrednost")
                                                                         : tr("Bice uvezeno %1 vrednosti"))
                       .arg(result.values.size());
    if (result.skippedCount > 0)
        text += QStringLiteral("; ") + slc::TrText(SkippedWord(result.skippedCount)) + QLatin1Char(' ')
                + slc::TrText(SkippedRowsText(result));
    if (const std::string marks = DecimalMarksText(result); !marks.empty())
        text += QStringLiteral("; ") + slc::TrText(marks);
    if (m_reverse)
        text += tr("; redosled obrnut");
    return text;
}

std::vector<double> ImportDialog::Values() const
{
    if (!m_preview.result)
        return {};
    std::vector<double> values = m_preview.result->values;
    // Reverses a copy, so the preview keeps the order of the file and repeated calls agree: 3, 2,
    // 1 comes out as 1, 2, 3.
    if (m_reverse)
        std::reverse(values.begin(), values.end());
    return values;
}

void ImportDialog::accept()
{
    if (!m_preview.result) {
        ShowErrorBox(slc::TrText(m_preview.error));
        return;
    }
    // Reached on success alone, so a cancelled or failing import leaves the stored policy as it
    // was.
    RememberMissingCells(m_options.missing);
    QDialog::accept();
}

} // namespace slc
