// SPDX-License-Identifier: GPL-3.0-or-later
#include "review/reviewcalibration.h"

#include <algorithm>
#include <cmath>

namespace plv {

namespace {

// Keeps the log finite: a failed review predicted at 1 costs −ln(10⁻⁶), about 13.8.
constexpr double Margin = 1e-6;

} // namespace

double ReviewCalibration::logLoss(double recall, bool pass)
{
    const double p = std::clamp(recall, Margin, 1.0 - Margin);
    return pass ? -std::log(p) : -std::log(1.0 - p);
}

double ReviewCalibration::logLoss() const
{
    if (m_predictions.empty())
        return 0.0;
    double sum = 0.0;
    for (const RecallPrediction &prediction : m_predictions)
        sum += logLoss(prediction.recall, prediction.pass);
    return sum / double(m_predictions.size());
}

double ReviewCalibration::baselineLogLoss() const
{
    if (m_predictions.empty())
        return 0.0;
    const auto passes = std::count_if(m_predictions.begin(), m_predictions.end(),
                                      [](const RecallPrediction &p) { return p.pass; });
    // With 8 passes out of 10 the constant prediction is 0.8, for a loss of about 0.500.
    const double average = double(passes) / double(m_predictions.size());
    double sum = 0.0;
    for (const RecallPrediction &prediction : m_predictions)
        sum += logLoss(average, prediction.pass);
    return sum / double(m_predictions.size());
}

std::array<CalibrationBin, 10> ReviewCalibration::reliability() const
{
    std::array<CalibrationBin, 10> bins{};
    for (const RecallPrediction &prediction : m_predictions) {
        // Truncation picks the tenth: 0.37 goes to bin 3; 1.0 would be 10 and is held to 9.
        const int index = std::clamp(int(prediction.recall * 10.0), 0, 9);
        CalibrationBin &bin = bins[size_t(index)];
        ++bin.count;
        bin.predicted += prediction.recall;
        bin.actual += prediction.pass ? 1.0 : 0.0;
    }
    for (CalibrationBin &bin : bins) {
        // Sums become means only where something fell in; empty bins keep their zeros.
        if (bin.count > 0) {
            bin.predicted /= bin.count;
            bin.actual /= bin.count;
        }
    }
    return bins;
}

} // namespace plv
