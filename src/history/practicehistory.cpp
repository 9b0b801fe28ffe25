// SPDX-License-Identifier: GPL-3.0-or-later
#include "history/practicehistory.h"

#include "book/puzzleplaces.h"
#include "common/error.h"
#include "common/fileowner.h"
#include "common/plainfile.h"

#include <QCryptographicHash>
#include <QDir>
#include <QFile>
#include <QHash>
#include <QSet>
#include <QSqlError>
#include <QSqlQuery>
#include <QVariant>
#include <sys/statvfs.h>
#include <vector>

namespace plv {

namespace {

// What SQL alone cannot do in a schema step, run between its statements and its `then`.
using StepProgram = bool (*)(QSqlDatabase &db, const QString &folder, QSqlError *error);

struct SchemaStep
{
    std::vector<QString> statements;
    StepProgram program = nullptr;
    std::vector<QString> then;
};

// Parts of the trigger that keeps the running totals, shared by the schemas that have it.
const QString DayAndSessionTotals = QStringLiteral(
    " INSERT INTO day_totals VALUES (NEW.book_file, NEW.day, 1, NEW.hit, NEW.move = 0, NULL)"
    "  ON CONFLICT (book_file, day) DO UPDATE SET attempts = attempts + 1,"
    "  hits = hits + excluded.hits, first_clicks = first_clicks + excluded.first_clicks;"
    " INSERT INTO session_totals"
    "  VALUES (NEW.book_file, NEW.session, NEW.day, NEW.at_ms, 1, NEW.hit)"
    "  ON CONFLICT (book_file, session) DO UPDATE"
    "  SET attempts = attempts + 1, hits = hits + excluded.hits;");
// The day's median first click, read in order from the index of first clicks, once the
// day's count above includes this click.
const QString FirstClickMedian =
    QStringLiteral(" UPDATE day_totals SET first_click_median = (SELECT AVG(m.millis) FROM ("
                   "  SELECT millis FROM attempts WHERE book_file = NEW.book_file AND move = 0"
                   "  AND day = NEW.day ORDER BY millis"
                   "  LIMIT 2 - (SELECT first_clicks FROM day_totals"
                   "   WHERE book_file = NEW.book_file AND day = NEW.day) % 2"
                   "  OFFSET ((SELECT first_clicks FROM day_totals"
                   "   WHERE book_file = NEW.book_file AND day = NEW.day) - 1) / 2) AS m)"
                   "  WHERE NEW.move = 0 AND book_file = NEW.book_file AND day = NEW.day;");

bool keyAttempts(QSqlDatabase &db, const QString &folder, QSqlError *error);

std::vector<QString> latin1Statements(const std::vector<const char *> &statements)
{
    std::vector<QString> texts;
    for (const char *statement : statements)
        texts.push_back(QString::fromLatin1(statement));
    return texts;
}

// Step n brings a file of schema version n - 1 to version n. A new file runs every step,
// so the oldest schema is still created for real before being migrated. A later step is
// added at the end; a step once released is never changed.
const std::vector<SchemaStep> &schemaSteps()
{
    static const std::vector<SchemaStep> steps = {
        // 1: attempts and events with their time stamps and calendar days.
        {{QStringLiteral("CREATE TABLE attempts ("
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
                         " piece_set TEXT NOT NULL)"),
          QStringLiteral("CREATE TABLE events ("
                         " id INTEGER PRIMARY KEY,"
                         " at_ms INTEGER NOT NULL,"
                         " day TEXT NOT NULL,"
                         " kind TEXT NOT NULL,"
                         " book_file TEXT NOT NULL,"
                         " book INTEGER NOT NULL)")},
         nullptr,
         {}},
        // 2: sessions (one run of the trainer), and running totals that the progress figures
        // read instead of scanning every attempt, kept by a trigger in the attempt's own
        // transaction.
        {{QStringLiteral("CREATE INDEX attempts_by_day ON attempts (day, at_ms)"),
          QStringLiteral("ALTER TABLE attempts ADD COLUMN session INTEGER NOT NULL DEFAULT 0"),
          QStringLiteral("ALTER TABLE events ADD COLUMN session INTEGER NOT NULL DEFAULT 0"),
          // Before runs were told apart, each day's practice counts as one session that
          // began with the day's first attempt.
          QStringLiteral("UPDATE attempts SET session ="
                         " (SELECT MIN(a.at_ms) FROM attempts AS a WHERE a.day = attempts.day)"),
          QStringLiteral("UPDATE events SET session = COALESCE("
                         " (SELECT MIN(a.at_ms) FROM attempts AS a WHERE a.day = events.day),"
                         " at_ms)"),
          QStringLiteral("DROP INDEX attempts_by_day"),
          QStringLiteral("CREATE INDEX attempts_by_book_day ON attempts (book_file, day)"),
          // The medians of the first clicks read the times in order from here.
          QStringLiteral(
              "CREATE INDEX attempts_first_clicks ON attempts (book_file, move, day, millis)"),
          QStringLiteral("CREATE TABLE day_totals ("
                         " book_file TEXT NOT NULL, day TEXT NOT NULL,"
                         " attempts INTEGER NOT NULL, hits INTEGER NOT NULL,"
                         " first_clicks INTEGER NOT NULL, first_click_median REAL,"
                         " PRIMARY KEY (book_file, day)) WITHOUT ROWID"),
          QStringLiteral("CREATE TABLE session_totals ("
                         " book_file TEXT NOT NULL, session INTEGER NOT NULL, day TEXT NOT NULL,"
                         " start_ms INTEGER NOT NULL, attempts INTEGER NOT NULL,"
                         " hits INTEGER NOT NULL,"
                         " PRIMARY KEY (book_file, session)) WITHOUT ROWID"),
          QStringLiteral("CREATE TABLE puzzle_totals ("
                         " book_file TEXT NOT NULL, day TEXT NOT NULL, book INTEGER NOT NULL,"
                         " puzzle INTEGER NOT NULL, attempts INTEGER NOT NULL,"
                         " misses INTEGER NOT NULL,"
                         " PRIMARY KEY (book_file, day, book, puzzle)) WITHOUT ROWID"),
          // Every puzzle's totals over all days, and the position it starts from: the one of
          // its first click where there was one.
          QStringLiteral("CREATE TABLE puzzles ("
                         " book_file TEXT NOT NULL, book INTEGER NOT NULL,"
                         " puzzle INTEGER NOT NULL, attempts INTEGER NOT NULL,"
                         " misses INTEGER NOT NULL, move INTEGER NOT NULL,"
                         " position TEXT NOT NULL,"
                         " PRIMARY KEY (book_file, book, puzzle)) WITHOUT ROWID"),
          QStringLiteral("INSERT INTO day_totals SELECT book_file, day, COUNT(*), SUM(hit),"
                         " SUM(move = 0), NULL FROM attempts GROUP BY book_file, day"),
          // The median: the middle time, or the mean of the two middle times.
          QStringLiteral("UPDATE day_totals SET first_click_median = m.median FROM ("
                         " SELECT book_file, day, AVG(millis) AS median FROM ("
                         "  SELECT book_file, day, millis,"
                         "  ROW_NUMBER() OVER (PARTITION BY book_file, day ORDER BY millis) AS r,"
                         "  COUNT(*) OVER (PARTITION BY book_file, day) AS n FROM attempts"
                         "  WHERE move = 0)"
                         " WHERE r IN ((n + 1) / 2, (n + 2) / 2) GROUP BY book_file, day) AS m"
                         " WHERE m.book_file = day_totals.book_file AND m.day = day_totals.day"),
          QStringLiteral("INSERT INTO session_totals SELECT book_file, session, MIN(day),"
                         " MIN(at_ms), COUNT(*), SUM(hit) FROM attempts"
                         " GROUP BY book_file, session"),
          QStringLiteral("INSERT INTO puzzle_totals SELECT book_file, day, book, puzzle,"
                         " COUNT(*), COUNT(*) - SUM(hit) FROM attempts"
                         " GROUP BY book_file, day, book, puzzle"),
          // SQLite takes the bare column `position` from the row that gives MIN(move).
          QStringLiteral("INSERT INTO puzzles SELECT book_file, book, puzzle, COUNT(*),"
                         " COUNT(*) - SUM(hit), MIN(move), position FROM attempts"
                         " GROUP BY book_file, book, puzzle"),
          QStringLiteral("CREATE TRIGGER attempts_totals AFTER INSERT ON attempts BEGIN") +
              DayAndSessionTotals +
              QStringLiteral(
                  " INSERT INTO puzzle_totals"
                  "  VALUES (NEW.book_file, NEW.day, NEW.book, NEW.puzzle, 1, 1 - NEW.hit)"
                  "  ON CONFLICT (book_file, day, book, puzzle) DO UPDATE"
                  "  SET attempts = attempts + 1, misses = misses + excluded.misses;"
                  " INSERT INTO puzzles VALUES (NEW.book_file, NEW.book, NEW.puzzle, 1,"
                  "  1 - NEW.hit, NEW.move, NEW.position)"
                  "  ON CONFLICT (book_file, book, puzzle) DO UPDATE"
                  "  SET attempts = attempts + 1, misses = misses + excluded.misses,"
                  "  move = MIN(move, excluded.move),"
                  "  position = CASE WHEN excluded.move <= move THEN excluded.position"
                  "  ELSE position END;") +
              FirstClickMedian + QStringLiteral(" END")},
         nullptr,
         {}},
        // 3: the review schedule and the rating.
        {latin1Statements(ReviewStore::schemaStatements()), nullptr, {}},
        // 4: puzzles known by their key rather than by book file, book and puzzle number,
        // which name another puzzle once the book file is replaced. The totals per puzzle
        // are counted again by key; the numbers of a puzzle's latest attempt are kept for
        // display.
        {{QStringLiteral("ALTER TABLE attempts ADD COLUMN puzzle_key INTEGER NOT NULL DEFAULT 0")},
         keyAttempts,
         {QStringLiteral("CREATE INDEX attempts_by_puzzle ON attempts (puzzle_key)"),
          QStringLiteral("DROP TRIGGER attempts_totals"),
          QStringLiteral("DROP TABLE puzzle_totals"), QStringLiteral("DROP TABLE puzzles"),
          QStringLiteral("CREATE TABLE puzzle_totals ("
                         " book_file TEXT NOT NULL, day TEXT NOT NULL,"
                         " puzzle_key INTEGER NOT NULL, attempts INTEGER NOT NULL,"
                         " misses INTEGER NOT NULL,"
                         " PRIMARY KEY (book_file, day, puzzle_key)) WITHOUT ROWID"),
          QStringLiteral("CREATE TABLE puzzles ("
                         " book_file TEXT NOT NULL, puzzle_key INTEGER NOT NULL,"
                         " book INTEGER NOT NULL, puzzle INTEGER NOT NULL,"
                         " attempts INTEGER NOT NULL, misses INTEGER NOT NULL,"
                         " move INTEGER NOT NULL, position TEXT NOT NULL,"
                         " PRIMARY KEY (book_file, puzzle_key)) WITHOUT ROWID"),
          QStringLiteral("INSERT INTO puzzle_totals SELECT book_file, day, puzzle_key, COUNT(*),"
                         " COUNT(*) - SUM(hit) FROM attempts"
                         " GROUP BY book_file, day, puzzle_key"),
          QStringLiteral("INSERT INTO puzzles SELECT book_file, puzzle_key, 0, 0, COUNT(*),"
                         " COUNT(*) - SUM(hit), MIN(move), position FROM attempts"
                         " GROUP BY book_file, puzzle_key"),
          QStringLiteral("UPDATE puzzles SET (book, puzzle) = (SELECT book, puzzle FROM attempts"
                         " WHERE attempts.book_file = puzzles.book_file"
                         " AND attempts.puzzle_key = puzzles.puzzle_key"
                         " ORDER BY id DESC LIMIT 1)"),
          QStringLiteral("CREATE TRIGGER attempts_totals AFTER INSERT ON attempts BEGIN") +
              DayAndSessionTotals +
              QStringLiteral(" INSERT INTO puzzle_totals"
                             "  VALUES (NEW.book_file, NEW.day, NEW.puzzle_key, 1, 1 - NEW.hit)"
                             "  ON CONFLICT (book_file, day, puzzle_key) DO UPDATE"
                             "  SET attempts = attempts + 1, misses = misses + excluded.misses;"
                             " INSERT INTO puzzles VALUES (NEW.book_file, NEW.puzzle_key, NEW.book,"
                             "  NEW.puzzle, 1, 1 - NEW.hit, NEW.move, NEW.position)"
                             "  ON CONFLICT (book_file, puzzle_key) DO UPDATE"
                             "  SET book = excluded.book, puzzle = excluded.puzzle,"
                             "  attempts = attempts + 1, misses = misses + excluded.misses,"
                             "  move = MIN(move, excluded.move),"
                             "  position = CASE WHEN excluded.move <= move THEN excluded.position"
                             "  ELSE position END;") +
              FirstClickMedian + QStringLiteral(" END")}},
        // 5: what the rules judged of a click the stored line calls a miss (the other winning
        // move it meant, or that they could not tell in time), and the hints, each kept on
        // the attempt its first level made.
        {{QStringLiteral("ALTER TABLE attempts ADD COLUMN alternative TEXT NOT NULL DEFAULT ''"),
          QStringLiteral("ALTER TABLE attempts ADD COLUMN undecided INTEGER NOT NULL DEFAULT 0"),
          QStringLiteral("ALTER TABLE attempts ADD COLUMN hint_level INTEGER NOT NULL DEFAULT 0")},
         nullptr,
         {}},
    };
    return steps;
}

// SQLite's primary result codes that matter here.
constexpr int SqliteBusy = 5;
constexpr int SqliteLocked = 6;
constexpr int SqliteCorrupt = 11;
constexpr int SqliteFull = 13;
constexpr int SqliteNotADatabase = 26;

int primaryCode(const QSqlError &error)
{
    bool ok = false;
    const int code = error.nativeErrorCode().toInt(&ok) & 0xff;
    return ok ? code : -1;
}

// The bytes free to this process on the disk of `folder`, -1 when that cannot be told. One
// call of the system; QStorageInfo reads the whole table of mounts to find the disk first,
// which would cost each click a millisecond.
qint64 freeSpaceIn(const QString &folder)
{
    struct statvfs disk
    {
    };
    if (::statvfs(QFile::encodeName(folder).constData(), &disk) != 0)
        return -1;
    return qint64(disk.f_bavail) * qint64(disk.f_frsize);
}

// Records waiting for a lock are written a little later, without a click to carry them.
constexpr int RetryMillis = 2000;
// Waiting records written in one transaction: few enough that the window does not notice.
constexpr int WrittenAtOnce = 100;

// A null text would be bound as NULL, which the NOT NULL columns refuse, and a refused
// record would wait for ever.
QVariant text(const QString &value)
{
    return value.isNull() ? QVariant(QStringLiteral("")) : QVariant(value);
}

// The key of an attempt recorded before puzzles had keys that no record of the book files
// present matches: made from what the row knows of its puzzle (book file, numbers and
// position), in a space of its own, so that it is the same for the same place and position
// and is never the key of a real puzzle.
quint64 unmatchedKey(const QString &bookFile, int book, int puzzle, const QString &position)
{
    const QByteArray text = "unmatched|" + bookFile.toUtf8() + '|' + QByteArray::number(book) +
                            '|' + QByteArray::number(puzzle) + '|' + position.toUtf8();
    const QByteArray digest = QCryptographicHash::hash(text, QCryptographicHash::Sha256);
    quint64 key = 0;
    for (int i = 0; i < 8; ++i)
        key = (key << 8) | quint8(digest[i]);
    return key;
}

// Gives every attempt of an older file its puzzle's key, from what each row already holds.
// A first click (move 0) holds the puzzle's start position: the puzzle of the book file
// present that starts there is the one, when only one does, else the one at the row's
// numbers. Later clicks of a puzzle follow the first click of the same run before them.
// What matches nothing gets unmatchedKey, so it is never counted with another puzzle.
bool keyAttempts(QSqlDatabase &db, const QString &folder, QSqlError *error)
{
    struct Row
    {
        qint64 id;
        qint64 session;
        QString bookFile;
        int book;
        int puzzle;
        int move;
        QString position;
    };
    std::vector<Row> rows;
    QSqlQuery query(db);
    query.setForwardOnly(true);
    if (!query.exec(QStringLiteral("SELECT id, session, book_file, book, puzzle, move, position"
                                   " FROM attempts ORDER BY id"))) {
        *error = query.lastError();
        return false;
    }
    while (query.next()) {
        rows.push_back({query.value(0).toLongLong(), query.value(1).toLongLong(),
                        query.value(2).toString(), query.value(3).toInt(), query.value(4).toInt(),
                        query.value(5).toInt(), query.value(6).toString()});
    }
    query.finish();

    QHash<QString, QMultiHash<QString, PuzzlePlace>> starts; // by book file, then position
    QHash<QString, quint64> runKeys; // the first click's key of each puzzle of each run
    QSqlQuery update(db);
    update.prepare(QStringLiteral("UPDATE attempts SET puzzle_key = ? WHERE id = ?"));
    for (const Row &row : rows) {
        if (!starts.contains(row.bookFile)) {
            QMultiHash<QString, PuzzlePlace> &byPosition = starts[row.bookFile];
            const QString path = QDir(folder).filePath(row.bookFile.trimmed() + u".txt");
            try {
                if (PlainFile::kindOf(path) == PlainFile::Kind::Regular) {
                    for (const PuzzlePlace &place : puzzlePlaces(path))
                        byPosition.insert(place.position, place);
                }
            } catch (const Error &) {
                // A book that cannot be read matches nothing.
            }
        }
        const QString run = QStringLiteral("%1|%2|%3|%4")
                                .arg(row.bookFile)
                                .arg(row.book)
                                .arg(row.puzzle)
                                .arg(row.session);
        quint64 key = 0;
        if (row.move == 0) {
            const QList<PuzzlePlace> same = starts[row.bookFile].values(row.position);
            QSet<quint64> keys;
            for (const PuzzlePlace &place : same)
                keys.insert(place.key);
            if (keys.size() == 1)
                key = *keys.cbegin();
            for (const PuzzlePlace &place : same) {
                if (key == 0 && place.book == row.book && place.puzzle == row.puzzle)
                    key = place.key;
            }
        } else {
            key = runKeys.value(run);
        }
        if (key == 0)
            key = unmatchedKey(row.bookFile, row.book, row.puzzle, row.position);
        if (row.move == 0)
            runKeys.insert(run, key);
        update.addBindValue(qint64(key));
        update.addBindValue(row.id);
        if (!update.exec()) {
            *error = update.lastError();
            return false;
        }
    }
    return true;
}

} // namespace

QString PracticeHistory::fileName()
{
    return QStringLiteral("ploverly-history.sqlite");
}

PracticeHistory::PracticeHistory(const QString &folder, Reporter report, QObject *parent)
    : QObject(parent), m_folder(folder), m_report(std::move(report)),
      m_clock([] { return QDateTime::currentDateTime(); }), m_freeSpace(freeSpaceIn),
      m_connection(QStringLiteral("ploverly-history-%1").arg(quintptr(this)))
{
    Q_ASSERT(schemaSteps().size() == size_t(SchemaVersion));
    m_retry.setSingleShot(true);
    m_retry.setInterval(RetryMillis);
    connect(&m_retry, &QTimer::timeout, this, [this] { writeWaiting(); });
}

PracticeHistory::~PracticeHistory()
{
    // The last attempts of the run, while they go; a lock that stays is not waited out.
    for (size_t before = m_waiting.size() + 1; !m_waiting.empty() && m_waiting.size() < before;) {
        before = m_waiting.size();
        writeWaiting();
    }
    closeFile();
}

QString PracticeHistory::filePath() const
{
    return QDir(m_folder).filePath(fileName());
}

PracticeHistory::Outcome PracticeHistory::outcomeOf(const QSqlError &error) const
{
    switch (primaryCode(error)) {
    case SqliteCorrupt:
    case SqliteNotADatabase:
        return Outcome::Damaged;
    case SqliteBusy:
    case SqliteLocked:
        return Outcome::Locked;
    default:
        return Outcome::Failed;
    }
}

QString PracticeHistory::fileProblem() const
{
    // SQLite opens the file's log and index beside it (or beside a link's target) and
    // makes them when they are missing; they must be files of the folder as well.
    for (const QString &suffix :
         {QString(), QStringLiteral("-wal"), QStringLiteral("-shm"), QStringLiteral("-journal")}) {
        const QString problem = PlainFile::problem(filePath() + suffix, m_folder);
        if (!problem.isEmpty()) {
            // "it is a named pipe" becomes "ploverly-history.sqlite-wal is a named pipe".
            return suffix.isEmpty() ? problem : fileName() + suffix + problem.mid(2);
        }
    }
    return {};
}

PracticeHistory::Outcome PracticeHistory::connectFile(QString *problem)
{
    m_db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), m_connection);
    if (!m_db.isValid()) {
        *problem = tr("Qt's SQLite driver is not installed");
        return Outcome::LeftAlone;
    }
    m_db.setDatabaseName(filePath());
    // Qt's default is to wait five seconds for another program's lock, with the window
    // frozen meanwhile; a record that cannot wait waits in memory instead.
    m_db.setConnectOptions(QStringLiteral("QSQLITE_BUSY_TIMEOUT=%1").arg(LockWaitMillis));
    const FileOwner owner(filePath());
    if (!m_db.open()) {
        *problem = m_db.lastError().text();
        return outcomeOf(m_db.lastError());
    }
    // SQLite gives the log and index the owner of the file, so the file gets its folder's
    // owner before they are made.
    owner.restore();
    QSqlQuery query(m_db);
    // The first read of the file is what tells a damaged file from a sound one.
    if (!query.exec(QStringLiteral("PRAGMA user_version")) || !query.next()) {
        *problem = query.lastError().text();
        return outcomeOf(query.lastError());
    }
    const int version = query.value(0).toInt();
    query.finish();
    if (version > SchemaVersion) {
        *problem = tr("it was written by a newer version of Ploverly (schema %1); it is left "
                      "as it is")
                       .arg(version);
        return Outcome::LeftAlone;
    }
    // The write-ahead log keeps a commit cheap; with it, NORMAL synchronisation survives a
    // crash of the program and can lose only the last attempts on a power cut, which is
    // acceptable for a history that play never depends on. Left to itself the log grows to
    // 4 MB before it is moved into the file, and keeps that size: on a nearly full disk
    // that is the room a book needs to be saved.
    for (const QString &pragma :
         {QStringLiteral("PRAGMA journal_mode = WAL"),
          QStringLiteral("PRAGMA synchronous = NORMAL"),
          QStringLiteral("PRAGMA journal_size_limit = %1").arg(LogSizeLimit),
          // In pages, of SQLite's 4 KB: half the limit, so that a checkpoint comes first.
          QStringLiteral("PRAGMA wal_autocheckpoint = %1").arg(LogSizeLimit / 4096 / 2)}) {
        if (!query.exec(pragma)) {
            *problem = query.lastError().text();
            return outcomeOf(query.lastError());
        }
    }
    query.finish();
    QSqlError error;
    if (!migrate(version, &error)) {
        *problem = error.text();
        return outcomeOf(error);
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
    const auto run = [&](const std::vector<QString> &statements) {
        for (const QString &statement : statements) {
            if (!query.exec(statement)) {
                *error = query.lastError();
                return false;
            }
        }
        return true;
    };
    for (int version = fromVersion + 1; version <= SchemaVersion; ++version) {
        const SchemaStep &step = schemaSteps()[size_t(version - 1)];
        if (!run(step.statements) || (step.program && !step.program(m_db, m_folder, error)) ||
            !run(step.then)) {
            m_db.rollback();
            return false;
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
    if (m_leftAlone)
        return false;
    if (m_db.isValid() && m_db.isOpen())
        return true;
    closeFile();
    if (const QString problem = fileProblem(); !problem.isEmpty()) {
        report(Problem::NotAFile, tr("The practice history %1 is not used: %2.\nPloverly goes on "
                                     "without recording your practice.")
                                      .arg(QDir::toNativeSeparators(filePath()), problem));
        return false;
    }
    QString problem;
    switch (connectFile(&problem)) {
    case Outcome::Open:
        break;
    case Outcome::Damaged:
        if (!startAfresh())
            return false;
        break;
    case Outcome::Locked:
        // Another program is migrating or holds the file; the next record tries again.
        closeFile();
        return false;
    case Outcome::LeftAlone:
        closeFile();
        m_leftAlone = true;
        m_waiting.clear();
        report(Problem::LeftAlone,
               tr("The practice history cannot be kept in %1: %2.\nPloverly goes "
                  "on without recording your practice.")
                   .arg(QDir::toNativeSeparators(filePath()), problem));
        return false;
    case Outcome::Failed:
        closeFile();
        fail(problem);
        return false;
    }
    // A fit kept in the file is the user's own schedule.
    m_schedule =
        ReviewSchedule(ReviewStore::fittedParameters(m_db).value_or(fsrs::DefaultParameters),
                       m_schedule.desiredRetention());
    return true;
}

void PracticeHistory::setDesiredRetention(double retention)
{
    m_schedule = ReviewSchedule(m_schedule.parameters(), retention);
}

bool PracticeHistory::keepFit(const ParameterFit::Result &fit)
{
    if (!open() || !ReviewStore::keepFit(m_db, fit, m_clock()))
        return false;
    m_schedule = ReviewSchedule(fit.parameters, m_schedule.desiredRetention());
    Q_EMIT recorded();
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
    if (m_report)
        m_report(tr("The practice history %1 was damaged. It is kept as %2, and a new history "
                    "begins.")
                     .arg(QDir::toNativeSeparators(filePath()), keptAs));
    return true;
}

void PracticeHistory::report(Problem problem, const QString &text)
{
    if (m_reported.insert(problem).second && m_report)
        m_report(text);
}

void PracticeHistory::fail(const QString &problem)
{
    report(Problem::CannotKeep,
           tr("The practice history cannot be kept in %1: %2.\nPloverly plays on, keeps the "
              "attempts it could not record and tries again with the next one.")
               .arg(QDir::toNativeSeparators(filePath()), problem));
}

bool PracticeHistory::hasRoom() const
{
    // An unknown amount (a folder that does not exist) is for opening to report.
    const qint64 free = m_freeSpace(m_folder);
    return free < 0 || free >= RoomForBooks + LogSizeLimit;
}

bool PracticeHistory::writeWaiting()
{
    m_retry.stop();
    if (m_waiting.empty())
        return true;
    if (!hasRoom()) {
        report(Problem::NoRoom,
               tr("The disk that holds %1 is nearly full. Ploverly stops recording your practice "
                  "so that your books can still be saved, and records it again when there is "
                  "room.")
                   .arg(QDir::toNativeSeparators(filePath())));
        m_retry.start();
        return false;
    }
    if (!open()) {
        if (!m_leftAlone)
            m_retry.start();
        return false;
    }
    const size_t count = std::min(m_waiting.size(), size_t(WrittenAtOnce));
    for (bool firstTry = true;; firstTry = false) {
        QSqlError error;
        {
            QSqlQuery query(m_db);
            if (m_db.transaction()) {
                bool inserted = true;
                for (size_t i = 0; i < count && inserted; ++i)
                    inserted = m_waiting[i](query);
                if (inserted && m_db.commit()) {
                    m_waiting.erase(m_waiting.begin(), m_waiting.begin() + qsizetype(count));
                    if (!m_waiting.empty())
                        m_retry.start(0);
                    Q_EMIT recorded();
                    return m_waiting.empty();
                }
                error = query.lastError().isValid() ? query.lastError() : m_db.lastError();
                m_db.rollback();
            } else {
                error = m_db.lastError();
            }
        }
        const Outcome outcome = outcomeOf(error);
        // A file found damaged only now is set aside like one found at opening, once.
        if (firstTry && outcome == Outcome::Damaged) {
            if (!startAfresh())
                return false;
            continue;
        }
        if (primaryCode(error) == SqliteFull)
            report(Problem::NoRoom,
                   tr("The disk that holds %1 is full. Ploverly stops recording your practice so "
                      "that your books can still be saved, and records it again when there is "
                      "room.")
                       .arg(QDir::toNativeSeparators(filePath())));
        else if (outcome != Outcome::Locked)
            fail(error.text());
        m_retry.start();
        return false;
    }
}

void PracticeHistory::record(Insert insert)
{
    if (m_leftAlone)
        return;
    if (int(m_waiting.size()) >= MostWaiting) {
        report(Problem::TooMany,
               tr("%1 attempts wait to be written to the practice history %2; later ones are not "
                  "recorded until it can be written again.")
                   .arg(MostWaiting)
                   .arg(QDir::toNativeSeparators(filePath())));
    } else {
        m_waiting.push_back(std::move(insert));
    }
    writeWaiting();
}

qint64 PracticeHistory::sessionAt(const QDateTime &at)
{
    if (m_session == 0)
        m_session = at.toMSecsSinceEpoch();
    return m_session;
}

void PracticeHistory::attemptJudged(const PracticeAttempt &attempt)
{
    const QDateTime at = m_clock();
    const std::vector<QVariant> values = {
        QVariant(at.toMSecsSinceEpoch()), QVariant(at.date().toString(Qt::ISODate)),
        QVariant(sessionAt(at)),          text(attempt.bookFile),
        QVariant(attempt.book),           QVariant(attempt.puzzle),
        QVariant(attempt.move),           text(attempt.position),
        QVariant(attempt.hit ? 1 : 0),    text(attempt.square),
        QVariant(attempt.millis),         QVariant(attempt.speed),
        text(attempt.pieceSet),           QVariant(qint64(attempt.puzzleKey)),
        text(attempt.alternative),        QVariant(attempt.undecided ? 1 : 0),
        QVariant(attempt.hintLevel)};
    // Only a click that can decide a review needs the puzzle's rating; a hint, which the
    // game reports as a miss, fails the review but is no game: the puzzle was not played
    // against.
    const bool deciding =
        attempt.puzzleKey != 0 && attempt.hintLevel == 0 && (!attempt.hit || attempt.lineEnded);
    const std::optional<PuzzleRating> rating =
        deciding && m_puzzleRatings ? m_puzzleRatings(attempt.puzzleKey) : std::nullopt;
    // Written now or, when the file cannot take it now, later: the review is decided with the
    // schedule in use then, at the time of the click.
    record([this, values, key = attempt.puzzleKey, at, hit = attempt.hit,
            lineEnded = attempt.lineEnded, rating](QSqlQuery &query) {
        query.prepare(QStringLiteral(
            "INSERT INTO attempts (at_ms, day, session, book_file, book, puzzle, move, position,"
            " hit, square, millis, speed, piece_set, puzzle_key, alternative, undecided,"
            " hint_level) VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?)"));
        for (const QVariant &value : values)
            query.addBindValue(value);
        return query.exec() &&
               ReviewStore::recordClick(query, m_schedule, key, at, hit, lineEnded, rating);
    });
}

void PracticeHistory::hintRaised(int level)
{
    // The hint's attempt is the last one with a level: whatever was clicked after it without
    // ending the hint (another winning move) has none.
    record([level](QSqlQuery &query) {
        query.prepare(QStringLiteral("UPDATE attempts SET hint_level = ? WHERE id ="
                                     " (SELECT MAX(id) FROM attempts WHERE hint_level > 0)"));
        query.addBindValue(level);
        return query.exec();
    });
}

void PracticeHistory::recordEvent(const QString &kind, const QString &bookFile, int book)
{
    const QDateTime at = m_clock();
    const std::vector<QVariant> values = {QVariant(at.toMSecsSinceEpoch()),
                                          QVariant(at.date().toString(Qt::ISODate)),
                                          QVariant(sessionAt(at)),
                                          text(kind),
                                          text(bookFile),
                                          QVariant(book)};
    record([values](QSqlQuery &query) {
        query.prepare(QStringLiteral("INSERT INTO events (at_ms, day, session, kind, book_file, "
                                     "book) VALUES (?, ?, ?, ?, ?, ?)"));
        for (const QVariant &value : values)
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
