// SPDX-License-Identifier: GPL-3.0-or-later
#include "review/reviewschedule.h"

#include <algorithm>
#include <cmath>

namespace plv {

// The desired retention is clamped before the model is built, so 0.99 becomes 0.97 and 0.5 becomes
// 0.70; the model takes the same parameters that parameters() returns.
ReviewSchedule::ReviewSchedule(const fsrs::Parameters &parameters, double desiredRetention)
    : m_parameters(parameters),
      m_retention(std::clamp(desiredRetention, LeastRetention, MostRetention)), m_model(parameters)
{
}

// For example, -1 gives -((1 + 86399) / 86400) = -1, so the last second before 1970 falls on day
// -1; 86399 gives day 0 and 86400 gives day 1.
qint64 ReviewSchedule::utcDay(qint64 unixSeconds)
{
    // Floor division, so that times before 1970 fall on the right day too.
    return unixSeconds >= 0 ? unixSeconds / SecondsPerDay
                            : -((-unixSeconds + SecondsPerDay - 1) / SecondsPerDay);
}

int ReviewSchedule::intervalDays(double stability) const
{
    // Scales the stability by the model's factor and decay at the desired retention, then rounds
    // half up to whole days.
    const double days = fsrs::roundHalfUp(stability / m_model.factor() *
                                          (std::pow(m_retention, 1.0 / m_model.decay()) - 1.0));
    // Each interval lasts at least one day, so a tiny stability such as 0.1 still gives a due date
    // on a later day; the upper bound of 2^30 keeps the int cast in range.
    return int(std::clamp(days, 1.0, double(1 << 30)));
}

double ReviewSchedule::retrievability(const ReviewState &state, qint64 day) const
{
    // A state whose stability is 0 or less was never reviewed, so its recall is reported as 0 and
    // the curve is not evaluated.
    if (state.isNew())
        return 0.0;
    // A day before the last review day counts as zero elapsed days.
    return m_model.forgettingCurve(double(std::max<qint64>(day - state.lastReviewDay, 0)),
                                   state.stability);
}

ReviewState ReviewSchedule::review(const ReviewState &state, qint64 time, qint64 day, bool pass,
                                   double *recall) const
{
    using Grade = fsrs::Grade;
    // The next state is built from scratch: only the five fields set below carry over from this
    // review.
    ReviewState next;
    next.lastReview = time;
    next.lastReviewDay = day;
    int interval = 0;
    if (state.isNew()) {
        // A first review only sets the model's initial stability and difficulty from the grade; no
        // elapsed time or recall enters it.
        const auto first = m_model.first(pass ? Grade::Good : Grade::Again);
        next.stability = first.stability;
        next.difficulty = first.difficulty;
        interval = intervalDays(next.stability);
        if (recall)
            *recall = 0.0;
    } else {
        // Same-day reviews are allowed and give zero elapsed days.
        Q_ASSERT(day >= state.lastReviewDay);
        const double elapsed = double(day - state.lastReviewDay);
        const MemoryModel<double>::State memory{state.stability, state.difficulty};
        // Recall is taken before grading and passed to next(), so the update depends on how likely
        // recall was.
        const double r = m_model.forgettingCurve(elapsed, state.stability);
        if (recall)
            *recall = r;
        const auto after = m_model.next(memory, elapsed, pass ? Grade::Good : Grade::Again, r);
        next.stability = after.stability;
        next.difficulty = after.difficulty;
        // For a pass, the Hard interval is computed from the same memory and recall. With Hard at
        // 5 days and Good also rounding to 5, Good becomes 6. Both are capped at MostIntervalDays,
        // so a Hard interval of 36500 leaves Good at 36500 too.
        if (pass) {
            // ts-fsrs keeps the intervals of its grades apart: "Good" comes at least a day
            // after "Hard", even where their stabilities round to the same number of days.
            const auto hard = m_model.next(memory, elapsed, Grade::Hard, r);
            const int hardInterval = std::min(intervalDays(hard.stability), MostIntervalDays);
            interval = std::min(std::max(intervalDays(next.stability), hardInterval + 1),
                                MostIntervalDays);
        } else {
            // A fail has no lower bound besides the one-day minimum in intervalDays().
            interval = intervalDays(next.stability);
        }
    }
    // The due time counts from the review's own time, not from the start of its day: a review at
    // time T with a 3-day interval is due at T + 259200.
    next.due = time + qint64(interval) * SecondsPerDay;
    return next;
}

} // namespace plv
