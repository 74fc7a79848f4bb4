// The Debian package as CPack builds it from the build folder: what it holds, what Debian's
// checkers say of it (lintian with the package's own overrides, the metainfo validator, the
// manual page formatter), the program run from the unpacked package, and the shell completion.
#include "process.h"

#include <QDir>
#include <QFileInfo>
#include <QProcessEnvironment>
#include <QRegularExpression>
#include <QSet>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <gtest/gtest.h>
#include <memory>
#include <string>

namespace {

using slc::test::Contents;
using slc::test::Execute;
using slc::test::Outcome;

// Checks the Debian package from the outside, by running real tools and programs and comparing
// what they print. The package tests share one package that CPack builds on first use; the fixture
// skips or fails a test before its body when there is none to inspect, and each test that runs the
// program or reads installed files unpacks its own copy. The program in the build folder is the
// reference: its --help gives the options that the manual page and the completion must know, and
// its output must equal that of the packaged program. The completion test reads its script from
// the source tree and needs no package.
const QString Program = QStringLiteral(SLUCAJNOST_EXECUTABLE);

// The result is empty when the tool is not on the PATH. The fixture turns that into a skip for
// dpkg-deb, while the tests treat a missing lintian or appstreamcli as a failure.
QString Tool(const char *name)
{
    return QStandardPaths::findExecutable(QString::fromLatin1(name));
}

// Skipping empty parts drops the piece after the final newline, which would otherwise reach the
// callers as a line with no fields.
QStringList Lines(const std::string &text)
{
    return QString::fromStdString(text).split(QLatin1Char('\n'), Qt::SkipEmptyParts);
}

// The long options that --help names, without their dashes.
QSet<QString> HelpOptions()
{
    const Outcome help = Execute(Program, {QStringLiteral("--help")});
    EXPECT_EQ(help.status, 0) << help.output;
    QSet<QString> options;
    // Matches anywhere in the help text, running prose included; the set merges repeats. Inner
    // dashes belong to the name, so "--alpha-rise" gives "alpha-rise", and a single letter such as
    // "--m" is enough.
    const QRegularExpression option(QStringLiteral("--([a-z][a-z-]*)"));
    for (auto it = option.globalMatch(QString::fromStdString(help.output)); it.hasNext();)
        options.insert(it.next().captured(1));
    // Guards the loops over this set: with no or few options found they would pass while checking
    // next to nothing.
    EXPECT_GE(options.size(), 13) << help.output;
    return options;
}

// One package per test process, built when a test first asks for it.
struct Built {
    // QTemporaryDir deletes the folder when it is destroyed, so the path in `deb` is good only as
    // long as this object lives.
    QTemporaryDir folder;
    // Stays empty when cpack failed or did not leave exactly one package; `log` then holds what
    // cpack printed.
    QString deb;
    std::string log;
};

const Built &ThePackage()
{
    // A local static is initialised once, so later tests reuse the package without running cpack
    // again. A failed build is kept too: each later test reports the same log instead of trying
    // anew.
    static const std::unique_ptr<Built> built = [] {
        auto b = std::make_unique<Built>();
        // -B sends the result to the fresh temporary folder, so the search for *.deb below sees
        // this run's package and not an older one lying in the build folder.
        const Outcome cpack = Execute(QStringLiteral(CPACK_COMMAND),
                                      {QStringLiteral("-G"), QStringLiteral("DEB"),
                                       QStringLiteral("--config"),
                                       QStringLiteral(SLUCAJNOST_BUILD_DIR "/CPackConfig.cmake"),
                                       QStringLiteral("-B"), b->folder.path()});
        b->log = cpack.output;
        const QStringList debs = QDir(b->folder.path()).entryList({QStringLiteral("*.deb")});
        if (cpack.status == 0 && debs.size() == 1)
            b->deb = QDir(b->folder.path()).filePath(debs.front());
        return b;
    }();
    return *built;
}

// GoogleTest makes a new fixture object for every test, so `root` starts empty each time while the
// package itself is shared through ThePackage().
class Package : public ::testing::Test {
protected:
    void SetUp() override
    {
        // Both skips stand before ThePackage(), so a system that cannot check the package does not
        // spend time building it. A skip or a fatal failure in SetUp also keeps the test body from
        // running.
        if (SLUCAJNOST_SANITIZED)
            GTEST_SKIP() << "a build with the sanitizers is not packaged (its program needs their "
                            "run-time libraries); the plain build checks the package";
        if (Tool("dpkg-deb").isEmpty())
            GTEST_SKIP() << "dpkg-deb is missing: this system builds no Debian package";
        const Built &built = ThePackage();
        ASSERT_FALSE(built.deb.isEmpty()) << built.log;
        deb = built.deb;
    }

    // The package unpacked as dpkg would install it, under a root of the test's own.
    QString Unpacked()
    {
        // EXPECT and not ASSERT, because the fatal macros return without a value and this method
        // returns a QString. After a failure here the caller goes on with the path, and its own
        // checks on the files fail as well.
        EXPECT_TRUE(root.isValid());
        // -x only extracts the files: nothing is registered with dpkg and no maintainer script
        // runs, so the system's own installation is not touched.
        const Outcome unpack = Execute(Tool("dpkg-deb"), {QStringLiteral("-x"), deb, root.path()});
        EXPECT_EQ(unpack.status, 0) << unpack.output;
        return root.path();
    }

    QString deb;
    QTemporaryDir root;
};

TEST_F(Package, HoldsTheProgramAndItsFilesUnderUsrAndDebiansCheckersAcceptIt)
{
    // The literals join at compile time: a version 1.2.3 would give slucajnost_1.2.3-1_amd64.deb,
    // where "-1" is the Debian revision. The name also ties this test to the amd64 architecture.
    EXPECT_EQ(QFileInfo(deb).fileName().toStdString(), "slucajnost_" SLUCAJNOST_VERSION "-1_amd64.deb");

    // The contents list: exactly these files, owned by root, the program executable.
    const Outcome list = Execute(Tool("dpkg-deb"), {QStringLiteral("-c"), deb}, true);
    ASSERT_EQ(list.status, 0) << list.errors;
    QStringList files;
    for (const QString &line : Lines(list.output)) {
        // A line reads like "-rwxr-xr-x root/root 1234 2024-01-01 12:00 ./usr/bin/slucajnost".
        // simplified() folds the padding between columns, so the mode is field 0, the owner field
        // 1 and the path field 5.
        const QStringList fields = line.simplified().split(QLatin1Char(' '));
        // Fatal, since the next lines index up to field 5.
        ASSERT_GE(fields.size(), 6) << line.toStdString();
        EXPECT_EQ(fields[1], QStringLiteral("root/root")) << line.toStdString();
        // Directories end in "/". Their owner has been checked above, but they stay out of the
        // list compared below.
        if (!fields[5].endsWith(QLatin1Char('/')))
            files.append(fields[0] + QLatin1Char(' ') + fields[5]);
    }
    files.sort();
    QStringList expected = {
        QStringLiteral("-rwxr-xr-x ./usr/bin/slucajnost"),
        QStringLiteral("-rwxr-xr-x ./usr/libexec/slucajnost/slucajnost-window"),
        QStringLiteral("-rw-r--r-- ./usr/share/applications/slucajnost.desktop"),
        QStringLiteral("-rw-r--r-- ./usr/share/bash-completion/completions/slucajnost"),
        QStringLiteral("-rw-r--r-- ./usr/share/doc/slucajnost/changelog.Debian.gz"),
        QStringLiteral("-rw-r--r-- ./usr/share/doc/slucajnost/copyright"),
        QStringLiteral("-rw-r--r-- ./usr/share/doc/slucajnost/manual.html"),
        QStringLiteral("-rw-r--r-- ./usr/share/doc/slucajnost/manual_en.html"),
        QStringLiteral("-rw-r--r-- ./usr/share/icons/hicolor/scalable/apps/slucajnost.svg"),
        QStringLiteral("-rw-r--r-- ./usr/share/lintian/overrides/slucajnost"),
        QStringLiteral("-rw-r--r-- ./usr/share/man/man1/slucajnost.1.gz"),
        QStringLiteral("-rw-r--r-- ./usr/share/metainfo/rs.slucajnost.slucajnost.metainfo.xml"),
    };
    // One arg() call fills both places of %1, so 16 gives the folder 16x16.
    for (int size : {16, 32, 48, 64, 128, 256})
        expected.append(
            QStringLiteral("-rw-r--r-- ./usr/share/icons/hicolor/%1x%1/apps/slucajnost.png").arg(size));
    // Both lists are sorted the same way, so the order inside the archive does not matter.
    // Comparing them as text with one file per line makes a failure show the differing lines.
    expected.sort();
    EXPECT_EQ(files.join(QLatin1Char('\n')).toStdString(), expected.join(QLatin1Char('\n')).toStdString());

    // The control fields: the libraries dpkg-shlibdeps found, and Qt's platform plugins by hand.
    const Outcome control = Execute(Tool("dpkg-deb"),
                                    {QStringLiteral("-f"), deb, QStringLiteral("Package"),
                                     QStringLiteral("Version"), QStringLiteral("Section"),
                                     QStringLiteral("Depends")},
                                    true);
    ASSERT_EQ(control.status, 0) << control.errors;
    const QString fields = QString::fromStdString(control.output);
    // The comma after qt6-qpa-plugins requires at least one more dependency behind it, which would
    // be missing if only the entry written by hand had arrived.
    EXPECT_TRUE(fields.startsWith(QStringLiteral("Package: slucajnost\nVersion: " SLUCAJNOST_VERSION
                                                 "-1\nSection: science\nDepends: qt6-qpa-plugins, ")))
        << control.output;
    // The " (" asks for a version condition after the name and keeps a longer package name that
    // merely begins the same from matching.
    for (const char *library : {"libqt6core6 (", "libqt6widgets6 (", "libqt6charts6 (", "libc6 ("})
        EXPECT_TRUE(fields.contains(QLatin1String(library))) << library << "\n" << control.output;

    // lintian, with the overrides the package carries: no error and no warning.
    const QString lintian = Tool("lintian");
    ASSERT_FALSE(lintian.isEmpty()) << "lintian is missing (tools/setup.sh installs it)";
    // The lines are examined one by one because a warning alone need not change lintian's exit
    // status; the status check after the loop covers a run that failed otherwise.
    const Outcome lint = Execute(lintian, {deb}, true);
    for (const QString &line : Lines(lint.output))
        EXPECT_FALSE(line.startsWith(QLatin1String("E: ")) || line.startsWith(QLatin1String("W: ")))
            << line.toStdString();
    EXPECT_EQ(lint.status, 0) << lint.output << lint.errors;

    const QString unpacked = Unpacked();

    // The software centre's metainfo.
    const QString appstreamcli = Tool("appstreamcli");
    ASSERT_FALSE(appstreamcli.isEmpty()) << "appstream is missing (tools/setup.sh installs it)";
    const QString metainfo = unpacked + "/usr/share/metainfo/rs.slucajnost.slucajnost.metainfo.xml";
    // --no-net keeps the validator from trying the links in the metainfo, so the result does not
    // depend on a connection.
    const Outcome validation =
        Execute(appstreamcli, {QStringLiteral("validate"), QStringLiteral("--no-net"), metainfo});
    EXPECT_EQ(validation.status, 0) << validation.output;
    // The parts are searched as plain text, so spacing and attribute order in the XML count. The
    // release entry stops after the version, leaving room for further attributes.
    const std::string xml = Contents(metainfo);
    for (const char *part :
         {"<project_license>GPL-3.0-or-later</project_license>", "<summary xml:lang=\"sr@latin\">",
          "<p xml:lang=\"sr@latin\">", "<launchable type=\"desktop-id\">slucajnost.desktop</launchable>",
          "<content_rating type=\"oars-1.1\"/>", "<release version=\"" SLUCAJNOST_VERSION "\""})
        EXPECT_NE(xml.find(part), std::string::npos) << part;

    // The manual page formats without a single warning and names every option of --help.
    const QString manual = unpacked + "/usr/share/man/man1/slucajnost.1.gz";
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    // A fixed width keeps the formatting, and any warnings about lines that do not fit,
    // independent of the terminal the tests run in.
    environment.insert(QStringLiteral("MANWIDTH"), QStringLiteral("80"));
    // -l makes man read the given path instead of looking a page up by name, so an installed
    // version of the page cannot be taken for this one.
    const Outcome man = Execute(Tool("man"), {QStringLiteral("--warnings"), QStringLiteral("-l"), manual},
                                true, environment);
    EXPECT_EQ(man.status, 0);
    EXPECT_EQ(man.errors, "");
    // The pattern wants the heading alone on its line. Without the multiline option "^" matches
    // just the start of the text, hence the alternative "\n".
    for (const char *section : {"NAME", "SYNOPSIS", "DESCRIPTION", "EXIT STATUS", "FILES", "EXAMPLES"})
        EXPECT_TRUE(QString::fromStdString(man.output).contains(QRegularExpression(
            QStringLiteral("(^|\n)%1\n").arg(QLatin1String(section)))))
            << section;
    const Outcome source = Execute(Tool("gzip"), {QStringLiteral("-dc"), manual}, true);
    const QString troff = QString::fromStdString(source.output);
    for (const QString &option : HelpOptions()) {
        // help2man writes each dash of an option as "\-".
        const QString written = QStringLiteral("\\-\\-") + QString(option).replace(
                                    QLatin1Char('-'), QLatin1String("\\-"));
        // The lookahead refuses a longer option as proof of a shorter one: "\-\-m" followed by
        // "issing" does not count for --m, nor does a name that continues with another "\-".
        EXPECT_TRUE(troff.contains(QRegularExpression(QRegularExpression::escape(written)
                                                      + QStringLiteral("(?![a-z]|\\\\-)"))))
            << option.toStdString();
    }

    // The copyright file in the machine-readable format.
    const std::string copyright = Contents(unpacked + "/usr/share/doc/slucajnost/copyright");
    // rfind with position 0 can match only at the very start, so a result of 0 means "begins
    // with".
    EXPECT_EQ(copyright.rfind("Format: https://www.debian.org/doc/packaging-manuals/copyright-format/1.0/\n", 0), 0u);
    EXPECT_NE(copyright.find("\nLicense: GPL-3.0-or-later\n"), std::string::npos);
}

TEST_F(Package, InstalledProgramShowsItsVersionAndReportsASeries)
{
    const QString unpacked = Unpacked();
    const QString installed = unpacked + "/usr/bin/slucajnost";
    ASSERT_TRUE(QFileInfo(installed).isExecutable());

    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    // The offscreen platform lets Qt run without a display.
    environment.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
    const Outcome version = Execute(installed, {QStringLiteral("--version")}, true, environment);
    EXPECT_EQ(version.status, 0) << version.errors;
    EXPECT_EQ(version.output.rfind("slucajnost " SLUCAJNOST_VERSION "\n", 0), 0u) << version.output;
    EXPECT_EQ(version.output, Execute(Program, {QStringLiteral("--version")}, true).output);

    // The stripped program of the package reports a series exactly as the built one does.
    const QStringList report = {QStringLiteral("--report"), QStringLiteral("--m"), QStringLiteral("2"),
                                QStringLiteral("--k"), QStringLiteral("1"),
                                QStringLiteral(SLUCAJNOST_SOURCE_DIR "/tests/app/commandline/data/ten.txt")};
    const Outcome packaged = Execute(installed, report, true, environment);
    EXPECT_EQ(packaged.status, 0) << packaged.errors;
    EXPECT_EQ(packaged.errors, "");
    // These two checks show that a real report came out; the equality below would also hold for
    // two outputs that are equally wrong.
    EXPECT_NE(packaged.output.find("Fajl: "), std::string::npos) << packaged.output;
    EXPECT_NE(packaged.output.find("Pokretna sredina, k = 1\n"), std::string::npos) << packaged.output;
    EXPECT_EQ(packaged.output, Execute(Program, report, true, environment).output);
}

// The program loads Qt Core and no window library; the window's command line reaches the
// installed window program, whose own application takes Qt's -platform before it refuses --bogus.
TEST_F(Package, InstalledProgramLoadsNoWindowLibraryAndFindsItsWindow)
{
    const QString unpacked = Unpacked();
    const QString installed = unpacked + "/usr/bin/slucajnost";
    const Outcome dynamic = Execute(Tool("readelf"), {QStringLiteral("--dynamic"), installed}, true);
    ASSERT_EQ(dynamic.status, 0) << dynamic.errors;
    QStringList qtLibraries;
    // Takes the name up to the first dot: "[libQt6Core.so.6]" gives libQt6Core. NEEDED entries are
    // the direct dependencies, not the libraries those load in turn.
    const QRegularExpression needed(QStringLiteral("\\(NEEDED\\).*\\[(libQt6[A-Za-z]*)\\."));
    for (auto it = needed.globalMatch(QString::fromStdString(dynamic.output)); it.hasNext();)
        qtLibraries.append(it.next().captured(1));
    EXPECT_EQ(qtLibraries, QStringList{QStringLiteral("libQt6Core")}) << dynamic.output;

    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    // Removed so that a platform set in the tester's environment cannot do the work of the
    // -platform argument.
    environment.remove(QStringLiteral("QT_QPA_PLATFORM"));
    // A runtime folder of the user's own, as a desktop session has, or Qt warns of its own.
    const QTemporaryDir runtimeFolder;
    environment.insert(QStringLiteral("XDG_RUNTIME_DIR"), runtimeFolder.path());
    const Outcome window = Execute(installed,
                                   {QStringLiteral("-platform"), QStringLiteral("offscreen"),
                                    QStringLiteral("--bogus")},
                                   true, environment);
    EXPECT_EQ(window.status, 2);
    // The message must open the error output, so a warning printed before it fails the test. It
    // names --bogus and not -platform, which shows that -platform was taken first.
    EXPECT_EQ(window.errors.rfind("slucajnost: nepoznata opcija --bogus\n\n", 0), 0u) << window.errors;
    EXPECT_EQ(window.output, "");
}

// The completion function as bash calls it: the words of the line, the last one being completed.
std::string Completions(const QString &folder, const QStringList &words)
{
    // After -c, bash puts the first argument in $0 (the completion script) and the rest in $@. For
    // the words --simulate Sinus, COMP_WORDS is (slucajnost --simulate Sinus) and COMP_CWORD is 2,
    // so the function gets the command, "Sinus" and the word before it, "--simulate". Exit codes 3
    // and 4 tell a script that does not load from one that does not register the function.
    const QString script = QStringLiteral(
        "source \"$0\" || exit 3\n"
        "complete -p slucajnost | grep -qx 'complete -F _slucajnost slucajnost' || exit 4\n"
        "COMP_WORDS=(slucajnost \"$@\"); COMP_CWORD=$#\n"
        "_slucajnost slucajnost \"${COMP_WORDS[COMP_CWORD]}\" \"${COMP_WORDS[COMP_CWORD-1]}\"\n"
        "printf '%s\\n' \"${COMPREPLY[@]}\" | LC_ALL=C sort\n");
    QStringList arguments = {QStringLiteral("-c"), script,
                             QStringLiteral(SLUCAJNOST_SOURCE_DIR "/packaging/bash-completion/slucajnost")};
    arguments += words;
    QProcess bash;
    // File names are completed relative to this folder, so the candidates are the files the test
    // put there.
    bash.setWorkingDirectory(folder);
    bash.start(QStringLiteral("bash"), arguments);
    EXPECT_TRUE(bash.waitForFinished(60000));
    EXPECT_EQ(bash.exitCode(), 0) << bash.readAllStandardError().toStdString();
    // With no candidates printf still writes one empty line, which trimmed() turns into an empty
    // string. Otherwise the sorted candidates are joined with "|", and spaces inside one, as in
    // "Sinus + sum", stay.
    return QString::fromUtf8(bash.readAllStandardOutput()).trimmed().replace(QLatin1Char('\n'), QLatin1Char('|')).toStdString();
}

// A plain TEST outside the fixture, so it also runs in a build with the sanitizers and on a system
// without dpkg-deb.
TEST(BashCompletion, CompletesOptionsModelsFormatsAndFileNames)
{
    QTemporaryDir folder;
    ASSERT_TRUE(folder.isValid());
    // The files stay empty, as only their names are completed. They also make the cases that
    // expect nothing meaningful: after --m, for instance, a.txt and b.txt must not be offered.
    for (const char *name : {"a.txt", "b.txt"}) {
        QFile file(folder.filePath(QString::fromLatin1(name)));
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    }
    const struct {
        // The last word is the one being completed; an empty one stands for a cursor after a
        // space.
        QStringList words;
        // Candidates in byte order, joined with "|". What was already typed in the same word comes
        // back in each: "log,d" gives "log,diff" and "--format=c" gives "--format=csv", but where
        // bash has split at "=" the value "json" stands alone.
        std::string expected;
    } cases[] = {
        {{"--si"}, "--simulate"},
        {{"--al"}, "--alpha-rise|--alpha-turning"},
        {{"--simulate", ""}, "Sinus + sum|Sinus + trend + sum|Slucajna|Trend + sum"},
        {{"--simulate", "Sinus"}, "Sinus + sum|Sinus + trend + sum"},
        {{"--report", "--format", ""}, "csv|json|text"},
        {{"--report", "--format", "=", "j"}, "json"},  // bash splits at "=" by default
        {{"--report", "--format=c"}, "--format=csv"},
        {{"--report", "--m", ""}, ""},
        {{"--report", "--column", ""}, "auto"},
        {{"--report", "--column", "3"}, ""},
        {{"--report", "--sheet", ""}, ""},
        {{"--report", "--delimiter", ""}, ",|;|auto|space|tab"},
        {{"--report", "--decimal", ""}, ",|.|auto"},
        {{"--report", "--header", "y"}, "yes"},
        {{"--report", "--missing", ""}, "fail|skip"},
        {{"--report", "--order=r"}, "--order=reverse"},
        {{"--transform", ""}, "boxcox|deseason|detrend|diff|log|ma|poly|sdiff|standardize"},
        {{"--report", "--transform", "log,d"}, "log,deseason|log,detrend|log,diff"},
        {{"--transform=s"}, "--transform=sdiff|--transform=standardize"},
        {{"--transform", "diff:"}, ""},
        {{"--transform", "log", "a"}, "a.txt"},
        {{"--simulate", "Slucajna", "--seed", ""}, ""},
        {{"--report", "--k", "3", ""}, "a.txt|b.txt"},
        {{"--simulate", "Slucajna", "--output", "b"}, "b.txt"},
        {{""}, "a.txt|b.txt"},
    };
    for (const auto &c : cases) {
        // Adds the words of the case to a failure message, which would otherwise not tell which
        // row failed.
        SCOPED_TRACE(c.words.join(QLatin1Char(' ')).toStdString());
        EXPECT_EQ(Completions(folder.path(), c.words), c.expected);
    }

    // Every long option of --help, and nothing else, completes after "--".
    QStringList options;
    for (const QString &option : HelpOptions())
        options.append(QStringLiteral("--") + option);
    // For these ASCII names QStringList::sort gives the same order as the script's LC_ALL=C sort,
    // which the comparison as one string relies on.
    options.sort();
    EXPECT_EQ(Completions(folder.path(), {QStringLiteral("--")}), options.join(QLatin1Char('|')).toStdString());
}

} // namespace
