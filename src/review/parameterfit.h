// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "review/memorymodel.h"
#include "review/reviewcalibration.h"

#include <QtGlobal>
#include <functional>
#include <vector>

namespace plv {

// One review of a puzzle: its calendar day (a day number, as for ReviewSchedule) and its
// grade.
struct Review
{
    qint64 day = 0;
    bool pass = false;
};
// One puzzle's reviews, in time order.
using ReviewTrace = std::vector<Review>;

// Fits the schedule's parameters to the user's own reviews: the parameters under which the
// forgetting curve predicts the reviews' results best (least log loss). Plain gradient
// descent (Adam) on the exact gradient, from the default parameters, each step held within
// the parameters' bounds. It takes seconds over thousands of reviews: run it off the
// window's thread.
class ParameterFit
{
public:
    // Below this many reviews a fit says more about chance than about the user.
    static constexpr int LeastReviews = 1000;

    struct Result
    {
        fsrs::Parameters parameters = fsrs::DefaultParameters;
        double logLoss = 0.0;        // of the fitted parameters
        double defaultLogLoss = 0.0; // of the defaults, on the same reviews
        int predictions = 0;         // reviews that were predicted (not a puzzle's first)
        bool cancelled = false;

        // Only a fit that predicts the user's history better than the defaults is kept.
        bool isBetter() const { return !cancelled && logLoss < defaultLogLoss; }
    };

    // The chance of recall the schedule gives each review after a puzzle's first, on a day
    // after the one before it (same-day returns are learning, not a test of memory).
    static std::vector<RecallPrediction> predictions(const std::vector<ReviewTrace> &traces,
                                                     const fsrs::Parameters &parameters);

    // `cancelled`, when given, is asked between steps; the fit stops when it says true.
    static Result fit(const std::vector<ReviewTrace> &traces,
                      const std::function<bool()> &cancelled = {});
};

} // namespace plv
