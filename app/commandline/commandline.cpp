#include "commandline.h"

#include "analysis/movingaverage.h"
#include "analysis/report.h"
#include "analysis/testlist.h"
#include "formula/tformulaevaluator.h"
#include "numeric/conversions.h"
#include "numeric/errors.h"
#include "platform/errortext.h"
#include "series/importfile.h"
#include "series/lineseries.h"
#include "series/seriesdisk.h"
#include "series/seriesfile.h"
#include "series/seriesvalues.h"
#include "simulation/randomsource.h"
#include "simulation/simulator.h"
#include "transform/transform.h"
#include "app/reportformat/reportformat.h"
#include "app/commandline/inorder.h"

#include "platform/language.h"

#include <QBuffer>
#include <QCoreApplication>
#include <QFile>
#include <QFileDevice>
#include <QIODevice>
#include <QJsonArray>
#include <QJsonDocument>
#include <QCoreApplication>
#include <QJsonObject>
#include <QTextStream>
#include <algorithm>
#include <charconv>
#include <exception>
#include <memory>
#include <string>
#include <utility>
#include <vector>

namespace slc {

namespace {

const QString StandardInputName = QStringLiteral("-");
// The k of the window's spin edit at start, which the report's settings show without --k.
constexpr int kWindowK = 50;

QString Text(const std::string &text)
{
    return QString::fromStdString(text);
}

// The error's text as the error box shows it.
QString ErrorText(const std::exception &error)
{
    return ErrorBoxText(TrText(std::string_view(error.what())));
}

// Puts a decimal separator in force on this thread until the end of the scope; the files read on
// other threads at the same time keep the locale's.
class SeparatorInForce {
public:
    explicit SeparatorInForce(char separator) : m_previous(ThreadDecimalSeparator())
    {
        SetThreadDecimalSeparator(separator);
    }
    ~SeparatorInForce() { SetThreadDecimalSeparator(m_previous); }
    SeparatorInForce(const SeparatorInForce &) = delete;
    SeparatorInForce &operator=(const SeparatorInForce &) = delete;

private:
    char m_previous;
};

// What the report says about one file.
struct FileReport {
    QString name;
    std::optional<RandomnessReport> report;            // when the file could be read
    std::optional<std::uint16_t> k;                    // the moving average asked for
    std::vector<std::pair<double, double>> average;    // its points, when it could be drawn
    QString averageFailure;                            // or why not, as the error box says it
    QStringList errors;                                // as the error boxes would show them
    QString imported;                                  // what the import detected and skipped
    QString headerTaken;                               // a number read as the header, told
};

QString DelimiterText(Delimiter delimiter)
{
    switch (delimiter) {
    case Delimiter::Semicolon:
        return QStringLiteral("\";\"");
    case Delimiter::Tab:
        return QStringLiteral("tab");
    case Delimiter::Whitespace:
        return QCoreApplication::translate("CommandLine", "razmaci");
    case Delimiter::Comma:
    case Delimiter::Detect:
        break;
    }
    return QStringLiteral("\",\"");
}

QString EncodingText(TextEncoding encoding)
{
    switch (encoding) {
    case TextEncoding::Utf8Bom:
        return QCoreApplication::translate("CommandLine", "UTF-8 sa BOM");
    case TextEncoding::Utf16LE:
        return QStringLiteral("UTF-16LE");
    case TextEncoding::Utf16BE:
        return QStringLiteral("UTF-16BE");
    case TextEncoding::Windows1250:
        return QStringLiteral("Windows-1250");
    case TextEncoding::Utf8:
        break;
    }
    return QStringLiteral("UTF-8");
}

QString Named(int number, const std::string &name)
{
    return name.empty() ? QString::number(number)
                        : QStringLiteral("%1 \"%2\"").arg(number).arg(Text(name));
}

// The sheet read, by its number and name, for the line of what was detected.
QString SheetText(const ImportBytes &file, const SheetChoice &sheet)
{
    const std::vector<std::string> names = ImportSheets(file);
    int number = sheet.number;
    if (!sheet.name.empty()) {
        const auto found = std::find(names.begin(), names.end(), sheet.name);
        number = found == names.end() ? 0 : int(found - names.begin()) + 1;
    }
    const bool known = number >= 1 && std::size_t(number) <= names.size();
    return Named(number, known ? names[std::size_t(number) - 1] : sheet.name);
}

// "kolona 2 "Vrednost"; razdvajac ";"; ...": what the import chose and what it left out.
QString ImportedText(const ImportBytes &file, const SheetChoice &sheet, const ImportResult &result,
                     bool reversed)
{
    const ImportChoices &choices = result.choices;
    QStringList parts;
    if (file.kind == ImportKind::Spreadsheet)
        parts << QCoreApplication::translate("CommandLine", "list %1").arg(SheetText(file, sheet));
    parts << QCoreApplication::translate("CommandLine", "kolona %1").arg(Named(choices.column, result.columnName));
    if (file.kind == ImportKind::Text)
        parts << QCoreApplication::translate("CommandLine", "razdvajac %1").arg(DelimiterText(choices.delimiter))
              << QCoreApplication::translate("CommandLine", "kodiranje %1").arg(EncodingText(choices.encoding));
    parts << QCoreApplication::translate("CommandLine", "decimalni znak \"%1\"")
                 .arg(QLatin1Char(choices.decimal == DecimalMark::Comma ? ',' : '.'))
          << QCoreApplication::translate("CommandLine", "zaglavlje: %1")
                 .arg(choices.header ? QCoreApplication::translate("CommandLine", "da") : QCoreApplication::translate("CommandLine", "ne"))
          << (CountFormOf(result.values.size()) == CountForm::One
                  ? QCoreApplication::translate("CommandLine", "uvezena %1 vrednost")
                  : QCoreApplication::translate("CommandLine", "uvezeno %1 vrednosti"))
                 .arg(result.values.size());
    if (result.skippedCount > 0)
        parts << TrText(SkippedWord(result.skippedCount)) + QLatin1Char(' ') + TrText(SkippedRowsText(result));
    if (const std::string marks = DecimalMarksText(result); !marks.empty())
        parts << TrText(marks);
    if (result.dates.column > 0 && result.dates.newestFirst)
        parts << QCoreApplication::translate("CommandLine", "datumi u koloni %1 idu od najnovijeg")
                     .arg(Named(result.dates.column, result.dates.name));
    if (reversed)
        parts << QCoreApplication::translate("CommandLine", "redosled obrnut");
    return parts.join(QStringLiteral("; "));
}

// The values of one column of a table file, in the order asked for; "-" reads the standard input.
std::vector<double> ImportSeries(const QString &name, const ImportRequest &request,
                                 QIODevice &standardInput, QString &imported)
{
    ImportBytes file;
    if (name == StandardInputName) {
        file.bytes = standardInput.readAll();
        file.kind = KindOfImport(file.bytes);
    } else {
        file = ReadImportFile(name);
    }
    const SheetChoice sheet = ResolvedSheet(file, request.sheet);
    ImportResult result = ReadImport(file, sheet, request.options);
    const bool reversed = request.order == ImportOrder::Reverse
                          || (request.order == ImportOrder::Auto && result.dates.column > 0
                              && result.dates.newestFirst);
    if (reversed)
        std::reverse(result.values.begin(), result.values.end());
    imported = ImportedText(file, sheet, result, reversed);
    return std::move(result.values);
}

// A spreadsheet given without --column: its message is in the interface language already.
class ETableWithoutColumn : public Error {
public:
    explicit ETableWithoutColumn(const QString &name)
        : Error(QCoreApplication::translate("CommandLine", "%1 je tabela: kolonu izaberite opcijom --column")
                    .arg(name).toStdString()) {}
};

// The first bytes of the file `name`, enough to tell a spreadsheet.
QByteArray Opening(const QString &name)
{
    QFile file(name);
    return file.open(QIODevice::ReadOnly) ? file.read(8) : QByteArray();
}

// The values of a series file, read by the window's reader; "-" reads the standard input. A
// spreadsheet, which the reader refuses as binary, is told as a table that --column reads.
std::vector<double> ReadSeries(const QString &name, QIODevice &standardInput, SeriesTextInfo &info)
{
    QByteArray bytes;
    try {
        if (name != StandardInputName)
            return LoadSeriesFile(name, info);
        bytes = standardInput.readAll();
        return ReadSeriesText(std::string_view(bytes.constData(), std::size_t(bytes.size())),
                              TextBytes::SingleByte, info);
    } catch (const ENotText &) {
        if (KindOfImport(name == StandardInputName ? bytes : Opening(name)) == ImportKind::Spreadsheet)
            throw ETableWithoutColumn(name);
        if (name == StandardInputName)
            throw ENotText(StandardInputName.toStdString());
        throw;
    }
}

// The series after `transformations`, in order; a Box-Cox without a lambda gets the one it used,
// so that the history names it. Throws the TransformError of one that cannot be done.
std::vector<double> Transformed(std::vector<double> values, std::vector<Transformation> &transformations)
{
    for (Transformation &t : transformations) {
        TransformResult result = Apply(t, values);
        if (t.kind == TransformKind::BoxCox && !t.lambda)
            t.lambda = result.lambda;
        values = std::move(result.values);
    }
    return values;
}

// Reads the file under the locale's separator, as the window does, and then makes every text
// of the report under `outputSeparator`.
FileReport ReportFile(const QString &name, const ReportRequest &request, char outputSeparator,
                      const std::string &program, QIODevice &standardInput)
{
    FileReport file;
    file.name = name;
    file.k = request.k;
    std::vector<double> values;
    SeriesTextInfo info;
    try {
        values = request.import ? ImportSeries(name, *request.import, standardInput, file.imported)
                                : ReadSeries(name, standardInput, info);
    } catch (const ETableWithoutColumn &error) {
        file.errors.append(ErrorBoxText(QString::fromStdString(error.what())));
        return file;
    } catch (const std::exception &error) {
        file.errors.append(ErrorText(error));
        return file;
    }
    // As the window's status line says it: a number on the first line was most likely a value.
    if (!request.import && ReadsAsValue(info.header))
        file.headerTaken = QCoreApplication::translate("CommandLine", "prvi red '%1' je procitan kao zaglavlje, ne kao vrednost")
                               .arg(Text(info.header));
    std::vector<Transformation> transformations = request.transformations;
    try {
        values = Transformed(std::move(values), transformations);
    } catch (const std::exception &error) {
        file.errors.append(ErrorText(error));
        return file;
    }

    const SeparatorInForce separator(outputSeparator);
    ReportSettings settings;
    settings.run = request.settings;
    settings.movingAverageK = request.k.value_or(kWindowK);
    settings.tests = request.tests;
    file.report = BuildReport(values, settings);
    file.report->meta.source = name.toStdString();
    file.report->meta.program = program;
    file.report->meta.transformations = transformations;
    // The window's own run is part of the report, its failure kept as the message it raised.
    if (!file.report->window.failure.empty())
        file.errors.append(ErrorBoxText(TrText(file.report->window.failure)));
    if (request.k) {
        LineSeries series, average;
        ReplacePoints(series, values);
        try {
            MovingAverage(series, static_cast<std::uint16_t>(values.size()), *request.k, average);
        } catch (const std::exception &error) {
            file.averageFailure = ErrorText(error);
            file.errors.append(file.averageFailure);
        }
        for (std::size_t i = 0; i < average.Count(); ++i)
            file.average.emplace_back(average.XValues()[i], average.YValues()[i]);
    }
    return file;
}

QString AverageHeading(std::uint16_t k)
{
    return QCoreApplication::translate("CommandLine", "Pokretna sredina, k = %1").arg(k);
}

// The file's name, the eight labels in the window's reading order (a label the run did not
// reach is empty, as on a window just opened; none when --tests leaves the window out), the
// moving average's points, then the report; in UTF-8, as the output stream writes text.
void WriteText(QByteArray &out, const FileReport &file)
{
    out += QCoreApplication::translate("CommandLine", "Fajl: %1").arg(file.name).toUtf8();
    out += '\n';
    if (!file.report)
        return;
    if (Selects(file.report->settings, "window"))
        for (const std::optional<std::string> &label : file.report->window.lines) {
            if (label)
                out += TrText(*label).toUtf8();
            out += '\n';
        }
    if (file.k) {
        out += AverageHeading(*file.k).toUtf8();
        out += '\n';
        // 65435 points of a long series: written straight into the bytes, with no string or
        // stream call per number.
        const qsizetype start = out.size();
        out.resize(start + qsizetype(file.average.size()) * qsizetype(24 + ValueTextLongest));
        char *const first = out.data() + start;
        char *at = first;
        for (const auto &[x, y] : file.average) {
            at = std::to_chars(at, at + 24, qint64(x)).ptr;
            *at++ = '\t';
            at = WriteValueText(y, at);
            *at++ = '\n';
        }
        out.truncate(start + (at - first));
    }
    out += '\n';
    out += ReportText(*file.report).toUtf8();
}

// The moving average as a section of the report: k, then the mean at each x from k on.
ReportSection AverageSection(const FileReport &file)
{
    ReportSection section{QStringLiteral("moving_average"), AverageHeading(*file.k), {}, QString()};
    section.rows.append({QStringLiteral("k"), QStringLiteral("k"), ReportRow::Kind::Number,
                         double(*file.k), QString(), 0, QString()});
    const QString mean = QStringLiteral("mean");
    if (!file.averageFailure.isEmpty())
        section.rows.append({mean, mean, ReportRow::Kind::None, 0.0, file.averageFailure, 0, QString()});
    for (const auto &[x, y] : file.average)
        section.rows.append({mean, mean, ReportRow::Kind::Number, y, QString(), int(x), QString()});
    return section;
}

// The report's sections, then the moving average's when one was asked for.
QList<ReportSection> Sections(const FileReport &file)
{
    QList<ReportSection> sections;
    if (file.report)
        sections = ReportSections(*file.report);
    if (file.report && file.k)
        sections.append(AverageSection(file));
    return sections;
}

// The report's rows, each begun with the file's name; then the file's errors, if any.
void WriteCsv(QByteArray &out, const FileReport &file)
{
    const QString lead = CsvField(file.name) + QLatin1Char(',');
    ReportSection errors{QStringLiteral("errors"), QString(), {}, QString()};
    for (qsizetype i = 0; i < file.errors.size(); ++i)
        errors.rows.append({QStringLiteral("error"), QString(), ReportRow::Kind::Text, 0.0,
                            file.errors[i], int(i + 1), QString()});
    out += SectionsCsv(Sections(file) + QList<ReportSection>{errors}, lead).toUtf8();
}

QJsonObject JsonFile(const FileReport &file)
{
    QJsonObject object = SectionsJson(Sections(file));
    if (file.report)
        object.insert(QStringLiteral("meta"), ReportMetaJson(file.report->meta));
    object.insert(QStringLiteral("file"), file.name);
    object.insert(QStringLiteral("errors"), QJsonArray::fromStringList(file.errors));
    return object;
}

// The JSON output is the indented document {"files": [...]}, written a file at a time: its
// opening, each file's object as an element of the array, the separator of two elements, the end.
const QString JsonOpening = QStringLiteral("{\n    \"files\": [\n");
const QString JsonSeparator = QStringLiteral(",\n");
const QString JsonClosing = QStringLiteral("\n    ]\n}\n");

// The file's object as the indented document writes it two levels deep, without a line end:
// its own document's lines, each indented by two levels (a text inside holds no line end).
QByteArray JsonElement(const FileReport &file)
{
    const QByteArray document = QJsonDocument(JsonFile(file)).toJson(QJsonDocument::Indented);
    const QByteArray indent(8, ' ');
    QByteArray element;
    element.reserve(document.size() + document.count('\n') * indent.size());
    qsizetype start = 0;
    for (qsizetype end; (end = document.indexOf('\n', start)) >= 0; start = end + 1) {
        if (start > 0)
            element += '\n';
        element += indent;
        element += QByteArrayView(document).sliced(start, end - start);
    }
    return element;
}

// What one file gives each stream, made apart from the streams: files can then be made on several
// threads and still be written whole and in order.
struct FileOutput {
    QByteArray out;   // UTF-8
    QString err;
    bool tested = false;
};

FileOutput OutputOf(const FileReport &file, ReportFormat format)
{
    FileOutput output;
    output.tested = file.errors.isEmpty();
    {
        QTextStream err(&output.err);
        if (!file.imported.isEmpty())
            err << file.name << ": " << file.imported << '\n';
        if (!file.headerTaken.isEmpty())
            err << file.name << ": " << file.headerTaken << '\n';
        for (const QString &error : file.errors)
            err << file.name << ": " << error << '\n';
    }
    if (format == ReportFormat::Json) {
        output.out = JsonElement(file);
        return output;
    }
    if (format == ReportFormat::Text)
        WriteText(output.out, file);
    else
        WriteCsv(output.out, file);
    return output;
}

// Bytes after what `out` holds: straight to its device (a long report is never decoded into text
// and encoded again), else, on a stream of a string, through the stream.
void WriteBytes(QTextStream &out, const QByteArray &bytes)
{
    out.flush();
    QIODevice *device = out.device();
    if (!device) {
        out << bytes;
        return;
    }
    device->write(bytes);
    if (auto *file = qobject_cast<QFileDevice *>(device))
        file->flush();
}

} // namespace

int RunReport(const ReportRequest &request, QIODevice &standardInput, QTextStream &out,
              QTextStream &err)
{
    // Everything the files share is settled here, before any thread starts.
    const char outputSeparator = request.format == ReportFormat::Text ? DecimalSeparator() : '.';
    const std::string program = (QCoreApplication::applicationName() + QLatin1Char(' ')
                                 + QCoreApplication::applicationVersion()).toStdString();
    const auto files = std::size_t(request.files.size());
    const auto make = [&](std::size_t i, QIODevice &input) {
        return OutputOf(ReportFile(request.files[qsizetype(i)], request, outputSeparator, program, input),
                        request.format);
    };

    bool allTested = true;
    if (request.format == ReportFormat::Csv)
        out << "file,test,name,value,reason\n";
    if (request.format == ReportFormat::Json)
        out << JsonOpening;
    const auto write = [&](std::size_t i, const FileOutput &file) {
        allTested = allTested && file.tested;
        err << file.err;
        err.flush();
        if (i > 0 && request.format == ReportFormat::Text)
            out << '\n';
        if (i > 0 && request.format == ReportFormat::Json)
            out << JsonSeparator;
        WriteBytes(out, file.out);
    };

    const unsigned jobs = unsigned(std::max(request.jobs, 1));
    if (jobs == 1 || files == 1) {
        for (std::size_t i = 0; i < files; ++i)
            write(i, make(i, standardInput));
    } else {
        // The first "-" reads the standard input, on whichever thread makes it; a later one finds
        // the input at its end, as it would reading after the first.
        const qsizetype firstDash = request.files.indexOf(StandardInputName);
        MakeInOrder(files, jobs, 2 * std::size_t(jobs), [&](std::size_t i) {
            if (qsizetype(i) == firstDash)
                return make(i, standardInput);
            QBuffer atItsEnd;
            atItsEnd.open(QIODevice::ReadOnly);
            return make(i, atItsEnd);
        }, write);
    }
    if (request.format == ReportFormat::Json)
        out << JsonClosing;
    out.flush();
    return allTested ? ExitSuccess : ExitFailure;
}

namespace {

// The index of a built-in model whose caption `model` is, letter case aside; -1 for a formula.
int ModelIndex(const QString &model)
{
    for (std::size_t i = 0; i < kModelCaptions.size(); ++i) {
        const std::string_view caption = kModelCaptions[i];
        // The caption as the window shows it in the language in force, or in the source language.
        if (model.compare(QLatin1String(caption.data(), qsizetype(caption.size())),
                          Qt::CaseInsensitive) == 0
            || model.compare(TrText(caption), Qt::CaseInsensitive) == 0)
            return int(i);
    }
    return -1;
}

std::unique_ptr<RandomSource> RandomSourceFor(const std::optional<std::uint64_t> &seed)
{
    if (seed)
        return std::make_unique<SeededRandomSource>(*seed);
    return std::make_unique<ClockRandomSource>();
}

// The lines of the series file: the empty header line, then each value's text.
std::vector<std::string> SeriesFileLines(const std::vector<double> &values)
{
    LineSeries series;
    ReplacePoints(series, values);
    std::vector<std::string> lines{std::string()};
    for (std::string &text : SeriesTexts(series, static_cast<std::uint16_t>(values.size())))
        lines.push_back(std::move(text));
    return lines;
}

// A series as "Snimi Seriju" writes it: into `output` (replaced only once it is whole), or onto
// standard output when no file is named.
void WriteSeries(const std::vector<std::string> &lines, const QString &output, QIODevice &standardOutput)
{
    if (!output.isEmpty()) {
        SaveSeriesFile(output, lines);
        return;
    }
    const std::string bytes = SeriesFileText(lines);
    if (standardOutput.write(bytes.data(), qint64(bytes.size())) != qint64(bytes.size()))
        throw EFileError("Stream write error");
}

} // namespace

int RunSimulation(const SimulationRequest &request, QIODevice &standardOutput, QTextStream &err)
{
    TFormulaEvaluator evaluator;
    QString parseMessage;
    evaluator.SetMessageHandler([&](const std::string &message) { parseMessage = TrText(message); });

    SimulationInput input;
    input.n = request.n;
    input.modelIndex = ModelIndex(request.model);
    input.noiseLevel = [&request] { return request.noiseLevel; };
    input.formula = [&evaluator](Extended t) {
        const Extended values[] = {t};
        return evaluator.Evaluate(values);
    };
    const std::unique_ptr<RandomSource> random = RandomSourceFor(request.seed);
    random->SeedFromClock();
    if (input.modelIndex < 0) {
        evaluator.SetFormula(request.model.toStdString());
        evaluator.SetVariables({"t"});
        // The window shows the message once for each of the two parses; once is enough here.
        if (!parseMessage.isEmpty()) {
            err << parseMessage << '\n';
            return ExitFailure;
        }
    }

    try {
        WriteSeries(SeriesFileLines(SimulateValues(input, *random)), request.output, standardOutput);
    } catch (const std::exception &error) {
        err << ErrorText(error) << '\n';
        return ExitFailure;
    }
    return ExitSuccess;
}

int RunTransform(const TransformRequest &request, QIODevice &standardInput,
                 QIODevice &standardOutput, QTextStream &err)
{
    try {
        SeriesTextInfo info;
        std::vector<Transformation> transformations = request.transformations;
        WriteSeries(SeriesFileLines(Transformed(ReadSeries(request.file, standardInput, info), transformations)),
                    request.output, standardOutput);
    } catch (const ETableWithoutColumn &error) {
        err << request.file << ": " << ErrorBoxText(QString::fromStdString(error.what())) << '\n';
        return ExitFailure;
    } catch (const std::exception &error) {
        err << request.file << ": " << ErrorText(error) << '\n';
        return ExitFailure;
    }
    return ExitSuccess;
}

QString UsageText()
{
    return QCoreApplication::translate("CommandLine", 
        "Upotreba:\n"
        "  slucajnost [--reset-settings] [FAJL]\n"
        "      Otvara prozor; FAJL otvara kao \"Otvori fajl\".\n"
        "\n"
        "      --reset-settings    pre otvaranja prozora zaboravlja sve zapamceno: mesto i\n"
        "                          velicinu prozora, skorasnje fajlove i jezik\n"
        "\n"
        "  slucajnost --report [OPCIJE] FAJL...\n"
        "      Bez prozora ispisuje rezultate testiranja svakog fajla, kao posle \"Testiraj\"\n"
        "      sa sva tri testa; \"-\" je standardni ulaz.\n"
        "\n"
        "      --m M               pomak ciklicne korelacije, od 0 do 65535 (podrazumevano 50)\n"
        "      --alpha-rise DD     alfa testa tacaka rasta, dve cifre posle \"0.\"\n"
        "                          (podrazumevano 05)\n"
        "      --alpha-turning DD  alfa testa tacaka zaokreta, dve cifre posle \"0.\"\n"
        "                          (podrazumevano 05)\n"
        "      --k K               i pokretna sredina od 2K+1 clanova, K od 0 do 65535\n"
        "      --format FORMAT     text, csv ili json (podrazumevano text)\n"
        "      --tests LISTA       delovi izvestaja, kljucevi odvojeni zarezima: summary,\n"
        "                          series, rise, turning_points, runs, autocorrelation,\n"
        "                          mann_kendall, cox_stuart, bartels, periodogram, bds,\n"
        "                          window; \"window\" su podaci serije i tri testa prozora,\n"
        "                          \"all\" sve (podrazumevano all)\n"
        "      --jobs N            koliko fajlova se obradjuje u isto vreme, od 1 do 256\n"
        "                          (podrazumevano broj jezgara); izlaz je isti kao sa 1:\n"
        "                          fajl po fajl, redom kojim su navedeni\n"
        "      --transform LISTA   pre testiranja transformise seriju svakog fajla, redom\n"
        "                          iz LISTE odvojene zarezima: diff[:D[:RED]], sdiff:S, log,\n"
        "                          boxcox[:LAMBDA], detrend, poly:P, ma:K, deseason:S,\n"
        "                          standardize\n"
        "\n"
        "      --column KOLONA     cita svaki FAJL kao tabelu (CSV, TSV, .xlsx, .ods) i uzima\n"
        "                          KOLONU: broj od 1, ili ime iz zaglavlja (name:IME za ime od\n"
        "                          samih cifara), ili auto (prva kolona brojeva koja nije\n"
        "                          redni broj ni godina); sta je otkriveno i preskoceno ide\n"
        "                          na standardni izlaz za greske, red po fajlu\n"
        "      --sheet LIST        list tabele, broj od 1 ili ime (podrazumevano prvi list\n"
        "                          sa kolonom brojeva)\n"
        "      --delimiter D       razdvajac kolona: auto, \",\", \";\", tab ili space\n"
        "                          (podrazumevano auto)\n"
        "      --decimal Z         decimalni znak: auto, \".\" ili \",\" (podrazumevano auto)\n"
        "      --header H          prvi red je zaglavlje: auto, yes ili no (podrazumevano auto)\n"
        "      --missing M         prazna ili nebrojna celija: skip preskace red, fail prekida\n"
        "                          citanje fajla (podrazumevano skip)\n"
        "      --order R           redosled vrednosti: file, reverse, ili auto (obrnut kad\n"
        "                          datumi idu od najnovijeg) (podrazumevano file)\n"
        "\n"
        "  slucajnost --simulate MODEL [--n N] [--noise S] [--seed SEED] [--output FAJL]\n"
        "      Ispisuje simuliranu seriju kao \"Snimi Seriju\". MODEL je \"Slucajna\",\n"
        "      \"Trend + sum\", \"Sinus + sum\", \"Sinus + trend + sum\" ili formula po t.\n"
        "\n"
        "      --n N               obim serije, od 50 do 20000 (podrazumevano 500)\n"
        "      --noise S           nivo suma formule, od 0 do 9 (podrazumevano 1)\n"
        "      --seed SEED         seme generatora, od 0 do 18446744073709551615; isto seme\n"
        "                          daje istu seriju (bez njega seme daje sat)\n"
        "      --output FAJL       upisuje seriju u FAJL umesto na standardni izlaz\n"
        "\n"
        "  slucajnost --transform LISTA FAJL [--output FAJL]\n"
        "      Ispisuje transformisanu seriju jednog FAJLA kao \"Snimi Seriju\"; LISTA je\n"
        "      kao uz --report, a --output upisuje seriju u FAJL umesto na standardni izlaz.\n"
        "\n"
        "  slucajnost --help       ovaj tekst\n"
        "  slucajnost --version    verzija programa\n"
        "\n"
        "      --lang JEZIK        jezik za ovo pokretanje: sr (srpski) ili en (engleski);\n"
        "                          bez nje ispis je na srpskom, a prozor na jeziku iz\n"
        "                          menija \"Jezik\"\n"
        "\n"
        "Izlazni status: 0 kad je sve uradjeno, 1 kad neki fajl nije procitan, testiran ili\n"
        "upisan, 2 kad je poziv pogresan.\n");
}

std::optional<std::uint64_t> WholeNumber(const QString &text, std::uint64_t minimum,
                                         std::uint64_t maximum)
{
    if (text.isEmpty() || text.size() > 20)
        return std::nullopt;
    std::uint64_t value = 0;
    for (QChar c : text) {
        if (c < QLatin1Char('0') || c > QLatin1Char('9'))
            return std::nullopt;
        const std::uint64_t digit = c.unicode() - '0';
        if (value > (UINT64_MAX - digit) / 10)
            return std::nullopt;
        value = value * 10 + digit;
    }
    if (value < minimum || value > maximum)
        return std::nullopt;
    return value;
}

} // namespace slc
