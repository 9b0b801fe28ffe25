// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "review/reviewcalibration.h"

#include <QWidget>
#include <array>
#include <atomic>
#include <memory>

class QAreaSeries;
class QBarCategoryAxis;
class QBarSet;
class QChart;
class QChartView;
class QDateTimeAxis;
class QLabel;
class QLineSeries;
class QPushButton;
class QScatterSeries;
class QThread;
class QValueAxis;

namespace plv {
class PracticeHistory;
}

// The Progress window's page of the review schedule and the rating: the reviews due in
// each of the next 14 days, the rating over time with its deviation as a band, and, once
// enough reviews were predicted, how well the schedule predicts (predicted against actual
// recall in ten bins, and the log loss against always predicting the average recall). Its
// button fits the schedule's parameters to the user's reviews, on a thread of its own, and
// keeps the fit only when it predicts them better than the defaults.
class ReviewPanel : public QWidget
{
    Q_OBJECT

public:
    static constexpr int DueDays = 14;
    // Below this many predicted reviews the calibration says more about chance.
    static constexpr int LeastPredictions = 100;

    // `history` must outlive the panel.
    explicit ReviewPanel(plv::PracticeHistory &history, QWidget *parent = nullptr);
    ~ReviewPanel() override;

    // Reads the schedule's and the rating's records again and shows them.
    void refresh();

    QBarSet *dueSet() const { return m_dueSet; }
    QLineSeries *ratingSeries() const { return m_ratingSeries; }
    QAreaSeries *deviationBand() const { return m_band; }
    QScatterSeries *reliabilitySeries() const { return m_reliability; }
    QChartView *reliabilityView() const { return m_reliabilityView; }
    QLabel *calibrationLabel() const { return m_calibrationLabel; }
    QPushButton *fitButton() const { return m_fitButton; }
    QLabel *fitLabel() const { return m_fitLabel; }

    // Starts the fit (what the button does); nothing while one runs.
    void startFit();

Q_SIGNALS:
    // A fit ended; `kept` when its parameters now schedule the reviews.
    void fitFinished(bool kept);

private:
    void showDue();
    void showRating();
    void showCalibration();
    void onFitDone();

    plv::PracticeHistory &m_history;
    int m_reviewCount = 0;

    QChart *m_dueChart = nullptr;
    QBarSet *m_dueSet = nullptr;
    QBarCategoryAxis *m_dueAxisX = nullptr;
    QValueAxis *m_dueAxisY = nullptr;
    QChart *m_ratingChart = nullptr;
    QLineSeries *m_ratingSeries = nullptr;
    QLineSeries *m_bandHigh = nullptr;
    QLineSeries *m_bandLow = nullptr;
    QAreaSeries *m_band = nullptr;
    QDateTimeAxis *m_ratingAxisX = nullptr;
    QValueAxis *m_ratingAxisY = nullptr;
    QChart *m_reliabilityChart = nullptr;
    QScatterSeries *m_reliability = nullptr;
    QChartView *m_reliabilityView = nullptr;
    QLabel *m_calibrationLabel = nullptr;
    QPushButton *m_fitButton = nullptr;
    QLabel *m_fitLabel = nullptr;

    // The running fit: its thread, what it found, and the flag that stops it early.
    struct FitRun;
    std::unique_ptr<FitRun> m_fit;
};
