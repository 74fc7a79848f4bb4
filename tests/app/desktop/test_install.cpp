// `cmake --install` into a temporary prefix: the program, its desktop entry, which the desktop's
// own validator accepts, and the icon theme's pictures, each the window's icon drawing.
#include "app/pictures/pictures.h"

#include <QFile>
#include <QFileInfo>
#include <QImage>
#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <gtest/gtest.h>
#include <string>

namespace {

struct Outcome {
    int status;
    std::string output;
};

Outcome Execute(const QString &program, const QStringList &arguments)
{
    QProcess process;
    process.setProcessChannelMode(QProcess::MergedChannels);
    process.start(program, arguments);
    EXPECT_TRUE(process.waitForFinished(120000)) << program.toStdString();
    return {process.exitStatus() == QProcess::NormalExit ? process.exitCode() : -1,
            process.readAll().toStdString()};
}

std::string Contents(const QString &path)
{
    QFile file(path);
    EXPECT_TRUE(file.open(QIODevice::ReadOnly)) << path.toStdString();
    return file.readAll().toStdString();
}

// One installation for all the checks: CTest may run tests side by side, and each
// installation writes its manifest into the same build folder.
class Installation {
public:
    Installation()
    {
        EXPECT_TRUE(prefix.isValid());
        const Outcome install = Execute(QStringLiteral(CMAKE_COMMAND),
                                        {QStringLiteral("--install"),
                                         QStringLiteral(SLUCAJNOST_BUILD_DIR),
                                         QStringLiteral("--prefix"), prefix.path()});
        EXPECT_EQ(install.status, 0) << install.output;
    }
    QString Installed(const QString &path) const { return prefix.filePath(path); }

private:
    QTemporaryDir prefix;
};

void CheckProgram(const Installation &installation)
{
    const QString program = installation.Installed(QStringLiteral("bin/slucajnost"));
    EXPECT_TRUE(QFileInfo(program).isExecutable());
    const Outcome version = Execute(program, {QStringLiteral("--version")});
    EXPECT_EQ(version.output, "slucajnost " SLUCAJNOST_VERSION "\n");
}

void CheckDesktopEntry(const Installation &installation)
{
    const QString entry = installation.Installed(QStringLiteral("share/applications/slucajnost.desktop"));
    const std::string text = Contents(entry);
    EXPECT_EQ(text, Contents(QStringLiteral(SLUCAJNOST_DESKTOP_ENTRY)));
    for (const char *line :
         {"\nName=Slucajnost\n", "\nComment=", "\nComment[sr]=", "\nExec=slucajnost %f\n",
          "\nIcon=slucajnost\n", "\nCategories=Science;Math;Education;\n",
          "\nMimeType=text/plain;\n"})
        EXPECT_NE(text.find(line), std::string::npos) << line;

    const QString validator = QStandardPaths::findExecutable(QStringLiteral("desktop-file-validate"));
    ASSERT_FALSE(validator.isEmpty()) << "desktop-file-utils is not installed";
    const Outcome validation = Execute(validator, {entry});
    EXPECT_EQ(validation.status, 0) << validation.output;
    // Hints (such as two main categories) are advice; errors and warnings are faults.
    EXPECT_EQ(validation.output.find("error:"), std::string::npos) << validation.output;
    EXPECT_EQ(validation.output.find("warning:"), std::string::npos) << validation.output;
}

void CheckIconTheme(const Installation &installation)
{
    for (int size : {16, 32, 48, 64, 128, 256}) {
        const QString path =
            installation.Installed(QStringLiteral("share/icons/hicolor/%1x%1/apps/slucajnost.png").arg(size));
        const QImage image(path);
        ASSERT_FALSE(image.isNull()) << path.toStdString();
        EXPECT_EQ(image.size(), QSize(size, size));
        EXPECT_EQ(image.convertToFormat(QImage::Format_ARGB32),
                  slc::ApplicationIconImage(size).convertToFormat(QImage::Format_ARGB32))
            << size;
    }
    const std::string svg =
        Contents(installation.Installed(QStringLiteral("share/icons/hicolor/scalable/apps/slucajnost.svg")));
    EXPECT_NE(svg.find("viewBox=\"0 0 16 16\""), std::string::npos);
    EXPECT_NE(svg.find("stroke=\"#ff0000\""), std::string::npos) << "the red line";
    EXPECT_NE(svg.find("stroke=\"#0000a0\""), std::string::npos) << "the blue line";
}

TEST(Install, PutsTheProgramAValidDesktopEntryAndTheIconThemeUnderThePrefix)
{
    const Installation installation;
    CheckProgram(installation);
    CheckDesktopEntry(installation);
    CheckIconTheme(installation);
}

} // namespace
