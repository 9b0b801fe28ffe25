// SPDX-License-Identifier: GPL-3.0-or-later
// The fit of the schedule's parameters and the figures of how well the schedule predicts.
#include "review/parameterfit.h"
#include "review/reviewcalibration.h"
#include "review/reviewschedule.h"

#include <cmath>
#include <gtest/gtest.h>
#include <random>

namespace {

// A user whose memory follows `truth`, reviewing each puzzle when the default schedule says
// (a few days early or late at times): about `puzzles` × 5 reviews.
std::vector<plv::ReviewTrace> simulatedHistory(const plv::fsrs::Parameters &truth, int puzzles)
{
    // A fixed seed makes every run simulate the same history.
    std::mt19937_64 random(24);
    // The top 53 bits of a 64-bit draw, scaled by 2^-53, give a double in [0, 1).
    const auto uniform = [&] { return double(random() >> 11) * 0x1.0p-53; };
    const plv::ReviewSchedule schedule;
    // The memory model under `truth` decides what the user really recalls, while the schedule
    // plans due dates from its own defaults.
    const plv::MemoryModel<double> memory(truth);
    std::vector<plv::ReviewTrace> traces;
    for (int p = 0; p < puzzles; ++p) {
        plv::ReviewTrace trace;
        plv::ReviewState planned;
        auto state = memory.first(plv::fsrs::Grade::Good);
        // The first review falls on a day from 0 to 29.
        qint64 day = qint64(uniform() * 30);
        for (int review = 0; review < 5; ++review) {
            // The first review passes with a 70% chance; later reviews redraw `pass` from the
            // modelled recall.
            bool pass = uniform() < 0.7;
            if (review > 0) {
                // `planned.due` is in seconds; dividing by SecondsPerDay turns it into a day
                // number.
                const qint64 due = planned.due / plv::ReviewSchedule::SecondsPerDay;
                // The offset uniform() * 8 - 2 spans -2 to +5 days around the due day, but a
                // review always lands at least one day after the one before.
                const qint64 next = std::max(day + 1, due + qint64(uniform() * 8) - 2);
                // The chance of recall comes from the forgetting curve over the elapsed days at
                // the current stability, and the simulated pass is drawn from it.
                const double recall = memory.forgettingCurve(double(next - day), state.stability);
                pass = uniform() < recall;
                state =
                    memory.next(state, double(next - day),
                                pass ? plv::fsrs::Grade::Good : plv::fsrs::Grade::Again, recall);
                day = next;
            } else {
                state = memory.first(pass ? plv::fsrs::Grade::Good : plv::fsrs::Grade::Again);
            }
            // The schedule receives the review time in seconds and as a day, the same pair the
            // real reviews supply.
            planned = schedule.review(planned, day * plv::ReviewSchedule::SecondsPerDay, day, pass);
            trace.push_back({day, pass});
        }
        // Each puzzle gives five reviews, and only the four after the first can be predicted,
        // hence 400 * 4 below.
        traces.push_back(trace);
    }
    return traces;
}

// Returns the mean predicted recall, or with `actual` set, the share of predictions that passed.
double meanRecall(const std::vector<plv::RecallPrediction> &predictions, bool actual)
{
    double sum = 0.0;
    for (const auto &prediction : predictions)
        sum += actual ? double(prediction.pass) : prediction.recall;
    return sum / double(predictions.size());
}

TEST(ParameterFit, LearnsAMemoryThatForgetsFasterThanTheDefaults)
{
    plv::fsrs::Parameters truth = plv::fsrs::DefaultParameters;
    truth[2] = 0.8; // a first pass holds for less than a day
    truth[8] = 1.2; // and a pass adds less stability
    const auto traces = simulatedHistory(truth, 400);

    const plv::ParameterFit::Result fit = plv::ParameterFit::fit(traces);
    EXPECT_EQ(fit.predictions, 400 * 4);
    EXPECT_TRUE(fit.isBetter());
    // The fitted parameters must beat the defaults' log loss by more than 0.02, not merely match
    // it.
    EXPECT_LT(fit.logLoss, fit.defaultLogLoss - 0.02);

    // The defaults promise more recall than this user has; the fit does not.
    const auto before = plv::ParameterFit::predictions(traces, plv::fsrs::DefaultParameters);
    const auto after = plv::ParameterFit::predictions(traces, fit.parameters);
    EXPECT_GT(meanRecall(before, false) - meanRecall(before, true), 0.05);
    EXPECT_NEAR(meanRecall(after, false), meanRecall(after, true), 0.02);
    // Every fitted parameter must stay within its lower and upper bound.
    for (size_t i = 0; i < fit.parameters.size(); ++i) {
        EXPECT_GE(fit.parameters[i], plv::fsrs::ParameterBounds[i][0]);
        EXPECT_LE(fit.parameters[i], plv::fsrs::ParameterBounds[i][1]);
    }
}

TEST(ParameterFit, StopsWhenCancelledAndKeepsTheDefaults)
{
    const auto traces = simulatedHistory(plv::fsrs::DefaultParameters, 20);
    int asked = 0;
    // The callback answers true on its fourth call; `asked` ending at 4 shows the fit stops at
    // once and never asks again.
    const auto fit = plv::ParameterFit::fit(traces, [&] { return ++asked > 3; });
    EXPECT_TRUE(fit.cancelled);
    EXPECT_FALSE(fit.isBetter());
    EXPECT_EQ(asked, 4);
}

TEST(ParameterFit, PredictsEachReviewOnALaterDayThanTheOneBefore)
{
    // In the first trace, the second review shares day 0 with the first and is not predicted,
    // leaving days 3 (pass) and 10 (fail); the single-review and empty traces add nothing.
    const std::vector<plv::ReviewTrace> traces = {
        {{0, true}, {0, false}, {3, true}, {10, false}},
        {{5, true}}, // a first review predicts nothing
        {},
    };
    const auto predictions = plv::ParameterFit::predictions(traces, plv::fsrs::DefaultParameters);
    ASSERT_EQ(predictions.size(), 2u);
    EXPECT_TRUE(predictions[0].pass);
    EXPECT_FALSE(predictions[1].pass);
    for (const auto &prediction : predictions) {
        EXPECT_GT(prediction.recall, 0.0);
        EXPECT_LT(prediction.recall, 1.0);
    }
}

TEST(ReviewCalibration, LogLossBaselineAndReliability)
{
    const plv::ReviewCalibration calibration(
        {{0.95, true}, {0.95, false}, {0.05, false}, {1.0, true}, {0.45, true}});
    // The prediction of 1.0 is counted as 1 - 1e-6, so its log stays finite.
    EXPECT_NEAR(calibration.logLoss(),
                (-std::log(0.95) - std::log(0.05) - std::log(0.95) - std::log(1.0 - 1e-6) -
                 std::log(0.45)) /
                    5,
                1e-9);
    // Three passes in five: the baseline predicts 0.6 every time.
    EXPECT_NEAR(calibration.baselineLogLoss(), -(3 * std::log(0.6) + 2 * std::log(0.4)) / 5, 1e-9);

    // Ten bins of width 0.1: 0.05 falls in bin 0, 0.45 in bin 4, and 0.95, 0.95 and 1.0 in bin 9,
    // so a prediction of exactly 1.0 joins the last bin.
    const auto bins = calibration.reliability();
    EXPECT_EQ(bins[0].count, 1);
    EXPECT_EQ(bins[0].actual, 0.0);
    EXPECT_EQ(bins[4].count, 1);
    EXPECT_EQ(bins[9].count, 3);
    EXPECT_NEAR(bins[9].predicted, (0.95 + 0.95 + 1.0) / 3, 1e-12);
    EXPECT_NEAR(bins[9].actual, 2.0 / 3, 1e-12);
    EXPECT_EQ(bins[5].count, 0);

    // With no predictions the log loss is 0.
    EXPECT_EQ(plv::ReviewCalibration({}).logLoss(), 0.0);
}

} // namespace
