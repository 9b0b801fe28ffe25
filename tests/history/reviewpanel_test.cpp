// SPDX-License-Identifier: GPL-3.0-or-later
// The Progress window's page of the review schedule and the rating.
#include "history/reviewstore.h"
#include "history/ui/reviewpanel.h"
#include "historyfixture.h"
#include "review/memorymodel.h"

#include <QLabel>
#include <QPushButton>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QtCharts/QAreaSeries>
#include <QtCharts/QBarSet>
#include <QtCharts/QChartView>
#include <QtCharts/QLineSeries>
#include <QtCharts/QScatterSeries>
#include <gtest/gtest.h>
#include <random>

using namespace plv;
using namespace plv::test;

namespace {

// A history of `puzzles` puzzles, each reviewed on four days (2, 7 and 20 days apart) by a
// user who forgets faster than the default parameters say; the odd puzzles have a rating.
struct ReviewedHistory
{
    QTemporaryDir dir;
    QDateTime now = utc(3, 1, 9);
    // Declared after dir and now, so both exist when the history is built from them. The reporter
    // is empty.
    PracticeHistory history{dir.path(), {}};

    explicit ReviewedHistory(int puzzles)
    {
        history.setWallClock([this] { return now; });
        // Only odd keys get a rating, with a first value of 1400 + (key % 7) × 50. For example,
        // key 3 gives 1550. Even keys give none.
        history.setPuzzleRatings([](quint64 key) -> std::optional<PuzzleRating> {
            if (key % 2 == 1)
                return PuzzleRating{1400.0 + double(key % 7) * 50.0, 80.0};
            return std::nullopt;
        });
        // Two entries are moved away from the defaults. The simulated learner then differs from
        // the parameters the schedule starts with, so a fit has something to find.
        fsrs::Parameters truth = fsrs::DefaultParameters;
        truth[2] = 0.6;
        truth[8] = 1.0;
        const MemoryModel<double> memory(truth);
        // A fixed seed makes every run draw the same passes and fails.
        std::mt19937_64 random(3);
        // The top 53 bits of the random value, scaled by 2^-53, give a double that is uniform in
        // [0, 1).
        const auto uniform = [&] { return double(random() >> 11) * 0x1.0p-53; };
        const QDateTime start = utc(1, 1, 9);
        for (int p = 1; p <= puzzles; ++p) {
            auto state = memory.first(fsrs::Grade::Good);
            // Each puzzle starts on day p % 30 after 1 January. The gaps add up, so puzzle 1 is
            // clicked on days 1, 3, 10 and 30.
            int day = p % 30;
            for (const int gap : {0, 2, 7, 20}) {
                day += gap;
                bool pass = true;
                // The first click is always a pass. Each later one passes with the probability the
                // forgetting curve gives for its gap, and the memory state moves on with the grade
                // that matches.
                if (gap > 0) {
                    const double recall = memory.forgettingCurve(gap, state.stability);
                    pass = uniform() < recall;
                    state = memory.next(state, gap, pass ? fsrs::Grade::Good : fsrs::Grade::Again,
                                        recall);
                }
                // Adding p seconds keeps the clicks of different puzzles on one day at distinct
                // times.
                click(quint64(p), start.addDays(day).addSecs(p), pass);
            }
        }
        // The loop moved the clock, so it is put back to the day the panel is viewed.
        now = utc(3, 1, 9);
    }
    void click(quint64 key, const QDateTime &at, bool hit)
    {
        now = at;
        PracticeAttempt attempt{u"pieces1"_qs, 1,        1,    0,    u"p"_qs,
                                hit,           u"e4"_qs, 1000, 0.01, u"Standard"_qs};
        attempt.puzzleKey = key;
        attempt.lineEnded = true;
        history.attemptJudged(attempt);
    }
};

TEST(ReviewPanel, ShowsTheDueReviewsTheRatingAndHowWellTheSchedulePredicts)
{
    // 20 puzzles at four clicks each make 80 reviews. Of these, 60 come after a gap and so carry a
    // prediction.
    ReviewedHistory few(20); // 60 predicted reviews: too few to judge the schedule by
    ReviewPanel early(few.history);
    early.refresh();
    EXPECT_FALSE(early.reliabilityView()->isVisibleTo(&early));
    EXPECT_TRUE(early.calibrationLabel()->text().contains(u"(60 so far)"_qs))
        << early.calibrationLabel()->text().toStdString();
    EXPECT_FALSE(early.fitButton()->isEnabled());
    EXPECT_TRUE(early.fitLabel()->text().contains(u"once there are 1000 (80 so far)"_qs));

    ReviewedHistory h(50);
    ReviewPanel panel(h.history);
    panel.resize(900, 600);
    panel.show();
    panel.refresh();

    // The panel's 14 bars are checked one by one against the store's due counts for the 14 days
    // from today.
    const QList<int> due = ReviewStore::dueCounts(h.history.database(), h.now.date(), 14);
    ASSERT_EQ(panel.dueSet()->count(), 14);
    int total = 0;
    for (int i = 0; i < 14; ++i) {
        EXPECT_EQ(panel.dueSet()->at(i), due[i]) << i;
        total += due[i];
    }
    EXPECT_GT(total, 0);

    const auto rating = ReviewStore::ratingHistory(h.history.database());
    // 25 of the 50 puzzles have odd keys, and each has four rated clicks, so the rating history
    // has 100 entries.
    ASSERT_EQ(rating.size(), 25 * 4);
    ASSERT_EQ(panel.ratingSeries()->count(), rating.size());
    const PlayerRating last = rating.back().rating;
    EXPECT_DOUBLE_EQ(panel.ratingSeries()->at(rating.size() - 1).y(), last.rating);
    // The band spans one deviation on each side of the rating, so at its last point it is twice
    // the deviation wide.
    EXPECT_DOUBLE_EQ(panel.deviationBand()->upperSeries()->points().back().y() -
                         panel.deviationBand()->lowerSeries()->points().back().y(),
                     2 * last.deviation);

    EXPECT_TRUE(panel.reliabilityView()->isVisibleTo(&panel));
    EXPECT_GT(panel.reliabilitySeries()->count(), 1);
    EXPECT_LE(panel.reliabilitySeries()->count(), 10);
    // 50 puzzles × 3 clicks after a gap gives 150 predicted reviews.
    EXPECT_TRUE(panel.calibrationLabel()->text().startsWith(u"Over 150 predicted reviews"_qs))
        << panel.calibrationLabel()->text().toStdString();
}

TEST(ReviewPanel, FitsOnAThreadOfItsOwnAndKeepsAFitThatPredictsBetter)
{
    // 1040 reviews passes the threshold of 1000, so fitting is allowed.
    ReviewedHistory h(260); // 1040 reviews
    ReviewPanel panel(h.history);
    panel.refresh();
    ASSERT_TRUE(panel.fitButton()->isEnabled());
    QSignalSpy finished(&panel, &ReviewPanel::fitFinished);
    panel.fitButton()->click();
    EXPECT_FALSE(panel.fitButton()->isEnabled()) << "one fit at a time";
    EXPECT_TRUE(panel.fitLabel()->text().startsWith(u"Fitting"_qs));
    // The window's thread stays free meanwhile: the result comes back as an event.
    ASSERT_TRUE(finished.wait(60000));
    EXPECT_TRUE(finished.at(0).at(0).toBool());
    // After a successful fit, the schedule no longer uses the default parameters.
    EXPECT_NE(h.history.schedule().parameters(), fsrs::DefaultParameters);
    EXPECT_TRUE(panel.fitLabel()->text().startsWith(u"Fitted"_qs))
        << panel.fitLabel()->text().toStdString();
    EXPECT_TRUE(panel.fitButton()->isEnabled());
}

TEST(ReviewPanel, ClosingDuringAFitStopsIt)
{
    ReviewedHistory h(260);
    {
        // The panel is destroyed at the end of this block while its fit is still running.
        // Afterwards the schedule still holds the default parameters.
        ReviewPanel panel(h.history);
        panel.refresh();
        panel.startFit();
    }
    EXPECT_EQ(h.history.schedule().parameters(), fsrs::DefaultParameters);
}

} // namespace
