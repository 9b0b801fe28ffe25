// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "history/practicelog.h"

#include <QDateTime>
#include <QObject>
#include <QSqlDatabase>
#include <functional>

class QSqlError;
class QSqlQuery;

namespace plv {

// The practice history: every judged attempt, every reset and book change, kept in the
// SQLite file "ploverly-history.sqlite" in one folder (the folder of the book files), one
// transaction per record, in write-ahead-log mode. The book files are never touched here.
//
// The history is secondary to play. Nothing here raises: when the file cannot be opened or
// written, the problem is reported once through the reporter and the history stays off
// for the rest of this object's life. A damaged file is renamed to
// "ploverly-history.damaged-<date>-<time>.sqlite" (never deleted, never overwritten) and a
// new history begins. A file of a newer schema than this program knows is left untouched.
//
// The file is opened on first use, so that creating the object costs nothing at start-up.
// Lives on the GUI thread.
class PracticeHistory : public QObject, public PracticeLog
{
    Q_OBJECT

public:
    // The schema this program writes; older files are migrated forward when opened.
    static constexpr int SchemaVersion = 3;
    static QString fileName();

    using Reporter = std::function<void(const QString &text)>;
    using WallClock = std::function<QDateTime()>;

    // `report` receives a text for the user; it is called at most once per problem kind
    // and never while a transaction is open.
    PracticeHistory(const QString &folder, Reporter report, QObject *parent = nullptr);
    ~PracticeHistory() override;

    // Where the time stamps and calendar days of records come from (local time by default).
    void setWallClock(WallClock clock) { m_clock = std::move(clock); }
    QDateTime now() const { return m_clock(); }

    QString filePath() const;

    // Opens (creating or migrating) the file unless that was done or failed before. False
    // when the history is off; the reason was reported.
    bool open();
    // The open database, for reading; invalid while the history is not open.
    QSqlDatabase database() const { return m_db; }

    void attemptJudged(const PracticeAttempt &attempt) override;
    // Raises the level of the last hint's attempt; the totals, which counted that attempt
    // as a miss, stay as they are.
    void hintRaised(int level) override;
    void scoresReset(const QString &bookFile) override;
    void bookChanged(const QString &bookFile, int book) override;

Q_SIGNALS:
    // A record was committed.
    void recorded();

private:
    enum class Outcome
    {
        Open,
        Damaged,
        Failed,
    };

    Outcome connectFile(QString *problem);
    bool migrate(int fromVersion, QSqlError *error);
    void closeFile();
    // Sets the damaged file aside and starts a new one. False when that failed (reported).
    bool startAfresh();
    QString setAside();
    bool record(const std::function<bool(QSqlQuery &)> &insert);
    void recordEvent(const QString &kind, const QString &bookFile, int book);
    void fail(const QString &problem);
    static bool isDamage(const QSqlError &error);

    enum class State
    {
        Closed,
        Open,
        Off,
    };

    QString m_folder;
    Reporter m_report;
    WallClock m_clock;
    QString m_connection;
    QSqlDatabase m_db;
    State m_state = State::Closed;
    qint64 m_session = 0;
};

} // namespace plv
