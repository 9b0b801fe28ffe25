// SPDX-License-Identifier: GPL-3.0-or-later
// The schedule against traces made with ts-fsrs 6.0.1 (tools/review-vectors).
#include "review/reviewschedule.h"
#include "reviewvectors.h"

#include <QHash>
#include <gtest/gtest.h>

namespace {

// One reference trace: the stem of its vector files and the desired retention the schedule is
// built with.
struct Trace
{
    const char *name;
    double retention;
};

// Lets googletest name a failing case by its trace instead of printing the struct's bytes.
void PrintTo(const Trace &trace, std::ostream *os)
{
    *os << trace.name;
}

class ScheduleVectors : public testing::TestWithParam<Trace>
{
};

TEST_P(ScheduleVectors, AgreeWithTheReference)
{
    const QString name = QString::fromLatin1(GetParam().name);
    // Input rows hold puzzle, time in seconds and "pass" or another word; expected rows hold
    // puzzle, stability, difficulty, recall and due time.
    const auto input = test::vectorRows(name + u".csv");
    const auto expected = test::vectorRows(name + u".expected.csv");
    ASSERT_EQ(input.size(), expected.size());
    ASSERT_FALSE(input.isEmpty());

    const plv::ReviewSchedule schedule(plv::fsrs::DefaultParameters, GetParam().retention);
    // operator[] creates a fresh ReviewState the first time a puzzle appears, so each puzzle's
    // reviews chain through its own state.
    QHash<QString, plv::ReviewState> puzzles;
    int dueMismatches = 0;
    for (qsizetype i = 0; i < input.size(); ++i) {
        const qint64 time = input[i][1].toLongLong();
        plv::ReviewState &state = puzzles[input[i][0]];
        // Starts at -1, outside any recall, so a review that leaves it unset cannot match a
        // reference value.
        double recall = -1.0;
        // The day passed in is derived from the same time by utcDay, as in real use.
        state = schedule.review(state, time, plv::ReviewSchedule::utcDay(time),
                                input[i][2] == u"pass", &recall);
        const QStringList &want = expected[i];
        SCOPED_TRACE(qPrintable(QStringLiteral("line %1: %2").arg(i + 1).arg(input[i].join(u','))));
        // The rows must line up puzzle for puzzle before their figures are compared.
        ASSERT_EQ(want[0], input[i][0]);
        EXPECT_NEAR(state.stability, want[1].toDouble(), 1e-4);
        EXPECT_NEAR(state.difficulty, want[2].toDouble(), 1e-4);
        EXPECT_NEAR(recall, want[3].toDouble(), 1e-6);
        // Each mismatch is reported with both due times before the assert below stops the test.
        dueMismatches += state.due != want[4].toLongLong();
        if (state.due != want[4].toLongLong())
            ADD_FAILURE() << "due " << state.due << ", the reference says " << qPrintable(want[4]);
        // One wrong step spoils every later line of its puzzle; the first says enough.
        ASSERT_EQ(dueMismatches, 0);
    }
}

// Each trace runs with its own retention; only "retention-0.8" uses 0.8.
INSTANTIATE_TEST_SUITE_P(Traces, ScheduleVectors,
                         testing::Values(Trace{"same-day", 0.9}, Trace{"fail-after-gap", 0.9},
                                         Trace{"long-forgotten-pass", 0.9},
                                         Trace{"always-pass", 0.9}, Trace{"retention-0.8", 0.8},
                                         Trace{"random-10000", 0.9}),
                         [](const testing::TestParamInfo<Trace> &info) {
                             std::string name;
                             // Test names allow only letters, digits and underscores, so
                             // "retention-0.8" becomes "retention_0_8".
                             for (const char *c = info.param.name; *c; ++c)
                                 name += std::isalnum(static_cast<unsigned char>(*c)) ? *c : '_';
                             return name;
                         });

TEST(ReviewSchedule, RetentionIsHeldToItsRange)
{
    // Requested retentions are held to 0.70 through 0.97.
    EXPECT_EQ(plv::ReviewSchedule(plv::fsrs::DefaultParameters, 0.5).desiredRetention(), 0.70);
    EXPECT_EQ(plv::ReviewSchedule(plv::fsrs::DefaultParameters, 0.99).desiredRetention(), 0.97);
}

TEST(ReviewSchedule, RetrievabilityFallsWithTimeAndIsNinetyPercentAfterTheStability)
{
    const plv::ReviewSchedule schedule;
    plv::ReviewState state;
    // A puzzle never reviewed has a retrievability of 0.
    EXPECT_EQ(schedule.retrievability(state, 100), 0.0);
    state = schedule.review(state, 0, 0, true);
    state = schedule.review(state, 3 * 86400, 3, true);
    // On the day of the last review, recall is certain.
    EXPECT_EQ(schedule.retrievability(state, 3), 1.0);
    // After `stability` days have passed, retrievability is about 0.9.
    EXPECT_NEAR(schedule.retrievability(state, 3 + qint64(state.stability)), 0.9, 0.01);
    EXPECT_GT(schedule.retrievability(state, 10), schedule.retrievability(state, 40));
    // A day before the last review counts as that day.
    EXPECT_EQ(schedule.retrievability(state, 1), 1.0);
}

TEST(ReviewSchedule, UtcDayFloorsTimesBefore1970)
{
    // utcDay floors the seconds divided by 86400, so -1 gives day -1 and -86401 gives -2, not 0
    // and -1 as truncation would.
    EXPECT_EQ(plv::ReviewSchedule::utcDay(0), 0);
    EXPECT_EQ(plv::ReviewSchedule::utcDay(86399), 0);
    EXPECT_EQ(plv::ReviewSchedule::utcDay(86400), 1);
    EXPECT_EQ(plv::ReviewSchedule::utcDay(-1), -1);
    EXPECT_EQ(plv::ReviewSchedule::utcDay(-86400), -1);
    EXPECT_EQ(plv::ReviewSchedule::utcDay(-86401), -2);
}

} // namespace
