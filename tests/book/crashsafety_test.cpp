// SPDX-License-Identifier: GPL-3.0-or-later
#include "book/bookfile.h"
#include "booktext.h"

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>
#include <chrono>
#include <csignal>
#include <gtest/gtest.h>
#include <memory>
#include <random>
#include <set>

using namespace plv;
using plv::test::bookText;
using plv::test::RecordText;

namespace {

// A full-size book: 301 records, books 1 to 5 over and over, so that each puzzle has six
// or seven records. The records of puzzle 1 of book 1 have the score `first`, all others
// are open.
QByteArray fullBook(char first)
{
    std::vector<RecordText> records;
    for (int i = 0; i < 301; ++i) {
        const int book = i / 10 % 5 + 1;
        const int puzzle = i % 10 + 1;
        records.push_back({.book = QByteArray::number(book),
                           .puzzle = QByteArray::number(puzzle),
                           .score = book == 1 && puzzle == 1 ? first : 'x'});
    }
    return bookText("80", records);
}

QByteArray readLine(QProcess &process)
{
    while (!process.canReadLine()) {
        if (!process.waitForReadyRead(10000))
            return {};
    }
    return process.readLine().trimmed();
}

// A writer saving scores is killed with SIGKILL at arbitrary points of its saves, 200
// times. Whatever the moment, the file must be whole: the version before the interrupted
// save or the one after it. This is the one test that reads the real clock: only a real
// process killed at a real moment shows that a save is never half done.
TEST(CrashSafety, KilledWriterLeavesAWholeFile)
{
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const QString path = dir.filePath(QStringLiteral("pieces1.txt"));
    const QByteArray solved = fullBook(' ');
    const QByteArray missed = fullBook('X');
    {
        QFile file(path);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        ASSERT_EQ(file.write(solved), solved.size());
    }

    QProcess helper;
    helper.setWorkingDirectory(dir.path());
    helper.start(QStringLiteral(BOOK_CRASH_WRITER), {QStringLiteral("pieces1")});
    ASSERT_EQ(readLine(helper), "ready") << helper.readAllStandardError().constData();

    std::mt19937 random(20240615);
    // A save of this file takes a few milliseconds; the kill lands anywhere in the first
    // few saves of the writer. On a slow or busy machine no save may end that soon, so the
    // span grows until kills have landed both before and after a save; a test whose kills
    // all come before the first save ends would pass with a writer that never writes.
    int longestWait = 6000;
    std::set<char> outcomes;
    for (int run = 0; run < 200 || (outcomes.size() < 2 && run < 2000); ++run) {
        if (run % 100 == 99 && outcomes.size() < 2)
            longestWait *= 2;
        std::uniform_int_distribution<int> microseconds(0, longestWait);
        helper.write("go\n");
        bool numeric = false;
        const pid_t writer = readLine(helper).toInt(&numeric);
        ASSERT_TRUE(numeric && writer > 0) << helper.readAllStandardError().constData();
        const auto until =
            std::chrono::steady_clock::now() + std::chrono::microseconds(microseconds(random));
        while (std::chrono::steady_clock::now() < until) {
        }
        ASSERT_EQ(::kill(writer, SIGKILL), 0);
        helper.write("reap\n");
        ASSERT_EQ(readLine(helper), "reaped") << helper.readAllStandardError().constData();

        QFile file(path);
        ASSERT_TRUE(file.open(QIODevice::ReadOnly)) << "run " << run;
        const QByteArray now = file.readAll();
        ASSERT_TRUE(now == solved || now == missed)
            << "run " << run << ": " << now.size() << " bytes";
        outcomes.insert(now == solved ? ' ' : 'X');
    }
    helper.closeWriteChannel();
    ASSERT_TRUE(helper.waitForFinished(10000));

    // Both versions the file can be left in load as the trainer loads them.
    for (const QByteArray &version : {solved, missed}) {
        QFile file(path);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        ASSERT_EQ(file.write(version), version.size());
        file.close();
        auto state = std::make_unique<GameState>();
        state->bookPath = path;
        loadScoreTable(*state);
        EXPECT_EQ(state->recordCount, 301);
    }
    // The file was found as it was before a save and as a save left it.
    EXPECT_EQ(outcomes, (std::set<char>{' ', 'X'}));
}

} // namespace
