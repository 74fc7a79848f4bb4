/*
 * Turns a finished or partly finished randomness report into plain text, CSV and JSON.
 * ReportSections is the common step: it lays the figures out as sections of rows, and the three
 * writers walk those rows without looking at the test figures themselves. A row carries a kind
 * (number, flag, text or none with a reason), an index that is 0 for a single value and 1 or more
 * for an entry of a list, and sometimes a record name. Labels, titles and reasons are translated
 * while the sections are built, so the language has to be set before that. Keys stay untranslated
 * and name the values in CSV and JSON. The text form rounds numbers and uses the chosen decimal
 * separator, while CSV and JSON take the double as it is.
 */
#include "reportformat.h"

#include "analysis/testlist.h"
#include "numeric/conversions.h"
#include "numeric/errors.h"
#include "numeric/translatable.h"
#include "platform/language.h"

#include <QCoreApplication>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QMap>
#include <QStringList>

#include <algorithm>
#include <array>
#include <charconv>
#include <cmath>
#include <functional>
#include <map>
#include <string_view>

namespace slc {

namespace {

// Collects the rows of one section in the order a reader meets them.
class SectionBuilder {
public:
    // The key is kept as given because the CSV and JSON writers use it as a name, while the title
    // is looked up in the translations at once.
    SectionBuilder(const char *key, const char *title)
    {
        m_section.key = QLatin1String(key);
        m_section.title = Tr(title);
    }

    SectionBuilder &Number(const QByteArray &key, const QByteArray &label, const Figure &figure)
    {
        // A figure without a value still gets a row, so the reader sees the reason where the
        // number would stand. The 0.0 stored with it is only a filler; the writers look at the
        // kind first.
        if (figure.HasValue())
            return Add(key, label, ReportRow::Kind::Number, figure.value, QString());
        return Add(key, label, ReportRow::Kind::None, 0.0, TrText(figure.reason));
    }
    SectionBuilder &Count(const QByteArray &key, const QByteArray &label, std::size_t count)
    {
        // The count travels as a double like the other numbers, which is exact up to 2^53.
        // ReportNumber prints it without decimals below 1e15.
        return Number(key, label, Figure::Of(static_cast<double>(count)));
    }
    SectionBuilder &Text(const QByteArray &key, const QByteArray &label, const std::string &text)
    {
        return Add(key, label, ReportRow::Kind::Text, 0.0, TrText(text));
    }
    SectionBuilder &Flag(const QByteArray &key, const QByteArray &label, bool on)
    {
        // The state is kept in the number field as 1 or 0, and the writers test it against 0 to
        // get "da" or "ne" in text and true or false in CSV and JSON.
        return Add(key, label, ReportRow::Kind::Flag, on ? 1.0 : 0.0, QString());
    }
    // A text that is there, or the reason why not.
    SectionBuilder &TextOr(const QByteArray &key, const QByteArray &label, const std::string &text,
                           const std::string &reason)
    {
        // The reason decides, not the text: an empty text with an empty reason still gives a Text
        // row, shown as "-" in the plain report if it stays empty.
        if (reason.empty())
            return Text(key, label, text);
        return Add(key, label, ReportRow::Kind::None, 0.0, TrText(reason));
    }
    // The two-sided p-value and both tails; `tails` names the lower one, then the upper one,
    // each by key and label.
    SectionBuilder &PValues(const QByteArray &keyPrefix, const QByteArray &labelSuffix,
                            const slc::PValues &p, std::array<const char *, 4> tails)
    {
        // These labels are joined from two pieces that are translated separately, so the rows go
        // through AddNumber. Number would look the joined label up a second time. With the prefix
        // "exact_" the first key becomes "exact_p_two_sided", which keeps it apart from the
        // "p_two_sided" of an earlier call with an empty prefix.
        const QString suffix = QStringLiteral(", ") + Tr(labelSuffix.constData());
        AddNumber(keyPrefix + "p_two_sided", Tr(QT_TRANSLATE_NOOP("ReportFormat", "p dvostrano")) + suffix,
                  p.twoSided);
        // The order in `tails` matters: entries 0 and 1 are the key and label of the lower tail,
        // entries 2 and 3 those of the upper one. Swapping the pairs would put each p-value under
        // the opposite meaning.
        AddNumber(keyPrefix + tails[0], Tr(tails[1]) + suffix, p.lower);
        return AddNumber(keyPrefix + tails[2], Tr(tails[3]) + suffix, p.upper);
    }
    // Entry k of a list is the row (key, k); a list without values is one row with the reason.
    SectionBuilder &List(const QByteArray &key, const QByteArray &label, const FigureList &list)
    {
        // The reason row keeps index 0, so the plain report prints it among the single values and
        // JSON gives null under the key in place of an array.
        if (!list.HasValues())
            return Add(key, label, ReportRow::Kind::None, 0.0, TrText(list.reason));
        for (std::size_t k = 0; k < list.values.size(); ++k) {
            Add(key, label, ReportRow::Kind::Number, list.values[k], QString());
            // AddRow sets the index to 0, so it is corrected on the row just added. Counting
            // starts at 1 because 0 means "not in a list": three values under the key "r" become
            // r_1, r_2 and r_3 in CSV.
            m_section.rows.back().index = int(k + 1);
        }
        return *this;
    }
    // The rows added by `add` are entry `index` (1, 2, ...) of the list of records `record`.
    template <class Add>
    SectionBuilder &Record(const char *record, int index, Add add)
    {
        // The row count before the call marks where this entry begins. The loop then stamps just
        // the rows that `add` appended, replacing an index a List call inside `add` may have set.
        const qsizetype first = m_section.rows.size();
        add(*this);
        for (qsizetype i = first; i < m_section.rows.size(); ++i) {
            m_section.rows[i].record = QLatin1String(record);
            m_section.rows[i].index = index;
        }
        return *this;
    }
    // A text for a person with its own value in JSON.
    SectionBuilder &TextAndJson(const QByteArray &key, const QByteArray &label, const QString &text,
                                const QJsonValue &json)
    {
        // JsonValue prefers the row's own json over its text, so JSON gets the structured value
        // while the plain report and CSV get the text. An undefined `json` would leave the text in
        // use everywhere.
        Add(key, label, ReportRow::Kind::Text, 0.0, text);
        m_section.rows.back().json = json;
        return *this;
    }
    // Moves the section out, so this has to be the last call on a builder. Returning by value also
    // lets a whole chain start from a temporary builder.
    ReportSection Done() { return std::move(m_section); }

private:
    // The context "ReportFormat" must match the one in the QT_TRANSLATE_NOOP marks around the
    // labels. A string without an entry there comes back as its own source text.
    static QString Tr(const char *text) { return QCoreApplication::translate("ReportFormat", text); }

    // Makes the same choice between value and reason as Number, but takes a label that is already
    // translated.
    SectionBuilder &AddNumber(const QByteArray &key, const QString &label, const Figure &figure)
    {
        if (figure.HasValue())
            return AddRow(key, label, ReportRow::Kind::Number, figure.value, QString());
        return AddRow(key, label, ReportRow::Kind::None, 0.0, TrText(figure.reason));
    }
    // Translates the label and passes the row on to AddRow, which takes its label as final.
    SectionBuilder &Add(const QByteArray &key, const QByteArray &label, ReportRow::Kind kind,
                        double number, const QString &text)
    {
        return AddRow(key, Tr(label.constData()), kind, number, text);
    }
    SectionBuilder &AddRow(const QByteArray &key, const QString &label, ReportRow::Kind kind,
                           double number, const QString &text)
    {
        // The values follow the member order of ReportRow: index 0 and an empty record name mark a
        // single value until List or Record changes them. The json member is left to its own
        // default, and JsonValue ignores it only while it is undefined.
        m_section.rows.append({QString::fromLatin1(key), label, kind, number, text, 0, QString()});
        return *this;
    }

    // Rows are only appended, so rows.back() right after an Add call is the row that call made;
    // List and TextAndJson rely on this.
    ReportSection m_section;
};

// Joins the chosen keys with commas, so "rise" and "bds" give "rise,bds".
std::string TestsText(const std::vector<std::string> &tests)
{
    std::string text;
    for (const std::string &key : tests)
        text += (text.empty() ? "" : ",") + key;
    // An empty choice is written as "all", so the row says what an empty list stands for and is
    // not left blank.
    return tests.empty() ? std::string("all") : text;
}

// The lag m as a number, as the run reads it from the text typed; or why it is none.
Figure LagFigure(const std::string &lag)
{
    // The text is converted here only for display. If TextToInt throws an Error, its message
    // becomes the reason in the row and the report is still made; an exception of another type
    // would pass through.
    try {
        return Figure::Of(double(TextToInt(lag)));
    } catch (const Error &error) {
        return Figure::None(error.what());
    }
}

ReportSection SettingsSection(const ReportSettings &s)
{
    // The two alphas are shown as the digits typed after "0.", so they are Text rows, while the
    // summary's alpha is a number. A negative k is raised to 0 before it becomes unsigned; without
    // that, -1 would turn into a huge count.
    return SectionBuilder("settings", QT_TRANSLATE_NOOP("ReportFormat", "Podesavanja"))
        .Text("alpha_rise", QT_TRANSLATE_NOOP("ReportFormat", "alfa testa rasta (cifre posle 0.)"), s.run.alfaR)
        .Text("alpha_turning", QT_TRANSLATE_NOOP("ReportFormat", "alfa testa tacaka zaokreta (cifre posle 0.)"), s.run.alfaZ)
        .Number("m", QT_TRANSLATE_NOOP("ReportFormat", "m, pomak ciklicne korelacije"), LagFigure(s.run.lag))
        .Count("k", QT_TRANSLATE_NOOP("ReportFormat", "k, pokretna sredina od 2k+1 clanova"), std::size_t(std::max(s.movingAverageK, 0)))
        .Flag("test_rise", QT_TRANSLATE_NOOP("ReportFormat", "Test tacaka rasta ukljucen"), s.run.rise)
        .Flag("test_turning_points", QT_TRANSLATE_NOOP("ReportFormat", "Test tacaka zaokreta ukljucen"), s.run.turningPoint)
        .Flag("test_cyclic", QT_TRANSLATE_NOOP("ReportFormat", "Test ciklicnih korelacija ukljucen"), s.run.cyclic)
        .Number("alpha_summary", QT_TRANSLATE_NOOP("ReportFormat", "alfa pregleda"), Figure::Of(s.summaryAlpha))
        .Text("tests", QT_TRANSLATE_NOOP("ReportFormat", "Izabrani delovi izvestaja"), TestsText(s.tests))
        .Done();
}

// The history as JSON: one object per transformation, its name first, then its parameters.
QJsonArray TransformationsJson(const std::vector<Transformation> &transformations)
{
    // The array keeps the order in which the transformations are listed, which matters because
    // applying them in another order can give another series.
    QJsonArray list;
    for (const Transformation &t : transformations) {
        QJsonObject object;
        // The name and the parameters share one object, so a parameter with the key "name" would
        // replace the transformation's name.
        object.insert(QStringLiteral("name"), QString::fromStdString(TransformName(t.kind)));
        for (const auto &[key, value] : TransformParameters(t))
            object.insert(QString::fromStdString(key), value);
        list.append(object);
    }
    return list;
}

ReportSection SeriesSection(const SeriesFigures &f, const std::vector<Transformation> &transformations)
{
    // The builder is a named variable here, not one chain, because the last row is added only
    // under a condition.
    SectionBuilder section("series", QT_TRANSLATE_NOOP("ReportFormat", "Serija"));
    section.Count("n", QT_TRANSLATE_NOOP("ReportFormat", "Obim uzorka n"), f.n)
        .Number("mean", QT_TRANSLATE_NOOP("ReportFormat", "Srednja vrednost"), f.mean)
        .Number("window_mean", QT_TRANSLATE_NOOP("ReportFormat", "Srednja vrednost u prozoru (Real6)"), f.windowMean)
        .Number("minimum", QT_TRANSLATE_NOOP("ReportFormat", "Minimum"), f.minimum)
        .Number("maximum", QT_TRANSLATE_NOOP("ReportFormat", "Maksimum"), f.maximum);
    // An untransformed series' report stays as it always was.
    if (!transformations.empty()) {
        QStringList texts;
        for (const Transformation &t : transformations)
            texts.append(TrText(TransformText(t)));
        // For a reader the steps become one line joined with ", ", and JSON gets them as an array
        // of objects. In CSV a line with several steps contains a comma, so CsvField puts it in
        // quotes.
        section.TextAndJson("transformations", QT_TRANSLATE_NOOP("ReportFormat", "Transformacije"),
                            texts.join(QStringLiteral(", ")), TransformationsJson(transformations));
    }
    return section.Done();
}

// The names that tell the rise test's rows from the turning-point test's.
struct CountTestNames {
    // The pointers refer to string literals that are marked for translation but not yet
    // translated; SectionBuilder looks the titles and labels up when the section is made.
    const char *key, *title;
    const char *countKey, *countLabel, *expectedLabel, *varianceLabel, *zLabel;
    const char *windowKey, *windowLabel;
    // The order is the one PValues reads by position, so it cannot be changed here alone.
    std::array<const char *, 4> tails;   // lower key, lower label, upper key, upper label
};

// One layout serves both tests. Keys such as "n", "ties" and "z" are the same in both sections,
// and only the keys and labels whose meaning differs come from `names`.
ReportSection CountTestSection(const CountTestFigures &f, const CountTestNames &names)
{
    SectionBuilder section(names.key, names.title);
    // The two PValues calls need different prefixes: in JSON the rows become members of one
    // object, where a second "p_two_sided" would replace the first. The verdict is either its text
    // or the reason why there is none, while the rule and the note are plain text rows.
    section.Count("n", QT_TRANSLATE_NOOP("ReportFormat", "Obim uzorka n"), f.n)
        .Number(names.countKey, names.countLabel, f.count)
        .Number("ties", QT_TRANSLATE_NOOP("ReportFormat", "Jednaki susedi"), f.ties)
        .Number("expected", names.expectedLabel, f.expected)
        .Number("variance", names.varianceLabel, f.variance)
        .Number("z", names.zLabel, f.z)
        .Number(names.windowKey, names.windowLabel, f.windowStatistic)
        .PValues("", QT_TRANSLATE_NOOP("ReportFormat", "normalna"), f.normal, names.tails)
        .PValues("exact_", QT_TRANSLATE_NOOP("ReportFormat", "tacna raspodela"), f.exact, names.tails)
        .Number("alpha", QT_TRANSLATE_NOOP("ReportFormat", "alfa"), f.verdict.alpha)
        .TextOr("verdict", QT_TRANSLATE_NOOP("ReportFormat", "Presuda prozora"), f.verdict.text, f.verdict.reason)
        .Text("rule", QT_TRANSLATE_NOOP("ReportFormat", "Pravilo prozora"), f.verdict.rule)
        .Text("note", QT_TRANSLATE_NOOP("ReportFormat", "Napomena"), f.note);
    return section.Done();
}

ReportSection RunsSection(const RunsFigures &f)
{
    // The lower tail comes first: a small R means too few runs, a large one too many.
    const std::array<const char *, 4> tails = {"p_too_few", QT_TRANSLATE_NOOP("ReportFormat", "p za premalo nizova"), "p_too_many",
                                               QT_TRANSLATE_NOOP("ReportFormat", "p za previse nizova")};
    // Unprefixed p-values come from the normal approximation and those with "exact_" from the
    // exact distribution, so both can be compared in one section.
    return SectionBuilder("runs", QT_TRANSLATE_NOOP("ReportFormat", "Test nizova oko medijane (Wald-Wolfowitz)"))
        .Number("median", QT_TRANSLATE_NOOP("ReportFormat", "Medijana"), f.median)
        .Number("at_median", QT_TRANSLATE_NOOP("ReportFormat", "Jednake medijani (izostavljene)"), f.atMedian)
        .Number("above", QT_TRANSLATE_NOOP("ReportFormat", "Iznad medijane a"), f.above)
        .Number("below", QT_TRANSLATE_NOOP("ReportFormat", "Ispod medijane b"), f.below)
        .Number("runs", QT_TRANSLATE_NOOP("ReportFormat", "Broj nizova R"), f.runs)
        .Number("expected", QT_TRANSLATE_NOOP("ReportFormat", "E[R] = 2ab/(a+b) + 1"), f.expected)
        .Number("variance", QT_TRANSLATE_NOOP("ReportFormat", "Var[R]"), f.variance)
        .Number("z", QT_TRANSLATE_NOOP("ReportFormat", "z = (R - E[R]) / sqrt(Var[R])"), f.z)
        .PValues("", QT_TRANSLATE_NOOP("ReportFormat", "normalna"), f.normal, tails)
        .PValues("exact_", QT_TRANSLATE_NOOP("ReportFormat", "tacna raspodela"), f.exact, tails)
        .Done();
}

// The single figures come first, then three lists over the lag k. Their rows carry matching
// indexes, so the plain report sets r(k), Cm(k) and pacf(k) side by side in one table. A list
// without values leaves the table and appears as a single row with its reason.
ReportSection AutocorrelationSection(const AutocorrelationFigures &f)
{
    return SectionBuilder("autocorrelation", QT_TRANSLATE_NOOP("ReportFormat", "Autokorelacija"))
        .Count("lags", QT_TRANSLATE_NOOP("ReportFormat", "Broj pomaka M"), f.lags)
        .Number("band", QT_TRANSLATE_NOOP("ReportFormat", "Granica +-1.96/sqrt(n)"), f.band)
        .Number("ljung_box_q", QT_TRANSLATE_NOOP("ReportFormat", "Ljung-Box Q(M)"), f.ljungBox)
        .Number("ljung_box_p", QT_TRANSLATE_NOOP("ReportFormat", "p za Q(M), hi-kvadrat sa M stepeni slobode"), f.ljungBoxP)
        .Number("box_pierce_q", QT_TRANSLATE_NOOP("ReportFormat", "Box-Pierce Q(M) = n sum r(k)^2"), f.boxPierce.q)
        .Number("box_pierce_p", QT_TRANSLATE_NOOP("ReportFormat", "p za Box-Pierce Q(M), hi-kvadrat"), f.boxPierce.p)
        .Number("m", QT_TRANSLATE_NOOP("ReportFormat", "m u prozoru"), f.lag)
        .Number("cyclic_at_m", QT_TRANSLATE_NOOP("ReportFormat", "Cm pri tom m"), f.cyclicAtLag)
        .Number("window_cm", QT_TRANSLATE_NOOP("ReportFormat", "Cm u prozoru (Real6)"), f.windowCyclic)
        .List("r", QT_TRANSLATE_NOOP("ReportFormat", "r(k)"), f.r)
        .List("cyclic", QT_TRANSLATE_NOOP("ReportFormat", "Cm(k)"), f.cyclic)
        .List("pacf", QT_TRANSLATE_NOOP("ReportFormat", "pacf(k)"), f.boxPierce.pacf)
        .Done();
}

// Shared by the Mann-Kendall and Cox-Stuart sections, where the lower tail speaks for a falling
// series and the upper one for a rising series. Only source texts may stand here: the constant is
// set up at program start, and the lookup happens when a section is built.
const std::array<const char *, 4> trendTails = {"p_decreasing", QT_TRANSLATE_NOOP("ReportFormat", "p za opadajuci trend"), "p_increasing",
                                                QT_TRANSLATE_NOOP("ReportFormat", "p za rastuci trend")};

ReportSection MannKendallSection(const MannKendallFigures &f)
{
    // The key comes from the figures, and the title is given here. The label of z shows the
    // continuity correction: S is moved one step towards zero, so S = 10 enters as 9 and S = -10
    // as -9.
    return SectionBuilder(f.key, QT_TRANSLATE_NOOP("ReportFormat", "Mann-Kendallov test trenda"))
        .Count("n", QT_TRANSLATE_NOOP("ReportFormat", "Obim uzorka n"), f.n)
        .Number("s", QT_TRANSLATE_NOOP("ReportFormat", "S = zbir sign(y_j - y_i), i < j"), f.s)
        .Number("ties", QT_TRANSLATE_NOOP("ReportFormat", "Vrednosti jednake ranijoj"), f.ties)
        .Number("variance", QT_TRANSLATE_NOOP("ReportFormat", "Var[S] sa popravkom za jednake"), f.variance)
        .Number("z", QT_TRANSLATE_NOOP("ReportFormat", "z = (S - sign S) / sqrt(Var[S])"), f.z)
        .Number("tau_b", QT_TRANSLATE_NOOP("ReportFormat", "Kendallov tau-b"), f.tauB)
        .PValues("", QT_TRANSLATE_NOOP("ReportFormat", "normalna"), f.normal, trendTails)
        .PValues("exact_", QT_TRANSLATE_NOOP("ReportFormat", "tacna raspodela"), f.exact, trendTails)
        .Done();
}

ReportSection CoxStuartSection(const CoxStuartFigures &f)
{
    // Here the unprefixed p-values are the exact binomial ones, unlike the sections where no
    // prefix means the normal approximation. By the shift in the label, n = 7 gives c = 4, so
    // values 1 to 3 are paired with 5 to 7 and the middle one is left out.
    return SectionBuilder(f.key, QT_TRANSLATE_NOOP("ReportFormat", "Cox-Stuartov test trenda"))
        .Count("n", QT_TRANSLATE_NOOP("ReportFormat", "Obim uzorka n"), f.n)
        .Number("shift", QT_TRANSLATE_NOOP("ReportFormat", "Pomak c = ceil(n/2)"), f.shift)
        .Number("pairs", QT_TRANSLATE_NOOP("ReportFormat", "Parovi sa razlikom razlicitom od nule"), f.pairs)
        .Number("ties", QT_TRANSLATE_NOOP("ReportFormat", "Parovi sa razlikom nula (izostavljeni)"), f.ties)
        .Number("positive", QT_TRANSLATE_NOOP("ReportFormat", "Pozitivne razlike y(i+c) - y(i)"), f.positive)
        .Number("expected", QT_TRANSLATE_NOOP("ReportFormat", "Ocekivano: parovi / 2"), f.expected)
        .Number("variance", QT_TRANSLATE_NOOP("ReportFormat", "Varijansa: parovi / 4"), f.variance)
        .PValues("", QT_TRANSLATE_NOOP("ReportFormat", "binomna raspodela"), f.exact, trendTails)
        .Done();
}

ReportSection BartelsSection(const BartelsFigures &f)
{
    // A small ratio means that neighbouring ranks lie close together, as in a trend or slow waves,
    // so that is the lower tail. A large one means they jump back and forth.
    const std::array<const char *, 4> tails = {"p_trend", QT_TRANSLATE_NOOP("ReportFormat", "p za trend ili spore talase"), "p_oscillation",
                                               QT_TRANSLATE_NOOP("ReportFormat", "p za oscilaciju")};
    return SectionBuilder(f.key, QT_TRANSLATE_NOOP("ReportFormat", "Bartelsov test rangova"))
        .Count("n", QT_TRANSLATE_NOOP("ReportFormat", "Obim uzorka n"), f.n)
        .Number("rvn", QT_TRANSLATE_NOOP("ReportFormat", "RVN, von Neumannov kolicnik rangova"), f.rvn)
        .Number("expected", QT_TRANSLATE_NOOP("ReportFormat", "E[RVN] = 2"), f.expected)
        .Number("variance", QT_TRANSLATE_NOOP("ReportFormat", "Var[RVN]"), f.variance)
        .Number("z", QT_TRANSLATE_NOOP("ReportFormat", "z = (RVN - 2) / sqrt(Var[RVN])"), f.z)
        .PValues("", QT_TRANSLATE_NOOP("ReportFormat", "normalna"), f.normal, tails)
        .PValues("exact_", QT_TRANSLATE_NOOP("ReportFormat", "tacna raspodela"), f.exact, tails)
        .Done();
}

ReportSection PeriodogramSection(const PeriodogramFigures &f)
{
    // The flag tells whether the figures describe the series with its linear trend removed. By the
    // labels, n = 10 gives q = floor(9/2) = 4 frequencies, and a peak at k = 2 means a frequency
    // of 0.2 and a period of 5.
    return SectionBuilder(f.key, QT_TRANSLATE_NOOP("ReportFormat", "Periodogram i Fisherov g test"))
        .Count("n", QT_TRANSLATE_NOOP("ReportFormat", "Obim uzorka n"), f.n)
        .Flag("detrended", QT_TRANSLATE_NOOP("ReportFormat", "Periodogram serije bez linearnog trenda"), f.detrended)
        .Count("q", QT_TRANSLATE_NOOP("ReportFormat", "Broj frekvencija q = floor((n - 1)/2)"), f.q)
        .Number("fisher_g", QT_TRANSLATE_NOOP("ReportFormat", "Fisherov g = max I / zbir I"), f.fisherG)
        .Number("p", QT_TRANSLATE_NOOP("ReportFormat", "p = P(g' >= g)"), f.p)
        .Number("peak", QT_TRANSLATE_NOOP("ReportFormat", "k najveceg I"), f.peak)
        .Number("peak_frequency", QT_TRANSLATE_NOOP("ReportFormat", "Frekvencija vrha k/n"), f.peakFrequency)
        .Number("peak_period", QT_TRANSLATE_NOOP("ReportFormat", "Period vrha n/k"), f.peakPeriod)
        .Text("note", QT_TRANSLATE_NOOP("ReportFormat", "Napomena"), f.note)
        .Done();
}

ReportSection BdsSection(const BdsFigures &f)
{
    // The figures of the whole series are single rows, and each embedding dimension becomes one
    // record of four rows.
    SectionBuilder section(f.key, QT_TRANSLATE_NOOP("ReportFormat", "BDS test nezavisnosti"));
    section.Count("n", QT_TRANSLATE_NOOP("ReportFormat", "Obim uzorka n"), f.n)
        .Number("epsilon", QT_TRANSLATE_NOOP("ReportFormat", "epsilon = 1.5 standardne devijacije"), f.epsilon)
        .Number("c1", QT_TRANSLATE_NOOP("ReportFormat", "C1 cele serije"), f.correlation1)
        .Number("k", QT_TRANSLATE_NOOP("ReportFormat", "K"), f.k);
    for (std::size_t i = 0; i < f.dimensions.size(); ++i) {
        const BdsDimension &d = f.dimensions[i];
        // The index is the position in the list, not the dimension itself, which has its own row
        // "m". Record runs the lambda before it returns, so holding `d` by reference is sound. In
        // CSV the first record's rows are m_1, correlation_1, statistic_1 and p_1.
        section.Record("dimensions", int(i + 1), [&d](SectionBuilder &b) {
            b.Count("m", QT_TRANSLATE_NOOP("ReportFormat", "m"), d.m)
                .Number("correlation", QT_TRANSLATE_NOOP("ReportFormat", "C_m"), d.correlation)
                .Number("statistic", QT_TRANSLATE_NOOP("ReportFormat", "BDS z"), d.statistic)
                .Number("p", QT_TRANSLATE_NOOP("ReportFormat", "p dvostrano"), d.normal.twoSided);
        });
    }
    return section.Done();
}

ReportSection SummarySection(const SummaryFigures &f)
{
    // This section has record rows only. JsonSection depends on that: a section with nothing but
    // records of its own name is written as a bare array, and a single row added here would turn
    // it into an object.
    SectionBuilder section(f.key, QT_TRANSLATE_NOOP("ReportFormat", "Pregled"));
    for (std::size_t i = 0; i < f.rows.size(); ++i) {
        const SummaryRow &row = f.rows[i];
        // The record name has to equal the section's key for the bare array in JSON.
        section.Record("summary", int(i + 1), [&row](SectionBuilder &b) {
            b.Text("test", QT_TRANSLATE_NOOP("ReportFormat", "kljuc"), row.test)
                .Text("name", QT_TRANSLATE_NOOP("ReportFormat", "Test"), row.title)
                .Text("detects", QT_TRANSLATE_NOOP("ReportFormat", "Otkriva"), row.detects)
                .Text("statistic_name", QT_TRANSLATE_NOOP("ReportFormat", "Statistika"), row.statisticName)
                .Number("statistic", QT_TRANSLATE_NOOP("ReportFormat", "Vrednost"), row.statistic)
                .Number("p", QT_TRANSLATE_NOOP("ReportFormat", "p"), row.p)
                .Text("decision", QT_TRANSLATE_NOOP("ReportFormat", "Odluka"), row.decision)
                .Number("holm_p", QT_TRANSLATE_NOOP("ReportFormat", "Holm p"), row.holmP)
                .Text("holm_decision", QT_TRANSLATE_NOOP("ReportFormat", "Odluka po Holmu"), row.holmDecision);
        });
    }
    // The builder has no call for a note, so it is set on the finished section. Only the plain
    // report prints notes; the CSV and JSON writers do not read them.
    ReportSection done = section.Done();
    // The alpha goes through ReportNumber to get the same decimal separator as the rows, or its
    // reason takes its place. The number is filled in before HolmNote is appended, so that text is
    // not searched for place markers. ReportText splits the note at the line ends.
    done.note = QCoreApplication::translate("ReportFormat",
                                            "Odluka: slucajnost se odbacuje kada je p manje od alfa = %1.")
                    .arg(f.alpha.HasValue() ? ReportNumber(f.alpha.value) : TrText(f.alpha.reason))
        + QLatin1Char('\n') + QCoreApplication::translate("ReportFormat", HolmNote) + QLatin1Char('\n');
    return done;
}

// A section whose figures are still being computed.
ReportSection PendingSection(const BatteryTest &test)
{
    // The section has one "status" row whose reason says that the figures are pending. It keeps
    // the test's key, so a reader of CSV or JSON finds it under the same name as the finished
    // section.
    ReportSection section =
        SectionBuilder(test.key, "").TextOr("status", QT_TRANSLATE_NOOP("ReportFormat", "Stanje"), "", NoValue(Pending)).Done();
    // Battery titles are translated through TrText, not in the builder's context, so the builder
    // gets an empty title that is replaced here.
    section.title = TrText(std::string_view(test.title));
    return section;
}

ReportSection WindowSection(const WindowLines &w)
{
    // Entry i names w.lines[i], so the order must follow the order of the window's lines. A list
    // shorter than ResultLineCount would still compile and leave null names at its end.
    static constexpr std::array<std::pair<const char *, const char *>, ResultLineCount> names = {{
        {"sample_size", QT_TRANSLATE_NOOP("ReportFormat", "Obim")},
        {"min_max", QT_TRANSLATE_NOOP("ReportFormat", "Min i max")},
        {"mean", QT_TRANSLATE_NOOP("ReportFormat", "Srednja vrednost")},
        {"trend_statistic", QT_TRANSLATE_NOOP("ReportFormat", "Test rasta")},
        {"trend", QT_TRANSLATE_NOOP("ReportFormat", "Trend")},
        {"seasonal_statistic", QT_TRANSLATE_NOOP("ReportFormat", "Test tacaka zaokreta")},
        {"seasonal", QT_TRANSLATE_NOOP("ReportFormat", "Sezonska")},
        {"cyclic", QT_TRANSLATE_NOOP("ReportFormat", "Ciklicna korelacija")},
    }};
    SectionBuilder section("window", QT_TRANSLATE_NOOP("ReportFormat", "Rezultati u prozoru (Testiraj)"));
    // A line that was written, even an empty one, gives a Text row because its reason is empty. A
    // line that was never written gives a None row with the reason.
    for (std::size_t i = 0; i < names.size(); ++i)
        section.TextOr(names[i].first, names[i].second, w.lines[i].value_or(std::string()),
                       w.lines[i] ? std::string()
                                  : NoValue(SLC_TR_NOOP("analysis", "red nije upisan, racun se prekinuo greskom")));
    section.Text("failure", QT_TRANSLATE_NOOP("ReportFormat", "Greska"), w.failure);
    return section.Done();
}

QString WithSeparator(QString text)
{
    // Replaces each point in the text, so it suits a single number but not a sentence. The
    // argument is a copy, and the caller's string stays as it was.
    return text.replace(QLatin1Char('.'), QLatin1Char(DecimalSeparator()));
}

} // namespace

QString ReportValueText(const ReportRow &row)
{
    // Without a default case, a compiler that checks enum switches can point out a kind added
    // later. A None row falls through to the end, where its text is the reason.
    switch (row.kind) {
    case ReportRow::Kind::Number:
        return ReportNumber(row.number);
    case ReportRow::Kind::Flag:
        return row.number != 0 ? QCoreApplication::translate("ReportFormat", "da")
                               : QCoreApplication::translate("ReportFormat", "ne");
    case ReportRow::Kind::Text:
        // An empty text is shown as "-" so that the label does not stand alone. CSV and JSON keep
        // the empty string.
        return row.text.isEmpty() ? QStringLiteral("-") : row.text;
    case ReportRow::Kind::None:
        break;
    }
    return row.text;
}

namespace {

QString WithoutTrailingBlanks(QString line)
{
    // Padding to the column width leaves blanks after the last cell; they are cut before the line
    // end is added.
    while (line.endsWith(QLatin1Char(' ')))
        line.chop(1);
    return line + QLatin1Char('\n');
}

// The entries of the section's lists and records side by side, one line per entry.
void AppendListTable(const ReportSection &section, QString &out)
{
    // The first pass collects the cells and widths, the second prints them. Columns are told apart
    // by label, not by key, so two lists with the same label in one section would share a column
    // and the later value would win. The separate list of columns keeps their order of appearance,
    // because a QMap is sorted by key.
    QStringList columns;
    QMap<QString, QMap<int, QString>> entries;
    QMap<QString, qsizetype> widths;
    int last = 0;
    for (const ReportRow &row : section.rows) {
        // Single values are left out, as ReportText has already printed them above the table.
        if (row.index == 0)
            continue;
        if (!columns.contains(row.label))
            columns.append(row.label);
        const QString text = ReportValueText(row);
        entries[row.label][row.index] = text;
        // A column is at least 16 wide and leaves two blanks after its longest cell. The label
        // "r(k)" asks for 6 and the value "-0.123457" for 11, so the width stays 16; a text of 20
        // characters widens it to 22.
        widths[row.label] = std::max({widths.value(row.label, 16), row.label.size() + 2, text.size() + 2});
        last = std::max(last, row.index);
    }
    // A section without lists or records gets no table and no header.
    if (columns.isEmpty())
        return;
    QString header = QStringLiteral("  ") + QStringLiteral("k").leftJustified(6);
    for (const QString &column : columns)
        header += column.leftJustified(widths[column]);
    out += WithoutTrailingBlanks(header);
    // Lists may differ in length. A missing entry reads as an empty string and is padded to the
    // column's width, so the later columns stay in line.
    for (int k = 1; k <= last; ++k) {
        QString line = QStringLiteral("  ") + QString::number(k).leftJustified(6);
        for (const QString &column : columns)
            line += entries[column].value(k).leftJustified(widths[column]);
        out += WithoutTrailingBlanks(line);
    }
}

// The shortest text that reads back to the same double, whatever the locale.
QString FullPrecision(double value)
{
    // The shortest form of a double needs at most 24 characters, as in -2.2250738585072014e-308,
    // so 32 are enough and the conversion cannot run out of room.
    std::array<char, 32> buffer{};
    const auto result = std::to_chars(buffer.data(), buffer.data() + buffer.size(), value);
    // to_chars writes no closing zero, so the length is taken from the end pointer it returns.
    return QString::fromLatin1(buffer.data(), int(result.ptr - buffer.data()));
}

QString RowName(const ReportRow &row)
{
    // Gives "z" for a single value and "r_3" for the third entry of "r". The record name is not
    // part of it, so a section with two kinds of record would need different field keys to keep
    // the CSV names apart.
    return row.index == 0 ? row.key : row.key + QLatin1Char('_') + QString::number(row.index);
}

QJsonValue JsonValue(const ReportRow &row)
{
    // A value set by TextAndJson goes before the kind, which would give only the text.
    if (!row.json.isUndefined())
        return row.json;
    switch (row.kind) {
    case ReportRow::Kind::Number:
        return row.number;
    case ReportRow::Kind::Flag:
        return row.number != 0;
    case ReportRow::Kind::Text:
        return row.text;
    case ReportRow::Kind::None:
        break;
    }
    return QJsonValue::Null;
}

// Puts `row` into `object`, its reason into the object's "reasons".
void InsertRow(QJsonObject &object, const ReportRow &row)
{
    // A row without a value is still entered, as null, so its key does not vanish from the object.
    object.insert(row.key, JsonValue(row));
    if (row.kind == ReportRow::Kind::None) {
        // toObject returns a copy, or an empty object if there is none yet, so the changed copy
        // has to be inserted again.
        QJsonObject reasons = object.value(QStringLiteral("reasons")).toObject();
        reasons.insert(row.key, row.text);
        object.insert(QStringLiteral("reasons"), reasons);
    }
}

// The section's object; a section made of records of its own name only is their array.
QJsonValue JsonSection(const ReportSection &section)
{
    // Rows are sorted by what they belong to: record fields go into their record, numbers with an
    // index into the array of their key, and the rest straight into the object. Arrays are added
    // only after the loop, when they are complete.
    QJsonObject object;
    QMap<QString, QJsonArray> lists;
    QMap<QString, QList<QJsonObject>> records;
    QStringList order;   // the records in the order of their first row
    for (const ReportRow &row : section.rows) {
        if (!row.record.isEmpty()) {
            QList<QJsonObject> &list = records[row.record];
            if (!order.contains(row.record))
                order.append(row.record);
            // Creates the entries up to this index. If a record's first row had index 3, two empty
            // objects would stand before it, so the position in the array still matches the index.
            // The index must be at least 1, since entry index - 1 is accessed next.
            while (list.size() < row.index)
                list.append(QJsonObject());
            InsertRow(list[row.index - 1], row);
        } else if (row.index != 0 && row.kind == ReportRow::Kind::Number) {
            // List numbers are appended in row order and their index is not used, so the rows have
            // to come in rising order, as List adds them.
            lists[row.key].append(row.number);
        } else if (row.kind == ReportRow::Kind::None) {
            InsertRow(object, row);
        } else {
            object.insert(row.key, JsonValue(row));
        }
    }
    // The lists enter after the single values, so a list with the same key as a single value would
    // replace it.
    for (auto list = lists.cbegin(); list != lists.cend(); ++list)
        object.insert(list.key(), list.value());
    for (const QString &name : order) {
        QJsonArray array;
        for (const QJsonObject &record : records[name])
            array.append(record);
        // The object is empty here only if there were no single values, no lists and no earlier
        // kind of record, so returning the bare array drops nothing that came before.
        if (name == section.key && object.isEmpty())
            return array;
        object.insert(name, array);
    }
    // The summary is its array of rows also when no test gave it one, so that a reader need not
    // expect an object there.
    if (section.key == QLatin1String("summary") && object.isEmpty())
        return QJsonArray();
    return object;
}

} // namespace

QList<ReportSection> ReportSections(const RandomnessReport &report)
{
    // The names of the two count tests, the lower tail first. The layouts below hold them by
    // reference, which works because the layouts are used only inside this function.
    const CountTestNames rise = {
        "rise", QT_TRANSLATE_NOOP("ReportFormat", "Test rasta (znak razlike)"), "rises", QT_TRANSLATE_NOOP("ReportFormat", "Broj rasta U"), QT_TRANSLATE_NOOP("ReportFormat", "E[U] = (n - 1)/2"),
        QT_TRANSLATE_NOOP("ReportFormat", "Var[U] = (n + 1)/12"), QT_TRANSLATE_NOOP("ReportFormat", "z = (U - E[U]) / sqrt(Var[U])"), "window_rn", QT_TRANSLATE_NOOP("ReportFormat", "Rn u prozoru (Real6)"),
        {"p_decreasing", QT_TRANSLATE_NOOP("ReportFormat", "p za opadajuci trend"), "p_increasing", QT_TRANSLATE_NOOP("ReportFormat", "p za rastuci trend")}};
    // For turning points the lower tail means too few of them, a cycle or a trend, and the upper
    // tail too many, an oscillation.
    const CountTestNames turningPoints = {
        "turning_points", QT_TRANSLATE_NOOP("ReportFormat", "Test tacaka zaokreta"), "turns", QT_TRANSLATE_NOOP("ReportFormat", "Broj tacaka zaokreta T"),
        QT_TRANSLATE_NOOP("ReportFormat", "E[T] = 2(n - 2)/3"), QT_TRANSLATE_NOOP("ReportFormat", "Var[T] = (16n - 29)/90"), QT_TRANSLATE_NOOP("ReportFormat", "z = (T - E[T]) / sqrt(Var[T])"),
        "window_zn", QT_TRANSLATE_NOOP("ReportFormat", "Zn u prozoru (Real6)"),
        {"p_too_few", QT_TRANSLATE_NOOP("ReportFormat", "p za premalo tacaka (ciklus ili trend)"), "p_too_many",
         QT_TRANSLATE_NOOP("ReportFormat", "p za previse tacaka (oscilacija)")}};
    // The layout of each section of the list, by its key.
    const std::map<std::string_view, std::function<ReportSection()>> layouts = {
        {"series", [&] { return SeriesSection(report.series, report.meta.transformations); }},
        {"rise", [&] { return CountTestSection(report.rise, rise); }},
        {"turning_points", [&] { return CountTestSection(report.turningPoints, turningPoints); }},
        {"runs", [&] { return RunsSection(report.runs); }},
        {"autocorrelation", [&] { return AutocorrelationSection(report.autocorrelation); }},
        {"mann_kendall", [&] { return MannKendallSection(report.mannKendall); }},
        {"cox_stuart", [&] { return CoxStuartSection(report.coxStuart); }},
        {"bartels", [&] { return BartelsSection(report.bartels); }},
        {"periodogram", [&] { return PeriodogramSection(report.periodogram); }},
        {"bds", [&] { return BdsSection(report.bds); }},
        {"window", [&] { return WindowSection(report.window); }},
    };
    // Building the map computes no section. Each layout runs only when it is called below, so
    // tests that are not selected cost nothing here.
    QList<ReportSection> sections;
    // The summary is placed ahead of the settings and the tests, and it is not among the layouts.
    if (Selects(report.settings, "summary"))
        sections.append(SummarySection(report.summary));
    sections.append(SettingsSection(report.settings));
    // The order of Battery() decides the order of the sections, whatever the order in which the
    // user chose them.
    for (const BatteryTest &test : Battery()) {
        if (!Selects(report.settings, test.key))
            continue;
        const bool pending = std::find(report.pending.begin(), report.pending.end(), test.key)
            != report.pending.end();
        // A pending test must not reach its layout, since its figures are not ready. For the
        // others, at() throws if the key has no layout, so a test added to the battery needs an
        // entry in the map above.
        sections.append(pending ? PendingSection(test) : layouts.at(test.key)());
    }
    return sections;
}

QString ReportNumber(double value)
{
    // Whole numbers are printed in full: 1234567 stays so, while six significant digits would give
    // 1.23457e+06. The limit of 1e15 keeps the cast within the range of qint64 and also sends
    // infinity to the other branch; NaN fails the first comparison.
    if (value == std::trunc(value) && std::fabs(value) < 1e15)
        return QString::number(static_cast<qint64>(value));
    // Other values get six significant digits, so 0.0123456789 becomes 0.0123457, and then the
    // chosen decimal separator. This form is for reading; CSV uses FullPrecision.
    return WithSeparator(QString::number(value, 'g', 6));
}

namespace {

// The equal neighbours the report counted, and the pairs of neighbours.
NeighbourTies CountTies(const RandomnessReport &report)
{
    NeighbourTies ties;
    // The length is unsigned, so n - 1 would wrap to a huge number for an empty series. With fewer
    // than two values, or no count of ties, the default result is returned.
    if (report.series.n < 2 || !report.rise.ties.HasValue())
        return ties;
    // A series of n values has n - 1 pairs of neighbours: 10 values give 9 pairs.
    ties.pairs = report.series.n - 1;
    ties.equal = static_cast<std::size_t>(report.rise.ties.value);
    return ties;
}

} // namespace

QString TiesWarningText(const NeighbourTies &ties)
{
    // The first marker takes the equal pairs and the second the number of pairs, so the order of
    // the two arg calls matters. The context is "Report", not the "ReportFormat" of the row
    // labels.
    return QCoreApplication::translate("Report",
                                       "Mnogo jednakih suseda (%1 od %2): test rasta i test tacaka "
                                       "zaokreta ovde nisu pouzdani; vidi Detalji testiranja")
        .arg(ties.equal)
        .arg(ties.pairs);
}

QString ReportText(const RandomnessReport &report)
{
    // Built once and used for both passes: measuring the labels and writing the text.
    const QList<ReportSection> sections = ReportSections(report);
    // The width covers the single rows of all sections, so their values line up through the whole
    // report. List rows are left out because the table has its own widths. With a longest label of
    // 20, values start after 24 characters: 2 of indent, 20 of label and 2 of gap.
    qsizetype width = 0;
    for (const ReportSection &section : sections)
        for (const ReportRow &row : section.rows)
            if (row.index == 0)
                width = std::max(width, row.label.size());
    QString out = QCoreApplication::translate("ReportFormat", "Izvestaj o slucajnosti vremenske serije")
        + QLatin1Char('\n');
    // A heading without a value is skipped altogether, label included.
    const auto headingLine = [&out](const char *label, const std::string &value) {
        if (!value.empty())
            out += QCoreApplication::translate("Report", label) + QStringLiteral(": ")
                + QString::fromStdString(value) + QLatin1Char('\n');
    };
    headingLine(QT_TRANSLATE_NOOP("Report", "Serija"), report.meta.source);
    headingLine(QT_TRANSLATE_NOOP("Report", "Program"), report.meta.program);
    headingLine(QT_TRANSLATE_NOOP("Report", "Napravljen"), report.meta.created);
    // The warning stands above the sections, so it is read before the results it concerns.
    const NeighbourTies ties = CountTies(report);
    if (ties.Many())
        out += TiesWarningText(ties) + QLatin1Char('\n');
    for (const ReportSection &section : sections) {
        out += QLatin1Char('\n') + section.title + QLatin1Char('\n');
        // Empty parts are skipped because a note may end with a line break, which would otherwise
        // print an indented blank line.
        for (const QString &line : section.note.split(QLatin1Char('\n'), Qt::SkipEmptyParts))
            out += QStringLiteral("  ") + line + QLatin1Char('\n');
        for (const ReportRow &row : section.rows)
            if (row.index == 0)
                out += QStringLiteral("  ") + row.label.leftJustified(width + 2) + ReportValueText(row)
                    + QLatin1Char('\n');
        // The table comes after the single values, even where list rows stand between them in the
        // section.
        AppendListTable(section, out);
    }
    return out;
}

QString ReportCsv(const RandomnessReport &report)
{
    // The four column names fit SectionsCsv only without a lead; a caller that passes a lead with
    // more columns has to write its own header.
    return QStringLiteral("test,name,value,reason\n") + SectionsCsv(ReportSections(report));
}

// `lead` is put before each line exactly as given. It must bring its own closing comma and any
// quotes it needs.
QString SectionsCsv(const QList<ReportSection> &sections, const QString &lead)
{
    QString out;
    for (const ReportSection &section : sections) {
        for (const ReportRow &row : section.rows) {
            // Only one of the two is filled: a None row has a reason and an empty value, the
            // others a value and an empty reason.
            QString value, reason;
            switch (row.kind) {
            case ReportRow::Kind::Number:
                // The file gets the full double with a decimal point in any language. ReportNumber
                // would round it and might put a comma in, which would force quotes.
                value = FullPrecision(row.number);
                break;
            case ReportRow::Kind::Flag:
                value = row.number != 0 ? QStringLiteral("true") : QStringLiteral("false");
                break;
            case ReportRow::Kind::Text:
                value = row.text;
                break;
            case ReportRow::Kind::None:
                reason = row.text;
                break;
            }
            // The section key and the row name are written without CsvField, so keys must stay
            // free of commas, quotes and line breaks. A value of -0.5 for z in the runs section
            // gives the line runs,z,-0.5, with an empty reason at the end.
            out += lead + section.key + QLatin1Char(',') + RowName(row) + QLatin1Char(',')
                + CsvField(value) + QLatin1Char(',') + CsvField(reason) + QLatin1Char('\n');
        }
    }
    return out;
}

QByteArray ReportJson(const RandomnessReport &report)
{
    QJsonObject object = SectionsJson(ReportSections(report));
    const QJsonObject meta = ReportMetaJson(report.meta);
    // The "meta" member shares the top level with the sections, so no section may use that key. It
    // is left out when nothing is known about the report.
    if (!meta.isEmpty())
        object.insert(QStringLiteral("meta"), meta);
    return QJsonDocument(object).toJson(QJsonDocument::Indented);
}

QJsonObject ReportMetaJson(const ReportMeta &meta)
{
    QJsonObject object;
    // Empty values are omitted, not written as empty strings, which lets ReportJson see from
    // isEmpty that there is nothing to add.
    const auto add = [&object](const char *key, const std::string &value) {
        if (!value.empty())
            object.insert(QLatin1String(key), QString::fromStdString(value));
    };
    add("source", meta.source);
    add("program", meta.program);
    add("created", meta.created);
    return object;
}

QJsonObject SectionsJson(const QList<ReportSection> &sections)
{
    QJsonObject object;
    // The sections become members named by their keys, so a repeated key would keep only the last
    // one. QJsonObject orders its members by key, so the order of the list is not carried over
    // into the JSON.
    for (const ReportSection &section : sections)
        object.insert(section.key, JsonSection(section));
    return object;
}

QString CsvField(const QString &field)
{
    // Only a comma, a quote or a line break makes quoting necessary; other fields, empty ones
    // included, are returned unchanged.
    if (!field.contains(QLatin1Char(',')) && !field.contains(QLatin1Char('"'))
        && !field.contains(QLatin1Char('\n')) && !field.contains(QLatin1Char('\r')))
        return field;
    QString quoted = field;
    // Inner quotes are doubled before the outer ones are added, or the outer pair would be doubled
    // too. The field 5" pipe, long becomes "5"" pipe, long".
    quoted.replace(QLatin1String("\""), QLatin1String("\"\""));
    return QLatin1Char('"') + quoted + QLatin1Char('"');
}

} // namespace slc
