// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "review/parameterfit.h"
#include "review/playerrating.h"
#include "review/reviewschedule.h"

#include <QDate>
#include <QDateTime>
#include <QList>
#include <QSqlDatabase>
#include <optional>

class QSqlQuery;

namespace plv {

// A puzzle's rating in the library and its deviation.
struct PuzzleRating
{
    double rating = 0.0;
    double deviation = 0.0;
};

// A puzzle the schedule brings back.
struct DueReview
{
    quint64 key = 0;
    double recall = 0.0; // its chance of recall on the day asked about
    QDate due;
};

// The user's rating after one rated game.
struct RatingPoint
{
    QDateTime at;
    PlayerRating rating;
};

// The review schedule's and the rating's records in the practice history database: what
// counts as a review, each puzzle's memory state, the rating after each rated game, and the
// fitted parameters. Plain functions over the database that PracticeHistory opened; QtCore
// and QtSql only.
//
// A review is the first play of a puzzle on a calendar day (the user's local day): it
// passes when every white move is hit at the first click, and fails at the first miss.
// Later plays of the puzzle on that day are attempts, not reviews. A play left before its
// end without a miss decides nothing, so the next play that day still counts.
class ReviewStore
{
public:
    // Schema statements that create the tables; PracticeHistory runs them as one step.
    static const std::vector<const char *> &schemaStatements();

    // Counts a judged click of puzzle `key` (0: no puzzle key, nothing to do) at `at`:
    // when it decides the day's review, records it with the puzzle's new state, and, when
    // `rating` is given, one rated game. Runs inside the caller's transaction; false on a
    // database error, which `query` then holds.
    static bool recordClick(QSqlQuery &query, const ReviewSchedule &schedule, quint64 key,
                            const QDateTime &at, bool hit, bool lineEnded,
                            const std::optional<PuzzleRating> &rating);

    // The puzzles due on or before `day`, the lowest chance of recall first.
    static QList<DueReview> dueReviews(const QSqlDatabase &db, const ReviewSchedule &schedule,
                                       QDate day, QString *error = nullptr);
    // How many puzzles come due on each of the `days` days from `today`; those overdue
    // count on today.
    static QList<int> dueCounts(const QSqlDatabase &db, QDate today, int days,
                                QString *error = nullptr);

    // How many reviews there are.
    static int reviewCount(const QSqlDatabase &db);
    // Every puzzle's reviews in time order, for the fit.
    static std::vector<ReviewTrace> reviewTraces(const QSqlDatabase &db, QString *error = nullptr);
    // The chance of recall each review was given before it was graded, with its result
    // (a puzzle's first review predicts nothing and is left out).
    static std::vector<RecallPrediction> predictions(const QSqlDatabase &db,
                                                     QString *error = nullptr);

    // The rating after each rated game, oldest first.
    static QList<RatingPoint> ratingHistory(const QSqlDatabase &db, QString *error = nullptr);
    // The rating now (the starting rating before any game).
    static PlayerRating currentRating(const QSqlDatabase &db);

    // The fitted parameters, when a fit was kept.
    static std::optional<fsrs::Parameters> fittedParameters(const QSqlDatabase &db);
    // Keeps `fit` when it beats the defaults; false (nothing written) otherwise or on error.
    static bool keepFit(const QSqlDatabase &db, const ParameterFit::Result &fit,
                        const QDateTime &at);
};

} // namespace plv
