// SPDX-License-Identifier: GPL-3.0-or-later
#include "gametable.h"

#include <gtest/gtest.h>

using namespace plv;
using plv::test::GameTable;

namespace {

TEST(BoardClick, APuzzlePlayedRight)
{
    GameTable t;
    t.start(test::Book(1, "xxxxxxxxxx"));
    const QByteArray before = t.book();

    t.click("e4");
    EXPECT_EQ(t.state.MoveNo, 2);
    EXPECT_EQ(t.state.TryCount, 1);
    EXPECT_EQ(t.panel.lblHit.caption, u"1");
    EXPECT_EQ(t.panel.lblCount.caption, u" 1/1");
    EXPECT_EQ(t.panel.lblStatus.caption, u"Go");
    EXPECT_EQ(t.screen.moves(), (QStringList{QStringLiteral("movePiece 5,7 5,5 p"),
                                             QStringLiteral("movePiece 5,2 5,4 P")}));

    t.click("d1"); // the piece that should move counts like its target square
    EXPECT_TRUE(t.state.PuzzleOver);
    EXPECT_EQ(t.screen.calls.filter(QStringLiteral("drawBox")),
              QStringList{QStringLiteral("drawBox 8,4")});
    EXPECT_EQ(t.book(), before) << "nothing is written before the puzzle is left";

    t.game.BoardMouseDown(300, 5); // anywhere on the board, not counted
    QByteArray expected = before;
    expected[4 + 598] = ' ';
    EXPECT_EQ(t.book(), expected);
    EXPECT_EQ(t.state.PuzzleNo, 2);
    EXPECT_EQ(t.state.TryCount, 0);
    EXPECT_EQ(t.panel.lblHit.caption, u"0");
    EXPECT_EQ(t.panel.lblStatus.caption, u"Go");
    EXPECT_EQ(t.panel.grid[1][1], u" ");
    EXPECT_EQ(t.panel.gridCurrentCol, 2);
    EXPECT_EQ(t.state.Board[5][2], u'p') << "the next puzzle starts from its position";
}

TEST(BoardClick, AWrongClickIsRecordedBeforeAnythingMoves)
{
    GameTable t;
    t.start(test::Book(1, "xxxxxxxxxx"));
    std::vector<char> scoreAtMove;
    t.screen.onMovePiece = [&] { scoreAtMove.push_back(t.scoreOnDisk(0)); };

    t.click("a3");
    EXPECT_EQ(t.state.TryCount, 1);
    EXPECT_EQ(t.state.MissCount, 1);
    ASSERT_FALSE(scoreAtMove.empty());
    EXPECT_EQ(scoreAtMove.front(), 'X');
    EXPECT_EQ(t.screen.moves(), (QStringList{QStringLiteral("movePiece 5,7 5,5 p"),
                                             QStringLiteral("movePiece 5,2 5,4 P")}));
    EXPECT_EQ(t.state.MoveNo, 2);
    EXPECT_EQ(t.panel.lblStatus, (LabelText{QStringLiteral("Miss"), LightRed}));
    EXPECT_EQ(t.panel.lblCount.caption, u" 0/1");

    t.click("h5");
    EXPECT_TRUE(t.state.PuzzleOver);
    EXPECT_EQ(t.panel.lblStatus.caption, u"Miss") << "1 hit in 2 is below the target of 80";
    t.game.BoardMouseDown(5, 5);
    EXPECT_EQ(t.scoreOnDisk(0), 'X') << "a missed puzzle stays missed";
    EXPECT_EQ(t.state.PuzzleNo, 2);
}

TEST(BoardClick, ClicksOffTheSquaresAreNotCounted)
{
    GameTable t;
    t.start(test::Book(1, "xxxxxxxxxx"));
    for (const auto &[x, y] : {std::pair{25.0, 30.0}, {30.0, 200.0}, {1.0, 1.0}})
        t.game.BoardMouseDown(x, y);
    EXPECT_EQ(t.state.TryCount, 0);
    EXPECT_TRUE(t.screen.moves().isEmpty());
}

TEST(BoardClick, AClickWhileAnotherIsHandledIsIgnored)
{
    GameTable t;
    t.start(test::Book(1, "xxxxxxxxxx"));
    // Queued clicks run inside the first click's event processing: during white's move,
    // between the moves (no animation flag set) and during black's move.
    t.screen.onMovePiece = [&] { t.platform.post([&] { t.click("h5"); }); };
    t.platform.post([&] { t.click("h5"); });
    t.click("e4");
    EXPECT_EQ(t.state.TryCount, 1);
    EXPECT_EQ(t.state.MoveNo, 2);
    EXPECT_FALSE(t.state.PuzzleOver);
}

TEST(BoardClick, TheMoveAfterAMissedPuzzleIsPlayedOnce)
{
    GameTable t;
    t.start(test::Book(1, "xxxxxxxxxx"));
    t.click("a3");
    t.click("h5");
    t.game.BoardMouseDown(5, 5);
    t.screen.calls.clear();
    t.click("e2");
    EXPECT_EQ(t.screen.moves().size(), 2);
    EXPECT_EQ(t.state.MissCount, 0);
}

TEST(SpeedCalibration, StoresThePauseOfTheFirstSlowEnoughTestMove)
{
    GameTable t;
    // The test move shows 16 frames, each followed by one pause.
    t.screen.onMovePiece = [&] { t.platform.advance(16 * double(t.state.Pausetime)); };
    t.game.SetGameSpeed();
    ASSERT_EQ(t.savedSpeeds.size(), 1u);
    const float pause = t.savedSpeeds.front();
    EXPECT_EQ(pause, t.state.Pausetime);
    EXPECT_GE(16 * pause, 0.5f);
    EXPECT_LT(16 * (pause - 0.0005f), 0.5f);
    EXPECT_EQ(t.screen.calls.front(), u"bSay Setting piece move speed...");
    EXPECT_EQ(t.screen.moves().first(), u"movePiece 1,1 8,1 r");
}

TEST(SpeedCalibration, AMachineTooFastForTheThresholdKeepsTheDefault)
{
    GameTable t;
    t.game.SetGameSpeed();
    EXPECT_TRUE(t.savedSpeeds.empty());
    EXPECT_EQ(t.state.Pausetime, 0.001f);
    EXPECT_EQ(t.screen.moves().size(), 1001);
}

TEST(SpeedCalibration, AFirstSlowMoveStoresTheStartingPause)
{
    GameTable t;
    t.screen.onMovePiece = [&] { t.platform.advance(0.6); };
    t.game.SetGameSpeed();
    EXPECT_EQ(t.savedSpeeds, std::vector<float>{0.0001f});
}

} // namespace
