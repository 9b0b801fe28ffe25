// SPDX-License-Identifier: GPL-3.0-or-later
#include "historyfixture.h"

#include <QDir>
#include <QFile>
#include <QSqlDatabase>
#include <QTemporaryDir>
#include <gtest/gtest.h>

using namespace plv;
using namespace plv::test;

namespace {

QByteArray readAll(const QString &path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

void writeAll(const QString &path, const QByteArray &bytes)
{
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(bytes);
}

// A history in a temporary folder at a fixed time, keeping what it reports.
struct Store
{
    QTemporaryDir dir;
    QStringList reports;
    QDateTime now = utc(3, 10, 18, 30);
    std::unique_ptr<PracticeHistory> history;

    Store() { reopen(); }
    void reopen() { reopen(dir.path()); }
    void reopen(const QString &folder)
    {
        history.reset();
        history = std::make_unique<PracticeHistory>(
            folder, [this](const QString &text) { reports << text; });
        history->setWallClock([this] { return now; });
    }
    QString file() const { return QDir(dir.path()).filePath(PracticeHistory::fileName()); }
    void click(bool hit)
    {
        history->attemptJudged({QStringLiteral("pieces2"),
                                3,
                                7,
                                4,
                                QStringLiteral("ck*****r") + QString(56, u'*'),
                                hit,
                                QStringLiteral("c5"),
                                2500,
                                0.0125,
                                QStringLiteral("Vistaglen"),
                                {},
                                0});
    }
};

TEST(PracticeHistory, RecordsEveryFieldOfAttemptsAndEvents)
{
    Store store;
    EXPECT_FALSE(QFile::exists(store.file())) << "nothing is opened before the first record";
    int recorded = 0;
    QObject::connect(store.history.get(), &PracticeHistory::recorded, [&] { ++recorded; });
    store.click(true);
    store.now = store.now.addSecs(60);
    store.click(false);
    store.history->scoresReset(QStringLiteral("pieces2"));
    store.history->bookChanged(QStringLiteral("pieces1"), 4);
    EXPECT_EQ(recorded, 4);
    EXPECT_TRUE(store.reports.isEmpty());

    const QSqlDatabase db = store.history->database();
    EXPECT_EQ(column(db, QStringLiteral("PRAGMA journal_mode")), QStringList{u"wal"_qs});
    EXPECT_EQ(column(db, QStringLiteral("PRAGMA user_version")),
              QStringList{QString::number(PracticeHistory::SchemaVersion)});
    const qint64 first = utc(3, 10, 18, 30).toMSecsSinceEpoch();
    EXPECT_EQ(
        column(db,
               QStringLiteral("SELECT at_ms || '|' || day || '|' || session || '|' || book_file || "
                              "'|' || book || '|' || puzzle || '|' || move || '|' || position || "
                              "'|' || hit || '|' || square || '|' || millis || '|' || speed || '|' "
                              "|| piece_set FROM attempts ORDER BY id")),
        (QStringList{QStringLiteral("%1|2026-03-10|%1|pieces2|3|7|4|ck*****r%2|1|c5|2500|0.0125|"
                                    "Vistaglen")
                         .arg(first)
                         .arg(QString(56, u'*')),
                     QStringLiteral("%1|2026-03-10|%2|pieces2|3|7|4|ck*****r%3|0|c5|2500|0.0125|"
                                    "Vistaglen")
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
    const auto attempt = [&](const char *square, bool hit, const char *alternative, int hint) {
        store.history->attemptJudged({u"pieces1"_qs, 1, 2, 0, u"p"_qs, hit,
                                      QString::fromLatin1(square), 900, 0.01, u"Standard"_qs,
                                      QString::fromLatin1(alternative), hint});
    };
    attempt("d5", false, "", 1);
    store.history->hintRaised(2);
    // Another winning move in the middle of the hints does not end them.
    attempt("b7", true, "e7b7", 0);
    store.history->hintRaised(3);
    attempt("a3", true, "", 0);
    EXPECT_TRUE(store.reports.isEmpty()) << store.reports.join(u'\n').toStdString();

    const QSqlDatabase db = store.history->database();
    EXPECT_EQ(column(db, u"SELECT square || ':' || hit || ':' || alternative || ':' || hint_level"
                         " FROM attempts ORDER BY id"_qs),
              (QStringList{u"d5:0::3"_qs, u"b7:1:e7b7:0"_qs, u"a3:1::0"_qs}));
    EXPECT_EQ(column(db, u"SELECT attempts || '/' || misses FROM puzzles"_qs),
              QStringList{u"3/1"_qs});
}

TEST(PracticeHistory, APlaceThatCannotBeWrittenIsReportedOnceAndRecordsNothing)
{
    QTemporaryDir dir;
    const QString aFile = QDir(dir.path()).filePath(u"not-a-folder"_qs);
    writeAll(aFile, "x");
    const QString readOnly = QDir(dir.path()).filePath(u"read-only"_qs);
    ASSERT_TRUE(QDir().mkpath(readOnly));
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
        if (c.folder == readOnly && QFileInfo(readOnly).isWritable())
            continue; // an administrator writes anyway; a full disk stops them (below)
        Store store;
        store.reopen(c.folder);
        store.click(true);
        store.click(false);
        store.history->scoresReset(QStringLiteral("pieces2"));
        ASSERT_EQ(store.reports.size(), 1);
        EXPECT_TRUE(store.reports[0].contains(QDir::toNativeSeparators(c.folder)))
            << store.reports[0].toStdString();
        EXPECT_FALSE(store.history->open());
        EXPECT_FALSE(QFile::exists(QDir(c.folder).filePath(PracticeHistory::fileName())));
    }
    QFile::setPermissions(readOnly, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
}

TEST(PracticeHistory, AWriteThatFailsAfterOpeningIsReportedOnceAndKeepsWhatWasRecorded)
{
    Store store;
    store.click(true);
    ASSERT_TRUE(store.history->open());
    {
        // The log is where the next commit goes; it may not grow, as on a full disk.
        FileSizeLimit full(store.file() + u"-wal");
        ASSERT_TRUE(full.applied());
        store.click(false);
        store.history->scoresReset(QStringLiteral("pieces2"));
        store.click(true);
        EXPECT_FALSE(store.history->open()) << "off for the rest of the run";
    }
    ASSERT_EQ(store.reports.size(), 1) << store.reports.join(u"\n"_qs).toStdString();
    EXPECT_TRUE(store.reports[0].contains(QDir::toNativeSeparators(store.file())))
        << store.reports[0].toStdString();
    EXPECT_TRUE(store.reports[0].contains(u"goes on without"_qs));

    // A failed write is no damage: the file is neither set aside nor changed, and the
    // next run goes on from the attempt recorded before.
    store.reopen();
    store.click(true);
    EXPECT_EQ(store.reports.size(), 1);
    EXPECT_TRUE(QDir(store.dir.path()).entryList({u"*damaged*"_qs}).isEmpty());
    EXPECT_EQ(column(store.history->database(), u"SELECT hit FROM attempts ORDER BY id"_qs),
              (QStringList{u"1"_qs, u"1"_qs}));
    EXPECT_EQ(column(store.history->database(), u"SELECT COUNT(*) FROM events"_qs),
              QStringList{u"0"_qs});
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
    const QString keptAs = u"ploverly-history.damaged-20260310-183000.sqlite"_qs;
    EXPECT_TRUE(store.reports[0].contains(keptAs)) << store.reports[0].toStdString();
    EXPECT_EQ(readAll(QDir(store.dir.path()).filePath(keptAs)), damaged);
    EXPECT_EQ(column(store.history->database(), u"SELECT hit FROM attempts ORDER BY id"_qs),
              (QStringList{u"1"_qs, u"0"_qs}));

    // Damaged again on the same second: the first one kept is not overwritten.
    store.history.reset();
    writeAll(store.file(), damaged + "again");
    store.reopen();
    store.click(true);
    EXPECT_EQ(readAll(QDir(store.dir.path()).filePath(keptAs)), damaged);
    EXPECT_EQ(readAll(QDir(store.dir.path())
                          .filePath(u"ploverly-history.damaged-20260310-183000-2.sqlite"_qs)),
              damaged + "again");
}

TEST(PracticeHistory, AFileOfANewerSchemaIsLeftAlone)
{
    Store store;
    store.click(true);
    QSqlQuery(store.history->database()).exec(QStringLiteral("PRAGMA user_version = 99"));
    store.history.reset();
    const QByteArray before = readAll(store.file());

    store.reopen();
    store.click(false);
    ASSERT_EQ(store.reports.size(), 1);
    EXPECT_TRUE(store.reports[0].contains(u"newer"_qs)) << store.reports[0].toStdString();
    store.history.reset();
    EXPECT_EQ(readAll(store.file()), before);
}

// A file as the first schema wrote it: no sessions yet.
void writeFirstSchema(const QString &path)
{
    QSqlDatabase db = QSqlDatabase::addDatabase(u"QSQLITE"_qs, u"first-schema"_qs);
    db.setDatabaseName(path);
    ASSERT_TRUE(db.open());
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
    const QString now = QString::number(store.now.toMSecsSinceEpoch());
    // Each day before sessions were recorded is one session, from its first attempt; no
    // click before then found another move or was a hint.
    EXPECT_EQ(column(db, u"SELECT id || ':' || square || ':' || session || ':' || alternative"
                         " || ':' || hint_level FROM attempts ORDER BY id"_qs),
              (QStringList{u"1:a1:5000::0"_qs, u"2:b2:5000::0"_qs, u"3:c3:9000::0"_qs,
                           u"4:c5:"_qs + now + u"::0"_qs}));
    EXPECT_EQ(column(db, u"SELECT id || ':' || session FROM events ORDER BY id"_qs),
              (QStringList{u"1:5000"_qs, u"2:9500"_qs}));
    // The running totals start from the migrated records and go on with the new ones.
    EXPECT_EQ(
        column(db, u"SELECT book_file || ' ' || day || ' ' || attempts || '/' || hits"
                   " || ' ' || first_clicks || ' ' || IFNULL(first_click_median, '-')"
                   " FROM day_totals ORDER BY book_file, day"_qs),
        (QStringList{u"pieces1 2026-03-01 2/1 1 900.0"_qs, u"pieces1 2026-03-02 1/1 1 700.0"_qs,
                     u"pieces2 2026-03-10 1/1 0 -"_qs}));
    EXPECT_EQ(
        column(db, u"SELECT session || ' ' || start_ms || ' ' || attempts || '/' || hits"
                   " FROM session_totals ORDER BY book_file, session"_qs),
        (QStringList{u"5000 5000 2/1"_qs, u"9000 9000 1/1"_qs, now + u' ' + now + u" 1/1"_qs}));
    EXPECT_EQ(column(db, u"SELECT book || '.' || puzzle || ' ' || attempts || '/' || misses"
                         " FROM puzzle_totals WHERE book_file = 'pieces1' ORDER BY day"_qs),
              (QStringList{u"1.1 2/1"_qs, u"1.2 1/0"_qs}));
    EXPECT_EQ(column(db, u"SELECT book || '.' || puzzle || ' ' || attempts || '/' || misses"
                         " || ' ' || move FROM puzzles ORDER BY book_file, book, puzzle"_qs),
              (QStringList{u"1.1 2/1 0"_qs, u"1.2 1/0 0"_qs, u"3.7 1/0 4"_qs}));
}

} // namespace
