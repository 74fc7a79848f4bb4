#pragma once
// Undo and redo of the series: every command that replaces or changes the series is one step that
// holds the state on its other side, so that each step costs one copy of the stores.
#include "series/lineseries.h"
#include "transform/transformation.h"

#include <QString>
#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

class QUndoStack;

namespace slc {

// How a series of the user's own work was made; the exit's question names it.
enum class UserSeriesKind { Typed, Edited, Imported, Transformed };

// A series the user typed, changed in the editor or imported; every state that holds the same
// values shares one mark, so saving it once clears them all.
struct UserSeriesMark {
    UserSeriesKind kind = UserSeriesKind::Typed;
    QString fileName;   // the file an import read, without its folder; the transformations
    bool saved = false;
};

// How the series was made, in words: "uneta rucno", "uvezena iz fajla podaci.csv".
QString UserSeriesText(const UserSeriesMark &mark);

// Everything a step restores: both stores bit for bit, the count, whether the analysis commands
// are enabled, and whether the series is the user's own work.
struct SeriesState {
    std::vector<double> values;         // Series1's y; its x are 0, 1, ...
    double averageFirstX = 0;           // Series2's x run on from here by one ...
    std::vector<double> averageX;       // ... unless they do not, when they are all kept here
    std::vector<double> average;        // Series2's y
    std::uint16_t length = 0;
    bool analysis = false;
    std::shared_ptr<UserSeriesMark> user;   // null: simulated, opened from a file, or none
    // The transformations since the series was made, the file it came from before them, and
    // the places in that list where the editor changed it.
    std::vector<Transformation> transformations;
    QString transformedFrom;
    std::vector<std::size_t> editedAt;

    bool Unsaved() const { return user && !user->saved; }
};

// Copies the stores into a state, and back; the back copy leaves each store as AppendPoints made it.
SeriesState CaptureStores(const LineSeries &series1, const LineSeries &series2);
void RestoreStores(const SeriesState &state, LineSeries &series1, LineSeries &series2);

// The window's undo stack of series steps.
class SeriesUndo {
public:
    // At least twenty steps are kept; a step of the longest series holds about a megabyte.
    static constexpr int Limit = 20;

    // `capture` reads the window's state, `restore` puts one in place.
    SeriesUndo(std::function<SeriesState()> capture, std::function<void(const SeriesState &)> restore);
    ~SeriesUndo();
    SeriesUndo(const SeriesUndo &) = delete;
    SeriesUndo &operator=(const SeriesUndo &) = delete;

    QUndoStack &Stack() const { return *m_stack; }

    // The state now, to be handed to Push once the command has run to its end.
    SeriesState Before() const { return m_capture(); }
    // One step named `name` ("simulaciju", ...): undoing it brings back `before`.
    void Push(SeriesState before, const QString &name);

    // The index of the stack whose state is the newest unsaved series of the user's held by a
    // step: the one made last, so the undone side before the done side; -1 when none is held.
    int NewestUnsavedIndex() const;
    // The state that a step holds for `index`, an index of the stack other than the current one.
    const SeriesState &HeldState(int index) const;

private:
    std::function<SeriesState()> m_capture;
    std::function<void(const SeriesState &)> m_restore;
    std::unique_ptr<QUndoStack> m_stack;
};

} // namespace slc
