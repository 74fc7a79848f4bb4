#pragma once
// Runs a program of the installation's or the package's checks and keeps what it wrote.
#include <QFile>
#include <QProcess>
#include <QProcessEnvironment>
#include <QString>
#include <QStringList>
#include <gtest/gtest.h>
#include <string>

namespace slc::test {

struct Outcome {
    int status;          // -1 when the program did not end by itself
    std::string output;  // standard output, with standard error unless kept apart
    std::string errors;  // standard error when kept apart
};

inline Outcome Execute(const QString &program, const QStringList &arguments,
                       bool separateErrors = false,
                       const QProcessEnvironment &environment = QProcessEnvironment::systemEnvironment(),
                       const QString &input = QString())
{
    QProcess process;
    process.setProcessEnvironment(environment);
    process.setProcessChannelMode(separateErrors ? QProcess::SeparateChannels
                                                 : QProcess::MergedChannels);
    if (!input.isEmpty())
        process.setStandardInputFile(input);
    process.start(program, arguments);
    EXPECT_TRUE(process.waitForFinished(300000)) << program.toStdString();
    return {process.exitStatus() == QProcess::NormalExit ? process.exitCode() : -1,
            process.readAllStandardOutput().toStdString(),
            process.readAllStandardError().toStdString()};
}

inline std::string Contents(const QString &path)
{
    QFile file(path);
    EXPECT_TRUE(file.open(QIODevice::ReadOnly)) << path.toStdString();
    return file.readAll().toStdString();
}

} // namespace slc::test
