// SPDX-License-Identifier: GPL-3.0-or-later
#include "book/puzzlekey.h"
#include "historyfixture.h"
#include "support/bookfixture.h"

#include <QDir>
#include <QFile>
#include <QSqlDatabase>
#include <QSqlError>
#include <QTemporaryDir>
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <tuple>
#include <unistd.h>

using namespace plv;
using namespace plv::test;

namespace {

// An empty array both when the file cannot be opened and when it is empty.
QByteArray readAll(const QString &path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

void writeAll(const QString &path, const QByteArray &bytes)
{
    QFile file(path);
    // A failed ASSERT returns only from this helper; the calling test goes on.
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(bytes);
}

// A history in a temporary folder at a fixed time, keeping what it reports.
struct Store
{
    QTemporaryDir dir;
    // Every text the history reports, in order; tests count these to show that a failure is said
    // only once.
    QStringList reports;
    // The history reads this time on every record, so tests move the clock by changing this field.
    QDateTime now = utc(3, 10, 18, 30);
    std::unique_ptr<PracticeHistory> history;

    Store() { reopen(); }
    void reopen() { reopen(dir.path()); }
    void reopen(const QString &folder)
    {
        // The old history is destroyed before the new one is made, so two histories never hold the
        // same file at once.
        history.reset();
        history = std::make_unique<PracticeHistory>(
            folder, [this](const QString &text) { reports << text; });
        history->setWallClock([this] { return now; });
    }
    QString file() const { return QDir(dir.path()).filePath(PracticeHistory::fileName()); }
    void click(bool hit)
    {
        // Every click is the same but for hit; the position is 64 characters, 8 given and 56 '*'.
        history->attemptJudged({QStringLiteral("pieces2"), 3, 7, 4,
                                QStringLiteral("ck*****r") + QString(56, u'*'), hit,
                                QStringLiteral("c5"), 2500, 0.0125, QStringLiteral("Vistaglen"),
                                0xfedcba9876543210});
    }
    QStringList hits() const
    {
        // Ordered by id, which is the order the records were written in.
        return column(history->database(), u"SELECT hit FROM attempts ORDER BY id"_qs);
    }
};

TEST(PracticeHistory, RecordsEveryFieldOfAttemptsAndEvents)
{
    Store store;
    // The file is made only with the first record, never on construction.
    EXPECT_FALSE(QFile::exists(store.file())) << "nothing is opened before the first record";
    int recorded = 0;
    QObject::connect(store.history.get(), &PracticeHistory::recorded, [&] { ++recorded; });
    store.click(true);
    store.now = store.now.addSecs(60);
    store.click(false);
    store.history->scoresReset(QStringLiteral("pieces2"));
    store.history->bookChanged(QStringLiteral("pieces1"), 4);
    // Four signals, one each for the two attempts, the reset and the book change.
    EXPECT_EQ(recorded, 4);
    EXPECT_TRUE(store.reports.isEmpty());

    const QSqlDatabase db = store.history->database();
    // The write-ahead log is on, which lets reads go on while a write waits, as the lock and
    // failure tests below rely on.
    EXPECT_EQ(column(db, QStringLiteral("PRAGMA journal_mode")), QStringList{u"wal"_qs});
    EXPECT_EQ(column(db, QStringLiteral("PRAGMA user_version")),
              QStringList{QString::number(PracticeHistory::SchemaVersion)});
    // The session is the time of the run's first record: both attempts and both events carry 18:30
    // in milliseconds, and the second click, 60 s later, keeps that session while its own at_ms is
    // 60000 more.
    const qint64 first = utc(3, 10, 18, 30).toMSecsSinceEpoch();
    EXPECT_EQ(
        column(db,
               QStringLiteral("SELECT at_ms || '|' || day || '|' || session || '|' || book_file || "
                              "'|' || book || '|' || puzzle || '|' || move || '|' || position || "
                              "'|' || hit || '|' || square || '|' || millis || '|' || speed || '|' "
                              "|| piece_set || '|' || printf('%016x', puzzle_key) FROM attempts"
                              " ORDER BY id")),
        (QStringList{QStringLiteral("%1|2026-03-10|%1|pieces2|3|7|4|ck*****r%2|1|c5|2500|0.0125|"
                                    "Vistaglen|fedcba9876543210")
                         .arg(first)
                         .arg(QString(56, u'*')),
                     QStringLiteral("%1|2026-03-10|%2|pieces2|3|7|4|ck*****r%3|0|c5|2500|0.0125|"
                                    "Vistaglen|fedcba9876543210")
                         .arg(first + 60000)
                         .arg(first)
                         .arg(QString(56, u'*'))}));
    EXPECT_EQ(column(db, QStringLiteral("SELECT kind || '|' || book_file || '|' || book || '|' || "
                                        "session FROM events ORDER BY id")),
              (QStringList{QStringLiteral("reset|pieces2|0|%1").arg(first),
                           QStringLiteral("book|pieces1|4|%1").arg(first)}));
}

TEST(PracticeHistory, AHintIsOneMissWhateverLevelItReaches)
{
    Store store;
    const auto attempt = [&](const char *square, bool hit, const char *alternative, int hint,
                             bool undecided = false) {
        // Fixed fields but for square, hit, alternative, hint level and undecided; every attempt
        // has key 7, so all four land on one puzzle.
        PracticeAttempt a{
            u"pieces1"_qs,  1, 2, 0, u"p"_qs, hit, QString::fromLatin1(square), 900, 0.01,
            u"Standard"_qs, 7};
        a.alternative = QString::fromLatin1(alternative);
        a.hintLevel = hint;
        a.undecided = undecided;
        store.history->attemptJudged(a);
    };
    attempt("d5", false, "", 1);
    store.history->hintRaised(2);
    // Another winning move in the middle of the hints does not end them.
    attempt("b7", true, "e7b7", 0);
    store.history->hintRaised(3);
    attempt("a3", true, "", 0);
    attempt("h1", false, "", 0, true);
    EXPECT_TRUE(store.reports.isEmpty()) << store.reports.join(u'\n').toStdString();

    const QSqlDatabase db = store.history->database();
    // Hint levels raised after the d5 miss go onto that row, so it ends at level 3; the later rows
    // keep 0, and b7 keeps its alternative e7b7.
    EXPECT_EQ(
        column(db, u"SELECT square || ':' || hit || ':' || alternative || ':' || undecided"
                   " || ':' || hint_level FROM attempts ORDER BY id"_qs),
        (QStringList{u"d5:0::0:3"_qs, u"b7:1:e7b7:0:0"_qs, u"a3:1::0:0"_qs, u"h1:0::1:0"_qs}));
    // Two misses: d5 counts once although its hint reached level 3, and h1, marked undecided, is
    // the only other row with hit 0.
    EXPECT_EQ(column(db, u"SELECT attempts || '/' || misses FROM puzzles"_qs),
              QStringList{u"4/2"_qs});
}

TEST(PracticeHistory, APlaceThatCannotBeWrittenIsReportedOnceAndRecordsNothing)
{
    QTemporaryDir dir;
    const QString aFile = QDir(dir.path()).filePath(u"not-a-folder"_qs);
    writeAll(aFile, "x");
    const QString readOnly = QDir(dir.path()).filePath(u"read-only"_qs);
    ASSERT_TRUE(QDir().mkpath(readOnly));
    // Owner may read and search but not write.
    ASSERT_TRUE(QFile::setPermissions(readOnly, QFile::ReadOwner | QFile::ExeOwner));
    struct Case
    {
        const char *name;
        QString folder;
    };
    for (const Case &c :
         {Case{"a folder that does not exist", dir.path() + u"/missing/deeper"},
          Case{"a file where the folder should be", aFile}, Case{"a read-only folder", readOnly}}) {
        SCOPED_TRACE(c.name);
        // Root can write into a read-only folder, so that case is skipped then.
        if (c.folder == readOnly && QFileInfo(readOnly).isWritable())
            continue; // an administrator writes anyway; a full disk stops them (below)
        Store store;
        store.reopen(c.folder);
        store.click(true);
        store.click(false);
        store.history->scoresReset(QStringLiteral("pieces2"));
        // Three records but one report: the first failure is reported and later ones are quiet.
        ASSERT_EQ(store.reports.size(), 1);
        EXPECT_TRUE(store.reports[0].contains(QDir::toNativeSeparators(c.folder)))
            << store.reports[0].toStdString();
        EXPECT_FALSE(store.history->open());
        // In none of the three cases does a history file appear.
        EXPECT_FALSE(QFile::exists(QDir(c.folder).filePath(PracticeHistory::fileName())));
    }
    // Write permission is given back so the temporary folder can be removed.
    QFile::setPermissions(readOnly, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
}

// After a write that fails, the history is not off for the rest of the run: what could not
// be written waits, is written with the next record that can be, and what is there can be
// read meanwhile.
TEST(PracticeHistory, AFailedWriteIsReportedOnceAndWrittenLater)
{
    Store store;
    store.click(true);
    ASSERT_TRUE(store.history->open());
    // Every write fails from now on, as on a disk that went read-only.
    QSqlQuery(store.history->database()).exec(u"PRAGMA query_only = 1"_qs);
    store.click(false);
    store.history->scoresReset(QStringLiteral("pieces2"));
    store.click(true);
    ASSERT_EQ(store.reports.size(), 1) << store.reports.join(u"\n"_qs).toStdString();
    EXPECT_TRUE(store.reports[0].contains(QDir::toNativeSeparators(store.file())))
        << store.reports[0].toStdString();
    EXPECT_TRUE(store.reports[0].contains(u"tries again"_qs));
    // Three records wait: the miss, the reset and the hit.
    EXPECT_EQ(store.history->waitingCount(), 3);
    ASSERT_TRUE(store.history->open()) << "still readable";
    EXPECT_EQ(store.hits(), QStringList{u"1"_qs});

    QSqlQuery(store.history->database()).exec(u"PRAGMA query_only = 0"_qs);
    // The first write that succeeds again takes the three waiting records in their order and then
    // its own, giving hits 1, 0, 1, 0 and the one reset event.
    store.click(false);
    EXPECT_EQ(store.history->waitingCount(), 0);
    EXPECT_EQ(store.hits(), (QStringList{u"1"_qs, u"0"_qs, u"1"_qs, u"0"_qs}));
    EXPECT_EQ(column(store.history->database(), u"SELECT COUNT(*) FROM events"_qs),
              QStringList{u"1"_qs});
    EXPECT_EQ(store.reports.size(), 1);
    // No damaged copy is made: a refused write is not taken for a damaged file.
    EXPECT_TRUE(QDir(store.dir.path()).entryList({u"*damaged*"_qs}).isEmpty());
}

// Another program holding the history's write lock costs a click no more than a short wait:
// the attempt waits in memory, nothing is reported, and it is written once the lock is gone.
TEST(PracticeHistory, AnotherProgramsLockDelaysRecordsWithoutLosingThem)
{
    Store store;
    store.click(true);
    // A second connection under its own name stands for another program opening the same file.
    QSqlDatabase other = QSqlDatabase::addDatabase(u"QSQLITE"_qs, u"other-program"_qs);
    other.setDatabaseName(store.file());
    ASSERT_TRUE(other.open());
    {
        QSqlQuery lock(other);
        // BEGIN IMMEDIATE takes the write lock at once and holds it until COMMIT.
        ASSERT_TRUE(lock.exec(u"BEGIN IMMEDIATE"_qs));
        ASSERT_TRUE(lock.exec(u"INSERT INTO events (at_ms, day, kind, book_file, book)"
                              " VALUES (1, '2026-03-10', 'other', 'x', 0)"_qs));
        store.click(false);
        store.history->bookChanged(QStringLiteral("pieces2"), 2);
        // Both records wait in memory instead of failing; under the write-ahead log the rows
        // already committed stay readable.
        EXPECT_EQ(store.history->waitingCount(), 2);
        EXPECT_EQ(store.hits(), QStringList{u"1"_qs}) << "what is there is read meanwhile";
        ASSERT_TRUE(lock.exec(u"COMMIT"_qs));
    }
    other.close();
    // The handle is emptied before removeDatabase, since Qt warns when a connection is removed
    // while still in use.
    other = QSqlDatabase();
    QSqlDatabase::removeDatabase(u"other-program"_qs);

    store.click(true);
    EXPECT_TRUE(store.reports.isEmpty()) << store.reports.join(u"\n"_qs).toStdString();
    EXPECT_EQ(store.history->waitingCount(), 0);
    EXPECT_EQ(store.hits(), (QStringList{u"1"_qs, u"0"_qs, u"1"_qs}));
    // "other" comes before "book": the waiting event is written after the other program's
    // committed row.
    EXPECT_EQ(column(store.history->database(), u"SELECT kind FROM events ORDER BY id"_qs),
              (QStringList{u"other"_qs, u"book"_qs}));
}

// The log is moved into the file every few records and never grows past its limit; when the
// disk runs short the history stops first, says so once, and goes on when there is room.
TEST(PracticeHistory, KeepsItsLogSmallAndLeavesTheLastRoomToTheBooks)
{
    Store store;
    qint64 largestLog = 0;
    // Left to itself, SQLite would let the log grow past the limit within a dozen records.
    for (int i = 0; i < 100; ++i) {
        store.click(i % 3 == 0);
        // The log's size is taken after every click; its largest value must be within LogSizeLimit
        // and above zero, showing that the log was in use.
        largestLog = std::max(largestLog, QFileInfo(store.file() + u"-wal").size());
    }
    EXPECT_GT(largestLog, 0);
    EXPECT_LE(largestLog, PracticeHistory::LogSizeLimit);
    EXPECT_EQ(store.hits().size(), 100);

    qint64 free = PracticeHistory::RoomForBooks;
    // Free space of exactly RoomForBooks already counts as too little, so writing stops.
    store.history->setFreeSpace([&free](const QString &) { return free; });
    store.click(true);
    store.click(false);
    EXPECT_EQ(store.history->waitingCount(), 2);
    ASSERT_EQ(store.reports.size(), 1);
    EXPECT_TRUE(store.reports[0].contains(u"nearly full"_qs)) << store.reports[0].toStdString();
    // With 1 GiB free, the next click writes the two waiting records and itself, 103 in all, with
    // no second report.
    free = qint64(1) << 30;
    store.click(true);
    EXPECT_EQ(store.history->waitingCount(), 0);
    EXPECT_EQ(store.hits().size(), 103);
    EXPECT_EQ(store.reports.size(), 1);
}

// Made by root in a user's folder, the history and its log belong to the user.
TEST(PracticeHistory, ANewHistoryBelongsToTheOwnerOfItsFolder)
{
    if (::geteuid() != 0)
        GTEST_SKIP() << "only root can give a file to another user";
    Store store;
    // Ids 4321 and 4322 need no account; root may give the folder to them.
    ASSERT_EQ(::chown(QFile::encodeName(store.dir.path()).constData(), 4321, 4322), 0);
    store.click(true);
    // The main file and both companion files of the write-ahead log must all belong to the
    // folder's owner.
    for (const QString &suffix : {QString(), u"-wal"_qs, u"-shm"_qs}) {
        struct stat status
        {
        };
        ASSERT_EQ(::stat(QFile::encodeName(store.file() + suffix).constData(), &status), 0);
        EXPECT_EQ(std::pair(status.st_uid, status.st_gid), std::pair(uid_t(4321), gid_t(4322)))
            << suffix.toStdString();
    }
}

TEST(PracticeHistory, ADamagedFileIsKeptUnderANewNameAndANewHistoryBegins)
{
    Store store;
    const QByteArray damaged =
        QByteArray("not a database, though it has a name like one\n").repeated(200);
    writeAll(store.file(), damaged);
    store.reopen();
    store.click(true);
    store.click(false);

    ASSERT_EQ(store.reports.size(), 1);
    EXPECT_TRUE(store.reports[0].contains(u"damaged"_qs));
    // The kept name carries store.now's date and time, 2026-03-10 18:30:00 as 20260310-183000, and
    // the damaged bytes move there unchanged.
    const QString keptAs = u"ploverly-history.damaged-20260310-183000.sqlite"_qs;
    EXPECT_TRUE(store.reports[0].contains(keptAs)) << store.reports[0].toStdString();
    EXPECT_EQ(readAll(QDir(store.dir.path()).filePath(keptAs)), damaged);
    // The new history holds only the two clicks made after it began.
    EXPECT_EQ(column(store.history->database(), u"SELECT hit FROM attempts ORDER BY id"_qs),
              (QStringList{u"1"_qs, u"0"_qs}));

    // Damaged again on the same second: the first one kept is not overwritten.
    store.history.reset();
    writeAll(store.file(), damaged + "again");
    store.reopen();
    store.click(true);
    EXPECT_EQ(readAll(QDir(store.dir.path()).filePath(keptAs)), damaged);
    // The second copy taken in the same second gets "-2" added to the name.
    EXPECT_EQ(readAll(QDir(store.dir.path())
                          .filePath(u"ploverly-history.damaged-20260310-183000-2.sqlite"_qs)),
              damaged + "again");
}

TEST(PracticeHistory, AFileOfANewerSchemaIsLeftAlone)
{
    Store store;
    store.click(true);
    // A schema number above SchemaVersion marks the file as newer than this code knows.
    QSqlQuery(store.history->database()).exec(QStringLiteral("PRAGMA user_version = 99"));
    store.history.reset();
    // The history is closed first, so the bytes read are the file as it was left.
    const QByteArray before = readAll(store.file());

    store.reopen();
    store.click(false);
    ASSERT_EQ(store.reports.size(), 1);
    EXPECT_TRUE(store.reports[0].contains(u"newer"_qs)) << store.reports[0].toStdString();
    store.history.reset();
    // After a click and a close the file is unchanged: nothing is written into a newer schema.
    EXPECT_EQ(readAll(store.file()), before);
}

// A file as the first schema wrote it: no sessions yet.
void writeFirstSchema(const QString &path)
{
    // The connection has its own name and is removed at the end, so the history under test can
    // open the file afterwards.
    QSqlDatabase db = QSqlDatabase::addDatabase(u"QSQLITE"_qs, u"first-schema"_qs);
    db.setDatabaseName(path);
    ASSERT_TRUE(db.open());
    // Version 1 tables lack session, alternative, undecided, hint_level and puzzle_key, which
    // migration must add.
    for (const char *sql :
         {"CREATE TABLE attempts (id INTEGER PRIMARY KEY, at_ms INTEGER NOT NULL, day TEXT NOT "
          "NULL, book_file TEXT NOT NULL, book INTEGER NOT NULL, puzzle INTEGER NOT NULL, move "
          "INTEGER NOT NULL, position TEXT NOT NULL, hit INTEGER NOT NULL, square TEXT NOT NULL, "
          "millis INTEGER NOT NULL, speed REAL NOT NULL, piece_set TEXT NOT NULL)",
          "CREATE TABLE events (id INTEGER PRIMARY KEY, at_ms INTEGER NOT NULL, day TEXT NOT "
          "NULL, kind TEXT NOT NULL, book_file TEXT NOT NULL, book INTEGER NOT NULL)",
          "INSERT INTO attempts VALUES (1, 5000, '2026-03-01', 'pieces1', 1, 1, 0, 'p', 0, 'a1', "
          "900, 0.01, 'Standard')",
          "INSERT INTO attempts VALUES (2, 7000, '2026-03-01', 'pieces1', 1, 1, 2, 'p', 1, 'b2', "
          "800, 0.01, 'Standard')",
          "INSERT INTO attempts VALUES (3, 9000, '2026-03-02', 'pieces1', 1, 2, 0, 'p', 1, 'c3', "
          "700, 0.01, 'Standard')",
          "INSERT INTO events VALUES (1, 8000, '2026-03-01', 'reset', 'pieces1', 0)",
          "INSERT INTO events VALUES (2, 9500, '2026-03-04', 'book', 'pieces1', 2)",
          "PRAGMA user_version = 1"}) {
        QSqlQuery query(db);
        ASSERT_TRUE(query.exec(QString::fromLatin1(sql))) << sql;
    }
    db.close();
    db = QSqlDatabase();
    QSqlDatabase::removeDatabase(u"first-schema"_qs);
}

TEST(PracticeHistory, MigratesAFileOfTheFirstSchemaKeepingItsRecords)
{
    Store store;
    writeFirstSchema(store.file());
    store.reopen();
    store.click(true);
    EXPECT_TRUE(store.reports.isEmpty()) << store.reports.join(u'\n').toStdString();

    const QSqlDatabase db = store.history->database();
    EXPECT_EQ(column(db, u"PRAGMA user_version"_qs),
              QStringList{QString::number(PracticeHistory::SchemaVersion)});
    // The new click's time in milliseconds, which is also its session.
    const QString now = QString::number(store.now.toMSecsSinceEpoch());
    // Each day before sessions were recorded is one session, from its first attempt; no
    // click before then found another move, was left undecided or was a hint.
    EXPECT_EQ(column(db, u"SELECT id || ':' || square || ':' || session || ':' || alternative"
                         " || ':' || undecided || ':' || hint_level FROM attempts ORDER BY id"_qs),
              (QStringList{u"1:a1:5000::0:0"_qs, u"2:b2:5000::0:0"_qs, u"3:c3:9000::0:0"_qs,
                           u"4:c5:"_qs + now + u"::0:0"_qs}));
    // The event on 03-01 joins that day's session 5000; the event on 03-04, a day without
    // attempts, becomes a session of its own at 9500.
    EXPECT_EQ(column(db, u"SELECT id || ':' || session FROM events ORDER BY id"_qs),
              (QStringList{u"1:5000"_qs, u"2:9500"_qs}));
    // The running totals start from the migrated records and go on with the new ones.
    EXPECT_EQ(
        column(db, u"SELECT book_file || ' ' || day || ' ' || attempts || '/' || hits"
                   " || ' ' || first_clicks || ' ' || IFNULL(first_click_median, '-')"
                   " FROM day_totals ORDER BY book_file, day"_qs),
        (QStringList{u"pieces1 2026-03-01 2/1 1 900.0"_qs, u"pieces1 2026-03-02 1/1 1 700.0"_qs,
                     u"pieces2 2026-03-10 1/1 0 -"_qs}));
    // Day totals above: 03-01 has two attempts and one hit, with one first click (move 0) of 900
    // ms as its median, while the pieces2 click at move 4 leaves no first click and a NULL median.
    // Session totals here follow the same sessions: 5000 with two attempts, 9000 with one, and the
    // new run.
    EXPECT_EQ(
        column(db, u"SELECT session || ' ' || start_ms || ' ' || attempts || '/' || hits"
                   " FROM session_totals ORDER BY book_file, session"_qs),
        (QStringList{u"5000 5000 2/1"_qs, u"9000 9000 1/1"_qs, now + u' ' + now + u" 1/1"_qs}));
    // 03-01 holds a1 (a miss) and b2 (a hit), hence 2/1; 03-02 holds only the hit c3.
    EXPECT_EQ(column(db, u"SELECT day || ' ' || attempts || '/' || misses FROM puzzle_totals"
                         " WHERE book_file = 'pieces1' ORDER BY day"_qs),
              (QStringList{u"2026-03-01 2/1"_qs, u"2026-03-02 1/0"_qs}));
    // The old puzzles keep their counts, and the new click adds puzzle 3.7 with its move 4.
    EXPECT_EQ(column(db, u"SELECT book || '.' || puzzle || ' ' || attempts || '/' || misses"
                         " || ' ' || move FROM puzzles ORDER BY book_file, book, puzzle"_qs),
              (QStringList{u"1.1 2/1 0"_qs, u"1.2 1/0 0"_qs, u"3.7 1/0 4"_qs}));
}

// A file of the first schema, with `rows` of attempts as (book file, book, puzzle, move,
// day, position); every one a miss.
void writeFirstSchemaWith(
    const QString &path,
    const std::vector<std::tuple<QString, int, int, int, QString, QString>> &rows)
{
    // The first schema's file is made first, then its attempts are replaced by these rows.
    writeFirstSchema(path);
    QSqlDatabase db = QSqlDatabase::addDatabase(u"QSQLITE"_qs, u"first-schema"_qs);
    db.setDatabaseName(path);
    ASSERT_TRUE(db.open());
    QSqlQuery query(db);
    ASSERT_TRUE(query.exec(u"DELETE FROM attempts"_qs));
    query.prepare(u"INSERT INTO attempts (at_ms, day, book_file, book, puzzle, move, position,"
                  " hit, square, millis, speed, piece_set) VALUES (?, ?, ?, ?, ?, ?, ?, 0, 'a1',"
                  " 900, 0.01, 'Standard')"_qs);
    // at is raised before each row is bound, so the first row gets 2000 and each next one 1000
    // more.
    qint64 at = 1000;
    for (const auto &[bookFile, book, puzzle, move, day, position] : rows) {
        for (const QVariant &value :
             {QVariant(at += 1000), QVariant(day), QVariant(bookFile), QVariant(book),
              QVariant(puzzle), QVariant(move), QVariant(position)})
            query.addBindValue(value);
        ASSERT_TRUE(query.exec()) << query.lastError().text().toStdString();
    }
    db.close();
    db = QSqlDatabase();
    QSqlDatabase::removeDatabase(u"first-schema"_qs);
}

// Rows that knew their puzzle only by numbers get the key of the puzzle of the book file
// present that starts at their position, or a key of their own that no other puzzle shares.
TEST(PracticeHistory, MigratesAttemptsToTheKeysOfTheBooksBesideIt)
{
    // One letter then 63 '*': each letter gives a distinct 64-character start.
    const auto position = [](char piece) {
        return QString(QString(1, QChar(piece)) + QString(63, u'*'));
    };
    const QString moves = u"2545 7555 0    "_qs;
    Store store;
    // The book now: what was puzzle 1.2 stands at 2.3.
    writeAll(QDir(store.dir.path()).filePath(u"pieces1.txt"_qs),
             bookBytes(u"80"_qs, {{1, 1, position('a'), moves},
                                  {2, 1, position('b'), moves},
                                  {2, 2, position('c'), moves},
                                  {2, 3, position('d'), moves}}));
    const auto keyOf = [&](char piece) {
        // The key is taken from the position and the moves padded to 512 characters, as the book
        // file holds them.
        return puzzleKey(position(piece), moves.leftJustified(512));
    };
    // Row 0 starts at a, now at 1.1; row 1 is a later click of that run; row 2 was 1.2 but starts
    // at d, now at 2.3; rows 3, 4 and 7 are 1.3 with a start matching nothing; row 5 is of
    // pieces2; row 6 is a later click with no first click before it.
    writeFirstSchemaWith(store.file(), {{u"pieces1"_qs, 1, 1, 0, u"2026-03-01"_qs, position('a')},
                                        {u"pieces1"_qs, 1, 1, 2, u"2026-03-01"_qs, u"later"_qs},
                                        {u"pieces1"_qs, 1, 2, 0, u"2026-03-01"_qs, position('d')},
                                        {u"pieces1"_qs, 1, 3, 0, u"2026-03-01"_qs, u"unknown"_qs},
                                        {u"pieces1"_qs, 1, 3, 2, u"2026-03-01"_qs, u"later"_qs},
                                        {u"pieces2"_qs, 1, 1, 0, u"2026-03-01"_qs, position('a')},
                                        {u"pieces1"_qs, 1, 4, 2, u"2026-03-01"_qs, u"later"_qs},
                                        {u"pieces1"_qs, 1, 3, 0, u"2026-03-02"_qs, u"unknown"_qs}});
    store.reopen();
    // Opening alone runs the migration; no click is needed.
    ASSERT_TRUE(store.history->open()) << store.reports.join(u'\n').toStdString();

    QList<quint64> keys;
    QSqlQuery query(store.history->database());
    query.exec(u"SELECT puzzle_key FROM attempts ORDER BY id"_qs);
    while (query.next())
        keys << quint64(query.value(0).toLongLong());
    ASSERT_EQ(keys.size(), 8);
    EXPECT_EQ(keys[0], keyOf('a'));
    EXPECT_EQ(keys[1], keyOf('a')) << "a later click follows the first one of its run";
    EXPECT_EQ(keys[2], keyOf('d')) << "found by its start wherever it stands now";
    EXPECT_EQ(keys[4], keys[3]);
    EXPECT_EQ(keys[7], keys[3]) << "the same place and start in another run";
    // What matches nothing has a key of its own.
    const QSet<quint64> known{keyOf('a'), keyOf('b'), keyOf('c'), keyOf('d')};
    // Rows 3, 5 and 6 match no puzzle of the book; each gets a key of its own, none zero and no
    // two alike.
    for (const int unmatched : {3, 5, 6}) {
        EXPECT_FALSE(known.contains(keys[unmatched])) << unmatched;
        EXPECT_NE(keys[unmatched], 0u) << unmatched;
    }
    EXPECT_EQ((QSet<quint64>{keys[3], keys[5], keys[6]}.size()), 3);

    // The totals follow the keys; a puzzle shows the numbers it was last played under.
    BookKeys now{};
    now[0][0] = keyOf('a');
    now[1][2] = keyOf('d');
    const PracticeFigures figures = PracticeStats::figures(
        store.history->database(), u"pieces1"_qs, now, PracticePeriod::All, knownToday().date());
    // a takes rows 0 and 1, both misses; d takes row 2. Place 1.3 has no key now, so its old rows
    // show nowhere on the grid.
    EXPECT_EQ(figures.grid[0][0].misses, 2);
    EXPECT_EQ(figures.grid[1][2].misses, 1);
    EXPECT_EQ(figures.grid[0][2].attempts, 0);
    // Four keys of pieces1 were missed: a, d, the 1.3 key and row 6's; the pieces2 row counts for
    // none. First comes 1.3 with three misses (rows 3, 4 and 7), shown at the place it was last
    // played under and marked as not in the book.
    ASSERT_EQ(figures.mostMissed.size(), 4);
    EXPECT_EQ(std::tuple(figures.mostMissed[0].book, figures.mostMissed[0].puzzle,
                         figures.mostMissed[0].misses, figures.mostMissed[0].inBook),
              std::tuple(1, 3, 3, false));
}

} // namespace
