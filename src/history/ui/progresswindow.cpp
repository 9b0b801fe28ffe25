// SPDX-License-Identifier: GPL-3.0-or-later
#include "history/ui/progresswindow.h"

#include "common/plainfile.h"
#include "history/practicehistory.h"
#include "history/ui/boardthumbnail.h"
#include "history/ui/reviewpanel.h"
#include "history/ui/workthread.h"

#include <QApplication>
#include <QComboBox>
#include <QEvent>
#include <QFileDialog>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QListWidget>
#include <QMessageBox>
#include <QPainter>
#include <QProgressDialog>
#include <QPushButton>
#include <QShortcut>
#include <QStyledItemDelegate>
#include <QTabWidget>
#include <QTableWidget>
#include <QThread>
#include <QTimeZone>
#include <QVBoxLayout>
#include <QtCharts/QChart>
#include <QtCharts/QChartView>
#include <QtCharts/QDateTimeAxis>
#include <QtCharts/QLegend>
#include <QtCharts/QLineSeries>
#include <QtCharts/QValueAxis>
#include <algorithm>

using plv::PracticePeriod;
using plv::PracticeStats;

namespace {

// The widening on each side of a time range that would otherwise be empty.
constexpr qint64 HalfDayMs = 12 * 3600 * 1000;
constexpr int ThumbnailSize = 72;
constexpr int MarkedPoints = 60;
// The data role that holds a most-missed item's puzzle key.
constexpr int KeyRole = Qt::UserRole;

// The given day's local midnight, in milliseconds since the epoch.
qint64 midnight(QDate day)
{
    return QDateTime(day, QTime(0, 0)).toMSecsSinceEpoch();
}

// The new chart has no parent; the QChartView it is given to takes it over.
QChart *makeChart()
{
    auto *chart = new QChart;
    chart->legend()->setAlignment(Qt::AlignBottom);
    chart->setMargins(QMargins(4, 4, 4, 4));
    return chart;
}

// A colour between `from` (share 0) and `to` (share 1).
QColor blend(const QColor &from, const QColor &to, double share)
{
    // Each channel moves linearly from `from` to `to`; with share 0.5 a channel going from 1.0 to
    // 0.2 lands at 0.6. The alpha is not taken over.
    const auto mix = [share](double a, double b) { return a + (b - a) * share; };
    return QColor::fromRgbF(float(mix(from.redF(), to.redF())),
                            float(mix(from.greenF(), to.greenF())),
                            float(mix(from.blueF(), to.blueF())));
}

// Paints a cell of the miss grid: its shade and its count, centred. The style's own item
// painting lays every cell's text out twice (to fit it, then to draw it), which made the
// fifty cells cost more than a chart.
class ShadeDelegate : public QStyledItemDelegate
{
public:
    using QStyledItemDelegate::QStyledItemDelegate;

    // Background, centred text, then a focus frame when the cell has focus; selection is never
    // drawn, which matches the grid's NoSelection mode.
    void paint(QPainter *painter, const QStyleOptionViewItem &option,
               const QModelIndex &index) const override
    {
        painter->fillRect(option.rect, index.data(Qt::BackgroundRole).value<QBrush>());
        const QString text = index.data(Qt::DisplayRole).toString();
        if (!text.isEmpty()) {
            painter->setPen(index.data(Qt::ForegroundRole).value<QBrush>().color());
            painter->drawText(option.rect, Qt::AlignCenter, text);
        }
        if (option.state & QStyle::State_HasFocus) {
            QStyleOptionFocusRect focus;
            // Copies only the common QStyleOption part (rect, state, palette and so on) into the
            // focus option.
            focus.QStyleOption::operator=(option);
            QApplication::style()->drawPrimitive(QStyle::PE_FrameFocusRect, &focus, painter,
                                                 option.widget);
        }
    }
};

QString missText(int misses, int attempts)
{
    // Each number takes its own plural form: "1 miss in 3 attempts".
    return ProgressWindow::tr("%1 in %2")
        .arg(ProgressWindow::tr("%n misses", nullptr, misses),
             ProgressWindow::tr("%n attempts", nullptr, attempts));
}

} // namespace

// The controls are built before applyPalette, which styles the charts and the target series they
// create. The single-shot zero-interval timer collects several `recorded` signals into one refresh
// on the next turn of the event loop.
ProgressWindow::ProgressWindow(plv::PracticeHistory &history, std::function<Scope()> scope,
                               QWidget *parent)
    : QWidget(parent, Qt::Window), m_history(history), m_scope(std::move(scope))
{
    setWindowTitle(tr("Progress"));
    // A window of its own, not a dialog, so Escape does not close it by itself; a user
    // without a mouse leaves it the way they leave every other window of the trainer.
    auto *leave = new QShortcut(QKeySequence::Cancel, this);
    connect(leave, &QShortcut::activated, this, &QWidget::close);
    buildControls();
    applyPalette();
    // Several records in one go (a click, then a book change) make one refresh.
    m_refreshSoon.setSingleShot(true);
    m_refreshSoon.setInterval(0);
    connect(&m_refreshSoon, &QTimer::timeout, this, &ProgressWindow::refresh);
    // Records made while the window is hidden start nothing; setVisible refreshes when it is
    // shown.
    connect(&m_history, &plv::PracticeHistory::recorded, this, [this] {
        if (isVisible())
            m_refreshSoon.start();
    });
    resize(960, 700);
}

// Setting the flag makes the worker's progress callback return false; wait() then blocks until the
// export has returned.
ProgressWindow::~ProgressWindow()
{
    // The export stops at its next piece; its file is left as it was.
    if (m_exportThread) {
        *m_stopExport = true;
        m_exportThread->wait();
    }
}

void ProgressWindow::buildControls()
{
    auto *layout = new QVBoxLayout(this);

    auto *bar = new QHBoxLayout;
    m_periodChoice = new QComboBox(this);
    m_periodChoice->addItems({tr("Last 7 days"), tr("Last 30 days"), tr("All")});
    // Chosen before the connection, so it does not call setPeriod. The indices follow
    // PracticePeriod's values in order.
    m_periodChoice->setCurrentIndex(1);
    connect(m_periodChoice, &QComboBox::currentIndexChanged, this,
            [this](int index) { setPeriod(PracticePeriod(index)); });
    m_perChoice = new QComboBox(this);
    m_perChoice->addItems({tr("Per day"), tr("Per session")});
    // Index 1 is "Per session".
    connect(m_perChoice, &QComboBox::currentIndexChanged, this,
            [this](int index) { setPerSession(index == 1); });
    auto *exportPlots = new QPushButton(tr("Export plots…"), this);
    connect(exportPlots, &QPushButton::clicked, this, &ProgressWindow::onExportPlots);
    m_exportAttemptsButton = new QPushButton(tr("Export attempts…"), this);
    connect(m_exportAttemptsButton, &QPushButton::clicked, this, &ProgressWindow::onExportAttempts);
    // The '&' gives each label an access key, and the buddy passes the focus on to its combo box.
    auto *periodLabel = new QLabel(tr("&Period:"), this);
    periodLabel->setBuddy(m_periodChoice);
    auto *perLabel = new QLabel(tr("&Hits:"), this);
    perLabel->setBuddy(m_perChoice);
    bar->addWidget(periodLabel);
    bar->addWidget(m_periodChoice);
    bar->addSpacing(12);
    bar->addWidget(perLabel);
    bar->addWidget(m_perChoice);
    bar->addStretch();
    bar->addWidget(exportPlots);
    bar->addWidget(m_exportAttemptsButton);
    layout->addLayout(bar);

    m_notice = new QLabel(this);
    m_notice->setWordWrap(true);
    m_notice->hide();
    layout->addWidget(m_notice);

    auto *pages = new QTabWidget(this);
    pages->setObjectName(QStringLiteral("pages"));
    m_plots = new QWidget(pages);
    auto *plots = new QGridLayout(m_plots);
    plots->setContentsMargins(4, 4, 4, 4);
    m_reviews = new ReviewPanel(m_history, pages);
    pages->addTab(m_plots, tr("&Practice"));
    pages->addTab(m_reviews, tr("&Reviews and rating"));
    layout->addWidget(pages, 1);

    m_hitChart = makeChart();
    m_hitSeries = new QLineSeries;
    m_hitSeries->setName(tr("hits (%)"));
    m_targetSeries = new QLineSeries;
    m_targetSeries->setName(tr("target"));
    // Each series is added to the chart before it is attached to the axes, because a series can
    // only use axes of the chart it is in.
    m_hitChart->addSeries(m_hitSeries);
    m_hitChart->addSeries(m_targetSeries);
    m_hitAxisX = new QDateTimeAxis;
    m_hitAxisY = new QValueAxis;
    m_hitAxisY->setRange(0, 100);
    m_hitAxisY->setLabelFormat(QStringLiteral("%d"));
    m_hitChart->addAxis(m_hitAxisX, Qt::AlignBottom);
    m_hitChart->addAxis(m_hitAxisY, Qt::AlignLeft);
    for (QLineSeries *series : {m_hitSeries, m_targetSeries}) {
        series->attachAxis(m_hitAxisX);
        series->attachAxis(m_hitAxisY);
    }
    auto *hitView = new QChartView(m_hitChart, m_plots);
    hitView->setMinimumSize(320, 220);

    m_timeChart = makeChart();
    m_timeChart->setTitle(tr("Median time to the first click per day (seconds)"));
    m_timeSeries = new QLineSeries;
    m_timeSeries->setName(tr("median"));
    m_timeChart->addSeries(m_timeSeries);
    m_timeChart->legend()->hide();
    m_timeAxisX = new QDateTimeAxis;
    m_timeAxisX->setFormat(QStringLiteral("d MMM"));
    m_timeAxisY = new QValueAxis;
    m_timeAxisY->setLabelFormat(QStringLiteral("%.1f"));
    m_timeChart->addAxis(m_timeAxisX, Qt::AlignBottom);
    m_timeChart->addAxis(m_timeAxisY, Qt::AlignLeft);
    m_timeSeries->attachAxis(m_timeAxisX);
    m_timeSeries->attachAxis(m_timeAxisY);
    auto *timeView = new QChartView(m_timeChart, m_plots);
    timeView->setMinimumSize(320, 220);

    auto *gridBox = new QGroupBox(tr("Misses by book and puzzle"), m_plots);
    auto *gridLayout = new QVBoxLayout(gridBox);
    // Five books by ten puzzles, which matches the [book][puzzle] indexing of the grid figures in
    // showGrid.
    m_grid = new QTableWidget(5, 10, gridBox);
    // A screen reader names a control by itself, not by the box around it.
    m_grid->setAccessibleName(gridBox->title());
    m_grid->setEditTriggers(QAbstractItemView::NoEditTriggers);
    m_grid->setSelectionMode(QAbstractItemView::NoSelection);
    m_grid->setItemDelegate(new ShadeDelegate(m_grid));
    m_grid->horizontalHeader()->setSectionResizeMode(QHeaderView::Stretch);
    m_grid->verticalHeader()->setSectionResizeMode(QHeaderView::Stretch);
    QStringList books, puzzles;
    for (int book = 1; book <= 5; ++book)
        books << tr("Book %1").arg(book);
    for (int puzzle = 1; puzzle <= 10; ++puzzle)
        puzzles << QString::number(puzzle);
    m_grid->setVerticalHeaderLabels(books);
    m_grid->setHorizontalHeaderLabels(puzzles);
    // The items are made once here; showGrid only changes them and expects every cell to have one.
    for (int book = 0; book < 5; ++book) {
        for (int puzzle = 0; puzzle < 10; ++puzzle) {
            auto *cell = new QTableWidgetItem;
            cell->setTextAlignment(Qt::AlignCenter);
            m_grid->setItem(book, puzzle, cell);
        }
    }
    gridLayout->addWidget(m_grid);

    auto *missedBox = new QGroupBox(tr("Most missed (double-click one to play it)"), m_plots);
    auto *missedLayout = new QVBoxLayout(missedBox);
    m_mostMissed = new QListWidget(missedBox);
    m_mostMissed->setAccessibleName(tr("Most missed puzzles"));
    m_mostMissed->setIconSize(QSize(ThumbnailSize, ThumbnailSize));
    m_mostMissed->setSpacing(2);
    connect(m_mostMissed, &QListWidget::itemActivated, this, &ProgressWindow::onItemActivated);
    missedLayout->addWidget(m_mostMissed);

    plots->addWidget(hitView, 0, 0);
    plots->addWidget(timeView, 0, 1);
    plots->addWidget(gridBox, 1, 0);
    plots->addWidget(missedBox, 1, 1);
    // The charts get three parts of the height and the grid and list two.
    plots->setRowStretch(0, 3);
    plots->setRowStretch(1, 2);
}

void ProgressWindow::setPeriod(PracticePeriod period)
{
    m_period = period;
    // When the combo box calls this, its index already matches. A call from elsewhere sets the
    // index, the combo emits currentIndexChanged, and setPeriod runs once more with the same
    // period and stops at this check.
    if (m_periodChoice->currentIndex() != int(period))
        m_periodChoice->setCurrentIndex(int(period));
    // A hidden window reads the figures when it is shown.
    if (isVisible())
        refresh();
}

void ProgressWindow::setPerSession(bool perSession)
{
    m_perSession = perSession;
    if (m_perChoice->currentIndex() != int(perSession))
        m_perChoice->setCurrentIndex(int(perSession));
    // Only the hit chart changes, redrawn from figures already read; the database is not read
    // again.
    showHits();
}

void ProgressWindow::setVisible(bool visible)
{
    // Data and axis ranges given to a chart that is not laid out yet cost nothing more;
    // given after the layout (as in a show event) each change lays the chart out again.
    if (visible && !isVisible())
        refresh();
    QWidget::setVisible(visible);
}

void ProgressWindow::changeEvent(QEvent *event)
{
    QWidget::changeEvent(event);
    // The grid's shades start from the palette's Base colour, so they are worked out again along
    // with the charts.
    if (event->type() == QEvent::PaletteChange) {
        applyPalette();
        showGrid();
    }
}

void ProgressWindow::refresh()
{
    // Stops a pending refresh, which this one already does.
    m_refreshSoon.stop();
    // Without a scope function the default Scope is shown.
    m_shown = m_scope ? m_scope() : Scope{};
    // Cleared first, so a failed read leaves empty plots rather than the previous figures.
    m_figures = {};
    QString notice;
    if (!m_history.open()) {
        notice = tr("The practice history is not available, so there is nothing to show.");
    } else {
        QString error;
        m_figures = PracticeStats::figures(m_history.database(), m_shown.bookFile, m_shown.keys,
                                           m_period, m_history.now().date(), &error);
        if (!error.isEmpty())
            notice = tr("The practice history could not be read: %1").arg(error);
        else if (m_figures.perDay.isEmpty())
            notice = tr("No attempts at %1 in this period yet.").arg(m_shown.bookFile);
    }
    m_notice->setText(notice);
    m_notice->setVisible(!notice.isEmpty());
    showHits();
    showFirstClicks();
    showGrid();
    showMostMissed();
    m_reviews->refresh();
}

namespace {

// The time axis covers the whole period where it has an end, else the points shown.
std::pair<qint64, qint64> timeRange(PracticePeriod period, QDate today, const QList<qint64> &xs)
{
    // Defaults to today. With an open-ended period and one point at noon, `to` equals `from`, so
    // the range becomes midnight to midnight around it; a closed period runs from its first day's
    // midnight to today's midnight.
    qint64 from = midnight(today), to = midnight(today.addDays(1));
    const QDate first = PracticeStats::firstDay(period, today);
    if (first.isValid()) {
        from = midnight(first);
    } else if (!xs.isEmpty()) {
        const auto [low, high] = std::minmax_element(xs.begin(), xs.end());
        from = *low;
        to = *high;
    }
    if (to <= from) {
        from -= HalfDayMs;
        to += HalfDayMs;
    }
    return {from, to};
}

} // namespace

void ProgressWindow::showHits()
{
    // Refers into m_figures, which stays unchanged while this runs.
    const QList<plv::HitCount> &counts = m_perSession ? m_figures.perSession : m_figures.perDay;
    QList<QPointF> points;
    QList<qint64> xs;
    for (const plv::HitCount &count : counts) {
        xs.append(count.start.toMSecsSinceEpoch());
        points.append({qreal(xs.back()), count.percent()});
    }
    const auto [from, to] = timeRange(m_period, m_history.now().date(), xs);
    // Markers show single days among few; among hundreds they only cost drawing time.
    m_hitSeries->setPointsVisible(points.size() <= MarkedPoints);
    m_hitSeries->replace(points);
    // The target line spans the whole axis range at a constant height.
    m_targetSeries->replace({{qreal(from), m_shown.target}, {qreal(to), m_shown.target}});
    m_hitAxisX->setRange(QDateTime::fromMSecsSinceEpoch(from), QDateTime::fromMSecsSinceEpoch(to));
    m_hitAxisX->setFormat(m_perSession ? QStringLiteral("d MMM hh:mm") : QStringLiteral("d MMM"));
    m_hitChart->setTitle(m_perSession ? tr("Hits per session (%)") : tr("Hits per day (%)"));
}

// Walks perDay forward once alongside firstClickPerDay, which depends on both lists being in
// ascending day order.
void ProgressWindow::showFirstClicks()
{
    QList<QPointF> points;
    QList<qint64> xs;
    double highest = 0.0;
    // The days' midnights are in perDay already (local time is slow to work out).
    auto day = m_figures.perDay.cbegin();
    for (const plv::FirstClickTime &time : m_figures.firstClickPerDay) {
        while (day != m_figures.perDay.cend() && day->start.date() < time.day)
            ++day;
        // A day that is not in perDay gets its midnight worked out here.
        xs.append(day != m_figures.perDay.cend() && day->start.date() == time.day
                      ? day->start.toMSecsSinceEpoch()
                      : midnight(time.day));
        points.append({qreal(xs.back()), time.medianMillis / 1000.0});
        highest = std::max(highest, time.medianMillis / 1000.0);
    }
    const auto [from, to] = timeRange(m_period, m_history.now().date(), xs);
    m_timeSeries->setPointsVisible(points.size() <= MarkedPoints);
    m_timeSeries->replace(points);
    m_timeAxisX->setRange(QDateTime::fromMSecsSinceEpoch(from), QDateTime::fromMSecsSinceEpoch(to));
    // Leaves 15% headroom over the highest median, with at least one second: a highest value of
    // 4.0 gives 4.6.
    m_timeAxisY->setRange(0.0, std::max(1.0, highest * 1.15));
}

// Each shade is relative to the most-missed cell: with eight misses at most, a cell with two is a
// quarter of the way from Base to red. Cells without attempts keep the Base colour and show no
// number.
void ProgressWindow::showGrid()
{
    int mostMisses = 0;
    for (const auto &book : m_figures.grid) {
        for (const plv::PuzzleMisses &puzzle : book)
            mostMisses = std::max(mostMisses, puzzle.misses);
    }
    const QColor base = palette().color(QPalette::Base);
    const QColor missed(214, 39, 40);
    // One repaint for the fifty cells, not one per change.
    m_grid->setUpdatesEnabled(false);
    for (int book = 0; book < 5; ++book) {
        for (int puzzle = 0; puzzle < 10; ++puzzle) {
            const plv::PuzzleMisses &counts = m_figures.grid[book][puzzle];
            QTableWidgetItem *cell = m_grid->item(book, puzzle);
            const double share = mostMisses == 0 ? 0.0 : double(counts.misses) / mostMisses;
            const QColor shade = blend(base, missed, share);
            cell->setBackground(shade);
            // Light text on dark shades, dark text on light ones.
            cell->setForeground(shade.lightness() < 128 ? QColor(Qt::white) : QColor(Qt::black));
            cell->setText(counts.attempts == 0 ? QString() : QString::number(counts.misses));
            cell->setToolTip(tr("Book %1, puzzle %2: %3")
                                 .arg(book + 1)
                                 .arg(puzzle + 1)
                                 .arg(missText(counts.misses, counts.attempts)));
        }
    }
    m_grid->setUpdatesEnabled(true);
}

// Pictures are cached by position string, so an unchanged list draws nothing again. The thumbnail
// renderer is only made when a picture is actually missing.
void ProgressWindow::showMostMissed()
{
    // The board's colour or piece set may have changed since the pictures were drawn.
    if (!m_thumbnails || m_thumbnailsFor != std::pair(m_shown.boardColor, m_shown.chessSet)) {
        m_thumbnails.reset();
        m_thumbnailsFor = {m_shown.boardColor, m_shown.chessSet};
        m_pictures.clear();
    }
    m_mostMissed->clear();
    for (const plv::PuzzleMisses &puzzle : m_figures.mostMissed) {
        auto picture = m_pictures.find(puzzle.position);
        if (picture == m_pictures.end()) {
            if (!m_thumbnails)
                m_thumbnails =
                    std::make_unique<BoardThumbnail>(m_shown.boardColor, m_shown.chessSet);
            picture = m_pictures.insert(puzzle.position,
                                        m_thumbnails->picture(puzzle.position, ThumbnailSize));
        }
        const QString place = puzzle.inBook
                                  ? tr("Book %1, puzzle %2").arg(puzzle.book).arg(puzzle.puzzle)
                                  : tr("Book %1, puzzle %2 (no longer in the book)")
                                        .arg(puzzle.book)
                                        .arg(puzzle.puzzle);
        auto *item = new QListWidgetItem(QIcon(*picture),
                                         place + u'\n' + missText(puzzle.misses, puzzle.attempts));
        // onItemActivated reads the puzzle key back from this role.
        item->setData(KeyRole, QVariant::fromValue(puzzle.key));
        m_mostMissed->addItem(item);
    }
}

// The theme is picked from the window colour's lightness. Changing the theme restyles the whole
// chart, so the palette colours below are applied after it every time.
void ProgressWindow::applyPalette()
{
    const QPalette colours = palette();
    const bool dark = colours.color(QPalette::Window).lightness() < 128;
    const QColor text = colours.color(QPalette::WindowText);
    for (QChart *chart : {m_hitChart, m_timeChart}) {
        // A new chart is in the light theme already; setting a theme restyles everything.
        const QChart::ChartTheme theme = dark ? QChart::ChartThemeDark : QChart::ChartThemeLight;
        if (chart->theme() != theme)
            chart->setTheme(theme);
        chart->setBackgroundBrush(colours.color(QPalette::Base));
        chart->setTitleBrush(text);
        chart->legend()->setLabelColor(text);
        for (QAbstractAxis *axis : chart->axes()) {
            axis->setLabelsBrush(text);
            axis->setGridLineColor(colours.color(QPalette::Mid));
        }
    }
    QPen target(colours.color(QPalette::Highlight));
    target.setStyle(Qt::DashLine);
    target.setWidth(2);
    m_targetSeries->setPen(target);
}

// The puzzle is named together with the book currently shown.
void ProgressWindow::onItemActivated(QListWidgetItem *item)
{
    Q_EMIT puzzleChosen(m_shown.bookFile, item->data(KeyRole).value<quint64>());
}

// Grabs the Practice page as it is drawn now and writes it as a PNG through PlainFile; a failure
// to save reports the device's error text.
bool ProgressWindow::exportPlots(const QString &path, QString *error) const
{
    const QPixmap picture = m_plots->grab();
    return plv::PlainFile::write(
        path,
        [&picture](QIODevice &out, QString *problem) {
            if (picture.save(&out, "PNG"))
                return true;
            *problem = out.errorString();
            return false;
        },
        error);
}

// Runs the whole export on the calling thread and returns only when it is done.
bool ProgressWindow::exportAttempts(const QString &path, QString *error,
                                    const PracticeStats::Progress &progress) const
{
    if (!m_history.open()) {
        *error = tr("the practice history is not available");
        return false;
    }
    return PracticeStats::exportAttempts(m_history.filePath(), m_shown.bookFile, m_period,
                                         m_history.now().date(), QTimeZone::systemTimeZone(), path,
                                         error, progress);
}

// Returns false only while an export is already running. When the history is unavailable, the
// failure is reported at once through finishExport and the result is still true.
bool ProgressWindow::startExportingAttempts(const QString &path)
{
    if (m_exportThread)
        return false;
    if (!m_history.open()) {
        finishExport(path, tr("the practice history is not available"));
        return true;
    }
    // Everything the export needs, taken here: the thread reads nothing of the window's.
    const QString database = m_history.filePath();
    const QString bookFile = m_shown.bookFile;
    const PracticePeriod period = m_period;
    const QDate today = m_history.now().date();
    const QTimeZone zone = QTimeZone::systemTimeZone();
    // Shared by the window, the cancel handler and the worker, so the flag lives as long as
    // whichever of them lasts longest.
    auto stop = std::make_shared<std::atomic_bool>(false);
    m_stopExport = stop;
    // Not modal: the window stays free while the export runs, which is the point of it.
    m_exportProgress = new QProgressDialog(tr("Exporting the attempts…"), tr("Cancel"), 0, 0, this);
    m_exportProgress->setWindowModality(Qt::NonModal);
    // The dialog only appears when the export takes longer than half a second.
    m_exportProgress->setMinimumDuration(500);
    m_exportAttemptsButton->setEnabled(false);
    connect(m_exportProgress, &QProgressDialog::canceled, this, [stop] { *stop = true; });
    // The captured values are copies. The worker reaches the window only through queued calls,
    // which run on the window's thread.
    m_exportThread = std::make_unique<WorkThread>([=, this] {
        QString error;
        // Called on the worker's thread; returning false asks the export to stop.
        const auto progress = [&](qint64 written, qint64 total) {
            QMetaObject::invokeMethod(
                this, [this, written, total] { showExportProgress(written, total); },
                Qt::QueuedConnection);
            return !*stop;
        };
        if (!PracticeStats::exportAttempts(database, bookFile, period, today, zone, path, &error,
                                           progress) &&
            error.isEmpty())
            error = tr("the export failed");
        QMetaObject::invokeMethod(
            this, [this, path, error] { finishExport(path, error); }, Qt::QueuedConnection);
    });
    m_exportThread->start();
    return true;
}

// Scales progress to thousandths: 250 of 1000 bytes gives 250. The value stays at or below 999
// because a QProgressDialog that reaches its maximum resets and closes itself by default;
// finishExport removes it instead.
void ProgressWindow::showExportProgress(qint64 written, qint64 total)
{
    if (!m_exportProgress)
        return;
    // The dialog counts in int; a share of a thousand is fine enough.
    m_exportProgress->setMaximum(1000);
    m_exportProgress->setValue(total > 0 ? int(std::min<qint64>(written * 1000 / total, 999)) : 0);
}

// Normally reached through the worker's last queued call, after which the thread has nothing left
// to do, so wait() returns promptly. It is also called directly, without a thread, when the
// history is unavailable.
void ProgressWindow::finishExport(const QString &path, const QString &error)
{
    if (m_exportThread) {
        m_exportThread->wait();
        m_exportThread.reset();
    }
    if (m_exportProgress) {
        // deleteLater, so the dialog is destroyed from the event loop and not in the middle of
        // this call.
        m_exportProgress->deleteLater();
        m_exportProgress = nullptr;
    }
    m_exportAttemptsButton->setEnabled(true);
    // An export the user stopped needs no word; its file was left as it was.
    const bool stopped = m_stopExport && *m_stopExport;
    if (!error.isEmpty() && !stopped && isVisible())
        QMessageBox::warning(this, QStringLiteral("Ploverly"),
                             tr("The attempts could not be saved to %1: %2").arg(path, error));
    // Emitted every time, with an empty error on success.
    Q_EMIT attemptsExported(path, error);
}

void ProgressWindow::onExportPlots()
{
    const QString path = QFileDialog::getSaveFileName(this, tr("Export plots"),
                                                      QStringLiteral("ploverly-progress.png"),
                                                      tr("PNG pictures (*.png)"));
    QString error;
    // A cancelled file dialog gives an empty path, and then nothing is written.
    if (!path.isEmpty() && !exportPlots(path, &error))
        QMessageBox::warning(this, QStringLiteral("Ploverly"),
                             tr("The plots could not be saved to %1: %2").arg(path, error));
}

void ProgressWindow::onExportAttempts()
{
    const QString path = QFileDialog::getSaveFileName(this, tr("Export attempts"),
                                                      QStringLiteral("ploverly-attempts.csv"),
                                                      tr("CSV files (*.csv)"));
    if (!path.isEmpty())
        startExportingAttempts(path);
}

// The window has no parent, so the caller owns it. Using the window as the connection's context
// ends the connection when the window is destroyed.
ProgressWindow *
ploverlyMakeProgressWindow(plv::PracticeHistory &history,
                           const std::function<ProgressWindow::Scope()> &scope,
                           const std::function<void(const QString &, quint64)> &chosen)
{
    auto *window = new ProgressWindow(history, scope);
    QObject::connect(window, &ProgressWindow::puzzleChosen, window, chosen);
    return window;
}

// Compiled with this file rather than with the library's other meta-object code, so that
// the trainer's program, which loads the window from a module, does not pull it in.
#include "moc_progresswindow.cpp"
