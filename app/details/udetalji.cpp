/*
 * Builds and refills the window that shows a randomness report as a summary, a table per section,
 * a periodogram and a correlogram, and copies or saves that report. The constructor makes the
 * widgets once; afterwards ShowReport stores a series and its settings, and Rebuild turns them
 * into m_report, from which the Fill methods draw. Slow figures of a long series are computed on
 * another thread: Rebuild starts that work, and its end stores the parts in m_cache and calls
 * Rebuild again. Tables is filled and read by position, so the constructor and FillTables must
 * walk the sections in the same order. The source and history are set before ShowReport, which may
 * find nothing changed and return early.
 */
#include "udetalji.h"

#include <QCoreApplication>
#include <QDateTime>

#include "analysis/testlist.h"
#include "numeric/errors.h"
#include "platform/errorhandler.h"
#include "platform/interaction.h"
#include "app/reportformat/reportformat.h"
#include "series/seriesdisk.h"

#include "platform/language.h"

#include <QCoreApplication>
#include <QBarSeries>
#include <QBarSet>
#include <QChart>
#include <QChartView>
#include <QClipboard>
#include <QDoubleSpinBox>
#include <QScatterSeries>
#include <QtConcurrent/QtConcurrentRun>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLegend>
#include <QLineSeries>
#include <QPushButton>
#include <QSpinBox>
#include <QSplitter>
#include <QTabWidget>
#include <QTableWidget>
#include <QVBoxLayout>
#include <QValueAxis>

#include <algorithm>
#include <array>
#include <cstring>
#include <utility>

namespace {

// The table is made without a parent; the layout it is added to gives it one, and with that an
// owner.
QTableWidget *MakeTable(const QString &accessibleName)
{
    auto *table = new QTableWidget;
    table->setEditTriggers(QAbstractItemView::NoEditTriggers);
    table->setSelectionMode(QAbstractItemView::ContiguousSelection);
    table->verticalHeader()->hide();
    table->horizontalHeader()->setStretchLastSection(true);
    table->setAccessibleName(accessibleName);
    return table;
}

// The table takes ownership of the items, and setItem deletes the one it replaces, so refilling
// leaks nothing. Row and column counts must be set before the call, since an item outside them has
// no cell. The tooltip repeats the text for columns too narrow to show it whole.
void SetRow(QTableWidget *table, int row, const QStringList &texts)
{
    for (int column = 0; column < texts.size(); ++column) {
        auto *item = new QTableWidgetItem(texts[column]);
        item->setToolTip(texts[column]);
        table->setItem(row, column, item);
    }
}

// The table of a section's single figures: what each is, and its value as the text report writes it.
void FillFigureTable(QTableWidget *table, const slc::ReportSection &section)
{
    // Index 0 marks a single figure; rows with a higher index belong to FillListTable. The
    // pointers lead into section.rows, so the section must outlive this list.
    QList<const slc::ReportRow *> rows;
    for (const slc::ReportRow &row : section.rows)
        if (row.index == 0)
            rows.append(&row);
    table->setColumnCount(2);
    table->setHorizontalHeaderLabels({QCoreApplication::translate("TfrmDetalji", "Velicina"), QCoreApplication::translate("TfrmDetalji", "Vrednost")});
    table->setRowCount(int(rows.size()));
    for (int i = 0; i < rows.size(); ++i)
        SetRow(table, i, {rows[i]->label, slc::ReportValueText(*rows[i])});
    table->resizeColumnToContents(0);
}

// The table of a section's lists, one line per lag.
void FillListTable(QTableWidget *table, const slc::ReportSection &section)
{
    // Columns are found by label, in the order the labels first appear, after the column for k.
    // Rows sharing a label therefore form one column, and a new list in the report needs no change
    // here.
    QStringList columns{QCoreApplication::translate("TfrmDetalji", "k")};
    int last = 0;
    for (const slc::ReportRow &row : section.rows) {
        if (row.index == 0)
            continue;
        if (!columns.contains(row.label))
            columns.append(row.label);
        // The highest index over all lists sets the height, so a shorter list next to a longer one
        // still fits.
        last = std::max(last, row.index);
    }
    table->setColumnCount(int(columns.size()));
    table->setHorizontalHeaderLabels(columns);
    table->setRowCount(last);
    for (int k = 1; k <= last; ++k)
        table->setItem(k - 1, 0, new QTableWidgetItem(QString::number(k)));
    // Indexes count from 1 and table rows from 0: a row with index 3 and the second label goes to
    // table row 2, column 2, as column 0 holds k.
    for (const slc::ReportRow &row : section.rows)
        if (row.index > 0)
            table->setItem(row.index - 1, int(columns.indexOf(row.label)),
                           new QTableWidgetItem(slc::ReportValueText(row)));
}

// The extensions of the report's files, in the order of ReportFileFormat.
QStringList ReportExtensions()
{
    // The position in this list becomes the format by a cast, so the order must also match that of
    // ReportFileFilters.
    return {QStringLiteral("txt"), QStringLiteral("csv"), QStringLiteral("json")};
}

// The sections in the order of the tabs after "Pregled", each with the tab's short title: the
// list of tests, then the settings they ran under.
std::vector<std::pair<QString, QString>> ShortTitles()
{
    // Both the constructor and FillTables walk this list; its order decides which element of
    // Tables belongs to which section. Each key must also be the key of a report section, because
    // the result of FindSection is dereferenced directly.
    std::vector<std::pair<QString, QString>> titles;
    for (const slc::BatteryTest &test : slc::Battery())
        titles.emplace_back(QLatin1String(test.key), slc::TrText(std::string_view(test.title)));
    titles.emplace_back(QStringLiteral("settings"), TfrmDetalji::tr("Podesavanja"));
    return titles;
}

// Sections with lists or records get a second table of them.
bool HasListTable(const QString &key)
{
    // Asked when the tables are made and again when they are filled. Both sides must get the same
    // answer for a key, or every later table in Tables would receive another section's rows.
    return key == QLatin1String("autocorrelation") || key == QLatin1String("bds");
}

// A figure that could not be computed carries a reason in place of a value, and the cell then
// shows that reason, translated.
QString FigureText(const slc::Figure &figure)
{
    return figure.HasValue() ? slc::ReportNumber(figure.value) : slc::TrText(figure.reason);
}

// The section `key` of a report's sections; every report has each of them.
QList<slc::ReportSection>::const_iterator FindSection(const QList<slc::ReportSection> &sections,
                                                      const QString &key)
{
    // Gives end() for an unknown key. The iterator points into the caller's list, which must stay
    // alive and unchanged while it is used.
    return std::find_if(sections.begin(), sections.end(),
                        [&key](const slc::ReportSection &s) { return s.key == key; });
}

} // namespace

// Qt::Window keeps this a window of its own although it has an owner. The boxes get their starting
// values before the signals are connected at the end, so building the window does not start a
// Rebuild. The section titles come from the still empty m_report.
TfrmDetalji::TfrmDetalji(QWidget *owner) : QWidget(owner, Qt::Window)
{
    setObjectName(QStringLiteral("frmDetalji"));
    setWindowTitle(tr("Detalji testiranja"));

    tabTestovi = new QTabWidget;
    tabTestovi->setObjectName(QStringLiteral("tabTestovi"));
    tabTestovi->addTab(CreateSummaryPage(), tr("Pregled"));
    tabTestovi->setTabToolTip(0, tr("Pregled svih testova"));
    // The sections are the same for every report; the tables are made once and refilled. The
    // tests come first, the settings they ran under last.
    const QList<slc::ReportSection> sections = slc::ReportSections(m_report);
    for (const auto &[key, tab] : ShortTitles()) {
        const auto section = FindSection(sections, key);
        auto *page = new QWidget;
        auto *layout = new QVBoxLayout(page);
        layout->setContentsMargins(2, 2, 2, 2);
        QTableWidget *figures = MakeTable(section->title);
        figures->setObjectName(QStringLiteral("tbl_") + section->key);
        layout->addWidget(figures, 1);
        // The figures table goes in first and the list table, if there is one, right after it;
        // FillTables counts through them in that order.
        Tables.push_back(figures);
        if (HasListTable(section->key)) {
            QTableWidget *lags = MakeTable(tr("%1 po pomacima").arg(section->title));
            lags->setObjectName(QStringLiteral("tbl_") + section->key + QStringLiteral("_lags"));
            layout->addWidget(lags, 1);
            Tables.push_back(lags);
        }
        if (section->key == QLatin1String("periodogram")) {
            CreatePeriodogram();
            layout->addWidget(Periodogram, 2);
        }
        const int index = tabTestovi->addTab(page, tab);
        tabTestovi->setTabToolTip(index, section->title);
    }
    CreateChart();

    auto *lagsLabel = new QLabel(tr("Broj pomaka M:"));
    speBrojPomaka = new QSpinBox;
    speBrojPomaka->setObjectName(QStringLiteral("speBrojPomaka"));
    // The upper end is one less than the longest series, because a lag must be smaller than the
    // number of values. The special text is shown at the minimum, here 0.
    speBrojPomaka->setRange(0, int(slc::MaxSeriesLength) - 1);
    // 0 stands for R's acf default, min(n - 1, floor(10 log10 n)).
    speBrojPomaka->setSpecialValueText(tr("podrazumevano"));
    speBrojPomaka->setAccessibleName(tr("Broj pomaka M"));
    lagsLabel->setBuddy(speBrojPomaka);
    btnKopiraj = new QPushButton(tr("Kopiraj"));
    btnKopiraj->setObjectName(QStringLiteral("btnKopiraj"));
    btnSnimiIzvestaj = new QPushButton(tr("Snimi izvestaj..."));
    btnSnimiIzvestaj->setObjectName(QStringLiteral("btnSnimiIzvestaj"));

    auto *buttons = new QHBoxLayout;
    buttons->addWidget(lagsLabel);
    buttons->addWidget(speBrojPomaka);
    buttons->addStretch(1);
    buttons->addWidget(btnKopiraj);
    buttons->addWidget(btnSnimiIzvestaj);

    auto *splitter = new QSplitter(Qt::Vertical);
    splitter->addWidget(tabTestovi);
    splitter->addWidget(Korelogram);
    // The summary's ten rows above the correlogram.
    splitter->setSizes({410, 230});
    auto *layout = new QVBoxLayout(this);
    layout->addWidget(splitter, 1);
    layout->addLayout(buttons);
    resize(DefaultSize);

    connect(btnKopiraj, &QPushButton::clicked, this,
            [this] { slc::RunCommand([this] { btnKopirajClick(); }); });
    connect(btnSnimiIzvestaj, &QPushButton::clicked, this,
            [this] { slc::RunCommand([this] { btnSnimiIzvestajClick(); }); });
    connect(speBrojPomaka, &QSpinBox::valueChanged, this, [this](int lags) {
        m_settings.lags = lags;
        Rebuild();
    });
    connect(speAlfaPregleda, &QDoubleSpinBox::valueChanged, this, [this](double alpha) {
        m_settings.summaryAlpha = alpha;
        // Before the first report there is nothing to recalculate; ShowReport reads the box itself
        // when the first series comes.
        if (m_shown)
            Rebuild();
    });
    connect(&m_slow, &QFutureWatcherBase::finished, this, [this] {
        // Cleared before Rebuild below, which starts a new computation only while none is running.
        m_computing = false;
        slc::ReportCache::Parts parts = m_slow.result();
        // Figures of a series no longer shown are dropped; the one shown starts its own.
        if (parts.values.size() == m_values.size()
            && (m_values.empty()
                || std::memcmp(parts.values.data(), m_values.data(), m_values.size() * sizeof(double)) == 0))
            m_cache.Keep(std::move(parts));
        Rebuild();
    });
}

TfrmDetalji::~TfrmDetalji()
{
    // Disconnected first, so that the end of the computation cannot call Rebuild on a window being
    // destroyed. A function started by QtConcurrent::run cannot be cancelled, so closing waits
    // until a running one has ended.
    m_slow.disconnect(this);
    m_slow.waitForFinished();
}

QWidget *TfrmDetalji::CreateSummaryPage()
{
    auto *page = new QWidget;
    auto *layout = new QVBoxLayout(page);
    layout->setContentsMargins(2, 2, 2, 2);
    auto *alphaLabel = new QLabel(tr("Nivo znacajnosti alfa:"));
    speAlfaPregleda = new QDoubleSpinBox;
    speAlfaPregleda->setObjectName(QStringLiteral("speAlfaPregleda"));
    // Must come before the range: the spin box rounds its limits to its decimals, and at the
    // default two 0.0001 would become 0.
    speAlfaPregleda->setDecimals(4);
    speAlfaPregleda->setRange(0.0001, 0.5);
    speAlfaPregleda->setSingleStep(0.01);
    speAlfaPregleda->setValue(0.05);
    speAlfaPregleda->setAccessibleName(tr("Nivo znacajnosti alfa"));
    alphaLabel->setBuddy(speAlfaPregleda);
    auto *alphaRow = new QHBoxLayout;
    alphaRow->addWidget(alphaLabel);
    alphaRow->addWidget(speAlfaPregleda);
    alphaRow->addStretch(1);
    layout->addLayout(alphaRow);
    tblPregled = MakeTable(tr("Pregled"));
    tblPregled->setObjectName(QStringLiteral("tbl_summary"));
    // Seven columns, matching the seven texts FillSummary gives SetRow for each test.
    tblPregled->setColumnCount(7);
    tblPregled->setHorizontalHeaderLabels({tr("Test"), tr("Otkriva"), tr("Statistika"), tr("p"),
                                           tr("Odluka"), tr("Holm p"), tr("Odluka po Holmu")});
    layout->addWidget(tblPregled, 1);
    lblHolm = new QLabel(tr("Holmova korekcija: kada se pokrene vise testova, neki ce slucajno dati "
                            "malu p-vrednost; korigovana p-vrednost to uzima u obzir."));
    lblHolm->setObjectName(QStringLiteral("lblHolm"));
    lblHolm->setWordWrap(true);
    layout->addWidget(lblHolm);
    return page;
}

void TfrmDetalji::CreatePeriodogram()
{
    auto *chart = new QChart;
    chart->setTitle(tr("Periodogram"));
    chart->setAnimationOptions(QChart::NoAnimation);
    chart->legend()->setAlignment(Qt::AlignBottom);
    m_ordinates = new QLineSeries(chart);
    // The ordinates are those of the series without its least-squares line.
    m_ordinates->setName(tr("I(k/n) bez linearnog trenda"));
    m_peak = new QScatterSeries(chart);
    m_peak->setName(tr("vrh"));
    m_peak->setMarkerSize(9);
    m_peak->setColor(QColor(200, 0, 0));
    chart->addSeries(m_ordinates);
    chart->addSeries(m_peak);
    auto *frequencyAxis = new QValueAxis(chart);
    frequencyAxis->setTitleText(tr("frekvencija k/n"));
    // Frequencies k/n run up to one half, the highest a series sampled once per step can show.
    frequencyAxis->setRange(0, 0.5);
    auto *ordinateAxis = new QValueAxis(chart);
    chart->addAxis(frequencyAxis, Qt::AlignBottom);
    chart->addAxis(ordinateAxis, Qt::AlignLeft);
    // A series can be attached to an axis only once both are in the chart, so this loop comes
    // after the adding.
    for (QAbstractSeries *series : chart->series()) {
        series->attachAxis(frequencyAxis);
        series->attachAxis(ordinateAxis);
    }
    Periodogram = new QChartView(chart);
    Periodogram->setObjectName(QStringLiteral("Periodogram"));
    Periodogram->setAccessibleName(tr("Periodogram"));
    Periodogram->setMinimumHeight(160);
}

void TfrmDetalji::CreateChart()
{
    auto *chart = new QChart;
    chart->setTitle(tr("Korelogram"));
    chart->setAnimationOptions(QChart::NoAnimation);
    chart->legend()->setAlignment(Qt::AlignBottom);
    auto *bars = new QBarSeries(chart);
    m_barsR = new QBarSet(tr("r(k)"), bars);
    m_barsCyclic = new QBarSet(tr("Cm(k)"), bars);
    m_barsR->setColor(QColor(200, 0, 0));
    m_barsCyclic->setColor(QColor(0, 0, 160));
    m_barsPacf = new QBarSet(tr("pacf(k)"), bars);
    m_barsPacf->setColor(QColor(230, 150, 0));
    bars->append(m_barsR);
    bars->append(m_barsCyclic);
    bars->append(m_barsPacf);
    chart->addSeries(bars);
    // Adds the line to the chart at once, so that the loop attaching the axes below reaches it
    // too.
    const auto bandLine = [chart](const QString &name) {
        auto *line = new QLineSeries(chart);
        line->setName(name);
        line->setPen(QPen(QColor(0, 128, 0), 1, Qt::DashLine));
        chart->addSeries(line);
        return line;
    };
    m_bandUpper = bandLine(tr("+1.96/sqrt(n)"));
    m_bandLower = bandLine(tr("-1.96/sqrt(n)"));

    auto *lagAxis = new QValueAxis(chart);
    lagAxis->setTitleText(tr("k"));
    lagAxis->setLabelFormat(QStringLiteral("%.0f"));
    // Dynamic ticks stand at multiples of the interval counted from the anchor, not from the edge
    // of the range. With the interval 5 and a range of 0.5 to 30.5 they fall on 5, 10 and so on to
    // 30, all whole lags.
    lagAxis->setTickType(QValueAxis::TicksDynamic);
    lagAxis->setTickAnchor(0);
    auto *valueAxis = new QValueAxis(chart);
    valueAxis->setRange(-1, 1);
    // Five ticks from -1 to 1 stand 0.5 apart, so one decimal writes each exactly.
    valueAxis->setTickCount(5);
    valueAxis->setLabelFormat(QStringLiteral("%.1f"));
    chart->addAxis(lagAxis, Qt::AlignBottom);
    chart->addAxis(valueAxis, Qt::AlignLeft);
    for (QAbstractSeries *series : chart->series()) {
        series->attachAxis(lagAxis);
        series->attachAxis(valueAxis);
    }
    Korelogram = new QChartView(chart);
    Korelogram->setObjectName(QStringLiteral("Korelogram"));
    Korelogram->setAccessibleName(tr("Korelogram"));
    Korelogram->setMinimumHeight(220);
}

// The lags and the summary's alpha come from this window's own boxes and replace those in
// `settings`. When series and settings equal those shown, the report is kept and nothing is
// calculated. Otherwise the values are copied, since the span does not own them and later rebuilds
// need them.
void TfrmDetalji::ShowReport(std::span<const double> values, const slc::ReportSettings &settings)
{
    slc::ReportSettings wanted = settings;
    wanted.lags = speBrojPomaka->value();
    wanted.summaryAlpha = speAlfaPregleda->value();
    // Comparing with == means that a series holding a NaN never counts as unchanged and is
    // rebuilt. The four-iterator form of equal also handles different lengths.
    if (m_shown && wanted == m_settings
        && std::equal(values.begin(), values.end(), m_values.begin(), m_values.end())) {
        // The same values can come with another history (typed again as they were), and only
        // the "Serija" tab says so.
        if (m_report.meta.transformations != m_history) {
            m_report.meta.transformations = m_history;
            FillTables();
        }
        return;
    }
    m_values.assign(values.begin(), values.end());
    m_settings = wanted;
    Rebuild();
}

void TfrmDetalji::SetReportSource(const QString &source)
{
    // Kept in m_source for later rebuilds, each of which replaces m_report, and written into the
    // present report too, because ShowReport may return without a Rebuild.
    m_source = source.toStdString();
    m_report.meta.source = m_source;
}

void TfrmDetalji::SetReportHistory(const std::vector<slc::Transformation> &history)
{
    // Only stored here; the report takes it over at the next ShowReport or Rebuild.
    m_history = history;
}

namespace {

// The report as a person takes it away: with its heading, and the moment it was taken.
slc::RandomnessReport Stamped(slc::RandomnessReport report)
{
    // The report is taken by value, so the time goes into the copy handed out and m_report stays
    // without it.
    report.meta.created =
        QDateTime::currentDateTime().toString(QStringLiteral("yyyy-MM-dd HH:mm:ss")).toStdString();
    return report;
}

} // namespace

void TfrmDetalji::Rebuild()
{
    // The last argument is false for a series longer than SlowFrom; what is then left uncalculated
    // is listed in m_report.pending. The whole report is replaced, so its source, history and
    // program name have to be set again below.
    m_report = slc::BuildReport(m_values, m_settings, m_cache, m_values.size() <= SlowFrom);
    m_report.meta.source = m_source;
    m_report.meta.transformations = m_history;
    m_report.meta.program = (QCoreApplication::applicationName() + QLatin1Char(' ')
                             + QCoreApplication::applicationVersion()).toStdString();
    m_shown = true;
    FillSummary();
    FillTables();
    FillChart();
    FillPeriodogram();
    // One computation runs at a time. If the series changes meanwhile, nothing starts here; the
    // finished handler drops the old figures and calls Rebuild, which then starts on the new
    // series.
    if (!m_report.pending.empty() && !m_computing)
        ComputeSlowFigures();
}

void TfrmDetalji::ComputeSlowFigures()
{
    m_computing = true;
    // The values and keys are captured as copies, so the window may take another series while the
    // thread is still working on this one.
    m_slow.setFuture(QtConcurrent::run(
        [values = m_values, keys = m_report.pending] { return slc::ReportCache::Compute(values, keys); }));
}

void TfrmDetalji::FillSummary()
{
    const std::vector<slc::SummaryRow> &rows = m_report.summary.rows;
    tblPregled->setRowCount(int(rows.size()));
    for (std::size_t i = 0; i < rows.size(); ++i) {
        const slc::SummaryRow &row = rows[i];
        const QString statistic = tr("%1 = %2").arg(slc::TrText(row.statisticName), FigureText(row.statistic));
        SetRow(tblPregled, int(i),
               {slc::TrText(row.title), slc::TrText(row.detects),
                row.statistic.HasValue() ? statistic : FigureText(row.statistic), FigureText(row.p),
                slc::TrText(row.decision), FigureText(row.holmP),
                slc::TrText(row.holmDecision)});
    }
    tblPregled->resizeColumnsToContents();
}

void TfrmDetalji::FillPeriodogram()
{
    const slc::PeriodogramFigures &f = m_report.periodogram;
    QChart *chart = Periodogram->chart();
    auto *ordinateAxis = qobject_cast<QValueAxis *>(chart->axes(Qt::Vertical).constFirst());
    m_ordinates->clear();
    m_peak->clear();
    // Checked before the figures themselves, so that a periodogram still being computed says so in
    // the title instead of giving a reason for missing values.
    const bool pending = std::find(m_report.pending.begin(), m_report.pending.end(), "periodogram")
        != m_report.pending.end();
    if (pending || !f.ordinates.HasValues() || !f.peak.HasValue()) {
        chart->setTitle(tr("Periodogram: %1")
                            .arg(pending ? tr("racuna se...") : slc::TrText(
                                     f.ordinates.HasValues() ? f.peak.reason : f.ordinates.reason)));
        return;
    }
    chart->setTitle(tr("Periodogram: vrh na frekvenciji %1, period %2")
                        .arg(slc::ReportNumber(f.peakFrequency.value), slc::ReportNumber(f.peakPeriod.value)));
    QList<QPointF> points;
    points.reserve(qsizetype(f.ordinates.values.size()));
    double highest = 0;
    const double n = static_cast<double>(f.n);
    // The ordinate for k is at position k - 1, as frequency 0 is not in the list. With n = 8, k =
    // 3 is drawn at 0.375 from values[2].
    for (std::size_t k = 1; k <= f.ordinates.values.size(); ++k) {
        points.append(QPointF(double(k) / n, f.ordinates.values[k - 1]));
        highest = std::max(highest, f.ordinates.values[k - 1]);
    }
    // Replacing all points in one call signals the chart once, where appending them singly would
    // do so for each point.
    m_ordinates->replace(points);
    // The peak is held as its k, so a peak of 3 takes its height from values[2], the same point
    // the line passes through.
    m_peak->append(f.peakFrequency.value, f.ordinates.values[std::size_t(f.peak.value) - 1]);
    // Leaves 5 percent above the highest ordinate: 20 gives an axis up to 21. When all are 0 the
    // axis goes to 1, since a range from 0 to 0 has no height.
    ordinateAxis->setRange(0, highest > 0 ? highest * 1.05 : 1);
}

void TfrmDetalji::FillTables()
{
    const QList<slc::ReportSection> sections = slc::ReportSections(m_report);
    // Moves on by one for each table and by two where a section has a list table, repeating the
    // order in which the constructor filled Tables.
    std::size_t table = 0;
    for (const auto &[key, tab] : ShortTitles()) {
        const auto section = FindSection(sections, key);
        FillFigureTable(Tables[table++], *section);
        if (HasListTable(key))
            FillListTable(Tables[table++], *section);
    }
}

void TfrmDetalji::FillChart()
{
    const slc::AutocorrelationFigures &f = m_report.autocorrelation;
    QChart *chart = Korelogram->chart();
    auto *lagAxis = qobject_cast<QValueAxis *>(chart->axes(Qt::Horizontal).constFirst());
    m_barsR->remove(0, m_barsR->count());
    m_barsCyclic->remove(0, m_barsCyclic->count());
    m_barsPacf->remove(0, m_barsPacf->count());
    m_bandUpper->clear();
    m_bandLower->clear();
    // The old bars and band are already removed, so the reason in the title stands over an empty
    // chart.
    if (!f.r.HasValues()) {
        chart->setTitle(tr("Korelogram: %1").arg(slc::TrText(f.r.reason)));
        lagAxis->setRange(0.5, 1.5);
        return;
    }
    chart->setTitle(tr("Korelogram"));
    // On a value axis a bar stands at its index: index k holds lag k, and index 0 stays out of
    // the range shown.
    m_barsR->append(0.0);
    m_barsCyclic->append(0.0);
    for (double r : f.r.values)
        m_barsR->append(r);
    for (double c : f.cyclic.values)
        m_barsCyclic->append(c);
    // PACF under the same band; none when the recursion stops (its reason is in the table).
    m_barsPacf->append(0.0);
    if (f.boxPierce.pacf.HasValues())
        for (double phi : f.boxPierce.pacf.values)
            m_barsPacf->append(phi);
    // Half a lag of room at each side shows the first and last groups of bars whole. With 20 lags
    // the range is 0.5 to 20.5 and the step 2, giving labels at 2, 4 and so on to 20.
    const double left = 0.5;
    const double right = static_cast<double>(f.lags) + 0.5;
    const double step = f.lags <= 10 ? 1 : f.lags <= 20 ? 2 : f.lags <= 50 ? 5 : 10;
    lagAxis->setTickInterval(step);
    lagAxis->setRange(left, right);
    // The band is the same at every lag, so two points across the range are enough for each line.
    m_bandUpper->append({QPointF(left, f.band.value), QPointF(right, f.band.value)});
    m_bandLower->append({QPointF(left, -f.band.value), QPointF(right, -f.band.value)});
}

void TfrmDetalji::btnKopirajClick()
{
    QGuiApplication::clipboard()->setText(slc::ReportText(Stamped(m_report)));
}

void TfrmDetalji::btnSnimiIzvestajClick()
{
    // Filled in by the dialog with the filter the user chose; SaveTargetFor takes it together with
    // the name to settle the final file name and the format. An empty name means nothing was
    // chosen, and nothing is written.
    QString filter;
    const QStringList filters = slc::ReportFileFilters();
    const QString fileName = slc::Interaction::Current().GetSaveFileName(filters, filter);
    if (fileName.isEmpty())
        return;
    const slc::SaveTarget target = slc::SaveTargetFor(fileName, filter, filters, ReportExtensions());
    slc::SaveReportFile(target.fileName, slc::ReportFileFormat(target.format), Stamped(m_report));
}

namespace slc {

// The order has to match ReportExtensions and ReportFileFormat, because the position of the chosen
// filter or extension is cast to the format.
QStringList ReportFileFilters()
{
    return {QCoreApplication::translate("TfrmDetalji", "Tekst (*.txt)"), QStringLiteral("CSV (*.csv)"),
            QStringLiteral("JSON (*.json)")};
}

// Decides as the save button does, from the same filters and extensions, but gives back the format
// alone and writes nothing.
ReportFileFormat ReportFormatOf(const QString &fileName, const QString &filter)
{
    const SaveTarget target = SaveTargetFor(fileName, filter, ReportFileFilters(), ReportExtensions());
    return ReportFileFormat(target.format);
}

void SaveReportFile(const QString &fileName, ReportFileFormat format, const RandomnessReport &report)
{
    // ReportJson already gives bytes, while the CSV and text reports are strings and are encoded
    // as UTF-8 here. The whole content exists before the file is touched.
    const QByteArray bytes = format == ReportFileFormat::Json ? ReportJson(report)
        : format == ReportFileFormat::Csv                     ? ReportCsv(report).toUtf8()
                                                              : ReportText(report).toUtf8();
    // Two messages are passed along, one for a file that cannot be created and one for a failed
    // write, each with the file's name.
    WriteWholeFile(fileName, bytes.constData(), bytes.size(),
                   QCoreApplication::translate("TfrmDetalji", "Fajl izvestaja ne moze da se napravi: %1")
                       .arg(fileName).toStdString(),
                   QCoreApplication::translate("TfrmDetalji", "Greska pri upisu izvestaja u fajl %1")
                       .arg(fileName).toStdString());
}

} // namespace slc
