// SPDX-License-Identifier: GPL-3.0-or-later
// The review schedule's and the rating's records in the practice history.
#include "history/reviewstore.h"
#include "historyfixture.h"

#include <QSqlQuery>
#include <QTemporaryDir>
#include <gtest/gtest.h>

using namespace plv;
using namespace plv::test;

namespace {

// A history in a temporary folder whose clock the test sets.
struct ReviewedHistory
{
    QTemporaryDir dir;
    QDateTime now;
    std::unique_ptr<PracticeHistory> history;

    ReviewedHistory() { reopen(); }
    void reopen()
    {
        history.reset();
        history = std::make_unique<PracticeHistory>(
            dir.path(), [](const QString &text) { ADD_FAILURE() << text.toStdString(); });
        history->setWallClock([this] { return now; });
    }
    // One judged click of puzzle `key` at `at`.
    void click(quint64 key, const QDateTime &at, bool hit, bool lineEnded = true, int hintLevel = 0)
    {
        now = at;
        PracticeAttempt attempt{u"pieces1"_qs, 1,        1,    0,    u"p"_qs,
                                hit,           u"e4"_qs, 1000, 0.01, u"Standard"_qs};
        attempt.puzzleKey = key;
        attempt.lineEnded = lineEnded;
        attempt.hintLevel = hintLevel;
        history->attemptJudged(attempt);
    }
    QSqlDatabase db() const { return history->database(); }
};

// Puzzle 1 passed on 1 March, due two days later; puzzle 2 failed on 1 March, due the next
// day and so forgotten the most by 10 March; puzzle 3 passed on 9 March, due 11 March;
// puzzle 4 played twice on 1 March (the second is no review), due like puzzle 1; a key with
// the top bit set, passed on 10 March.
void recordKnownReviews(ReviewedHistory &h)
{
    h.click(1, utc(3, 1, 9), true);
    h.click(2, utc(3, 1, 9, 5), false);
    h.click(4, utc(3, 1, 10), true);
    h.click(4, utc(3, 1, 11), false);
    h.click(3, utc(3, 9, 8), true, false); // a hit before the line's end decides nothing
    h.click(3, utc(3, 9, 8, 1), true);
    h.click(0x8000000000000005, utc(3, 10, 8), true);
}

TEST(ReviewStore, DueListOverAKnownHistory)
{
    ReviewedHistory h;
    recordKnownReviews(h);
    ASSERT_TRUE(h.history->open());

    const QDate today(2026, 3, 10);
    const auto due = ReviewStore::dueReviews(h.db(), h.history->schedule(), today);
    ASSERT_EQ(due.size(), 3);
    EXPECT_EQ(due[0].key, 2u);
    EXPECT_EQ(due[0].due, QDate(2026, 3, 2));
    EXPECT_EQ(due[1].key, 1u);
    EXPECT_EQ(due[2].key, 4u);
    EXPECT_EQ(due[1].due, QDate(2026, 3, 3));
    EXPECT_LT(due[0].recall, due[1].recall);
    EXPECT_EQ(due[1].recall, due[2].recall);

    // Overdue puzzles count on today; puzzle 3 tomorrow; the last key in two days.
    QList<int> expected(14, 0);
    expected[0] = 3;
    expected[1] = 1;
    expected[2] = 1;
    EXPECT_EQ(ReviewStore::dueCounts(h.db(), today, 14), expected);
    EXPECT_TRUE(
        ReviewStore::dueReviews(h.db(), h.history->schedule(), QDate(2026, 3, 1)).isEmpty());

    const auto traces = ReviewStore::reviewTraces(h.db());
    ASSERT_EQ(traces.size(), 5u);
    EXPECT_EQ(traces[3].size(), 1u) << "the second play of puzzle 4 on its day is no review";
    // Only reviews after a puzzle's first have a prediction.
    EXPECT_TRUE(ReviewStore::predictions(h.db()).empty());
    h.click(2, utc(3, 10, 12), true);
    const auto predictions = ReviewStore::predictions(h.db());
    ASSERT_EQ(predictions.size(), 1u);
    EXPECT_NEAR(predictions[0].recall, due[0].recall, 1e-12);
    EXPECT_TRUE(predictions[0].pass);
}

TEST(ReviewStore, OnlyUnhintedReviewsOfPuzzlesWithARatingAreRatedGames)
{
    ReviewedHistory h;
    int asked = 0;
    h.history->setPuzzleRatings([&asked](quint64 key) -> std::optional<PuzzleRating> {
        ++asked;
        if (key == 7)
            return PuzzleRating{1700.0, 90.0};
        return std::nullopt;
    });
    h.click(7, utc(3, 1, 9), true, false); // decides nothing: its rating is not even asked
    EXPECT_EQ(asked, 0);
    h.click(7, utc(3, 1, 9, 1), true);
    h.click(8, utc(3, 1, 9, 2), false); // no rating
    h.click(7, utc(3, 1, 9, 3), false); // the same day again: no game
    h.click(7, utc(3, 4, 9), false);
    // A hint (reported as a miss) fails the day's review and is no game; the line's end
    // after it decides nothing more.
    h.click(7, utc(3, 9, 9), false, false, 1);
    h.click(7, utc(3, 9, 9, 1), true);

    const auto points = ReviewStore::ratingHistory(h.db());
    ASSERT_EQ(points.size(), 2);
    EXPECT_EQ(asked, 5) << "asked at every click that can decide, but not at the hint";
    QSqlQuery hinted(h.db());
    ASSERT_TRUE(hinted.exec(QStringLiteral("SELECT pass FROM reviews WHERE day = %1")
                                .arg(QDate(2026, 3, 9).toJulianDay())));
    ASSERT_TRUE(hinted.next());
    EXPECT_EQ(hinted.value(0).toInt(), 0);
    EXPECT_FALSE(hinted.next());
    const PlayerRating afterWin = PlayerRating().afterGame(1700.0, 90.0, true);
    EXPECT_DOUBLE_EQ(points[0].rating.rating, afterWin.rating);
    EXPECT_EQ(points[0].at, utc(3, 1, 9, 1));
    const PlayerRating afterLoss = afterWin.afterGame(1700.0, 90.0, false);
    EXPECT_DOUBLE_EQ(points[1].rating.deviation, afterLoss.deviation);
    EXPECT_DOUBLE_EQ(ReviewStore::currentRating(h.db()).rating, afterLoss.rating);
}

TEST(ReviewStore, AFitIsKeptOnlyWhenItBeatsTheDefaults)
{
    ReviewedHistory h;
    h.now = utc(3, 1, 9);
    ParameterFit::Result fit;
    fit.parameters[2] = 1.5;
    fit.logLoss = 0.40;
    fit.defaultLogLoss = 0.39;
    EXPECT_FALSE(h.history->keepFit(fit));
    EXPECT_EQ(h.history->schedule().parameters(), fsrs::DefaultParameters);

    fit.logLoss = 0.35;
    h.history->setDesiredRetention(0.8);
    EXPECT_TRUE(h.history->keepFit(fit));
    EXPECT_EQ(h.history->schedule().parameters(), fit.parameters);
    EXPECT_EQ(h.history->schedule().desiredRetention(), 0.8);
    h.reopen();
    ASSERT_TRUE(h.history->open());
    EXPECT_EQ(h.history->schedule().parameters(), fit.parameters) << "kept in the file";

    // Parameters that no longer make a sound model are not used.
    QSqlQuery(h.db()).exec(u"UPDATE review_parameters SET parameters = '1 2 3'"_qs);
    h.reopen();
    ASSERT_TRUE(h.history->open());
    EXPECT_EQ(h.history->schedule().parameters(), fsrs::DefaultParameters);
}

} // namespace
