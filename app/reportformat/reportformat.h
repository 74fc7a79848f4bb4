#pragma once
// The randomness report laid out for reading and for other programs: its sections and rows, and
// the three forms the details window copies and saves and the command line prints. Qt Core only.
//
//   QString    ReportText(report)  for a person: a title per section, then "label  value" lines
//                                  aligned in two columns, the lags of the correlogram as a table;
//                                  numbers with 6 significant digits and the decimal separator
//                                  in force (DecimalSeparator()); lines end in "\n".
//   QString    ReportCsv(report)   header "test,name,value,reason", then one row per figure:
//                                  test = section key, name = row key ("r_3" for lag 3 of a
//                                  list), value = the number in the shortest form that reads
//                                  back to the same double, always with ".", or the text, or
//                                  "true"/"false", or empty with the reason in the last field.
//                                  Fields with a comma or a quote are quoted (RFC 4180).
//   QByteArray ReportJson(report)  one object (UTF-8, indented) with one object per section;
//                                  numbers are JSON numbers (shortest round-trip form), lists
//                                  are arrays, flags are booleans. A figure without a value is
//                                  null, and the section's object "reasons" maps its key to why.
//                                  Records (BDS's dimensions, the summary's rows) are arrays of
//                                  objects; the summary's section is its array of rows, an
//                                  empty one when no test was summarised.
//
// The series' section has the row "transformations" only when the series was transformed: in
// text and CSV the short texts joined by ", ", in JSON an array of objects {"name": "diff",
// "lag": 1, "order": 1}, the parameters of each after its name.
//
// Section keys, in order: summary, settings, then the list of analysis/testlist.h (series, rise,
// turning_points, runs, autocorrelation, mann_kendall, cox_stuart, bartels, periodogram, bds,
// window); only those the report's settings select.
#include "analysis/report.h"
#include "analysis/ties.h"

#include <QByteArray>
#include <QJsonObject>
#include <QJsonValue>
#include <QList>
#include <QString>

namespace slc {

struct ReportRow {
    enum class Kind { Number, Text, Flag, None };

    QString key;         // the name in CSV and JSON
    QString label;       // what a person reads
    Kind kind = Kind::None;
    double number = 0.0; // Number; for a Flag 1 or 0
    QString text;        // Text, or the reason of None
    int index = 0;       // 1, 2, ... for the entries of a list (r_k, C_m); 0 for a single figure
    QString record;      // with index: the figure belongs to entry `index` of this list of records
    // When defined, the row's value in JSON in place of its text (the series' transformations,
    // which a person reads as one line and a program as a list of objects).
    QJsonValue json = QJsonValue(QJsonValue::Undefined);
};

struct ReportSection {
    QString key;
    QString title;
    QList<ReportRow> rows;
    QString note;   // lines for a person under the title; not in CSV and JSON
};

// What Holm's adjustment of the summary is for, in one line.
inline constexpr const char *HolmNote = QT_TRANSLATE_NOOP(
    "ReportFormat", "Holmova korekcija: kada se pokrene vise testova, neki ce slucajno dati malu p-vrednost; "
                    "korigovana p-vrednost to uzima u obzir.");

QList<ReportSection> ReportSections(const RandomnessReport &report);

QString ReportText(const RandomnessReport &report);
QString ReportCsv(const RandomnessReport &report);
QByteArray ReportJson(const RandomnessReport &report);

// The value column of a row as ReportText writes it: the number, "da"/"ne", the text ("-" for an
// empty one) or the reason.
QString ReportValueText(const ReportRow &row);
// The rows of `sections` as ReportCsv writes them, without its header line, each line begun
// with `lead` (empty, or fields and their commas that the caller puts in front).
QString SectionsCsv(const QList<ReportSection> &sections, const QString &lead = QString());
// `sections` as ReportJson writes them: one object per section, under the section's key.
QJsonObject SectionsJson(const QList<ReportSection> &sections);
// A CSV field as written: quoted when it holds a comma, a quote or a line break (RFC 4180).
QString CsvField(const QString &field);

// A number as ReportText writes it: a whole number in full, anything else with 6 significant
// digits; the decimal separator in force.
QString ReportNumber(double value);

// The report's heading as an object: "source", "program" and "created", each only when known.
QJsonObject ReportMetaJson(const ReportMeta &meta);

// "Mnogo jednakih suseda (N od M): ...": the warning of the window and of the report's text when
// more than 5 % of the neighbouring pairs are equal.
QString TiesWarningText(const NeighbourTies &ties);

} // namespace slc
