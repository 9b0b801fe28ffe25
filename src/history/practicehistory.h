// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "history/practicelog.h"
#include "history/reviewstore.h"
#include "review/reviewschedule.h"

#include <QDateTime>
#include <QObject>
#include <QSqlDatabase>
#include <QTimer>
#include <deque>
#include <functional>
#include <optional>
#include <set>

class QSqlError;
class QSqlQuery;

namespace plv {

// The practice history: every judged attempt, every reset and book change, kept in the
// SQLite file "ploverly-history.sqlite" in one folder (the folder of the book files), in
// write-ahead-log mode. The book files are never touched here.
//
// Attempts are known by their puzzle's key (PracticeAttempt::puzzleKey), kept in the
// indexed column attempts.puzzle_key as an SQLite INTEGER: the key's 64 bits read as a
// signed number (qint64(key); printf('%016x', puzzle_key) gives puzzleKeyText). The book
// and puzzle numbers are kept beside it for display only.
//
// The history is secondary to play, and the window never waits on it for long. Nothing here
// raises. A record that cannot be written now (another program holds the file locked, the
// disk is nearly full, a write fails) waits in memory and is written at the next record or
// soon after, up to MostWaiting records; each kind of problem is reported once through the
// reporter. A damaged file is renamed to "ploverly-history.damaged-<date>-<time>.sqlite"
// (never deleted, never overwritten) and a new history begins. A file of a newer schema
// than this program knows is left untouched, and nothing is recorded then.
//
// Only a regular file is opened (or a link to one in the folder): a named pipe, a device or
// a link to nothing is reported and left alone, so SQLite never makes its journals beside a
// device nor a database at a link's target. A new file gets the owner of its folder.
//
// The file is opened on first use, so that creating the object costs nothing at start-up.
// Lives on the GUI thread.
class PracticeHistory : public QObject, public PracticeLog
{
    Q_OBJECT

public:
    // The schema this program writes; older files are migrated forward when opened.
    static constexpr int SchemaVersion = 5;
    // The longest a record waits for another program's lock before it is put aside.
    static constexpr int LockWaitMillis = 100;
    // Room on the disk the history leaves to the book files beside it: below it (and the
    // log's limit), the history writes nothing, so that a book can always be saved.
    static constexpr qint64 RoomForBooks = qint64(1) << 20;
    // The write-ahead log is moved into the file every few records and cut back to this.
    static constexpr qint64 LogSizeLimit = 512 * 1024;
    // Records that could not be written are kept up to this many; later ones are lost.
    static constexpr int MostWaiting = 10000;

    static QString fileName();

    using Reporter = std::function<void(const QString &text)>;
    using WallClock = std::function<QDateTime()>;
    // The bytes free to this process on the disk that holds `folder`.
    using FreeSpace = std::function<qint64(const QString &folder)>;
    // The library's rating of a puzzle, by its key; nothing for a puzzle without one.
    using PuzzleRatings = std::function<std::optional<PuzzleRating>(quint64 key)>;

    // `report` receives a text for the user; it is called at most once per kind of problem
    // and never while a transaction is open.
    PracticeHistory(const QString &folder, Reporter report, QObject *parent = nullptr);
    // Writes what still waits, if it can without waiting long.
    ~PracticeHistory() override;

    // Where the time stamps and calendar days of records come from (local time by default).
    void setWallClock(WallClock clock) { m_clock = std::move(clock); }
    QDateTime now() const { return m_clock(); }
    // Where the free space is asked (the file system by default).
    void setFreeSpace(FreeSpace freeSpace) { m_freeSpace = std::move(freeSpace); }

    QString filePath() const;

    // The review schedule in use: the kept fit of the parameters once the file is open,
    // the defaults before; at the desired retention set here.
    const ReviewSchedule &schedule() const { return m_schedule; }
    void setDesiredRetention(double retention);
    // Where the ratings of the puzzles played come from; without it no game is rated.
    void setPuzzleRatings(PuzzleRatings ratings) { m_puzzleRatings = std::move(ratings); }
    // Keeps a fit of the schedule's parameters when it beats the defaults, and schedules
    // with it from now on. False when it was not kept.
    bool keepFit(const ParameterFit::Result &fit);

    // Opens (creating or migrating) the file unless it is open. False when it cannot be
    // opened now (the reason was reported, or it is locked) or never (a newer schema).
    bool open();
    // The open database, for reading; invalid while the history is not open.
    QSqlDatabase database() const { return m_db; }

    // Records that wait to be written.
    int waitingCount() const { return int(m_waiting.size()); }
    // Writes waiting records, as many as one short transaction takes. True when none wait.
    bool writeWaiting();

    void attemptJudged(const PracticeAttempt &attempt) override;
    // Raises the level of the last hint's attempt; the totals, which counted that attempt
    // as a miss, stay as they are.
    void hintRaised(int level) override;
    void scoresReset(const QString &bookFile) override;
    void bookChanged(const QString &bookFile, int book) override;

Q_SIGNALS:
    // Records were committed.
    void recorded();

private:
    enum class Outcome
    {
        Open,
        Damaged,
        Locked,
        LeftAlone, // for the rest of the run: a newer schema, or no SQLite driver
        Failed,
    };
    // What the user is told, once each.
    enum class Problem
    {
        NotAFile,
        CannotKeep,
        NoRoom,
        LeftAlone,
        TooMany,
    };
    using Insert = std::function<bool(QSqlQuery &)>;

    Outcome connectFile(QString *problem);
    Outcome outcomeOf(const QSqlError &error) const;
    bool migrate(int fromVersion, QSqlError *error);
    void closeFile();
    // Sets the damaged file aside and starts a new one. False when that failed (reported).
    bool startAfresh();
    QString setAside();
    QString fileProblem() const;
    bool hasRoom() const;
    // The session of a record made at `at`: the run's first record's time.
    qint64 sessionAt(const QDateTime &at);
    void record(Insert insert);
    void recordEvent(const QString &kind, const QString &bookFile, int book);
    void report(Problem problem, const QString &text);
    void fail(const QString &problem);

    QString m_folder;
    Reporter m_report;
    WallClock m_clock;
    FreeSpace m_freeSpace;
    QString m_connection;
    QSqlDatabase m_db;
    bool m_leftAlone = false; // the file is not used for the rest of the run
    ReviewSchedule m_schedule;
    PuzzleRatings m_puzzleRatings;
    qint64 m_session = 0;
    std::deque<Insert> m_waiting;
    QTimer m_retry;
    std::set<Problem> m_reported;
};

} // namespace plv
