#include "reportformat.h"

#include "analysis/figures.h"
#include "numeric/conversions.h"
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

namespace slc {

namespace {

// Collects the rows of one section in the order a reader meets them.
class SectionBuilder {
public:
    SectionBuilder(const char *key, const char *title)
    {
        m_section.key = QLatin1String(key);
        m_section.title = Tr(title);
    }

    SectionBuilder &Number(const QByteArray &key, const QByteArray &label, const Figure &figure)
    {
        if (figure.HasValue())
            return Add(key, label, ReportRow::Kind::Number, figure.value, QString());
        return Add(key, label, ReportRow::Kind::None, 0.0, TrText(figure.reason));
    }
    SectionBuilder &Count(const QByteArray &key, const QByteArray &label, std::size_t count)
    {
        return Number(key, label, Figure::Of(static_cast<double>(count)));
    }
    SectionBuilder &Text(const QByteArray &key, const QByteArray &label, const std::string &text)
    {
        return Add(key, label, ReportRow::Kind::Text, 0.0, TrText(text));
    }
    SectionBuilder &Flag(const QByteArray &key, const QByteArray &label, bool on)
    {
        return Add(key, label, ReportRow::Kind::Flag, on ? 1.0 : 0.0, QString());
    }
    // A text that is there, or the reason why not.
    SectionBuilder &TextOr(const QByteArray &key, const QByteArray &label, const std::string &text,
                           const std::string &reason)
    {
        if (reason.empty())
            return Text(key, label, text);
        return Add(key, label, ReportRow::Kind::None, 0.0, TrText(reason));
    }
    // The two-sided p-value and both tails; `tails` names the lower one, then the upper one,
    // each by key and label.
    SectionBuilder &PValues(const QByteArray &keyPrefix, const QByteArray &labelSuffix,
                            const slc::PValues &p, std::array<const char *, 4> tails)
    {
        const QString suffix = QStringLiteral(", ") + Tr(labelSuffix.constData());
        AddNumber(keyPrefix + "p_two_sided", Tr(QT_TRANSLATE_NOOP("ReportFormat", "p dvostrano")) + suffix,
                  p.twoSided);
        AddNumber(keyPrefix + tails[0], Tr(tails[1]) + suffix, p.lower);
        return AddNumber(keyPrefix + tails[2], Tr(tails[3]) + suffix, p.upper);
    }
    // Entry k of a list is the row (key, k); a list without values is one row with the reason.
    SectionBuilder &List(const QByteArray &key, const QByteArray &label, const FigureList &list)
    {
        if (!list.HasValues())
            return Add(key, label, ReportRow::Kind::None, 0.0, TrText(list.reason));
        for (std::size_t k = 0; k < list.values.size(); ++k) {
            Add(key, label, ReportRow::Kind::Number, list.values[k], QString());
            m_section.rows.back().index = int(k + 1);
        }
        return *this;
    }
    ReportSection Done() { return std::move(m_section); }

private:
    static QString Tr(const char *text) { return QCoreApplication::translate("ReportFormat", text); }

    SectionBuilder &AddNumber(const QByteArray &key, const QString &label, const Figure &figure)
    {
        if (figure.HasValue())
            return AddRow(key, label, ReportRow::Kind::Number, figure.value, QString());
        return AddRow(key, label, ReportRow::Kind::None, 0.0, TrText(figure.reason));
    }
    SectionBuilder &Add(const QByteArray &key, const QByteArray &label, ReportRow::Kind kind,
                        double number, const QString &text)
    {
        return AddRow(key, Tr(label.constData()), kind, number, text);
    }
    SectionBuilder &AddRow(const QByteArray &key, const QString &label, ReportRow::Kind kind,
                           double number, const QString &text)
    {
        m_section.rows.append({QString::fromLatin1(key), label, kind, number, text, 0});
        return *this;
    }

    ReportSection m_section;
};

ReportSection SettingsSection(const ReportSettings &s)
{
    return SectionBuilder("settings", QT_TRANSLATE_NOOP("ReportFormat", "Podesavanja"))
        .Text("alpha_rise", QT_TRANSLATE_NOOP("ReportFormat", "alfa testa rasta (cifre posle 0.)"), s.run.alfaR)
        .Text("alpha_turning", QT_TRANSLATE_NOOP("ReportFormat", "alfa testa tacaka zaokreta (cifre posle 0.)"), s.run.alfaZ)
        .Text("m", QT_TRANSLATE_NOOP("ReportFormat", "m, pomak ciklicne korelacije"), s.run.lag)
        .Count("k", QT_TRANSLATE_NOOP("ReportFormat", "k, pokretna sredina od 2k+1 clanova"), std::size_t(std::max(s.movingAverageK, 0)))
        .Flag("test_rise", QT_TRANSLATE_NOOP("ReportFormat", "Test tacaka rasta ukljucen"), s.run.rise)
        .Flag("test_turning_points", QT_TRANSLATE_NOOP("ReportFormat", "Test tacaka zaokreta ukljucen"), s.run.turningPoint)
        .Flag("test_cyclic", QT_TRANSLATE_NOOP("ReportFormat", "Test ciklicnih korelacija ukljucen"), s.run.cyclic)
        .Done();
}

ReportSection SeriesSection(const SeriesFigures &f)
{
    return SectionBuilder("series", QT_TRANSLATE_NOOP("ReportFormat", "Serija"))
        .Count("n", QT_TRANSLATE_NOOP("ReportFormat", "Obim uzorka n"), f.n)
        .Number("mean", QT_TRANSLATE_NOOP("ReportFormat", "Srednja vrednost"), f.mean)
        .Number("window_mean", QT_TRANSLATE_NOOP("ReportFormat", "Srednja vrednost u prozoru (Real6)"), f.windowMean)
        .Number("minimum", QT_TRANSLATE_NOOP("ReportFormat", "Minimum"), f.minimum)
        .Number("maximum", QT_TRANSLATE_NOOP("ReportFormat", "Maksimum"), f.maximum)
        .Done();
}

// The names that tell the rise test's rows from the turning-point test's.
struct CountTestNames {
    const char *key, *title;
    const char *countKey, *countLabel, *expectedLabel, *varianceLabel, *zLabel;
    const char *windowKey, *windowLabel;
    std::array<const char *, 4> tails;   // lower key, lower label, upper key, upper label
};

ReportSection CountTestSection(const CountTestFigures &f, const CountTestNames &names)
{
    SectionBuilder section(names.key, names.title);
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
    const std::array<const char *, 4> tails = {"p_too_few", QT_TRANSLATE_NOOP("ReportFormat", "p za premalo nizova"), "p_too_many",
                                               QT_TRANSLATE_NOOP("ReportFormat", "p za previse nizova")};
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

ReportSection AutocorrelationSection(const AutocorrelationFigures &f)
{
    return SectionBuilder("autocorrelation", QT_TRANSLATE_NOOP("ReportFormat", "Autokorelacija"))
        .Count("lags", QT_TRANSLATE_NOOP("ReportFormat", "Broj pomaka M"), f.lags)
        .Number("band", QT_TRANSLATE_NOOP("ReportFormat", "Granica +-1.96/sqrt(n)"), f.band)
        .Number("ljung_box_q", QT_TRANSLATE_NOOP("ReportFormat", "Ljung-Box Q(M)"), f.ljungBox)
        .Number("ljung_box_p", QT_TRANSLATE_NOOP("ReportFormat", "p za Q(M), hi-kvadrat sa M stepeni slobode"), f.ljungBoxP)
        .Number("m", QT_TRANSLATE_NOOP("ReportFormat", "m u prozoru"), f.lag)
        .Number("cyclic_at_m", QT_TRANSLATE_NOOP("ReportFormat", "Cm pri tom m"), f.cyclicAtLag)
        .Number("window_cm", QT_TRANSLATE_NOOP("ReportFormat", "Cm u prozoru (Real6)"), f.windowCyclic)
        .List("r", QT_TRANSLATE_NOOP("ReportFormat", "r(k)"), f.r)
        .List("cyclic", QT_TRANSLATE_NOOP("ReportFormat", "Cm(k)"), f.cyclic)
        .Done();
}

ReportSection WindowSection(const WindowLines &w)
{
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
    for (std::size_t i = 0; i < names.size(); ++i)
        section.TextOr(names[i].first, names[i].second, w.lines[i].value_or(std::string()),
                       w.lines[i] ? std::string()
                                  : NoValue(SLC_TR_NOOP("analysis", "red nije upisan, racun se prekinuo greskom")));
    section.Text("failure", QT_TRANSLATE_NOOP("ReportFormat", "Greska"), w.failure);
    return section.Done();
}

QString WithSeparator(QString text)
{
    return text.replace(QLatin1Char('.'), QLatin1Char(DecimalSeparator()));
}

} // namespace

QString ReportValueText(const ReportRow &row)
{
    switch (row.kind) {
    case ReportRow::Kind::Number:
        return ReportNumber(row.number);
    case ReportRow::Kind::Flag:
        return row.number != 0 ? QCoreApplication::translate("ReportFormat", "da")
                               : QCoreApplication::translate("ReportFormat", "ne");
    case ReportRow::Kind::Text:
        return row.text.isEmpty() ? QStringLiteral("-") : row.text;
    case ReportRow::Kind::None:
        break;
    }
    return row.text;
}

namespace {

QString WithoutTrailingBlanks(QString line)
{
    while (line.endsWith(QLatin1Char(' ')))
        line.chop(1);
    return line + QLatin1Char('\n');
}

// The entries of the section's lists side by side, one line per lag.
void AppendListTable(const ReportSection &section, QString &out)
{
    QStringList columns;
    QMap<QString, QMap<int, double>> entries;
    int last = 0;
    for (const ReportRow &row : section.rows) {
        if (row.index == 0)
            continue;
        if (!columns.contains(row.label))
            columns.append(row.label);
        entries[row.label][row.index] = row.number;
        last = std::max(last, row.index);
    }
    if (columns.isEmpty())
        return;
    constexpr int width = 16;
    QString header = QStringLiteral("  ") + QStringLiteral("k").leftJustified(6);
    for (const QString &column : columns)
        header += column.leftJustified(width);
    out += WithoutTrailingBlanks(header);
    for (int k = 1; k <= last; ++k) {
        QString line = QStringLiteral("  ") + QString::number(k).leftJustified(6);
        for (const QString &column : columns) {
            const QMap<int, double> &values = entries[column];
            line += (values.contains(k) ? ReportNumber(values[k]) : QString()).leftJustified(width);
        }
        out += WithoutTrailingBlanks(line);
    }
}

// The shortest text that reads back to the same double, whatever the locale.
QString FullPrecision(double value)
{
    std::array<char, 32> buffer{};
    const auto result = std::to_chars(buffer.data(), buffer.data() + buffer.size(), value);
    return QString::fromLatin1(buffer.data(), int(result.ptr - buffer.data()));
}

QString RowName(const ReportRow &row)
{
    return row.index == 0 ? row.key : row.key + QLatin1Char('_') + QString::number(row.index);
}

QJsonObject JsonSection(const ReportSection &section)
{
    QJsonObject object;
    QJsonObject reasons;
    QMap<QString, QJsonArray> lists;
    for (const ReportRow &row : section.rows) {
        switch (row.kind) {
        case ReportRow::Kind::Number:
            if (row.index == 0)
                object.insert(row.key, row.number);
            else
                lists[row.key].append(row.number);
            break;
        case ReportRow::Kind::Flag:
            object.insert(row.key, row.number != 0);
            break;
        case ReportRow::Kind::Text:
            object.insert(row.key, row.text);
            break;
        case ReportRow::Kind::None:
            object.insert(row.key, QJsonValue::Null);
            reasons.insert(row.key, row.text);
            break;
        }
    }
    for (auto list = lists.cbegin(); list != lists.cend(); ++list)
        object.insert(list.key(), list.value());
    if (!reasons.isEmpty())
        object.insert(QStringLiteral("reasons"), reasons);
    return object;
}

} // namespace

QList<ReportSection> ReportSections(const RandomnessReport &report)
{
    const CountTestNames rise = {
        "rise", QT_TRANSLATE_NOOP("ReportFormat", "Test rasta (znak razlike)"), "rises", QT_TRANSLATE_NOOP("ReportFormat", "Broj rasta U"), QT_TRANSLATE_NOOP("ReportFormat", "E[U] = (n - 1)/2"),
        QT_TRANSLATE_NOOP("ReportFormat", "Var[U] = (n + 1)/12"), QT_TRANSLATE_NOOP("ReportFormat", "z = (U - E[U]) / sqrt(Var[U])"), "window_rn", QT_TRANSLATE_NOOP("ReportFormat", "Rn u prozoru (Real6)"),
        {"p_decreasing", QT_TRANSLATE_NOOP("ReportFormat", "p za opadajuci trend"), "p_increasing", QT_TRANSLATE_NOOP("ReportFormat", "p za rastuci trend")}};
    const CountTestNames turningPoints = {
        "turning_points", QT_TRANSLATE_NOOP("ReportFormat", "Test tacaka zaokreta"), "turns", QT_TRANSLATE_NOOP("ReportFormat", "Broj tacaka zaokreta T"),
        QT_TRANSLATE_NOOP("ReportFormat", "E[T] = 2(n - 2)/3"), QT_TRANSLATE_NOOP("ReportFormat", "Var[T] = (16n - 29)/90"), QT_TRANSLATE_NOOP("ReportFormat", "z = (T - E[T]) / sqrt(Var[T])"),
        "window_zn", QT_TRANSLATE_NOOP("ReportFormat", "Zn u prozoru (Real6)"),
        {"p_too_few", QT_TRANSLATE_NOOP("ReportFormat", "p za premalo tacaka (ciklus ili trend)"), "p_too_many",
         QT_TRANSLATE_NOOP("ReportFormat", "p za previse tacaka (oscilacija)")}};
    return {SettingsSection(report.settings),
            SeriesSection(report.series),
            CountTestSection(report.rise, rise),
            CountTestSection(report.turningPoints, turningPoints),
            RunsSection(report.runs),
            AutocorrelationSection(report.autocorrelation),
            WindowSection(report.window)};
}

QString ReportNumber(double value)
{
    if (value == std::trunc(value) && std::fabs(value) < 1e15)
        return QString::number(static_cast<qint64>(value));
    return WithSeparator(QString::number(value, 'g', 6));
}

QString ReportText(const RandomnessReport &report)
{
    const QList<ReportSection> sections = ReportSections(report);
    qsizetype width = 0;
    for (const ReportSection &section : sections)
        for (const ReportRow &row : section.rows)
            if (row.index == 0)
                width = std::max(width, row.label.size());
    QString out = QCoreApplication::translate("ReportFormat", "Izvestaj o slucajnosti vremenske serije")
        + QLatin1Char('\n');
    for (const ReportSection &section : sections) {
        out += QLatin1Char('\n') + section.title + QLatin1Char('\n');
        for (const ReportRow &row : section.rows)
            if (row.index == 0)
                out += QStringLiteral("  ") + row.label.leftJustified(width + 2) + ReportValueText(row)
                    + QLatin1Char('\n');
        AppendListTable(section, out);
    }
    return out;
}

QString ReportCsv(const RandomnessReport &report)
{
    return QStringLiteral("test,name,value,reason\n") + SectionsCsv(ReportSections(report));
}

QString SectionsCsv(const QList<ReportSection> &sections, const QString &lead)
{
    QString out;
    for (const ReportSection &section : sections) {
        for (const ReportRow &row : section.rows) {
            QString value, reason;
            switch (row.kind) {
            case ReportRow::Kind::Number:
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
            out += lead + section.key + QLatin1Char(',') + RowName(row) + QLatin1Char(',')
                + CsvField(value) + QLatin1Char(',') + CsvField(reason) + QLatin1Char('\n');
        }
    }
    return out;
}

QByteArray ReportJson(const RandomnessReport &report)
{
    return QJsonDocument(SectionsJson(ReportSections(report))).toJson(QJsonDocument::Indented);
}

QJsonObject SectionsJson(const QList<ReportSection> &sections)
{
    QJsonObject object;
    for (const ReportSection &section : sections)
        object.insert(section.key, JsonSection(section));
    return object;
}

QString CsvField(const QString &field)
{
    if (!field.contains(QLatin1Char(',')) && !field.contains(QLatin1Char('"'))
        && !field.contains(QLatin1Char('\n')) && !field.contains(QLatin1Char('\r')))
        return field;
    QString quoted = field;
    quoted.replace(QLatin1String("\""), QLatin1String("\"\""));
    return QLatin1Char('"') + quoted + QLatin1Char('"');
}

} // namespace slc
