// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QDate>
#include <QDateTime>
#include <QList>
#include <QSqlDatabase>
#include <QString>
#include <QTimeZone>
#include <array>
#include <functional>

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
    int book = 0;   // where the puzzle is in the book file now; where it was last played
    int puzzle = 0; // when it is no longer in the book file
    int attempts = 0;
    int misses = 0;
    QString position;
    quint64 key = 0;     // what the puzzle is (puzzleKey); 0 for a place without a puzzle
    bool inBook = false; // the puzzle is in the book file now
};

// The puzzles of a book file as it is now: the key of each place, [book - 1][puzzle - 1]
// for books 1..5 and puzzles 1..10, 0 where there is no puzzle.
using BookKeys = std::array<std::array<quint64, 10>, 5>;

// Everything the Progress window shows for one book file and period.
struct PracticeFigures
{
    QList<HitCount> perDay;                 // days with attempts, oldest first
    QList<HitCount> perSession;             // sessions with attempts, oldest first
    QList<FirstClickTime> firstClickPerDay; // of the days in perDay with a first click
    // [book - 1][puzzle - 1] for books 1..5 and puzzles 1..10: the puzzle at that place in
    // the book file now; puzzles without attempts hold zeros.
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

    // The figures of `bookFile` over `period`, its puzzles known by `keys`: a puzzle counts
    // where it is now, and attempts at a place that held another puzzle then count for that
    // one. On a database error returns what was read and sets `error` when given.
    static PracticeFigures figures(const QSqlDatabase &db, const QString &bookFile,
                                   const BookKeys &keys, PracticePeriod period, QDate today,
                                   QString *error = nullptr);

    // Receives the attempts written so far and the number to write; returns false to stop.
    using Progress = std::function<bool(qint64 written, qint64 total)>;

    // Writes the attempts of `bookFile` over `period` as CSV (RFC 4180, a header line, UTF-8,
    // oldest first) to `out`, as it reads them. Times are ISO 8601 in `zone` with their
    // offset, so that the hour repeated when the clocks go back is told apart; a text cell
    // that a spreadsheet would take for a formula (=, +, -, @ first) begins with an
    // apostrophe. False with `error` set when reading or writing failed or `progress`
    // stopped it.
    static bool writeAttemptsCsv(const QSqlDatabase &db, const QString &bookFile,
                                 PracticePeriod period, QDate today, const QTimeZone &zone,
                                 QIODevice &out, QString *error, const Progress &progress = {});

    // writeAttemptsCsv from the history file `database` to the file `path`, through a
    // read-only connection of its own, so that it can run on any thread. A regular file (or a
    // new one) is replaced whole or not at all, keeping its owner and mode; a pipe or a
    // device gets the lines as a stream (PlainFile::write).
    static bool exportAttempts(const QString &database, const QString &bookFile,
                               PracticePeriod period, QDate today, const QTimeZone &zone,
                               const QString &path, QString *error, const Progress &progress = {});
};

} // namespace plv
