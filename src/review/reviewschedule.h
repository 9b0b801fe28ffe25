// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "review/memorymodel.h"

#include <QtGlobal>

namespace plv {

// What the schedule knows of one puzzle after its reviews so far.
struct ReviewState
{
    double stability =
        0.0; // days until the chance of recall falls to 90 %; 0 before the first review
    double difficulty = 0.0;  // 1..10
    qint64 lastReview = 0;    // Unix seconds of the last review
    qint64 lastReviewDay = 0; // its calendar day, as a day number (see ReviewSchedule)
    qint64 due = 0;           // Unix seconds from which the puzzle is due again

    bool isNew() const { return stability <= 0.0; }
};

// The spaced-review schedule: FSRS-6 with pass/fail grades (a pass is FSRS's "Good", a fail
// its "Again"), no fuzz and no learning steps: after every review the puzzle is due again a
// whole number of days later, when its chance of recall has fallen to the desired
// retention. It agrees with ts-fsrs 6.0.1 set up the same way.
//
// Days are calendar days given as day numbers by the caller (consecutive integers, one per
// day): reviews on the same day count zero days apart, whatever the hours between them.
// ts-fsrs counts days in UTC, which `utcDay()` gives; the trainer counts the user's own days.
class ReviewSchedule
{
public:
    static constexpr double DefaultRetention = 0.9;
    static constexpr double LeastRetention = 0.70;
    static constexpr double MostRetention = 0.97;
    static constexpr int MostIntervalDays = 36500;
    static constexpr qint64 SecondsPerDay = 86400;

    // `desiredRetention` is held to LeastRetention..MostRetention.
    explicit ReviewSchedule(const fsrs::Parameters &parameters = fsrs::DefaultParameters,
                            double desiredRetention = DefaultRetention);

    const fsrs::Parameters &parameters() const { return m_parameters; }
    double desiredRetention() const { return m_retention; }

    // The state after a review at `time` (Unix seconds) on day `day`. Needs `day` to be no
    // earlier than the state's last review day. `recall`, when given, receives the chance
    // of recall the schedule gave this review before it was graded (0 for a first review).
    ReviewState review(const ReviewState &state, qint64 time, qint64 day, bool pass,
                       double *recall = nullptr) const;

    // The chance of recall on `day` of a puzzle in `state` (0 for a puzzle never reviewed).
    double retrievability(const ReviewState &state, qint64 day) const;
    // Whole days from a review that left `stability` until it is due.
    int intervalDays(double stability) const;

    // The UTC calendar day of a Unix time.
    static qint64 utcDay(qint64 unixSeconds);

private:
    fsrs::Parameters m_parameters;
    double m_retention;
    MemoryModel<double> m_model;
};

} // namespace plv
