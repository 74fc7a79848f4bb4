#pragma once
// The main window with the series commands driven like a user: the editor dialog answered by
// acting in it, files written and read, and the state a failed command must leave as it was.
#include "mainwindowfixture.h"
#include "numeric/conversions.h"
#include "platform/modalhelper.h"
#include "app/editor/seriesgridmodel.h"
#include "app/editor/udata.h"
#include "app/importdialog/importdialog.h"

#include <QAction>
#include <QFile>
#include <QLineSeries>
#include <QPushButton>
#include <QTableView>
#include <QTemporaryDir>
#include <functional>
#include <string>
#include <vector>

// Everything a failed or cancelled command must leave as it was.
struct SeriesState {
    std::vector<double> x1, y1, x2, y2;
    std::uint16_t length;
    QList<QPointF> chart1, chart2;
    bool analysis;
    bool operator==(const SeriesState &) const = default;
};

class SeriesWindowTest : public MainWindowTest {
protected:
    TfrmData &Editor() { return *window.frmData; }
    slc::SeriesGridModel &Grid() { return window.frmData->Grid(); }

    // The user's answer to the next editor dialog: it shows, `act` works in it like a user, and
    // the dialog's result is what the command sees. A dialog still open is closed with its box.
    void WhenEditorOpens(std::function<void()> act)
    {
        user.dialogAnswers.push_back([this, act](QDialog *dialog) {
            EXPECT_EQ(dialog, window.frmData);
            dialog->show();
            dialog->activateWindow();
            // The dialog's window is active a moment before the application makes it its active
            // window, and only then do keys and clicks reach its controls.
            EXPECT_TRUE(QTest::qWaitFor([dialog] { return QApplication::activeWindow() == dialog; }));
            act();
            if (dialog->isVisible())
                dialog->close();
            return dialog->result();
        });
    }

    // The user's answer to the next import dialog: `act` works in the shown dialog, then a dialog
    // still open is closed with its box.
    void WhenImportOpens(std::function<void(slc::ImportDialog &)> act)
    {
        user.dialogAnswers.push_back([act](QDialog *dialog) {
            auto *import = qobject_cast<slc::ImportDialog *>(dialog);
            EXPECT_NE(import, nullptr);
            if (!import)
                return int(QDialog::Rejected);
            dialog->show();
            act(*import);
            if (dialog->isVisible())
                dialog->close();
            return dialog->result();
        });
    }
    // "Uvezi podatke..." on the table `path`, its dialog closed with OK as it was preset.
    void ImportAsPreset(const QString &path)
    {
        user.openFileNames.push_back(path);
        WhenImportOpens([this](slc::ImportDialog &dialog) { Click(dialog.btnOk); });
        window.Uvezi1->trigger();
    }

    void TypeIntoCell(int row, const QString &text)
    {
        QTableView *grid = Editor().StringGrid;
        const QModelIndex cell = Grid().CellIndex(row);
        grid->scrollTo(cell);
        QTest::mouseClick(grid->viewport(), Qt::LeftButton, {}, grid->visualRect(cell).center());
        // No widget: each key goes to the focus of its moment, so the keys after the first one,
        // which opens the cell's editor, go into that editor.
        QTest::keyClicks(nullptr, text);
    }
    void Click(QPushButton *button) { QTest::mouseClick(button, Qt::LeftButton); }

    // "Nova serija" with `values` typed into the grid, closed with OK.
    void TypeSeries(const std::vector<QString> &values)
    {
        WhenEditorOpens([&] {
            for (std::size_t i = 1; i < values.size(); ++i)
                Click(Editor().btnNova);
            for (std::size_t i = 0; i < values.size(); ++i)
                TypeIntoCell(int(i) + 1, values[i]);
            Click(Editor().btnOk);
        });
        Click(window.btnNew);
    }

    // The labels of the value rows as the grid shows them.
    std::vector<QString> Labels()
    {
        std::vector<QString> labels;
        for (int section = 0; section < Grid().rowCount(); ++section)
            labels.push_back(Grid().headerData(section, Qt::Vertical).toString());
        return labels;
    }

    // The error boxes shown, as text.
    std::vector<std::string> Errors() const
    {
        std::vector<std::string> texts;
        for (const QString &text : user.Errors())
            texts.push_back(text.toStdString());
        return texts;
    }

    bool AnalysisEnabled() const
    {
        const bool all = window.btnTestiraj->isEnabled() && window.btnSredine->isEnabled()
                      && window.Testiraj->isEnabled() && window.Pokretnasredina1->isEnabled()
                      && window.Detaljitestiranja1->isEnabled();
        const bool any = window.btnTestiraj->isEnabled() || window.btnSredine->isEnabled()
                      || window.Testiraj->isEnabled() || window.Pokretnasredina1->isEnabled()
                      || window.Detaljitestiranja1->isEnabled();
        EXPECT_EQ(all, any);
        return all;
    }

    SeriesState State() const
    {
        return {window.Series1.XValues(), window.Series1.YValues(), window.Series2.XValues(),
                window.Series2.YValues(), window.SeriesLength, window.ChartSeries1->points(),
                window.ChartSeries2->points(), AnalysisEnabled()};
    }

    QString WriteFile(const char *name, const std::string &bytes)
    {
        return WriteTestFile(folder, QString::fromLatin1(name), bytes);
    }
    static std::string ReadFile(const QString &path)
    {
        QFile file(path);
        EXPECT_TRUE(file.open(QIODevice::ReadOnly));
        return file.readAll().toStdString();
    }

    void Open(const QString &path)
    {
        user.openFileNames.push_back(path);
        Click(window.btnLoad);
    }
    void Save(const QString &path)
    {
        user.saveFileNames.push_back(path);
        Click(window.btnSave);
    }

    // Twelve values opened from a file and their moving average drawn with k = 5.
    void MakeEarlierSeries()
    {
        std::string text = "\r\n";
        for (int i = 0; i < 12; ++i)
            text += std::to_string(i * i % 7) + "\r\n";
        Open(WriteFile("earlier.txt", text));
        Retype(window.speK, "5");
        Click(window.btnSredine);
        ASSERT_EQ(window.SeriesLength, 12);
        ASSERT_GT(window.Series2.Count(), 0u);
        ASSERT_EQ(window.ChartSeries2->count(), int(window.Series2.Count()));
        user.Clear();
    }

    QTemporaryDir folder;
};
