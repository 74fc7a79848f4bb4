/*
 * Shows the HTML manual from the program's resources in a text browser, with a contents list built
 * from the headings of the loaded document. The anchor of a heading links the two: FillContents
 * stores it in the list item, and a click or activation hands it to ShowTopic, which moves the
 * browser there. Buttons, shortcuts and the find field all search through FindText, which starts
 * at the browser's text cursor and leaves the match selected. The manual has to be loaded before
 * the contents are filled, and the contents before the list is measured for its width.
 */
#include "helpwindow.h"

#include <QEvent>
#include <QFile>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QScrollBar>
#include <QShortcut>
#include <QSplitter>
#include <QTextBlock>
#include <QTextBrowser>
#include <QTextDocument>
#include <QVBoxLayout>
#include <algorithm>

// The resources of a static library are linked only when something names them.
static void InitHelpResources()
{
    // The macro declares a function of the global namespace, so this call must stay outside
    // namespace slc or it would not link.
    Q_INIT_RESOURCE(help);
}

namespace slc {

namespace {

// Limits in zoom steps, counted from the size the text opened with, which is step 0.
constexpr int MinimumZoom = -4;
constexpr int MaximumZoom = 12;

// Both the address and the HTML get their path here, so the resources are registered before either
// is used.
QString ManualResource(const QString &language)
{
    InitHelpResources();
    return QStringLiteral(":/help/%1/manual.html").arg(language);
}

// The anchor a heading carries as its id, or empty.
QString AnchorOf(const QTextBlock &block)
{
    // The name sits in the character format of a piece of the heading's text, not in the block
    // itself, so the pieces are walked until one has a name.
    for (auto fragment = block.begin(); !fragment.atEnd(); ++fragment) {
        const QStringList names = fragment.fragment().charFormat().anchorNames();
        if (!names.isEmpty())
            return names.constFirst();
    }
    return QString();
}

// The find field says with its colour whether the text was found.
void MarkFound(QLineEdit *field, bool found)
{
    // Starting from the style's palette instead of the field's own drops the mark of an earlier
    // failed search. An empty field is not marked.
    QPalette palette = field->style()->standardPalette();
    if (!found && !field->text().isEmpty())
        palette.setColor(QPalette::Base, QColor(255, 210, 210));
    field->setPalette(palette);
}

} // namespace

QUrl ManualUrl(const QString &language)
{
    // For "sr" this gives qrc:/help/sr/manual.html, the form the browser loads; QFile takes the
    // same path without the scheme.
    return QUrl(QStringLiteral("qrc") + ManualResource(language));
}

QString ManualHtml(const QString &language)
{
    QFile file(ManualResource(language));
    if (!file.open(QIODevice::ReadOnly))
        return QString();
    return QString::fromUtf8(file.readAll());
}

// Qt::Window makes this a top-level window although it has a parent; the parent still deletes it.
HelpWindow::HelpWindow(QWidget *owner, const QString &language)
    : QWidget(owner, Qt::Window), m_manual(ManualUrl(language))
{
    setObjectName(QStringLiteral("frmUputstvo"));
    setWindowTitle(tr("Uputstvo"));

    txtUputstvo = new QTextBrowser;
    txtUputstvo->setObjectName(QStringLiteral("txtUputstvo"));
    txtUputstvo->setAccessibleName(tr("Uputstvo"));
    txtUputstvo->setOpenExternalLinks(true);
    // FillContents reads the browser's document, so the manual must be loaded by then.
    txtUputstvo->setSource(m_manual);

    lstSadrzaj = new QListWidget;
    lstSadrzaj->setObjectName(QStringLiteral("lstSadrzaj"));
    lstSadrzaj->setAccessibleName(tr("Sadrzaj"));
    FillContents();

    btnNazad = new QPushButton(tr("Nazad"));
    btnNazad->setObjectName(QStringLiteral("btnNazad"));
    // There is no history yet; the browser's signals connected below switch both buttons on and
    // off.
    btnNazad->setEnabled(false);
    btnNapred = new QPushButton(tr("Napred"));
    btnNapred->setObjectName(QStringLiteral("btnNapred"));
    btnNapred->setEnabled(false);
    auto *top = new QHBoxLayout;
    top->addWidget(btnNazad);
    top->addWidget(btnNapred);
    top->addStretch(1);

    auto *splitter = new QSplitter;
    splitter->addWidget(lstSadrzaj);
    splitter->addWidget(txtUputstvo);
    splitter->setStretchFactor(1, 1);
    // The contents as wide as their longest title, and never narrower, so that every entry shows
    // whole (a cut title such as "Test tacaka ..." says nothing); the text takes the rest.
    const int contents = lstSadrzaj->sizeHintForColumn(0) + 2 * lstSadrzaj->frameWidth()
        + lstSadrzaj->verticalScrollBar()->sizeHint().width() + 8;
    lstSadrzaj->setMinimumWidth(contents);
    lstSadrzaj->setTextElideMode(Qt::ElideNone);
    splitter->setCollapsible(0, false);
    splitter->setSizes({contents, 600});

    pnlTrazi = new QWidget;
    pnlTrazi->setObjectName(QStringLiteral("pnlTrazi"));
    auto *findLabel = new QLabel(tr("Trazi:"));
    edtTrazi = new QLineEdit;
    edtTrazi->setObjectName(QStringLiteral("edtTrazi"));
    edtTrazi->setAccessibleName(tr("Trazi"));
    edtTrazi->setClearButtonEnabled(true);
    // The filter sees Enter and Esc before the field does; eventFilter acts on them.
    edtTrazi->installEventFilter(this);
    findLabel->setBuddy(edtTrazi);
    auto *next = new QPushButton(tr("Sledece"));
    auto *previous = new QPushButton(tr("Prethodno"));
    auto *close = new QPushButton(tr("Zatvori"));
    for (QPushButton *button : {next, previous, close})
        button->setAutoDefault(false);
    lblTrazi = new QLabel;
    lblTrazi->setObjectName(QStringLiteral("lblTrazi"));
    auto *find = new QHBoxLayout(pnlTrazi);
    find->setContentsMargins(0, 0, 0, 0);
    find->addWidget(findLabel);
    find->addWidget(edtTrazi, 1);
    find->addWidget(next);
    find->addWidget(previous);
    find->addWidget(lblTrazi);
    find->addWidget(close);
    pnlTrazi->hide();

    auto *layout = new QVBoxLayout(this);
    layout->addLayout(top);
    layout->addWidget(splitter, 1);
    layout->addWidget(pnlTrazi);
    resize(contents + 620, 680);

    connect(btnNazad, &QPushButton::clicked, txtUputstvo, &QTextBrowser::backward);
    connect(btnNapred, &QPushButton::clicked, txtUputstvo, &QTextBrowser::forward);
    connect(txtUputstvo, &QTextBrowser::backwardAvailable, btnNazad, &QWidget::setEnabled);
    connect(txtUputstvo, &QTextBrowser::forwardAvailable, btnNapred, &QWidget::setEnabled);
    // Activation covers the keyboard. Whether a single click also activates depends on the
    // platform, so clicks are connected separately.
    connect(lstSadrzaj, &QListWidget::itemActivated, this, [this](QListWidgetItem *item) {
        ShowTopic(item->data(Qt::UserRole).toString());
    });
    connect(lstSadrzaj, &QListWidget::itemClicked, this, [this](QListWidgetItem *item) {
        ShowTopic(item->data(Qt::UserRole).toString());
    });
    // Typing searches as it goes, from where the last match began.
    connect(edtTrazi, &QLineEdit::textEdited, this, [this](const QString &text) {
        QTextCursor cursor = txtUputstvo->textCursor();
        // With "te" matched at 10 to 12, typing "s" must search for "tes" from 10; from 12 it
        // would jump over the word just being typed.
        cursor.setPosition(cursor.selectionStart());
        txtUputstvo->setTextCursor(cursor);
        FindText(text);
    });
    connect(next, &QPushButton::clicked, this, [this] { FindText(edtTrazi->text()); });
    connect(previous, &QPushButton::clicked, this, [this] { FindText(edtTrazi->text(), true); });
    connect(close, &QPushButton::clicked, this, &HelpWindow::HideFindBar);
    CreateKeys();
}

void HelpWindow::CreateKeys()
{
    // The window owns the shortcuts, and they work while the focus is anywhere inside it, in the
    // text as well as in the find field.
    const auto key = [this](const QKeySequence &keys, auto slot) {
        connect(new QShortcut(keys, this), &QShortcut::activated, this, slot);
    };
    key(QKeySequence::Find, [this] { ShowFindBar(); });
    // Reads the field even while the bar is hidden, so the last search can go on after Esc.
    key(QKeySequence::FindNext, [this] { FindText(edtTrazi->text()); });
    key(QKeySequence::FindPrevious, [this] { FindText(edtTrazi->text(), true); });
    // Ctrl++ needs Shift on most keyboards; Ctrl+= is the same key without it.
    key(QKeySequence(Qt::CTRL | Qt::Key_Plus), [this] { ZoomBy(1); });
    key(QKeySequence(Qt::CTRL | Qt::Key_Equal), [this] { ZoomBy(1); });
    key(QKeySequence(Qt::CTRL | Qt::Key_Minus), [this] { ZoomBy(-1); });
    // Undoes the steps taken so far: at zoom 3 this asks for -3 and lands on 0.
    key(QKeySequence(Qt::CTRL | Qt::Key_0), [this] { ZoomBy(-m_zoom); });
}

bool HelpWindow::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == edtTrazi && event->type() == QEvent::KeyPress) {
        const auto *key = static_cast<QKeyEvent *>(event);
        if (key->key() == Qt::Key_Return || key->key() == Qt::Key_Enter) {
            FindText(edtTrazi->text(), key->modifiers() & Qt::ShiftModifier);
            // Returning true stops the key here, so the field and the window do not handle it
            // again.
            return true;
        }
        if (key->key() == Qt::Key_Escape) {
            HideFindBar();
            return true;
        }
    }
    return QWidget::eventFilter(watched, event);
}

void HelpWindow::FillContents()
{
    const QTextDocument *document = txtUputstvo->document();
    for (QTextBlock block = document->begin(); block.isValid(); block = block.next()) {
        const int level = block.blockFormat().headingLevel();
        const QString anchor = AnchorOf(block);
        // A block that is no heading has level 0. A heading without an anchor is left out because
        // ShowTopic would have nowhere to go.
        if (level < 1 || level > 3 || anchor.isEmpty() || anchor == QLatin1String("sadrzaj"))
            continue;
        // Levels 1 and 2 start at the margin and level 3 is indented by two spaces; max keeps
        // level 1 from asking for a negative count.
        auto *item = new QListWidgetItem(QString(2 * std::max(0, level - 2), QLatin1Char(' '))
                                         + block.text().simplified());
        item->setData(Qt::UserRole, anchor);
        lstSadrzaj->addItem(item);
    }
}

void HelpWindow::ShowTopic(const QString &anchor)
{
    show();
    raise();
    activateWindow();
    // Built from the manual's own address, not the browser's current one, so the contents still
    // work after a link has led elsewhere.
    QUrl url = m_manual;
    if (!anchor.isEmpty())
        url.setFragment(anchor);
    txtUputstvo->setSource(url);
    // The same place again after the window got its size: the text is laid out anew then.
    if (!anchor.isEmpty())
        txtUputstvo->scrollToAnchor(anchor);
}

bool HelpWindow::FindText(const QString &text, bool backward)
{
    const QTextDocument::FindFlags flags =
        backward ? QTextDocument::FindBackward : QTextDocument::FindFlags();
    // A successful find moves the cursor and selects the match, so calling again with the same
    // text goes on to the next place. An empty text is never searched for and counts as not found.
    bool found = !text.isEmpty() && txtUputstvo->find(text, flags);
    if (!found && !text.isEmpty()) {
        // Round once from the other end.
        const QTextCursor kept = txtUputstvo->textCursor();
        // Forward starts again from the top, backward from the end. If that fails too, the kept
        // cursor is put back, so a failed search does not lose the reader's place.
        QTextCursor cursor(txtUputstvo->document());
        cursor.movePosition(backward ? QTextCursor::End : QTextCursor::Start);
        txtUputstvo->setTextCursor(cursor);
        found = txtUputstvo->find(text, flags);
        if (!found)
            txtUputstvo->setTextCursor(kept);
    }
    MarkFound(edtTrazi, found);
    // An empty field returns false but shows no message, since nothing was looked for.
    lblTrazi->setText(found || text.isEmpty() ? QString() : tr("Nije pronadjeno"));
    return found;
}

void HelpWindow::ShowFindBar()
{
    pnlTrazi->show();
    edtTrazi->setFocus(Qt::ShortcutFocusReason);
    // With the old text selected, typing replaces it, while Enter repeats the search.
    edtTrazi->selectAll();
}

void HelpWindow::HideFindBar()
{
    pnlTrazi->hide();
    // The field with the focus has just been hidden; the text takes over, so the scrolling keys
    // work at once.
    txtUputstvo->setFocus(Qt::OtherFocusReason);
}

void HelpWindow::ZoomBy(int steps)
{
    // The browser zooms by relative steps, so the clamped difference is applied. From 11, a
    // request for 3 more gives 12 and one step in; at a limit neither branch runs.
    const int zoom = std::clamp(m_zoom + steps, MinimumZoom, MaximumZoom);
    if (zoom > m_zoom)
        txtUputstvo->zoomIn(zoom - m_zoom);
    else if (zoom < m_zoom)
        txtUputstvo->zoomOut(m_zoom - zoom);
    m_zoom = zoom;
}

} // namespace slc
