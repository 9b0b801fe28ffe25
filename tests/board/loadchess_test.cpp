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

// Tests that LoadChess fills the board from the position text of the current puzzle and cuts its
// move text into five-character entries. It should also redraw the board once, report status once
// and clear a finished puzzle's flags. Each test builds a Player whose load stores both texts in
// slot 1 and makes slot 1 current before calling LoadChess. NullHost does nothing except count
// SetStatus calls, so a test can check that exactly one was made.
struct NullHost : PlayHost
{
    void SetStatus() override { ++statusCalls; }
    void CountMiss() override {}
    void SetXStatus() override {}
    void ShowHits() override {}
    int statusCalls = 0;
};

struct Player
{
    GameState state;
    test::RecordingScreen screen;
    test::FakePlatform platform;
    NullHost host;
    // Declared last because it is built from references to state, screen, platform and host, and
    // members are built in declaration order.
    PuzzlePlayer player{state, screen, platform, host};

    void load(const QString &position, const QString &moves)
    {
        state.PuzzleNo = 1;
        state.PuzzlePosition[1] = position;
        state.PuzzleMoves[1] = moves;
        player.LoadChess();
    }
};

TEST(LoadChess, PlacesTheOpeningPosition)
{
    Player p;
    p.load(QStringLiteral("rkbqcbkrpppppppp********************************PPPPPPPPRKBQCBKR"),
           QString());
    // Character n of the position goes to file (n-1)%8+1, rank (n-1)/8+1. So character 5, 'c',
    // lands on file 5, rank 1, and character 60, 'Q', lands on file 4, rank 8.
    EXPECT_EQ(p.state.Board[1][1], u'r');
    EXPECT_EQ(p.state.Board[8][1], u'r');
    EXPECT_EQ(p.state.Board[5][1], u'c');
    EXPECT_EQ(p.state.Board[4][8], u'Q');
    EXPECT_EQ(p.state.Board[5][8], u'C');
    for (int file = 1; file <= 8; ++file) {
        for (int rank = 1; rank <= 8; ++rank)
            EXPECT_NE(p.state.Board[file][rank], u' ') << file << "," << rank;
    }
    EXPECT_EQ(p.screen.calls, QStringList{QStringLiteral("showCBoard")});
    EXPECT_EQ(p.host.statusCalls, 1);
}

TEST(LoadChess, CutsTheMoveTextIntoEntries)
{
    Player p;
    p.load(QString(64, u'*'), QStringLiteral("2524 7574 1151 0   "));
    // Entry k takes characters 5k-4 to 5k, padded with blanks. The 19-character text leaves only
    // "0" and three blanks for entry 4, so a fourth blank is added.
    EXPECT_EQ(p.state.MoveList[1], u"2524 ");
    EXPECT_EQ(p.state.MoveList[3], u"1151 ");
    EXPECT_EQ(p.state.MoveList[4], u"0    ");
    for (int i = 5; i <= 150; ++i)
        EXPECT_EQ(p.state.MoveList[i], u"     ") << i;
}

TEST(LoadChess, LastSlotsOfTheMoveText)
{
    Player p;
    QString moves(512, u' ');
    moves.replace(505, 4, QStringLiteral("1234"));
    moves.replace(510, 2, QStringLiteral("56"));
    p.load(QString(64, u'*'), moves);
    // Entry 102 covers characters 506 to 510, and entry 103 starts at 511. A 512-character text
    // therefore gives entry 103 only two characters.
    EXPECT_EQ(p.state.MoveList[102], u"1234 ");
    EXPECT_EQ(p.state.MoveList[103], u"56   "); // only characters 511 and 512
    EXPECT_EQ(p.state.MoveList[104], u"     ");
}

TEST(LoadChess, ShortPositionLeavesBlankCells)
{
    Player p;
    p.load(QString(63, u'*'), QString());
    EXPECT_EQ(p.state.Board[7][8], u'*');
    EXPECT_EQ(p.state.Board[8][8], u' ');
}

TEST(LoadChess, StartsAFinishedPuzzleAfresh)
{
    Player p;
    p.state.PuzzleOver = true;
    p.state.AnswerShown = true;
    p.state.MoveNo = 5;
    p.load(test::PositionText({{"e2", 'p'}}), test::MoveText({"2524", "0"}));
    EXPECT_FALSE(p.state.PuzzleOver);
    EXPECT_FALSE(p.state.AnswerShown);
    EXPECT_EQ(p.state.MoveNo, 0);
}

} // namespace
