// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <array>
#include <vector>

namespace plv {

// One review the schedule made a prediction for: the chance of recall it gave, and what
// came of it.
struct RecallPrediction
{
    double recall = 0.0;
    bool pass = false;
};

// Predicted against actual recall over the reviews whose prediction fell in one tenth of
// 0..1.
struct CalibrationBin
{
    int count = 0;
    double predicted = 0.0; // mean predicted recall; 0 for an empty bin
    double actual = 0.0;    // share of passes; 0 for an empty bin
};

// How well the schedule predicts: plain figures over its predictions.
class ReviewCalibration
{
public:
    explicit ReviewCalibration(std::vector<RecallPrediction> predictions)
        : m_predictions(std::move(predictions))
    {
    }

    int count() const { return int(m_predictions.size()); }
    // The mean log loss of the predictions (0 with none). Predictions are held a millionth
    // away from 0 and 1, so that one sure prediction that failed does not make it infinite.
    double logLoss() const;
    // The log loss of always predicting the average recall of these reviews: what the
    // schedule has to beat.
    double baselineLogLoss() const;
    // Ten bins, 0..0.1 to 0.9..1 (a prediction of exactly 1 goes in the last).
    std::array<CalibrationBin, 10> reliability() const;

    static double logLoss(double recall, bool pass);

private:
    std::vector<RecallPrediction> m_predictions;
};

} // namespace plv
