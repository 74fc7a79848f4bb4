// The report's text, CSV and JSON: the exact text a person reads, and every figure read back from
// CSV and JSON to the same double.
#include "app/reportformat/reportformat.h"
#include "tests/testsupport.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QStringList>
#include <gtest/gtest.h>

#include <charconv>
#include <string>
#include <vector>

using slctest::Bits;
using slctest::SeparatorScope;

namespace {

// Builds a report with the start settings except for the lag. The lag travels as text, the way the
// run takes it, so a test can pass "x" as easily as "1". The default of 50 is not below n for the
// short series used here, so a caller that needs a window Cm with a value has to pass a smaller
// lag.
slc::RandomnessReport Report(const std::vector<double> &values, const char *lag = "50")
{
    slc::ReportSettings settings;
    settings.run.lag = lag;
    return slc::BuildReport(values, settings);
}

// Small enough to check by hand: the steps go up, down, up, down, up, so U = 3, and all four inner
// points turn, so T = 4. The mean is 18/6 = 3. The value 3 occurs twice, which is why the
// Mann-Kendall and Bartels rows have no exact p, and two values equal the median, so the runs test
// keeps only four.
const std::vector<double> upDown = {1, 3, 2, 4, 3, 5};

// 1 3 2 4 3 5 with the window's start settings: m = 50 is not below n, so the window's own Cm has
// none, and its run stops before the correlation's line. The figures are R's (see the analysis
// tests; the battery's figures are checked in test_battery.cpp); the decimal comma is the locale's.
// Holm's column of the summary by hand: the ten p-values sorted, 9.40707e-101 first (times 10),
// 0.0314435 second (times 9 = 0.282991), 0.0851679 third (times 8 = 0.681343), the rest times 7
// or less reach 1.
const char *const upDownText = R"report(Izvestaj o slucajnosti vremenske serije

Pregled
  Odluka: slucajnost se odbacuje kada je p manje od alfa = 0,05.
  Holmova korekcija: kada se pokrene vise testova, neki ce slucajno dati malu p-vrednost; korigovana p-vrednost to uzima u obzir.
  k     kljuc           Test                      Otkriva                    Statistika      Vrednost        p               Odluka          Holm p          Odluka po Holmu
  1     rise            Test rasta                trend                      U               3               1               ne odbacuje se  1               ne odbacuje se
  2     turning_points  Tacke zaokreta            sezonalnost ili ciklusi    T               4               0,338889        ne odbacuje se  1               ne odbacuje se
  3     runs            Nizovi                    grupisanje ili oscilacija  R               2               0,666667        ne odbacuje se  1               ne odbacuje se
  4     ljung_box       Ljung-Box                 zavisnost                  Q               12,256          0,0314435       odbacuje se     0,282991        ne odbacuje se
  5     box_pierce      Box-Pierce                zavisnost                  Q               2,94            0,709236        ne odbacuje se  1               ne odbacuje se
  6     mann_kendall    Mann-Kendall              trend                      S               10              0,0851679       ne odbacuje se  0,681343        ne odbacuje se
  7     cox_stuart      Cox-Stuart                trend                      pozitivnih      2               0,5             ne odbacuje se  1               ne odbacuje se
  8     bartels         Bartels                   trend ili oscilacija       RVN             1,52941         0,499025        ne odbacuje se  1               ne odbacuje se
  9     periodogram     Periodogram (Fisherov g)  skriveni period            g               0,75            0,5             ne odbacuje se  1               ne odbacuje se
  10    bds             BDS                       nelinearna zavisnost       z (m = 3)       21,3736         9,40707e-101    odbacuje se     9,40707e-100    odbacuje se

Podesavanja
  alfa testa rasta (cifre posle 0.)                        05
  alfa testa tacaka zaokreta (cifre posle 0.)              05
  m, pomak ciklicne korelacije                             50
  k, pokretna sredina od 2k+1 clanova                      50
  Test tacaka rasta ukljucen                               da
  Test tacaka zaokreta ukljucen                            da
  Test ciklicnih korelacija ukljucen                       da
  alfa pregleda                                            0,05
  Izabrani delovi izvestaja                                all

Serija
  Obim uzorka n                                            6
  Srednja vrednost                                         3
  Srednja vrednost u prozoru (Real6)                       3
  Minimum                                                  1
  Maksimum                                                 5

Test rasta (znak razlike)
  Obim uzorka n                                            6
  Broj rasta U                                             3
  Jednaki susedi                                           0
  E[U] = (n - 1)/2                                         2,5
  Var[U] = (n + 1)/12                                      0,583333
  z = (U - E[U]) / sqrt(Var[U])                            0,654654
  Rn u prozoru (Real6)                                     0,654654
  p dvostrano, normalna                                    0,512691
  p za opadajuci trend, normalna                           0,743655
  p za rastuci trend, normalna                             0,256345
  p dvostrano, tacna raspodela                             1
  p za opadajuci trend, tacna raspodela                    0,919444
  p za rastuci trend, tacna raspodela                      0,5
  alfa                                                     0,05
  Presuda prozora                                          Trend: NE
  Pravilo prozora                                          Rastuci ili Opadajuci (po znaku Rn) kada je integral normalne gustine od 0 do |Rn| veci od 0,5 - alfa = 0,45, tj. kada je P(Z > |Rn|) manje od alfa = 0,05, odnosno dvostrana p-vrednost manja od 2 alfa = 0,10; inace NE
  Napomena                                                 -

Test tacaka zaokreta
  Obim uzorka n                                            6
  Broj tacaka zaokreta T                                   4
  Jednaki susedi                                           0
  E[T] = 2(n - 2)/3                                        2,66667
  Var[T] = (16n - 29)/90                                   0,744444
  z = (T - E[T]) / sqrt(Var[T])                            1,54533
  Zn u prozoru (Real6)                                     1,54533
  p dvostrano, normalna                                    0,122265
  p za premalo tacaka (ciklus ili trend), normalna         0,938867
  p za previse tacaka (oscilacija), normalna               0,0611326
  p dvostrano, tacna raspodela                             0,338889
  p za premalo tacaka (ciklus ili trend), tacna raspodela  1
  p za previse tacaka (oscilacija), tacna raspodela        0,169444
  alfa                                                     0,05
  Presuda prozora                                          Sezonska: NE
  Pravilo prozora                                          DA kada je integral normalne gustine od 0 do |Zn| veci od 0,5 - alfa = 0,45, tj. kada je P(Z > |Zn|) manje od alfa = 0,05, odnosno dvostrana p-vrednost manja od 2 alfa = 0,10; inace NE
  Napomena                                                 -

Test nizova oko medijane (Wald-Wolfowitz)
  Medijana                                                 3
  Jednake medijani (izostavljene)                          2
  Iznad medijane a                                         2
  Ispod medijane b                                         2
  Broj nizova R                                            2
  E[R] = 2ab/(a+b) + 1                                     3
  Var[R]                                                   0,666667
  z = (R - E[R]) / sqrt(Var[R])                            -1,22474
  p dvostrano, normalna                                    0,220671
  p za premalo nizova, normalna                            0,110336
  p za previse nizova, normalna                            0,889664
  p dvostrano, tacna raspodela                             0,666667
  p za premalo nizova, tacna raspodela                     0,333333
  p za previse nizova, tacna raspodela                     1

Autokorelacija
  Broj pomaka M                                            5
  Granica +-1.96/sqrt(n)                                   0,800167
  Ljung-Box Q(M)                                           12,256
  p za Q(M), hi-kvadrat sa M stepeni slobode               0,0314435
  Box-Pierce Q(M) = n sum r(k)^2                           2,94
  p za Box-Pierce Q(M), hi-kvadrat                         0,709236
  m u prozoru                                              50
  Cm pri tom m                                             nema vrednosti: m = 50 nije manje od n = 6
  Cm u prozoru (Real6)                                     nema vrednosti: m = 50 nije manje od n = 6 (prozor: List index out of bounds (6))
  k     r(k)            Cm(k)           pacf(k)
  1     -0,1            -0,543796       -0,1
  2     0,4             0,217391        0,393939
  3     -0,4            -0,875          -0,402174
  4     0               -0,125          -0,212403
  5     -0,4            -0,852941       -0,133627

Mann-Kendallov test trenda
  Obim uzorka n                                            6
  S = zbir sign(y_j - y_i), i < j                          10
  Vrednosti jednake ranijoj                                1
  Var[S] sa popravkom za jednake                           27,3333
  z = (S - sign S) / sqrt(Var[S])                          1,72146
  Kendallov tau-b                                          0,690066
  p dvostrano, normalna                                    0,0851679
  p za opadajuci trend, normalna                           0,957416
  p za rastuci trend, normalna                             0,042584
  p dvostrano, tacna raspodela                             nema vrednosti: tacna raspodela vazi samo za seriju bez jednakih vrednosti
  p za opadajuci trend, tacna raspodela                    nema vrednosti: tacna raspodela vazi samo za seriju bez jednakih vrednosti
  p za rastuci trend, tacna raspodela                      nema vrednosti: tacna raspodela vazi samo za seriju bez jednakih vrednosti

Cox-Stuartov test trenda
  Obim uzorka n                                            6
  Pomak c = ceil(n/2)                                      3
  Parovi sa razlikom razlicitom od nule                    2
  Parovi sa razlikom nula (izostavljeni)                   1
  Pozitivne razlike y(i+c) - y(i)                          2
  Ocekivano: parovi / 2                                    1
  Varijansa: parovi / 4                                    0,5
  p dvostrano, binomna raspodela                           0,5
  p za opadajuci trend, binomna raspodela                  1
  p za rastuci trend, binomna raspodela                    0,25

Bartelsov test rangova
  Obim uzorka n                                            6
  RVN, von Neumannov kolicnik rangova                      1,52941
  E[RVN] = 2                                               2
  Var[RVN]                                                 0,484571
  z = (RVN - 2) / sqrt(Var[RVN])                           -0,676024
  p dvostrano, normalna                                    0,499025
  p za trend ili spore talase, normalna                    0,249513
  p za oscilaciju, normalna                                0,750487
  p dvostrano, tacna raspodela                             nema vrednosti: tacna raspodela vazi samo za seriju bez jednakih vrednosti
  p za trend ili spore talase, tacna raspodela             nema vrednosti: tacna raspodela vazi samo za seriju bez jednakih vrednosti
  p za oscilaciju, tacna raspodela                         nema vrednosti: tacna raspodela vazi samo za seriju bez jednakih vrednosti

Periodogram i Fisherov g test
  Obim uzorka n                                            6
  Periodogram serije bez linearnog trenda                  da
  Broj frekvencija q = floor((n - 1)/2)                    2
  Fisherov g = max I / zbir I                              0,75
  p = P(g' >= g)                                           0,5
  k najveceg I                                             1
  Frekvencija vrha k/n                                     0,166667
  Period vrha n/k                                          6
  Napomena                                                 Vrh je na najnizoj frekvenciji (k = 1): to ukazuje na trend koji nije linearan ili na vrlo spor talas, a ne na skriveni period.

BDS test nezavisnosti
  Obim uzorka n                                            6
  epsilon = 1.5 standardne devijacije                      2,12132
  C1 cele serije                                           0,8
  K                                                        0,633333
  k     m               C_m             BDS z           p dvostrano
  1     2               0,8             -1,67705        0,0935325
  2     3               0,833333        21,3736         2,35177e-101
  3     4               1               0               1
  4     5               1               0               1

Rezultati u prozoru (Testiraj)
  Obim                                                     Obim uzorka (n): 6
  Min i max                                                Min: 1,00000    Max: 5,00000
  Srednja vrednost                                         Srednja vrednost serije: 3,00000
  Test rasta                                               Test rasta, Rn = 0,654654
  Trend                                                    Trend: NE
  Test tacaka zaokreta                                     Test tacaka zaokreta, Zn = 1,545330
  Sezonska                                                 Sezonska: NE
  Ciklicna korelacija                                      nema vrednosti: red nije upisan, racun se prekinuo greskom
  Greska                                                   List index out of bounds (6)
)report";

// One comparison of the whole text fixes the order of the sections, the padding of the columns and
// the wording together. A changed label or column width therefore has to be carried into
// upDownText as well.
TEST(ReportFormat, TextIsAlignedWithTheLocalesSeparator)
{
    // Opened before the report is built, so that building and formatting both run under the comma.
    const SeparatorScope comma(',');
    EXPECT_EQ(slc::ReportText(Report(upDown)).toStdString(), upDownText);
}

// ReportNumber gives six significant digits, drops trailing zeros and turns to an exponent for
// large and small magnitudes: 7/12 = 0.58333333... becomes 0.583333, and 123456789012.5 becomes
// 1.23457e+11.
TEST(ReportFormat, NumbersForAPerson)
{
    struct Row {
        double value;
        const char *text;
    };
    // The edge cases are in the table on purpose: negative zero must lose its sign, a whole number
    // gets no decimal mark, and 4.55e-150 must not collapse to 0.
    const Row rows[] = {
        {3, "3"}, {-0.0, "0"}, {65535, "65535"}, {2.5, "2.5"}, {7.0 / 12, "0.583333"},
        {-1.224744871391589, "-1.22474"}, {2.6003831259784736e-06, "2.60038e-06"},
        {4.5522675651060508e-150, "4.55227e-150"}, {1e15, "1e+15"}, {123456789012.5, "1.23457e+11"},
    };
    for (const Row &row : rows)
        EXPECT_EQ(slc::ReportNumber(row.value).toStdString(), row.text) << row.value;
    // The rows above expect a point, so the comma may only come into force after them.
    const SeparatorScope comma(',');
    EXPECT_EQ(slc::ReportNumber(0.25).toStdString(), "0,25");
}

// Splits one CSV line into its fields, undoing the quotes.
QStringList CsvFields(const QString &line)
{
    // Starts with one empty field rather than an empty list: fields.back() needs an element from
    // the first character on, and an empty line then yields one empty field.
    QStringList fields(QString{});
    // True while the position is between an opening and a closing quote; only there is a comma
    // part of the text.
    bool quoted = false;
    for (qsizetype i = 0; i < line.size(); ++i) {
        const QChar c = line[i];
        // The doubled quote has to be tested before the single one. Otherwise the two quotes would
        // switch the state off and on again and the character itself would be lost. The ++i takes
        // the second quote of the pair, so "a""b" in quotes comes out as a"b.
        if (quoted && c == QLatin1Char('"') && i + 1 < line.size() && line[i + 1] == QLatin1Char('"'))
            fields.back() += line[++i];
        else if (c == QLatin1Char('"'))
            quoted = !quoted;
        else if (c == QLatin1Char(',') && !quoted)
            fields.append(QString());
        else
            fields.back() += c;
    }
    return fields;
}

// Reads with std::from_chars, which ignores the locale and knows only the point. A figure written
// as 0,65 would stop at the comma after reading 0, and the check that the whole text was used
// would report it.
double ReadNumber(const QString &text)
{
    const std::string s = text.toStdString();
    double value = 0;
    const auto result = std::from_chars(s.data(), s.data() + s.size(), value);
    // An EXPECT, since ASSERT cannot be used in a function that returns a value. After a failure
    // the caller goes on with whatever was parsed, or with 0 when nothing was.
    EXPECT_TRUE(result.ec == std::errc() && result.ptr == s.data() + s.size()) << s;
    return value;
}

// Every row of the report's sections, in order, is one CSV row with the same figure.
void ExpectCsvCarriesEveryRow(const slc::RandomnessReport &report)
{
    // Splitting at line ends before undoing the quotes presumes that no field holds a line break.
    // For N rows the list has N + 2 entries: the heading, the rows, and the empty text after the
    // last line end.
    const QStringList lines = slc::ReportCsv(report).split(QLatin1Char('\n'));
    // ASSERT leaves this helper only; the calling test still goes on to its next series.
    ASSERT_EQ(lines.front(), QStringLiteral("test,name,value,reason"));
    ASSERT_EQ(lines.back(), QString());   // the last row ends its line too
    // Starts at 1 to pass over the heading, then moves on by one for each row of the sections, so
    // the order of the rows is checked along with their content.
    qsizetype line = 1;
    for (const slc::ReportSection &section : slc::ReportSections(report)) {
        for (const slc::ReportRow &row : section.rows) {
            // Stops before the empty last entry is taken for a row, and keeps the index below in
            // range when the CSV has too few rows.
            ASSERT_LT(line, lines.size() - 1);
            const QStringList fields = CsvFields(lines[line++]);
            // line has already moved on, hence line - 1 in the message. The size is asserted
            // because fields[0] to fields[3] are read next.
            ASSERT_EQ(fields.size(), 4) << lines[line - 1].toStdString();
            // An index of 0 marks a figure that stands alone. Numbered figures count from 1 and
            // carry the number in the name: key r with index 5 is r_5.
            const QString name = row.index ? row.key + QLatin1Char('_') + QString::number(row.index) : row.key;
            EXPECT_EQ(fields[0], section.key);
            EXPECT_EQ(fields[1], name);
            switch (row.kind) {
            case slc::ReportRow::Kind::Number:
                // Compared through Bits, so the text must carry enough digits to give back the
                // very same double; a figure rounded to six digits, as in the text report, would
                // fail here.
                EXPECT_EQ(Bits(ReadNumber(fields[2])), Bits(row.number)) << name.toStdString();
                EXPECT_EQ(fields[3], QString());
                break;
            case slc::ReportRow::Kind::Flag:
                // A flag keeps its state in number, where anything but zero is true.
                EXPECT_EQ(fields[2], row.number ? QStringLiteral("true") : QStringLiteral("false"));
                break;
            case slc::ReportRow::Kind::Text:
                EXPECT_EQ(fields[2], row.text);
                EXPECT_EQ(fields[3], QString());
                break;
            case slc::ReportRow::Kind::None:
                // For a row without a value, text holds the reason instead of a value. It must
                // appear in the fourth column, with the third left empty.
                EXPECT_EQ(fields[2], QString());
                EXPECT_EQ(fields[3], row.text);
                break;
            }
        }
    }
    // The loop must end exactly on the empty last entry. With three rows there are five entries
    // and line ends at 4; a surplus row in the CSV would leave it short of that.
    EXPECT_EQ(line, lines.size() - 1);
}

TEST(ReportFormat, CsvHasOneRowPerFigureAtFullPrecisionWithAPoint)
{
    // The comma is set to show that it does not reach the figures, while the sentences taken from
    // the window keep it. Those sentences contain commas and so must be quoted.
    const SeparatorScope comma(',');
    const slc::RandomnessReport report = Report(upDown);
    const QString csv = slc::ReportCsv(report);
    // The chosen lines cover each kind of row. alpha_rise is text and keeps its leading zero. z
    // and window_rn both read 0.654654 in the text report but part at the twelfth decimal here.
    // exact_p_decreasing is P(U <= 3) = (1 + 57 + 302 + 302) / 720 = 0.91944...
    for (const char *line : {
             "settings,alpha_rise,05,\n",
             "settings,test_cyclic,true,\n",
             "rise,z,0.6546536707079771,\n",
             "rise,window_rn,0.6546536707082851,\n",
             "rise,exact_p_decreasing,0.9194444444444444,\n",
             "autocorrelation,cyclic_at_m,,nema vrednosti: m = 50 nije manje od n = 6\n",
             "autocorrelation,r_5,-0.4,\n",
             "window,trend_statistic,\"Test rasta, Rn = 0,654654\",\n",
             "window,cyclic,,\"nema vrednosti: red nije upisan, racun se prekinuo greskom\"\n",
             "window,failure,List index out of bounds (6),\n"})
        EXPECT_TRUE(csv.contains(QLatin1String(line))) << line;
    ExpectCsvCarriesEveryRow(report);
    // Seven equal values have no variance, so statistics that divide by it come out as reasons
    // instead of numbers.
    ExpectCsvCarriesEveryRow(Report(std::vector<double>(7, 2.5)));
    // The empty series is the extreme case: whatever rows the sections still give must be written,
    // in the same order.
    ExpectCsvCarriesEveryRow(Report({}));
}

// Every row of the sections is in the JSON object of its section: a number with the same bits,
// null with the reason under "reasons", a text, a boolean, or an entry of an array.
void ExpectJsonCarriesEveryRow(const slc::RandomnessReport &report)
{
    QJsonParseError error;
    // Parsed back rather than compared as text, so the order of keys and the indentation do not
    // matter here.
    const QJsonDocument document = QJsonDocument::fromJson(slc::ReportJson(report), &error);
    ASSERT_EQ(error.error, QJsonParseError::NoError);
    ASSERT_TRUE(document.isObject());
    const QJsonObject object = document.object();
    const QList<slc::ReportSection> sections = slc::ReportSections(report);
    // Together with the loop below this rules out a missing section and an extra one. It suits
    // reports without a heading, as the ones passed in are; a heading adds the key meta to the
    // object.
    EXPECT_EQ(object.size(), sections.size());
    for (const slc::ReportSection &section : sections) {
        // A section that is itself an array, such as summary, gives an empty object here. Its rows
        // are found through their record instead.
        const QJsonObject part = object.value(section.key).toObject();
        // Without a "reasons" key this is an empty object, and looking up a reason in it gives an
        // undefined value that equals no text.
        const QJsonObject sectionReasons = part.value(QStringLiteral("reasons")).toObject();
        for (const slc::ReportRow &row : section.rows) {
            // A record is an object of an array: the section's own array, or one in its object.
            const QJsonObject record =
                row.record.isEmpty() ? QJsonObject()
                : row.record == section.key
                ? object.value(section.key).toArray().at(row.index - 1).toObject()
                : part.value(row.record).toArray().at(row.index - 1).toObject();
            // There are three places to look. A row of a record is a key of that record, a
            // numbered figure is an entry of the array under its key, and anything else is a plain
            // key of the section. Indexes count from 1 and arrays from 0, so r with index 5 is
            // part["r"][4].
            const QJsonValue value = !row.record.isEmpty() ? record.value(row.key)
                : row.index ? part.value(row.key).toArray().at(row.index - 1)
                            : part.value(row.key);
            // A record keeps its reasons next to its own figures, since the same key recurs in its
            // neighbours. The conditional yields a temporary object in either case, and binding it
            // to a const reference keeps it alive to the end of the loop body.
            const QJsonObject &reasons = row.record.isEmpty()
                ? sectionReasons : record.value(QStringLiteral("reasons")).toObject();
            const std::string what = (section.key + QLatin1Char('.') + row.key).toStdString();
            switch (row.kind) {
            case slc::ReportRow::Kind::Number:
                ASSERT_TRUE(value.isDouble()) << what;
                EXPECT_EQ(Bits(value.toDouble()), Bits(row.number)) << what;
                break;
            case slc::ReportRow::Kind::Flag:
                // Comparing with a QJsonValue made from a bool asks for a JSON boolean; the number
                // 1 would not do.
                EXPECT_EQ(value, QJsonValue(row.number != 0)) << what;
                break;
            case slc::ReportRow::Kind::Text:
                EXPECT_EQ(value, QJsonValue(row.text)) << what;
                break;
            case slc::ReportRow::Kind::None:
                // isNull() is false for a key that is absent, so the figure must be written as
                // null and not just left out.
                EXPECT_TRUE(value.isNull()) << what;
                EXPECT_EQ(reasons.value(row.key), QJsonValue(row.text)) << what;
                break;
            }
        }
    }
}

// The lag is "1" here, unlike in the CSV test, so that the window's own Cm has a value and the
// autocorrelation section is complete.
TEST(ReportFormat, JsonIsOneObjectOfNumbersNullsAndReasons)
{
    const SeparatorScope comma(',');
    const slc::RandomnessReport report = Report(upDown, "1");
    ExpectJsonCarriesEveryRow(report);
    ExpectJsonCarriesEveryRow(Report(std::vector<double>(7, 2.5)));
    ExpectJsonCarriesEveryRow(Report({}));

    const QJsonObject object = QJsonDocument::fromJson(slc::ReportJson(report)).object();
    // keys() returns the names in sorted order, so this list is alphabetical and says nothing
    // about the order of the sections in the report.
    EXPECT_EQ(object.keys(), (QStringList{"autocorrelation", "bartels", "bds", "cox_stuart",
                                          "mann_kendall", "periodogram", "rise", "runs", "series",
                                          "settings", "summary", "turning_points", "window"}));
    const QJsonObject acf = object.value(QStringLiteral("autocorrelation")).toObject();
    // Six values allow the lags 1 to 5, so both arrays have n - 1 = 5 entries.
    EXPECT_EQ(acf.value(QStringLiteral("r")).toArray().size(), 5);
    EXPECT_EQ(acf.value(QStringLiteral("cyclic")).toArray().size(), 5);
    // "reasons" is written only when some figure lacks a value. With the default lag of 50 the Cm
    // rows would have reasons and this would fail.
    EXPECT_FALSE(acf.contains(QStringLiteral("reasons")));
    EXPECT_EQ(object.value(QStringLiteral("series")).toObject().value(QStringLiteral("n")), QJsonValue(6));
    // Numbers are written as JSON numbers with the point, whatever the locale.
    EXPECT_TRUE(slc::ReportJson(report).contains("\"z\": 0.6546536707079771"));

    const QJsonObject flat =
        QJsonDocument::fromJson(slc::ReportJson(Report(std::vector<double>(7, 2.5)))).object();
    const QJsonObject flatAcf = flat.value(QStringLiteral("autocorrelation")).toObject();
    // When the whole set of r(k) is undefined, the array itself is replaced by one null with one
    // reason under the same key. A script must be ready for null where it otherwise finds an
    // array.
    EXPECT_TRUE(flatAcf.value(QStringLiteral("r")).isNull());
    EXPECT_EQ(flatAcf.value(QStringLiteral("reasons")).toObject().value(QStringLiteral("r")),
              QJsonValue(QStringLiteral("nema vrednosti: serija je konstantna (varijansa je nula)")));
}

// settings.m is a number like k, as the run reads the lag's text; a text that is no whole
// number is null with the run's own reason. The summary is an array, an empty one too.
TEST(ReportFormat, JsonSettingsMIsANumberAndTheSummaryAlwaysAnArray)
{
    // Goes through the written JSON and back, so the checks below see the type a script would see.
    const auto settingsOf = [](const slc::RandomnessReport &report) {
        return QJsonDocument::fromJson(slc::ReportJson(report)).object().value(QStringLiteral("settings")).toObject();
    };
    EXPECT_EQ(settingsOf(Report(upDown, "1")).value(QStringLiteral("m")), QJsonValue(1));
    // 50 is reported although it is not below n = 6: the setting shows what was entered, and the
    // reason that Cm has no value belongs to the autocorrelation section.
    EXPECT_EQ(settingsOf(Report(upDown)).value(QStringLiteral("m")), QJsonValue(50));
    const QJsonObject typed = settingsOf(Report(upDown, "x"));
    EXPECT_TRUE(typed.value(QStringLiteral("m")).isNull());
    // The reason quotes the text as it was typed, which tells a reader of the JSON what was
    // entered even though m itself is null.
    EXPECT_EQ(typed.value(QStringLiteral("reasons")).toObject().value(QStringLiteral("m")),
              QJsonValue(QStringLiteral("'x' is not a valid integer value")));

    slc::ReportSettings settings;
    // Names the sections to build. No test of the battery is among them, so the summary is asked
    // for but has nothing to list.
    settings.tests = {"series", "summary"};
    const QJsonObject object = QJsonDocument::fromJson(slc::ReportJson(slc::BuildReport(upDown, settings))).object();
    // Asserted before the size is looked at, because toArray() also gives an empty array for null
    // or for a missing key.
    ASSERT_TRUE(object.value(QStringLiteral("summary")).isArray());
    EXPECT_TRUE(object.value(QStringLiteral("summary")).toArray().isEmpty());
}

// The battery's sections carry the keys scripts rely on, each with the figure of the report (the
// figures themselves are checked against scipy and statsmodels in test_battery.cpp).
TEST(ReportFormat, JsonKeysOfTheBattery)
{
    // No two values are equal, so the exact p of Mann-Kendall and Bartels exist, which upDown
    // cannot offer. Of the 15 pairs only 3 before 2 and 5 before 4 fall, so S = 13 - 2 = 11.
    // Cox-Stuart compares values three apart: 5 - 1, 4 - 3 and 6 - 2 are all positive.
    const std::vector<double> values = {1, 3, 2, 5, 4, 6};
    const slc::RandomnessReport report = slc::BuildReport(values, {});
    const QJsonObject object = QJsonDocument::fromJson(slc::ReportJson(report)).object();
    const auto number = [&object](const char *section, const char *key) {
        const QJsonValue value = object.value(QLatin1String(section)).toObject().value(QLatin1String(key));
        EXPECT_TRUE(value.isDouble()) << section << "." << key;
        return Bits(value.toDouble());
    };
    // Where the expected figure is taken from the report, the row checks that the key leads to the
    // right field, not that the computation is right. The literal ones are small enough to count
    // by hand.
    const struct {
        const char *section, *key;
        double expected;
    } rows[] = {
        {"mann_kendall", "s", 11},   // 13 concordant pairs, 2 discordant
        {"mann_kendall", "variance", report.mannKendall.variance.value},
        {"mann_kendall", "z", report.mannKendall.z.value},
        {"mann_kendall", "tau_b", report.mannKendall.tauB.value},
        {"mann_kendall", "p_two_sided", report.mannKendall.normal.twoSided.value},
        {"mann_kendall", "exact_p_two_sided", report.mannKendall.exact.twoSided.value},
        {"cox_stuart", "pairs", 3}, {"cox_stuart", "positive", 3}, {"cox_stuart", "ties", 0},
        {"cox_stuart", "p_two_sided", 0.25},   // 2 * (1/2)^3
        {"bartels", "rvn", report.bartels.rvn.value},
        {"bartels", "z", report.bartels.z.value},
        {"bartels", "p_two_sided", report.bartels.normal.twoSided.value},
        {"bartels", "exact_p_two_sided", report.bartels.exact.twoSided.value},
        {"autocorrelation", "box_pierce_q", report.autocorrelation.boxPierce.q.value},
        {"autocorrelation", "box_pierce_p", report.autocorrelation.boxPierce.p.value},
        {"periodogram", "fisher_g", report.periodogram.fisherG.value},
        {"periodogram", "p", report.periodogram.p.value},
        {"periodogram", "peak_frequency", report.periodogram.peakFrequency.value},
        {"periodogram", "peak_period", report.periodogram.peakPeriod.value},
        {"bds", "epsilon", report.bds.epsilon.value},
    };
    for (const auto &row : rows)
        EXPECT_EQ(number(row.section, row.key), Bits(row.expected)) << row.section << "." << row.key;

    // The periodogram says that it is that of the series without its line; a peak at k = 1 gets
    // its note, a peak elsewhere none.
    const QJsonObject periodogram = object.value(QStringLiteral("periodogram")).toObject();
    // The series rises overall; without its line removed, the trend would weigh on the lowest
    // frequency and could hide the peak at k = 2.
    EXPECT_EQ(periodogram.value(QStringLiteral("detrended")), QJsonValue(true));
    // An empty text, not null: having nothing to remark is a value, so no reason goes with it.
    // With n = 6 there are floor(5/2) = 2 frequencies, and this series peaks at k = 2.
    EXPECT_EQ(periodogram.value(QStringLiteral("note")), QJsonValue(QString()));
    const QJsonObject slow =
        QJsonDocument::fromJson(slc::ReportJson(slc::BuildReport(upDown, {}))).object().value(QStringLiteral("periodogram")).toObject();
    EXPECT_EQ(slow.value(QStringLiteral("detrended")), QJsonValue(true));
    // For upDown the peak falls on k = 1, one full wave over the whole series, which is the case
    // the note is meant for.
    EXPECT_EQ(slow.value(QStringLiteral("peak")), QJsonValue(1));
    EXPECT_TRUE(slow.value(QStringLiteral("note")).toString().startsWith(QStringLiteral("Vrh je na najnizoj frekvenciji")));

    const QJsonArray pacf = object.value(QStringLiteral("autocorrelation")).toObject().value(QStringLiteral("pacf")).toArray();
    // Asserted before entries are picked out: at() past the end gives an undefined value rather
    // than an error.
    ASSERT_EQ(pacf.size(), 5);
    // Entry 1 is lag 2, the first lag where pacf differs from r. For upDown, r(1) = -0.1 and r(2)
    // = 0.4 give (0.4 - 0.01) / (1 - 0.01) = 0.393939. Checking lag 1 could not tell the two
    // arrays apart.
    EXPECT_EQ(Bits(pacf.at(1).toDouble()), Bits(report.autocorrelation.boxPierce.pacf.values[1]));
    const QJsonArray dimensions = object.value(QStringLiteral("bds")).toObject().value(QStringLiteral("dimensions")).toArray();
    // The dimensions are m = 2 to 5, so entry i belongs to m = i + 2.
    ASSERT_EQ(dimensions.size(), 4);
    for (qsizetype i = 0; i < 4; ++i) {
        const QJsonObject d = dimensions.at(i).toObject();
        EXPECT_EQ(d.value(QStringLiteral("m")), QJsonValue(double(i + 2)));
        EXPECT_EQ(Bits(d.value(QStringLiteral("statistic")).toDouble()), Bits(report.bds.dimensions[i].statistic.value));
        EXPECT_EQ(Bits(d.value(QStringLiteral("p")).toDouble()), Bits(report.bds.dimensions[i].normal.twoSided.value));
    }
    const QJsonArray summary = object.value(QStringLiteral("summary")).toArray();
    // The row count of the report is unsigned and the array's is signed, hence the cast. Equal
    // sizes also keep the index into the report's rows in range below.
    ASSERT_EQ(summary.size(), qsizetype(report.summary.rows.size()));
    for (qsizetype i = 0; i < summary.size(); ++i) {
        const QJsonObject row = summary.at(i).toObject();
        const slc::SummaryRow &expected = report.summary.rows[std::size_t(i)];
        // The rows must come in the report's own order; the test's key ties each pair of figures
        // to its test.
        EXPECT_EQ(row.value(QStringLiteral("test")), QJsonValue(QString::fromStdString(expected.test)));
        EXPECT_EQ(Bits(row.value(QStringLiteral("p")).toDouble()), Bits(expected.p.value));
        EXPECT_EQ(Bits(row.value(QStringLiteral("holm_p")).toDouble()), Bits(expected.holmP.value));
    }

    // A figure without a value is null with its reason, in a record too.
    const QJsonObject flat = QJsonDocument::fromJson(slc::ReportJson(Report(std::vector<double>(7, 2.5)))).object();
    // Entry 5 is the sixth row of the summary. The next check pins it to mann_kendall, so a new
    // test placed earlier in the battery shows up there first. With all seven values equal, the
    // correction for ties brings the variance of S to 0, so there is no p.
    const QJsonObject flatSummary = flat.value(QStringLiteral("summary")).toArray().at(5).toObject();
    EXPECT_EQ(flatSummary.value(QStringLiteral("test")), QJsonValue(QStringLiteral("mann_kendall")));
    EXPECT_TRUE(flatSummary.value(QStringLiteral("p")).isNull());
    // The reason sits inside the row's own object, because the summary is an array and has no
    // object of its own to hold one. Only its presence is checked, not its wording.
    EXPECT_FALSE(flatSummary.value(QStringLiteral("reasons")).toObject().value(QStringLiteral("p")).toString().isEmpty());
}

} // namespace

namespace {

// The heading says what the report is about; CSV keeps its columns, and a report without a
// heading is as before.
TEST(ReportFormat, TheHeadingNamesTheSeriesAndTheProgram)
{
    // Not const, because the heading is added to this same report further down. The plain texts
    // are taken before that, so the heading is the one thing that differs between the two
    // versions.
    slc::RandomnessReport report = Report(upDown);
    const QString plain = slc::ReportText(report);
    const QString plainCsv = slc::ReportCsv(report);
    // Without a heading the key is left out altogether, not written as null or as an empty object.
    EXPECT_FALSE(QJsonDocument::fromJson(slc::ReportJson(report)).object().contains("meta"));

    // The order is source, program, time of creation, as the keys of the JSON object below show.
    report.meta = {"serija.txt", "Slucajnost 9.9", "2024-05-06 07:08:09"};
    const QString text = slc::ReportText(report);
    EXPECT_TRUE(text.startsWith("Izvestaj o slucajnosti vremenske serije\nSerija: serija.txt\n"
                                "Program: Slucajnost 9.9\nNapravljen: 2024-05-06 07:08:09\n"));
    // Cuts off the heading and compares the rest with the plain report after its title line. The
    // 32 is the length of the last heading line: 12 characters for "Napravljen: ", 19 for the date
    // and time, and 1 for the line end. A time of another length would need another number.
    EXPECT_EQ(text.mid(text.indexOf("Napravljen") + 32), plain.mid(plain.indexOf('\n') + 1));
    // Columns that scripts read must not shift, so the heading stays out of the CSV completely.
    EXPECT_EQ(slc::ReportCsv(report), plainCsv);
    const QJsonObject meta = QJsonDocument::fromJson(slc::ReportJson(report)).object()["meta"].toObject();
    // The comparison of whole objects also fails on an additional key.
    EXPECT_EQ(meta, (QJsonObject{{"source", "serija.txt"}, {"program", "Slucajnost 9.9"},
                                 {"created", "2024-05-06 07:08:09"}}));
}

// More than 5 % of equal neighbours put the warning under the heading: 2 of 40 pairs are not
// more than 5 %, 3 of 40 are.
TEST(ReportFormat, ManyTiesAreNamedUnderTheHeading)
{
    // The counts in the message are ties and neighbouring pairs, not values: 41 values make 40
    // pairs.
    const QString warning = "Mnogo jednakih suseda (3 od 40): test rasta i test tacaka zaokreta "
                            "ovde nisu pouzdani; vidi Detalji testiranja\n";
    std::vector<double> values;
    // Gives 0, 1, -2, 3, -4 and so on. The sign changes at each step, so no two neighbours are
    // equal until the test makes them so.
    for (int i = 0; i < 41; ++i)
        values.push_back(i % 2 ? i : -i);
    // Copying a value from its left neighbour makes exactly one tie: values[5] becomes -4 like
    // values[4], while values[6] is -6. The places are kept apart so that each copy adds one tie
    // and no more.
    values[5] = values[4];
    values[12] = values[11];
    // Two of 40 is exactly 5 %, the border itself, and must not warn.
    EXPECT_FALSE(slc::ReportText(Report(values)).contains("Mnogo jednakih"));
    // The third tie gives 3/40 = 7.5 %.
    values[30] = values[29];
    // The report has no heading lines here, so the warning follows directly on the title.
    EXPECT_TRUE(slc::ReportText(Report(values)).startsWith("Izvestaj o slucajnosti vremenske serije\n" + warning));
}

} // namespace
