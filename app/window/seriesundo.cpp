#include "seriesundo.h"

#include <QCoreApplication>
#include <QUndoCommand>
#include <QUndoStack>
#include <utility>

namespace slc {

SeriesState CaptureStores(const LineSeries &series1, const LineSeries &series2)
{
    SeriesState state;
    state.values = series1.YValues();
    state.average = series2.YValues();
    const std::vector<double> &x = series2.XValues();
    if (!x.empty()) {
        state.averageFirstX = x.front();
        for (std::size_t i = 0; i < x.size(); ++i)
            if (x[i] != x.front() + double(i)) {
                state.averageX = x;
                break;
            }
    }
    return state;
}

void RestoreStores(const SeriesState &state, LineSeries &series1, LineSeries &series2)
{
    series1.ClearPoints();
    series1.AppendPoints(0, state.values);
    series2.ClearPoints();
    if (state.averageX.empty()) {
        series2.AppendPoints(state.averageFirstX, state.average);
    } else {
        for (std::size_t i = 0; i < state.average.size(); ++i)
            series2.AppendPoint(state.averageX[i], state.average[i]);
    }
}

namespace {

// Holds the state on the other side of its step: before it while it is done, after it while it
// is undone. Undo and redo each swap it with the window's.
class SeriesStep : public QUndoCommand {
public:
    SeriesStep(const std::function<SeriesState()> &capture,
               const std::function<void(const SeriesState &)> &restore, SeriesState other,
               const QString &name)
        : QUndoCommand(name), m_capture(capture), m_restore(restore), m_other(std::move(other))
    {
    }

    void undo() override { Swap(); }
    void redo() override
    {
        // The command itself has already done the step when it is pushed.
        if (m_done) {
            m_done = false;
            return;
        }
        Swap();
    }

    const SeriesState &Other() const { return m_other; }

private:
    void Swap()
    {
        SeriesState now = m_capture();
        m_restore(m_other);
        m_other = std::move(now);
    }

    const std::function<SeriesState()> &m_capture;
    const std::function<void(const SeriesState &)> &m_restore;
    SeriesState m_other;
    bool m_done = true;
};

} // namespace

SeriesUndo::SeriesUndo(std::function<SeriesState()> capture,
                       std::function<void(const SeriesState &)> restore)
    : m_capture(std::move(capture)), m_restore(std::move(restore)),
      m_stack(std::make_unique<QUndoStack>())
{
    m_stack->setUndoLimit(Limit);
}

SeriesUndo::~SeriesUndo() = default;

void SeriesUndo::Push(SeriesState before, const QString &name)
{
    m_stack->push(new SeriesStep(m_capture, m_restore, std::move(before), name));
}

const SeriesState &SeriesUndo::HeldState(int index) const
{
    // The state at index j is held by the step below it when j lies before the current index,
    // and by the step above it when after.
    const int step = index < m_stack->index() ? index : index - 1;
    return static_cast<const SeriesStep *>(m_stack->command(step))->Other();
}

int SeriesUndo::NewestUnsavedIndex() const
{
    // Every step pushed clears the undone side, so a higher index was always made later.
    for (int j = m_stack->count(); j >= 0; --j)
        if (j != m_stack->index() && HeldState(j).Unsaved())
            return j;
    return -1;
}

QString UserSeriesText(const UserSeriesMark &mark)
{
    switch (mark.kind) {
    case UserSeriesKind::Typed:
        return QCoreApplication::translate("TfrmMain", "uneta rucno");
    case UserSeriesKind::Edited:
        return QCoreApplication::translate("TfrmMain", "izmenjena u tabeli");
    case UserSeriesKind::Imported:
        return QCoreApplication::translate("TfrmMain", "uvezena iz fajla %1").arg(mark.fileName);
    case UserSeriesKind::Transformed:
        return QCoreApplication::translate("TfrmMain", "transformisana: %1").arg(mark.fileName);
    }
    return QString();
}

} // namespace slc
