// The transformations of the main window: "Transformacije", each item one step on the series.
#include "umain.h"

#include "app/window/seriesundo.h"
#include "app/window/transformdialog.h"
#include "numeric/conversions.h"
#include "platform/interaction.h"
#include "platform/language.h"
#include "platform/spinedit.h"
#include "transform/transform.h"

#include <QAction>
#include <QMenu>
#include <QMenuBar>

using slc::TransformKind;

namespace {

QString Number(double value)
{
    return QString::fromStdString(slc::ValueToText(value));
}

} // namespace

void TfrmMain::CreateTransformMenu()
{
    Transformacije1 = MainMenu->addMenu(tr("Transformacije"));
    Transformacije1->setObjectName(QStringLiteral("Transformacije1"));
    Transformacije1->menuAction()->setObjectName(QStringLiteral("Transformacije1"));
    struct Item {
        // A pointer to member lets the loop below store each new action in its own field of the
        // window.
        QAction *TfrmMain::*action;
        const char *name;
        QString caption;
        TransformKind kind;
    };
    // The order here is the order in the menu. TransformActions lists the same fields by hand, so
    // a new item needs an entry there and a larger array size, or RestoreSeriesState will not
    // switch it.
    const Item items[] = {
        {&TfrmMain::Razlike1, "Razlike1", tr("Razlike..."), TransformKind::Differences},
        {&TfrmMain::SezonskeRazlike1, "SezonskeRazlike1", tr("Sezonske razlike..."),
         TransformKind::SeasonalDifferences},
        {&TfrmMain::Logaritam1, "Logaritam1", tr("Logaritam"), TransformKind::Logarithm},
        {&TfrmMain::BoxCox1, "BoxCox1", tr("Box-Cox..."), TransformKind::BoxCox},
        {&TfrmMain::LinearniTrend1, "LinearniTrend1", tr("Ukloni linearni trend"),
         TransformKind::LinearTrend},
        {&TfrmMain::PolinomijalniTrend1, "PolinomijalniTrend1", tr("Ukloni polinomijalni trend..."),
         TransformKind::PolynomialTrend},
        {&TfrmMain::UkloniSredinu1, "UkloniSredinu1", tr("Ukloni pokretnu sredinu"),
         TransformKind::MovingAverage},
        {&TfrmMain::SezonskiProseci1, "SezonskiProseci1", tr("Ukloni sezonske proseke..."),
         TransformKind::SeasonalMeans},
        {&TfrmMain::Standardizuj1, "Standardizuj1", tr("Standardizuj"), TransformKind::Standardize},
    };
    for (const Item &item : items) {
        QAction *action = Transformacije1->addAction(item.caption);
        action->setObjectName(QLatin1String(item.name));
        // Like the analysis commands, only while there is a series.
        action->setEnabled(false);
        // The kind is copied into the handler, because the table and the loop's item are gone by
        // the time the user clicks.
        connect(action, &QAction::triggered, this,
                [this, kind = item.kind] { RunCommand([this, kind] { TransformClick(kind); }); });
        this->*item.action = action;
    }
    Transformacije1->setEnabled(false);
}

std::array<QAction *, 9> TfrmMain::TransformActions() const
{
    return {Razlike1, SezonskeRazlike1, Logaritam1, BoxCox1, LinearniTrend1, PolinomijalniTrend1,
            UkloniSredinu1, SezonskiProseci1, Standardizuj1};
}

// Collects the parameters of one kind and hands them to ApplyTransformation. The title doubles as
// the sign that a dialog is needed: the logarithm, the linear trend, the moving average and the
// standardization leave it empty and are applied at once.
void TfrmMain::TransformClick(TransformKind kind)
{
    slc::Transformation t;
    t.kind = kind;
    using Field = slc::TransformDialog::Field;
    std::vector<Field> fields;
    QString title;
    switch (kind) {
    case TransformKind::Differences:
        title = tr("Razlike");
        // The order of the fields matters: the answers are read back by position, the step as
        // values[0] and the order as values[1].
        fields = {{tr("Korak d:"), 1, 65535, 1}, {tr("Red (broj ponavljanja):"), 1, 65535, 1}};
        break;
    case TransformKind::SeasonalDifferences:
        title = tr("Sezonske razlike");
        fields = {{tr("Period s:"), 1, 65535, 12}};
        break;
    // No whole-number fields here; lambda is added to the dialog further down, once it has been
    // estimated.
    case TransformKind::BoxCox:
        title = tr("Box-Cox");
        break;
    case TransformKind::PolynomialTrend:
        title = tr("Polinomijalni trend");
        fields = {{tr("Stepen polinoma:"), 2, 5, 2}};
        break;
    case TransformKind::SeasonalMeans:
        title = tr("Sezonski proseci");
        fields = {{tr("Period s:"), 2, 65535, 12}};
        break;
    case TransformKind::MovingAverage:
        // Taken from the window's own k field, so the average removed follows the present setting
        // and not necessarily the k of the average drawn.
        t.k = speK->Value();
        break;
    default:
        break;
    }
    if (!title.isEmpty()) {
        slc::TransformDialog dialog(title, fields, this);
        if (kind == TransformKind::BoxCox) {
            // The estimate refuses a value <= 0 before the dialog opens.
            const slc::BoxCoxEstimate estimate = slc::EstimateBoxCoxLambda(SeriesValuesRead());
            // The estimate is only the value offered; the one used is read back from the dialog.
            // The note appears only when the estimate stopped at an end of the interval.
            dialog.AddLambda(estimate.lambda,
                             estimate.atBound
                                 ? tr("Verodostojnost raste do granice intervala [-5, 5]; "
                                      "ponudjena je granica")
                                 : QString());
        }
        // Leaving here means no transformation, no undo step and no change of the status line.
        if (slc::Interaction::Current().ExecDialog(&dialog) != QDialog::Accepted)
            return;
        // Holds one number per field, so it may be indexed only for the kinds that filled in
        // fields above; Box-Cox takes its lambda from the dialog instead.
        const std::vector<int> values = dialog.Values();
        switch (kind) {
        case TransformKind::Differences:
            t.lag = values[0];
            t.order = values[1];
            break;
        case TransformKind::SeasonalDifferences:
        case TransformKind::SeasonalMeans:
            t.period = values[0];
            break;
        case TransformKind::PolynomialTrend:
            t.degree = values[0];
            break;
        case TransformKind::BoxCox:
            t.lambda = dialog.Lambda();
            break;
        default:
            break;
        }
    }
    ApplyTransformation(t);
}

// Merges two lists into one account in order of time. With two transformations and m_editedAt
// holding 1, the result is the first transformation, "izmenjena", then the second.
QString TfrmMain::TransformationsText() const
{
    QStringList parts;
    std::size_t edited = 0;
    // Runs one past the last transformation, so that an edit made after all of them is written
    // too: with two transformations, an entry of 2 is met only at i = 2.
    for (std::size_t i = 0; i <= m_transformations.size(); ++i) {
        // Walks m_editedAt once, which relies on its entries being in ascending order. They are,
        // because RunSeriesStep appends the present number of transformations.
        for (; edited < m_editedAt.size() && m_editedAt[edited] == i; ++edited)
            parts << tr("izmenjena");
        if (i < m_transformations.size())
            parts << slc::TrText(slc::TransformText(m_transformations[i]));
    }
    return parts.join(QStringLiteral(", "));
}

namespace {

// These names follow the verbs in the menu, as in "Ponisti logaritam", so they are worded
// differently from the captions and dialog titles.
QString TransformUndoName(TransformKind kind)
{
    switch (kind) {
    case TransformKind::Differences:
        return TfrmMain::tr("razlike");
    case TransformKind::SeasonalDifferences:
        return TfrmMain::tr("sezonske razlike");
    case TransformKind::Logarithm:
        return TfrmMain::tr("logaritam");
    case TransformKind::BoxCox:
        return TfrmMain::tr("Box-Cox");
    case TransformKind::LinearTrend:
        return TfrmMain::tr("uklanjanje linearnog trenda");
    case TransformKind::PolynomialTrend:
        return TfrmMain::tr("uklanjanje polinomijalnog trenda");
    case TransformKind::MovingAverage:
        return TfrmMain::tr("uklanjanje pokretne sredine");
    case TransformKind::SeasonalMeans:
        return TfrmMain::tr("uklanjanje sezonskih proseka");
    case TransformKind::Standardize:
        return TfrmMain::tr("standardizaciju");
    }
    // Reached only by a value outside the enumeration; with no default in the switch, a compiler
    // can warn about a kind left out.
    return QString();
}

QString TransformStatus(const slc::Transformation &t, const slc::TransformResult &r)
{
    // Counts the values of the result, which need not be as many as the series had before.
    const QString n = QString::number(r.values.size());
    switch (t.kind) {
    case TransformKind::Differences:
        return TfrmMain::tr("Razlike, korak %1, red %2: %3 vrednosti")
            .arg(t.lag).arg(t.order).arg(n);
    case TransformKind::SeasonalDifferences:
        return TfrmMain::tr("Sezonske razlike, period %1: %2 vrednosti").arg(t.period).arg(n);
    case TransformKind::Logarithm:
        return TfrmMain::tr("Logaritam serije: %1 vrednosti").arg(n);
    case TransformKind::BoxCox:
        // Passing both texts to one arg call fills the places in a single pass, so the inserted
        // text is not searched for markers.
        return (r.lambdaAtBound
                    ? TfrmMain::tr("Box-Cox, lambda = %1 (granica intervala [-5, 5]): %2 vrednosti")
                    : TfrmMain::tr("Box-Cox, lambda = %1: %2 vrednosti"))
            .arg(Number(r.lambda), n);
    case TransformKind::LinearTrend:
        return TfrmMain::tr("Uklonjen linearni trend %1 + %2 t: %3 vrednosti")
            .arg(Number(r.intercept), Number(r.slope), n);
    case TransformKind::PolynomialTrend:
        return TfrmMain::tr("Uklonjen polinomijalni trend stepena %1: %2 vrednosti")
            .arg(t.degree).arg(n);
    case TransformKind::MovingAverage:
        return TfrmMain::tr("Uklonjena pokretna sredina, k = %1: %2 vrednosti").arg(t.k).arg(n);
    case TransformKind::SeasonalMeans:
        return TfrmMain::tr("Uklonjeni sezonski proseci, period %1: %2 vrednosti")
            .arg(t.period).arg(n);
    case TransformKind::Standardize:
        return TfrmMain::tr("Serija standardizovana (sredina %1, standardna devijacija %2): %3 "
                            "vrednosti")
            .arg(Number(r.mean), Number(r.sd), n);
    }
    return QString();
}

} // namespace

// Takes its own copy of the parameters, since lambda may be replaced before they go into the
// history.
void TfrmMain::ApplyTransformation(slc::Transformation t)
{
    // Computed before the step: a refusal throws here and leaves everything as it was.
    const slc::TransformResult result = slc::Apply(t, SeriesValuesRead());
    // The history then names the lambda the result was really computed with.
    if (t.kind == TransformKind::BoxCox)
        t.lambda = result.lambda;
    // A view into the store of Series1, good only until ReplaceSeries runs below; everything that
    // needs the old values is done before that.
    const auto values = SeriesValuesRead();
    QString from = m_transformedFrom;
    // Only the first transformation of a series without history looks for its file; later ones
    // keep the name already found. After an import of data.csv, a logarithm finds "data.csv" and
    // differences taken next carry it on.
    if (m_transformations.empty() && m_editedAt.empty()) {
        // The file counts only while its recorded values still match the series, so one edited
        // since it was opened gets no name from here.
        from = m_results->file.Describes(values, std::string()) ? m_results->fileName : QString();
        if (from.isEmpty() && m_userSeries && m_userSeries->kind == slc::UserSeriesKind::Imported)
            from = m_userSeries->fileName;
    }
    std::vector<slc::Transformation> history = m_transformations;
    history.push_back(t);
    // The exit's question names the history the series will have.
    std::swap(history, m_transformations);
    const QString text = TransformationsText();
    // Swapped back before the step, because RunSeriesStep captures the present members as the old
    // state. Otherwise an undo would bring back the old values with the new transformation still
    // listed.
    std::swap(history, m_transformations);
    // The step uses local variables by reference, which works because RunSeriesStep calls it
    // before returning. The history text goes in the place of the source file, for the user mark.
    RunSeriesStep(TransformUndoName(t.kind), SeriesOrigin::Transformed, [&] {
        ReplaceSeries(result.values, false);
        m_transformations = std::move(history);
        m_transformedFrom = from;
    }, false, text);
    // Set after the step, so that the check for stale results sees the new values.
    SetSeriesStatus(TransformStatus(t, result));
}
