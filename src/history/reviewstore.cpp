// SPDX-License-Identifier: GPL-3.0-or-later
#include "history/reviewstore.h"

#include <QSqlError>
#include <QSqlQuery>
#include <QStringList>
#include <QVariant>
#include <algorithm>

namespace plv {

namespace {

// SQLite's integers are signed; a key keeps its 64 bits as one.
QVariant keyValue(quint64 key)
{
    // Casting through qint64 keeps all 64 bits, so a key at or above 2^63 is stored as a negative
    // integer and keyOf turns it back into the same quint64.
    return QVariant(qint64(key));
}

// The inverse of keyValue: it reads the column as a signed 64-bit integer and reinterprets the
// bits as unsigned, so a key comes back from the tables unchanged.
quint64 keyOf(const QVariant &value)
{
    return quint64(value.toLongLong());
}

// Binds `values` in order, one for each '?' in `sql`. Only the result of running the statement is
// returned; on false the driver's error stays in `query.lastError()`.
bool exec(QSqlQuery &query, const QString &sql, const QVariantList &values)
{
    query.prepare(sql);
    for (const QVariant &value : values)
        query.addBindValue(value);
    return query.exec();
}

// Like exec, but forward-only, so the rows are read once with next() and are not kept for going
// back. On failure the driver's error text is copied into `error` when one is given.
bool select(QSqlQuery &query, const QString &sql, const QVariantList &values, QString *error)
{
    query.setForwardOnly(true);
    if (exec(query, sql, values))
        return true;
    if (error)
        *error = query.lastError().text();
    return false;
}

// The rating after the last rated game, or the starting rating; false on a database error.
bool readLatestRating(QSqlQuery &query, PlayerRating *rating)
{
    // Forward-only has to be chosen before the statement is prepared and run.
    query.setForwardOnly(true);
    if (!exec(query,
              QStringLiteral("SELECT rating, deviation, volatility FROM ratings "
                             "ORDER BY id DESC LIMIT 1"),
              {}))
        return false;
    *rating = query.next() ? PlayerRating{query.value(0).toDouble(), query.value(1).toDouble(),
                                          query.value(2).toDouble()}
                           : PlayerRating{};
    // Releases the result so that the same query object can run the next statement; recordClick
    // goes on to insert with it.
    query.finish();
    return true;
}

} // namespace

// Built on the first call and kept for the program's life; the caller runs the statements in this
// order. The unique index on (puzzle_key, day) allows at most one review per puzzle per calendar
// day, and recordClick checks for that row before inserting.
const std::vector<const char *> &ReviewStore::schemaStatements()
{
    static const std::vector<const char *> statements = {
        // One row per review; `recall` is what the schedule predicted for it (NULL for a
        // puzzle's first review), kept to show later how well the schedule predicts.
        "CREATE TABLE reviews ("
        " id INTEGER PRIMARY KEY,"
        " puzzle_key INTEGER NOT NULL, at_ms INTEGER NOT NULL, day INTEGER NOT NULL,"
        " pass INTEGER NOT NULL, recall REAL,"
        " stability REAL NOT NULL, difficulty REAL NOT NULL, due_day INTEGER NOT NULL)",
        "CREATE UNIQUE INDEX reviews_by_puzzle_day ON reviews (puzzle_key, day)",
        // Each puzzle's memory state after its last review. Days are Julian day numbers of
        // the user's calendar days.
        "CREATE TABLE review_states ("
        " puzzle_key INTEGER PRIMARY KEY, stability REAL NOT NULL, difficulty REAL NOT NULL,"
        " last_ms INTEGER NOT NULL, last_day INTEGER NOT NULL, due_ms INTEGER NOT NULL,"
        " due_day INTEGER NOT NULL) WITHOUT ROWID",
        // The due list reads everything it needs from this index alone.
        "CREATE INDEX review_states_by_due ON review_states (due_day, stability, last_day)",
        "CREATE TABLE ratings ("
        " id INTEGER PRIMARY KEY, at_ms INTEGER NOT NULL, puzzle_key INTEGER NOT NULL,"
        " puzzle_rating REAL NOT NULL, puzzle_deviation REAL NOT NULL, won INTEGER NOT NULL,"
        " rating REAL NOT NULL, deviation REAL NOT NULL, volatility REAL NOT NULL)",
        // The one fit that was kept, as its parameters separated by blanks.
        "CREATE TABLE review_parameters ("
        " id INTEGER PRIMARY KEY CHECK (id = 1), parameters TEXT NOT NULL,"
        " log_loss REAL NOT NULL, default_log_loss REAL NOT NULL, reviews INTEGER NOT NULL,"
        " at_ms INTEGER NOT NULL)",
    };
    return statements;
}

// Runs its statements one after another on the one `query`, so each read is finished before the
// next prepare. A false return can come after some rows were already written, which leaves the
// rollback to the caller's transaction.
bool ReviewStore::recordClick(QSqlQuery &query, const ReviewSchedule &schedule, quint64 key,
                              const QDateTime &at, bool hit, bool lineEnded,
                              const std::optional<PuzzleRating> &rating)
{
    // A hit before the line's end decides nothing yet.
    if (key == 0 || (hit && !lineEnded))
        return true;
    // The calendar day in `at`'s own time; it is compared with the `day`, `last_day` and `due_day`
    // columns, which hold Julian day numbers.
    const qint64 day = at.date().toJulianDay();
    if (!exec(query, QStringLiteral("SELECT 1 FROM reviews WHERE puzzle_key = ? AND day = ?"),
              {keyValue(key), day}))
        return false;
    // A row means this puzzle already had its review today.
    if (query.next())
        return true; // a return on the same day: an attempt, not a review
    query.finish();

    // Stays at its defaults when the puzzle has no stored state; `first` below reads isNew() from
    // it.
    ReviewState state;
    if (!exec(query,
              QStringLiteral("SELECT stability, difficulty, last_ms, last_day, due_ms FROM "
                             "review_states WHERE puzzle_key = ?"),
              {keyValue(key)}))
        return false;
    if (query.next()) {
        state.stability = query.value(0).toDouble();
        state.difficulty = query.value(1).toDouble();
        // Stored in milliseconds but held in seconds; integer division drops the rest, e.g.
        // 1700000000123 ms becomes 1700000000 s.
        state.lastReview = query.value(2).toLongLong() / 1000;
        state.lastReviewDay = query.value(3).toLongLong();
        state.due = query.value(4).toLongLong() / 1000;
    }
    query.finish();

    // Only a miss or a hit that ends the line gets here, so a miss fails the review and a finished
    // line without a miss passes it.
    const bool pass = hit;
    const bool first = state.isNew();
    // Set by schedule.review; it is written only for a puzzle that had a state before.
    double recall = 0.0;
    // A clock set back behind the last review counts as the same day.
    const ReviewState next = schedule.review(state, at.toSecsSinceEpoch(),
                                             std::max(day, state.lastReviewDay), pass, &recall);
    // Whole days from the last review to the due time, added to the last review's day and rounded
    // down. With SecondsPerDay seconds in a day, a gap of three days and 100 seconds gives
    // lastReviewDay + 3.
    const qint64 dueDay =
        next.lastReviewDay + (next.due - next.lastReview) / ReviewSchedule::SecondsPerDay;
    // A first review stores NULL as recall, which keeps it out of predictions().
    if (!exec(query,
              QStringLiteral("INSERT INTO reviews (puzzle_key, at_ms, day, pass, recall, "
                             "stability, difficulty, due_day) VALUES (?, ?, ?, ?, ?, ?, ?, ?)"),
              {keyValue(key), at.toMSecsSinceEpoch(), day, pass ? 1 : 0,
               first ? QVariant() : QVariant(recall), next.stability, next.difficulty, dueDay}))
        return false;
    // The values follow the column order of review_states. The primary key on puzzle_key makes
    // this replace the puzzle's earlier row, and the times go back to milliseconds.
    if (!exec(query,
              QStringLiteral("INSERT OR REPLACE INTO review_states VALUES (?, ?, ?, ?, ?, ?, ?)"),
              {keyValue(key), next.stability, next.difficulty, next.lastReview * 1000,
               next.lastReviewDay, next.due * 1000, dueDay}))
        return false;
    // Without a puzzle rating the click counts for the schedule only.
    if (!rating)
        return true;

    PlayerRating player;
    // Reads the rating from before this game, or the starting rating when no game was rated yet.
    if (!readLatestRating(query, &player))
        return false;
    // The review's outcome counts as the game's result: a pass is a win.
    player = player.afterGame(rating->rating, rating->deviation, pass);
    // The new row gets the highest id, so the next readLatestRating (ordered by id, descending)
    // starts from it.
    return exec(query,
                QStringLiteral("INSERT INTO ratings (at_ms, puzzle_key, puzzle_rating, "
                               "puzzle_deviation, won, rating, deviation, volatility) VALUES (?, "
                               "?, ?, ?, ?, ?, ?, ?)"),
                {at.toMSecsSinceEpoch(), keyValue(key), rating->rating, rating->deviation,
                 pass ? 1 : 0, player.rating, player.deviation, player.volatility});
}

// On a database error the list is empty and `error` holds the text. The recall is worked out for
// `day`, not for the day each puzzle came due, so the more overdue puzzles tend to sort first.
QList<DueReview> ReviewStore::dueReviews(const QSqlDatabase &db, const ReviewSchedule &schedule,
                                         QDate day, QString *error)
{
    QList<DueReview> due;
    QSqlQuery query(db);
    if (!select(query,
                QStringLiteral("SELECT puzzle_key, stability, last_day, due_day FROM "
                               "review_states WHERE due_day <= ?"),
                {day.toJulianDay()}, error))
        return due;
    while (query.next()) {
        ReviewState state;
        state.stability = query.value(1).toDouble();
        state.lastReviewDay = query.value(2).toLongLong();
        due.append({keyOf(query.value(0)), schedule.retrievability(state, day.toJulianDay()),
                    QDate::fromJulianDay(query.value(3).toLongLong())});
    }
    // Equal recalls are ordered by key, so the same data always gives the same order.
    std::stable_sort(due.begin(), due.end(), [](const DueReview &a, const DueReview &b) {
        return a.recall < b.recall || (a.recall == b.recall && a.key < b.key);
    });
    return due;
}

QList<int> ReviewStore::dueCounts(const QSqlDatabase &db, QDate today, int days, QString *error)
{
    // A zero or negative `days` gives an empty list.
    QList<int> counts(std::max(days, 0), 0);
    if (days <= 0)
        return counts;
    QSqlQuery query(db);
    const qint64 first = today.toJulianDay();
    // max(due_day, today) folds overdue puzzles into today, and the WHERE clause drops the days
    // after the window. With today 100 and days 7, due days 95, 103 and 107 go to index 0, index 3
    // and nowhere, so every index lies in [0, days).
    if (!select(query,
                QStringLiteral("SELECT max(due_day, ?) AS d, COUNT(*) FROM review_states WHERE "
                               "due_day < ? GROUP BY d"),
                {first, first + days}, error))
        return counts;
    while (query.next())
        counts[qsizetype(query.value(0).toLongLong() - first)] = query.value(1).toInt();
    return counts;
}

// Returns 0 both when there are no reviews and when the query fails; no error is reported.
int ReviewStore::reviewCount(const QSqlDatabase &db)
{
    QSqlQuery query(db);
    if (select(query, QStringLiteral("SELECT COUNT(*) FROM reviews"), {}, nullptr) && query.next())
        return query.value(0).toInt();
    return 0;
}

// Rows come sorted by key, then day, and a new trace starts at each change of key. `any` makes the
// first row start a trace even though `current` starts at 0. Each entry is one review's day and
// pass.
std::vector<ReviewTrace> ReviewStore::reviewTraces(const QSqlDatabase &db, QString *error)
{
    std::vector<ReviewTrace> traces;
    QSqlQuery query(db);
    if (!select(query,
                QStringLiteral("SELECT puzzle_key, day, pass FROM reviews ORDER BY puzzle_key, "
                               "day"),
                {}, error))
        return traces;
    bool any = false;
    quint64 current = 0;
    while (query.next()) {
        const quint64 key = keyOf(query.value(0));
        if (!any || key != current)
            traces.emplace_back();
        any = true;
        current = key;
        traces.back().push_back({query.value(1).toLongLong(), query.value(2).toBool()});
    }
    return traces;
}

// Only reviews with a stored recall, i.e. no puzzle's first review, in the order they were
// recorded.
std::vector<RecallPrediction> ReviewStore::predictions(const QSqlDatabase &db, QString *error)
{
    std::vector<RecallPrediction> predictions;
    QSqlQuery query(db);
    if (!select(query,
                QStringLiteral("SELECT recall, pass FROM reviews WHERE recall IS NOT NULL ORDER "
                               "BY id"),
                {}, error))
        return predictions;
    while (query.next())
        predictions.push_back({query.value(0).toDouble(), query.value(1).toBool()});
    return predictions;
}

// Ordered by id, which is the order the games were recorded.
QList<RatingPoint> ReviewStore::ratingHistory(const QSqlDatabase &db, QString *error)
{
    QList<RatingPoint> points;
    QSqlQuery query(db);
    if (!select(query,
                QStringLiteral("SELECT at_ms, rating, deviation, volatility FROM ratings ORDER "
                               "BY id"),
                {}, error))
        return points;
    while (query.next())
        points.append(
            {QDateTime::fromMSecsSinceEpoch(query.value(0).toLongLong()),
             {query.value(1).toDouble(), query.value(2).toDouble(), query.value(3).toDouble()}});
    return points;
}

// A failed read leaves `rating` at its defaults, so an error looks like "no game yet".
PlayerRating ReviewStore::currentRating(const QSqlDatabase &db)
{
    QSqlQuery query(db);
    PlayerRating rating;
    readLatestRating(query, &rating);
    return rating;
}

// nullopt when no fit is stored, on a database error, or when the text does not hold exactly
// ParameterCount numbers that each parse and lie within their bounds.
std::optional<fsrs::Parameters> ReviewStore::fittedParameters(const QSqlDatabase &db)
{
    QSqlQuery query(db);
    if (!select(query, QStringLiteral("SELECT parameters FROM review_parameters WHERE id = 1"), {},
                nullptr) ||
        !query.next())
        return std::nullopt;
    // Skipping empty parts lets repeated or trailing blanks pass.
    const QStringList values = query.value(0).toString().split(u' ', Qt::SkipEmptyParts);
    if (values.size() != fsrs::ParameterCount)
        return std::nullopt;
    fsrs::Parameters parameters{};
    for (int i = 0; i < fsrs::ParameterCount; ++i) {
        bool ok = false;
        const double value = values[i].toDouble(&ok);
        const auto &bounds = fsrs::ParameterBounds[size_t(i)];
        // Parameters that do not make a sound model are not used.
        if (!ok || value < bounds[0] || value > bounds[1])
            return std::nullopt;
        parameters[size_t(i)] = value;
    }
    return parameters;
}

// Only the single row with id 1 exists, and INSERT OR REPLACE overwrites it. Writing with 17
// significant digits lets a double be read back exactly, so fittedParameters sees the same values
// that were fitted.
bool ReviewStore::keepFit(const QSqlDatabase &db, const ParameterFit::Result &fit,
                          const QDateTime &at)
{
    if (!fit.isBetter())
        return false;
    QStringList values;
    for (const double value : fit.parameters)
        values << QString::number(value, 'g', 17);
    QSqlQuery query(db);
    return exec(query,
                QStringLiteral("INSERT OR REPLACE INTO review_parameters VALUES (1, ?, ?, ?, ?, "
                               "?)"),
                {values.join(u' '), fit.logLoss, fit.defaultLogLoss, fit.predictions,
                 at.toMSecsSinceEpoch()});
}

} // namespace plv
