#pragma once
// The program's command line without a window: the report of series files and the simulation
// to a series file; each uses the window's own modules, and none links a widget library.
#include "analysis/testrun.h"
#include "series/importtable.h"
#include "series/spreadsheetreader.h"
#include "transform/transformation.h"

#include <QString>
#include <QStringList>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

class QIODevice;
class QTextStream;

namespace slc {

// The exit statuses of the program.
inline constexpr int ExitSuccess = 0;
inline constexpr int ExitFailure = 1;
inline constexpr int ExitUsage = 2;

enum class ReportFormat { Text, Csv, Json };

// The order of imported values: the file's, reversed, or reversed when a date column runs from
// the newest date down (as the import dialog presets it).
enum class ImportOrder { File, Reverse, Auto };

// --column and its companions: each file is read as a table, one column of it the series.
struct ImportRequest {
    ImportOptions options;
    SheetChoice sheet;
    ImportOrder order = ImportOrder::File;
};

struct ReportRequest {
    QStringList files;               // "-" is the standard input
    TestRunSettings settings;        // all three tests, as the window has them at start
    std::optional<std::uint16_t> k;  // the half-width of a moving average, when one is asked for
    ReportFormat format = ReportFormat::Text;
    // With --column: every file goes through the import, and what it detected and skipped is
    // told on the error stream, one line per file.
    std::optional<ImportRequest> import;
    std::vector<std::string> tests;  // the sections of the report; empty: all of them
    int jobs = 1;                    // files worked on at once; 1 works on one after another
    // --transform: done to each file's series, in order, before it is tested; one that cannot
    // be done is the file's error.
    std::vector<Transformation> transformations;
};

// Reads and tests every file and writes the results to `out`, each failure to `err` after the
// file's name, file after file in the order given, whatever the number of jobs: each file's
// output is written whole, its error lines just before it. The standard input is read once, for
// the first "-"; a later "-" finds it at its end. ExitSuccess when every file was read and
// tested, else ExitFailure.
int RunReport(const ReportRequest &request, QIODevice &standardInput, QTextStream &out,
              QTextStream &err);

struct SimulationRequest {
    QString model;                      // a model box caption (any letter case) or a formula
    std::uint16_t n = 500;
    int noiseLevel = 1;
    std::optional<std::uint64_t> seed;  // without one the clock seeds, as in the window
    QString output;                     // empty: the standard output
};

// Writes the simulated series as "Snimi Seriju" would save it, to the output file or to
// `standardOutput`. A failure writes nothing, tells `err` and gives ExitFailure.
int RunSimulation(const SimulationRequest &request, QIODevice &standardOutput, QTextStream &err);

struct TransformRequest {
    QString file;                               // "-" is the standard input
    std::vector<Transformation> transformations;
    QString output;                             // empty: the standard output
};

// Reads the series file, transforms it and writes the result as "Snimi Seriju" would save it,
// to the output file or to `standardOutput`. A failure writes nothing, tells `err` and gives
// ExitFailure.
int RunTransform(const TransformRequest &request, QIODevice &standardInput,
                 QIODevice &standardOutput, QTextStream &err);

// The usage text of --help, in the interface language.
QString UsageText();

// A whole number written in decimal digits alone, within [minimum, maximum]; nullopt otherwise.
std::optional<std::uint64_t> WholeNumber(const QString &text, std::uint64_t minimum,
                                         std::uint64_t maximum);

} // namespace slc
