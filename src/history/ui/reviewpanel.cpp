// SPDX-License-Identifier: GPL-3.0-or-later
#include "history/ui/reviewpanel.h"

#include "history/practicehistory.h"
#include "history/reviewstore.h"
#include "history/ui/workthread.h"
#include "review/parameterfit.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QThread>
#include <QVBoxLayout>
#include <QtCharts/QAreaSeries>
#include <QtCharts/QBarCategoryAxis>
#include <QtCharts/QBarSeries>
#include <QtCharts/QBarSet>
#include <QtCharts/QChart>
#include <QtCharts/QChartView>
#include <QtCharts/QDateTimeAxis>
#include <QtCharts/QLineSeries>
#include <QtCharts/QScatterSeries>
#include <QtCharts/QValueAxis>
#include <algorithm>

using namespace plv;

// State shared by the panel and the fit's worker thread. The worker writes `result` and polls
// `stop`, and the panel reads `result` only after the thread has finished. Both onFitDone and the
// destructor wait for the thread before this struct goes away, because the worker holds a plain
// pointer to it.
struct ReviewPanel::FitRun
{
    // Atomic because the destructor sets it on the panel's thread while the worker reads it
    // through the fit's stop callback.
    std::atomic_bool stop{false};
    ParameterFit::Result result;
    std::unique_ptr<QThread> thread;
};

namespace {

// Gives the three charts the same look: legend below the plot and narrow 4-pixel margins. Each
// caller hands the chart to a QChartView.
QChart *makeChart(const QString &title)
{
    auto *chart = new QChart;
    chart->setTitle(title);
    chart->legend()->setAlignment(Qt::AlignBottom);
    chart->setMargins(QMargins(4, 4, 4, 4));
    return chart;
}

// Log losses are shown with three decimals, so 0.51234 reads "0.512".
QString lossText(double value)
{
    return QString::number(value, 'f', 3);
}

} // namespace

// Lays the panel out as a 2×2 grid: due reviews, rating, and reliability charts, plus a side
// column of labels and the fit button. No records are read here; refresh fills in every chart and
// label.
ReviewPanel::ReviewPanel(PracticeHistory &history, QWidget *parent)
    : QWidget(parent), m_history(history)
{
    auto *layout = new QGridLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);

    m_dueChart = makeChart(tr("Reviews due in the next %1 days").arg(DueDays));
    m_dueChart->legend()->hide();
    m_dueSet = new QBarSet(tr("due"));
    auto *dueSeries = new QBarSeries;
    dueSeries->append(m_dueSet);
    m_dueChart->addSeries(dueSeries);
    m_dueAxisX = new QBarCategoryAxis;
    m_dueAxisY = new QValueAxis;
    m_dueAxisY->setLabelFormat(QStringLiteral("%d"));
    m_dueChart->addAxis(m_dueAxisX, Qt::AlignBottom);
    m_dueChart->addAxis(m_dueAxisY, Qt::AlignLeft);
    dueSeries->attachAxis(m_dueAxisX);
    dueSeries->attachAxis(m_dueAxisY);
    auto *dueView = new QChartView(m_dueChart, this);
    dueView->setMinimumSize(320, 220);

    m_ratingChart = makeChart(tr("Your rating, with its deviation as a band"));
    // The band's two edges are only handed to the area series and never added to the chart, so
    // only the filled area between them is drawn.
    m_bandHigh = new QLineSeries(this);
    m_bandLow = new QLineSeries(this);
    m_band = new QAreaSeries(m_bandHigh, m_bandLow);
    m_band->setName(tr("± deviation"));
    QColor bandColor = palette().color(QPalette::Highlight);
    // An alpha of 60 out of 255 keeps the band translucent, so the rating line stays visible
    // through it.
    bandColor.setAlpha(60);
    m_band->setBrush(bandColor);
    m_band->setPen(Qt::NoPen);
    m_ratingSeries = new QLineSeries;
    m_ratingSeries->setName(tr("rating"));
    m_ratingChart->addSeries(m_band);
    m_ratingChart->addSeries(m_ratingSeries);
    m_ratingAxisX = new QDateTimeAxis;
    m_ratingAxisX->setFormat(QStringLiteral("d MMM"));
    m_ratingAxisY = new QValueAxis;
    m_ratingAxisY->setLabelFormat(QStringLiteral("%d"));
    m_ratingChart->addAxis(m_ratingAxisX, Qt::AlignBottom);
    m_ratingChart->addAxis(m_ratingAxisY, Qt::AlignLeft);
    // The band and the rating line share both axes, so each deviation band lines up with its
    // rating point.
    for (QAbstractSeries *series :
         std::initializer_list<QAbstractSeries *>{m_band, m_ratingSeries}) {
        series->attachAxis(m_ratingAxisX);
        series->attachAxis(m_ratingAxisY);
    }
    auto *ratingView = new QChartView(m_ratingChart, this);
    ratingView->setMinimumSize(320, 220);

    m_reliabilityChart = makeChart(tr("Predicted against actual recall"));
    // The diagonal from (0,0) to (1,1) is where a bin falls when its actual recall equals the
    // predicted one.
    auto *perfect = new QLineSeries;
    perfect->setName(tr("as predicted"));
    perfect->append({{0.0, 0.0}, {1.0, 1.0}});
    m_reliability = new QScatterSeries;
    m_reliability->setName(tr("reviews, in ten bins"));
    m_reliability->setMarkerSize(9);
    m_reliabilityChart->addSeries(perfect);
    m_reliabilityChart->addSeries(m_reliability);
    auto *predicted = new QValueAxis;
    predicted->setRange(0.0, 1.0);
    predicted->setTitleText(tr("predicted"));
    auto *actual = new QValueAxis;
    actual->setRange(0.0, 1.0);
    actual->setTitleText(tr("actual"));
    m_reliabilityChart->addAxis(predicted, Qt::AlignBottom);
    m_reliabilityChart->addAxis(actual, Qt::AlignLeft);
    for (QAbstractSeries *series :
         std::initializer_list<QAbstractSeries *>{perfect, m_reliability}) {
        series->attachAxis(predicted);
        series->attachAxis(actual);
    }
    m_reliabilityView = new QChartView(m_reliabilityChart, this);
    m_reliabilityView->setMinimumSize(320, 220);

    auto *side = new QVBoxLayout;
    m_calibrationLabel = new QLabel(this);
    m_calibrationLabel->setObjectName(QStringLiteral("calibrationLabel"));
    m_calibrationLabel->setWordWrap(true);
    m_fitButton = new QPushButton(tr("&Fit the schedule to my reviews"), this);
    m_fitButton->setObjectName(QStringLiteral("fitButton"));
    connect(m_fitButton, &QPushButton::clicked, this, &ReviewPanel::startFit);
    m_fitLabel = new QLabel(this);
    m_fitLabel->setObjectName(QStringLiteral("fitLabel"));
    m_fitLabel->setWordWrap(true);
    side->addWidget(m_calibrationLabel);
    side->addSpacing(12);
    side->addWidget(m_fitButton, 0, Qt::AlignLeft);
    side->addWidget(m_fitLabel);
    side->addStretch();

    layout->addWidget(dueView, 0, 0);
    layout->addWidget(ratingView, 0, 1);
    layout->addWidget(m_reliabilityView, 1, 0);
    layout->addLayout(side, 1, 1);
}

ReviewPanel::~ReviewPanel()
{
    // A fit still running is stopped between two of its steps; its result is not wanted.
    if (m_fit) {
        m_fit->stop = true;
        m_fit->thread->wait();
    }
}

void ReviewPanel::refresh()
{
    // A closed history counts as zero reviews, which also keeps the fit button off.
    m_reviewCount = m_history.open() ? ReviewStore::reviewCount(m_history.database()) : 0;
    showDue();
    showRating();
    showCalibration();
    // The button stays off while a fit runs, so only one FitRun exists at a time.
    m_fitButton->setEnabled(!m_fit && m_reviewCount >= ParameterFit::LeastReviews);
    // The "once there are N" hint is written only into an empty label, so it never covers a fit's
    // result. It is recognised by its opening words and cleared once enough reviews exist.
    if (!m_fit && m_fitLabel->text().isEmpty() && m_reviewCount < ParameterFit::LeastReviews)
        m_fitLabel->setText(tr("The schedule can be fitted to your own reviews once there are "
                               "%1 (%2 so far).")
                                .arg(ParameterFit::LeastReviews)
                                .arg(m_reviewCount));
    else if (m_reviewCount >= ParameterFit::LeastReviews &&
             m_fitLabel->text().startsWith(tr("The schedule can be fitted")))
        m_fitLabel->clear();
}

void ReviewPanel::showDue()
{
    // Days are counted from the history's own clock, not the system's.
    const QDate today = m_history.now().date();
    const QList<int> counts = m_history.open()
                                  ? ReviewStore::dueCounts(m_history.database(), today, DueDays)
                                  : QList<int>(DueDays, 0);
    QStringList days;
    for (int i = 0; i < DueDays; ++i)
        days << (i == 0 ? tr("today") : today.addDays(i).toString(QStringLiteral("d MMM")));
    // All old bar values are dropped before the new counts go in; otherwise the bars would pile up
    // over refreshes.
    m_dueSet->remove(0, m_dueSet->count());
    for (const int count : counts)
        m_dueSet->append(count);
    m_dueAxisX->clear();
    m_dueAxisX->append(days);
    const int most = counts.isEmpty() ? 0 : *std::max_element(counts.begin(), counts.end());
    // Adds about a tenth of headroom above the tallest bar, with a floor of 4. For example,
    // most=25 gives 25+2+1=28, and an empty or all-zero schedule gives 0 to 4.
    m_dueAxisY->setRange(0, std::max(4, most + most / 10 + 1));
}

void ReviewPanel::showRating()
{
    const QList<RatingPoint> points =
        m_history.open() ? ReviewStore::ratingHistory(m_history.database()) : QList<RatingPoint>();
    QList<QPointF> rating, high, low;
    // Both limits start at 1500, so the axis always spans 1500. With no points the range comes out
    // 1400 to 1600.
    double least = 1500.0, most = 1500.0;
    for (const RatingPoint &point : points) {
        const qreal x = qreal(point.at.toMSecsSinceEpoch());
        rating.append({x, point.rating.rating});
        high.append({x, point.rating.rating + point.rating.deviation});
        low.append({x, point.rating.rating - point.rating.deviation});
        least = std::min(least, low.back().y());
        most = std::max(most, high.back().y());
    }
    m_ratingSeries->replace(rating);
    m_bandHigh->replace(high);
    m_bandLow->replace(low);
    // Point markers appear only for 60 points or fewer, where they stay apart.
    m_ratingSeries->setPointsVisible(points.size() <= 60);
    const QDateTime now = m_history.now();
    // The range never has zero width. No points shows the day before now, and one point shows that
    // point plus one day.
    const QDateTime from = points.isEmpty() ? now.addDays(-1) : points.front().at;
    const QDateTime to = points.size() < 2 ? from.addDays(1) : points.back().at;
    m_ratingAxisX->setRange(from, to);
    // Widens by 50 and rounds outward to whole hundreds. For example, least=1423 gives
    // floor(13.73)·100=1300, and most=1611 gives ceil(16.61)·100=1700.
    m_ratingAxisY->setRange(std::floor((least - 50.0) / 100.0) * 100.0,
                            std::ceil((most + 50.0) / 100.0) * 100.0);
    m_ratingChart->setTitle(points.isEmpty() ? tr("Your rating: no rated games yet")
                                             : tr("Your rating, %1 ± %2")
                                                   .arg(qRound(points.back().rating.rating))
                                                   .arg(qRound(points.back().rating.deviation)));
}

void ReviewPanel::showCalibration()
{
    const ReviewCalibration calibration(m_history.open()
                                            ? ReviewStore::predictions(m_history.database())
                                            : std::vector<RecallPrediction>());
    // Below LeastPredictions, the bins and log loss are not shown.
    const bool enough = calibration.count() >= LeastPredictions;
    QList<QPointF> bins;
    if (enough) {
        for (const CalibrationBin &bin : calibration.reliability()) {
            // Empty bins are left out, so they don't plot as a false point at (0,0).
            if (bin.count > 0)
                bins.append({bin.predicted, bin.actual});
        }
    }
    m_reliability->replace(bins);
    // Hides the whole chart rather than leaving it empty while there are too few predictions.
    m_reliabilityView->setVisible(enough);
    m_calibrationLabel->setText(
        enough ? tr("Over %1 predicted reviews, the schedule's log loss is %2; always predicting "
                    "the average recall would give %3. Lower is better.")
                     .arg(calibration.count())
                     .arg(lossText(calibration.logLoss()), lossText(calibration.baselineLogLoss()))
               : tr("How well the schedule predicts shows once %1 reviews were predicted (%2 so "
                    "far).")
                     .arg(LeastPredictions)
                     .arg(calibration.count()));
}

void ReviewPanel::startFit()
{
    if (m_fit || !m_history.open())
        return;
    // The traces are read on the panel's thread before the worker starts, and moved into the
    // lambda. The worker therefore never touches the database.
    std::vector<ReviewTrace> traces = ReviewStore::reviewTraces(m_history.database());
    m_fit = std::make_unique<FitRun>();
    FitRun *run = m_fit.get();
    // The lambda holds `run` as a plain pointer. This works because m_fit stays alive until
    // onFitDone or the destructor has waited for the thread.
    run->thread = std::make_unique<WorkThread>([run, traces = std::move(traces)] {
        // ParameterFit polls this callback, which lets the destructor stop a running fit early.
        run->result = ParameterFit::fit(traces, [run] { return run->stop.load(); });
    });
    // The worker thread emits finished, while the panel lives on its own thread. So onFitDone runs
    // on the panel's thread, where it may touch widgets and m_fit.
    connect(run->thread.get(), &QThread::finished, this, &ReviewPanel::onFitDone);
    m_fitButton->setEnabled(false);
    m_fitLabel->setText(tr("Fitting the schedule to your %1 reviews…").arg(m_reviewCount));
    // Low priority keeps the window responsive while the fit takes up a core.
    run->thread->start(QThread::LowPriority);
}

void ReviewPanel::onFitDone()
{
    // The result is copied out first, because reset() below destroys the FitRun that holds it.
    const ParameterFit::Result result = m_fit->result;
    // Waits until the thread has fully ended before its QThread is destroyed with the FitRun.
    m_fit->thread->wait();
    m_fit.reset();
    // keepFit decides whether the fit replaces the defaults, and the label explains either outcome
    // with both losses.
    const bool kept = m_history.keepFit(result);
    if (kept)
        m_fitLabel->setText(tr("Fitted: the log loss over your reviews is %1, against %2 with "
                               "the default parameters. The schedule uses the fit from now on.")
                                .arg(lossText(result.logLoss), lossText(result.defaultLogLoss)));
    else
        m_fitLabel->setText(tr("The fit (log loss %1) does not predict your reviews better than "
                               "the default parameters (%2), so they stay.")
                                .arg(lossText(result.logLoss), lossText(result.defaultLogLoss)));
    // With m_fit now empty, refresh turns the button back on. The result text is already in the
    // label, so the "once there are N" hint can't replace it.
    refresh();
    // Emitted after the panel shows the new state, so a receiver sees it up to date.
    Q_EMIT fitFinished(kept);
}

// Compiled with this file rather than with the library's other meta-object code, so that
// the trainer's program, which loads the Progress window from a module, does not pull in
// this page and Qt Charts with it.
#include "moc_reviewpanel.cpp"
