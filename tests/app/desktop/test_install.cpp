// `cmake --install` into a temporary prefix: the program, its desktop entry, which the desktop's
// own validator accepts, and the icon theme's pictures, each rendered for its size.
#include "app/pictures/pictures.h"
#include "process.h"

#include <QFileInfo>
#include <QImage>
#include <QPainter>
#include <QStandardPaths>
#include <QSvgRenderer>
#include <QTemporaryDir>
#include <gtest/gtest.h>
#include <string>

namespace {

using slc::test::Contents;
using slc::test::Execute;
using slc::test::Outcome;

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
    EXPECT_EQ(version.output, "slucajnost " SLUCAJNOST_VERSION "\n"
              "Licenca GPL-3.0-or-later: GNU GPL verzija 3 ili novija "
              "<https://www.gnu.org/licenses/gpl-3.0.html>\n");
}

void CheckDesktopEntry(const Installation &installation)
{
    const QString entry = installation.Installed(QStringLiteral("share/applications/slucajnost.desktop"));
    const std::string text = Contents(entry);
    EXPECT_EQ(text, Contents(QStringLiteral(SLUCAJNOST_SOURCE_DIR "/app/desktop/slucajnost.desktop")));
    for (const char *line :
         {"\nName=Slucajnost\n", "\nComment=", "\nComment[sr]=", "\nExec=slucajnost %f\n",
          "\nIcon=slucajnost\n", "\nCategories=Science;Math;Education;\n",
          // A spreadsheet opened with the program goes to the import dialog.
          "\nMimeType=text/plain;application/vnd.openxmlformats-officedocument.spreadsheetml.sheet;"
          "application/vnd.oasis.opendocument.spreadsheet;\n"})
        EXPECT_NE(text.find(line), std::string::npos) << line;

    const QString validator = QStandardPaths::findExecutable(QStringLiteral("desktop-file-validate"));
    ASSERT_FALSE(validator.isEmpty()) << "desktop-file-utils is not installed";
    const Outcome validation = Execute(validator, {entry});
    EXPECT_EQ(validation.status, 0) << validation.output;
    // Hints (such as two main categories) are advice; errors and warnings are faults.
    EXPECT_EQ(validation.output.find("error:"), std::string::npos) << validation.output;
    EXPECT_EQ(validation.output.find("warning:"), std::string::npos) << validation.output;
}

QImage Rendered(QSvgRenderer &drawing, int size)
{
    QImage image(size, size, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);
    drawing.render(&painter, QRectF(0, 0, size, size));
    return image;
}

// From 32 pixels up each picture is the vector drawing rendered at its size, not the 16-pixel
// drawing scaled up; at 16 it is the window's own pixels, which stay sharp at that size.
void CheckIconTheme(const Installation &installation)
{
    const QString source = QStringLiteral(SLUCAJNOST_SOURCE_DIR "/app/desktop/slucajnost.svg");
    QSvgRenderer drawing(source);
    ASSERT_TRUE(drawing.isValid());
    for (int size : {16, 32, 48, 64, 128, 256}) {
        SCOPED_TRACE(size);
        const QString path =
            installation.Installed(QStringLiteral("share/icons/hicolor/%1x%1/apps/slucajnost.png").arg(size));
        const QImage image = QImage(path).convertToFormat(QImage::Format_ARGB32);
        ASSERT_FALSE(image.isNull()) << path.toStdString();
        EXPECT_EQ(image.size(), QSize(size, size));
        const QImage small = slc::ApplicationIconImage(size).convertToFormat(QImage::Format_ARGB32);
        if (size == 16) {
            EXPECT_EQ(image, small);
        } else {
            EXPECT_EQ(image, Rendered(drawing, size).convertToFormat(QImage::Format_ARGB32));
            EXPECT_NE(image, small);
        }
    }
    EXPECT_EQ(Contents(installation.Installed(QStringLiteral("share/icons/hicolor/scalable/apps/slucajnost.svg"))),
              Contents(source));
}

// What the package adds for the shell, the manual and the software centre lands under the
// prefix too.
void CheckPackageFiles(const Installation &installation)
{
    for (const char *path :
         {"share/man/man1/slucajnost.1.gz", "share/metainfo/rs.slucajnost.slucajnost.metainfo.xml",
          "share/bash-completion/completions/slucajnost", "share/doc/slucajnost/copyright",
          "share/doc/slucajnost/changelog.Debian.gz", "share/lintian/overrides/slucajnost"})
        EXPECT_TRUE(QFileInfo(installation.Installed(QString::fromLatin1(path))).isFile()) << path;
}

TEST(Install, PutsTheProgramAValidDesktopEntryAndTheIconThemeUnderThePrefix)
{
    const Installation installation;
    CheckProgram(installation);
    CheckDesktopEntry(installation);
    CheckIconTheme(installation);
    CheckPackageFiles(installation);
}

} // namespace
