// SPDX-License-Identifier: GPL-3.0-or-later
#include "history/practicehistory.h"

#include <QDir>
#include <QFile>
#include <QSqlError>
#include <QSqlQuery>
#include <QVariant>
#include <vector>

namespace plv {

namespace {

// Step n brings a file of schema version n - 1 to version n. A new file runs every step,
// so the oldest schema is still created for real before being migrated.
const std::vector<std::vector<const char *>> SchemaSteps = {
    // 1: attempts and events with their time stamps and calendar days.
    {"CREATE TABLE attempts ("
     " id INTEGER PRIMARY KEY,"
     " at_ms INTEGER NOT NULL,"
     " day TEXT NOT NULL,"
     " book_file TEXT NOT NULL,"
     " book INTEGER NOT NULL,"
     " puzzle INTEGER NOT NULL,"
     " move INTEGER NOT NULL,"
     " position TEXT NOT NULL,"
     " hit INTEGER NOT NULL,"
     " square TEXT NOT NULL,"
     " millis INTEGER NOT NULL,"
     " speed REAL NOT NULL,"
     " piece_set TEXT NOT NULL)",
     "CREATE TABLE events ("
     " id INTEGER PRIMARY KEY,"
     " at_ms INTEGER NOT NULL,"
     " day TEXT NOT NULL,"
     " kind TEXT NOT NULL,"
     " book_file TEXT NOT NULL,"
     " book INTEGER NOT NULL)"},
    // 2: sessions (one run of the trainer), and running totals that the progress figures
    // read instead of scanning every attempt, kept by a trigger in the attempt's own
    // transaction.
    {"CREATE INDEX attempts_by_day ON attempts (day, at_ms)",
     "ALTER TABLE attempts ADD COLUMN session INTEGER NOT NULL DEFAULT 0",
     "ALTER TABLE events ADD COLUMN session INTEGER NOT NULL DEFAULT 0",
     // Before runs were told apart, each day's practice counts as one session that began
     // with the day's first attempt.
     "UPDATE attempts SET session ="
     " (SELECT MIN(a.at_ms) FROM attempts AS a WHERE a.day = attempts.day)",
     "UPDATE events SET session = COALESCE("
     " (SELECT MIN(a.at_ms) FROM attempts AS a WHERE a.day = events.day), at_ms)",
     "DROP INDEX attempts_by_day", "CREATE INDEX attempts_by_book_day ON attempts (book_file, day)",
     // The medians of the first clicks read the times in order from here.
     "CREATE INDEX attempts_first_clicks ON attempts (book_file, move, day, millis)",
     "CREATE TABLE day_totals ("
     " book_file TEXT NOT NULL, day TEXT NOT NULL,"
     " attempts INTEGER NOT NULL, hits INTEGER NOT NULL, first_clicks INTEGER NOT NULL,"
     " first_click_median REAL,"
     " PRIMARY KEY (book_file, day)) WITHOUT ROWID",
     "CREATE TABLE session_totals ("
     " book_file TEXT NOT NULL, session INTEGER NOT NULL, day TEXT NOT NULL,"
     " start_ms INTEGER NOT NULL, attempts INTEGER NOT NULL, hits INTEGER NOT NULL,"
     " PRIMARY KEY (book_file, session)) WITHOUT ROWID",
     "CREATE TABLE puzzle_totals ("
     " book_file TEXT NOT NULL, day TEXT NOT NULL, book INTEGER NOT NULL,"
     " puzzle INTEGER NOT NULL, attempts INTEGER NOT NULL, misses INTEGER NOT NULL,"
     " PRIMARY KEY (book_file, day, book, puzzle)) WITHOUT ROWID",
     // Every puzzle's totals over all days, and the position it starts from: the one of its
     // first click where there was one.
     "CREATE TABLE puzzles ("
     " book_file TEXT NOT NULL, book INTEGER NOT NULL, puzzle INTEGER NOT NULL,"
     " attempts INTEGER NOT NULL, misses INTEGER NOT NULL,"
     " move INTEGER NOT NULL, position TEXT NOT NULL,"
     " PRIMARY KEY (book_file, book, puzzle)) WITHOUT ROWID",
     "INSERT INTO day_totals SELECT book_file, day, COUNT(*), SUM(hit), SUM(move = 0), NULL"
     " FROM attempts GROUP BY book_file, day",
     // The median: the middle time, or the mean of the two middle times.
     "UPDATE day_totals SET first_click_median = m.median FROM ("
     " SELECT book_file, day, AVG(millis) AS median FROM ("
     "  SELECT book_file, day, millis,"
     "  ROW_NUMBER() OVER (PARTITION BY book_file, day ORDER BY millis) AS r,"
     "  COUNT(*) OVER (PARTITION BY book_file, day) AS n FROM attempts WHERE move = 0)"
     " WHERE r IN ((n + 1) / 2, (n + 2) / 2) GROUP BY book_file, day) AS m"
     " WHERE m.book_file = day_totals.book_file AND m.day = day_totals.day",
     "INSERT INTO session_totals SELECT book_file, session, MIN(day), MIN(at_ms), COUNT(*),"
     " SUM(hit) FROM attempts GROUP BY book_file, session",
     "INSERT INTO puzzle_totals SELECT book_file, day, book, puzzle, COUNT(*),"
     " COUNT(*) - SUM(hit) FROM attempts GROUP BY book_file, day, book, puzzle",
     // SQLite takes the bare column `position` from the row that gives MIN(move).
     "INSERT INTO puzzles SELECT book_file, book, puzzle, COUNT(*), COUNT(*) - SUM(hit),"
     " MIN(move), position FROM attempts GROUP BY book_file, book, puzzle",
     "CREATE TRIGGER attempts_totals AFTER INSERT ON attempts BEGIN"
     " INSERT INTO day_totals VALUES (NEW.book_file, NEW.day, 1, NEW.hit, NEW.move = 0, NULL)"
     "  ON CONFLICT (book_file, day) DO UPDATE SET attempts = attempts + 1,"
     "  hits = hits + excluded.hits, first_clicks = first_clicks + excluded.first_clicks;"
     " INSERT INTO session_totals"
     "  VALUES (NEW.book_file, NEW.session, NEW.day, NEW.at_ms, 1, NEW.hit)"
     "  ON CONFLICT (book_file, session) DO UPDATE"
     "  SET attempts = attempts + 1, hits = hits + excluded.hits;"
     " INSERT INTO puzzle_totals"
     "  VALUES (NEW.book_file, NEW.day, NEW.book, NEW.puzzle, 1, 1 - NEW.hit)"
     "  ON CONFLICT (book_file, day, book, puzzle) DO UPDATE"
     "  SET attempts = attempts + 1, misses = misses + excluded.misses;"
     " INSERT INTO puzzles"
     "  VALUES (NEW.book_file, NEW.book, NEW.puzzle, 1, 1 - NEW.hit, NEW.move, NEW.position)"
     "  ON CONFLICT (book_file, book, puzzle) DO UPDATE"
     "  SET attempts = attempts + 1, misses = misses + excluded.misses,"
     "  move = MIN(move, excluded.move),"
     "  position = CASE WHEN excluded.move <= move THEN excluded.position ELSE position END;"
     // The day's median first click, read in order from the index of first clicks, once
     // the day's count above includes this click.
     " UPDATE day_totals SET first_click_median = (SELECT AVG(m.millis) FROM ("
     "  SELECT millis FROM attempts WHERE book_file = NEW.book_file AND move = 0"
     "  AND day = NEW.day ORDER BY millis"
     "  LIMIT 2 - (SELECT first_clicks FROM day_totals"
     "   WHERE book_file = NEW.book_file AND day = NEW.day) % 2"
     "  OFFSET ((SELECT first_clicks FROM day_totals"
     "   WHERE book_file = NEW.book_file AND day = NEW.day) - 1) / 2) AS m)"
     "  WHERE NEW.move = 0 AND book_file = NEW.book_file AND day = NEW.day;"
     " END"},
    // 3: what the rules judged of a click the stored line calls a miss (the other winning
    // move it meant), and the hints, each kept on the attempt its first level made.
    {"ALTER TABLE attempts ADD COLUMN alternative TEXT NOT NULL DEFAULT ''",
     "ALTER TABLE attempts ADD COLUMN hint_level INTEGER NOT NULL DEFAULT 0"},
};

// SQLite's primary result codes for a file that is not, or no longer, a sound database.
constexpr int SqliteCorrupt = 11;
constexpr int SqliteNotADatabase = 26;

// A null text would be bound as NULL, which the NOT NULL columns refuse, and a refused
// record turns the history off.
QVariant text(const QString &value)
{
    return value.isNull() ? QVariant(QStringLiteral("")) : QVariant(value);
}

} // namespace

QString PracticeHistory::fileName()
{
    return QStringLiteral("ploverly-history.sqlite");
}

PracticeHistory::PracticeHistory(const QString &folder, Reporter report, QObject *parent)
    : QObject(parent), m_folder(folder), m_report(std::move(report)),
      m_clock([] { return QDateTime::currentDateTime(); }),
      m_connection(QStringLiteral("ploverly-history-%1").arg(quintptr(this)))
{
    Q_ASSERT(SchemaSteps.size() == size_t(SchemaVersion));
}

PracticeHistory::~PracticeHistory()
{
    closeFile();
}

QString PracticeHistory::filePath() const
{
    return QDir(m_folder).filePath(fileName());
}

bool PracticeHistory::isDamage(const QSqlError &error)
{
    bool ok = false;
    const int code = error.nativeErrorCode().toInt(&ok) & 0xff;
    return ok && (code == SqliteCorrupt || code == SqliteNotADatabase);
}

PracticeHistory::Outcome PracticeHistory::connectFile(QString *problem)
{
    m_db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), m_connection);
    if (!m_db.isValid()) {
        *problem = tr("Qt's SQLite driver is not installed");
        return Outcome::Failed;
    }
    m_db.setDatabaseName(filePath());
    if (!m_db.open()) {
        *problem = m_db.lastError().text();
        return isDamage(m_db.lastError()) ? Outcome::Damaged : Outcome::Failed;
    }
    QSqlQuery query(m_db);
    // The first read of the file is what tells a damaged file from a sound one.
    if (!query.exec(QStringLiteral("PRAGMA user_version")) || !query.next()) {
        *problem = query.lastError().text();
        return isDamage(query.lastError()) ? Outcome::Damaged : Outcome::Failed;
    }
    const int version = query.value(0).toInt();
    query.finish();
    if (version > SchemaVersion) {
        *problem = tr("it was written by a newer version of Ploverly (schema %1); it is left "
                      "as it is")
                       .arg(version);
        return Outcome::Failed;
    }
    // The write-ahead log keeps a commit cheap; with it, NORMAL synchronisation survives a
    // crash of the program and can lose only the last attempts on a power cut, which is
    // acceptable for a history that play never depends on.
    if (!query.exec(QStringLiteral("PRAGMA journal_mode = WAL")) ||
        !query.exec(QStringLiteral("PRAGMA synchronous = NORMAL"))) {
        *problem = query.lastError().text();
        return isDamage(query.lastError()) ? Outcome::Damaged : Outcome::Failed;
    }
    query.finish();
    QSqlError error;
    if (!migrate(version, &error)) {
        *problem = error.text();
        return isDamage(error) ? Outcome::Damaged : Outcome::Failed;
    }
    return Outcome::Open;
}

bool PracticeHistory::migrate(int fromVersion, QSqlError *error)
{
    if (fromVersion == SchemaVersion)
        return true;
    // All steps in one transaction: a file is either migrated whole or left as it was.
    if (!m_db.transaction()) {
        *error = m_db.lastError();
        return false;
    }
    QSqlQuery query(m_db);
    for (int version = fromVersion + 1; version <= SchemaVersion; ++version) {
        for (const char *statement : SchemaSteps[size_t(version - 1)]) {
            if (!query.exec(QString::fromLatin1(statement))) {
                *error = query.lastError();
                m_db.rollback();
                return false;
            }
        }
    }
    if (!query.exec(QStringLiteral("PRAGMA user_version = %1").arg(SchemaVersion)) ||
        !m_db.commit()) {
        *error = query.lastError().isValid() ? query.lastError() : m_db.lastError();
        m_db.rollback();
        return false;
    }
    return true;
}

void PracticeHistory::closeFile()
{
    if (!m_db.isValid())
        return;
    m_db.close();
    m_db = QSqlDatabase();
    QSqlDatabase::removeDatabase(m_connection);
}

bool PracticeHistory::open()
{
    if (m_state != State::Closed)
        return m_state == State::Open;
    QString problem;
    Outcome outcome = connectFile(&problem);
    if (outcome == Outcome::Damaged) {
        if (!startAfresh())
            return false;
        outcome = Outcome::Open;
    }
    if (outcome != Outcome::Open) {
        closeFile();
        fail(problem);
        return false;
    }
    m_state = State::Open;
    return true;
}

QString PracticeHistory::setAside()
{
    const QDir folder(m_folder);
    const QString stamp = m_clock().toString(QStringLiteral("yyyyMMdd-HHmmss"));
    for (int n = 1; n < 1000; ++n) {
        const QString name = QStringLiteral("ploverly-history.damaged-%1%2.sqlite")
                                 .arg(stamp, n == 1 ? QString() : QStringLiteral("-%1").arg(n));
        const QString target = folder.filePath(name);
        if (QFile::exists(target) || QFile::exists(target + u"-wal"))
            continue;
        if (!QFile::rename(filePath(), target))
            return {};
        // The log and index of the damaged file belong to it; a new file must not pick
        // them up.
        for (const QString &suffix : {QStringLiteral("-wal"), QStringLiteral("-shm")}) {
            if (QFile::exists(filePath() + suffix))
                QFile::rename(filePath() + suffix, target + suffix);
        }
        return name;
    }
    return {};
}

bool PracticeHistory::startAfresh()
{
    closeFile();
    const QString keptAs = setAside();
    if (keptAs.isEmpty()) {
        fail(tr("the file is damaged and could not be renamed to keep it"));
        return false;
    }
    QString problem;
    if (connectFile(&problem) != Outcome::Open) {
        closeFile();
        fail(problem);
        return false;
    }
    m_state = State::Open;
    if (m_report)
        m_report(tr("The practice history %1 was damaged. It is kept as %2, and a new history "
                    "begins.")
                     .arg(QDir::toNativeSeparators(filePath()), keptAs));
    return true;
}

void PracticeHistory::fail(const QString &problem)
{
    m_state = State::Off;
    if (m_report)
        m_report(tr("The practice history cannot be kept in %1: %2.\nPloverly goes on without "
                    "recording your practice.")
                     .arg(QDir::toNativeSeparators(filePath()), problem));
}

bool PracticeHistory::record(const std::function<bool(QSqlQuery &)> &insert)
{
    if (!open())
        return false;
    if (m_session == 0)
        m_session = m_clock().toMSecsSinceEpoch();
    for (bool firstTry = true;; firstTry = false) {
        QSqlError error;
        {
            QSqlQuery query(m_db);
            if (m_db.transaction()) {
                if (insert(query) && m_db.commit()) {
                    Q_EMIT recorded();
                    return true;
                }
                error = query.lastError().isValid() ? query.lastError() : m_db.lastError();
                m_db.rollback();
            } else {
                error = m_db.lastError();
            }
        }
        // A file found damaged only now is set aside like one found at opening, once.
        if (firstTry && isDamage(error)) {
            if (!startAfresh())
                return false;
            continue;
        }
        closeFile();
        fail(error.text());
        return false;
    }
}

void PracticeHistory::attemptJudged(const PracticeAttempt &attempt)
{
    const QDateTime at = m_clock();
    record([&](QSqlQuery &query) {
        query.prepare(QStringLiteral(
            "INSERT INTO attempts (at_ms, day, session, book_file, book, puzzle, move, position,"
            " hit, square, millis, speed, piece_set, alternative, hint_level)"
            " VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?)"));
        for (const QVariant &value :
             {QVariant(at.toMSecsSinceEpoch()), QVariant(at.date().toString(Qt::ISODate)),
              QVariant(m_session), text(attempt.bookFile), QVariant(attempt.book),
              QVariant(attempt.puzzle), QVariant(attempt.move), text(attempt.position),
              QVariant(attempt.hit ? 1 : 0), text(attempt.square), QVariant(attempt.millis),
              QVariant(attempt.speed), text(attempt.pieceSet), text(attempt.alternative),
              QVariant(attempt.hintLevel)})
            query.addBindValue(value);
        return query.exec();
    });
}

void PracticeHistory::hintRaised(int level)
{
    // The hint's attempt is the last one with a level: whatever was clicked after it without
    // ending the hint (another winning move) has none.
    record([&](QSqlQuery &query) {
        query.prepare(QStringLiteral("UPDATE attempts SET hint_level = ? WHERE id ="
                                     " (SELECT MAX(id) FROM attempts WHERE hint_level > 0)"));
        query.addBindValue(level);
        return query.exec();
    });
}

void PracticeHistory::recordEvent(const QString &kind, const QString &bookFile, int book)
{
    const QDateTime at = m_clock();
    record([&](QSqlQuery &query) {
        query.prepare(QStringLiteral("INSERT INTO events (at_ms, day, session, kind, book_file, "
                                     "book) VALUES (?, ?, ?, ?, ?, ?)"));
        for (const QVariant &value :
             {QVariant(at.toMSecsSinceEpoch()), QVariant(at.date().toString(Qt::ISODate)),
              QVariant(m_session), text(kind), text(bookFile), QVariant(book)})
            query.addBindValue(value);
        return query.exec();
    });
}

void PracticeHistory::scoresReset(const QString &bookFile)
{
    recordEvent(QStringLiteral("reset"), bookFile, 0);
}

void PracticeHistory::bookChanged(const QString &bookFile, int book)
{
    recordEvent(QStringLiteral("book"), bookFile, book);
}

} // namespace plv
