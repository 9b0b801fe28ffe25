// SPDX-License-Identifier: GPL-3.0-or-later
#include "history/practicestats.h"

#include <QIODevice>
#include <QSqlError>
#include <QSqlQuery>
#include <QVariant>
#include <algorithm>

namespace plv {

namespace {

// Days are stored as ISO dates, which sort as text; the empty text comes before every day
// (and, unlike a null text, is not bound as NULL, which would match nothing).
QString fromDay(PracticePeriod period, QDate today)
{
    const QDate first = PracticeStats::firstDay(period, today);
    return first.isValid() ? first.toString(Qt::ISODate) : QStringLiteral("");
}

bool run(QSqlQuery &query, const QString &sql, const QString &bookFile, const QString &from,
         QString *error)
{
    query.setForwardOnly(true);
    query.prepare(sql);
    query.bindValue(QStringLiteral(":file"), bookFile);
    if (sql.contains(u":from"))
        query.bindValue(QStringLiteral(":from"), from);
    if (query.exec())
        return true;
    if (error)
        *error = query.lastError().text();
    return false;
}

QString csvField(const QString &text)
{
    if (!text.contains(u',') && !text.contains(u'"') && !text.contains(u'\n') &&
        !text.contains(u'\r'))
        return text;
    QString quoted = text;
    quoted.replace(u'"', QStringLiteral("\"\""));
    return u'"' + quoted + u'"';
}

} // namespace

QDate PracticeStats::firstDay(PracticePeriod period, QDate today)
{
    switch (period) {
    case PracticePeriod::LastWeek:
        return today.addDays(-6);
    case PracticePeriod::LastMonth:
        return today.addDays(-29);
    case PracticePeriod::All:
        break;
    }
    return {};
}

PracticeFigures PracticeStats::figures(const QSqlDatabase &db, const QString &bookFile,
                                       PracticePeriod period, QDate today, QString *error)
{
    PracticeFigures figures;
    for (int book = 0; book < 5; ++book) {
        for (int puzzle = 0; puzzle < 10; ++puzzle)
            figures.grid[book][puzzle] = {book + 1, puzzle + 1, 0, 0, {}};
    }
    const QString from = fromDay(period, today);
    QSqlQuery query(db);

    // One pass over the days gives both their hits and their first-click medians (kept up to
    // date as first clicks are recorded).
    if (!run(query,
             QStringLiteral("SELECT day, attempts, hits, first_click_median, first_clicks"
                            " FROM day_totals WHERE book_file = :file AND day >= :from"
                            " ORDER BY day"),
             bookFile, from, error))
        return figures;
    while (query.next()) {
        const QDate day = QDate::fromString(query.value(0).toString(), Qt::ISODate);
        figures.perDay.append(
            {QDateTime(day, QTime(0, 0)), query.value(1).toInt(), query.value(2).toInt()});
        if (const int clicks = query.value(4).toInt(); clicks > 0)
            figures.firstClickPerDay.append({day, query.value(3).toDouble(), clicks});
    }

    // A session belongs to the period it began in. Its start is kept in UTC: turning
    // a thousand instants into local time would cost more than all the rest here.
    if (!run(query,
             QStringLiteral("SELECT start_ms, attempts, hits FROM session_totals"
                            " WHERE book_file = :file AND day >= :from ORDER BY session"),
             bookFile, from, error))
        return figures;
    while (query.next()) {
        figures.perSession.append(
            {QDateTime::fromMSecsSinceEpoch(query.value(0).toLongLong(), Qt::UTC),
             query.value(1).toInt(), query.value(2).toInt()});
    }

    // Over all days the puzzles' own totals serve; a period sums its days, and then looks
    // up the positions once a puzzle.
    const QString grid =
        period == PracticePeriod::All
            ? QStringLiteral("SELECT book, puzzle, attempts, misses, position FROM puzzles"
                             " WHERE book_file = :file")
            : QStringLiteral("SELECT t.book, t.puzzle, t.attempts, t.misses, p.position FROM ("
                             " SELECT book_file, book, puzzle, SUM(attempts) AS attempts,"
                             " SUM(misses) AS misses FROM puzzle_totals"
                             " WHERE book_file = :file AND day >= :from"
                             " GROUP BY book_file, book, puzzle) AS t"
                             " LEFT JOIN puzzles AS p ON p.book_file = t.book_file"
                             " AND p.book = t.book AND p.puzzle = t.puzzle");
    if (!run(query, grid, bookFile, from, error))
        return figures;
    QList<PuzzleMisses> missed;
    while (query.next()) {
        const PuzzleMisses counts{query.value(0).toInt(), query.value(1).toInt(),
                                  query.value(2).toInt(), query.value(3).toInt(),
                                  query.value(4).toString()};
        if (counts.book >= 1 && counts.book <= 5 && counts.puzzle >= 1 && counts.puzzle <= 10)
            figures.grid[counts.book - 1][counts.puzzle - 1] = counts;
        if (counts.misses > 0)
            missed.append(counts);
    }
    std::sort(missed.begin(), missed.end(), [](const PuzzleMisses &a, const PuzzleMisses &b) {
        if (a.misses != b.misses)
            return a.misses > b.misses;
        if (a.attempts != b.attempts)
            return a.attempts < b.attempts;
        return std::pair(a.book, a.puzzle) < std::pair(b.book, b.puzzle);
    });
    figures.mostMissed = missed.mid(0, MostMissedCount);
    return figures;
}

bool PracticeStats::writeAttemptsCsv(const QSqlDatabase &db, const QString &bookFile,
                                     PracticePeriod period, QDate today, QIODevice &out,
                                     QString *error)
{
    QSqlQuery query(db);
    if (!run(query,
             QStringLiteral(
                 "SELECT at_ms, session, book_file, book, puzzle, move, position, hit,"
                 " square, millis, speed, piece_set, alternative, hint_level FROM attempts"
                 " WHERE book_file = :file AND day >= :from ORDER BY id"),
             bookFile, fromDay(period, today), error))
        return false;
    QByteArray text = "time,session,book file,book,puzzle,move,position,result,square,"
                      "milliseconds,speed,piece set,alternative,hint level\r\n";
    while (query.next()) {
        const auto time = [](const QVariant &ms) {
            return QDateTime::fromMSecsSinceEpoch(ms.toLongLong()).toString(Qt::ISODateWithMs);
        };
        const QStringList fields{time(query.value(0)),
                                 time(query.value(1)),
                                 csvField(query.value(2).toString()),
                                 query.value(3).toString(),
                                 query.value(4).toString(),
                                 query.value(5).toString(),
                                 csvField(query.value(6).toString()),
                                 query.value(7).toInt() != 0 ? QStringLiteral("hit")
                                                             : QStringLiteral("miss"),
                                 csvField(query.value(8).toString()),
                                 query.value(9).toString(),
                                 query.value(10).toString(),
                                 csvField(query.value(11).toString()),
                                 csvField(query.value(12).toString()),
                                 query.value(13).toString()};
        text += fields.join(u',').toUtf8() + "\r\n";
    }
    if (out.write(text) != text.size()) {
        if (error)
            *error = out.errorString();
        return false;
    }
    return true;
}

} // namespace plv
