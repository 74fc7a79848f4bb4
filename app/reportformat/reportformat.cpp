#include "reportformat.h"

#include "numeric/conversions.h"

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

QString Q(const std::string &text)
{
    return QString::fromStdString(text);
}

// Collects the rows of one section in the order a reader meets them.
class SectionBuilder {
public:
    SectionBuilder(const char *key, const char *title)
    {
        m_section.key = QLatin1String(key);
        m_section.title = QLatin1String(title);
    }

    SectionBuilder &Number(const QByteArray &key, const QByteArray &label, const Figure &figure)
    {
        if (figure.HasValue())
            return Add(key, label, ReportRow::Kind::Number, figure.value, QString());
        return Add(key, label, ReportRow::Kind::None, 0.0, Q(figure.reason));
    }
    SectionBuilder &Count(const QByteArray &key, const QByteArray &label, std::size_t count)
    {
        return Number(key, label, Figure::Of(static_cast<double>(count)));
    }
    SectionBuilder &Text(const QByteArray &key, const QByteArray &label, const std::string &text)
    {
        return Add(key, label, ReportRow::Kind::Text, 0.0, Q(text));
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
        return Add(key, label, ReportRow::Kind::None, 0.0, Q(reason));
    }
    // The two-sided p-value and both tails; `tails` names the lower one, then the upper one,
    // each by key and label.
    SectionBuilder &PValues(const QByteArray &keyPrefix, const QByteArray &labelSuffix,
                            const slc::PValues &p, std::array<const char *, 4> tails)
    {
        const QByteArray suffix = ", " + labelSuffix;
        Number(keyPrefix + "p_two_sided", "p dvostrano" + suffix, p.twoSided);
        Number(keyPrefix + tails[0], tails[1] + suffix, p.lower);
        return Number(keyPrefix + tails[2], tails[3] + suffix, p.upper);
    }
    // Entry k of a list is the row (key, k); a list without values is one row with the reason.
    SectionBuilder &List(const QByteArray &key, const QByteArray &label, const FigureList &list)
    {
        if (!list.HasValues())
            return Add(key, label, ReportRow::Kind::None, 0.0, Q(list.reason));
        for (std::size_t k = 0; k < list.values.size(); ++k) {
            Add(key, label, ReportRow::Kind::Number, list.values[k], QString());
            m_section.rows.back().index = int(k + 1);
        }
        return *this;
    }
    ReportSection Done() { return std::move(m_section); }

private:
    SectionBuilder &Add(const QByteArray &key, const QByteArray &label, ReportRow::Kind kind,
                        double number, const QString &text)
    {
        m_section.rows.append({QString::fromLatin1(key), QString::fromLatin1(label), kind, number,
                               text, 0});
        return *this;
    }

    ReportSection m_section;
};

ReportSection SettingsSection(const ReportSettings &s)
{
    return SectionBuilder("settings", "Podesavanja")
        .Text("alpha_rise", "alfa testa rasta (cifre posle 0.)", s.run.alfaR)
        .Text("alpha_turning", "alfa testa tacaka zaokreta (cifre posle 0.)", s.run.alfaZ)
        .Text("m", "m, pomak ciklicne korelacije", s.run.lag)
        .Count("k", "k, pokretna sredina od 2k+1 clanova", std::size_t(std::max(s.movingAverageK, 0)))
        .Flag("test_rise", "Test tacaka rasta ukljucen", s.run.rise)
        .Flag("test_turning_points", "Test tacaka zaokreta ukljucen", s.run.turningPoint)
        .Flag("test_cyclic", "Test ciklicnih korelacija ukljucen", s.run.cyclic)
        .Done();
}

ReportSection SeriesSection(const SeriesFigures &f)
{
    return SectionBuilder("series", "Serija")
        .Count("n", "Obim uzorka n", f.n)
        .Number("mean", "Srednja vrednost", f.mean)
        .Number("window_mean", "Srednja vrednost u prozoru (Real6)", f.windowMean)
        .Number("minimum", "Minimum", f.minimum)
        .Number("maximum", "Maksimum", f.maximum)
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
    section.Count("n", "Obim uzorka n", f.n)
        .Number(names.countKey, names.countLabel, f.count)
        .Number("ties", "Jednaki susedi", f.ties)
        .Number("expected", names.expectedLabel, f.expected)
        .Number("variance", names.varianceLabel, f.variance)
        .Number("z", names.zLabel, f.z)
        .Number(names.windowKey, names.windowLabel, f.windowStatistic)
        .PValues("", "normalna", f.normal, names.tails)
        .PValues("exact_", "tacna raspodela", f.exact, names.tails)
        .Number("alpha", "alfa", f.verdict.alpha)
        .TextOr("verdict", "Presuda prozora", f.verdict.text, f.verdict.reason)
        .Text("rule", "Pravilo prozora", f.verdict.rule)
        .Text("note", "Napomena", f.note);
    return section.Done();
}

ReportSection RunsSection(const RunsFigures &f)
{
    const std::array<const char *, 4> tails = {"p_too_few", "p za premalo nizova", "p_too_many",
                                               "p za previse nizova"};
    return SectionBuilder("runs", "Test nizova oko medijane (Wald-Wolfowitz)")
        .Number("median", "Medijana", f.median)
        .Number("at_median", "Jednake medijani (izostavljene)", f.atMedian)
        .Number("above", "Iznad medijane a", f.above)
        .Number("below", "Ispod medijane b", f.below)
        .Number("runs", "Broj nizova R", f.runs)
        .Number("expected", "E[R] = 2ab/(a+b) + 1", f.expected)
        .Number("variance", "Var[R]", f.variance)
        .Number("z", "z = (R - E[R]) / sqrt(Var[R])", f.z)
        .PValues("", "normalna", f.normal, tails)
        .PValues("exact_", "tacna raspodela", f.exact, tails)
        .Done();
}

ReportSection AutocorrelationSection(const AutocorrelationFigures &f)
{
    return SectionBuilder("autocorrelation", "Autokorelacija")
        .Count("lags", "Broj pomaka M", f.lags)
        .Number("band", "Granica +-1.96/sqrt(n)", f.band)
        .Number("ljung_box_q", "Ljung-Box Q(M)", f.ljungBox)
        .Number("ljung_box_p", "p za Q(M), hi-kvadrat sa M stepeni slobode", f.ljungBoxP)
        .Number("m", "m u prozoru", f.lag)
        .Number("cyclic_at_m", "Cm pri tom m", f.cyclicAtLag)
        .Number("window_cm", "Cm u prozoru (Real6)", f.windowCyclic)
        .List("r", "r(k)", f.r)
        .List("cyclic", "Cm(k)", f.cyclic)
        .Done();
}

ReportSection WindowSection(const WindowLines &w)
{
    static constexpr std::array<std::pair<const char *, const char *>, ResultLineCount> names = {{
        {"sample_size", "Obim"},
        {"min_max", "Min i max"},
        {"mean", "Srednja vrednost"},
        {"trend_statistic", "Test rasta"},
        {"trend", "Trend"},
        {"seasonal_statistic", "Test tacaka zaokreta"},
        {"seasonal", "Sezonska"},
        {"cyclic", "Ciklicna korelacija"},
    }};
    SectionBuilder section("window", "Rezultati u prozoru (Testiraj)");
    for (std::size_t i = 0; i < names.size(); ++i)
        section.TextOr(names[i].first, names[i].second, w.lines[i].value_or(std::string()),
                       w.lines[i] ? std::string()
                                  : "nema vrednosti: red nije upisan, racun se prekinuo greskom");
    section.Text("failure", "Greska", w.failure);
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
        return row.number != 0 ? QStringLiteral("da") : QStringLiteral("ne");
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
        "rise", "Test rasta (znak razlike)", "rises", "Broj rasta U", "E[U] = (n - 1)/2",
        "Var[U] = (n + 1)/12", "z = (U - E[U]) / sqrt(Var[U])", "window_rn", "Rn u prozoru (Real6)",
        {"p_decreasing", "p za opadajuci trend", "p_increasing", "p za rastuci trend"}};
    const CountTestNames turningPoints = {
        "turning_points", "Test tacaka zaokreta", "turns", "Broj tacaka zaokreta T",
        "E[T] = 2(n - 2)/3", "Var[T] = (16n - 29)/90", "z = (T - E[T]) / sqrt(Var[T])",
        "window_zn", "Zn u prozoru (Real6)",
        {"p_too_few", "p za premalo tacaka (ciklus ili trend)", "p_too_many",
         "p za previse tacaka (oscilacija)"}};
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

namespace {

// The equal neighbours the report counted, and the pairs of neighbours.
NeighbourTies CountTies(const RandomnessReport &report)
{
    NeighbourTies ties;
    if (report.series.n < 2 || !report.rise.ties.HasValue())
        return ties;
    ties.pairs = report.series.n - 1;
    ties.equal = static_cast<std::size_t>(report.rise.ties.value);
    return ties;
}

} // namespace

QString TiesWarningText(const NeighbourTies &ties)
{
    return QCoreApplication::translate("Report",
                                       "Mnogo jednakih suseda (%1 od %2): test rasta i test tacaka "
                                       "zaokreta ovde nisu pouzdani; vidi Detalji testiranja")
        .arg(ties.equal)
        .arg(ties.pairs);
}

QString ReportText(const RandomnessReport &report)
{
    const QList<ReportSection> sections = ReportSections(report);
    qsizetype width = 0;
    for (const ReportSection &section : sections)
        for (const ReportRow &row : section.rows)
            if (row.index == 0)
                width = std::max(width, row.label.size());
    QString out = QStringLiteral("Izvestaj o slucajnosti vremenske serije\n");
    const auto headingLine = [&out](const char *label, const std::string &value) {
        if (!value.empty())
            out += QCoreApplication::translate("Report", label) + QStringLiteral(": ")
                + QString::fromStdString(value) + QLatin1Char('\n');
    };
    headingLine(QT_TRANSLATE_NOOP("Report", "Serija"), report.meta.source);
    headingLine(QT_TRANSLATE_NOOP("Report", "Program"), report.meta.program);
    headingLine(QT_TRANSLATE_NOOP("Report", "Napravljen"), report.meta.created);
    const NeighbourTies ties = CountTies(report);
    if (ties.Many())
        out += TiesWarningText(ties) + QLatin1Char('\n');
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
    QJsonObject object = SectionsJson(ReportSections(report));
    const QJsonObject meta = ReportMetaJson(report.meta);
    if (!meta.isEmpty())
        object.insert(QStringLiteral("meta"), meta);
    return QJsonDocument(object).toJson(QJsonDocument::Indented);
}

QJsonObject ReportMetaJson(const ReportMeta &meta)
{
    QJsonObject object;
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
