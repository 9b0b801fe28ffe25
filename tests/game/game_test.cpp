// SPDX-License-Identifier: GPL-3.0-or-later
#include "game/speedcalibration.h"
#include "gametable.h"
#include "settings/speednumbers.h"

#include <cmath>
#include <gtest/gtest.h>
#include <optional>

using namespace plv;
using plv::test::GameTable;

namespace {

TEST(BoardClick, APuzzlePlayedRight)
{
    GameTable t;
    t.start(test::scoredBook(1, "xxxxxxxxxx"));
    const QByteArray before = t.book();

    // Pixel 109,109 is the middle of e4, column 5 and top-down row 5. The right answer plays
    // white's move and black's reply together, so the move number is 2 and the counters read one
    // hit in one try.
    t.click("e4");
    EXPECT_EQ(t.state.moveNumber, 2);
    EXPECT_EQ(t.state.tryCount, 1);
    EXPECT_EQ(t.panel.hitLabel.caption, u"1");
    EXPECT_EQ(t.panel.countLabel.caption, u" 1/1");
    EXPECT_EQ(t.panel.statusLabel.caption, u"Go");
    // Screen moves give the column and then the row counted from the top, so e2 is 5,7 and e7 is
    // 5,2. In this fixture the lowercase p is the white pawn.
    EXPECT_EQ(t.screen.moves(), (QStringList{QStringLiteral("movePiece 5,7 5,5 p"),
                                             QStringLiteral("movePiece 5,2 5,4 P")}));

    t.click("d1"); // the piece that should move counts like its target square
    EXPECT_TRUE(t.state.puzzleOver);
    // Finishing the line frames h5, which is column 8 and top-down row 4.
    EXPECT_EQ(t.screen.calls.filter(QStringLiteral("drawBox")),
              QStringList{QStringLiteral("drawBox 8,4")});
    EXPECT_EQ(t.book(), before) << "nothing is written before the puzzle is left";

    // Pixel 300,5 lies past eight columns of 24 pixels. Once a puzzle is over, any click leaves it
    // and starts the next one.
    t.game.handleBoardClick(300, 5); // anywhere on the board, not counted
    QByteArray expected = before;
    // Record 0's score character is at byte 4 + 598. A cleanly solved x is turned into a blank.
    expected[4 + 598] = ' ';
    EXPECT_EQ(t.book(), expected);
    EXPECT_EQ(t.state.puzzleNumber, 2);
    EXPECT_EQ(t.state.tryCount, 0);
    EXPECT_EQ(t.panel.hitLabel.caption, u"0");
    EXPECT_EQ(t.panel.statusLabel.caption, u"Go");
    // The score grid cell for puzzle 1 is blanked too, and the current column moves on to puzzle
    // 2.
    EXPECT_EQ(t.panel.grid[1][1], u" ");
    EXPECT_EQ(t.panel.gridCurrentCol, 2);
    // The board is indexed by file and then rank, so [5][2] is e2, which holds its white pawn
    // again.
    EXPECT_EQ(t.state.board[5][2], u'p') << "the next puzzle starts from its position";
}

TEST(BoardClick, AWrongClickIsRecordedBeforeAnythingMoves)
{
    GameTable t;
    t.start(test::scoredBook(1, "xxxxxxxxxx"));
    std::vector<char> scoreAtMove;
    // Each animation reads the score on disk, so the first entry shows what was written before any
    // piece moved.
    t.screen.onMovePiece = [&] { scoreAtMove.push_back(t.scoreOnDisk(0)); };

    // a3 is wrong. It still counts as a try and a miss, and the right move and black's reply are
    // played for the user.
    t.click("a3");
    EXPECT_EQ(t.state.tryCount, 1);
    EXPECT_EQ(t.state.missCount, 1);
    ASSERT_FALSE(scoreAtMove.empty());
    EXPECT_EQ(scoreAtMove.front(), 'X');
    EXPECT_EQ(t.screen.moves(), (QStringList{QStringLiteral("movePiece 5,7 5,5 p"),
                                             QStringLiteral("movePiece 5,2 5,4 P")}));
    EXPECT_EQ(t.state.moveNumber, 2);
    EXPECT_EQ(t.panel.statusLabel, (LabelText{QStringLiteral("Miss"), LightRed}));
    EXPECT_EQ(t.panel.countLabel.caption, u" 0/1");
    // The miss is kept in screen terms: a3 is column 1, top-down row 6.
    EXPECT_EQ(std::pair(t.state.missColumn, t.state.missRow), std::pair(qint16(1), qint16(6)))
        << "the wrong square is kept for the rest of the line";

    t.click("h5");
    EXPECT_TRUE(t.state.puzzleOver);
    EXPECT_EQ(t.panel.statusLabel.caption, u"Miss") << "1 hit in 2 is below the target of 80";
    EXPECT_EQ(t.state.missColumn, 1) << "and when it is over";
    // Any click leaves the finished puzzle, and the uppercase X written at the miss stays as it
    // is.
    t.game.handleBoardClick(5, 5);
    EXPECT_EQ(t.scoreOnDisk(0), 'X') << "a missed puzzle stays missed";
    EXPECT_EQ(t.state.puzzleNumber, 2);
    // The kept wrong square is cleared for the next puzzle.
    EXPECT_EQ(std::pair(t.state.missColumn, t.state.missRow), std::pair(qint16(0), qint16(0)));
}

TEST(BoardClick, ClicksOffTheSquaresAreNotCounted)
{
    GameTable t;
    t.start(test::scoredBook(1, "xxxxxxxxxx"));
    // None of these points lands inside a square as the game measures squares. For example, 30,200
    // is below eight rows of 24 pixels. No try is counted and nothing is animated.
    for (const auto &[x, y] : {std::pair{25.0, 30.0}, {30.0, 200.0}, {1.0, 1.0}})
        t.game.handleBoardClick(x, y);
    EXPECT_EQ(t.state.tryCount, 0);
    EXPECT_TRUE(t.screen.moves().isEmpty());
}

TEST(BoardClick, AClickWhileAnotherIsHandledIsIgnored)
{
    GameTable t;
    t.start(test::scoredBook(1, "xxxxxxxxxx"));
    // Queued clicks run inside the first click's event processing: during white's move,
    // between the moves (no animation flag set) and during black's move.
    t.screen.onMovePiece = [&] { t.platform.post([&] { t.click("h5"); }); };
    // One h5 click is queued before e4 is handled, and each animation queues another. If any of
    // them were taken, h5 would end the line and raise tryCount to 2.
    t.platform.post([&] { t.click("h5"); });
    t.click("e4");
    // Only e4 counts: one try, one pair of moves, and the puzzle still open.
    EXPECT_EQ(t.state.tryCount, 1);
    EXPECT_EQ(t.state.moveNumber, 2);
    EXPECT_FALSE(t.state.puzzleOver);
}

TEST(BoardClick, TheMoveAfterAMissedPuzzleIsPlayedOnce)
{
    GameTable t;
    t.start(test::scoredBook(1, "xxxxxxxxxx"));
    t.click("a3");
    t.click("h5");
    // This leaves the missed first puzzle, whose score is X.
    t.game.handleBoardClick(5, 5);
    // The calls are cleared so the count below sees only the second puzzle.
    t.screen.calls.clear();
    // e2 holds the pawn that should move, so the click counts like e4. The white move and black's
    // reply must each appear once, and the miss count starts over for the new puzzle.
    t.click("e2");
    EXPECT_EQ(t.screen.moves().size(), 2);
    EXPECT_EQ(t.state.missCount, 0);
}

// A simulated machine: a test move takes `drawing` seconds to draw its 16 frames, plus
// one wait after each frame. A wait lasts the pause and `overshoot` more, rounded up to the
// event loop's `tick` when it has one.
struct Machine
{
    const char *name;
    double drawing;
    double overshoot;
    double tick;

    // For example, UsualDrawing at pause 0.0001 takes 0.03 + 16 × 0.0001 = 0.0316 s. With a 0.001
    // tick, the same pause waits a whole 0.001 per frame.
    double testMove(float pause) const
    {
        double wait = double(pause) + overshoot;
        // The 1e-9 stops a wait that is already a whole number of ticks, such as 0.002 / 0.001,
        // from being raised one more tick by rounding error.
        if (tick > 0)
            wait = std::ceil(wait / tick - 1e-9) * tick;
        return drawing + 16 * wait;
    }
};

// The calibration as it was: test moves from 0.0001 s up, 0.0005 s more each time, until
// one takes half a second; nothing when 1001 moves do not get there.
std::optional<float> stepByStep(const Machine &machine)
{
    // Steps 0 to 1000 inclusive make 1001 moves, and the last pause is 0.5001.
    for (int attempt = 0; attempt <= 1000; ++attempt) {
        // Each pause is computed from its step in double and narrowed only at the end, rather than
        // summed step by step.
        const float pause = float(0.0001 + attempt * 0.0005);
        // The move time is narrowed to float before it is compared with half a second.
        if (float(machine.testMove(pause)) >= 0.5f)
            return pause;
    }
    return std::nullopt;
}

TEST(SpeedCalibration, EveryStepOfTheLadderIsItsShortDecimal)
{
    // Summed step by step in single precision, step 61 drifted to 0.030599976, which the
    // Options dialog and the settings file then showed.
    EXPECT_EQ(floatText(SpeedCalibration::pauseAtStep(61)), u"0.0306");
    // Every step's float text must equal the text of the same pause computed in double.
    for (int step = 0; step <= SpeedCalibration::LastStep; ++step)
        EXPECT_EQ(floatText(SpeedCalibration::pauseAtStep(step)),
                  doubleText(0.0001 + step * 0.0005))
            << step;
}

// Each Machine of the table below runs as its own instance.
class SpeedCalibrationTest : public ::testing::TestWithParam<Machine>
{
};

TEST_P(SpeedCalibrationTest, StoresThePauseOfTheStepByStepSearchInAFewMoves)
{
    const Machine machine = GetParam();
    // The old search gives the pause that the game's own calibration must store exactly.
    const std::optional<float> expected = stepByStep(machine);
    ASSERT_TRUE(expected) << "each machine of the table reaches half a second";

    GameTable t;
    // Each test move advances the virtual clock by what this machine would take at the pause the
    // game is trying at that moment.
    t.screen.onMovePiece = [&] { t.platform.advance(machine.testMove(t.state.pauseTime)); };
    const double start = t.platform.clockSeconds();
    t.game.calibrateSpeed();

    EXPECT_EQ(t.savedSpeeds, std::vector<float>{*expected});
    EXPECT_EQ(t.state.pauseTime, *expected);
    // For UsualDrawing the step-by-step answer is step 59, 0.0296 s: 0.03 + 16 × 0.0296 = 0.5036,
    // while step 58 gives 0.4956. Walking those 60 moves would cost about 16 virtual seconds, so
    // this bound rules out climbing the ladder one step at a time.
    EXPECT_LE(t.platform.clockSeconds() - start, 2.0) << "virtual seconds of test moves";
    EXPECT_EQ(t.screen.calls.front(), u"showBanner Setting piece move speed...");
    // The test move takes a rook from column 1 to column 8 along the top row.
    EXPECT_EQ(t.screen.moves().first(), u"movePiece 1,1 8,1 r");
    QStringList moves = t.screen.moves();
    moves.removeDuplicates();
    EXPECT_EQ(moves.size(), 1) << "every test move is the same";
}

// FirstMoveAlreadySlow passes half a second at step 0, with pause 0.0001. NearlyTooSlow needs 16 ×
// pause ≥ 0.01 and so stops at step 2, 0.0011 s. The lambda names each instance after its machine.
INSTANTIATE_TEST_SUITE_P(
    Machines, SpeedCalibrationTest,
    ::testing::Values(Machine{"QuickDrawing", 0.004, 0.0, 0.0},
                      Machine{"UsualDrawing", 0.03, 0.0, 0.0},
                      Machine{"WaitsOvershootByAMillisecond", 0.03, 0.001, 0.0},
                      Machine{"WaitsEndOnWholeMilliseconds", 0.02, 0.0, 0.001},
                      Machine{"LateWaitsOnWholeMilliseconds", 0.08, 0.0003, 0.001},
                      Machine{"SlowDrawing", 0.3, 0.0005, 0.0},
                      Machine{"NearlyTooSlow", 0.49, 0.0, 0.0},
                      Machine{"FirstMoveAlreadySlow", 0.6, 0.0, 0.0}),
    [](const auto &info) { return std::string(info.param.name); });

TEST(SpeedCalibration, AClockThatDoesNotMoveKeepsTheDefaultAfterAFewMoves)
{
    // At 0.0 the clock never advances. At 0.1 every move takes the same 0.1 s whatever the pause,
    // so half a second is never reached.
    for (const double drawing : {0.0, 0.1}) {
        GameTable t;
        t.screen.onMovePiece = [&] { t.platform.advance(drawing); };
        t.game.calibrateSpeed();
        EXPECT_TRUE(t.savedSpeeds.empty()) << drawing;
        // The pause stays at 0.001 and no speed is saved.
        EXPECT_EQ(t.state.pauseTime, 0.001f) << drawing;
        EXPECT_LE(t.screen.moves().size(), SpeedCalibration::MaxTestMoves) << drawing;
    }
}

} // namespace
