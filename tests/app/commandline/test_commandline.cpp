// The program run as a process, as a script runs it: the report without a window, the
// simulation, the exit statuses and what goes to each stream. The processes get no display
// and no QT_QPA_PLATFORM, so a window or a QApplication on those paths would fail them.
#include "platform/fakeinteraction.h"
#include "platform/maskedit.h"
#include "platform/modelcombobox.h"
#include "platform/spinedit.h"
#include "simulation/randomsource.h"
#include "app/window/umain.h"
#include "numeric/conversions.h"
#include "series/seriesvalues.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QLabel>
#include <QProcess>
#include <QPushButton>
#include <QTemporaryDir>
#include <gtest/gtest.h>
#include <functional>
#include <memory>
#include <string>

namespace {

// The path of the built program, a quoted string that the build passes in as a macro. Slucajnost
// starts it unless the caller names another program, as the test of the program copied alone into
// a folder does.
const QString Executable = QStringLiteral(SLUCAJNOST_EXECUTABLE);
// The working folder of the started processes, so that a bare name such as "ten.txt" is found
// there and comes back in the output just as it was given. The test process itself may run
// elsewhere, so its own reads put this folder before the name.
const QString DataFolder = QStringLiteral(SLUCAJNOST_TEST_DATA);

// What one finished process left behind. Slucajnost fills it by position, so the order of the
// members matters. The two texts are the raw bytes of the streams, with "\r\n" and any zero byte
// kept.
struct Outcome {
    // The statuses the tests expect: 0 when all was done, 1 when a file, a series or the window's
    // program failed, 2 when the command line itself was refused.
    int status;
    std::string out, err;
};

// Runs the program in the test data folder under `locale`, with `input` on its standard input.
Outcome Slucajnost(const QStringList &arguments, const QByteArray &input = {},
            const QString &locale = QStringLiteral("C"), const QString &program = Executable)
{
    // Begins with the test's own environment, so that search paths and the like still reach the
    // program; only what would change its behaviour is taken out or set below.
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    // The tests that build a TfrmMain in this process may themselves run with a platform chosen.
    // Passed on to the program, it would let a window open unseen on a path that must not need
    // one.
    for (const char *name : {"DISPLAY", "WAYLAND_DISPLAY", "QT_QPA_PLATFORM"})
        environment.remove(QString::fromLatin1(name));
    // LC_ALL outranks LANG and the single LC_ variables, so the decimal separator does not depend
    // on the machine. The cases under de_DE.UTF-8 need that locale installed.
    environment.insert(QStringLiteral("LC_ALL"), locale);
    // A runtime folder of the user's own, as a desktop session has: without one a window's
    // application warns on standard error.
    static const QTemporaryDir runtimeFolder;
    // QTemporaryDir makes a folder that only its owner can enter, as a runtime folder has to be.
    // It is static: the runs share it, and it is removed when the test program ends.
    environment.insert(QStringLiteral("XDG_RUNTIME_DIR"), runtimeFolder.path());
    // Nor does it read or write the user's own settings: a language chosen in the menu never
    // reaches a test.
    static const QTemporaryDir configFolder;
    // Shared by the runs of this test program as well, so a setting that one run stored there
    // would be found by the next. The tests that need a language other than the default give
    // --lang themselves.
    environment.insert(QStringLiteral("XDG_CONFIG_HOME"), configFolder.path());
    QProcess process;
    process.setProcessEnvironment(environment);
    process.setWorkingDirectory(DataFolder);
    // The arguments go over as a list with no shell between, so "sinus + TREND + sum" arrives as
    // one argument and an empty string still arrives as an argument.
    process.start(program, arguments);
    // EXPECT and not ASSERT, here and below: the ASSERT macros return without a value, which a
    // function that gives back an Outcome cannot do.
    EXPECT_TRUE(process.waitForStarted());
    process.write(input);
    // Tells the program that its input ends once the written bytes are sent. Without it a report
    // of "-" would wait for more until the time limit.
    process.closeWriteChannel();
    // The wait also sends the input and collects both streams as they come, so a long output
    // cannot block the program on a full pipe. The limit of a minute turns a hang into a failure.
    EXPECT_TRUE(process.waitForFinished(60000));
    // After a crash the exit code has no meaning, so a crash must not be taken for one of the
    // expected statuses.
    EXPECT_EQ(process.exitStatus(), QProcess::NormalExit);
    // Read only after the process ended, when the buffers hold the whole of both streams.
    return {process.exitCode(), process.readAllStandardOutput().toStdString(),
            process.readAllStandardError().toStdString()};
}

// Gives a file's bytes unchanged: without QIODevice::Text no "\r\n" is turned into "\n", which the
// comparisons of saved series depend on. A file that cannot be opened fails the test and yields an
// empty string, and the caller goes on.
std::string ReadFile(const QString &path)
{
    QFile file(path);
    EXPECT_TRUE(file.open(QIODevice::ReadOnly)) << path.toStdString();
    return file.readAll().toStdString();
}

// An expected output: the program's version stands in it as @VERSION@, so that a new version
// needs no new files.
std::string ExpectedOutput(const char *name)
{
    std::string text = ReadFile(DataFolder + "/../expected/" + name);
    // Each turn finds the first mark still left and replaces its 9 characters; the loop ends
    // because the version put in does not contain the mark. A file without the mark comes back as
    // it is.
    for (std::size_t at; (at = text.find("@VERSION@")) != std::string::npos;)
        text.replace(at, 9, SLUCAJNOST_VERSION);
    return text;
}

// The text output without each file's statistical report: the file's name, its eight lines and
// its moving average, file after file.
std::string Heads(std::string out)
{
    // The leading newline is the blank line above the title. Erasing from it leaves the newline
    // that ends the last label, so the expected texts end in "\n". The title is the Serbian one,
    // so English output passes through unchanged.
    const std::string title = "\nIzvestaj o slucajnosti vremenske serije\n";
    // The search goes on from the same position, because erasing has moved the next file's text up
    // to it.
    for (std::size_t at = out.find(title); at != std::string::npos; at = out.find(title, at)) {
        // The newline before the next "Fajl: " is kept, and it becomes the blank line between two
        // files. With no next file everything to the end goes.
        const std::size_t next = out.find("\nFajl: ", at);
        out.erase(at, next == std::string::npos ? std::string::npos : next - at);
    }
    return out;
}

// Asks the program for its usage instead of keeping a copy, so the tests of refused command lines
// compare with the text the program prints now. Without --lang it is the Serbian one.
std::string Usage()
{
    return Slucajnost({QStringLiteral("--help")}).out;
}

// The labels of two worked series, 1, 3, 2, 4, 3, 5 and 1, 2, ..., 10, up to the correlation.
const std::string SixLabels = "Obim uzorka (n): 6\n"
                              "Min: 1.00000    Max: 5.00000\n"
                              "Srednja vrednost serije: 3.00000\n"
                              "Test rasta, Rn = 0.654654\n"
                              "Trend: NE\n"
                              "Test tacaka zaokreta, Zn = 1.545330\n"
                              "Sezonska: NE\n";
// Rn counts rises: 9 of them, (9 - 4.5) / sqrt(11/12) = 4.70010. Zn counts turning points: none
// against 16/3 expected, (0 - 16/3) / sqrt(131/90) = -4.42063. The values keep six significant
// digits and are then padded to six decimals. Zn's size decides, not its sign, hence DA. In the
// series of six above, 3 rises give 0.5 / sqrt(7/12) = 0.654654 and 4 turning points give (4 -
// 8/3) / sqrt(67/90) = 1.54533, both under the 1.96 of the 5% level.
const std::string TenLabels = "Obim uzorka (n): 10\n"
                              "Min: 1.00000    Max: 10.00000\n"
                              "Srednja vrednost serije: 5.50000\n"
                              "Test rasta, Rn = 4.700100\n"
                              "Trend: Rastuci\n"
                              "Test tacaka zaokreta, Zn = -4.420630\n"
                              "Sezonska: DA\n";

TEST(CommandLineReport, EveryFileTestedGivesItsEightLinesAndStatusZero)
{
    // The lag has to be given: its default is 50, and a lag that is not below the number of
    // values, here 10, ends the run with an error.
    const Outcome outcome = Slucajnost({"--report", "--m", "1", "ten.txt"});
    EXPECT_EQ(Heads(outcome.out), "Fajl: ten.txt\n" + TenLabels
                               + "Test ciklicnih korelacija, Cm = 0.41176\n");
    // With no failure the error stream stays empty, so a script may take any text on it as a sign.
    EXPECT_EQ(outcome.err, "");
    EXPECT_EQ(outcome.status, 0);
}

// Under --lang en the same figures in English words: the usage, the report in each format (the
// keys of CSV and JSON as they are, their reasons in English) and the errors.
TEST(CommandLineLanguage, EnglishGivesTheSameFiguresInEnglishWords)
{
    const Outcome help = Slucajnost({"--lang", "en", "--help"});
    EXPECT_EQ(help.status, 0);
    EXPECT_EQ(help.out, ReadFile(DataFolder + "/../expected/usage_en.txt"));
    // The language may stand after the option it affects, and "sr" gives the same text as no
    // --lang at all.
    EXPECT_EQ(Slucajnost({"--help", "--lang", "sr"}).out, Usage());
    // rfind with position 0 can match only at the start, so this asks whether the text begins so;
    // the checks below use the same form.
    EXPECT_EQ(Usage().rfind("Upotreba:\n", 0), 0u);

    // The format changes the standard output alone. The errors and the status below are the same
    // for all three, so they are written once.
    const struct {
        const char *format, *expected;
    } cases[] = {{"text", "report_en.txt"}, {"csv", "report_en.csv"}, {"json", "report_en.json"}};
    for (const auto &c : cases) {
        SCOPED_TRACE(c.format);
        const Outcome outcome = Slucajnost({"--lang", "en", "--report", "--m", "1", "--k", "2", "--format",
                                            c.format, "six.txt", "constant.txt", "missing.txt"});
        EXPECT_EQ(outcome.out, ExpectedOutput(c.expected));
        // One line for each failed file, its name first, in the order of the command line. These
        // two messages read the same in Serbian; the translated words are in the reports.
        EXPECT_EQ(outcome.err, "constant.txt: Invalid floating point operation.\n"
                               "missing.txt: Cannot open file missing.txt.\n");
        // A single failed file is enough for status 1, even though six.txt was reported.
        EXPECT_EQ(outcome.status, 1);
    }
    // The JSON of both languages: the same keys and the same numbers everywhere.
    const auto json = [](const char *language) {
        // --m is left at 50 on purpose or not, the run of six values meets the same lag error in
        // both languages, so the comparison covers the entries for errors as well as the figures.
        return QJsonDocument::fromJson(QByteArray::fromStdString(
            Slucajnost({"--lang", language, "--report", "--format", "json", "six.txt", "constant.txt"}).out));
    };
    // Walks two JSON trees side by side. It is a std::function because a lambda held by auto could
    // not call itself, and it returns nothing because the ASSERT macros inside need that.
    const std::function<void(const QJsonValue &, const QJsonValue &, const QString &)> same =
        [&same](const QJsonValue &sr, const QJsonValue &en, const QString &where) {
            // The traces of the nested calls add up, so a failure deep in the tree shows its path,
            // the keys and array positions joined by "/".
            SCOPED_TRACE(where.toStdString());
            // Stops this branch at once when the types differ, since the steps below read both
            // sides as the type of the first. The other branches are still compared.
            ASSERT_EQ(sr.type(), en.type());
            if (sr.isObject()) {
                // QJsonObject gives its keys sorted, so the order in which they were written plays
                // no part.
                EXPECT_EQ(sr.toObject().keys(), en.toObject().keys());
                for (const QString &key : sr.toObject().keys())
                    same(sr.toObject()[key], en.toObject()[key], where + QLatin1Char('/') + key);
            } else if (sr.isArray()) {
                // The loop takes its bound from the first array, so the sizes must agree before
                // the second is indexed.
                ASSERT_EQ(sr.toArray().size(), en.toArray().size());
                for (qsizetype i = 0; i < sr.toArray().size(); ++i)
                    same(sr.toArray()[i], en.toArray()[i], where + QLatin1Char('/') + QString::number(i));
            } else if (!sr.isString()) {
                // Strings are passed over because they hold the translated words; numbers,
                // booleans and nulls have to be equal.
                EXPECT_EQ(sr, en);
            }
        };
    same(json("sr").object(), json("en").object(), QString());

    // The language itself is refused, so none was chosen and both the message and the usage come
    // in the default Serbian.
    const Outcome wrong = Slucajnost({"--lang", "de", "--report", "six.txt"});
    EXPECT_EQ(wrong.status, 2);
    EXPECT_EQ(wrong.err.rfind("slucajnost: vrednost opcije --lang nije sr ni en: 'de'\n\nUpotreba:\n", 0), 0u)
        << wrong.err;
    // Here the language is accepted and another check fails, so the message and the usage below it
    // are already in English.
    const Outcome english = Slucajnost({"--lang", "en", "--report"});
    EXPECT_EQ(english.status, 2);
    EXPECT_EQ(english.err.rfind("slucajnost: --report needs at least one file\n\nUsage:\n", 0), 0u)
        << english.err;
}

// A series, a series that stops the test run and a missing file, in each format; CSV and JSON
// under a locale with a decimal comma still write ".".
TEST(CommandLineReport, EachFormatGivesItsExpectedOutput)
{
    // The text report follows the locale's decimal separator, so it is compared under "C". The
    // other two formats must not follow it, which only a locale with a comma can show.
    const struct {
        const char *format, *expected, *locale;
    } cases[] = {
        {"text", "report.txt", "C"},
        {"csv", "report.csv", "de_DE.UTF-8"},
        {"json", "report.json", "de_DE.UTF-8"},
    };
    for (const auto &c : cases) {
        // The expected files hold the moving average too, which is why --k is given; the lag of 1
        // lets six.txt run to its end.
        const Outcome outcome = Slucajnost({"--report", "--m", "1", "--k", "2", "--format", c.format,
                                            "six.txt", "constant.txt", "missing.txt"},
                                           {}, QLatin1String(c.locale));
        EXPECT_EQ(outcome.out, ExpectedOutput(c.expected)) << c.format;
        EXPECT_EQ(outcome.err, "constant.txt: Invalid floating point operation.\n"
                               "missing.txt: Cannot open file missing.txt.\n");
        EXPECT_EQ(outcome.status, 1);
    }
}

// --tests chooses the sections (the settings always come, and say which were chosen); a name
// that is no section's key is a usage error. The figures are those of the full report.
TEST(CommandLineReport, TestsChoosesTheSections)
{
    // The sections are asked for in the opposite order to the one they come out in: the report
    // keeps its own order, the summary, the settings and then the test.
    const Outcome chosen = Slucajnost({"--report", "--tests", "cox_stuart,summary", "--format", "csv", "six.txt"});
    // The pairs lie 3 apart in 1, 3, 2, 4, 3, 5: (1, 4) and (2, 5) rise and (3, 3) is a tie. So
    // there are 2 pairs, both positive, with an expected count of 2/2 = 1 and a variance of 2/4 =
    // 0.5. P(X >= 2) = 1/4 is p_increasing and P(X <= 2) = 1 is p_decreasing. With one test in the
    // summary Holm's p is the plain p. The list of tests is quoted because it holds a comma.
    EXPECT_EQ(chosen.out, "file,test,name,value,reason\n"
                          "six.txt,summary,test_1,cox_stuart,\n"
                          "six.txt,summary,name_1,Cox-Stuart,\n"
                          "six.txt,summary,detects_1,trend,\n"
                          "six.txt,summary,statistic_name_1,pozitivnih,\n"
                          "six.txt,summary,statistic_1,2,\n"
                          "six.txt,summary,p_1,0.5,\n"
                          "six.txt,summary,decision_1,ne odbacuje se,\n"
                          "six.txt,summary,holm_p_1,0.5,\n"
                          "six.txt,summary,holm_decision_1,ne odbacuje se,\n"
                          "six.txt,settings,alpha_rise,05,\n"
                          "six.txt,settings,alpha_turning,05,\n"
                          "six.txt,settings,m,50,\n"
                          "six.txt,settings,k,50,\n"
                          "six.txt,settings,test_rise,true,\n"
                          "six.txt,settings,test_turning_points,true,\n"
                          "six.txt,settings,test_cyclic,true,\n"
                          "six.txt,settings,alpha_summary,0.05,\n"
                          "six.txt,settings,tests,\"cox_stuart,summary\",\n"
                          "six.txt,cox_stuart,n,6,\n"
                          "six.txt,cox_stuart,shift,3,\n"
                          "six.txt,cox_stuart,pairs,2,\n"
                          "six.txt,cox_stuart,ties,1,\n"
                          "six.txt,cox_stuart,positive,2,\n"
                          "six.txt,cox_stuart,expected,1,\n"
                          "six.txt,cox_stuart,variance,0.5,\n"
                          "six.txt,cox_stuart,p_two_sided,0.5,\n"     // 2 * P(X >= 2), X ~ B(2, 1/2)
                          "six.txt,cox_stuart,p_decreasing,1,\n"
                          "six.txt,cox_stuart,p_increasing,0.25,\n");
    EXPECT_EQ(chosen.err, "");
    // The lag is still 50 for a series of six, yet nothing fails, since no chosen section uses it.
    EXPECT_EQ(chosen.status, 0);

    // "window": the main window's labels and figures, as without the battery.
    const Outcome window = Slucajnost({"--report", "--m", "1", "--tests", "window", "ten.txt"});
    EXPECT_EQ(Heads(window.out), "Fajl: ten.txt\n" + TenLabels + "Test ciklicnih korelacija, Cm = 0.41176\n");
    // The newlines around a title keep a mention of the same words inside a line from matching.
    // The last title is given only by its beginning.
    for (const char *absent : {"\nPregled\n", "\nBDS test nezavisnosti\n", "\nTest nizova oko medijane"})
        EXPECT_EQ(window.out.find(absent), std::string::npos) << absent;
    // The window's choice still has the autocorrelation section, so it is more than the labels
    // alone.
    EXPECT_NE(window.out.find("\nAutokorelacija\n"), std::string::npos);

    // The first name is a real section, so the message has to pick out the one name that is wrong.
    const Outcome wrong = Slucajnost({"--report", "--tests", "rise,bogus", "six.txt"});
    EXPECT_EQ(wrong.status, 2);
    // The names are checked before any file is worked on, so no part of a report comes out first.
    EXPECT_EQ(wrong.out, "");
    // Only the first line is compared; what follows it on the error stream is not looked at here.
    EXPECT_EQ(wrong.err.substr(0, wrong.err.find('\n')),
              "slucajnost: nepoznat deo izvestaja u opciji --tests: 'bogus'");
}

// "--tests summary" alone computes every test and shows only the summary (and the settings that
// come always): its rows are the full report's, in each format; JSON's summary is an array, also
// when no chosen test has a row in it.
TEST(CommandLineReport, TheSummaryAloneSummarisesEveryTestInEachFormat)
{
    // The common arguments of the full report. The lists built from it below add their own --tests
    // or --format at the end, after the file, where options are taken as well.
    const QStringList full = {"--report", "--m", "1", "six.txt"};
    const QStringList alone = full + QStringList{"--tests", "summary"};
    // The text's block from its title to the blank line after it.
    const auto block = [](const std::string &out, const std::string &title) {
        // The block starts at the newline before the title, and the search for the blank line
        // begins one character later. A title that is not found gives an empty string.
        const std::size_t begin = out.find("\n" + title + "\n");
        return begin == std::string::npos ? std::string() : out.substr(begin, out.find("\n\n", begin + 1) - begin);
    };
    const Outcome text = Slucajnost(alone);
    EXPECT_EQ(text.status, 0) << text.err;
    const std::string summary = block(text.out, "Pregled");
    EXPECT_EQ(summary, block(Slucajnost(full).out, "Pregled"));
    // Two blocks that were both absent would be equal too. This shows that the summary is there
    // and reaches its tenth row, a test that was not asked for by name.
    EXPECT_NE(summary.find("\n  10    bds "), std::string::npos) << summary;
    for (const char *absent : {"\nSerija\n", "\nBDS test nezavisnosti\n", "Obim uzorka (n)"})
        EXPECT_EQ(text.out.find(absent), std::string::npos) << absent;

    // CSV: the full report's summary rows, then its settings but the sections chosen.
    const auto rows = [](const std::string &out, const std::string &section) {
        // Gathers the lines of one section of six.txt, each with its newline, in the order they
        // stand.
        std::string lines;
        // The prefix compared is "six.txt," of 8 characters, the section and one comma, hence 9
        // plus the section's length. The comma after it keeps a section from matching a longer
        // name that begins alike.
        for (std::size_t at = 0, end; (end = out.find('\n', at)) != std::string::npos; at = end + 1)
            if (out.compare(at, 9 + section.size(), "six.txt," + section + ",") == 0)
                lines += out.substr(at, end + 1 - at);
        return lines;
    };
    const std::string fullCsv = Slucajnost(full + QStringList{"--format", "csv"}).out;
    const Outcome csv = Slucajnost(alone + QStringList{"--format", "csv"});
    std::string settings = rows(fullCsv, "settings");
    // "tests,all" is 9 characters long. It is the one setting in which the two reports may differ;
    // were it missing, replace would throw and fail the test.
    settings.replace(settings.find("tests,all"), 9, "tests,summary");
    // Makes sure that the comparison below does not hold merely because no row was found.
    EXPECT_FALSE(rows(fullCsv, "summary").empty());
    EXPECT_EQ(csv.out, "file,test,name,value,reason\n" + rows(fullCsv, "summary") + settings);

    const auto object = [](const std::string &out) {
        // Takes the record of the first file. Anything that cannot be parsed or is not there turns
        // into an empty object, which the checks on the size and the keys then refuse.
        return QJsonDocument::fromJson(QByteArray::fromStdString(out)).object()
            .value(QStringLiteral("files")).toArray().at(0).toObject();
    };
    const QJsonObject fullJson = object(Slucajnost(full + QStringList{"--format", "json"}).out);
    const QJsonObject json = object(Slucajnost(alone + QStringList{"--format", "json"}).out);
    // One row for each of ten tests, as in the text, where "bds" is number 10.
    EXPECT_EQ(json.value(QStringLiteral("summary")).toArray().size(), 10);
    EXPECT_EQ(json.value(QStringLiteral("summary")), fullJson.value(QStringLiteral("summary")));
    // The whole set of keys, in sorted order: a section that came along uninvited would add a key
    // here.
    EXPECT_EQ(json.keys(), (QStringList{"errors", "file", "meta", "settings", "summary"}));

    // "series" is a section but no test, so nothing fills the summary. The comparison is with an
    // empty array, because a missing key would give an undefined value instead.
    const QJsonObject none = object(Slucajnost(full + QStringList{"--tests", "series,summary", "--format", "json"}).out);
    EXPECT_EQ(none.value(QStringLiteral("summary")), QJsonValue(QJsonArray()));
    // The settings tell the lag that was given even when no chosen section uses it.
    EXPECT_EQ(none.value(QStringLiteral("settings")).toObject().value(QStringLiteral("m")), QJsonValue(1));
}

TEST(CommandLineReport, AFailedRunShowsTheLabelsBeforeItAndItsErrorAndTheOthersGoOn)
{
    // The option stands between the files and still holds for six.txt before it: the command line
    // is read in full before the first file is taken.
    const Outcome outcome =
        Slucajnost({"--report", "six.txt", "missing.txt", "constant.txt", "--m", "1", "sixty.txt"});
    // missing.txt fails before any label, so only its heading is shown. constant.txt gets as far
    // as the correlation: no rise in five values gives (0 - 2) / sqrt(6/12) = -2.82843,
    // "Opadajuci", and no turning point gives -2 / sqrt(51/90) = -2.65684. Its correlation line is
    // left empty, and with the blank line between files that makes two.
    EXPECT_EQ(Heads(outcome.out), "Fajl: six.txt\n" + SixLabels
                               + "Test ciklicnih korelacija, Cm = -0.54380\n"
                                 "\n"
                                 "Fajl: missing.txt\n"
                                 "\n"
                                 "Fajl: constant.txt\n"
                                 "Obim uzorka (n): 5\n"
                                 "Min: 2.00000    Max: 2.00000\n"
                                 "Srednja vrednost serije: 2.00000\n"
                                 "Test rasta, Rn = -2.828430\n"
                                 "Trend: Opadajuci\n"
                                 "Test tacaka zaokreta, Zn = -2.656840\n"
                                 "Sezonska: DA\n"
                                 "\n"
                                 "\n"
                                 "Fajl: sixty.txt\n"
                                 "Obim uzorka (n): 60\n"
                                 "Min: 0.00000    Max: 10.00000\n"
                                 "Srednja vrednost serije: 4.95170\n"
                                 "Test rasta, Rn = 3.770030\n"
                                 "Trend: Rastuci\n"
                                 "Test tacaka zaokreta, Zn = 1.036390\n"
                                 "Sezonska: NE\n"
                                 "Test ciklicnih korelacija, Cm = -0.39161\n");
    // The errors come in the order of the files, each under its file's name, so they can be
    // matched with the report on the other stream.
    EXPECT_EQ(outcome.err, "missing.txt: Cannot open file missing.txt.\n"
                           "constant.txt: Invalid floating point operation.\n");
    EXPECT_EQ(outcome.status, 1);

    // The lag not below n stops the run at the correlation, as in the window.
    const Outcome six = Slucajnost({"--report", "six.txt"});
    // The empty line at the end is the place of the correlation that was not reached.
    EXPECT_EQ(Heads(six.out), "Fajl: six.txt\n" + SixLabels + "\n");
    // The 6 in the message is the first index past a list of six values, which are numbered from 0
    // to 5; it is not the lag, which is 50.
    EXPECT_EQ(six.err, "six.txt: List index out of bounds (6)\n");
    EXPECT_EQ(six.status, 1);
}

TEST(CommandLineReport, StandardInputIsReadForADash)
{
    // The heading keeps the "-" in place of a name. The expected text is the one for ten.txt, so
    // the way the values arrive changes nothing else.
    const Outcome outcome =
        Slucajnost({"--report", "--m", "1", "-"}, QByteArray::fromStdString(ReadFile(DataFolder + "/ten.txt")));
    EXPECT_EQ(Heads(outcome.out), "Fajl: -\n" + TenLabels + "Test ciklicnih korelacija, Cm = 0.41176\n");
    EXPECT_EQ(outcome.status, 0);

    // The first line, here an empty one, is taken as the header and 1 is read as a value. The "x"
    // then fails the reading, so no label follows the heading.
    const Outcome bad = Slucajnost({"--report", "-"}, "\r\n1\r\nx\r\n");
    EXPECT_EQ(Heads(bad.out), "Fajl: -\n");
    EXPECT_EQ(bad.err, "-: 'x' is not a valid floating point value.\n");
    EXPECT_EQ(bad.status, 1);
}

TEST(CommandLineReport, MovingAverageFollowsTheLabels)
{
    const Outcome outcome = Slucajnost({"--report", "--k", "2", "--m", "1", "six.txt", "ten.txt"});
    // With k = 2 a mean covers 5 values, so of the indices 0 to 5 only 2 and 3 have one: 1 + 3 + 2
    // + 4 + 3 = 13 and 3 + 2 + 4 + 3 + 5 = 17, each over 5. Ten values have means at 2 to 7, the
    // first being that of 1 to 5.
    EXPECT_EQ(Heads(outcome.out), "Fajl: six.txt\n" + SixLabels
                               + "Test ciklicnih korelacija, Cm = -0.54380\n"
                                 "Pokretna sredina, k = 2\n"
                                 "2\t2.59999999999854\n"   // 13/5 as a Real6
                                 "3\t3.40000000000146\n"   // 17/5
                                 "\n"
                                 "Fajl: ten.txt\n" + TenLabels
                               + "Test ciklicnih korelacija, Cm = 0.41176\n"
                                 "Pokretna sredina, k = 2\n"
                                 "2\t3\n3\t4\n4\t5\n5\t6\n6\t7\n7\t8\n");
    EXPECT_EQ(outcome.status, 0);

    // A window wider than the series: the heading, no points, and the store's error.
    const Outcome wide = Slucajnost({"--report", "--k", "3", "--m", "1", "six.txt"});
    // k = 3 needs 7 values and the series has 6. The correlation before it is already out, so the
    // labels stand complete.
    EXPECT_EQ(Heads(wide.out), "Fajl: six.txt\n" + SixLabels
                            + "Test ciklicnih korelacija, Cm = -0.54380\n"
                              "Pokretna sredina, k = 3\n");
    EXPECT_EQ(wide.err, "six.txt: List index out of bounds (6)\n");
    EXPECT_EQ(wide.status, 1);
}

TEST(CommandLineReport, TextFollowsTheLocalesSeparatorForReadingAndWriting)
{
    // k = 29 covers 59 of the 60 values, which leaves means at the indices 29 and 30 only and
    // keeps the expected text short.
    const Outcome comma = Slucajnost({"--report", "--k", "29", "comma.txt", "sixty.txt"}, {},
                              QStringLiteral("de_DE.UTF-8"));
    // The least, the greatest and the mean value are each 3 below those of sixty.txt in the other
    // tests, while Rn, Zn and Cm are the same. Rises and turning points depend on comparisons
    // between values, which a constant shift leaves alone.
    EXPECT_EQ(Heads(comma.out), "Fajl: comma.txt\n"
                         "Obim uzorka (n): 60\n"
                         "Min: -3,00000    Max: 7,00000\n"
                         "Srednja vrednost serije: 1,95170\n"
                         "Test rasta, Rn = 3,770030\n"
                         "Trend: Rastuci\n"
                         "Test tacaka zaokreta, Zn = 1,036390\n"
                         "Sezonska: NE\n"
                         "Test ciklicnih korelacija, Cm = -0,31605\n"
                         "Pokretna sredina, k = 29\n"
                         "29\t1,93050847457198\n"
                         "30\t2,03559322033834\n"
                         "\n"
                         "Fajl: sixty.txt\n");
    // sixty.txt is written with points, which the comma locale does not read as numbers. It fails
    // on reading and only its heading appears above.
    EXPECT_EQ(comma.err, "sixty.txt: '3.7' is not a valid floating point value.\n");
    EXPECT_EQ(comma.status, 1);
}

TEST(CommandLineReport, AlphaFieldsDecideTheVerdictsAsTheWindowsDo)
{
    // Zn = 1.036390 is significant at alpha 0.50 only, Rn = 3.770030 at every alpha but 0.
    const Outcome outcome =
        Slucajnost({"--report", "--alpha-rise", "00", "--alpha-turning", "50", "sixty.txt"});
    // The figures are those of the default settings; only the two verdicts turn over. At "00" even
    // 3.77 is no trend. At "50" the two-sided bound is about 0.674, which 1.036 passes, though it
    // stays under the 1.96 of "05".
    EXPECT_EQ(Heads(outcome.out), "Fajl: sixty.txt\n"
                           "Obim uzorka (n): 60\n"
                           "Min: 0.00000    Max: 10.00000\n"
                           "Srednja vrednost serije: 4.95170\n"
                           "Test rasta, Rn = 3.770030\n"
                           "Trend: NE\n"
                           "Test tacaka zaokreta, Zn = 1.036390\n"
                           "Sezonska: DA\n"
                           "Test ciklicnih korelacija, Cm = -0.31605\n");
    EXPECT_EQ(outcome.status, 0);
}

// The same files and settings in the window, "Testiraj" pressed with all three tests ticked.
TEST(CommandLineReport, LinesEqualTheWindowsLabels)
{
    // Stands in for the user: it answers the file dialogs from queued names and collects the error
    // messages. It is declared before the windows, so it outlives each of them.
    slc::FakeInteraction user;
    // The settings are kept as texts because the same characters go both on the command line and
    // into the window's fields. Two of the cases, six.txt with the lag 50 and constant.txt, end in
    // an error, so the comparison covers that too.
    const struct {
        const char *file, *m, *alphaRise, *alphaTurning;
    } cases[] = {
        {"sixty.txt", "50", "05", "05"}, {"sixty.txt", "7", "00", "50"}, {"ten.txt", "1", "05", "05"},
        {"six.txt", "50", "99", "01"},   {"constant.txt", "1", "05", "05"},
    };
    for (const auto &c : cases) {
        const Outcome outcome = Slucajnost({"--report", "--m", c.m, "--alpha-rise", c.alphaRise,
                                     "--alpha-turning", c.alphaTurning, c.file});
        // A new window for each case, so that no label or setting of the case before can stay.
        TfrmMain window;
        // Queued before the click, since pressing the button asks for the name at once. The path
        // is a full one, because the window runs in this process and not in the data folder.
        user.openFileNames.push_back(DataFolder + QLatin1Char('/') + QLatin1String(c.file));
        window.btnLoad->click();
        // This field takes the lag, which the command line calls --m; it is not the --k of the
        // moving average.
        window.medtK->SetText(QLatin1String(c.m));
        window.medtAlfaR->SetText(QLatin1String(c.alphaRise));
        window.medtAlfaZ->SetText(QLatin1String(c.alphaTurning));
        window.btnTestiraj->click();
        // The window has no such heading, so it is added here to match the report.
        std::string lines = "Fajl: " + std::string(c.file) + "\n";
        // The labels come in the order of the report's lines. A label left empty by a stopped run
        // gives an empty line, just as the report has one.
        for (QLabel *label : window.ResultLabels())
            lines += label->text().toStdString() + "\n";
        EXPECT_EQ(Heads(outcome.out), lines) << c.file << " m = " << c.m;
        std::string errors;
        // The window shows the bare message, and the report puts the file's name before it.
        for (const QString &error : user.Errors())
            errors += std::string(c.file) + ": " + error.toStdString() + "\n";
        EXPECT_EQ(outcome.err, errors) << c.file;
        // Takes away the errors and any queued answers, so that the next case begins with nothing
        // left over.
        user.Clear();
    }
}

// The values a report read, from the moving average of k = 0 (each value its own mean), as
// "index<TAB>text" lines.
std::string ReadValues(const std::string &out)
{
    const std::string heading = "Pokretna sredina, k = 0\n";
    // Finds the first such heading in the output. With several files it is that of the first file
    // that got as far as its moving average; with none the result is empty.
    const std::size_t begin = out.find(heading);
    if (begin == std::string::npos)
        return {};
    const std::size_t first = begin + heading.size();
    // Goes up to the blank line after the points and keeps the newline of the last point. When no
    // blank line follows, the count runs past the end and substr simply stops there.
    return out.substr(first, out.find("\n\n", first) - first + 1);
}

// The same lines for the texts as the editor's cells read them.
std::string ValueLines(const std::vector<std::string> &texts)
{
    // The texts pass through the same conversions as the values of a report, so the expected lines
    // carry the same rounding and no digits need to be worked out by hand.
    std::string lines;
    for (std::size_t i = 0; i < texts.size(); ++i)
        lines += std::to_string(i) + '\t' + slc::ValueToText(slc::SeriesValue(texts[i])) + '\n';
    return lines;
}

// kurs.csv: ';' parts the fields, ',' is the decimal mark, the newest date is first and the
// fourth row's rate is "n/a".
TEST(CommandLineReport, AColumnOfATableIsReadAndWhatWasDetectedIsToldOnTheErrorStream)
{
    // The part of the line that the cases on column 2 share; those that turn the series round add
    // their own ending. Row numbers count the header as row 1.
    const std::string detected = "kurs.csv: kolona 2 \"Kurs\"; razdvajac \";\"; kodiranje UTF-8; "
                                 "decimalni znak \",\"; zaglavlje: da; uvezeno 5 vrednosti; "
                                 "preskocen 1 red: 4; datumi u koloni 1 \"Datum\" idu od najnovijeg";
    // Written with points, as SeriesValue is given them here, while the file has commas. The row
    // with "n/a" has no entry, so there are five.
    const std::vector<std::string> rates = {"117.21", "117.18", "117.20", "117.15", "117.13"};
    const std::vector<std::string> ratesOldestFirst(rates.rbegin(), rates.rend());
    // Without --order the file's order stays, though the dates are seen to run backwards; "auto"
    // turns it because of them and "reverse" turns it in any case. "kurs" finds "Kurs", so letter
    // case does not count. Options that say what would be detected anyway change nothing in the
    // line. The third column has all six numbers, so no row is skipped there.
    const struct {
        QStringList arguments;
        std::string err;
        std::vector<std::string> values;
    } cases[] = {
        {{"--column", "2"}, detected + "\n", rates},
        {{"--column", "Kurs", "--order", "auto"}, detected + "; redosled obrnut\n", ratesOldestFirst},
        {{"--column", "kurs", "--order", "reverse"}, detected + "; redosled obrnut\n", ratesOldestFirst},
        {{"--column", "3", "--delimiter", ";", "--decimal", ",", "--header", "yes", "--order", "auto"},
         "kurs.csv: kolona 3 \"Promena\"; razdvajac \";\"; kodiranje UTF-8; decimalni znak \",\"; "
         "zaglavlje: da; uvezeno 6 vrednosti; datumi u koloni 1 \"Datum\" idu od najnovijeg; "
         "redosled obrnut\n",
         {"-0.01", "0.02", "0.05", "0", "-0.02", "0.03"}},
        {{"--column", "2", "--missing", "skip", "--order", "file"}, detected + "\n", rates},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.arguments.join(QLatin1Char(' ')).toStdString());
        // k = 0 makes the report print the values it read, and the lag of 1 keeps the correlation
        // from failing on so short a series.
        const Outcome outcome =
            Slucajnost(QStringList{"--report", "--m", "1", "--k", "0"} + c.arguments + QStringList{"kurs.csv"});
        EXPECT_EQ(outcome.err, c.err);
        // A skipped row and the line about the import are notices, not failures, although they go
        // to the error stream.
        EXPECT_EQ(outcome.status, 0);
        EXPECT_EQ(ReadValues(outcome.out), ValueLines(c.values));
    }
}

TEST(CommandLineReport, AFailedImportNamesTheRowAndTheOtherFilesGoOn)
{
    // The import options hold for both sources. The first has an "n/a" that "fail" does not pass
    // over; the second, from the standard input, has only numbers under a header of words.
    const Outcome outcome = Slucajnost({"--report", "--m", "1", "--k", "0", "--column", "2",
                                        "--missing", "fail", "kurs.csv", "-"},
                                       "x;y\n1;2,5\n2;3,5\n");
    EXPECT_EQ(outcome.err, "kurs.csv: Red 4, kolona \"Kurs\": \"n/a\" nije broj.\n"
                           "-: kolona 2 \"y\"; razdvajac \";\"; kodiranje UTF-8; decimalni znak \",\"; "
                           "zaglavlje: da; uvezeno 2 vrednosti\n");
    // The error of the first file decides the status, even though the second was imported and
    // reported.
    EXPECT_EQ(outcome.status, 1);
    EXPECT_NE(outcome.out.find("Fajl: kurs.csv\n\nFajl: -\n"), std::string::npos) << outcome.out;
    // kurs.csv has only a heading in the output, so the first moving average found is that of the
    // standard input.
    EXPECT_EQ(ReadValues(outcome.out), ValueLines({"2.5", "3.5"}));

    // A number of a column that is all digits is the header's name after "name:".
    const Outcome named = Slucajnost({"--report", "--m", "1", "--k", "0", "--column", "name:2",
                                      "--header", "yes", "-"},
                                     "1,2\n5,6\n7,8\n");
    // --header yes makes the line "1,2" a pair of names, so the column called "2" holds 6 and 8.
    // Without "name:" the 2 would have been taken as a position.
    EXPECT_EQ(named.status, 0) << named.err;
    EXPECT_EQ(ReadValues(named.out), ValueLines({"6", "8"}));
    const Outcome missing = Slucajnost({"--report", "--column", "name:2", "kurs.csv"});
    // The table does have a second column, but after "name:" only the names are searched.
    EXPECT_EQ(missing.err, "kurs.csv: Kolona \"2\" ne postoji.\n");
    EXPECT_EQ(missing.status, 1);
}

// The import chooses as a person would. mixed.csv (written by hand as R's write.csv2 writes a
// series whose time column kept its points) parts its fields with ';', writes its values with a
// decimal comma, some of them, such as "1,444", readable either way, one with a point ("1.37"),
// and has a column of half years ("1871.5"); godine.csv has a column of years first;
// notes_first.xlsx (tests/series/data/make_notes_first.py) has a sheet of notes first.
TEST(CommandLineReport, TheImportPresetsTheColumnTheSheetAndTheColumnsOwnDecimalMark)
{
    // Relative to the data folder, where the program works. The messages repeat the path as it was
    // given, so it also begins the expected lines.
    const std::string notes = "../../../series/data/notes_first.xlsx";
    const std::vector<std::string> mixed = {"1.12", "1.444", "0.963", "1.21", "1.16", "1.16", "0.813", "1.23", "1.14"};
    // The point in "1.37" does not fit the decimal mark chosen for the column, so that row, number
    // 10 with the header as 1, is skipped. The two counts at the end show on what the choice
    // rested: 9 cells against 1.
    const std::string mixedLine = "mixed.csv: kolona 2 \"vrednost\"; razdvajac \";\"; kodiranje UTF-8; "
                                  "decimalni znak \",\"; zaglavlje: da; uvezeno 9 vrednosti; preskocen 1 red: 10; "
                                  "decimalni zarez u 9 celija, decimalna tacka u 1 celiji\n";
    const std::vector<std::string> rates = {"121.6", "123.5", "118.5", "118.2", "117.6", "117.6", "117.6", "117.3", "117.2"};
    // A workbook has no delimiter and no encoding to tell, so the line names the sheet instead. It
    // is the second one that was chosen, although no --sheet was given.
    const std::string notesLine = notes + ": list 2 \"Podaci\"; kolona 2 \"Kurs\"; decimalni znak \".\"; "
                                          "zaglavlje: da; uvezeno 9 vrednosti\n";
    // With a decimal point asked for, the comma can only part thousands: "1,444" becomes 1444, and
    // "1.37" is now read. A comma followed by two digits is no such group, so the rows 2, 5, 7 and
    // 11, which are 1.12, 1.21, 1.16 and 1.14 in the list above, are skipped. Six values and four
    // skipped rows make up the ten.
    const struct {
        QStringList arguments;
        std::string err;
        std::vector<std::string> values;
    } cases[] = {
        {{"--column", "auto", "mixed.csv"}, mixedLine, mixed},
        {{"--column", "2", "mixed.csv"}, mixedLine, mixed},
        // A decimal point asked for: each cell read so is told, and the commas it skips.
        {{"--column", "vrednost", "--decimal", ".", "mixed.csv"},
         "mixed.csv: kolona 2 \"vrednost\"; razdvajac \";\"; kodiranje UTF-8; decimalni znak \".\"; "
         "zaglavlje: da; uvezeno 6 vrednosti; preskoceno 4 reda: 2, 5, 7, 11; "
         "decimalna tacka u 6 celija, decimalni zarez u 4 celije\n",
         {"1444", "963", "1160", "813", "1230", "1.37"}},
        {{"--column", "auto", "godine.csv"},
         "godine.csv: kolona 2 \"protok\"; razdvajac \",\"; kodiranje UTF-8; decimalni znak \".\"; "
         "zaglavlje: da; uvezeno 8 vrednosti\n",
         {"1120", "1160", "963", "1210", "1160", "1160", "813", "1230"}},
        {{"--column", "auto", QString::fromStdString(notes)}, notesLine, rates},
        {{"--column", "2", QString::fromStdString(notes)}, notesLine, rates},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.arguments.join(QLatin1Char(' ')).toStdString());
        const Outcome outcome = Slucajnost(QStringList{"--report", "--m", "1", "--k", "0"} + c.arguments);
        EXPECT_EQ(outcome.err, c.err);
        EXPECT_EQ(outcome.status, 0);
        // The standard output is searched for the values as well, since the line about the import
        // tells only how many there were.
        EXPECT_EQ(ReadValues(outcome.out), ValueLines(c.values));
    }

    // The notes asked for by number: one value, in the singular.
    const Outcome first = Slucajnost({"--report", "--m", "1", "--k", "0", "--column", "2", "--sheet", "1",
                                      QString::fromStdString(notes)});
    // Only the first line is compared. A series of one value is too short for the lag of 1, so the
    // report may add an error after it.
    EXPECT_EQ(first.err.substr(0, first.err.find('\n') + 1),
              notes + ": list 1 \"Opis\"; kolona 2; decimalni znak \".\"; zaglavlje: ne; "
                      "uvezena 1 vrednost; preskoceno 3 reda: 1, 2, 4\n");
    // In English each count finds its own word.
    const Outcome english = Slucajnost({"--report", "--lang", "en", "--m", "1", "--k", "0", "--column", "auto", "mixed.csv"});
    // 9 takes "values" and "cells" while 1 takes "row" and "cell", all in one line.
    EXPECT_EQ(english.err, "mixed.csv: column 2 \"vrednost\"; delimiter \";\"; encoding UTF-8; decimal separator \",\"; "
                           "header: yes; imported 9 values; skipped 1 row: 10; decimal comma in 9 cells, decimal point in 1 cell\n");
    // A column past the last one says how many there are, in the form the count takes.
    const Outcome past = Slucajnost({"--report", "--column", "3", "godine.csv"});
    // The count of columns, 2, takes the form "kolone".
    EXPECT_EQ(past.err, "godine.csv: Kolona 3 ne postoji; tabela ima 2 kolone.\n");
    EXPECT_EQ(past.status, 1);
}

// Files worked on at once are written as one job writes them, byte for byte on each stream:
// a long series first, so that the short ones after it are done before it; a missing file and a
// series that stops the run in the middle; the standard input twice (the second "-" finds it at
// its end, as one job finds it); more files than the jobs keep ahead of the one being written.
TEST(CommandLineReport, SeveralJobsWriteWhatOneJobWrites)
{
    const QTemporaryDir folder;
    const QString longSeries = folder.filePath(QStringLiteral("long.txt"));
    // 20000 is the largest size --n accepts. The seed makes the series the same each time, and
    // ASSERT stops here because the runs below need the file.
    ASSERT_EQ(Slucajnost({"--simulate", "Slucajna", "--n", "20000", "--seed", "3", "--output", longSeries}).status, 0);
    // Names come more than once on purpose: the output must follow the places on the command line,
    // not the names.
    QStringList files = {longSeries, "six.txt", "ten.txt", "missing.txt", "-", "constant.txt",
                         "comma.txt", longSeries, "-"};
    // Brings the list to 21 files, far more than the four jobs can hold at once.
    for (int i = 0; i < 4; ++i)
        files << "sixty.txt" << "ten.txt" << "six.txt";
    const QByteArray input = QByteArray::fromStdString(ReadFile(DataFolder + "/ten.txt"));
    // The options are varied so that each format is written by several jobs, with both separators,
    // with chosen sections and with an import.
    const struct {
        const char *locale;
        QStringList options;
    } cases[] = {
        {"C", {"--m", "1", "--k", "3"}},
        {"de_DE.UTF-8", {"--k", "2", "--tests", "window,runs"}},
        {"de_DE.UTF-8", {"--m", "1", "--k", "2", "--format", "csv"}},
        {"C", {"--m", "1", "--format", "json"}},
        {"C", {"--m", "1", "--k", "0", "--column", "1", "--format", "csv"}},
        // The translation looked up on every thread at once.
        {"de_DE.UTF-8", {"--lang", "en", "--m", "1", "--k", "2", "--format", "csv"}},
        {"C", {"--lang", "en", "--m", "1", "--k", "2"}},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.options.join(QLatin1Char(' ')).toStdString() + " under " + c.locale);
        const QStringList arguments = QStringList{"--report"} + c.options + files;
        // The two runs differ in --jobs alone and each gets the whole input anew, so any
        // difference between them comes from the jobs.
        const Outcome one = Slucajnost(QStringList{"--jobs", "1"} + arguments, input, QLatin1String(c.locale));
        const Outcome four = Slucajnost(QStringList{"--jobs", "4"} + arguments, input, QLatin1String(c.locale));
        EXPECT_EQ(four.out, one.out);
        EXPECT_EQ(four.err, one.err);
        EXPECT_EQ(four.status, one.status);
        // The missing file makes the status 1. A 2 would mean that both runs refused the command
        // line and agreed on that only.
        EXPECT_EQ(one.status, 1);
        EXPECT_NE(one.err.find("missing.txt: Cannot open file missing.txt.\n"), std::string::npos) << one.err;
        // Each file's output comes whole and in order: one heading or record per file.
        if (c.options.contains("json")) {
            const QJsonArray written = QJsonDocument::fromJson(QByteArray::fromStdString(one.out))
                                           .object().value(QStringLiteral("files")).toArray();
            // The loop indexes the records by the files' positions, so a lost or doubled record
            // has to stop the check first.
            ASSERT_EQ(written.size(), files.size());
            // The record keeps the name as it was given, "-" included, so equal positions prove
            // the order.
            for (qsizetype i = 0; i < files.size(); ++i)
                EXPECT_EQ(written[i].toObject().value(QStringLiteral("file")).toString(), files[i]);
        } else if (!c.options.contains("csv")) {
            // The search moves forward only, so a heading that came too early is not found and the
            // order is checked along with the presence.
            std::size_t at = 0;
            for (const QString &file : files) {
                const std::string heading = c.options.contains("en") ? "File: " : "Fajl: ";
                at = one.out.find(heading + file.toStdString() + "\n", at);
                ASSERT_NE(at, std::string::npos) << file.toStdString();
                // Steps past the start of the heading just found; otherwise a repeated file could
                // match the same heading twice.
                ++at;
            }
        }
    }

    // The first "-" had the input: ten's labels follow its heading.
    const Outcome dashes = Slucajnost({"--report", "--jobs", "3", "--m", "1", "-", "six.txt", "-"}, input);
    // "Fajl: -\n" is 8 characters, so the cut ends exactly after the labels and what the later
    // files wrote does not matter.
    EXPECT_EQ(Heads(dashes.out).substr(0, 8 + TenLabels.size()), "Fajl: -\n" + TenLabels);
    // The error belongs to the second "-", an empty series because its input was already used up.
    // The first one and six.txt add no line of their own.
    EXPECT_EQ(dashes.err, "-: Invalid floating point operation.\n");
}

// Without --column a file is read as a series file, as before: the table is refused.
TEST(CommandLineReport, WithoutColumnATableIsReadAsASeriesFile)
{
    const Outcome outcome = Slucajnost({"--report", "kurs.csv"});
    // The first line is taken as the header, as in any series file, so the failure names the whole
    // second line, which is read as one value.
    EXPECT_EQ(outcome.err, "kurs.csv: '08.01.2024;117,21;0,03' is not a valid floating point value.\n");
    EXPECT_EQ(outcome.status, 1);
}

// slika.png is a picture's first bytes (printf '\x89PNG\r\n\x1a\n\0\0\0\rIHDR...'), tabela.xlsx a
// copy of tests/series/data/numbers.xlsx (make_spreadsheets.py). Neither is a text: the picture is
// refused as such, the spreadsheet is named a table that --column reads; the other files go on.
TEST(CommandLineReport, AFileThatIsNoTextIsRefusedAndATableNamesColumn)
{
    // The refused files stand first, so that six.txt after them shows that the run goes on.
    const Outcome outcome = Slucajnost({"--report", "--m", "1", "slika.png", "tabela.xlsx", "six.txt"});
    EXPECT_EQ(outcome.err, "slika.png: slika.png nije tekstualni fajl.\n"
                           "tabela.xlsx: tabela.xlsx je tabela: kolonu izaberite opcijom --column.\n");
    EXPECT_EQ(outcome.status, 1);
    // A refused file leaves its heading and nothing under it, like a file that is missing.
    EXPECT_EQ(outcome.out.rfind("Fajl: slika.png\n\nFajl: tabela.xlsx\n\nFajl: six.txt\n", 0), 0u) << outcome.out;

    // Both files hold zero bytes. The conversions between the byte array and the string carry the
    // length along, so the input is not cut at the first of them.
    const QByteArray table = QByteArray::fromStdString(ReadFile(DataFolder + "/tabela.xlsx"));
    const QByteArray picture = QByteArray::fromStdString(ReadFile(DataFolder + "/slika.png"));
    // From the standard input there is no file name to go by, so the kind has to be told from the
    // bytes. The "-" then stands twice in the message, once as the prefix and once as the name.
    const struct {
        QStringList arguments;
        QByteArray input;
        std::string err;
    } cases[] = {
        {{"-"}, table, "-: - je tabela: kolonu izaberite opcijom --column.\n"},
        {{"-"}, picture, "-: - nije tekstualni fajl.\n"},
        {{"--lang", "en", "tabela.xlsx", "slika.png"}, {},
         "tabela.xlsx: tabela.xlsx is a table: choose its column with --column.\n"
         "slika.png: slika.png is not a text file.\n"},
        {{"--format", "json", "tabela.xlsx"}, {}, "tabela.xlsx: tabela.xlsx je tabela: kolonu izaberite opcijom --column.\n"},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.arguments.join(QLatin1Char(' ')).toStdString());
        const Outcome refused = Slucajnost(QStringList{"--report"} + c.arguments, c.input);
        EXPECT_EQ(refused.err, c.err);
        EXPECT_EQ(refused.status, 1);
    }

    // With --column the same file is read as the table it is.
    const Outcome read = Slucajnost({"--report", "--m", "1", "--k", "0", "--column", "2", "--sheet", "Drugi",
                                     "--header", "no", "tabela.xlsx"});
    EXPECT_EQ(read.status, 0) << read.err;
    // The sheet is chosen by its name here. --header no makes its first row a value, so the 7 is
    // part of the series.
    EXPECT_EQ(ReadValues(read.out), ValueLines({"7", "8.25", "123456789.123"}));
}

// A first line that reads as a number was most likely a value: the report says so on the error
// stream, a line per such file, in the files' order whatever the jobs, and the status stays.
TEST(CommandLineReport, ANumberReadAsTheHeaderIsTold)
{
    const std::string told = "zaglavlje.txt: prvi red '12.5' je procitan kao zaglavlje, ne kao vrednost\n";
    // The other files named here add no line. The same file given twice is told twice, even when
    // three jobs work on the list.
    const struct {
        QStringList arguments;
        std::string err;
    } cases[] = {
        {{"zaglavlje.txt", "six.txt"}, told},
        {{"--jobs", "3", "six.txt", "zaglavlje.txt", "ten.txt", "zaglavlje.txt"}, told + told},
        {{"--format", "json", "zaglavlje.txt"}, told},
        {{"--lang", "en", "zaglavlje.txt"},
         "zaglavlje.txt: the first line '12.5' was read as the header, not as a value\n"},
        // Read from the standard input, and not for a table, whose own header is told otherwise.
        {{"-"}, "-: prvi red '12.5' je procitan kao zaglavlje, ne kao vrednost\n"},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.arguments.join(QLatin1Char(' ')).toStdString());
        // The input is handed over in each case but read only for the "-"; the others leave it
        // alone.
        const Outcome outcome = Slucajnost(QStringList{"--report", "--m", "1"} + c.arguments,
                                           QByteArray::fromStdString(ReadFile(DataFolder + "/zaglavlje.txt")));
        EXPECT_EQ(outcome.err, c.err);
        // The line is a notice about a file that was read, so it does not count as a failure.
        EXPECT_EQ(outcome.status, 0);
    }
    // The six values after the header are the series, as in six.txt.
    EXPECT_EQ(Heads(Slucajnost({"--report", "--m", "1", "zaglavlje.txt"}).out),
              Heads(Slucajnost({"--report", "--m", "1", "six.txt"}).out).replace(6, 7, "zaglavlje.txt"));
}

TEST(CommandLineUsage, HelpAndVersionGoToStandardOutput)
{
    // Help that was asked for is a result: standard output and status 0. The same text after a
    // refused command line goes to the error stream with status 2.
    const Outcome help = Slucajnost({"--help"});
    EXPECT_EQ(help.status, 0);
    EXPECT_EQ(help.out.rfind("Upotreba:\n", 0), 0u) << help.out;
    EXPECT_NE(help.out.find("slucajnost --report [OPCIJE] FAJL...\n"), std::string::npos);
    EXPECT_EQ(help.err, "");
    // The short form gives the same bytes as the long one.
    EXPECT_EQ(Slucajnost({"-h"}).out, help.out);

    const Outcome version = Slucajnost({"--version"});
    EXPECT_EQ(version.out, "slucajnost " SLUCAJNOST_VERSION "\n"
              "Licenca GPL-3.0-or-later: GNU GPL verzija 3 ili novija "
              "<https://www.gnu.org/licenses/gpl-3.0.html>\n");
    EXPECT_EQ(version.status, 0);
}

TEST(CommandLineUsage, ACommandLineThatCannotBeTakenGivesStatusTwoAndTheUsage)
{
    // The messages stand without the program's name and the usage, which the loop adds. Limits are
    // tried with the first value outside them: 65536 for --m, 49 and 20001 for --n, 257 for
    // --jobs, and for --seed 18446744073709551616, which is 2 to the power 64 and one more than 64
    // bits can hold. Each command line has one mistake that its message must name, so a case that
    // gets a second one may be refused for the wrong reason.
    const struct {
        QStringList arguments;
        std::string message;
    } cases[] = {
        {{"--report"}, "--report trazi bar jedan fajl"},
        {{"--report", "--bogus", "six.txt"}, "nepoznata opcija --bogus"},
        {{"--report", "six.txt", "--m"}, "opciji --m nedostaje vrednost"},
        {{"--report=yes", "six.txt"}, "opcija --report ne prima vrednost"},
        {{"--report", "--m", "x", "six.txt"}, "vrednost opcije --m nije ceo broj od 0 do 65535: 'x'"},
        {{"--report", "--m", "65536", "six.txt"}, "vrednost opcije --m nije ceo broj od 0 do 65535: '65536'"},
        {{"--report", "--k", "-1", "six.txt"}, "vrednost opcije --k nije ceo broj od 0 do 65535: '-1'"},
        {{"--report", "--alpha-rise", "5", "six.txt"}, "vrednost opcije --alpha-rise nije dve cifre: '5'"},
        {{"--report", "--alpha-turning", "1a", "six.txt"}, "vrednost opcije --alpha-turning nije dve cifre: '1a'"},
        {{"--report", "--format", "xml", "six.txt"}, "vrednost opcije --format nije text, csv ni json: 'xml'"},
        {{"--report", "six.txt", "--simulate", "t"}, "--report i --simulate ne idu zajedno"},
        {{"--report", "six.txt", "--seed", "1"}, "opcija --seed ide samo uz --simulate"},
        {{"--simulate", "t", "--k", "5"}, "opcija --k ide samo uz --report"},
        {{"--simulate", "t", "--column", "2"}, "opcija --column ide samo uz --report"},
        {{"kurs.csv", "--column", "2"}, "opcija --column ide samo uz --report"},
        {{"--report", "--order", "auto", "kurs.csv"}, "opcija --order ide samo uz --column"},
        {{"--report", "--sheet", "1", "kurs.csv"}, "opcija --sheet ide samo uz --column"},
        {{"--report", "--column", "0", "kurs.csv"},
         "vrednost opcije --column nije ceo broj od 1 do 2147483647: '0'"},
        {{"--report", "--column", "", "kurs.csv"}, "vrednost opcije --column je prazna"},
        {{"--report", "--column", "2", "--delimiter", "|", "kurs.csv"},
         "vrednost opcije --delimiter nije auto, \",\", \";\", tab ni space: '|'"},
        {{"--report", "--column", "2", "--decimal", "auto ", "kurs.csv"},
         "vrednost opcije --decimal nije auto, \".\" ni \",\": 'auto '"},
        {{"--report", "--column", "2", "--header", "da", "kurs.csv"},
         "vrednost opcije --header nije auto, yes ni no: 'da'"},
        {{"--report", "--column", "2", "--missing", "stop", "kurs.csv"},
         "vrednost opcije --missing nije skip ni fail: 'stop'"},
        {{"--report", "--column", "2", "--order", "newest", "kurs.csv"},
         "vrednost opcije --order nije file, reverse ni auto: 'newest'"},
        {{"--simulate", "Trend", "+", "sum"}, "--simulate ne prima fajl: '+'"},
        {{"--simulate", "t", "--n", "49"}, "vrednost opcije --n nije ceo broj od 50 do 20000: '49'"},
        {{"--simulate", "t", "--n", "20001"}, "vrednost opcije --n nije ceo broj od 50 do 20000: '20001'"},
        {{"--simulate", "t", "--noise", "10"}, "vrednost opcije --noise nije ceo broj od 0 do 9: '10'"},
        {{"--simulate", "t", "--seed", "18446744073709551616"},
         "vrednost opcije --seed nije ceo broj od 0 do 18446744073709551615: '18446744073709551616'"},
        {{"--simulate"}, "opciji --simulate nedostaje vrednost"},
        {{"--report", "--jobs", "0", "six.txt"}, "vrednost opcije --jobs nije ceo broj od 1 do 256: '0'"},
        {{"--report", "--jobs", "x", "six.txt"}, "vrednost opcije --jobs nije ceo broj od 1 do 256: 'x'"},
        {{"--report", "--jobs", "257", "six.txt"}, "vrednost opcije --jobs nije ceo broj od 1 do 256: '257'"},
        {{"--report", "six.txt", "--jobs"}, "opciji --jobs nedostaje vrednost"},
        {{"--simulate", "t", "--jobs", "2"}, "opcija --jobs ide samo uz --report"},
        {{"six.txt", "--jobs", "2"}, "opcija --jobs ide samo uz --report"},
        {{"--report", "--transform", "log,cbrt", "six.txt"}, "Nepoznata transformacija \"cbrt\""},
        {{"--transform", "diff:0", "six.txt"}, "Pomak razlika mora biti od 1 do 65534"},
        {{"--transform", "log,", "six.txt"}, "Lista transformacija ima praznu stavku"},
        {{"--transform", "log", "six.txt", "ten.txt", "--output", "out.txt"},
         "--transform bez --report trazi tacno jedan fajl"},
        {{"--transform", "log"}, "--transform bez --report trazi tacno jedan fajl"},
        {{"--transform", "log", "--column", "2", "kurs.csv"}, "opcija --column ide samo uz --report"},
        {{"--transform", "log", "--simulate", "t"}, "--transform i --simulate ne idu zajedno"},
        {{"--report", "--transform", "log", "six.txt", "--output", "out.txt"},
         "opcija --output ide samo uz --simulate"},
        // The window's command line, refused before any display is needed...
        {{"--reprot", "six.txt"}, "nepoznata opcija --reprot"},
        {{"six.txt", "--k", "5"}, "opcija --k ide samo uz --report"},
        {{"six.txt", "--m"}, "opciji --m nedostaje vrednost"},
        // ... and after Qt took its own options.
        {{"-platform", "offscreen", "--bogus", "six.txt"}, "nepoznata opcija --bogus"},
    };
    // Fetched once, so that the long list does not start a second process for each case.
    const std::string usage = Usage();
    // An empty usage would let a bare message pass below, so the loop does not start without a
    // text to compare with.
    ASSERT_FALSE(usage.empty());
    for (const auto &c : cases) {
        const Outcome outcome = Slucajnost(c.arguments);
        EXPECT_EQ(outcome.status, 2) << c.message;
        // The whole stream is compared: the message, a blank line and the full usage, with nothing
        // after it.
        EXPECT_EQ(outcome.err, "slucajnost: " + c.message + "\n\n" + usage);
        // A script that pipes the standard output onward gets nothing from a refused command line.
        EXPECT_EQ(outcome.out, "");
    }
}

// The program copied alone into a folder of its own: the report needs nothing beside it; the
// window's command line names the window program that it did not find.
TEST(CommandLineUsage, WithoutItsWindowProgramTheReportRunsAndTheWindowIsRefused)
{
    QTemporaryDir folder;
    // The temporary folder may lie behind a symbolic link. The canonical path is what the
    // program's message is compared with further down.
    const QString base = QFileInfo(folder.path()).canonicalFilePath();
    // The program goes one level down, so that a window folder given relative to it, through "..",
    // still lies inside this temporary folder.
    ASSERT_TRUE(QDir(base).mkdir(QStringLiteral("bin")));
    const QString alone = base + QStringLiteral("/bin/slucajnost");
    // QFile::copy takes the permissions along, so the copy can be executed.
    ASSERT_TRUE(QFile::copy(Executable, alone));

    // The name is still found, because the working folder stays the data folder wherever the
    // program lies.
    const QStringList arguments = {"--report", "--m", "2", "--k", "1", "ten.txt"};
    const Outcome report = Slucajnost(arguments, {}, QStringLiteral("C"), alone);
    EXPECT_EQ(report.status, 0);
    EXPECT_EQ(report.err, "");
    EXPECT_EQ(report.out, Slucajnost(arguments).out);

    // A file without --report asks for the window. The command line is correct, so the status is 1
    // and no usage follows.
    const Outcome window = Slucajnost({"six.txt"}, {}, QStringLiteral("C"), alone);
    EXPECT_EQ(window.status, 1);
    // Resolves any ".." in the joined path, since the message shows the path in its shortest form.
    const QString expected = QDir::cleanPath(base + QStringLiteral("/bin/" SLUCAJNOST_WINDOW_FOLDER
                                                                   "/slucajnost-window"));
    EXPECT_EQ(window.err, "slucajnost: nema programa prozora (" + expected.toStdString() + ")\n");
    EXPECT_EQ(window.out, "");
    // The message is in English without the window's program having run, so the program that
    // starts it takes in --lang itself.
    const Outcome english = Slucajnost({"--lang", "en", "six.txt"}, {}, QStringLiteral("C"), alone);
    EXPECT_EQ(english.status, 1);
    EXPECT_EQ(english.err, "slucajnost: the window's program is missing (" + expected.toStdString() + ")\n");
}

// Gives each test its own temporary folder, removed with the fixture, so that a file left by one
// test cannot be found by another.
class CommandLineSimulation : public ::testing::Test {
protected:
    // A full path: the program works in the data folder, and a bare name would be written there
    // among the test data.
    QString Path(const char *name) const { return folder.filePath(QLatin1String(name)); }
    QTemporaryDir folder;
};

TEST_F(CommandLineSimulation, ASeedGivesTheSameBytesEveryTimeAndReportReadsThem)
{
    // The model's words are in mixed case here and written otherwise further down; only the seed
    // may make the outputs differ.
    const QStringList arguments = {"--simulate", "sinus + TREND + sum", "--n", "200", "--seed", "12345"};
    const Outcome first = Slucajnost(arguments);
    const Outcome second = Slucajnost(arguments);
    EXPECT_EQ(first.status, 0);
    EXPECT_EQ(first.err, "");
    // One empty header line and 200 values, each ended by "\r\n", make 201.
    EXPECT_EQ(QByteArray::fromStdString(first.out).count("\r\n"), 201);
    EXPECT_EQ(first.out, second.out);
    // The next seed has to give another series, or the equality above would say nothing about the
    // seed.
    EXPECT_NE(Slucajnost({"--simulate", "Sinus + trend + sum", "--n", "200", "--seed", "12346"}).out,
              first.out);

    const Outcome toFile = Slucajnost(arguments + QStringList{"--output", Path("series.txt")});
    EXPECT_EQ(toFile.status, 0);
    // With --output the series goes to the file alone, and the next line shows that it is the same
    // bytes.
    EXPECT_EQ(toFile.out, "");
    EXPECT_EQ(ReadFile(Path("series.txt")), first.out);

    // No --m is needed: the default lag of 50 is below the 200 values.
    const Outcome report = Slucajnost({"--report", Path("series.txt")});
    EXPECT_EQ(report.status, 0);
    EXPECT_NE(report.out.find("\nObim uzorka (n): 200\n"), std::string::npos) << report.out;
    // The trend that was put into the model is found again, so the values came through the file
    // with their meaning kept.
    EXPECT_NE(report.out.find("\nTrend: Rastuci\n"), std::string::npos) << report.out;
}

// The window, its random source seeded alike, saves with "Snimi Seriju" the same bytes.
TEST_F(CommandLineSimulation, BytesAreThoseTheWindowSavesForTheSameSeed)
{
    slc::FakeInteraction user;
    // An index from 0 up picks a model from the window's list, and -1 stands for a formula typed
    // in. Texts serve both sides. The seeds include 0 and 18446744073709551615, the two ends of
    // the range.
    const struct {
        const char *model;
        int modelIndex;
        const char *n, *noise, *seed;
    } cases[] = {
        {"Slucajna", 0, "50", "1", "0"},
        {"trend + sum", 1, "20000", "1", "18446744073709551615"},
        {"SINUS + SUM", 2, "500", "1", "7"},
        {"2*sin(t)+t^2/100", -1, "1000", "9", "99"},
        {"1/(t+1)", -1, "50", "0", "3"},
    };
    for (const auto &c : cases) {
        const Outcome outcome = Slucajnost({"--simulate", c.model, "--n", c.n, "--noise", c.noise,
                                     "--seed", c.seed});
        TfrmMain window;
        // Put in before the series is generated, as the button draws its numbers from this source.
        // A new window and a new source for each case make the sequence begin at the seed, as it
        // does in a new process. stoull takes the full 64 bits.
        window.Random = std::make_unique<slc::SeededRandomSource>(std::stoull(c.seed));
        // For a typed formula the selection is cleared first and the text set after it, so that
        // the text is not taken for a chosen item.
        if (c.modelIndex >= 0)
            window.cmbPodaci->setCurrentIndex(c.modelIndex);
        else
            window.cmbPodaci->setCurrentIndex(-1), window.cmbPodaci->setEditText(QLatin1String(c.model));
        window.speOBIM->SetText(QLatin1String(c.n));
        window.speSum->SetText(QLatin1String(c.noise));
        window.btnGenerator->click();
        // The name has to wait in the queue before the click, because saving asks for it at once.
        user.saveFileNames.push_back(Path("window.txt"));
        window.btnSave->click();
        // The cases save under the same name, so a failed save would leave the file of the case
        // before to be compared. This shows that the window reported no error.
        EXPECT_EQ(user.Errors(), std::vector<QString>{});
        EXPECT_EQ(outcome.out, ReadFile(Path("window.txt"))) << c.model;
        EXPECT_EQ(outcome.status, 0);
        user.Clear();
    }
}

TEST_F(CommandLineSimulation, AFailureGivesTheWindowsMessageAndWritesNothing)
{
    // No file is being read, so the messages stand without a name before them. "1/t" fails because
    // t begins at 0, while the "1/(t+1)" of the test above does not. "exp(t)" needs a long series
    // to grow out of range, hence the 2400 values.
    const struct {
        QStringList arguments;
        std::string error;
    } cases[] = {
        {{"--simulate", "sin(t", "--seed", "1"}, "Error in formula.\n"},
        {{"--simulate", "1/t"}, "Floating point division by zero.\n"},
        {{"--simulate", "exp(t)", "--n", "2400", "--noise", "0"}, "Floating point overflow.\n"},
        {{"--simulate", "x"}, "Unknown variable in formula.\n"},
    };
    for (const auto &c : cases) {
        const Outcome toOutput = Slucajnost(c.arguments);
        EXPECT_EQ(toOutput.err, c.error);
        // The series is written only once it is complete, so a failure far along it, as with
        // exp(t), leaves no part of it on the stream.
        EXPECT_EQ(toOutput.out, "");
        EXPECT_EQ(toOutput.status, 1);

        // An existing file is left as it was.
        QFile existing(Path("old.txt"));
        ASSERT_TRUE(existing.open(QIODevice::WriteOnly));
        existing.write("\r\n1\r\n");
        // Closing writes the bytes out, so they are on the disk before the program starts.
        existing.close();
        const Outcome toFile = Slucajnost(c.arguments + QStringList{"--output", Path("old.txt")});
        EXPECT_EQ(toFile.err, c.error);
        EXPECT_EQ(toFile.status, 1);
        // The old content is there in full: the file is neither emptied nor replaced when the
        // series cannot be made.
        EXPECT_EQ(ReadFile(Path("old.txt")), "\r\n1\r\n");
        const Outcome toNew = Slucajnost(c.arguments + QStringList{"--output", Path("new.txt")});
        EXPECT_EQ(toNew.status, 1);
        // Nor does a failed run leave an empty file under a new name.
        EXPECT_FALSE(QFile::exists(Path("new.txt")));
    }

    // The folders on the way do not exist and are not made. The formula is a valid one here, so
    // the failure is that of the file.
    const QString noFolder = Path("no/such/folder.txt");
    const Outcome cannotCreate = Slucajnost({"--simulate", "t", "--output", noFolder});
    EXPECT_EQ(cannotCreate.err, "Cannot create file " + noFolder.toStdString() + ".\n");
    EXPECT_EQ(cannotCreate.status, 1);
}

// The same arrangement as for the simulation: a temporary folder for each test and full paths into
// it.
class CommandLineTransform : public ::testing::Test {
protected:
    QString Path(const char *name) const { return folder.filePath(QLatin1String(name)); }
    QTemporaryDir folder;
};

// The report without the lines that name the series' origin: the file's name, and the history
// that only the transformed report carries.
std::string WithoutOrigin(const std::string &report)
{
    // Collects the lines that are kept. The rest of the two reports, every figure included, must
    // then be equal.
    std::string kept;
    std::size_t start = 0;
    while (start < report.size()) {
        std::size_t end = report.find('\n', start);
        // A last line without a newline ends at the end of the text and is treated like the
        // others, and the loop stops after it.
        end = end == std::string::npos ? report.size() : end + 1;
        const std::string line = report.substr(start, end - start);
        // Only the beginning of a line counts, so a line that has one of these words further in is
        // kept.
        if (line.rfind("Fajl: ", 0) != 0 && line.rfind("Serija: ", 0) != 0
            && line.rfind("  Transformacije ", 0) != 0)
            kept += line;
        start = end;
    }
    return kept;
}

TEST_F(CommandLineTransform, TheReportOfTheTransformedSeriesIsTheReportOfTheFileItWrote)
{
    const Outcome written = Slucajnost({"--transform", "log,diff:1", "sixty.txt", "--output", Path("t.txt")});
    // sixty.txt holds a 0: its logarithm is refused and nothing is written.
    EXPECT_EQ(written.status, 1);
    // The transformation runs before the output file is made, so a refused value leaves no file
    // behind.
    EXPECT_FALSE(QFile::exists(Path("t.txt")));

    // The options may stand in any order around the file.
    const Outcome toFile = Slucajnost({"--output", Path("t.txt"), "ten.txt", "--transform", "log,diff:1"});
    EXPECT_EQ(toFile.status, 0);
    EXPECT_EQ(toFile.err, "");
    EXPECT_EQ(toFile.out, "");
    // Without --output the same bytes go to the standard output; log 2 - log 1 first.
    const Outcome toOutput = Slucajnost({"--transform", "log,diff:1", "ten.txt"});
    EXPECT_EQ(toOutput.status, 0);
    // Where the series goes does not change it: the file and the stream hold the same bytes.
    EXPECT_EQ(toOutput.out, ReadFile(Path("t.txt")));
    // The empty header line comes first. The natural logarithm of 2 is 0.693147180559945; the last
    // digits differ because the values are kept with less precision than a double.
    EXPECT_EQ(toOutput.out.rfind("\r\n0.693147180560118\r\n", 0), 0u) << toOutput.out;
    // The header line and 9 differences, one fewer than the ten values.
    EXPECT_EQ(QByteArray::fromStdString(toOutput.out).count("\r\n"), 10);

    const Outcome transformed = Slucajnost({"--transform", "log,diff:1", "--report", "ten.txt", "--m", "1"});
    const Outcome ofTheFile = Slucajnost({"--report", Path("t.txt"), "--m", "1"});
    EXPECT_EQ(transformed.status, 0);
    EXPECT_EQ(transformed.err, "");
    EXPECT_EQ(ofTheFile.status, 0);
    // One report was computed from the values in memory, the other from their text read back. They
    // agree in full, so the written digits lose nothing that the report shows.
    EXPECT_EQ(WithoutOrigin(transformed.out), WithoutOrigin(ofTheFile.out));
    EXPECT_NE(transformed.out.find("\nObim uzorka (n): 9\n"), std::string::npos) << transformed.out;
    EXPECT_NE(transformed.out.find("log, razlike 1\n"), std::string::npos) << transformed.out;
    // The written file is a plain series and carries no record of how it was made.
    EXPECT_EQ(ofTheFile.out.find("Transformacije"), std::string::npos);
    const Outcome english = Slucajnost({"--lang", "en", "--transform", "log,diff:1", "--report", "ten.txt", "--m", "1"});
    EXPECT_NE(english.out.find("\n  Transformations "), std::string::npos) << english.out;
    EXPECT_NE(english.out.find(" log, differences 1\n"), std::string::npos) << english.out;
    // The same in CSV and JSON, the history aside.
    const Outcome csv = Slucajnost({"--transform", "log,diff:1", "--report", "ten.txt", "--format", "csv", "--m", "1"});
    // The two steps are joined by a comma, so the field is quoted. The words are the translated
    // ones, unlike the names in JSON.
    EXPECT_NE(csv.out.find("\nten.txt,series,transformations,\"log, razlike 1\",\n"), std::string::npos)
        << csv.out;
    const Outcome json = Slucajnost({"--format", "json", "--transform", "boxcox:0.5,diff:1:2,standardize", "--report", "ten.txt"});
    // The steps stand in the order they were asked for, and the keys within a step are sorted.
    // "diff:1:2" is the lag 1 and the order 2. "standardize" has no parameters and shows only its
    // name. The exact indentation is part of the comparison.
    EXPECT_NE(json.out.find("\"transformations\": [\n"
                            "                    {\n"
                            "                        \"lambda\": 0.5,\n"
                            "                        \"name\": \"boxcox\"\n"
                            "                    },\n"
                            "                    {\n"
                            "                        \"lag\": 1,\n"
                            "                        \"name\": \"diff\",\n"
                            "                        \"order\": 2\n"
                            "                    },\n"
                            "                    {\n"
                            "                        \"name\": \"standardize\"\n"
                            "                    }\n"
                            "                ]"), std::string::npos) << json.out;
    // An untransformed report has no history at all.
    EXPECT_EQ(Slucajnost({"--report", "ten.txt", "--format", "json"}).out.find("transformations"),
              std::string::npos);
}

// sixty.txt begins with a 0.
#define LOG_OF_ZERO "Logaritam vrednosti 0 (indeks 0) nije definisan; vrednosti moraju biti pozitivne."

TEST_F(CommandLineTransform, ATransformationThatCannotBeDoneIsTheFilesErrorAndTheOthersGoOn)
{
    const Outcome outcome = Slucajnost({"--report", "--transform", "log", "sixty.txt", "ten.txt", "--m", "1"});
    EXPECT_EQ(outcome.status, 1);
    // The expected message is a macro because string literals can be joined around it when
    // compiling; a constant could not stand here.
    EXPECT_EQ(outcome.err, "sixty.txt: " LOG_OF_ZERO "\n");
    // sixty.txt was read without trouble, yet its heading stands alone: the transformation comes
    // before the labels, so its failure leaves none.
    EXPECT_EQ(outcome.out.find("Fajl: sixty.txt\n\nFajl: ten.txt\nObim uzorka (n): 10\n"), 0u) << outcome.out;
    EXPECT_NE(outcome.out.find("Fajl: ten.txt\n"), std::string::npos) << outcome.out;
    // The history can only be that of ten.txt, which was transformed.
    EXPECT_NE(outcome.out.find("\n  Transformacije "), std::string::npos) << outcome.out;

    // The same transformation without --report: the same message under the file's name, and no
    // part of a series on the standard output.
    const Outcome alone = Slucajnost({"--transform", "log", "sixty.txt"});
    EXPECT_EQ(alone.status, 1);
    EXPECT_EQ(alone.err, "sixty.txt: " LOG_OF_ZERO "\n");
    EXPECT_EQ(alone.out, "");
}

// The column of a table first, then the transformation of its values.
TEST_F(CommandLineTransform, AColumnIsTransformedAfterItIsRead)
{
    // The same column without a transformation, to compare with.
    const Outcome column = Slucajnost({"--report", "--column", "Kurs", "kurs.csv", "--format", "csv", "--m", "1"});
    const Outcome differenced = Slucajnost(
        {"--transform", "diff", "--report", "--column", "Kurs", "kurs.csv", "--format", "csv", "--m", "1"});
    EXPECT_EQ(column.status, 0) << column.err;
    EXPECT_EQ(differenced.status, 0) << differenced.err;
    // The line about the import is the same in both runs, so it tells of the column as it was read
    // and not as it was transformed.
    EXPECT_EQ(differenced.err, column.err);
    EXPECT_NE(column.out.find("\nkurs.csv,series,n,5,\n"), std::string::npos) << column.out;
    // Five values give four differences: the count is that of the transformed series.
    EXPECT_NE(differenced.out.find("\nkurs.csv,series,n,4,\n"), std::string::npos) << differenced.out;
    // "diff" without a number means the lag 1. With one step there is no comma, so the field is
    // not quoted.
    EXPECT_NE(differenced.out.find("kurs.csv,series,transformations,razlike 1,\n"), std::string::npos)
        << differenced.out;
}

} // namespace

