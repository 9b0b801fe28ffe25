// SPDX-License-Identifier: GPL-3.0-or-later
// What the game reports to the practice log, and that play goes on whatever the history
// file does.
#include "game/gametable.h"
#include "game/matepuzzles.h"
#include "history/practicehistory.h"
#include "history/practicelog.h"
#include "historyfixture.h"

#include <QDir>
#include <QFile>
#include <gtest/gtest.h>
#include <optional>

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

    // One history never opens; the other opens, then every commit fails as on a full disk.
    for (const bool opens : {false, true}) {
        SCOPED_TRACE(opens ? "a full disk" : "a file where the folder should be");
        GameWithHistory t(opens ? QString() : notAFolder);
        std::optional<FileSizeLimit> full;
        if (opens) {
            ASSERT_TRUE(t.history->open());
            full.emplace(t.history->filePath() + u"-wal");
            ASSERT_TRUE(full->applied());
        }
        t.play();
        EXPECT_EQ(t.scoreOnDisk(0), 'X');
        EXPECT_EQ(t.scoreOnDisk(1), ' ');
        EXPECT_EQ(t.state.puzzleNumber, 3);
        ASSERT_EQ(t.platform.messages.size(), 1) << "said once, not at every click";
        EXPECT_TRUE(t.platform.messages[0].contains(u"goes on without"_qs));
    }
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
