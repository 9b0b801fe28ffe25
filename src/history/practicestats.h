// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QDate>
#include <QDateTime>
#include <QList>
#include <QSqlDatabase>
#include <QString>
#include <array>

class QIODevice;

namespace plv {

// The stretch of days the progress figures cover, ending today.
enum class PracticePeriod
{
    LastWeek,  // today and the six days before
    LastMonth, // today and the 29 days before
    All,
};

// Attempts and hits of one day or one session.
struct HitCount
{
    QDateTime start; // the day's local midnight, or the session's first record (in UTC)
    int attempts = 0;
    int hits = 0;

    double percent() const { return attempts == 0 ? 0.0 : 100.0 * hits / attempts; }
};

// The median time to the first click of a puzzle, over one day.
struct FirstClickTime
{
    QDate day;
    double medianMillis = 0.0;
    int clicks = 0;
};

// The attempts and misses of one puzzle over the period, with its starting position (the
// position of its first click; another recorded position when no first click was).
struct PuzzleMisses
{
    int book = 0;
    int puzzle = 0;
    int attempts = 0;
    int misses = 0;
    QString position;
};

// Everything the Progress window shows for one book file and period.
struct PracticeFigures
{
    QList<HitCount> perDay;                 // days with attempts, oldest first
    QList<HitCount> perSession;             // sessions with attempts, oldest first
    QList<FirstClickTime> firstClickPerDay; // of the days in perDay with a first click
    // [book - 1][puzzle - 1] for books 1..5 and puzzles 1..10; puzzles without attempts
    // hold zeros.
    std::array<std::array<PuzzleMisses, 10>, 5> grid{};
    // Puzzles with at least one miss, most misses first (then fewest attempts, then book
    // and puzzle order), at most MostMissedCount.
    QList<PuzzleMisses> mostMissed;
};

// Reads the progress figures and the attempts out of a practice history database. Only
// QtCore and QtSql; the window that shows them lives elsewhere.
class PracticeStats
{
public:
    static constexpr int MostMissedCount = 10;

    // The first day of `period` ending `today`; a null date for All.
    static QDate firstDay(PracticePeriod period, QDate today);

    // The figures of `bookFile` over `period`. On a database error returns what was read
    // and sets `error` when given.
    static PracticeFigures figures(const QSqlDatabase &db, const QString &bookFile,
                                   PracticePeriod period, QDate today, QString *error = nullptr);

    // Writes the attempts of `bookFile` over `period` as CSV (RFC 4180, a header line, UTF-8,
    // oldest first) to `out`. False with `error` set when reading or writing failed.
    static bool writeAttemptsCsv(const QSqlDatabase &db, const QString &bookFile,
                                 PracticePeriod period, QDate today, QIODevice &out,
                                 QString *error);
};

} // namespace plv
