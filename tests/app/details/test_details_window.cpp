// The details window: opened from the menu "Testiranja", following the series and the settings,
// copying the report and saving it as text, CSV or JSON.
#include "mainwindowfixture.h"
#include "app/reportformat/reportformat.h"
#include "tests/testsupport.h"
#include "app/details/udetalji.h"

#include <QAction>
#include <QBarSeries>
#include <QBarSet>
#include <QChart>
#include <QChartView>
#include <QCheckBox>
#include <QClipboard>
#include <QDir>
#include <QFile>
#include <QHeaderView>
#include <QLabel>
#include <QLineSeries>
#include <QPushButton>
#include <QCoreApplication>
#include <QRegularExpression>
#include <QScrollBar>
#include <QSpinBox>
#include <QTabWidget>
#include <QTableWidget>
#include <QTemporaryDir>

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

// Failures show a size as width x height.
inline void PrintTo(const QSize &size, std::ostream *out)
{
    *out << size.width() << " x " << size.height();
}

namespace {

const std::vector<double> upDown = {1, 3, 2, 4, 3, 5};
const std::vector<double> ramp = {1, 2, 3, 4, 5, 6, 7, 8, 9, 10};

class DetailsWindowTest : public MainWindowTest {
protected:
    QString Write(const char *name, const QByteArray &bytes)
    {
        return WriteTestFile(folder, QString::fromLatin1(name), std::string_view(bytes.constData(), std::size_t(bytes.size())));
    }
    static QByteArray Read(const QString &path)
    {
        QFile file(path);
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("(missing)");
    }

    // Makes `values` the series as the user would: "Otvori fajl" on a series file.
    void Open(const std::vector<double> &values)
    {
        QByteArray text = "\r\n";
        for (double v : values)
            text += QByteArray::number(v) + "\r\n";
        user.openFileNames.push_back(Write("series.txt", text));
        QTest::mouseClick(window.btnLoad, Qt::LeftButton);
    }

    TfrmDetalji *OpenDetails()
    {
        window.Detaljitestiranja1->trigger();
        return window.frmDetalji;
    }

    // The report the window should show: the series under the window's start settings, changed
    // as `change` says.
    static QString ExpectedText(const std::vector<double> &values,
                                const std::function<void(slc::ReportSettings &)> &change = {})
    {
        slc::ReportSettings settings;
        if (change)
            change(settings);
        return slc::ReportText(slc::BuildReport(values, settings));
    }
    // The report as it is copied or saved: the series' source and the program above it.
    static slc::RandomnessReport Headed(slc::RandomnessReport report)
    {
        report.meta.source = "series.txt";
        report.meta.program = (QCoreApplication::applicationName() + ' '
                               + QCoreApplication::applicationVersion()).toStdString();
        return report;
    }
    // A copied or saved report with the moment it was made checked for its form, then left out.
    static QByteArray WithoutMoment(QByteArray bytes)
    {
        static const QRegularExpression moment(
            R"(Napravljen: \d{4}-\d\d-\d\d \d\d:\d\d:\d\d\n|\n *"created": "\d{4}-\d\d-\d\d \d\d:\d\d:\d\d",)");
        QString text = QString::fromUtf8(bytes);
        EXPECT_TRUE(text.contains(moment)) << bytes.left(300).toStdString();
        return text.remove(moment).toUtf8();
    }
    // The figures shown, without the heading (the copy and the save test that).
    QString ShownText() const
    {
        slc::RandomnessReport report = window.frmDetalji->Report();
        report.meta = {};
        return slc::ReportText(report);
    }

    // The value the window's table of `section` shows beside `label`.
    QString Cell(const char *section, const char *label) const
    {
        auto *table = window.frmDetalji->findChild<QTableWidget *>(QStringLiteral("tbl_") + QLatin1String(section));
        if (!table)
            return QStringLiteral("(no table)");
        for (int row = 0; row < table->rowCount(); ++row)
            if (table->item(row, 0)->text() == QLatin1String(label))
                return table->item(row, 1)->text();
        return QStringLiteral("(no row)");
    }

    QTemporaryDir folder;
};

TEST_F(DetailsWindowTest, MenuItemOpensOneWindowBesideTheMainWindow)
{
    ASSERT_TRUE(ready);
    EXPECT_FALSE(window.Detaljitestiranja1->isEnabled());
    Open(upDown);
    ASSERT_TRUE(window.Detaljitestiranja1->isEnabled());
    TfrmDetalji *details = OpenDetails();
    ASSERT_NE(details, nullptr);
    EXPECT_TRUE(details->isVisible());
    EXPECT_EQ(details->windowTitle(), QStringLiteral("Detalji testiranja"));
    EXPECT_FALSE(details->isModal());
    EXPECT_TRUE(details->isWindow());
    EXPECT_EQ(details->parent(), &window);
    EXPECT_EQ(ShownText(), ExpectedText(upDown));
    EXPECT_EQ(Cell("rise", "Broj rasta U"), QStringLiteral("3"));
    EXPECT_EQ(Cell("turning_points", "Presuda prozora"), QStringLiteral("Sezonska: NE"));
    EXPECT_EQ(Cell("window", "Greska"), QStringLiteral("List index out of bounds (6)"));

    // Closed and chosen again, it is the same window.
    details->close();
    EXPECT_EQ(OpenDetails(), details);
    EXPECT_TRUE(details->isVisible());
    EXPECT_EQ(window.findChildren<TfrmDetalji *>().size(), 1);
    // "Pregled" first, then a tab per section of the list of tests, the settings last.
    EXPECT_EQ(details->tabTestovi->count(), 13);
    EXPECT_EQ(details->tabTestovi->tabText(2), QStringLiteral("Test rasta"));
    EXPECT_EQ(details->tabTestovi->tabToolTip(2), QStringLiteral("Test rasta (znak razlike)"));
    for (QWidget *control : {(QWidget *)details->Korelogram, (QWidget *)details->speBrojPomaka,
                             (QWidget *)details->btnKopiraj, (QWidget *)details->btnSnimiIzvestaj})
        EXPECT_FALSE(control->accessibleName().isEmpty() && control->property("text").toString().isEmpty())
            << control->objectName().toStdString();
    EXPECT_EQ(details->btnKopiraj->text(), QStringLiteral("Kopiraj"));
    EXPECT_EQ(details->btnSnimiIzvestaj->text(), QStringLiteral("Snimi izvestaj..."));
    EXPECT_TRUE(user.Errors().empty());
}

// Back from the details window, the keyboard focus is the main window's own again, so its keys
// run their commands.
TEST_F(DetailsWindowTest, TheMainWindowsKeysWorkAfterTheDetailsWindow)
{
    ASSERT_TRUE(ready);
    Open(upDown);
    TfrmDetalji *details = OpenDetails();
    ASSERT_TRUE(QTest::qWaitForWindowActive(details));
    details->tabTestovi->tabBar()->setFocus(Qt::MouseFocusReason);
    window.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&window));
    ASSERT_NE(QApplication::focusWidget(), nullptr);
    EXPECT_EQ(QApplication::focusWidget()->window(), &window);
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_T, Qt::ControlModifier);
    EXPECT_EQ(window.lblObim->text(), QStringLiteral("Obim uzorka (n): 6"));
}

TEST_F(DetailsWindowTest, FiguresFollowTheSeriesAndTheSettings)
{
    ASSERT_TRUE(ready);
    Open(upDown);
    OpenDetails();
    // A new series from a command.
    Open(ramp);
    EXPECT_EQ(ShownText(), ExpectedText(ramp));
    EXPECT_EQ(Cell("series", "Obim uzorka n"), QStringLiteral("10"));
    EXPECT_EQ(Cell("rise", "Presuda prozora"), QStringLiteral("Trend: Rastuci"));

    // A changed alpha, as typed: the verdict and its rule follow at once.
    Retype(window.medtAlfaR, QStringLiteral("00"));
    EXPECT_EQ(ShownText(), ExpectedText(ramp, [](slc::ReportSettings &s) { s.run.alfaR = "00"; }));
    EXPECT_EQ(Cell("rise", "Presuda prozora"), QStringLiteral("Trend: NE"));
    EXPECT_EQ(Cell("settings", "alfa testa rasta (cifre posle 0.)"), QStringLiteral("00"));

    // The lag m as typed, then as the field leaves it (1 comes up to the minimum 5), a test left
    // out and k.
    Retype(window.medtK, QStringLiteral("1"));
    EXPECT_EQ(Cell("autocorrelation", "Cm u prozoru (Real6)"), QStringLiteral("0.411765"));
    QTest::mouseClick(window.chbTestTR, Qt::LeftButton, {}, QPoint(4, window.chbTestTR->height() / 2));
    Retype(window.speK, QStringLiteral("7"));
    const QString expected = ExpectedText(ramp, [](slc::ReportSettings &s) {
        s.run.alfaR = "00";
        s.run.lag = "5";
        s.run.rise = false;
        s.movingAverageK = 7;
    });
    EXPECT_EQ(ShownText(), expected);
    EXPECT_EQ(Cell("autocorrelation", "Cm u prozoru (Real6)"), QStringLiteral("-0.724138"));
    EXPECT_EQ(Cell("window", "Trend"), QStringLiteral("-"));
    // The main window's labels are not touched by any of it.
    EXPECT_EQ(window.lblTrend->text(), QString());
    EXPECT_TRUE(user.Errors().empty());
}

// A monthly-like series on a trend (a rise of 2 a step, a season of 12; the figures are numpy's
// periodogram of its residuals from the line, SEASON_ON_A_TREND in battery_reference.py without
// the noise): the periodogram drawn is that of the series without its line, its peak at period
// 12 and not at n = 144; a plain ramp, nothing but a line, has none and says why.
TEST_F(DetailsWindowTest, PeriodogramOfATrendingSeriesShowsItsSeasonNotItsLength)
{
    ASSERT_TRUE(ready);
    static const double season[12] = {-20, -25, -10, -5, 0, 15, 35, 35, 15, -5, -20, -15};
    std::vector<double> monthly;
    for (int t = 1; t <= 144; ++t)
        monthly.push_back(100 + 2 * t + season[(t - 1) % 12]);
    Open(monthly);
    TfrmDetalji *details = OpenDetails();
    QChart *chart = details->Periodogram->chart();
    EXPECT_EQ(chart->title(), QStringLiteral("Periodogram: vrh na frekvenciji 0.0833333, period 12"));
    EXPECT_EQ(chart->series().constFirst()->name(), QStringLiteral("I(k/n) bez linearnog trenda"));
    EXPECT_EQ(Cell("periodogram", "Periodogram serije bez linearnog trenda"), QStringLiteral("da"));
    EXPECT_EQ(Cell("periodogram", "Period vrha n/k"), QStringLiteral("12"));
    EXPECT_EQ(Cell("periodogram", "Napomena"), QStringLiteral("-"));

    Open(ramp);
    EXPECT_EQ(chart->title(), QStringLiteral("Periodogram: nema vrednosti: serija je prava linija: posle uklanjanja "
                                             "linearnog trenda ostaje samo greska zaokruzivanja"));
    EXPECT_EQ(Cell("periodogram", "Periodogram serije bez linearnog trenda"), QStringLiteral("da"));
    EXPECT_TRUE(user.Errors().empty());
}

TEST_F(DetailsWindowTest, CorrelogramShowsTheLagsChosen)
{
    ASSERT_TRUE(ready);
    Open(ramp);
    TfrmDetalji *details = OpenDetails();
    const QList<QAbstractSeries *> shown = details->Korelogram->chart()->series();
    ASSERT_EQ(shown.size(), 3);
    auto *bars = qobject_cast<QBarSeries *>(shown[0]);
    ASSERT_NE(bars, nullptr);
    ASSERT_EQ(bars->count(), 3);   // r(k), Cm(k) and the partial autocorrelations
    // Lags 1 .. 9 (min(n - 1, floor(10 log10 n)) for n = 10) stand at x = k; index 0 is empty.
    EXPECT_EQ(bars->barSets()[0]->count(), 10);
    EXPECT_EQ(bars->barSets()[0]->at(0), 0.0);
    EXPECT_EQ(bars->barSets()[0]->at(1), details->Report().autocorrelation.r.values[0]);
    EXPECT_EQ(bars->barSets()[1]->at(5), details->Report().autocorrelation.cyclic.values[4]);
    EXPECT_EQ(bars->barSets()[2]->at(3), details->Report().autocorrelation.boxPierce.pacf.values[2]);
    const double band = 1.96 / std::sqrt(10.0);
    EXPECT_EQ(qobject_cast<QLineSeries *>(shown[1])->points(),
              (QList<QPointF>{{0.5, band}, {9.5, band}}));
    EXPECT_EQ(qobject_cast<QLineSeries *>(shown[2])->points(),
              (QList<QPointF>{{0.5, -band}, {9.5, -band}}));

    details->speBrojPomaka->setValue(3);
    EXPECT_EQ(details->Report().autocorrelation.lags, 3u);
    EXPECT_EQ(bars->barSets()[0]->count(), 4);
    EXPECT_EQ(Cell("autocorrelation", "Broj pomaka M"), QStringLiteral("3"));

    // A constant series has no correlogram; the chart says why.
    Open(std::vector<double>(10, 5.0));
    EXPECT_EQ(bars->barSets()[0]->count(), 0);
    EXPECT_EQ(details->Korelogram->chart()->title(),
              QStringLiteral("Korelogram: nema vrednosti: serija je konstantna (varijansa je nula)"));
}

TEST_F(DetailsWindowTest, KopirajPutsTheReportTextOnTheClipboard)
{
    ASSERT_TRUE(ready);
    Open(upDown);
    TfrmDetalji *details = OpenDetails();
    QGuiApplication::clipboard()->clear();
    QTest::mouseClick(details->btnKopiraj, Qt::LeftButton);
    const QString copied = QGuiApplication::clipboard()->text();
    EXPECT_EQ(WithoutMoment(copied.toUtf8()), slc::ReportText(Headed(slc::BuildReport(upDown, {}))).toUtf8());
    EXPECT_TRUE(copied.startsWith(QStringLiteral("Izvestaj o slucajnosti vremenske serije\nSerija: series.txt\n")));
}

TEST_F(DetailsWindowTest, SaveWritesTheFormatOfTheNameOrOfTheFilter)
{
    ASSERT_TRUE(ready);
    Open(upDown);
    TfrmDetalji *details = OpenDetails();
    const slc::RandomnessReport expected = Headed(slc::BuildReport(upDown, {}));
    struct Row {
        const char *typed;
        const char *filter;
        const char *saved;
        QByteArray bytes;
    };
    const Row rows[] = {
        {"izvestaj", "CSV (*.csv)", "izvestaj.csv", slc::ReportCsv(expected).toUtf8()},
        {"izvestaj.txt", "Tekst (*.txt)", "izvestaj.txt", slc::ReportText(expected).toUtf8()},
        {"izvestaj.JSON", "Tekst (*.txt)", "izvestaj.JSON", slc::ReportJson(expected)},   // the name's extension wins
        {"izvestaj.dat", "JSON (*.json)", "izvestaj.dat", slc::ReportJson(expected)},
    };
    for (const Row &row : rows) {
        user.saveFileNames.push_back(folder.filePath(QString::fromLatin1(row.typed)));
        user.saveFilters.push_back(QString::fromLatin1(row.filter));
        QTest::mouseClick(details->btnSnimiIzvestaj, Qt::LeftButton);
        EXPECT_EQ(user.offeredFilters, (QStringList{"Tekst (*.txt)", "CSV (*.csv)", "JSON (*.json)"}));
        const QByteArray saved = Read(folder.filePath(QString::fromLatin1(row.saved)));
        EXPECT_EQ(row.saved == std::string("izvestaj.csv") ? saved : WithoutMoment(saved), row.bytes) << row.typed;
    }
    // Cancelled: nothing is written.
    QTest::mouseClick(details->btnSnimiIzvestaj, Qt::LeftButton);
    EXPECT_EQ(user.events.back(), (slc::FakeInteraction::Event{slc::FakeInteraction::Kind::SaveFile, QString()}));
    EXPECT_EQ(QDir(folder.path()).entryList(QDir::Files).size(), 5);   // the series and four reports
    EXPECT_TRUE(user.Errors().empty());
}

TEST_F(DetailsWindowTest, FailedSaveShowsWhyAndLeavesTheOldFile)
{
    ASSERT_TRUE(ready);
    Open(upDown);
    TfrmDetalji *details = OpenDetails();
    const QString old = Write("stari.txt", "staro\n");
    user.saveFileNames.push_back(old);
    {
        const slctest::FileSizeLimit full(100);
        QTest::mouseClick(details->btnSnimiIzvestaj, Qt::LeftButton);
    }
    EXPECT_EQ(user.Errors(), std::vector<QString>{QStringLiteral("Greska pri upisu izvestaja u fajl ") + old
                                                  + QStringLiteral(".")});
    EXPECT_EQ(Read(old), QByteArray("staro\n"));
    EXPECT_EQ(QDir(folder.path()).entryList(QDir::Files), (QStringList{"series.txt", "stari.txt"}));

    user.Clear();
    const QString nowhere = folder.filePath(QStringLiteral("nema/izvestaj.csv"));
    user.saveFileNames.push_back(nowhere);
    QTest::mouseClick(details->btnSnimiIzvestaj, Qt::LeftButton);
    EXPECT_EQ(user.Errors(), std::vector<QString>{QStringLiteral("Fajl izvestaja ne moze da se napravi: ")
                                                  + nowhere + QStringLiteral(".")});
    EXPECT_FALSE(QFile::exists(nowhere));
}

// "Pregled" is the first tab: a row per test with its decisions at the tab's own alpha, which
// changes them without computing the figures of the values again.
TEST_F(DetailsWindowTest, PregledIsTheFirstTabWithTheDecisionsAtItsAlpha)
{
    ASSERT_TRUE(ready);
    Open(upDown);
    TfrmDetalji *details = OpenDetails();
    EXPECT_EQ(details->tabTestovi->tabText(0), QStringLiteral("Pregled"));
    EXPECT_EQ(details->tabTestovi->currentIndex(), 0);
    QTableWidget *table = details->tblPregled;
    QStringList headers;
    for (int c = 0; c < table->columnCount(); ++c)
        headers.append(table->horizontalHeaderItem(c)->text());
    EXPECT_EQ(headers, (QStringList{"Test", "Otkriva", "Statistika", "p", "Odluka", "Holm p",
                                    "Odluka po Holmu"}));
    ASSERT_EQ(table->rowCount(), 10);
    const auto row = [table](int r) {
        QStringList texts;
        for (int c = 0; c < table->columnCount(); ++c)
            texts.append(table->item(r, c)->text());
        return texts;
    };
    // The figures of the report's text for 1 3 2 4 3 5 (test_reportformat.cpp).
    EXPECT_EQ(row(0), (QStringList{"Test rasta", "trend", "U = 3", "1", "ne odbacuje se", "1",
                                   "ne odbacuje se"}));
    EXPECT_EQ(row(3), (QStringList{"Ljung-Box", "zavisnost", "Q = 12.256", "0.0314435", "odbacuje se",
                                   "0.282991", "ne odbacuje se"}));
    EXPECT_EQ(details->lblHolm->text(),
              QStringLiteral("Holmova korekcija: kada se pokrene vise testova, neki ce slucajno dati "
                             "malu p-vrednost; korigovana p-vrednost to uzima u obzir."));

    const std::size_t computed = details->Cache().Computations();
    details->speAlfaPregleda->setValue(0.3);
    EXPECT_EQ(row(3)[6], QStringLiteral("odbacuje se"));   // 0.282991 < 0.3
    EXPECT_EQ(row(0)[4], QStringLiteral("ne odbacuje se"));
    // The main window's alpha, m and check boxes: new verdicts, the same kept figures.
    Retype(window.medtAlfaR, QStringLiteral("10"));
    Retype(window.medtK, QStringLiteral("2"));
    QTest::mouseClick(window.chbTestTZ, Qt::LeftButton, {}, QPoint(4, window.chbTestTZ->height() / 2));
    EXPECT_EQ(details->Report().rise.verdict.alpha, slc::Figure::Of(0.1));
    EXPECT_EQ(details->Cache().Computations(), computed);
    EXPECT_EQ(row(3)[6], QStringLiteral("odbacuje se"));
    EXPECT_TRUE(user.Errors().empty());
}

// A series of 65535 values: the window opens at once with "racuna se..." for the slow figures,
// the main window answers its keys meanwhile, and the figures come when they are ready.
TEST_F(DetailsWindowTest, ALongSeriesShowsItsSlowFiguresWhenReady)
{
    ASSERT_TRUE(ready);
    std::vector<double> values;
    std::uint64_t x = 12345;
    for (int k = 0; k < 65535; ++k) {
        x = 16807 * x % 2147483647;
        values.push_back(double(x % 1000));
    }
    Open(values);
    TfrmDetalji *details = OpenDetails();
    ASSERT_TRUE(details->Computing());
    EXPECT_EQ(Cell("bds", "Stanje"), QStringLiteral("nema vrednosti: racuna se..."));
    EXPECT_EQ(details->Periodogram->chart()->title(), QStringLiteral("Periodogram: racuna se..."));
    EXPECT_EQ(details->tblPregled->item(9, 3)->text(), QStringLiteral("nema vrednosti: racuna se..."));
    EXPECT_EQ(Cell("rise", "Obim uzorka n"), QStringLiteral("65535"));
    QTest::keyClick(&window, Qt::Key_T, Qt::ControlModifier);
    EXPECT_EQ(window.lblObim->text(), QStringLiteral("Obim uzorka (n): 65535"));

    ASSERT_TRUE(QTest::qWaitFor([details] { return !details->Computing(); }, 120000));
    EXPECT_TRUE(details->Report().pending.empty());
    EXPECT_EQ(ShownText(), ExpectedText(values));
    EXPECT_TRUE(details->Periodogram->chart()->title().startsWith(QStringLiteral("Periodogram: vrh")));
    EXPECT_NE(Cell("bds", "epsilon = 1.5 standardne devijacije"), QStringLiteral("(no row)"));
    EXPECT_TRUE(user.Errors().empty());
}

TEST(ReportFileFormat, ExtensionFirstThenTheFilter)
{
    using slc::ReportFileFormat;
    struct Row {
        const char *name;
        const char *filter;
        ReportFileFormat format;
    };
    const Row rows[] = {
        {"a.txt", "JSON (*.json)", ReportFileFormat::Text},
        {"a.Csv", "Tekst (*.txt)", ReportFileFormat::Csv},
        {"a.json", "CSV (*.csv)", ReportFileFormat::Json},
        {"a", "CSV (*.csv)", ReportFileFormat::Csv},
        {"a.dat", "JSON (*.json)", ReportFileFormat::Json},
        {"a.dat", "", ReportFileFormat::Text},
    };
    for (const Row &row : rows)
        EXPECT_EQ(slc::ReportFormatOf(QString::fromLatin1(row.name), QString::fromLatin1(row.filter)),
                  row.format)
            << row.name;
}

// A series of 500 values of the generator x(k+1) = 16807 x(k) mod (2^31 - 1), as whole numbers
// below 1000: the summary's every row has a figure.
std::vector<double> Noise()
{
    std::vector<double> values;
    std::uint64_t x = 12345;
    for (int k = 0; k < 500; ++k) {
        x = 16807 * x % 2147483647;
        values.push_back(double(x % 1000));
    }
    return values;
}

// Every column of "Pregled" whole in the table's viewport: no scrolling, no header or cell cut.
void ExpectEveryColumnVisible(QTableWidget *table)
{
    const QHeaderView *header = table->horizontalHeader();
    const int viewport = table->viewport()->width();
    for (int c = 0; c < table->columnCount(); ++c) {
        SCOPED_TRACE(table->horizontalHeaderItem(c)->text().toStdString());
        EXPECT_GE(header->sectionViewportPosition(c), 0);
        EXPECT_LE(header->sectionViewportPosition(c) + header->sectionSize(c), viewport);
        EXPECT_GE(header->sectionSize(c), header->sectionSizeHint(c));
        EXPECT_GE(header->sectionSize(c), static_cast<const QAbstractItemView *>(table)->sizeHintForColumn(c));
    }
    EXPECT_EQ(table->horizontalScrollBar()->maximum(), 0);
}

// After a series and "Testiraj", the window opens showing the summary's every column, Holm's
// included, and fits a screen of 1366 x 768 with room for a title bar and a panel.
TEST_F(DetailsWindowTest, OpensWideEnoughForEveryColumnOfPregled)
{
    ASSERT_TRUE(ready);
    Open(Noise());
    QTest::mouseClick(window.btnTestiraj, Qt::LeftButton);
    TfrmDetalji *details = OpenDetails();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(details));
    QTest::qWait(0);
    ASSERT_EQ(details->tblPregled->rowCount(), 10);
    EXPECT_EQ(details->size(), TfrmDetalji::DefaultSize);
    EXPECT_LE(details->frameGeometry().width(), 1366);
    EXPECT_LE(details->frameGeometry().height(), 768 - 64);
    ExpectEveryColumnVisible(details->tblPregled);
}

// The size the user gave the window comes back at the next start; one that cannot be read
// gives the default.
TEST_F(DetailsWindowTest, ItsSizeComesBackAfterARestart)
{
    ASSERT_TRUE(ready);
    Open(upDown);
    TfrmDetalji *details = OpenDetails();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(details));
    const QSize chosen = details->minimumSizeHint() + QSize(40, 30);
    ASSERT_NE(chosen, TfrmDetalji::DefaultSize);
    details->resize(chosen);
    QTest::qWait(0);
    ASSERT_EQ(details->size(), chosen);
    // Closed first, then the program: the size it was left at.
    details->close();
    ASSERT_TRUE(window.close());

    const auto restart = [this] {
        auto second = std::make_unique<TfrmMain>();
        second->show();
        EXPECT_TRUE(QTest::qWaitForWindowExposed(second.get()));
        user.openFileNames.push_back(folder.filePath(QStringLiteral("series.txt")));
        QTest::mouseClick(second->btnLoad, Qt::LeftButton);
        second->Detaljitestiranja1->trigger();
        EXPECT_NE(second->frmDetalji, nullptr);
        return second;
    };
    std::unique_ptr<TfrmMain> second = restart();
    ASSERT_NE(second->frmDetalji, nullptr);
    EXPECT_EQ(second->frmDetalji->size(), chosen);
    // Left open as the program closes, at another size: that one.
    second->frmDetalji->resize(chosen + QSize(10, 10));
    ASSERT_TRUE(second->close());
    std::unique_ptr<TfrmMain> third = restart();
    ASSERT_NE(third->frmDetalji, nullptr);
    EXPECT_EQ(third->frmDetalji->size(), chosen + QSize(10, 10));
    ASSERT_TRUE(third->close());

    for (const char *broken : {"[details]\nsize=12\n", "[details]\nsize=@Size(0 0)\n", "[details]\nsize=@Size(-5 300)\n"}) {
        SCOPED_TRACE(broken);
        QFile file(settings.File());
        ASSERT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
        file.write(broken);
        file.close();
        std::unique_ptr<TfrmMain> started = restart();
        ASSERT_NE(started->frmDetalji, nullptr);
        EXPECT_EQ(started->frmDetalji->size(), TfrmDetalji::DefaultSize);
    }
}

} // namespace
