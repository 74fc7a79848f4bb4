// The program: the window with the files named on the command line, or, without a window,
// the report of series files and the simulation to a series file. Built twice: `slucajnost`
// links Qt Core alone and hands the window's command line to the window's own program
// (windowprogram.h), which is this file again with the window (SLUCAJNOST_WINDOW_PROGRAM).
#include "analysis/testlist.h"
#include "app/commandline/commandline.h"
#include "app/commandline/heap.h"
#ifdef SLUCAJNOST_WINDOW_PROGRAM
#include "app/pictures/pictures.h"
#include "app/window/startfiles.h"
#include "app/window/settings.h"
#include "app/window/umain.h"
#include <QApplication>
#else
#include "app/windowprogram.h"
#endif
#include "platform/decimalseparator.h"
#include "platform/language.h"

#include <QCommandLineParser>
#include <QFile>
#include <QRegularExpression>
#include <QThread>
#include <QTextStream>
#include <algorithm>
#include <climits>
#include <utility>
#include <cstdio>
#include <optional>

namespace {

// The name that starts error messages and the --version answer. Qt's application name is set apart
// from it, as "Slucajnost".
const QString ProgramName = QStringLiteral("slucajnost");

// Built once in main() and passed on by const reference. An option given a value name as its third
// argument takes a value; one without it is a plain flag. The second argument, Qt's description,
// stays empty because the help text comes from slc::UsageText(), not from the parser. A new option
// must also be added in Parse() and, if it belongs to one use, to the matching list below.
struct Options {
    QCommandLineOption report{QStringLiteral("report")};
    QCommandLineOption m{QStringLiteral("m"), QString(), QStringLiteral("M")};
    QCommandLineOption alphaRise{QStringLiteral("alpha-rise"), QString(), QStringLiteral("DD")};
    QCommandLineOption alphaTurning{QStringLiteral("alpha-turning"), QString(),
                                    QStringLiteral("DD")};
    QCommandLineOption k{QStringLiteral("k"), QString(), QStringLiteral("K")};
    QCommandLineOption format{QStringLiteral("format"), QString(), QStringLiteral("FORMAT")};
    QCommandLineOption column{QStringLiteral("column"), QString(), QStringLiteral("KOLONA")};
    QCommandLineOption sheet{QStringLiteral("sheet"), QString(), QStringLiteral("LIST")};
    QCommandLineOption delimiter{QStringLiteral("delimiter"), QString(), QStringLiteral("D")};
    QCommandLineOption decimal{QStringLiteral("decimal"), QString(), QStringLiteral("Z")};
    QCommandLineOption header{QStringLiteral("header"), QString(), QStringLiteral("H")};
    QCommandLineOption missing{QStringLiteral("missing"), QString(), QStringLiteral("M")};
    QCommandLineOption order{QStringLiteral("order"), QString(), QStringLiteral("R")};
    QCommandLineOption tests{QStringLiteral("tests"), QString(), QStringLiteral("LISTA")};
    QCommandLineOption jobs{QStringLiteral("jobs"), QString(), QStringLiteral("N")};
    QCommandLineOption simulate{QStringLiteral("simulate"), QString(), QStringLiteral("MODEL")};
    QCommandLineOption n{QStringLiteral("n"), QString(), QStringLiteral("N")};
    QCommandLineOption noise{QStringLiteral("noise"), QString(), QStringLiteral("S")};
    QCommandLineOption seed{QStringLiteral("seed"), QString(), QStringLiteral("SEED")};
    QCommandLineOption output{QStringLiteral("output"), QString(), QStringLiteral("FAJL")};
    QCommandLineOption transform{QStringLiteral("transform"), QString(), QStringLiteral("LISTA")};
    QCommandLineOption resetSettings{QStringLiteral("reset-settings")};
    QCommandLineOption help{{QStringLiteral("h"), QStringLiteral("help")}};
    QCommandLineOption version{{QStringLiteral("v"), QStringLiteral("version")}};
    QCommandLineOption lang{QStringLiteral("lang"), QString(), QStringLiteral("JEZIK")};

    // The lists hold pointers to this object's own members, so they are good only while it lives.
    // RefuseOptions() goes through them to turn down options of another use.
    QList<const QCommandLineOption *> ReportOnly() const
    {
        // The options of ColumnOnly() stand here too: outside --report they are refused as
        // belonging to --report, and with it but without --column as belonging to --column.
        return {&m, &alphaRise, &alphaTurning, &k, &format, &column, &sheet, &delimiter,
                &decimal, &header, &missing, &order, &tests, &jobs};
    }
    // What shapes the reading of a table, and means nothing without --column.
    QList<const QCommandLineOption *> ColumnOnly() const
    {
        return {&sheet, &delimiter, &decimal, &header, &missing, &order};
    }
    // --output is listed although --transform takes it as well, which is why TransformRequest()
    // names its refused options one by one instead of using this list.
    QList<const QCommandLineOption *> SimulateOnly() const { return {&n, &noise, &seed, &output}; }
};

// Raised for a command line the program cannot take; main() shows it with the usage.
struct UsageError {
    // Translated at the moment the error is made, so the language has to be installed before the
    // error is built, not merely before it is shown.
    QString message;
};

// False when the parser found a fault; what it did read stays readable.
bool Parse(QCommandLineParser &parser, const Options &options, const QStringList &arguments)
{
    // "-m 5" reads as "--m 5", and Qt's own "-platform" is never taken for letters.
    parser.setSingleDashWordOptionMode(QCommandLineParser::ParseAsLongOptions);
    // An option left out of this list would be reported as unknown when typed, and isSet() would
    // not find it.
    for (const QCommandLineOption *option :
         {&options.report, &options.m, &options.alphaRise, &options.alphaTurning, &options.k,
          &options.format, &options.tests, &options.jobs, &options.column, &options.sheet, &options.delimiter, &options.decimal,
          &options.header, &options.missing, &options.order, &options.simulate, &options.n,
          &options.noise, &options.seed, &options.output, &options.transform, &options.resetSettings, &options.help, &options.version, &options.lang})
        parser.addOption(*option);
    // parse() rather than process(): process() would itself end the program on a fault. parse()
    // also works before an application object exists, which main() relies on to choose between
    // running with and without a window.
    return parser.parse(arguments);
}

// One-letter names get two dashes as well, as the single-dash mode set in Parse() allows: m is
// shown as --m.
QString Dashed(const QString &name)
{
    return QStringLiteral("--") + name;
}

// The parser's own complaint, in the program's language.
UsageError ParseError(const QCommandLineParser &parser)
{
    // Unknown options come first and just the first one is named, even if the line has several.
    if (!parser.unknownOptionNames().isEmpty())
        return {QCoreApplication::translate("CommandLine", "nepoznata opcija %1").arg(Dashed(parser.unknownOptionNames().front()))};
    // Qt reports the other faults only as English text, so the kind is told by its opening words
    // and the option is taken from between the quotes. Qt quotes the option as typed, dashes
    // included, so Dashed() is not applied again.
    const QString qtText = parser.errorText();
    const QRegularExpressionMatch quoted =
        QRegularExpression(QStringLiteral("'(.*)'")).match(qtText);
    if (quoted.hasMatch() && qtText.startsWith(QLatin1String("Missing value")))
        return {QCoreApplication::translate("CommandLine", "opciji %1 nedostaje vrednost").arg(quoted.captured(1))};
    if (quoted.hasMatch() && qtText.startsWith(QLatin1String("Unexpected value")))
        return {QCoreApplication::translate("CommandLine", "opcija %1 ne prima vrednost").arg(quoted.captured(1))};
    // A text of another form is passed on as Qt wrote it, so the user still gets a reason.
    return {qtText};
}

// Throws for the first option of the list that is set, in the order of the list and not of the
// command line. `belongsTo` is the option that would have allowed it, already with its dashes.
void RefuseOptions(const QCommandLineParser &parser, const QList<const QCommandLineOption *> &options,
                   const QString &belongsTo)
{
    for (const QCommandLineOption *option : options)
        if (parser.isSet(*option))
            throw UsageError{QCoreApplication::translate("CommandLine", "opcija %1 ide samo uz %2")
                                 .arg(Dashed(option->names().front()), belongsTo)};
}

// The fallback is returned without being held against the bounds, so a caller that computes one
// must keep it in range itself. A value that was typed must lie from minimum to maximum, both
// included.
std::uint64_t NumberOption(const QCommandLineParser &parser, const QCommandLineOption &option,
                           std::uint64_t fallback, std::uint64_t minimum, std::uint64_t maximum)
{
    if (!parser.isSet(option))
        return fallback;
    const QString text = parser.value(option);
    if (const std::optional<std::uint64_t> value = slc::WholeNumber(text, minimum, maximum))
        return *value;
    // The typed text is put in last: each arg() call replaces the lowest place marker left, so a
    // "%2" inside text inserted earlier would be filled in by a later call.
    throw UsageError{QCoreApplication::translate("CommandLine", "vrednost opcije %1 nije ceo broj od %2 do %3: '%4'")
                         .arg(Dashed(option.names().front()))
                         .arg(minimum)
                         .arg(maximum)
                         .arg(text)};
}

// The two digits after "0." of a significance level, as the window's masked edit admits them.
std::string AlphaOption(const QCommandLineParser &parser, const QCommandLineOption &option)
{
    // The digits alone are returned, so the default "05" stands for a level of 0.05.
    if (!parser.isSet(option))
        return "05";
    const QString text = parser.value(option);
    // The length is checked as well as the range, since "5" is a number from 0 to 99 but not two
    // digits; it must be typed as "05".
    if (!slc::WholeNumber(text, 0, 99) || text.size() != 2)
        throw UsageError{QCoreApplication::translate("CommandLine", "vrednost opcije %1 nije dve cifre: '%2'")
                             .arg(Dashed(option.names().front()), text)};
    return text.toStdString();
}

// One of the named values of a choice option; `shown` lists them for the message.
template <class Value>
Value ChoiceOption(const QCommandLineParser &parser, const QCommandLineOption &option,
                   Value fallback, const QList<std::pair<QString, Value>> &values,
                   const QString &shown)
{
    // Value is deduced from the fallback alone, because a braced list gives the template nothing
    // to deduce from. The typed text must equal a name exactly, case included: "tab" is found,
    // "Tab" is refused.
    if (!parser.isSet(option))
        return fallback;
    const QString text = parser.value(option);
    for (const auto &[name, value] : values)
        if (name == text)
            return value;
    throw UsageError{QCoreApplication::translate("CommandLine", "vrednost opcije %1 nije %2: '%3'")
                         .arg(Dashed(option.names().front()), shown, text)};
}

// A column or a sheet: all digits is a number from 1, "name:TEXT" the name TEXT, anything else a
// name.
void NumberOrName(const QCommandLineParser &parser, const QCommandLineOption &option, int &number,
                  std::string &name)
{
    // The caller has made sure that the option is set. Exactly one of number and name is filled:
    // "3" gives number 3, "name:3" gives the name "3" with number 0. Empty text and a bare "name:"
    // leave number 0 and an empty name, which the caller refuses.
    const QString text = parser.value(option);
    const QString namePrefix = QStringLiteral("name:");
    if (text.startsWith(namePrefix)) {
        name = text.mid(namePrefix.size()).toStdString();
        number = 0;
        return;
    }
    // isDigit() alone also accepts the digits of other scripts; the bound of 128 leaves only 0 to
    // 9, so text in other digits is taken as a name.
    if (!text.isEmpty() && std::all_of(text.begin(), text.end(), [](QChar c) { return c.isDigit() && c.unicode() < 128; })) {
        // The text counts as a number from here on: "0" and a number above INT_MAX are errors, not
        // names. The upper bound also keeps the cast to int from overflowing. The fallback of 0 is
        // never used, as the option is set.
        number = int(NumberOption(parser, option, 0, 1, INT_MAX));
        return;
    }
    name = text.toStdString();
    number = 0;
}

// Returns nothing when --column is absent, and then refuses the options that would have had no
// effect. Otherwise each unset option gets its fallback from the calls below.
std::optional<slc::ImportRequest> ImportRequest(const QCommandLineParser &parser, const Options &options)
{
    if (!parser.isSet(options.column)) {
        RefuseOptions(parser, options.ColumnOnly(), QStringLiteral("--column"));
        return std::nullopt;
    }
    slc::ImportRequest request;
    slc::ImportOptions &read = request.options;
    // "auto" is the column the import dialog would preset; "name:auto" a header named so.
    if (parser.value(options.column) != QLatin1String("auto")) {
        NumberOrName(parser, options.column, read.columnNumber, read.columnName);
        // Number 0 with an empty name selects no column, so an empty value is an error here
        // instead of passing silently for a choice.
        if (read.columnNumber == 0 && read.columnName.empty())
            throw UsageError{QCoreApplication::translate("CommandLine", "vrednost opcije --column je prazna")};
    }
    // Without --sheet the request keeps the sheet it was constructed with.
    if (parser.isSet(options.sheet)) {
        NumberOrName(parser, options.sheet, request.sheet.number, request.sheet.name);
        if (request.sheet.number == 0 && request.sheet.name.empty())
            throw UsageError{QCoreApplication::translate("CommandLine", "vrednost opcije --sheet je prazna")};
    }
    using slc::Delimiter, slc::DecimalMark, slc::HeaderRow, slc::MissingCells, slc::ImportOrder;
    // Named with an underscore because auto is a keyword. Three of the choices below fall back to
    // detection when their option is absent.
    const auto auto_ = QStringLiteral("auto");
    read.delimiter = ChoiceOption(parser, options.delimiter, Delimiter::Detect,
                                  {{auto_, Delimiter::Detect}, {QStringLiteral(","), Delimiter::Comma},
                                   {QStringLiteral(";"), Delimiter::Semicolon},
                                   {QStringLiteral("tab"), Delimiter::Tab},
                                   {QStringLiteral("space"), Delimiter::Whitespace}},
                                  QCoreApplication::translate("CommandLine", "auto, \",\", \";\", tab ni space"));
    read.decimal = ChoiceOption(parser, options.decimal, DecimalMark::Detect,
                                {{auto_, DecimalMark::Detect}, {QStringLiteral("."), DecimalMark::Point},
                                 {QStringLiteral(","), DecimalMark::Comma}},
                                QCoreApplication::translate("CommandLine", "auto, \".\" ni \",\""));
    read.header = ChoiceOption(parser, options.header, HeaderRow::Detect,
                               {{auto_, HeaderRow::Detect}, {QStringLiteral("yes"), HeaderRow::Yes},
                                {QStringLiteral("no"), HeaderRow::No}},
                               QCoreApplication::translate("CommandLine", "auto, yes ni no"));
    // Has no "auto": without the option, missing cells are skipped.
    read.missing = ChoiceOption(parser, options.missing, MissingCells::Skip,
                                {{QStringLiteral("skip"), MissingCells::Skip},
                                 {QStringLiteral("fail"), MissingCells::Fail}},
                                QCoreApplication::translate("CommandLine", "skip ni fail"));
    // Here "auto" has to be asked for; the fallback is the order of the file.
    request.order = ChoiceOption(parser, options.order, ImportOrder::File,
                                 {{QStringLiteral("file"), ImportOrder::File},
                                  {QStringLiteral("reverse"), ImportOrder::Reverse},
                                  {auto_, ImportOrder::Auto}},
                                 QCoreApplication::translate("CommandLine", "file, reverse ni auto"));
    return request;
}

// The list of --transform, or none; a list that is not one is the usage's fault.
std::vector<slc::Transformation> TransformOption(const QCommandLineParser &parser, const Options &options)
{
    // An empty list means that no transformation was asked for. ReportRequest() relies on this,
    // since --transform is optional beside --report.
    if (!parser.isSet(options.transform))
        return {};
    try {
        return slc::ParseTransformList(parser.value(options.transform).toStdString());
    } catch (const slc::TransformError &error) {
        // Turned into a UsageError so that a bad list ends like other bad values, with the
        // message, the usage text and ExitUsage.
        throw UsageError{slc::TrText(std::string_view(error.what()))};
    }
}

// Checks the whole command line before a series is read, so a mistyped option stops the run before
// work starts. The first fault found is thrown as a UsageError.
slc::ReportRequest ReportRequest(const QCommandLineParser &parser, const Options &options)
{
    RefuseOptions(parser, options.SimulateOnly(), QStringLiteral("--simulate"));
    slc::ReportRequest request;
    request.files = parser.positionalArguments();
    if (request.files.isEmpty())
        throw UsageError{QCoreApplication::translate("CommandLine", "--report trazi bar jedan fajl")};
    // The number goes through NumberOption() for its bounds and back to text, as the settings keep
    // it as a string. So the string is plain digits from 0 to 65535, with "50" as the default.
    request.settings.lag = std::to_string(NumberOption(parser, options.m, 50, 0, 65535));
    request.settings.alfaR = AlphaOption(parser, options.alphaRise);
    request.settings.alfaZ = AlphaOption(parser, options.alphaTurning);
    // Set only when --k is given; otherwise the request keeps its own initial state, and the 0
    // passed as fallback is never used.
    if (parser.isSet(options.k))
        request.k = static_cast<std::uint16_t>(NumberOption(parser, options.k, 0, 0, 65535));
    const QString format = parser.isSet(options.format) ? parser.value(options.format)
                                                        : QStringLiteral("text");
    if (format == QLatin1String("text"))
        request.format = slc::ReportFormat::Text;
    else if (format == QLatin1String("csv"))
        request.format = slc::ReportFormat::Csv;
    else if (format == QLatin1String("json"))
        request.format = slc::ReportFormat::Json;
    else
        throw UsageError{QCoreApplication::translate("CommandLine", "vrednost opcije --format nije text, csv ni json: '%1'")
                             .arg(format)};
    request.import = ImportRequest(parser, options);
    if (parser.isSet(options.tests)) {
        // The selection names the first part it could not recognize in `unknown`; the keys are
        // taken over only when the whole list was read.
        const slc::TestSelection selection = slc::ParseTestList(parser.value(options.tests).toStdString());
        if (!selection.ok)
            throw UsageError{QCoreApplication::translate("CommandLine", "nepoznat deo izvestaja u opciji --tests: '%1'")
                                 .arg(QString::fromStdString(selection.unknown))};
        request.tests = selection.keys;
    }
    // NumberOption() does not check its fallback, so the thread count is clamped to the option's
    // own bounds first: a machine reporting 512 threads gets 256 jobs.
    request.jobs = static_cast<int>(NumberOption(parser, options.jobs,
                                                 std::uint64_t(std::clamp(QThread::idealThreadCount(), 1, 256)), 1, 256));
    request.transformations = TransformOption(parser, options);
    return request;
}

// --transform without --report: one file in, its transformed series out.
slc::TransformRequest TransformRequest(const QCommandLineParser &parser, const Options &options)
{
    RefuseOptions(parser, options.ReportOnly(), QStringLiteral("--report"));
    // --output is missing from this list on purpose, since it is read below; the other simulation
    // options would have no effect on a transformation.
    RefuseOptions(parser, {&options.n, &options.noise, &options.seed}, QStringLiteral("--simulate"));
    const QStringList files = parser.positionalArguments();
    if (files.size() != 1)
        throw UsageError{QCoreApplication::translate("CommandLine", "--transform bez --report trazi tacno jedan fajl")};
    slc::TransformRequest request;
    request.file = files.front();
    request.transformations = TransformOption(parser, options);
    // Empty when --output is not given; the same holds for the output of a simulation.
    request.output = parser.value(options.output);
    return request;
}

slc::SimulationRequest SimulationRequest(const QCommandLineParser &parser, const Options &options)
{
    // Called after --report and --transform have been ruled out, so --simulate is the use that was
    // chosen.
    RefuseOptions(parser, options.ReportOnly(), QStringLiteral("--report"));
    if (!parser.positionalArguments().isEmpty())
        throw UsageError{QCoreApplication::translate("CommandLine", "--simulate ne prima fajl: '%1'")
                             .arg(parser.positionalArguments().front())};
    slc::SimulationRequest request;
    // Taken as typed; the name of the model is not checked here.
    request.model = parser.value(options.simulate);
    // The window's spin edits bound n and the noise level so.
    request.n = static_cast<std::uint16_t>(NumberOption(parser, options.n, 500, 50, 20000));
    request.noiseLevel = static_cast<int>(NumberOption(parser, options.noise, 1, 0, 9));
    // The whole 64-bit range is allowed. Without --seed the request's seed is left as constructed,
    // so that no seed and a seed of 0 are not mixed up here.
    if (parser.isSet(options.seed))
        request.seed = NumberOption(parser, options.seed, 0, 0, UINT64_MAX);
    request.output = parser.value(options.output);
    return request;
}

// The language of --lang for this run; without it `fallback`. Put in force at once, so that
// every later text, a complaint about the command line too, is in it.
void InstallLanguageOption(const QCommandLineParser &parser, const Options &options,
                           const QString &fallback)
{
    const QString language = parser.isSet(options.lang) ? parser.value(options.lang) : fallback;
    // The code is tested before it is installed, and a failed installation is treated like an
    // unknown code. In both cases Serbian is put in force before the message is translated, so a
    // caller that catches the error can go on with a language in place.
    if (!slc::IsInterfaceLanguage(language) || !slc::InstallLanguage(language)) {
        slc::InstallLanguage(QStringLiteral("sr"));
        throw UsageError{QCoreApplication::translate("CommandLine", "vrednost opcije --lang nije sr ni en: '%1'").arg(language)};
    }
}

// Writes to the error stream, so standard output carries no complaint when it is piped or
// redirected. Returns the exit code for main() to pass on.
int ShowUsageError(const UsageError &error)
{
    QTextStream err(stderr);
    err << ProgramName << ": " << error.message << "\n\n" << slc::UsageText();
    return slc::ExitUsage;
}

// --help, --version, --report, --simulate and --transform: no window, so no display is needed.
int RunWithoutWindow(int argc, char *argv[], const QCommandLineParser &parser,
                     const Options &options, bool parsed)
{
    // The command line was parsed before this object was made, and `parsed` brings that result
    // along. The application keeps a reference to argc, which lives as long as this function does.
    QCoreApplication application(argc, argv);
    QCoreApplication::setApplicationName(QStringLiteral("Slucajnost"));
    QCoreApplication::setApplicationVersion(QStringLiteral(SLUCAJNOST_VERSION));
    slc::FollowLocaleDecimalSeparator(application);
    // Output that scripts read stays in one language unless --lang asks for another.
    try {
        InstallLanguageOption(parser, options, QStringLiteral("sr"));
    } catch (const UsageError &error) {
        return ShowUsageError(error);
    }
    QTextStream out(stdout);
    // Help and version are answered before `parsed` is looked at, so --help works on a command
    // line that has a mistake elsewhere. If both are given, help is shown.
    if (parser.isSet(options.help)) {
        out << slc::UsageText();
        return slc::ExitSuccess;
    }
    if (parser.isSet(options.version)) {
        out << ProgramName << ' ' << QCoreApplication::applicationVersion() << '\n';
        out << QCoreApplication::translate("CommandLine", "Licenca GPL-3.0-or-later: GNU GPL verzija 3 ili novija "
                                           "<https://www.gnu.org/licenses/gpl-3.0.html>")
            << '\n';
        return slc::ExitSuccess;
    }
    if (parser.isSet(options.report))
        slc::PrepareReportHeap();
    try {
        // Thrown only now, with the language installed, so that ParseError() can translate its
        // text.
        if (!parsed)
            throw ParseError(parser);
        QTextStream err(stderr);
        if (parser.isSet(options.report) && parser.isSet(options.simulate))
            throw UsageError{QCoreApplication::translate("CommandLine", "--report i --simulate ne idu zajedno")};
        // Tested before --transform because the two may be combined: the transformations then
        // become part of the report request. --transform alone goes on to the branch below.
        if (parser.isSet(options.report)) {
            const slc::ReportRequest request = ReportRequest(parser, options);
            // Standard input is opened for RunReport() to use if it needs it. A QFile opened on an
            // existing FILE does not close that FILE when it goes away.
            QFile in;
            in.open(stdin, QIODevice::ReadOnly);
            return slc::RunReport(request, in, out, err);
        }
        if (parser.isSet(options.transform) && parser.isSet(options.simulate))
            throw UsageError{QCoreApplication::translate("CommandLine", "--transform i --simulate ne idu zajedno")};
        if (parser.isSet(options.transform)) {
            const slc::TransformRequest request = TransformRequest(parser, options);
            // The series is written through a QFile, a device for bytes, and not through the text
            // stream `out`, which has had nothing written to it at this point.
            QFile in, standardOutput;
            in.open(stdin, QIODevice::ReadOnly);
            standardOutput.open(stdout, QIODevice::WriteOnly);
            return slc::RunTransform(request, in, standardOutput, err);
        }
        // main() comes here only if one of five options is set, and the other four have returned
        // by now, so --simulate is set.
        const slc::SimulationRequest request = SimulationRequest(parser, options);
        QFile standardOutput;
        standardOutput.open(stdout, QIODevice::WriteOnly);
        return slc::RunSimulation(request, standardOutput, err);
    } catch (const UsageError &error) {
        return ShowUsageError(error);
    }
}

// Used where no application object exists yet to give its arguments. The program's name in argv[0]
// is kept, because the parser skips the first entry of its list.
QStringList Arguments(int argc, char *argv[])
{
    QStringList arguments;
    for (int i = 0; i < argc; ++i)
        arguments.append(QString::fromLocal8Bit(argv[i]));
    return arguments;
}

// What the window refuses of a command line: a parser fault, or an option of the other uses.
std::optional<UsageError> WindowUsageError(const QCommandLineParser &parser, const Options &options,
                                           bool parsed)
{
    // The error is returned and not thrown on, so that main() can use it as a condition. The value
    // of --lang is not judged here; InstallLanguageOption() does that.
    try {
        if (!parsed)
            throw ParseError(parser);
        RefuseOptions(parser, options.ReportOnly(), QStringLiteral("--report"));
        RefuseOptions(parser, options.SimulateOnly(), QStringLiteral("--simulate"));
    } catch (const UsageError &error) {
        return error;
    }
    return std::nullopt;
}

// A display for the window's platform, as Qt finds one without its own options.
bool DisplayNamed()
{
    // Being set is enough, even to an empty value. QT_QPA_PLATFORM counts because it can choose a
    // platform that needs no display, such as offscreen.
    for (const char *name : {"DISPLAY", "WAYLAND_DISPLAY", "QT_QPA_PLATFORM"})
        if (qEnvironmentVariableIsSet(name))
            return true;
    return false;
}

// Whether the parser met an option that Qt's application takes for itself (-platform, -display,
// -style ...): only the application can tell whether that command line works.
bool NamesQtOption(const QCommandLineParser &parser)
{
    // Names without dashes, as unknownOptionNames() gives them. Parse() does not add them, so they
    // turn up there: "-platform offscreen" leaves "platform" as an unknown option and "offscreen"
    // as a positional argument.
    static const QStringList qtOptions = {
        QStringLiteral("platform"),      QStringLiteral("platformpluginpath"),
        QStringLiteral("platformtheme"), QStringLiteral("plugin"),
        QStringLiteral("display"),       QStringLiteral("qwindowgeometry"),
        QStringLiteral("geometry"),      QStringLiteral("qwindowicon"),
        QStringLiteral("icon"),          QStringLiteral("qwindowtitle"),
        QStringLiteral("title"),         QStringLiteral("name"),
        QStringLiteral("reverse"),       QStringLiteral("session"),
        QStringLiteral("style"),         QStringLiteral("stylesheet"),
        QStringLiteral("widgetcount"),   QStringLiteral("qmljsdebugger"),
        QStringLiteral("dialogs"),       QStringLiteral("fontengine"),
        QStringLiteral("nograb"),        QStringLiteral("dograb"),
        QStringLiteral("sync"),          QStringLiteral("visual"),
        QStringLiteral("testability"),
    };
    const QStringList unknown = parser.unknownOptionNames();
    return std::any_of(unknown.begin(), unknown.end(),
                       [](const QString &name) { return qtOptions.contains(name); });
}

} // namespace

int main(int argc, char *argv[])
{
    // Serves each parser below; the options need no application object.
    const Options options;
    {
        QCommandLineParser parser;
        const bool parsed = Parse(parser, options, Arguments(argc, argv));
        // Asked even if parsing failed, so that a faulty --report line is also answered without a
        // window; RunWithoutWindow() reports the fault.
        if (parser.isSet(options.help) || parser.isSet(options.version)
            || parser.isSet(options.report) || parser.isSet(options.simulate)
            || parser.isSet(options.transform))
            return RunWithoutWindow(argc, argv, parser, options, parsed);
        // Without a display Qt would end the program with its platform error before the window's
        // own parser saw a mistyped option; what needs no Qt option is judged here.
        if (!DisplayNamed() && !NamesQtOption(parser)) {
            // Checked on its own because WindowUsageError() does not look at the language.
            const bool badLanguage = parser.isSet(options.lang)
                && !slc::IsInterfaceLanguage(parser.value(options.lang));
            if (badLanguage || WindowUsageError(parser, options, parsed)) {
                // An application only to say it in the language asked for.
                QCoreApplication application(argc, argv);
                try {
                    // With a bad language this call throws, so the lines after the catch are
                    // reached only when WindowUsageError() had found something.
                    InstallLanguageOption(parser, options, QStringLiteral("sr"));
                } catch (const UsageError &error) {
                    return ShowUsageError(error);
                }
                // Asked a second time on purpose: the error found above was built before a
                // translation was installed, while this one has its text in the language now in
                // force.
                return ShowUsageError(*WindowUsageError(parser, options, parsed));
            }
        }
    }

#ifndef SLUCAJNOST_WINDOW_PROGRAM
    // A return from this call is handled as a failure and nothing else: the rest of this branch
    // builds the message and ends with ExitFailure.
    const slc::WindowProgramFailure failure = slc::StartWindowProgram(argv);
    // Said in the language the window would have spoken.
    QCoreApplication application(argc, argv);
    {
        QCommandLineParser parser;
        // The result is ignored, since only --lang is wanted here and it can be read even if the
        // line has a fault.
        Parse(parser, options, Arguments(argc, argv));
        try {
            InstallLanguageOption(parser, options, slc::SavedLanguage());
        } catch (const UsageError &) {
        }
    }
    const QString place = QString::fromStdString(failure.place);
    const QString error = QString::fromStdString(failure.error);
    QString message;
    switch (failure.kind) {
    case slc::WindowProgramFailure::Kind::UnknownPlace:
        message = QCoreApplication::translate("CommandLine", "mesto programa nije poznato: %1").arg(error);
        break;
    // Both values go into one arg() call, so a "%2" that happens to be in the path is left as it
    // is.
    case slc::WindowProgramFailure::Kind::NotStarted:
        message = QCoreApplication::translate("CommandLine", "program prozora %1 se ne pokrece: %2")
                      .arg(place, error);
        break;
    case slc::WindowProgramFailure::Kind::Missing:
        message = QCoreApplication::translate("CommandLine", "nema programa prozora (%1)").arg(place);
        break;
    }
    // The temporary stream is flushed when it is destroyed at the end of this statement, before
    // the program returns.
    QTextStream(stderr) << ProgramName << ": " << message << '\n';
    return slc::ExitFailure;
#else
    // The window's application takes Qt's own options (-platform, -style ...) out first.
    QApplication application(argc, argv);
    QApplication::setApplicationName(QStringLiteral("Slucajnost"));
    QApplication::setApplicationVersion(QStringLiteral(SLUCAJNOST_VERSION));
    QApplication::setWindowIcon(slc::ApplicationIcon());
    slc::FollowLocaleDecimalSeparator(application);

    QCommandLineParser parser;
    // Parsed anew from the application's own list, from which Qt's options are gone; parsing argv
    // as it first stood would report them as unknown.
    const bool parsed = Parse(parser, options, QApplication::arguments());
    // Forgotten first, so that the language chosen in the menu is forgotten too.
    if (parser.isSet(options.resetSettings))
        slc::ForgetSettings();
    // The translation is in force before the first window; the menu's choice waits for a start.
    try {
        InstallLanguageOption(parser, options, slc::SavedLanguage());
    } catch (const UsageError &error) {
        return ShowUsageError(error);
    }
    // Comes after the language is installed, so the complaint is translated, and before the window
    // is made, so a refused command line never shows one.
    if (const std::optional<UsageError> error = WindowUsageError(parser, options, parsed))
        return ShowUsageError(*error);

    // Declared after the application, so it is destroyed before it; Qt requires a QApplication to
    // exist for as long as there are widgets.
    TfrmMain frmMain;
    frmMain.show();
    QTextStream err(stderr);
    // The files are opened with the window already shown and before exec() starts the event loop.
    slc::OpenStartFiles(frmMain, parser.positionalArguments(), err);
    return application.exec();
#endif
}
