// SPDX-License-Identifier: GPL-3.0-or-later
// What the game reports to the practice log, and that play goes on whatever the history
// file does.
#include "book/puzzlekey.h"
#include "game/gametable.h"
#include "game/matepuzzles.h"
#include "history/practicehistory.h"
#include "history/practicelog.h"
#include "historyfixture.h"

#include <QDir>
#include <QFile>
#include <QScopeGuard>
#include <QStorageInfo>
#include <gtest/gtest.h>
#include <sys/mount.h>
#include <unistd.h>

using namespace plv;
using namespace plv::test;

namespace {

struct RecordingLog : PracticeLog
{
    std::vector<PracticeAttempt> attempts;
    QStringList events;

    void attemptJudged(const PracticeAttempt &attempt) override { attempts.push_back(attempt); }
    void hintRaised(int level) override { events << QStringLiteral("hint %1").arg(level); }
    void scoresReset(const QString &bookFile) override { events << u"reset "_qs + bookFile; }
    void bookChanged(const QString &bookFile, int book) override
    {
        events << QStringLiteral("book %1 %2").arg(bookFile).arg(book);
    }
};

struct RecordedGame : GameTable
{
    RecordingLog log;
    RecordedGame()
    {
        game.setPracticeLog(&log);
        state.pauseTime = 0.0125f;
        state.chessSet = u"Vistaglen"_qs;
    }
};

QString withPiece(QString position, const char *square, QChar piece)
{
    position[8 * (square[1] - '1') + (square[0] - 'a')] = piece;
    return position;
}

TEST(Recording, AMissAndAHitWithTheirPositionSquareAndTime)
{
    RecordedGame t;
    t.start(scoredBook(1, "xxxxxxxxxx") + scoredBook(2, "x"));
    const QString start = shortPuzzle(1, 1).position;

    t.platform.advance(2.5);
    t.click("a3"); // wrong: the game then plays e4 and black's e5 itself
    t.platform.advance(1.25);
    t.click("h5");
    t.game.handleBoardClick(300, 300); // on to the next puzzle: no attempt
    t.platform.advance(0.75);
    t.click("e2"); // the piece that should move

    ASSERT_EQ(t.log.attempts.size(), 3u);
    const PracticeAttempt &miss = t.log.attempts[0];
    EXPECT_EQ(miss.bookFile, u"pieces1");
    EXPECT_EQ(std::tuple(miss.book, miss.puzzle, miss.move, miss.hit), std::tuple(1, 1, 0, false));
    EXPECT_EQ(miss.position, start);
    EXPECT_EQ(miss.square, u"a3");
    EXPECT_EQ(miss.millis, 2500);
    EXPECT_FLOAT_EQ(float(miss.speed), 0.0125f);
    EXPECT_EQ(miss.pieceSet, u"Vistaglen");

    const PracticeAttempt &hit = t.log.attempts[1];
    EXPECT_EQ(std::tuple(hit.book, hit.puzzle, hit.move, hit.hit), std::tuple(1, 1, 2, true));
    EXPECT_EQ(hit.position,
              withPiece(withPiece(withPiece(withPiece(start, "e2", u'*'), "e4", u'p'), "e7", u'*'),
                        "e5", u'P'));
    EXPECT_EQ(hit.square, u"h5");
    EXPECT_EQ(hit.millis, 1250) << "timed from the end of black's reply";

    const PracticeAttempt &next = t.log.attempts[2];
    EXPECT_EQ(std::tuple(next.puzzle, next.move, next.hit, next.millis),
              std::tuple(2, 0, true, qint64(750)));

    // The puzzle's key, and whether the click ended its line: what a review is made of.
    const BookRecord record = shortPuzzle(1, 1);
    EXPECT_EQ(miss.puzzleKey, puzzleKey(record.position, record.moves));
    EXPECT_NE(miss.puzzleKey, 0u);
    EXPECT_EQ(hit.puzzleKey, miss.puzzleKey);
    EXPECT_EQ(std::tuple(miss.lineEnded, hit.lineEnded, next.lineEnded),
              std::tuple(false, true, false));
    EXPECT_TRUE(t.log.events.isEmpty());
}

TEST(Recording, OtherWinsWithTheirMoveAndHintsWithTheirLevel)
{
    RecordedGame t;
    t.start({twoMatesInTwo(), twoMatesInOne({"5424", "0"}, 2)});
    t.platform.advance(2.0);
    t.click("b7"); // Rb7 mates as fast as the line: no miss
    t.platform.advance(1.0);
    t.game.giveHint();
    t.game.giveHint();
    t.game.giveHint(); // plays Re3 and black's Ka5
    t.click("a3");
    t.game.handleBoardClick(300, 300);
    t.click("f3"); // Qf3 mates at once, as the line's Qd2 does

    ASSERT_EQ(t.log.attempts.size(), 4u);
    const auto summary = [](const PracticeAttempt &a) {
        return std::tuple(a.puzzle, a.move, a.square, a.hit, a.alternative, a.hintLevel);
    };
    EXPECT_EQ(summary(t.log.attempts[0]), std::tuple(1, 0, u"b7"_qs, true, u"e7b7"_qs, 0));
    EXPECT_EQ(t.log.attempts[0].millis, 2000);
    // The hint names the piece it showed, timed like a click.
    EXPECT_EQ(summary(t.log.attempts[1]), std::tuple(1, 0, u"e7"_qs, false, QString(), 1));
    EXPECT_EQ(t.log.attempts[1].millis, 3000);
    EXPECT_EQ(summary(t.log.attempts[2]), std::tuple(1, 2, u"a3"_qs, true, QString(), 0));
    EXPECT_EQ(summary(t.log.attempts[3]), std::tuple(2, 0, u"f3"_qs, true, u"d5f3"_qs, 0));
    EXPECT_EQ(t.log.events, (QStringList{u"hint 2"_qs, u"hint 3"_qs}));
}

TEST(Recording, AMissTheRulesCouldNotJudgeInTimeIsSaidSo)
{
    RecordedGame t;
    t.start({twoMatesInTwo()});
    t.game.setOtherWinsJudge([](const GameState &state, GridSquare square) {
        return FairJudge::judge(state, square, 1);
    });
    t.click("b7"); // Rb7 mates as fast, but one node tells nothing
    ASSERT_EQ(t.log.attempts.size(), 1u);
    EXPECT_FALSE(t.log.attempts[0].hit);
    EXPECT_TRUE(t.log.attempts[0].undecided);
    EXPECT_EQ(t.state.missCount, 1);
}

TEST(Recording, ResetsAndBookChangesButNotRefusedOnes)
{
    RecordedGame t;
    t.start(scoredBook(1, "xxxxxxxxxx") + scoredBook(2, "xxxxxxxxxx"));

    t.platform.answers = {false};
    t.game.askToResetScores();
    EXPECT_TRUE(t.log.events.isEmpty()) << "a reset answered No";
    t.platform.answers = {true};
    t.game.askToResetScores();
    t.game.handleGridPress(2);
    t.game.playBookFile(u"pieces1"_qs);
    t.game.playBookFile(u"pieces2"_qs); // no such file: play stays where it was
    EXPECT_EQ(t.log.events,
              (QStringList{u"reset pieces1"_qs, u"book pieces1 2"_qs, u"book pieces1 1"_qs}));
    EXPECT_TRUE(t.log.attempts.empty());
}

// A game whose history lives in `folder` (by default beside its book files), reporting
// through the platform as the window does.
struct GameWithHistory : GameTable
{
    std::unique_ptr<PracticeHistory> history;

    explicit GameWithHistory(const QString &folder = {})
        : history(std::make_unique<PracticeHistory>(
              folder.isEmpty() ? dir.path() : folder,
              [this](const QString &text) { platform.showMessage(text); }))
    {
        game.setPracticeLog(history.get());
    }

    // A miss, the end of the line, and a clean solve of the next puzzle.
    void play()
    {
        start(scoredBook(1, "xxxxxxxxxx"));
        click("a3");
        click("h5");
        game.handleBoardClick(300, 300);
        solve();
    }
};

TEST(Recording, PlayGoesOnWhenTheHistoryCannotBeWritten)
{
    QTemporaryDir dir;
    const QString notAFolder = dir.filePath(u"history"_qs);
    QFile file(notAFolder);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.close();

    // One history never opens; the other opens, then finds no room left on the disk.
    for (const bool opens : {false, true}) {
        SCOPED_TRACE(opens ? "a nearly full disk" : "a file where the folder should be");
        GameWithHistory t(opens ? QString() : notAFolder);
        if (opens) {
            ASSERT_TRUE(t.history->open());
            t.history->setFreeSpace([](const QString &) { return qint64(4096); });
        }
        t.play();
        EXPECT_EQ(t.scoreOnDisk(0), 'X');
        EXPECT_EQ(t.scoreOnDisk(1), ' ');
        EXPECT_EQ(t.state.puzzleNumber, 3);
        ASSERT_EQ(t.platform.messages.size(), 1) << "said once, not at every click";
        EXPECT_TRUE(t.platform.messages[0].contains(opens ? u"nearly full"_qs : u"tries again"_qs))
            << t.platform.messages[0].toStdString();
    }
}

// A small file system of its own, mounted for the test's life; root only.
class SmallDisk
{
public:
    SmallDisk(const QString &path, int kilobytes) : m_path(QFile::encodeName(path))
    {
        QDir().mkpath(path);
        const QByteArray options = "size=" + QByteArray::number(kilobytes) + "k";
        m_mounted = ::mount("tmpfs", m_path.constData(), "tmpfs", 0, options.constData()) == 0;
    }
    ~SmallDisk()
    {
        if (m_mounted)
            ::umount2(m_path.constData(), MNT_DETACH);
    }
    SmallDisk(const SmallDisk &) = delete;
    SmallDisk &operator=(const SmallDisk &) = delete;

    bool mounted() const { return m_mounted; }

private:
    QByteArray m_path;
    bool m_mounted = false;
};

// On a disk that fills up while the user plays, the history stops before the books run
// short: every miss still reaches the book, the history says so once, and the room it
// leaves is never taken.
TEST(Recording, OnAFillingDiskTheHistoryStopsFirstAndEveryScoreIsSaved)
{
    if (::geteuid() != 0)
        GTEST_SKIP() << "mounting a small file system needs root";
    GameTable t;
    const QString small = t.dir.path() + u"/small";
    SmallDisk disk(small, 3072);
    if (!disk.mounted())
        GTEST_SKIP() << "tmpfs cannot be mounted here";
    ASSERT_TRUE(QDir::setCurrent(small));
    const auto restoreFolder = qScopeGuard([&t] { QDir::setCurrent(t.dir.path()); });
    // The score of the puzzle in play, as its book on the small disk holds it.
    const auto scoreInPlay = [&t] {
        QFile book(u"pieces1.txt"_qs);
        book.open(QIODevice::ReadOnly);
        return book.readAll().mid(4 + 650 * (t.state.puzzleNumber - 1) + 598, 1);
    };
    PracticeHistory history(small, [&t](const QString &text) { t.platform.showMessage(text); });
    t.game.setPracticeLog(&history);
    {
        QFile book(u"pieces1.txt"_qs);
        ASSERT_TRUE(book.open(QIODevice::WriteOnly));
        book.write(bookBytes(u"80"_qs, scoredBook(1, "xxxxxxxxxx")));
    }
    t.state.bookFile = u"pieces1"_qs;
    t.game.setUpGame();
    // What is left once the history exists: a little more than it leaves to the books.
    t.click("a3");
    ASSERT_TRUE(history.open());
    {
        QFile filler(u"filler"_qs);
        ASSERT_TRUE(filler.open(QIODevice::WriteOnly));
        const qint64 spare = QStorageInfo(small).bytesAvailable() - PracticeHistory::RoomForBooks -
                             PracticeHistory::LogSizeLimit - 48 * 1024;
        ASSERT_GT(spare, 0);
        const QByteArray block(64 * 1024, 'f');
        for (qint64 written = 0; written < spare; written += block.size())
            filler.write(block.left(int(std::min<qint64>(block.size(), spare - written))));
    }
    int puzzles = 0;
    for (; puzzles < 300 && t.platform.messages.isEmpty(); ++puzzles) {
        t.click("h5");
        t.game.handleBoardClick(300, 300);
        t.click("a3"); // a miss, written to the book at once
        ASSERT_EQ(scoreInPlay(), "X") << puzzles;
    }
    ASSERT_EQ(t.platform.messages.size(), 1) << "the history never stopped";
    EXPECT_TRUE(t.platform.messages[0].contains(u"nearly full"_qs))
        << t.platform.messages[0].toStdString();
    for (int more = 0; more < 20; ++more) {
        t.click("h5");
        t.game.handleBoardClick(300, 300);
        t.click("a3");
        ASSERT_EQ(scoreInPlay(), "X") << more;
    }
    EXPECT_EQ(t.platform.messages.size(), 1);
    EXPECT_GT(history.waitingCount(), 0);
    EXPECT_GE(QStorageInfo(small).bytesAvailable(), PracticeHistory::RoomForBooks);
    t.game.setPracticeLog(nullptr);
}

TEST(Recording, PlayGoesOnPastADamagedHistoryWhichIsKept)
{
    GameWithHistory t;
    const QByteArray damaged(4096, '\x5a');
    t.dir.write(PracticeHistory::fileName(), damaged);

    t.play();
    EXPECT_EQ(t.scoreOnDisk(0), 'X');
    EXPECT_EQ(t.state.puzzleNumber, 3);
    ASSERT_EQ(t.platform.messages.size(), 1) << t.platform.messages.join(u"\n"_qs).toStdString();
    EXPECT_TRUE(t.platform.messages[0].contains(u"damaged"_qs));
    const QStringList kept = QDir(t.dir.path()).entryList({u"ploverly-history.damaged-*"_qs});
    ASSERT_EQ(kept.size(), 1);
    EXPECT_EQ(t.dir.read(kept[0]), damaged);
    EXPECT_EQ(column(t.history->database(), u"SELECT hit FROM attempts ORDER BY id"_qs),
              (QStringList{u"0"_qs, u"1"_qs, u"1"_qs, u"1"_qs}));
}

// The short puzzle with another last move: another puzzle, with a key of its own.
BookRecord otherPuzzle(int book, int puzzle)
{
    BookRecord record = shortPuzzle(book, puzzle);
    record.moves = moveText({"2545", "7555", "1447", "0"});
    return record;
}

TEST(Reviews, PassAndFailAreTakenFromRealPlay)
{
    GameWithHistory t;
    QDateTime now = utc(3, 10, 9);
    t.history->setWallClock([&now] { return now; });
    // Puzzles 1 and 3 are one puzzle at two numbers; puzzle 2 is another.
    t.start({shortPuzzle(1, 1), otherPuzzle(1, 2), shortPuzzle(1, 3), otherPuzzle(1, 4)});
    const quint64 first = puzzleKey(shortPuzzle(1, 1).position, shortPuzzle(1, 1).moves);
    const quint64 other = puzzleKey(otherPuzzle(1, 2).position, otherPuzzle(1, 2).moves);

    t.solve(); // every move at the first click: a pass
    t.click("e4");
    t.click("h5"); // the last move missed: a fail
    t.game.handleBoardClick(300, 300);
    t.click("a3"); // the first puzzle again the same day, missed: an attempt, not a review
    t.click("h5");
    t.game.handleBoardClick(300, 300);
    t.click("e4");       // puzzle 4 (the second one again) left after one hit: no review
    now = utc(3, 11, 9); // the next day it is a review again
    t.click("g4");

    const auto reviews =
        column(t.history->database(), u"SELECT puzzle_key || ' ' || day || ' ' || pass"
                                      " FROM reviews ORDER BY id"_qs);
    const qint64 day = QDate(2026, 3, 10).toJulianDay();
    EXPECT_EQ(reviews, (QStringList{QStringLiteral("%1 %2 1").arg(qint64(first)).arg(day),
                                    QStringLiteral("%1 %2 0").arg(qint64(other)).arg(day),
                                    QStringLiteral("%1 %2 1").arg(qint64(other)).arg(day + 1)}));
    EXPECT_EQ(column(t.history->database(), u"SELECT COUNT(*) FROM attempts"_qs),
              QStringList{u"8"_qs});
}

TEST(PlayPuzzle, GoesStraightToTheChosenPuzzle)
{
    RecordedGame t;
    t.start(scoredBook(1, "xxxxxxxxxx") + scoredBook(2, "xxxxxxxxxx"));
    t.click("e4");
    t.click("h5"); // puzzle 1 is finished but not yet written
    t.game.playPuzzle(2, 7);
    EXPECT_EQ(t.scoreOnDisk(0), ' ') << "the finished puzzle is written as solved";
    EXPECT_EQ(std::tuple(t.state.bookNumber, t.state.puzzleNumber, t.state.moveNumber),
              std::tuple(qint16(2), qint16(7), qint16(0)));
    EXPECT_FALSE(t.state.puzzleOver);
    EXPECT_EQ(t.state.tryCount, 0);
    EXPECT_EQ(t.panel.gridCurrentRow, 2);
    EXPECT_EQ(t.panel.gridCurrentCol, 7);
    EXPECT_EQ(t.state.board[5][2], u'p');

    t.platform.advance(3.0);
    t.click("e4");
    ASSERT_EQ(t.log.attempts.size(), 3u);
    EXPECT_EQ(
        std::tuple(t.log.attempts[2].book, t.log.attempts[2].puzzle, t.log.attempts[2].millis),
        std::tuple(2, 7, qint64(3000)));
    EXPECT_EQ(t.scoreOnDisk(10 + 6), 'x');
}

TEST(PlayPuzzle, APuzzleTheBookDoesNotHaveKeepsPlayWhereItWas)
{
    RecordedGame t;
    t.start(scoredBook(1, "xxxxxxxxxx") + scoredBook(2, "xxx"));
    t.click("e4");
    t.game.playPuzzle(2, 8);
    ASSERT_EQ(t.platform.messages.size(), 1);
    EXPECT_TRUE(t.platform.messages[0].contains(u"no puzzle 8"_qs));
    EXPECT_EQ(std::tuple(t.state.bookNumber, t.state.puzzleNumber, t.state.moveNumber),
              std::tuple(qint16(1), qint16(1), qint16(2)));
    t.click("h5");
    EXPECT_TRUE(t.state.puzzleOver) << "the puzzle in play goes on";
}

} // namespace
