/*
 * Drives one main window with steps written as lines of text and compares the window after each
 * with what the numeric library gives for the same input. NextStep draws a line from the random
 * generator without looking at the window; Apply splits it at blanks, takes a snapshot, runs the
 * handler of its verb, then Record and Invariants. Handlers queue the scripted answers before they
 * start a command, because modal dialogs are answered inside that call. The undo history, the
 * saved series, the imported tables and the labels' sources are kept beside the window, so one
 * step's outcome sets what later steps expect. An empty string means no problem.
 */
#include "monkey.h"

#include "analysis/movingaverage.h"
#include "analysis/report.h"
#include "analysis/testrun.h"
#include "chartinvariants.h"
#include "privatesettings.h"
#include "app/chart/chartview.h"
#include "numeric/conversions.h"
#include "numeric/errors.h"
#include "numeric/real6.h"
#include "platform/fakeinteraction.h"
#include "platform/maskedit.h"
#include "platform/modelcombobox.h"
#include "platform/spinedit.h"
#include "series/seriesdisk.h"
#include "series/seriesfile.h"
#include "series/seriesvalues.h"
#include "transform/transform.h"
#include "app/editor/seriesgridmodel.h"
#include "app/editor/udata.h"
#include "app/details/udetalji.h"
#include "app/importdialog/importdialog.h"
#include "app/window/seriesundo.h"
#include "app/window/settings.h"
#include "app/window/transformdialog.h"
#include "app/window/umain.h"

#include <QAction>
#include <cstring>
#include <QApplication>
#include <QCheckBox>
#include <QClipboard>
#include <QDialog>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>
#include <QTableView>
#include <QTemporaryDir>
#include <QTest>
#include <QUndoStack>

#include <array>
#include <bit>
#include <cmath>
#include <cstdio>
#include <cstring>
#include <functional>
#include <map>
#include <optional>
#include <set>
#include <sstream>

namespace slcmonkey {

namespace {

// Texts travel inside a step's line: "_" stands for a blank, "~" for the empty text and "|"
// between the lines of a paste.
std::string Decode(const std::string &token)
{
    // The empty text needs a mark of its own: Split gives no part for an empty word at the end of
    // a line, so the argument would be missing.
    if (token == "~")
        return "";
    std::string text = token;
    // "_7_" is typed as " 7 ". A "~" inside a longer text stays as it is.
    for (char &c : text)
        if (c == '_')
            c = ' ';
    return text;
}

// Two separators in a row give an empty part, but a final separator gives none: "a::b" gives "a",
// "" and "b", while "a:" gives "a" alone. An empty text gives no parts, which Apply checks for
// before it reads the verb.
std::vector<std::string> Split(const std::string &text, char separator)
{
    std::vector<std::string> parts;
    std::string part;
    std::istringstream in(text);
    while (std::getline(in, part, separator))
        parts.push_back(part);
    return parts;
}

// The choices must not be empty, since size() - 1 would wrap around to the largest size. A choice
// listed twice is drawn twice as often, which is how the callers weight theirs. The reference
// points into the vector, so with a temporary one it must be used or copied within the same
// expression.
template <class T>
const T &Pick(std::mt19937_64 &random, const std::vector<T> &choices)
{
    return choices[std::uniform_int_distribution<std::size_t>(0, choices.size() - 1)(random)];
}

// Both ends can be drawn, and low must not exceed high.
int Between(std::mt19937_64 &random, int low, int high)
{
    return std::uniform_int_distribution<int>(low, high)(random);
}

// True with probability p, which must lie between 0 and 1.
bool Chance(std::mt19937_64 &random, double p)
{
    return std::bernoulli_distribution(p)(random);
}

// A series length: mostly short, sometimes long, now and then the longest.
int Length(std::mt19937_64 &random)
{
    // Of 100 rolls, 3 give a length of 0 to 3, 77 one up to 300, 15 one up to 20000 and 5 one up
    // to 65535, the most a 16-bit length can hold.
    const int roll = Between(random, 0, 99);
    if (roll < 3)
        return Between(random, 0, 3);
    if (roll < 80)
        return Between(random, 4, 300);
    if (roll < 95)
        return Between(random, 301, 20000);
    return Between(random, 20001, 65535);
}

// Everything a failed command must leave as it was.
struct Snapshot {
    // Series1 and Series2 of the window: the series itself and its moving average.
    std::vector<double> x1, y1, x2, y2;
    std::uint16_t length;
    // Empty for a line the chart draws reduced; Take decides this.
    QList<QPointF> chart1, chart2;
    // The state of btnTestiraj stands for the four analysis commands; Invariants checks that the
    // others agree with it.
    bool analysis;
    std::array<QString, slc::ResultLineCount> labels;
    // Compares the numbers by value, so 0.0 equals -0.0 here. SameSeries is stricter and compares
    // their bits.
    bool operator==(const Snapshot &) const = default;

    // What differs from `other`, for the message.
    std::string Differences(const Snapshot &other) const
    {
        // Each part starts with a blank, so the text can follow "changed" directly. The sizes read
        // from this snapshot to the other, as in "(5 -> 0 values)".
        std::string d;
        if (x1 != other.x1 || y1 != other.y1)
            d += " the series (" + std::to_string(y1.size()) + " -> " + std::to_string(other.y1.size()) + " values)";
        if (x2 != other.x2 || y2 != other.y2)
            d += " the moving average";
        if (length != other.length)
            d += " SeriesLength";
        if (chart1 != other.chart1 || chart2 != other.chart2)
            d += " the chart's lines";
        if (analysis != other.analysis)
            d += " the analysis commands";
        if (labels != other.labels)
            d += " the labels";
        return d;
    }
};

// The same series, line, count and commands; the labels aside, which an undo leaves as they are.
bool SameSeries(const Snapshot &a, const Snapshot &b)
{
    // memcmp tells 0.0 from -0.0 and takes a NaN as equal to its own copy, neither of which ==
    // does. Empty vectors skip the call, because their data() may be null and memcmp must not be
    // given a null pointer.
    const auto bits = [](const std::vector<double> &x, const std::vector<double> &y) {
        return x.size() == y.size()
            && (x.empty() || std::memcmp(x.data(), y.data(), x.size() * sizeof(double)) == 0);
    };
    return bits(a.x1, b.x1) && bits(a.y1, b.y1) && bits(a.x2, b.x2) && bits(a.y2, b.y2)
           && a.length == b.length && a.chart1 == b.chart1 && a.chart2 == b.chart2 && a.analysis == b.analysis;
}

// "" when nothing changed, else `what` and what changed.
std::string Unchanged(const Snapshot &before, const Snapshot &after, const std::string &what)
{
    // A refused file that emptied a series of five values would read "a refused file changed the
    // series (5 -> 0 values)".
    return after == before ? "" : what + " changed" + before.Differences(after);
}

// Just under 2^127, about 1.7e38, so the texts "2e38" and "1e39" used elsewhere here lie beyond
// it.
constexpr double LargestReal6 = 0x1.fffffffffep126;
// About 2.9e-39; the text "2e-40" typed into the editor lies below it.
constexpr double SmallestReal6 = 0x1p-128;

} // namespace

// The members are built in the order written and destroyed in reverse, and the order matters: the
// tick watches need the axes of the window's chart, and the first history entry calls Take() on
// the finished window. Moving a member above one that it uses would read an object not yet built.
struct Monkey::Window {
    PrivateSettings settings;
    slc::FakeInteraction user;
    QTemporaryDir folder;
    TfrmMain window;
    // Apply sets `most` back to 0 before each step and Invariants reads it afterwards, so a layout
    // with too many ticks is noticed even if the axis has settled by then.
    slctest::TickWatch watchX{window.Chart->AxisX()};
    slctest::TickWatch watchY{window.Chart->AxisY()};
    // The number in the last path given out by NewPath.
    int files = 0;
    // What each result label was last written from: the values and the one setting its text
    // depends on.
    struct Source {
        // False until a test run writes the label. Until then Invariants expects the label to be
        // greyed if it has a text.
        bool written = false;
        std::vector<double> values;
        // Empty for a label whose text depends on no setting.
        std::string setting;
    };
    // Written by Test and read by Invariants. Undo does not touch it, so when an undo brings back
    // the values a label was made from, the label is expected to be enabled again.
    std::array<Source, slc::ResultLineCount> sources;

    // The history's first snapshot is taken before this body runs, with the window not yet shown.
    // The result of the wait is not needed, since Apply calls Activate before each step.
    Window()
    {
        window.show();
        window.activateWindow();
        (void)QTest::qWaitForWindowActive(&window);
    }

    // Copies the state rather than referring to it, so a snapshot taken before a command can be
    // compared with one taken after it.
    Snapshot Take() const
    {
        // A reduced line follows the plot's width as the layout settles, so only lines drawn
        // from every point are compared; the chart's own invariants check the reduced ones.
        const auto drawn = [](const slc::LineSeries &store, const QLineSeries *line) {
            // The empty list makes two snapshots of a reduced line equal in this respect; a change
            // of the values behind it still shows in the stores.
            return store.Count() <= slc::SeriesChartView::ExactPointLimit ? line->points() : QList<QPointF>();
        };
        // The values stand in the order of Snapshot's fields. The labels start empty and are
        // filled below.
        Snapshot s{window.Series1.XValues(), window.Series1.YValues(), window.Series2.XValues(),
                   window.Series2.YValues(), window.SeriesLength, drawn(window.Series1, window.ChartSeries1),
                   drawn(window.Series2, window.ChartSeries2), window.btnTestiraj->isEnabled(), {}};
        const auto labels = window.ResultLabels();
        for (std::size_t i = 0; i < labels.size(); ++i)
            s.labels[i] = labels[i]->text();
        return s;
    }

    // The count goes up before it is used, so the first path is f1. One count serves all
    // extensions, and no path is given out twice in a window's lifetime.
    QString NewPath(const char *extension = ".txt")
    {
        return folder.filePath(QStringLiteral("f%1%2").arg(++files).arg(QLatin1String(extension)));
    }

    // As a window manager does when a dialog, a box or a menu closes, or the user clicks the
    // window: it is active again, and so its keys reach it. The offscreen platform hands the
    // activation to a closed menu, or back to the details window, when it pleases.
    void Activate()
    {
        // The steps below go from mild to forceful: ask for the activation and wait briefly, set
        // it directly, and at last close the details window if that still holds it. So a details
        // window opened by one step may be gone in the next.
        const auto active = [this] { return QApplication::activeWindow() == &window; };
        if (active())
            return;
        window.activateWindow();
        if (QTest::qWaitFor(active, 200))
            return;
        QApplication::setActiveWindow(&window);
        // frmDetalji may be null, as when the details have not been opened.
        if (!active() && window.frmDetalji) {
            window.frmDetalji->close();
            window.activateWindow();
            (void)QTest::qWaitFor(active, 1000);
        }
    }

    // Clicks a button as the mouse does (the focus moves to it first), starts the menu item, or
    // presses the menu item's keys where the focus is.
    void Start(QPushButton *button, QAction *item, const std::string &via)
    {
        // A way that does not fit falls through to trigger(): "menu" goes there, and so does
        // "button" when no button is given. trigger() does nothing on a disabled action, so a
        // disabled command can be tried this way too.
        if (via == "button" && button)
            QTest::mouseClick(button, Qt::LeftButton);
        else if (via == "key" && item) {
            Activate();
            // Sends the first key combination of the shortcut, so an item started by "key" must
            // have one. The keys go to the widget with the focus, as a user's would, and that
            // widget may take them for itself; the window gets them if nothing has the focus.
            QTest::keyClick(QApplication::focusWidget() ? QApplication::focusWidget() : &window,
                            Qt::Key(item->shortcut()[0].key()), item->shortcut()[0].keyboardModifiers());
        } else if (item)
            item->trigger();
    }

    // Lists the focus widget and its parents up to the top, each as class and object name. The
    // messages carry it because a key that landed in the wrong widget looks just like a command
    // that did not work.
    static std::string FocusName()
    {
        QWidget *focus = QApplication::focusWidget();
        std::string path;
        for (; focus; focus = focus->parentWidget())
            path += std::string(focus->metaObject()->className()) + ":" + focus->objectName().toStdString() + " < ";
        return path.empty() ? "nothing" : path;
    }

    // The click moves the focus and Ctrl+A selects the old text, so the first key typed replaces
    // it. keyClicks sends nothing for an empty text and the old one would stay, hence the Delete.
    static void Retype(QWidget *control, const QString &text)
    {
        QTest::mouseClick(control, Qt::LeftButton);
        QTest::keyClick(control, Qt::Key_A, Qt::ControlModifier);
        if (text.isEmpty())
            QTest::keyClick(control, Qt::Key_Delete);
        else
            QTest::keyClicks(control, text);
    }

    // The settings the report reads from the window's controls.
    slc::ReportSettings Settings() const
    {
        // Read from the controls at each call, not remembered from the step, so the expected
        // report rests on what the controls really hold after they have taken or altered a text.
        slc::ReportSettings settings;
        settings.run.rise = window.chbTestTR->isChecked();
        settings.run.turningPoint = window.chbTestTZ->isChecked();
        settings.run.cyclic = window.chbTestCK->isChecked();
        settings.run.alfaR = window.medtAlfaR->Text().toStdString();
        settings.run.alfaZ = window.medtAlfaZ->Text().toStdString();
        settings.run.lag = window.medtK->Text().toStdString();
        return settings;
    }

    // The setting a label's text depends on: a verdict its alpha, the cyclic correlation its lag.
    static std::string LabelSetting(std::size_t label, const slc::ReportSettings &settings)
    {
        // The numbers are positions in ResultLabels(). The other labels get an empty setting,
        // which compares equal at any time, so only a change of the values can make them out of
        // date.
        return label == 4 ? settings.run.alfaR : label == 6 ? settings.run.alfaZ
             : label == 7 ? settings.run.lag : std::string();
    }
    // The values the analysis works on: the first SeriesLength of Series1. The smaller of the two
    // counts is used so that a wrong SeriesLength cannot read past the end; Invariants reports
    // such a mismatch itself.
    std::vector<double> ValuesRead() const
    {
        const std::vector<double> &y = window.Series1.YValues();
        return {y.begin(), y.begin() + std::ptrdiff_t(std::min<std::size_t>(window.SeriesLength, y.size()))};
    }
    // The monkey's own record of the undo stack: the state at each of its indices, and which
    // series of the user's each holds (0: none). A step of the window must match it.
    struct Held {
        // The window as it was right after the step that led to this index.
        Snapshot state;
        int user = 0;
    };
    // Entry 0 is the state before the first step, so the history holds one entry more than the
    // stack holds steps: three steps make four entries. `at` is the current entry and must equal
    // the stack's index.
    std::vector<Held> history{Held{Take(), 0}};
    std::size_t at = 0;
    // The numbers of the user's series that were saved. Save may put 0 in as well, which has no
    // effect because Unsaved tests for 0 first.
    std::set<int> saved;
    // The last number given. Numbers are not used again, even after their entry is dropped, so a
    // new series cannot pass for a saved one.
    int users = 0;

    bool Unsaved(int user) const { return user != 0 && !saved.count(user); }
    bool HoldsUnsaved() const
    {
        // Looks at the undone side too, because a redo could still bring back a series there.
        return std::any_of(history.begin(), history.end(), [this](const Held &h) { return Unsaved(h.user); });
    }
    // The one series the exit asks about: the current one, else the one made last (the highest
    // index, since a step pushed clears the undone side).
    std::size_t NewestUnsaved() const
    {
        // With the user numbers 0, 1 and 2 in the history, none saved and `at` on entry 0, the
        // current series needs no saving and the result is 2, the highest index.
        if (Unsaved(history[at].user))
            return at;
        // The test comes before the decrement takes effect, so the unsigned j runs down to 0 and
        // stops without wrapping.
        for (std::size_t j = history.size(); j-- > 0;)
            if (Unsaved(history[j].user))
                return j;
        return at;
    }
    // The tables imported with OK and the values each gave; "Skorasnji fajlovi" brings the
    // import dialog back for them.
    std::map<QString, std::vector<double>> imported;
    // Whether the last "recent" step chose an imported table.
    bool recentImport = false;
    std::string Record(const std::string &verb, const Snapshot &before, const QUndoCommand *topBefore);
    // The newest step done: a push replaces it even when the stack is full and its index stays.
    const QUndoCommand *Top() const
    {
        // The stack's index counts the steps done, so the newest one stands just below it. Record
        // compares this pointer before and after a step to see whether something was pushed.
        const QUndoStack &stack = window.SeriesSteps().Stack();
        return stack.index() > 0 ? stack.command(stack.index() - 1) : nullptr;
    }
    std::string UndoRedo(bool undo, const std::string &via);
    std::string Exit(const std::vector<std::string> &args);

    std::string Open(const std::vector<std::string> &args);
    std::string Dialog(bool newSeries, const std::vector<std::string> &ops);
    std::string Simulate(const std::vector<std::string> &args);
    std::string Test(const std::vector<std::string> &args);
    std::string Average(const std::vector<std::string> &args);
    std::string Save(bool fail);
    std::string Import(const std::vector<std::string> &args);
    std::string Recent(const std::vector<std::string> &args);
    std::string Transform(const std::vector<std::string> &args);
    // Answers the next import dialog with OK or Cancel; `accepted` tells which it took.
    void WhenImportOpens(bool ok, bool &shown, bool &accepted);
    std::string ChartStep(const std::string &verb, const std::vector<std::string> &args);
    std::string Invariants(const std::string &checked) const;
};

namespace {

// The lines of a generated series file, its header line first.
std::vector<std::string> GeneratedLines(const std::string &kind, int n, std::uint64_t seed)
{
    // A generator of its own, started from the seed in the step's line, so the content does not
    // depend on how many numbers the monkey has drawn before.
    std::mt19937_64 random(seed);
    std::uniform_real_distribution<double> unit(0, 1);
    // Drawn once per file, from 1e-30 to 1e30, so the values of one file share a magnitude.
    const double scale = std::pow(10.0, Between(random, -30, 30));
    const auto value = [&](int i) -> double {
        // One value in ten is multiplied down to 1e-40 or less, below SmallestReal6.
        if (kind == "tiny")
            return unit(random) * 1e-30 * (Chance(random, 0.1) ? 1e-10 : 1);   // some below Real6
        if (kind == "huge")
            return (Chance(random, 0.5) ? -1 : 1) * unit(random) * LargestReal6;
        if (kind == "neg")
            return -scale * (1 + unit(random));
        if (kind == "mixed")
            return (Chance(random, 0.5) ? -1 : 1) * scale * unit(random);
        if (kind == "const")
            return scale;
        // An odd seed adds 1e15 to each value. With a small scale the steps of the ramp are then
        // lost in rounding and the line is flat at a great height.
        if (kind == "ramp")
            return scale * i + 1e15 * (seed % 2);
        if (kind == "extremes")
            return Pick(random, std::vector<double>{LargestReal6, -LargestReal6, SmallestReal6,
                                                    -SmallestReal6, 0.0, 1.0});
        return std::sin(i / 7.0) * scale;   // "sin" and the rest
    };
    std::vector<std::string> lines{kind};
    for (int i = 0; i < n; ++i) {
        // These lines come on top of the n values. What they mean is up to the loader, which is
        // why Open takes its expectation from LoadSeriesFile and not from n.
        if (kind == "blank" && Chance(random, 0.3))
            lines.push_back(Pick(random, std::vector<std::string>{"", "   ", "[komentar", "[1"}));
        // Rounded before it is written, so the text stands for a number that the program can
        // store.
        lines.push_back(slc::ValueToText(slc::RoundToReal6(value(i))));
    }
    if (kind == "bad") {
        // The second text uses whichever separator is not in force: "1,5" while the decimal
        // separator is a point, "1.5" otherwise.
        const std::string bad = Pick(random, std::vector<std::string>{
            "abc", std::string("1") + (slc::DecimalSeparator() == '.' ? ',' : '.') + "5", "1e39",
            " [x", "2e38", "1 2"});
        // The offset runs from 1 to n + 1, that is from just after the header to the end. The
        // header stays first, and with n = 0 the bad line becomes the line after it.
        lines.insert(lines.begin() + 1 + Between(random, 0, n), bad);
    }
    return lines;
}

// Only the three encoding kinds change the bytes; the other kinds are written as SeriesFileText
// gives them.
std::string Bytes(const std::string &kind, const std::vector<std::string> &lines)
{
    const std::string text = slc::SeriesFileText(lines);
    if (kind == "utf8bom")
        return "\xEF\xBB\xBF" + text;
    if (kind != "utf16le" && kind != "utf16be")
        return text;
    const bool big = kind == "utf16be";
    // The byte order mark comes first: FE FF for big-endian, FF FE for little-endian.
    std::string bytes = big ? "\xFE\xFF" : "\xFF\xFE";
    // Pairs each character with a zero byte, which is right for ASCII, all that the generated
    // lines contain. "A" becomes 00 41 in big-endian and 41 00 in little-endian. The braces build
    // a string of two characters; a literal would end at the zero.
    for (char c : text)
        bytes += big ? std::string{'\0', c} : std::string{c, '\0'};
    return bytes;
}

} // namespace

std::string Monkey::Window::Open(const std::vector<std::string> &args)
{
    // open KIND N SEED
    const std::string &kind = args.at(1);
    const int n = std::stoi(args.at(2));
    const std::uint64_t seed = std::stoull(args.at(3));
    QString path = NewPath();
    // Nothing creates the folder "missing", so opening this path fails.
    if (kind == "missing") {
        path = folder.filePath(QStringLiteral("missing/none.txt"));
    } else {
        // "over" is a sine of 65536 values, one more than a 16-bit length can hold, whatever N
        // says.
        const std::string bytes = Bytes(kind, GeneratedLines(kind == "over" ? "sin" : kind,
                                                              kind == "over" ? 65536 : n, seed));
        // The file closes at the end of this block, so its bytes are written out before the loader
        // and the window read it.
        QFile file(path);
        file.open(QIODevice::WriteOnly);
        file.write(bytes.data(), qint64(bytes.size()));
    }
    std::vector<double> expected;
    std::string refusal;
    // The loader is called directly to learn whether this file is good and what it holds. The step
    // then checks that the window agrees with the loader, not that the loader is right.
    try {
        expected = slc::LoadSeriesFile(path);
    } catch (const slc::Error &e) {
        refusal = e.what();
    }
    const Snapshot before = Take();
    // Counted beforehand, since the errors of earlier steps may still be in the list.
    const std::size_t errors = user.Errors().size();
    // Must be queued before the command starts, which takes it when it asks for a file.
    user.openFileNames.push_back(path);
    Start(window.btnLoad, window.Otvori1, args.at(4));
    if (!refusal.empty()) {
        if (user.Errors().size() != errors + 1)
            return "a refused file showed no error box (the focus in " + FocusName() + ")";
        return Unchanged(before, Take(), "a refused file");
    }
    if (user.Errors().size() != errors)
        return "a good file showed an error box";
    // A name still in the queue means that no file was asked for, often because the click or the
    // key did not reach the command.
    if (!user.openFileNames.empty())
        return "the command did not ask for a file (the focus in " + FocusName() + ")";
    if (window.Series1.YValues() != expected || window.Series2.Count() != 0 || !window.btnTestiraj->isEnabled())
        return "an opened file is not the series";
    return "";
}

// ops[0] is the verb and the rest are edits such as "type:3:2.5" or "del:2:5", played on the open
// dialog. The edits run inside Start, when the command shows the editor; what the callback leaves
// in `accepted` and `texts` is judged after Start returns.
std::string Monkey::Window::Dialog(bool newSeries, const std::vector<std::string> &ops)
{
    const Snapshot before = Take();
    bool accepted = false;
    std::vector<std::string> texts;
    user.dialogAnswers.push_back([&](QDialog *dialog) {
        // The cast is not checked, so the command started below must open this editor and no other
        // dialog.
        auto *editor = static_cast<TfrmData *>(dialog);
        slc::SeriesGridModel &grid = editor->Grid();
        QTableView *view = editor->StringGrid;
        dialog->show();
        dialog->activateWindow();
        (void)QTest::qWaitFor([dialog] { return QApplication::activeWindow() == dialog; }, 1000);
        const auto row = [&](const std::string &token) {
            // Brings a drawn row into the grid, where row 0 holds no value: with 5 rows, 8 becomes
            // 4. A grid with no value rows gives 1, a row it does not have, so the callers test
            // RowCount() first.
            return std::clamp(std::stoi(token), 1, std::max(1, grid.RowCount() - 1));
        };
        // Stops once the dialog closes, so edits after a successful "ok" or a "cancel" are
        // ignored. If OK refuses a cell the dialog stays, and the edits that follow can correct it
        // and try again.
        for (std::size_t i = 1; i < ops.size() && dialog->isVisible(); ++i) {
            const std::vector<std::string> op = Split(ops[i], ':');
            if (op[0] == "type" && grid.RowCount() > 1) {
                const QModelIndex cell = grid.CellIndex(row(op[1]));
                // The click needs a cell inside the visible part, or its rectangle would lie off
                // the viewport.
                view->scrollTo(cell);
                QTest::mouseClick(view->viewport(), Qt::LeftButton, {}, view->visualRect(cell).center());
                const QString text = QString::fromStdString(Decode(op.at(2)));
                // Typing nothing would leave the old text in the cell, so F2 opens the editor and
                // the text in it is selected and deleted.
                if (text.isEmpty()) {
                    QTest::keyClick(view, Qt::Key_F2);
                    QTest::keyClick(QApplication::focusWidget(), Qt::Key_A, Qt::ControlModifier);
                    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Delete);
                } else {
                    // Without a widget each key goes to the one that has the focus at that moment,
                    // so when the first key opens a cell editor, the rest reach that editor and
                    // not the view.
                    QTest::keyClicks(nullptr, text);
                }
            } else if (op[0] == "nova") {
                QTest::mouseClick(editor->btnNova, Qt::LeftButton);
            } else if (op[0] == "del" && grid.RowCount() > 1) {
                // The two rows are drawn independently, so the first may stand below the last.
                const int first = row(op[1]), last = row(op[2]);
                view->setFocus();
                view->setCurrentIndex(grid.CellIndex(first));
                view->selectionModel()->select(QItemSelection(grid.CellIndex(first), grid.CellIndex(last)),
                                               QItemSelectionModel::ClearAndSelect);
                QTest::keyClick(view, Qt::Key_Delete, Qt::ControlModifier);
            } else if (op[0] == "ins") {
                view->setFocus();
                // An empty grid has no cell to make current; the insertion is tried there all the
                // same.
                if (grid.RowCount() > 1)
                    view->setCurrentIndex(grid.CellIndex(row(op[1])));
                QTest::keyClick(view, Qt::Key_Insert, Qt::ControlModifier);
            } else if (op[0] == "paste") {
                QString clip;
                // Each line ends in a line feed, the last one too, and "~" gives an empty line:
                // "1|~|3" puts three lines on the clipboard.
                for (const std::string &line : Split(op.at(2), '|'))
                    clip += QString::fromStdString(Decode(line)) + QLatin1Char('\n');
                QApplication::clipboard()->setText(clip);
                view->setFocus();
                if (grid.RowCount() > 1)
                    view->setCurrentIndex(grid.CellIndex(row(op[1])));
                QTest::keyClick(view, Qt::Key_V, Qt::ControlModifier);
            } else if (op[0] == "ok") {
                // Taken just before the click, while the grid still holds what the user sees. A
                // refused OK leaves these texts behind, and the next "ok" replaces them.
                texts.assign(grid.ValueTexts().begin(), grid.ValueTexts().end());
                QTest::mouseClick(editor->btnOk, Qt::LeftButton);
            } else if (op[0] == "cancel") {
                QTest::mouseClick(editor->btnCancel, Qt::LeftButton);
            }
        }
        // A list of edits may end with the dialog still open, as when OK refused a cell. Closing
        // it makes the result a rejection, and the command can return.
        if (dialog->isVisible())
            dialog->close();
        accepted = dialog->result() == QDialog::Accepted;
        return dialog->result();
    });
    const bool enabledBefore = window.btnTestiraj->isEnabled();
    Start(newSeries ? window.btnNew : window.btnShow, newSeries ? window.Novi1 : window.Prikazi1, "menu");
    // Also reached when no dialog opened at all. In that case too, nothing may have changed.
    if (!accepted)
        return Unchanged(before, Take(), "a cancelled editor");
    std::vector<double> values;
    try {
        // The same conversion applied to the texts read from the grid. If it throws, OK should
        // have kept the dialog open.
        values = slc::SeriesValues(texts);
    } catch (const slc::Error &) {
        return "the editor accepted a cell that is not a number";
    }
    // The moving average's x values must be those from before; opening a file or simulating
    // empties Series2 instead.
    if (window.Series1.YValues() != values || window.Series2.XValues() != before.x2)
        return "the editor's OK did not make the grid the series";
    // A new series turns the analysis commands on, while an edit leaves them as they were.
    if (window.btnTestiraj->isEnabled() != (enabledBefore || newSeries))
        return "the editor's OK set the analysis commands wrongly";
    return "";
}

std::string Monkey::Window::Simulate(const std::vector<std::string> &args)
{
    // simulate MODEL N NOISE, MODEL an item index or f:FORMULA
    const std::string &model = args.at(1);
    // "f:t*2" types the formula "t*2" into the box; "2" selects its item at index 2.
    if (model.rfind("f:", 0) == 0) {
        Retype(window.cmbPodaci, QString::fromStdString(Decode(model.substr(2))));
    } else {
        window.cmbPodaci->setCurrentIndex(std::stoi(model));
    }
    Retype(window.speOBIM, QString::fromStdString(Decode(args.at(2))));
    Retype(window.speSum, QString::fromStdString(Decode(args.at(3))));
    // Taken after the controls are filled, so that only what the button does counts as a change.
    const Snapshot before = Take();
    // Events from here on belong to this step; an error of an earlier one must not count.
    const std::size_t told = user.events.size();
    QTest::mouseClick(window.btnGenerator, Qt::LeftButton);
    // Read back from the control, since it need not hold what was typed: the texts drawn include
    // an empty one and "-5".
    const int n = window.speOBIM->Value();
    const bool made = window.SeriesLength == n && window.Series2.Count() == 0 && window.btnTestiraj->isEnabled();
    const bool errors = std::any_of(user.events.begin() + std::ptrdiff_t(told), user.events.end(),
                                    [](const auto &e) { return e.kind == slc::FakeInteraction::Kind::Error; });
    // A step that showed an error, or did not give a series of the length asked for, counts as
    // failed and must have left everything alone.
    if (errors || !made)
        return Unchanged(before, Take(), "a failed simulation");
    return "";
}

std::string Monkey::Window::Test(const std::vector<std::string> &args)
{
    // test ALFA_R ALFA_Z M CHECKS VIA
    window.medtAlfaR->SetText(QString::fromStdString(Decode(args.at(1))));
    window.medtAlfaZ->SetText(QString::fromStdString(Decode(args.at(2))));
    window.medtK->SetText(QString::fromStdString(Decode(args.at(3))));
    // One digit per box in the order rise, turning point, cyclic: "101" leaves out the turning
    // points.
    const std::string &checks = args.at(4);
    window.chbTestTR->setChecked(checks[0] == '1');
    window.chbTestTZ->setChecked(checks[1] == '1');
    window.chbTestCK->setChecked(checks[2] == '1');
    // Taken after the settings are in place. Its labels are also the texts that a line not written
    // by the run must keep.
    const Snapshot before = Take();
    Start(window.btnTestiraj, window.Testiraj, args.at(5));
    const Snapshot after = Take();
    if (after.x1 != before.x1 || after.y1 != before.y1 || after.x2 != before.x2 || after.y2 != before.y2)
        return "the test run changed the series";

    // The labels are the report's lines for the same store and settings, over the earlier texts.
    slc::TestRunReport expected;
    // Every line gets a value here, so the lines can be read below without a test even when the
    // report leaves some out.
    for (std::size_t i = 0; i < slc::ResultLineCount; ++i)
        expected.lines[i] = before.labels[i].toStdString();
    // With the commands disabled the run does nothing, and the labels must keep their earlier
    // texts.
    if (before.analysis) {
        const slc::RandomnessReport report = slc::BuildReport(window.Series1.YValues(), Settings());
        for (std::size_t i = 0; i < slc::ResultLineCount; ++i)
            if (report.window.lines[i])
                expected.lines[i] = report.window.lines[i];
    }
    if (before.analysis) {
        // For each label the run wrote, the values and the setting are kept, so that Invariants
        // can tell later whether its text still describes the series. Labels the run left alone
        // keep their older source.
        const slc::RandomnessReport report = slc::BuildReport(ValuesRead(), Settings());
        for (std::size_t i = 0; i < slc::ResultLineCount; ++i)
            if (report.window.lines[i])
                sources[i] = {true, ValuesRead(), LabelSetting(i, Settings())};
    }
    for (std::size_t i = 0; i < slc::ResultLineCount; ++i)
        if (after.labels[i].toStdString() != *expected.lines[i])
            return "label " + std::to_string(i) + " reads \"" + after.labels[i].toStdString()
                   + "\", the run gives \"" + *expected.lines[i] + "\" (n = "
                   + std::to_string(window.SeriesLength) + ", m \"" + window.medtK->Text().toStdString()
                   + "\", the focus in " + FocusName() + ")";
    return "";
}

std::string Monkey::Window::Average(const std::vector<std::string> &args)
{
    // average K VIA
    Retype(window.speK, QString::fromStdString(Decode(args.at(1))));
    const Snapshot before = Take();
    Start(window.btnSredine, window.Pokretnasredina1, args.at(2));
    // Holds whether or not the command is enabled: the average goes to Series2 and leaves Series1
    // as it was.
    if (window.Series1.YValues() != before.y1)
        return "the moving average changed the series";
    if (!before.analysis)
        return window.Series2.YValues() == before.y2 ? "" : "a disabled moving average ran";
    slc::LineSeries expected;
    // If the calculation refuses the length or k, `expected` stays as the call left it, and the
    // window's second series must match that.
    try {
        slc::MovingAverage(window.Series1, window.SeriesLength,
                           static_cast<std::uint16_t>(window.speK->Value()), expected);
    } catch (const slc::Error &) {
    }
    if (window.Series2.XValues() != expected.XValues() || window.Series2.YValues() != expected.YValues())
        return "the moving average is not that of the series";
    return "";
}

std::string Monkey::Window::Save(bool fail)
{
    const QString path = fail ? folder.filePath(QStringLiteral("missing/out.txt")) : NewPath();
    const std::size_t errors = user.Errors().size();
    user.saveFileNames.push_back(path);
    Start(window.btnSave, window.Snimi1, "menu");
    // Needs exactly one new error box and no file left at the path.
    if (fail)
        return user.Errors().size() == errors + 1 && !QFile::exists(path) ? "" : "a failed save was not told";
    // Marks the user's series at the current entry as saved, so the exit no longer asks about it.
    // The mark belongs to the series and not to the entry: a moving average pushed over the same
    // series shares it.
    saved.insert(history[at].user);
    try {
        // Writing and reading back must give the same numbers, so the text form may not lose
        // digits that the stored values have.
        const std::vector<double> read = slc::LoadSeriesFile(path);
        if (read != window.Series1.YValues())
            return "a saved file reads back to other values";
    } catch (const slc::Error &e) {
        return std::string("a saved file does not read back: ") + e.what();
    }
    return "";
}

// The callback keeps references to `shown` and `accepted`, so both must live until it has run or
// been removed. The callers clear dialogAnswers after the command for this reason.
void Monkey::Window::WhenImportOpens(bool ok, bool &shown, bool &accepted)
{
    shown = accepted = false;
    user.dialogAnswers.push_back([ok, &shown, &accepted](QDialog *dialog) {
        // Another kind of dialog is turned away and leaves `shown` false, which the caller then
        // reports.
        auto *import = qobject_cast<slc::ImportDialog *>(dialog);
        if (!import)
            return int(QDialog::Rejected);
        shown = true;
        dialog->show();
        QTest::mouseClick(ok ? import->btnOk : import->btnCancel, Qt::LeftButton);
        // OK on a table that gives no series keeps the dialog open with its message.
        if (dialog->isVisible())
            dialog->close();
        accepted = dialog->result() == QDialog::Accepted;
        return dialog->result();
    });
}

std::string Monkey::Window::Import(const std::vector<std::string> &args)
{
    // import N SEED ANSWER: a one-column table of N values with halves, "Uvezi podatke..." on it
    const int n = std::stoi(args.at(1));
    std::mt19937_64 random(std::stoull(args.at(2)));
    const QString path = NewPath(".csv");
    std::string text = "Vrednost\n";
    std::vector<double> values;
    for (int i = 0; i < n; ++i) {
        // A half has an exact binary form, so one decimal in the text is enough to read back the
        // same value.
        values.push_back(Between(random, -5000, 5000) + 0.5);
        // The longest line, "-4999.5\n", takes 8 characters and the ending zero.
        char line[32];
        std::snprintf(line, sizeof line, "%.1f\n", values.back());
        text += line;
    }
    {
        QFile file(path);
        file.open(QIODevice::WriteOnly);
        file.write(text.data(), qint64(text.size()));
    }
    const Snapshot before = Take();
    bool shown = false, accepted = false;
    WhenImportOpens(args.at(3) == "ok", shown, accepted);
    user.openFileNames.push_back(path);
    Start(nullptr, window.Uvezi1, "menu");
    // Removes answers that were not used. A callback left here would hold references to locals of
    // this call and would answer some later dialog.
    user.dialogAnswers.clear();
    user.openFileNames.clear();
    if (!shown)
        return "the import dialog did not open on a table";
    // Covers a press of Cancel as well as OK on a table that gives no series, as with N = 0.
    if (!accepted)
        return Unchanged(before, Take(), "a cancelled import");
    // Noted only after an accepted import, so that Recent knows to expect the import dialog for
    // this path.
    imported[path] = values;
    if (window.Series1.YValues() != values || window.Series2.Count() != 0 || !window.btnTestiraj->isEnabled())
        return "an imported table is not the series";
    if (slc::RecentFiles().value(0) != path)
        return "an imported table is not the newest of the files used";
    return "";
}

std::string Monkey::Window::Recent(const std::vector<std::string> &args)
{
    // recent INDEX ANSWER: one of "Skorasnji fajlovi"; an imported table goes to the dialog again
    recentImport = false;
    const QStringList files = slc::RecentFiles();
    const QList<QAction *> items = window.Skorasnjifajlovi1->actions();
    if (int(items.size()) != int(files.size()))
        return "the menu lists " + std::to_string(items.size()) + " files used, the settings "
               + std::to_string(files.size());
    if (files.isEmpty())
        return window.Skorasnjifajlovi1->isEnabled() ? "an empty list of files used is enabled" : "";
    // The modulo makes any drawn index valid for a list of any length: with 3 files, 7 chooses the
    // file at 1.
    const int index = std::stoi(args.at(1)) % int(files.size());
    const QString path = files[index];
    const auto table = imported.find(path);
    recentImport = table != imported.end();
    std::vector<double> expected;
    std::string refusal;
    if (recentImport) {
        expected = table->second;
    } else {
        try {
            // Loaded afresh and not remembered from the first opening, because a "locale" step may
            // have changed the decimal separator since.
            expected = slc::LoadSeriesFile(path);
        } catch (const slc::Error &e) {
            refusal = e.what();
        }
    }
    const Snapshot before = Take();
    bool shown = false, accepted = false;
    WhenImportOpens(args.at(2) == "ok", shown, accepted);
    items[index]->trigger();
    user.dialogAnswers.clear();
    if (shown != recentImport)
        return recentImport ? "an imported table chosen from the files used opened no import dialog"
                            : "a series file chosen from the files used opened the import dialog";
    // Two reasons for no change: the loader refuses the file, or the dialog of an imported table
    // was not accepted.
    if (!refusal.empty() || (recentImport && !accepted))
        return Unchanged(before, Take(), "a refused or cancelled file used");
    if (window.Series1.YValues() != expected || window.Series2.Count() != 0)
        return "a file chosen from the files used is not the series";
    // Using a file again must move it to the front of the list.
    if (slc::RecentFiles().value(0) != path)
        return "a file chosen from the files used is not the newest of them";
    return "";
}

std::string Monkey::Window::Transform(const std::vector<std::string> &args)
{
    // transform INDEX ANSWER: an item of "Transformacije" with its defaults, its dialog answered
    const auto items = window.TransformActions();
    const std::size_t index = std::stoul(args.at(1)) % items.size();
    const bool ok = args.at(2) == "ok";
    const Snapshot before = Take();
    // The values from before the command; the expected result is worked out from them after the
    // window has changed.
    const std::vector<double> values = ValuesRead();
    const std::size_t errors = user.Errors().size();
    // Here the number of transformations the series has been through, not the monkey's own undo
    // record of the same name.
    const std::size_t history = window.SeriesTransformations().size();
    const bool enabled = items[index]->isEnabled();
    bool shown = false, accepted = false;
    std::optional<double> lambda;
    user.dialogAnswers.push_back([ok, &shown, &accepted, &lambda](QDialog *dialog) {
        auto *transform = qobject_cast<slc::TransformDialog *>(dialog);
        if (!transform)
            return int(QDialog::Rejected);
        shown = true;
        // Read before the click, while the dialog stands at its defaults, so the expected result
        // uses the lambda that was offered.
        lambda = transform->Lambda();
        dialog->show();
        QTest::mouseClick(ok ? transform->btnOk : transform->btnCancel, Qt::LeftButton);
        if (dialog->isVisible())
            dialog->close();
        accepted = dialog->result() == QDialog::Accepted;
        return dialog->result();
    });
    items[index]->trigger();
    user.dialogAnswers.clear();
    if (!enabled)
        return Unchanged(before, Take(), "a disabled transformation");
    // The menu's items stand in the order of the kinds.
    slc::Transformation t;
    // The index is cast straight to the kind, so the menu and the enumeration must be changed
    // together.
    t.kind = slc::TransformKind(index);
    // Left over from the last "average" step or from the window's start, as this step does not set
    // it.
    t.k = window.speK->Value();
    t.lambda = lambda;
    // The kinds that ask for something in a dialog before they run; the others must work at once.
    const bool asks = t.kind == slc::TransformKind::Differences
        || t.kind == slc::TransformKind::SeasonalDifferences || t.kind == slc::TransformKind::BoxCox
        || t.kind == slc::TransformKind::PolynomialTrend || t.kind == slc::TransformKind::SeasonalMeans;
    std::vector<double> expected;
    bool refused = false;
    try {
        // With no dialog there is no lambda. The estimate is called for its error alone, to learn
        // whether the command had a reason to stop before it asked.
        if (t.kind == slc::TransformKind::BoxCox && !shown)
            (void)slc::EstimateBoxCoxLambda(values);
        expected = slc::Apply(t, values).values;
    } catch (const slc::Error &) {
        refused = true;
    }
    if (asks && !shown && !refused)
        return "the transformation's dialog did not open";
    // Judged before the refusal: if the user cancels, no error box is due even where the values
    // would have been refused.
    if (asks && shown && !accepted)
        return Unchanged(before, Take(), "a cancelled transformation");
    if (refused) {
        if (user.Errors().size() != errors + 1)
            return "a refused transformation was not told";
        // A refusal must leave no trace in the list of transformations, or later ones would seem
        // to build on it.
        if (window.SeriesTransformations().size() != history)
            return "a refused transformation is in the history";
        return Unchanged(before, Take(), "a refused transformation");
    }
    const std::vector<double> &y = window.Series1.YValues();
    // The sizes come first, so memcmp does not read past the shorter one, and the bits must agree,
    // not just the values.
    if (y.size() != expected.size()
        || (!y.empty() && std::memcmp(y.data(), expected.data(), y.size() * sizeof(double)) != 0)
        || window.Series2.Count() != 0)
        return "a transformation is not that of the series";
    if (window.SeriesTransformations().size() != history + 1)
        return "a transformation is not in the history";
    return "";
}

std::string Monkey::Window::ChartStep(const std::string &verb, const std::vector<std::string> &args)
{
    slc::SeriesChartView &chart = *window.Chart;
    const QRectF plot = chart.chart()->plotArea();
    // Turns percentages of the plot area into a point of the viewport, by way of the chart's and
    // the scene's coordinates. "0 0" is the top left corner; the steps draw from -5 to 105, so
    // some points fall outside the plot.
    const auto at = [&](const std::string &fx, const std::string &fy) {
        const QPointF inChart(plot.left() + plot.width() * std::stoi(fx) / 100.0,
                              plot.top() + plot.height() * std::stoi(fy) / 100.0);
        return chart.mapFromScene(chart.chart()->mapToScene(inChart));
    };
    QWidget *viewport = chart.viewport();
    // The events are sent straight to the viewport. `button` is the one that caused the event and
    // `held` those down during it, so a move has no button of its own and a release holds none.
    const auto mouse = [&](QEvent::Type type, QPoint p, Qt::MouseButton button, Qt::MouseButtons held) {
        QMouseEvent event(type, p, viewport->mapToGlobal(p), button, held, Qt::NoModifier);
        QApplication::sendEvent(viewport, &event);
    };
    const std::vector<double> before = window.Series1.YValues();
    if (verb == "zoom" || verb == "pan") {
        const Qt::MouseButton button = verb == "zoom" ? Qt::LeftButton : Qt::RightButton;
        const QPoint from = at(args.at(1), args.at(2));
        QPoint to = at(args.at(3), args.at(4));
        // A right click that does not move opens the menu (the chart's tests look at that); here
        // it stays a drag, since the offscreen platform hands a closed menu the activation.
        if (button == Qt::RightButton && (to - from).manhattanLength() <= 3)
            to += QPoint(10, 0);
        // A drag in four events. The move to the middle lets the chart see the drag under way
        // before it reaches its end.
        mouse(QEvent::MouseButtonPress, from, button, button);
        mouse(QEvent::MouseMove, (from + to) / 2, Qt::NoButton, button);
        mouse(QEvent::MouseMove, to, Qt::NoButton, button);
        mouse(QEvent::MouseButtonRelease, to, button, Qt::NoButton);
    } else if (verb == "wheel") {
        const QPoint p = at(args.at(1), args.at(2));
        // 120 is one notch of an ordinary wheel, so "3" turns three notches one way and "-1" one
        // notch the other.
        QWheelEvent event(p, viewport->mapToGlobal(p), QPoint(), QPoint(0, 120 * std::stoi(args.at(3))),
                          Qt::NoButton, Qt::NoModifier, Qt::NoScrollPhase, false);
        QApplication::sendEvent(viewport, &event);
    } else if (verb == "whole") {
        mouse(QEvent::MouseButtonDblClick, at("50", "50"), Qt::LeftButton, Qt::LeftButton);
        if (chart.IsZoomed())
            return "a double click left the chart zoomed";
    } else if (verb == "copy") {
        chart.CopyDataAction->trigger();
        // One line more than there are points is expected, each ended by a line feed: 5 points
        // give 6.
        const qsizetype lines = QApplication::clipboard()->text().count(QLatin1Char('\n'));
        if (lines != qsizetype(window.Series1.Count()) + 1)
            return "the copied data has " + std::to_string(lines) + " lines";
    } else if (verb == "point") {
        const QPoint p = at(args.at(1), args.at(2));
        mouse(QEvent::MouseMove, p, Qt::NoButton, Qt::NoButton);
    }
    // Common to all the chart's verbs: looking at the series must not alter it.
    return window.Series1.YValues() == before ? "" : "the chart changed the series";
}

// Brings the monkey's history in line with what the step did to the undo stack, then checks that
// the two agree. It needs the snapshot and the top command from before the step, which Apply
// takes.
std::string Monkey::Window::Record(const std::string &verb, const Snapshot &before,
                                  const QUndoCommand *topBefore)
{
    const QUndoStack &stack = window.SeriesSteps().Stack();
    const Snapshot after = Take();
    const int pushed = Top() != topBefore ? 1 : 0;
    const bool seriesCommand = verb == "open" || verb == "new" || verb == "edit" || verb == "simulate"
                            || verb == "average" || verb == "import" || verb == "recent"
                            || verb == "transform";
    // The commands whose result is the user's own work, which the exit must ask about. A recent
    // file counts only if it went through the import dialog.
    const bool userData = verb == "new" || verb == "edit" || verb == "import" || verb == "transform"
                       || (verb == "recent" && recentImport);
    if (!seriesCommand) {
        // Undo, redo and exit may move the stack's index and so change the top command without
        // pushing anything.
        if (pushed != 0 && verb != "undo" && verb != "redo" && verb != "exit")
            return "a step that changes no series was pushed";
        return "";
    }
    if (pushed == 0) {
        if (!SameSeries(before, after))
            return "the series changed without a step to undo";
        // Seen only now: a save before the step could have been undone away.
        return "";
    }
    // A step keeps the number of the series it started from unless it makes another one. A moving
    // average therefore stays with its series, saved or not.
    int user = history[at].user;
    // A series from a file or a simulation can be had again, so it gets 0. The user's commands
    // give a new number only if the bits of the values changed: OK in the editor without an edit
    // keeps a saved series saved.
    if (verb == "open" || verb == "simulate" || (verb == "recent" && !recentImport))
        user = 0;
    else if (userData && !(before.y1.size() == after.y1.size()
             && (after.y1.empty()
                 || std::memcmp(before.y1.data(), after.y1.data(), after.y1.size() * sizeof(double)) == 0)))
        user = ++users;
    // A push drops the undone side, as the stack does: with 5 entries and `at` 2, three stay, the
    // new one makes four and `at` becomes 3.
    history.resize(at + 1);
    history.push_back({after, user});
    ++at;
    // Limit steps need Limit + 1 entries. Beyond that the oldest entry goes and the rest move down
    // by one, so `at` moves with them.
    if (history.size() > std::size_t(slc::SeriesUndo::Limit) + 1) {
        history.erase(history.begin());
        --at;
    }
    if (stack.count() != int(history.size()) - 1 || stack.index() != int(at))
        return "the undo stack holds " + std::to_string(stack.count()) + " steps, the record "
               + std::to_string(history.size() - 1);
    return "";
}

std::string Monkey::Window::UndoRedo(bool undo, const std::string &via)
{
    // undo VIA, redo VIA
    QAction *item = undo ? window.Ponisti1 : window.Ponovi1;
    // An undo needs an entry below the current one, a redo one above it.
    const bool possible = undo ? at > 0 : at + 1 < history.size();
    if (item->isEnabled() != possible)
        return std::string(undo ? "Ponisti" : "Ponovi") + " is " + (item->isEnabled() ? "enabled" : "disabled")
               + " with the record at " + std::to_string(at) + " of " + std::to_string(history.size());
    const Snapshot before = Take();
    if (via == "key") {
        // Where no text field takes the keys for itself, as after a click on the chart.
        Activate();
        window.Chart->setFocus();
        QTest::keyClick(window.Chart, undo ? Qt::Key_Z : Qt::Key_Y, Qt::ControlModifier);
    } else {
        item->trigger();
    }
    const Snapshot after = Take();
    // The labels' texts belong to the test run and not to the undo steps; only whether they are
    // enabled may change, which Invariants checks.
    if (after.labels != before.labels)
        return "an undo or redo changed the labels";
    // The step is tried even when the item is disabled, to see that the shortcut and the menu then
    // do nothing.
    if (!possible)
        return SameSeries(before, after) ? "" : "an undo or redo with nothing to do changed the series";
    // Moved before the comparison, so the window is held against the entry the command should have
    // reached.
    at = undo ? at - 1 : at + 1;
    if (!SameSeries(history[at].state, after))
        return std::string(undo ? "an undo" : "a redo") + " did not restore the state recorded"
               + history[at].state.Differences(after);
    return "";
}

std::string Monkey::Window::Exit(const std::vector<std::string> &args)
{
    // exit ANSWER VIA, ANSWER one of cancel, dontsave, save, savefail, savecancel
    const std::string &answer = args.at(1);
    // Worked out before the command, because a save during the exit changes the answer.
    const bool asks = HoldsUnsaved();
    const Snapshot before = Take();
    // Empties what earlier steps recorded, so the questions counted below are those of this exit.
    user.Clear();
    user.saveAnswers = {answer == "cancel" ? slc::SaveAnswer::Cancel
                        : answer == "dontsave" ? slc::SaveAnswer::DontSave : slc::SaveAnswer::Save};
    QString path = NewPath();
    if (answer == "savefail")
        path = folder.filePath(QStringLiteral("missing/out.txt"));
    // "savecancel" queues no name, which stands for a file dialog that was cancelled.
    if (answer != "savecancel")
        user.saveFileNames = {path};
    // Both are taken before the exit runs, since it may move the undo stack to the series that it
    // saves.
    const std::size_t target = NewestUnsaved();
    const std::vector<double> expected = history[target].state.y1;
    if (args.at(2) == "key") {
        Activate();
        window.btnNew->setFocus();
        QTest::keyClick(window.btnNew, Qt::Key_Q, Qt::ControlModifier);
    } else if (args.at(2) == "close") {
        window.close();
    } else {
        window.Izlaz1->trigger();
    }
    const bool saves = asks && answer == "save";
    if (saves)
        saved.insert(history[target].user);
    const std::size_t questions = asks ? 1 : 0;
    // The window closes if there was nothing to ask, if the user declined to save or if the save
    // worked. "cancel", "savefail" and "savecancel" keep it open, but only where a question was
    // asked.
    const bool closes = !asks || answer == "dontsave" || saves;
    // An exit that did not ask leaves its answers unused; they must not serve a later step.
    user.saveAnswers.clear();
    user.saveFileNames.clear();
    if (user.Questions().size() != questions)
        return std::to_string(user.Questions().size()) + " questions at the exit, " + std::to_string(questions)
               + " expected";
    if (window.isVisible() == closes)
        return closes ? "the window stayed open" : "the window closed";
    // "Snimi" brings the series asked about back as undo or redo would; anything else leaves
    // the series in place.
    if (saves)
        at = target;
    if (!SameSeries(saves ? history[at].state : before, Take()))
        return saves ? "the exit did not bring back the series it saved" : "the exit changed the series";
    if (window.SeriesSteps().Stack().index() != int(at))
        return "the exit left the undo stack at another step";
    if (saves) {
        try {
            // The file must hold the series asked about, which need not be the one that was
            // current when the exit began.
            if (slc::LoadSeriesFile(path) != expected)
                return "the exit saved another series";
        } catch (const slc::Error &e) {
            return std::string("the exit's save does not read back: ") + e.what();
        }
    }
    if (!window.isVisible()) {
        // The monkey goes on with the same window, as if the program had been started again.
        window.show();
        (void)QTest::qWaitForWindowExposed(&window);
        Activate();
    }
    return "";
}

// What must hold after a step of any kind. A problem found earlier is handed back first, since the
// state after it says little.
std::string Monkey::Window::Invariants(const std::string &checked) const
{
    if (!checked.empty())
        return checked;
    if (window.SeriesLength != window.Series1.Count())
        return "SeriesLength " + std::to_string(window.SeriesLength) + " with "
               + std::to_string(window.Series1.Count()) + " points";
    // The x of a point is its index, so the first stands at 0.
    for (std::size_t i = 0; i < window.Series1.Count(); ++i)
        if (window.Series1.XValue(i) != double(i))
            return "point " + std::to_string(i) + " stands at another x";
    // A value already rounded to Real6 does not change when rounded again, so differing bits mean
    // that a number got into a store unrounded. The double nearest to 0.1 would be caught this
    // way.
    for (const slc::LineSeries *store : {&window.Series1, &window.Series2})
        for (double y : store->YValues())
            if (std::bit_cast<std::uint64_t>(slc::RoundToReal6(y)) != std::bit_cast<std::uint64_t>(y))
                return "a stored value is not a Real6: " + slc::ValueToText(y);
    // The labels enabled are exactly those that describe the current series and settings.
    const std::vector<double> values = ValuesRead();
    const auto labels = window.ResultLabels();
    for (std::size_t i = 0; i < labels.size(); ++i) {
        const Source &source = sources[i];
        // The label was written by a run on the same values, bit for bit, and with the same
        // setting as now. After a change of alpha, only the label with that alpha stops describing
        // the series.
        const bool describes = source.written && source.setting == LabelSetting(i, Settings())
            && source.values.size() == values.size()
            && (values.empty() || std::memcmp(source.values.data(), values.data(), values.size() * sizeof(double)) == 0);
        // An empty label must be enabled, a label with text exactly when it describes the series.
        if (labels[i]->isEnabled() != (labels[i]->text().isEmpty() || describes))
            return "label " + std::to_string(i) + (labels[i]->isEnabled() ? " is enabled" : " is greyed")
                   + " though it " + (describes ? "describes" : "does not describe") + " the series";
    }
    const bool enabled = window.btnTestiraj->isEnabled();
    if (window.btnSredine->isEnabled() != enabled || window.Testiraj->isEnabled() != enabled
        || window.Pokretnasredina1->isEnabled() != enabled)
        return "the four analysis commands disagree";
    for (const QAction *item : window.TransformActions())
        if (item->isEnabled() != enabled)
            return "the transformations and the analysis commands disagree";
    // The details window, once open, follows the series and the settings.
    if (window.frmDetalji && window.frmDetalji->isVisible()) {
        // Compares the length and the three texts of the settings, not the values themselves.
        const slc::RandomnessReport &shown = window.frmDetalji->Report();
        const slc::ReportSettings settings = Settings();
        if (shown.series.n != window.SeriesLength || shown.settings.run.lag != settings.run.lag
            || shown.settings.run.alfaR != settings.run.alfaR || shown.settings.run.alfaZ != settings.run.alfaZ)
            return "the details window shows another series or other settings";
    }
    // The largest tick count seen since the step began, not the count now: a zoom may pass through
    // a bad layout and end in a good one.
    if (watchX.most > slctest::MostTicks || watchY.most > slctest::MostTicks)
        return "an axis laid out " + std::to_string(std::max(watchX.most, watchY.most)) + " ticks on the way";
    return slctest::ChartProblem(window);
}

Monkey::Monkey() : m_window(new Window) {}

Monkey::~Monkey()
{
    // Window is defined in this file, so the delete has to stand here, where the type is complete.
    delete m_window;
}

// The roll shares out 100 parts: 18 open, 14 new or edit, 12 simulate, 16 test, 12 average, 5
// save, import or recent, 2 resize, 4 transform, 1 locale, 1 details, 8 undo or redo, 2 exit and 5
// the chart. Each draw moves the generator on, so adding or removing one changes the steps that
// follow it for a given seed; a sequence kept as text still replays.
std::string Monkey::NextStep(std::mt19937_64 &random)
{
    const std::vector<std::string> vias = {"button", "menu", "key"};
    const int roll = Between(random, 0, 99);
    std::ostringstream step;
    if (roll < 18) {
        // "sin" and "ramp" stand twice, so each is drawn 2 times in 16.
        const std::string kind = Pick(random, std::vector<std::string>{
            "sin", "tiny", "huge", "neg", "mixed", "const", "ramp", "extremes", "bad", "blank",
            "utf16le", "utf16be", "utf8bom", "missing", "sin", "ramp"});
        // One in a hundred, since a file of 65536 lines is slow to make and to read.
        const std::string over = Chance(random, 0.01) ? "over" : kind;
        step << "open " << over << ' ' << Length(random) << ' ' << random() % 1000000 << ' '
             << Pick(random, vias);
    } else if (roll < 32) {
        step << (Chance(random, 0.5) ? "new" : "edit");
        // Good numbers stand among texts that should fail or need care: letters, the empty text,
        // blanks around a digit, the other decimal separator and numbers outside Real6.
        const std::vector<std::string> texts = {"1", "2.5", "-3", "0.1", "1e3", "abc", "~", "1,5",
                                                "_7_", "1e39", "2e-40", "1.5e30", "x1"};
        const int ops = Between(random, 0, 6);
        for (int i = 0; i < ops; ++i) {
            const int kind = Between(random, 0, 9);
            // Of ten edits, four type, two press btnNova, one deletes, one inserts and two paste
            // between one and five lines.
            if (kind < 4)
                step << " type:" << Between(random, 1, 8) << ':' << Pick(random, texts);
            else if (kind < 6)
                step << " nova";
            else if (kind < 7)
                step << " del:" << Between(random, 1, 8) << ':' << Between(random, 1, 8);
            else if (kind < 8)
                step << " ins:" << Between(random, 1, 8);
            else {
                step << " paste:" << Between(random, 1, 8) << ':' << Pick(random, texts);
                for (int l = Between(random, 0, 4); l > 0; --l)
                    step << '|' << Pick(random, texts);
            }
        }
        step << (Chance(random, 0.75) ? " ok" : " cancel");
        // A second attempt in case OK refused a cell. If the dialog has closed by then, Dialog
        // skips these two.
        if (Chance(random, 0.3))
            step << " type:1:" << Pick(random, texts) << " ok";
    } else if (roll < 44) {
        std::string model = std::to_string(Between(random, 0, 3));
        if (Chance(random, 0.5)) {
            // A small grammar of formulas in t, with some that do not parse.
            std::function<std::string(int)> expression = [&](int depth) -> std::string {
                // Picks 0 to 2 contain no further expression. From depth 3 on only these are left,
                // so the recursion ends. The formulas hold no blanks, which would split the step's
                // line.
                const int pick = Between(random, 0, depth > 2 ? 2 : 7);
                switch (pick) {
                case 0: return "t";
                case 1: return Pick(random, std::vector<std::string>{"1", "2.5", "0.1", "1e3", "3"});
                case 2: return "t*" + Pick(random, std::vector<std::string>{"2", "0.5", "1e-3"});
                case 3: return Pick(random, std::vector<std::string>{"sin", "cos", "exp", "ln", "sqrt", "sh", "abs", "arctg"})
                               + "(" + expression(depth + 1) + ")";
                case 4: return expression(depth + 1) + Pick(random, std::vector<std::string>{"+", "-", "*", "/", "^"})
                               + expression(depth + 1);
                case 5: return "(" + expression(depth + 1) + ")";
                case 6: return "-" + expression(depth + 1);
                default: return Pick(random, std::vector<std::string>{"sin(t", "t+", "#t", "x*t", "1/t", "t^", "ln(t)"});
                }
            };
            model = "f:" + expression(0);
        }
        // "~" empties the field, "-5" is negative and 25000 is there beside 20000; Simulate judges
        // by the value that the control ends up with.
        const std::vector<std::string> ns = {"50", "500", "100", "1000", "30", "~", "-5", "20000", "25000", "150"};
        step << "simulate " << model << ' ' << Pick(random, ns) << ' ' << Between(random, 0, 9);
    } else if (roll < 60) {
        // Two characters each, with "_" for a place left blank: "5_" sets a 5 followed by a blank.
        const std::vector<std::string> alphas = {"05", "05", "00", "50", "51", "99", "5_", "_5", "__", "01"};
        const std::vector<std::string> lags = {"50", "1", "5", "0", "-1", "500", "99999", "~", "-", "3"};
        step << "test " << Pick(random, alphas) << ' ' << Pick(random, alphas) << ' ' << Pick(random, lags) << ' '
             << Between(random, 0, 1) << Between(random, 0, 1) << Between(random, 0, 1) << ' ' << Pick(random, vias);
    } else if (roll < 72) {
        const std::vector<std::string> ks = {"50", "5", "95", "0", "1", "-3", "99", "~", "7", "2"};
        step << "average " << Pick(random, ks) << ' ' << Pick(random, vias);
    } else if (roll < 77) {
        // Of twenty, 11 save, 2 fail to save, 3 import a table of up to 399 values and 4 choose a
        // recent file.
        const int pick = Between(random, 0, 19);
        if (pick < 13)
            step << (pick < 11 ? "save" : "savefail");
        else if (pick < 16)
            step << "import " << Length(random) % 400 << ' ' << random() % 1000000 << ' '
                 << (Chance(random, 0.8) ? "ok" : "cancel");
        else
            step << "recent " << Between(random, 0, 7) << ' ' << (Chance(random, 0.8) ? "ok" : "cancel");
    } else if (roll < 79) {
        step << "resize " << Between(random, 300, 1400) << ' ' << Between(random, 200, 1000);
    } else if (roll < 83) {
        step << "transform " << Between(random, 0, 8) << ' ' << (Chance(random, 0.8) ? "ok" : "cancel");
    } else if (roll < 84) {
        step << "locale " << (Chance(random, 0.7) ? '.' : ',');
    } else if (roll < 85) {
        step << "details " << Pick(random, std::vector<std::string>{"menu", "key"});
    } else if (roll < 93) {
        step << (Chance(random, 0.6) ? "undo " : "redo ") << Pick(random, std::vector<std::string>{"menu", "key"});
    } else if (roll < 95) {
        step << "exit "
             << Pick(random, std::vector<std::string>{"cancel", "dontsave", "save", "save", "savefail", "savecancel"})
             << ' ' << Pick(random, std::vector<std::string>{"menu", "key", "close"});
    } else {
        const std::string verb = Pick(random, std::vector<std::string>{"zoom", "zoom", "pan", "wheel", "whole", "copy", "point"});
        step << verb;
        // A drag needs two points, that is four numbers; the wheel and the pointer need one point,
        // and "whole" and "copy" none.
        const int coordinates = verb == "zoom" || verb == "pan" ? 4 : verb == "wheel" || verb == "point" ? 2 : 0;
        for (int i = 0; i < coordinates; ++i)
            step << ' ' << Between(random, -5, 105);
        if (verb == "wheel")
            step << ' ' << Pick(random, std::vector<int>{-3, -1, 1, 1, 2, 5});
    }
    return step.str();
}

// Runs one step and returns "" or the problem. The steps build on each other through the window
// and the history, so a line has the same meaning only after the same lines before it.
std::string Monkey::Apply(const std::string &step)
{
    Window &w = *m_window;
    const std::vector<std::string> args = Split(step, ' ');
    if (args.empty())
        return "an empty step";
    const std::string &verb = args[0];
    // The tick counts must cover this step alone.
    w.watchX.most = w.watchY.most = 0;
    w.Activate();
    // Taken once the window is active, so that the activation itself does not count as part of the
    // step.
    const Snapshot before = w.Take();
    const QUndoCommand *topBefore = w.Top();
    std::string problem;
    // Catches what escapes a command and also a badly written step: at() and stoi throw on a
    // missing or unreadable argument.
    try {
        if (verb == "open")
            problem = w.Open(args);
        else if (verb == "new" || verb == "edit")
            problem = w.Dialog(verb == "new", args);
        else if (verb == "simulate")
            problem = w.Simulate(args);
        else if (verb == "test")
            problem = w.Test(args);
        else if (verb == "average")
            problem = w.Average(args);
        else if (verb == "undo" || verb == "redo")
            problem = w.UndoRedo(verb == "undo", args.at(1));
        else if (verb == "exit")
            problem = w.Exit(args);
        else if (verb == "save" || verb == "savefail")
            problem = w.Save(verb == "savefail");
        else if (verb == "import")
            problem = w.Import(args);
        else if (verb == "recent")
            problem = w.Recent(args);
        else if (verb == "transform")
            problem = w.Transform(args);
        else if (verb == "resize") {
            w.window.resize(std::stoi(args.at(1)), std::stoi(args.at(2)));
            // Lets the layout follow the new size before the invariants look at the chart.
            QApplication::processEvents();
        } else if (verb == "locale") {
            // Holds for the steps that follow too, until another "locale" step changes it.
            slc::SetDecimalSeparator(args.at(1).at(0));
        } else if (verb == "details") {
            w.Start(nullptr, w.window.Detaljitestiranja1, args.at(1));
            // Its window takes the activation when it shows; the next step takes it back.
            if (w.window.frmDetalji)
                (void)QTest::qWaitForWindowActive(w.window.frmDetalji, 1000);
        } else if (verb == "zoom" || verb == "pan" || verb == "wheel" || verb == "whole" || verb == "copy"
                 || verb == "point")
            problem = w.ChartStep(verb, args);
        else
            return "a step not understood";
    } catch (const std::exception &e) {
        return std::string("an exception escaped: ") + e.what();
    }
    // Skipped after a problem, as the history could no longer be matched to the window; the
    // message goes on to Invariants, which returns it first.
    if (problem.empty())
        problem = w.Record(verb, before, topBefore);
    return w.Invariants(problem);
}

// Plays the steps on a new window and stops at the first problem, which it returns with the step's
// number, counted from 1, and its text. "" means that the whole sequence held.
std::string Replay(const std::vector<std::string> &steps)
{
    Monkey monkey;
    std::string problem;
    for (std::size_t i = 0; i < steps.size() && problem.empty(); ++i) {
        problem = monkey.Apply(steps[i]);
        if (!problem.empty())
            problem = "step " + std::to_string(i + 1) + " (" + steps[i] + "): " + problem;
    }
    // The separator belongs to the process and not to the window, so a "locale ," in the sequence
    // would otherwise carry over to the next test.
    slc::SetDecimalSeparator('.');
    return problem;
}

} // namespace slcmonkey
