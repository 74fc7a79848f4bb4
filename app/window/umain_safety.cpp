// The main window's safety nets: undo and redo of the series, the question before unsaved work
// is lost, the files used, and the window's place between runs.
#include "umain.h"

#include "app/details/udetalji.h"
#include "app/window/seriesundo.h"
#include "app/window/settings.h"
#include "platform/interaction.h"

#include <QAction>
#include <QCloseEvent>
#include <QDir>
#include <QFileInfo>
#include <QMenu>
#include <QPushButton>
#include <QUndoStack>
#include <cstring>
#include <optional>

namespace {

// Compares the stored bytes, not the numbers: a NaN equals itself when its bits are the same, and
// 0.0 differs from -0.0. With == on the vectors, a series holding a NaN would count as changed
// after every OK in the editor.
bool SameBits(const std::vector<double> &a, const std::vector<double> &b)
{
    // memcmp must not see the null data pointer of an empty vector.
    return a.size() == b.size()
        && (a.empty() || std::memcmp(a.data(), b.data(), a.size() * sizeof(double)) == 0);
}

} // namespace

void TfrmMain::CreateSafetyNets()
{
    // The undo object reads and writes the series through these two callbacks alone, so a field
    // that must survive an undo has to be added to both CaptureSeriesState and RestoreSeriesState.
    m_undo = std::make_unique<slc::SeriesUndo>([this] { return CaptureSeriesState(); },
                                               [this](const slc::SeriesState &state) {
                                                   RestoreSeriesState(state);
                                               });
    QUndoStack &stack = m_undo->Stack();

    // After the described items of "Serija"; an import command's item goes before the files used.
    Skorasnjifajlovi1 = Podaci1->addMenu(tr("Skorasnji fajlovi"));
    Skorasnjifajlovi1->setObjectName(QStringLiteral("Skorasnjifajlovi1"));
    Skorasnjifajlovi1->menuAction()->setObjectName(QStringLiteral("Skorasnjifajlovi1"));

    Ponisti1 = Podaci1->addAction(tr("Ponisti"));
    Ponisti1->setObjectName(QStringLiteral("Ponisti1"));
    Ponisti1->setShortcut(Qt::CTRL | Qt::Key_Z);
    Ponovi1 = Podaci1->addAction(tr("Ponovi"));
    Ponovi1->setObjectName(QStringLiteral("Ponovi1"));
    Ponovi1->setShortcuts({QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_Z),
                           QKeySequence(Qt::CTRL | Qt::Key_Y)});
    // Each names its step: "Ponisti simulaciju"; the bare verb when there is none.
    const auto follow = [this, &stack] {
        // undoText is the name given to RunSeriesStep, which is why those names are worded to
        // follow the verb.
        Ponisti1->setText(stack.canUndo() ? tr("Ponisti %1").arg(stack.undoText()) : tr("Ponisti"));
        Ponisti1->setEnabled(stack.canUndo());
        Ponovi1->setText(stack.canRedo() ? tr("Ponovi %1").arg(stack.redoText()) : tr("Ponovi"));
        Ponovi1->setEnabled(stack.canRedo());
    };
    // A full stack drops its oldest step as it takes a new one, and its index may stay the same.
    connect(&stack, &QUndoStack::indexChanged, this, follow);
    connect(&stack, &QUndoStack::undoTextChanged, this, follow);
    connect(&stack, &QUndoStack::redoTextChanged, this, follow);
    connect(&stack, &QUndoStack::canUndoChanged, this, follow);
    connect(&stack, &QUndoStack::canRedoChanged, this, follow);
    // The signals come only on a change, so the first call by hand is what greys both items while
    // the stack is still empty.
    follow();
    connect(Ponisti1, &QAction::triggered, this, [this] { RunCommand(&TfrmMain::PonistiClick); });
    connect(Ponovi1, &QAction::triggered, this, [this] { RunCommand(&TfrmMain::PonoviClick); });

    // Needs the submenu created above, since RefreshRecentMenu clears and refills it.
    RefreshRecentMenu(slc::RecentFiles());
    slc::RestoreWindowPlace(*this);
}

void TfrmMain::PonistiClick()
{
    // Read before the undo, because the undo moves the index and renames the item. After the steps
    // "simulaciju" and "logaritam" it reads "Ponisti logaritam"; once undone it already reads
    // "Ponisti simulaciju", which would be the wrong report.
    const QString done = Ponisti1->text();
    m_undo->Stack().undo();
    SetSeriesStatus(tr("%1: uradjeno").arg(done));
}

void TfrmMain::PonoviClick()
{
    // Taken before the redo for the same reason: afterwards the item names the next step to redo,
    // or none.
    const QString done = Ponovi1->text();
    m_undo->Stack().redo();
    SetSeriesStatus(tr("%1: uradjeno").arg(done));
}

slc::SeriesState TfrmMain::CaptureSeriesState() const
{
    slc::SeriesState state = slc::CaptureStores(Series1, Series2);
    state.length = SeriesLength;
    // One button stands for the enabled state of all the analysis and transformation commands, so
    // they have to be switched together.
    state.analysis = btnTestiraj->isEnabled();
    // The mark is shared, not copied. When btnSaveClick sets its saved flag, states in the undo
    // history that hold the same mark count as saved too.
    state.user = m_userSeries;
    state.transformations = m_transformations;
    state.transformedFrom = m_transformedFrom;
    state.editedAt = m_editedAt;
    return state;
}

void TfrmMain::RestoreSeriesState(const slc::SeriesState &state)
{
    // Results on the window are not part of the state. They are judged against the series values,
    // so going back to the series they were computed from can make them current again.
    slc::RestoreStores(state, Series1, Series2);
    SeriesLength = state.length;
    for (QAction *item : {Testiraj, Pokretnasredina1, Detaljitestiranja1})
        item->setEnabled(state.analysis);
    for (QAction *item : TransformActions())
        item->setEnabled(state.analysis);
    Transformacije1->setEnabled(state.analysis);
    btnTestiraj->setEnabled(state.analysis);
    btnSredine->setEnabled(state.analysis);
    m_userSeries = state.user;
    m_transformations = state.transformations;
    m_transformedFrom = state.transformedFrom;
    m_editedAt = state.editedAt;
}

namespace {

// Generated has no kind of its own and gives nullopt, so RunSeriesStep creates no mark of user
// work for it.
std::optional<slc::UserSeriesKind> UserKind(TfrmMain::SeriesOrigin origin)
{
    switch (origin) {
    case TfrmMain::SeriesOrigin::Typed:
        return slc::UserSeriesKind::Typed;
    case TfrmMain::SeriesOrigin::Edited:
        return slc::UserSeriesKind::Edited;
    case TfrmMain::SeriesOrigin::Imported:
        return slc::UserSeriesKind::Imported;
    case TfrmMain::SeriesOrigin::Transformed:
        return slc::UserSeriesKind::Transformed;
    default:
        return std::nullopt;
    }
}

} // namespace

// Runs the change between taking the old state and pushing it as one undo step. If the change
// throws, the exception goes on to the caller, and the step is pushed only when stepEvenIfFailed
// is set; without it the history marks stay untouched as well.
void TfrmMain::RunSeriesStep(const QString &name, SeriesOrigin origin,
                             const std::function<void()> &change, bool stepEvenIfFailed,
                             const QString &sourceFile)
{
    // Has to come before the change, which overwrites the stores and may rewrite the
    // transformation history.
    slc::SeriesState before = CaptureSeriesState();
    const auto push = [&] {
        if (origin == SeriesOrigin::Generated)
            m_userSeries.reset();
        // A new series starts without a history; the editor's change is noted in it.
        if (origin == SeriesOrigin::Generated || origin == SeriesOrigin::Typed
            || origin == SeriesOrigin::Imported) {
            m_transformations.clear();
            m_transformedFrom.clear();
            m_editedAt.clear();
        } else if (origin == SeriesOrigin::Edited && !m_transformations.empty()
                   && !SameBits(Series1.YValues(), before.values)
                   && (m_editedAt.empty() || m_editedAt.back() != m_transformations.size())) {
            // Notes after how many transformations the edit came. An edit after two of them stores
            // 2; a second edit right after finds 2 at the end and adds nothing, so the text says
            // it once.
            m_editedAt.push_back(m_transformations.size());
        }
        // OK in the editor with every value as it was leaves the same series, saved or not, the
        // user's or not.
        const std::optional<slc::UserSeriesKind> kind = UserKind(origin);
        // A new mark object is made instead of altering the old one, because earlier states share
        // that one and must keep their own kind and saved flag.
        if (kind && !SameBits(Series1.YValues(), before.values))
            m_userSeries = std::make_shared<slc::UserSeriesMark>(
                slc::UserSeriesMark{*kind, sourceFile, false});
        // This moves the old state away, so push may run only once per call: either in the
        // handler, which then rethrows, or after a change that succeeded.
        m_undo->Push(std::move(before), name);
    };
    try {
        change();
    } catch (...) {
        if (stepEvenIfFailed)
            push();
        throw;
    }
    push();
}

// An empty result means there is nothing to ask. The series on show comes first; only when it
// needs no saving is the undo history searched.
QString TfrmMain::ExitQuestion() const
{
    if (m_userSeries && !m_userSeries->saved)
        return tr("Serija nije snimljena. Snimiti je pre izlaska?");
    const int held = m_undo->NewestUnsavedIndex();
    if (held < 0)
        return QString();
    // The text below reads the user mark of this state, so the index found must belong to a state
    // that has one.
    const slc::SeriesState &state = m_undo->HeldState(held);
    return tr("Nesnimljena serija (%1, %2 vrednosti) postoji u istoriji izmena. Snimiti je pre "
              "izlaska?")
        .arg(slc::UserSeriesText(*state.user), QString::number(state.length));
}

void TfrmMain::RememberFile(const QString &fileName, bool imported)
{
    RefreshRecentMenu(slc::AddRecentFile(fileName, imported));
}

void TfrmMain::RefreshRecentMenu(const QStringList &files)
{
    Skorasnjifajlovi1->clear();
    for (const QString &file : files) {
        QString caption = QDir::toNativeSeparators(file);
        // A single & in a menu caption marks the shortcut letter and is not shown, so "R&D.txt"
        // has to be written "R&&D.txt". The action's handler keeps the unchanged path.
        caption.replace(QLatin1Char('&'), QLatin1String("&&"));
        QAction *item = Skorasnjifajlovi1->addAction(caption);
        connect(item, &QAction::triggered, this,
                [this, file] { RunCommand([this, file] { OpenRecentFile(file); }); });
    }
    Skorasnjifajlovi1->setEnabled(!files.isEmpty());
}

void TfrmMain::OpenRecentFile(const QString &fileName)
{
    // A folder that now bears the name fails this test too, and the entry is dropped from the
    // list.
    if (!QFileInfo(fileName).isFile()) {
        RefreshRecentMenu(slc::RemoveRecentFile(fileName));
        slc::Interaction::Current().ShowMessage(
            tr("Fajl %1 vise ne postoji; uklonjen je iz skorasnjih fajlova")
                .arg(QDir::toNativeSeparators(fileName)));
        return;
    }
    // Files remembered as imports go through the import dialog again; the others are read directly
    // as series files.
    if (slc::RecentImports().contains(fileName))
        ImportFile(fileName);
    else
        LoadSeriesFromFile(fileName);
}

// Expects that ExitQuestion had something to ask: without an unsaved current series there must be
// one in the history, since its index is used unchecked. Returns true only when a file was
// written.
bool TfrmMain::SaveUnsavedSeries()
{
    QUndoStack &stack = m_undo->Stack();
    // The place in the history to return to if the save does not happen.
    const int back = stack.index();
    if (!(m_userSeries && !m_userSeries->saved)) {
        const int held = m_undo->NewestUnsavedIndex();
        // btnSaveClick writes the current series, so the held one is first made current by moving
        // the stack to it.
        RunCommand([&stack, held] { stack.setIndex(held); });
    }
    // btnSaveClick returns nothing and leaves early when no file name is chosen. It sets this flag
    // only after the file is written, so a value left from an earlier save must be cleared first.
    m_saved = false;
    RunCommand(&TfrmMain::btnSaveClick);
    // Without a save the window stays open, and the user gets back the series that was on show
    // before the question.
    if (!m_saved && stack.index() != back)
        RunCommand([&stack, back] { stack.setIndex(back); });
    return m_saved;
}

void TfrmMain::closeEvent(QCloseEvent *event)
{
    // One question, about the newest of the user's unsaved series; older versions are let go.
    if (const QString question = ExitQuestion(); !question.isEmpty()) {
        const slc::SaveAnswer answer = slc::Interaction::Current().AskToSave(question);
        if (answer == slc::SaveAnswer::Cancel
            || (answer == slc::SaveAnswer::Save && !SaveUnsavedSeries())) {
            // Cancel and a save that did not happen both keep the window open, and its place is
            // not stored. Any other answer goes on to close.
            event->ignore();
            return;
        }
    }
    slc::SaveWindowPlace(*this);
    if (frmDetalji)
        slc::SaveDetailsSize(*frmDetalji);
    event->accept();
}
