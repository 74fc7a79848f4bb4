#pragma once
// The main window shown and active, with a scripted user at every modal interaction.
#include "app/chart/chartview.h"
#include "platform/fakeinteraction.h"
#include "platform/maskedit.h"
#include "platform/modelcombobox.h"
#include "platform/spinedit.h"
#include "app/window/umain.h"
#include "privatesettings.h"

#include <QApplication>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>
#include <gtest/gtest.h>
#include <ostream>
#include <string_view>

// Writes `bytes` as the file `name` in `folder` and returns its path.
inline QString WriteTestFile(const QTemporaryDir &folder, const QString &name, std::string_view bytes)
{
    QFile file(folder.filePath(name));
    EXPECT_TRUE(file.open(QIODevice::WriteOnly));
    EXPECT_EQ(file.write(bytes.data(), qint64(bytes.size())), qint64(bytes.size()));
    return file.fileName();
}

// Failures show the text of a QString.
inline void PrintTo(const QString &text, std::ostream *out)
{
    *out << '"' << text.toStdString() << '"';
}

class MainWindowTest : public ::testing::Test {
protected:
    MainWindowTest()
    {
        window.show();
        window.activateWindow();
        ready = QTest::qWaitForWindowActive(&window);
    }

    // Retypes the whole text of a control as the user would.
    static void Retype(QWidget *control, const QString &text)
    {
        QTest::mouseClick(control, Qt::LeftButton);
        QTest::keyClick(control, Qt::Key_A, Qt::ControlModifier);
        QTest::keyClicks(control, text);
    }

    PrivateSettings settings;
    slc::FakeInteraction user;
    TfrmMain window;
    bool ready = false;
};
