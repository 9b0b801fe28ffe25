// SPDX-License-Identifier: GPL-3.0-or-later
#include "board/playhost.h"
#include "board/puzzleplayer.h"
#include "common/gamestate.h"
#include "support/fakeplatform.h"
#include "support/puzzletext.h"
#include "support/recordingscreen.h"

#include <gtest/gtest.h>

using namespace plv;

namespace {

// Tests that loadPuzzle fills the board from the position text of the current puzzle and cuts its
// move text into five-character entries. It should also redraw the board once, report status once
// and clear a finished puzzle's flags. Each test builds a Player whose load stores both texts in
// slot 1 and makes slot 1 current before calling loadPuzzle. NullHost ignores every call except
// showStatus, which it counts so a test can check that exactly one was made.
struct NullHost : PlayHost
{
    void showStatus() override { ++statusCalls; }
    void countMiss() override {}
    void recordMiss() override {}
    void recordHit(bool) override {}
    void showHits() override {}
    int statusCalls = 0;
};

struct Player
{
    GameState state;
    test::RecordingScreen screen;
    test::FakePlatform platform;
    NullHost host;
    // Must stay after state, screen, platform and host, since it holds references to them and
    // members are constructed in declaration order.
    PuzzlePlayer player{state, screen, platform, host};

    void load(const QString &position, const QString &moves)
    {
        state.puzzleNumber = 1;
        state.puzzlePositions[1] = position;
        state.puzzleMoves[1] = moves;
        player.loadPuzzle();
    }
};

TEST(LoadPuzzle, PlacesTheOpeningPosition)
{
    Player p;
    p.load(QStringLiteral("rkbqcbkrpppppppp********************************PPPPPPPPRKBQCBKR"),
           QString());
    // Character n of the position goes to file (n-1)%8+1, rank (n-1)/8+1. For example, character
    // 61, 'C', lands on file 5, rank 8.
    EXPECT_EQ(p.state.board[1][1], u'r');
    EXPECT_EQ(p.state.board[8][1], u'r');
    EXPECT_EQ(p.state.board[5][1], u'c');
    EXPECT_EQ(p.state.board[4][8], u'Q');
    EXPECT_EQ(p.state.board[5][8], u'C');
    for (int file = 1; file <= 8; ++file) {
        for (int rank = 1; rank <= 8; ++rank)
            EXPECT_NE(p.state.board[file][rank], u' ') << file << "," << rank;
    }
    EXPECT_EQ(p.screen.calls, QStringList{QStringLiteral("showBoard")});
    EXPECT_EQ(p.host.statusCalls, 1);
}

TEST(LoadPuzzle, CutsTheMoveTextIntoEntries)
{
    Player p;
    p.load(QString(64, u'*'), QStringLiteral("2524 7574 1151 0   "));
    // Entry k is characters 5k-4 to 5k, padded to five. Entry 3 here is characters 11 to 15, "1151
    // ".
    EXPECT_EQ(p.state.moveList[1], u"2524 ");
    EXPECT_EQ(p.state.moveList[3], u"1151 ");
    EXPECT_EQ(p.state.moveList[4], u"0    ");
    for (int i = 5; i <= 150; ++i)
        EXPECT_EQ(p.state.moveList[i], u"     ") << i;
}

TEST(LoadPuzzle, LastSlotsOfTheMoveText)
{
    Player p;
    QString moves(512, u' ');
    moves.replace(505, 4, QStringLiteral("1234"));
    moves.replace(510, 2, QStringLiteral("56"));
    p.load(QString(64, u'*'), moves);
    EXPECT_EQ(p.state.moveList[102], u"1234 ");
    EXPECT_EQ(p.state.moveList[103], u"56   "); // only characters 511 and 512
    EXPECT_EQ(p.state.moveList[104], u"     ");
}

TEST(LoadPuzzle, ShortPositionLeavesBlankCells)
{
    Player p;
    p.load(QString(63, u'*'), QString());
    // Character 63 fills file 7 of rank 8. The text has no character 64, so file 8 of rank 8 keeps
    // a blank.
    EXPECT_EQ(p.state.board[7][8], u'*');
    EXPECT_EQ(p.state.board[8][8], u' ');
}

TEST(LoadPuzzle, StartsAFinishedPuzzleAfresh)
{
    Player p;
    p.state.puzzleOver = true;
    p.state.answerShown = true;
    p.state.moveNumber = 5;
    p.load(test::positionText({{"e2", 'p'}}), test::moveText({"2524", "0"}));
    EXPECT_FALSE(p.state.puzzleOver);
    EXPECT_FALSE(p.state.answerShown);
    EXPECT_EQ(p.state.moveNumber, 0);
}

} // namespace
