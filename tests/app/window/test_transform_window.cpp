// "Transformacije": each item replaces the series by a transformation of it as one undoable
// step, with the chart, the result labels' marks, the status line and the title following; a
// refusal leaves everything as it was.
#include "serieswindowfixture.h"

#include "app/details/udetalji.h"
#include "app/importdialog/importdialog.h"
#include "app/window/seriesundo.h"
#include "app/window/transformdialog.h"
#include "numeric/real6.h"
#include "simulation/randomsource.h"
#include "transform/transform.h"

#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QSpinBox>
#include <QTableWidget>
#include <QUndoStack>
#include <cmath>
#include <cstring>

namespace {

// Drives the main window through its "Transformacije" items, the dialogs they open and the undo
// and redo items, then compares what the window holds with values worked out in the test. A test
// queues its answer to a dialog before it triggers the item, because the answer runs while that
// item is being handled. Snapshots of the series state, labels, undo count, title and status are
// taken before an action and compared after it, so an unwanted side effect shows up as a
// difference. A replayed sequence of random-style steps at the end covers mixed orders of the same
// actions.
bool SameBits(const std::vector<double> &a, const std::vector<double> &b)
{
    // Comparing bytes is stricter than ==: 0.0 and -0.0 differ, while a NaN equals an identical
    // NaN. The empty case is settled first because data() of an empty vector may be null, which
    // memcmp must not be given even for zero bytes.
    return a.size() == b.size()
        && (a.empty() || std::memcmp(a.data(), b.data(), a.size() * sizeof(double)) == 0);
}

// The bare caption, expected when the series has neither a file name nor a transformation to show.
// The tests append the dash and the history to it.
const QString Title = QStringLiteral("Analiza slucajnosti vremenske serije");

class TransformWindowTest : public SeriesWindowTest {
protected:
    // The next transformation dialog: `act` works in it, then OK or Cancel is clicked.
    void WhenTransformOpens(std::function<void(slc::TransformDialog &)> act, bool ok = true)
    {
        // Both values are captured by copy because the lambda runs after this function has
        // returned. Whatever `act` itself captures by reference must still live when the menu item
        // is triggered.
        user.dialogAnswers.push_back([act, ok](QDialog *dialog) {
            auto *transform = qobject_cast<slc::TransformDialog *>(dialog);
            EXPECT_NE(transform, nullptr);
            // EXPECT_NE records the failure but does not stop, so this return prevents a null
            // dereference below. ASSERT_NE cannot be used here, since it returns void and the
            // lambda returns int.
            if (!transform)
                return int(QDialog::Rejected);
            // The dialog is shown first so that the click reaches visible widgets, and so that
            // isVisible() afterwards tells whether the click closed it.
            dialog->show();
            act(*transform);
            QTest::mouseClick(ok ? transform->btnOk : transform->btnCancel, Qt::LeftButton);
            if (dialog->isVisible())
                dialog->close();
            // Returns what the dialog decided, not what `ok` asked for: if OK did not close the
            // dialog, close() above has rejected it.
            return dialog->result();
        });
    }

    // "Uvezi podatke..." on a one-column table, its dialog closed with OK.
    void Import(const std::string &table)
    {
        // The file name matters: the titles expected after an import contain "uvoz.csv".
        ImportAsPreset(WriteFile("uvoz.csv", table));
    }

    // QUndoStack::count() includes undone steps that can still be redone, so undoing alone does
    // not lower this number.
    int Steps() const { return window.SeriesSteps().Stack().count(); }

    // Pairs the text with the enabled mark, so one comparison catches a label that was rewritten
    // as well as one that was greyed.
    std::vector<std::pair<QString, bool>> Labels() const
    {
        std::vector<std::pair<QString, bool>> labels;
        for (const QLabel *label : window.ResultLabels())
            labels.emplace_back(label->text(), label->isEnabled());
        return labels;
    }

    // Empty labels are skipped, as they hold no result that could be stale. With every label empty
    // the answer is therefore true.
    bool LabelsCurrent() const
    {
        for (const QLabel *label : window.ResultLabels())
            if (!label->text().isEmpty() && !label->isEnabled())
                return false;
        return true;
    }
};

TEST_F(TransformWindowTest, MenuStandsBetweenIzlazAndPomocAndFollowsTheSeries)
{
    ASSERT_TRUE(ready);
    QStringList titles;
    for (const QAction *action : window.MainMenu->actions())
        titles << action->text();
    EXPECT_EQ(titles, (QStringList{"Serija", "Testiranja", "Izlaz", "Transformacije", "Pomoc"}));
    EXPECT_EQ(window.Transformacije1->objectName(), QStringLiteral("Transformacije1"));
    QStringList items;
    for (const QAction *action : window.Transformacije1->actions())
        items << action->text();
    EXPECT_EQ(items, (QStringList{"Razlike...", "Sezonske razlike...", "Logaritam", "Box-Cox...",
                                  "Ukloni linearni trend", "Ukloni polinomijalni trend...",
                                  "Ukloni pokretnu sredinu", "Ukloni sezonske proseke...",
                                  "Standardizuj"}));
    for (const QAction *action : window.TransformActions())
        EXPECT_FALSE(action->isEnabled()) << action->text().toStdString();
    // Typing the series makes a single undo step, which is why one undo below is enough to return
    // to no series.
    TypeSeries({"1", "2", "4"});
    for (const QAction *action : window.TransformActions())
        EXPECT_TRUE(action->isEnabled()) << action->text().toStdString();
    // Undone back to no series, the items are disabled again.
    window.Ponisti1->trigger();
    for (const QAction *action : window.TransformActions())
        EXPECT_FALSE(action->isEnabled()) << action->text().toStdString();
}

TEST_F(TransformWindowTest, LogThenDifferencesTestedUndoneAndRedone)
{
    ASSERT_TRUE(ready);
    std::string table = "Vrednost\n";
    // The whole part grows with i, so the values are distinct and positive and their logarithms
    // exist. For i = 1 the text is "101.37"; for i = 3 it is "103.11", from 111 % 100.
    for (int i = 1; i <= 60; ++i)
        table += std::to_string(100 + i) + "." + std::to_string(i * 37 % 100) + "\n";
    Import(table);
    const std::vector<double> imported = window.Series1.YValues();
    ASSERT_EQ(imported.size(), 60u);
    ASSERT_EQ(imported[0], slc::RoundToReal6(101.37));
    EXPECT_EQ(window.windowTitle(), Title);
    const SeriesState importedState = State();

    // Natural logarithms, each rounded as an imported value is.
    std::vector<double> logs;
    // The logarithm is taken on an slc::Extended value and rounded once to Real6. SameBits below
    // then requires the window to arrive at the same last bit.
    for (double v : imported)
        logs.push_back(slc::RoundToReal6(std::log(slc::Extended(v))));
    window.Logaritam1->trigger();
    EXPECT_TRUE(SameBits(window.Series1.YValues(), logs));
    EXPECT_EQ(window.SeriesLength, 60);
    EXPECT_EQ(window.ChartSeries1->count(), 60);
    EXPECT_EQ(window.windowTitle(), Title + QStringLiteral(" — uvoz.csv, log"));
    EXPECT_EQ(window.StatusText->text(), QStringLiteral("Logaritam serije: 60 vrednosti"));
    EXPECT_EQ(window.Ponisti1->text(), QStringLiteral("Ponisti logaritam"));
    ASSERT_EQ(window.SeriesTransformations().size(), 1u);
    EXPECT_EQ(window.SeriesTransformations()[0].kind, slc::TransformKind::Logarithm);
    const SeriesState logState = State();

    // Differences with the dialog's defaults: lag 1, order 1.
    std::vector<double> differences;
    // Starts from the rounded logarithms, because the second step works on the stored series and
    // not on exact logarithms. Sixty values give 59 differences.
    for (std::size_t i = 1; i < logs.size(); ++i)
        differences.push_back(slc::RoundToReal6(logs[i] - logs[i - 1]));
    // An ASSERT that fails here leaves just this lambda; the click on OK still follows.
    WhenTransformOpens([](slc::TransformDialog &dialog) {
        ASSERT_EQ(dialog.Fields.size(), 2u);
        EXPECT_EQ(dialog.Fields[0]->value(), 1);
        EXPECT_EQ(dialog.Fields[1]->value(), 1);
    });
    window.Razlike1->trigger();
    EXPECT_TRUE(user.Errors().empty());
    EXPECT_TRUE(SameBits(window.Series1.YValues(), differences));
    EXPECT_EQ(window.SeriesLength, 59);
    EXPECT_EQ(window.ChartSeries1->count(), 59);
    EXPECT_EQ(window.windowTitle(), Title + QStringLiteral(" — uvoz.csv, log, razlike 1"));
    EXPECT_EQ(window.StatusText->text(), QStringLiteral("Razlike, korak 1, red 1: 59 vrednosti"));
    EXPECT_EQ(window.Ponisti1->text(), QStringLiteral("Ponisti razlike"));
    EXPECT_EQ(window.SeriesTransformations().size(), 2u);

    Click(window.btnTestiraj);
    EXPECT_EQ(window.lblObim->text(), QStringLiteral("Obim uzorka (n): 59"));
    EXPECT_TRUE(window.lblObim->isEnabled());
    EXPECT_TRUE(LabelsCurrent());
    // Kept so that the undo can be shown to grey the size label without rewriting it.
    const auto tested = Labels();

    // Undone: the logarithms again, the results of the differences stale.
    window.Ponisti1->trigger();
    EXPECT_TRUE(SameBits(window.Series1.YValues(), logs));
    // The whole state must equal the one recorded before the differences, not merely the values.
    EXPECT_EQ(State(), logState);
    EXPECT_EQ(window.windowTitle(), Title + QStringLiteral(" — uvoz.csv, log"));
    // The second sentence appears because the test was run on the differences, which are no longer
    // the current series.
    EXPECT_EQ(window.StatusText->text(), QStringLiteral("Ponisti razlike: uradjeno. Serija je izmenjena posle testiranja"));
    EXPECT_FALSE(window.lblObim->isEnabled());
    // Entry 0 is the size label. It still says 59 although the series has 60 values again; its
    // disabled mark tells that it is out of date.
    EXPECT_EQ(window.lblObim->text(), tested[0].first);
    EXPECT_EQ(window.SeriesTransformations().size(), 1u);

    window.Ponisti1->trigger();
    EXPECT_TRUE(SameBits(window.Series1.YValues(), imported));
    EXPECT_EQ(State(), importedState);
    EXPECT_EQ(window.windowTitle(), Title);
    EXPECT_EQ(window.StatusText->text(), QStringLiteral("Ponisti logaritam: uradjeno. Serija je izmenjena posle testiranja"));
    EXPECT_FALSE(window.lblObim->isEnabled());
    EXPECT_TRUE(window.SeriesTransformations().empty());

    window.Ponovi1->trigger();
    EXPECT_TRUE(SameBits(window.Series1.YValues(), logs));
    EXPECT_EQ(State(), logState);
    EXPECT_EQ(window.windowTitle(), Title + QStringLiteral(" — uvoz.csv, log"));
    EXPECT_EQ(window.StatusText->text(), QStringLiteral("Ponovi logaritam: uradjeno. Serija je izmenjena posle testiranja"));
    // With the logarithm redone, the next step to redo is the differences that were undone first.
    EXPECT_EQ(window.Ponovi1->text(), QStringLiteral("Ponovi razlike"));
    ASSERT_EQ(window.SeriesTransformations().size(), 1u);

    // A transformed series is the user's work: once another series stands, the exit asks about it.
    window.Random = std::make_unique<slc::SeededRandomSource>(7);
    // The simulated series is pushed as a new step, so the differences can no longer be redone,
    // but the logarithms stay one undo away.
    Click(window.btnGenerator);
    EXPECT_TRUE(window.SeriesTransformations().empty());
    EXPECT_EQ(window.windowTitle(), Title);
    EXPECT_EQ(window.ExitQuestion(),
              QStringLiteral("Nesnimljena serija (transformisana: log, 60 vrednosti) postoji u "
                             "istoriji izmena. Snimiti je pre izlaska?"));
    window.Ponisti1->trigger();
    EXPECT_TRUE(SameBits(window.Series1.YValues(), logs));

    // OK in the editor with a value changed keeps the history and notes the change.
    WhenEditorOpens([this] {
        // Cell 1 is the value at index 0. It was the logarithm of 101.37, about 4.62, so typing 5
        // is a real change.
        TypeIntoCell(1, "5");
        Click(Editor().btnOk);
    });
    Click(window.btnShow);
    EXPECT_EQ(window.Series1.YValues()[0], 5.0);
    EXPECT_EQ(window.SeriesTransformations().size(), 1u);
    EXPECT_EQ(window.windowTitle(), Title + QStringLiteral(" — uvoz.csv, log, izmenjena"));
}

// "Detalji testiranja" names the history in its "Serija" tab, and follows undo and a new series.
TEST_F(TransformWindowTest, TheDetailsWindowNamesTheTransformations)
{
    ASSERT_TRUE(ready);
    std::string table = "Vrednost\n";
    // The remainder lies between 0 and 16, so the values stay between 50 and 66 and can be logged.
    // For i = 5 it is 25 % 17 = 8, giving 58.
    for (int i = 1; i <= 40; ++i)
        table += std::to_string(50 + i * i % 17) + "\n";
    Import(table);
    window.Detaljitestiranja1->trigger();
    ASSERT_NE(window.frmDetalji, nullptr);
    // Searches the table afresh at each call, since the window stays open while the series
    // changes. A missing table gives a different text from a missing row, so "(no row)" cannot
    // pass by accident.
    const auto history = [this] {
        auto *series = window.frmDetalji->findChild<QTableWidget *>(QStringLiteral("tbl_series"));
        if (!series)
            return QStringLiteral("(no table)");
        for (int row = 0; row < series->rowCount(); ++row)
            if (series->item(row, 0)->text() == QLatin1String("Transformacije"))
                return series->item(row, 1)->text();
        return QStringLiteral("(no row)");
    };
    EXPECT_EQ(history(), QStringLiteral("(no row)"));

    window.Logaritam1->trigger();
    EXPECT_EQ(history(), QStringLiteral("log"));
    WhenTransformOpens([](slc::TransformDialog &) {});
    window.Razlike1->trigger();
    EXPECT_EQ(history(), QStringLiteral("log, razlike 1"));
    EXPECT_EQ(window.frmDetalji->Report().meta.transformations, window.SeriesTransformations());

    window.Ponisti1->trigger();
    EXPECT_EQ(history(), QStringLiteral("log"));
    window.Random = std::make_unique<slc::SeededRandomSource>(3);
    Click(window.btnGenerator);
    EXPECT_EQ(history(), QStringLiteral("(no row)"));
}

TEST_F(TransformWindowTest, LinearTrendAndBoxCoxTellWhatTheyRemovedAndUsed)
{
    ASSERT_TRUE(ready);
    TypeSeries({"1", "3", "2", "5", "4"});
    // The line 0.6 + 0.8 t (numpy.polyfit([1,2,3,4,5], [1,3,2,5,4], 1) is [0.8, 0.6]).
    window.LinearniTrend1->trigger();
    // Time starts at 1: the line is 1.4 there, so the first value 1 leaves about -0.4. The values
    // come from the library function, while the status text below checks the fitted coefficients.
    const slc::TransformResult line = slc::RemoveLinearTrend(std::vector<double>{1, 3, 2, 5, 4});
    EXPECT_TRUE(SameBits(window.Series1.YValues(), line.values));
    EXPECT_EQ(window.StatusText->text(),
              QStringLiteral("Uklonjen linearni trend 0.6 + 0.8 t: 5 vrednosti"));
    EXPECT_EQ(window.windowTitle(), Title + QStringLiteral(" — bez linearnog trenda"));
    EXPECT_EQ(window.Ponisti1->text(), QStringLiteral("Ponisti uklanjanje linearnog trenda"));
    // Here the unsaved transformed series is the current one, so the question differs from the one
    // asked when it is found in the history.
    EXPECT_EQ(window.ExitQuestion(), QStringLiteral("Serija nije snimljena. Snimiti je pre izlaska?"));

    // Box-Cox on the typed series: the dialog offers the estimate and OK keeps it whole.
    window.Ponisti1->trigger();
    const std::vector<double> typed{1, 3, 2, 5, 4};
    const slc::BoxCoxEstimate estimate = slc::EstimateBoxCoxLambda(typed);
    WhenTransformOpens([&](slc::TransformDialog &dialog) {
        ASSERT_NE(dialog.LambdaEdit, nullptr);
        EXPECT_EQ(dialog.Lambda(), estimate.lambda);
    });
    window.BoxCox1->trigger();
    EXPECT_TRUE(SameBits(window.Series1.YValues(), slc::BoxCox(typed, estimate.lambda).values));
    ASSERT_EQ(window.SeriesTransformations().size(), 1u);
    EXPECT_EQ(window.SeriesTransformations()[0].lambda, estimate.lambda);

    // Another lambda typed in the dialog is the one used.
    window.Ponisti1->trigger();
    WhenTransformOpens([this](slc::TransformDialog &dialog) { Retype(dialog.LambdaEdit, "0.5"); });
    window.BoxCox1->trigger();
    EXPECT_TRUE(SameBits(window.Series1.YValues(), slc::BoxCox(typed, 0.5).values));
    EXPECT_EQ(window.windowTitle(), Title + QStringLiteral(" — Box-Cox 0.5"));
    EXPECT_EQ(window.StatusText->text(), QStringLiteral("Box-Cox, lambda = 0.5: 5 vrednosti"));

    // Cancel changes nothing and pushes no step.
    const SeriesState before = State();
    const int steps = Steps();
    // The false makes the queued answer click Cancel.
    WhenTransformOpens([](slc::TransformDialog &) {}, false);
    window.PolinomijalniTrend1->trigger();
    EXPECT_EQ(State(), before);
    EXPECT_EQ(Steps(), steps);
}

struct Refusal {
    const char *name;
    std::vector<QString> values;
    // A pointer to member lets one loop trigger a different menu item for each row.
    QAction *TfrmMain::*item;
    QString lag;   // typed into the first field of the dialog, when there is one
    std::string message;
};

TEST_F(TransformWindowTest, RefusalsLeaveEverythingAsItWas)
{
    ASSERT_TRUE(ready);
    // The indexes in the messages count from 0, so the zero in {1, 0, 2} has index 1. Lag 20 at
    // order 1 needs 20 + 1 = 21 values.
    const Refusal refusals[] = {
        {"log of a zero", {"1", "0", "2"}, &TfrmMain::Logaritam1, QString(),
         "Logaritam vrednosti 0 (indeks 1) nije definisan; vrednosti moraju biti pozitivne."},
        {"log of a negative value", {"1", "2", "-3"}, &TfrmMain::Logaritam1, QString(),
         "Logaritam vrednosti -3 (indeks 2) nije definisan; vrednosti moraju biti pozitivne."},
        {"differences longer than the series", {"1", "2", "3", "4"}, &TfrmMain::Razlike1,
         QStringLiteral("20"), "Razlike sa pomakom 20 reda 1 traze bar 21 vrednosti; serija ima 4."},
        {"a constant series standardised", {"3", "3", "3"}, &TfrmMain::Standardizuj1, QString(),
         "Konstantna serija se ne moze standardizovati."},
    };
    for (const Refusal &refusal : refusals) {
        SCOPED_TRACE(refusal.name);
        TypeSeries(refusal.values);
        // Testing first fills labels, so that the comparison after the refusal has results to
        // protect.
        Click(window.btnTestiraj);
        // Drops messages raised by typing or testing, so that Errors() below can be compared with
        // the refusal alone.
        user.Clear();
        const SeriesState before = State();
        const auto labels = Labels();
        const int steps = Steps();
        const QString title = window.windowTitle();
        const QString status = window.StatusText->text();
        // An answer is queued just for the row whose item opens a dialog.
        if (!refusal.lag.isEmpty())
            WhenTransformOpens([&](slc::TransformDialog &dialog) {
                Retype(dialog.Fields[0], refusal.lag);
                // The field accepts 20 for a series of four values, so the refusal comes after the
                // dialog and not from a limit on the field.
                EXPECT_EQ(dialog.Fields[0]->value(), refusal.lag.toInt());
            });
        (window.*refusal.item)->trigger();
        EXPECT_EQ(Errors(), std::vector<std::string>{refusal.message});
        EXPECT_EQ(State(), before);
        EXPECT_EQ(Labels(), labels);
        EXPECT_EQ(Steps(), steps);
        EXPECT_EQ(window.windowTitle(), title);
        EXPECT_EQ(window.StatusText->text(), status);
        EXPECT_TRUE(window.SeriesTransformations().empty());
    }

    // After a refusal: undo takes back the step before it, and the next transformation runs.
    user.Clear();
    window.Ponisti1->trigger();
    // The last row typed {3, 3, 3}; one undo leads to the third row's series, which shows that the
    // refused standardising left no step in between.
    ASSERT_EQ(window.Series1.YValues(), (std::vector<double>{1, 2, 3, 4}));
    window.Logaritam1->trigger();
    EXPECT_TRUE(Errors().empty());
    ASSERT_EQ(window.SeriesLength, 4);
    EXPECT_EQ(window.Series1.YValues()[1], slc::RoundToReal6(std::log(slc::Extended(2))));
    EXPECT_EQ(window.SeriesTransformations().size(), 1u);
    EXPECT_EQ(window.Ponisti1->text(), QStringLiteral("Ponisti logaritam"));
}

} // namespace

#include "monkey/monkey.h"

namespace {

// The monkey's transformation step on a sequence with each outcome: done, cancelled, refused
// (log of a negative series, differences of one value, a constant series standardised), undone.
TEST(TransformMonkey, EveryOutcomeHoldsTheInvariants)
{
    // The number after "transform" follows the menu order from 0: 0 is differences, 2 the
    // logarithm and 8 standardising. The steps build on each other, so reordering them changes
    // which are refused; "new type:1:5 ok", for instance, must precede the differences of a single
    // value.
    EXPECT_EQ(slcmonkey::Replay({
                  "transform 2 ok",
                  "open ramp 60 5 menu",
                  "transform 2 ok",
                  "transform 0 ok",
                  "transform 0 cancel",
                  "test 05 05 5 111 menu",
                  "transform 3 ok",
                  "undo menu",
                  "transform 4 ok",
                  "transform 5 ok",
                  "transform 6 ok",
                  "transform 7 ok",
                  "transform 8 ok",
                  "transform 1 ok",
                  "open neg 30 2 menu",
                  "transform 2 ok",
                  "transform 3 ok",
                  "open const 20 4 menu",
                  "transform 8 ok",
                  "new type:1:5 ok",
                  "transform 0 ok",
                  "undo menu",
                  "redo key",
              }),
              "");
}

} // namespace
