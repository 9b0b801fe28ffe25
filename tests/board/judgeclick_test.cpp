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

// Turns host callbacks into names in order, so tests can check which were made and in what
// sequence; showStatus() is not logged.
struct LoggingHost : PlayHost
{
    void showStatus() override {}
    void countMiss() override { log << QStringLiteral("CountMiss"); }
    void recordMiss() override { log << QStringLiteral("SetXStatus"); }
    void recordHit(bool endsLine) override
    {
        log << (endsLine ? QStringLiteral("RecordHit, the line ends")
                         : QStringLiteral("RecordHit"));
    }
    void showHits() override { log << QStringLiteral("ShowHits"); }
    QStringList log;
};

// player is declared last because it is built from references to the members above, which must be
// constructed before it.
struct Table
{
    GameState state;
    test::RecordingScreen screen;
    test::FakePlatform platform;
    LoggingHost host;
    PuzzlePlayer player{state, screen, platform, host};

    Table(const QString &position, const QString &moves)
    {
        screen.state = &state;
        state.puzzleNumber = 1;
        state.puzzlePositions[1] = position;
        state.puzzleMoves[1] = moves;
        // The calls that loading makes on the screen are cleared, so screen.moves() holds only
        // what the clicks play.
        player.loadPuzzle();
        screen.calls.clear();
    }
    // Judges a click on a square given in algebraic form ("e4": column 5, row 5).
    void click(const char *square)
    {
        state.clickColumn = qint16(square[0] - 'a' + 1);
        state.clickRow = qint16(9 - (square[1] - '0'));
        player.judgeClick();
    }
    // Unlike click(), this reads the board by file and the rank digit, so at("e4") is board[5][4].
    QChar at(const char *square) const { return state.board[square[0] - 'a' + 1][square[1] - '0']; }
};

TEST(JudgeClick, TargetAndPieceClicksPlayTheSameMoveAndReply)
{
    // A click on the target e4 and a click on the moving pawn e2 must both play white's entry.
    for (const char *square : {"e4", "e2"}) {
        // From the pieces used, a move entry is from-rank, from-file, to-rank, to-file: "2545" is
        // e2 to e4 and "7555" is e7 to e5.
        Table t(test::positionText({{"e2", 'p'}, {"e7", 'P'}, {"e1", 'c'}, {"e8", 'C'}}),
                test::moveText({"2545", "7555", "1112", "0"}));
        t.click(square);
        EXPECT_EQ(t.at("e4"), u'p') << square;
        EXPECT_EQ(t.at("e2"), u'*') << square;
        EXPECT_EQ(t.at("e5"), u'P') << square;
        EXPECT_EQ(t.at("e7"), u'*') << square;
        // Two entries are used up, white's move and black's reply, so the third entry "1112" is
        // never played.
        EXPECT_EQ(t.state.moveNumber, 2) << square;
        EXPECT_FALSE(t.state.puzzleOver);
        // Screen moves give column and top-counted row: e2 is 5,7 and e4 is 5,5.
        EXPECT_EQ(t.screen.moves(), (QStringList{QStringLiteral("movePiece 5,7 5,5 p"),
                                                 QStringLiteral("movePiece 5,2 5,4 P")}));
        // The hit is recorded before its move is played; the hits show after it.
        EXPECT_EQ(t.host.log,
                  (QStringList{QStringLiteral("RecordHit"), QStringLiteral("ShowHits")}));
        // These hold the reply's target e5, column 5 and row 4 counted from the top.
        EXPECT_EQ(t.state.lastToColumn, 5);
        EXPECT_EQ(t.state.lastToRow, 4);
        EXPECT_FALSE(t.state.pieceMoving);
    }
}

TEST(JudgeClick, AMissLeavesBoardAndEntryAsTheyWere)
{
    Table t(test::positionText({{"e2", 'p'}, {"e7", 'P'}}), test::moveText({"2545", "7555", "0"}));
    const auto before = t.state.board;
    // d4 is neither the pawn on e2 nor the target e4, so the click is a miss.
    t.click("d4");
    EXPECT_EQ(t.state.board, before);
    EXPECT_EQ(t.state.moveNumber, 0);
    EXPECT_EQ(t.host.log, (QStringList{QStringLiteral("CountMiss"), QStringLiteral("SetXStatus")}));
    EXPECT_TRUE(t.screen.moves().isEmpty());
}

TEST(JudgeClick, TheZeroEntryAfterWhitesMoveFinishesThePuzzle)
{
    // Each of these second entries is no playable black move, whether zero, empty, holding a 0 or
    // 9 digit, or too short; all of them end the puzzle after white's a7 to a8.
    for (const char *end : {"0", "", "0512", "9999", "12"}) {
        Table t(test::positionText({{"a7", 'q'}, {"h8", 'C'}}), test::moveText({"7181", end}));
        t.click("a8");
        EXPECT_TRUE(t.state.puzzleOver) << end;
        EXPECT_EQ(t.state.moveNumber, 2) << end;
        EXPECT_EQ(t.host.log.value(0), QStringLiteral("RecordHit, the line ends")) << end;
        // a8 is column 1, row 1 counted from the top.
        EXPECT_EQ(t.state.lastToColumn, 1) << end;
        EXPECT_EQ(t.state.lastToRow, 1) << end;
        EXPECT_EQ(t.screen.moves().size(), 1) << end;
    }
}

TEST(JudgeClick, AWhiteEntryThatIsNoMoveFinishesWithoutAMiss)
{
    // When white's entry is itself no move, the click ends the puzzle at once, with no miss
    // counted, no hit recorded and nothing drawn.
    for (const char *entry : {"", "0", "1299", "abcd", "151"}) {
        Table t(test::positionText({{"e1", 'c'}}), test::moveText({entry, "7574"}));
        t.click("e4");
        EXPECT_TRUE(t.state.puzzleOver) << entry;
        EXPECT_TRUE(t.host.log.isEmpty()) << entry;
        EXPECT_TRUE(t.screen.moves().isEmpty()) << entry;
    }
}

TEST(JudgeClick, WhiteCastlingMovesTheRookAndSkipsItsEntry)
{
    struct Case
    {
        const char *king, *rookEntry;
        const char *kingFrom, *kingTo, *rookFrom, *rookTo;
        const char *rookMove;
    };
    const Case cases[] = {
        {"1517", "1816", "e1", "g1", "h1", "f1", "movePiece 8,8 6,8 r"},
        {"1513", "1114", "e1", "c1", "a1", "d1", "movePiece 1,8 4,8 r"},
        {"1412", "1113", "d1", "b1", "a1", "c1", "movePiece 1,8 3,8 r"},
        {"1416", "1815", "d1", "f1", "h1", "e1", "movePiece 8,8 5,8 r"},
    };
    for (const auto &c : cases) {
        // Black's reply "7161" is a7 to a6; it stands after the rook entry, so it is played only
        // if that entry is skipped.
        Table t(test::positionText({{c.kingFrom, 'c'}, {"a1", 'r'}, {"h1", 'r'}, {"a7", 'P'}}),
                test::moveText({c.king, c.rookEntry, "7161", "0"}));
        t.click(c.kingTo);
        EXPECT_EQ(t.at(c.kingTo), u'c') << c.king;
        EXPECT_EQ(t.at(c.rookTo), u'r') << c.king;
        EXPECT_EQ(t.at(c.rookFrom), u'*') << c.king;
        EXPECT_EQ(t.at("a6"), u'P') << c.king; // the reply after the skipped rook entry
        // Three entries are consumed: the king's move, the skipped rook entry and black's reply.
        EXPECT_EQ(t.state.moveNumber, 3) << c.king;
        EXPECT_FALSE(t.state.castlePending) << c.king;
        ASSERT_EQ(t.screen.moves().size(), 3) << c.king;
        // The rook's slide comes second on screen, between the king's move and the reply; row 8
        // from the top is rank 1.
        EXPECT_EQ(t.screen.moves()[1], QString::fromLatin1(c.rookMove)) << c.king;
    }
}

TEST(JudgeClick, ACastlingEntryByAnotherPieceIsAnOrdinaryMove)
{
    // "1517" is the king-side castling entry, but the piece on e1 is a queen, so only it moves and
    // no entry is skipped.
    Table t(test::positionText({{"e1", 'q'}, {"h1", 'r'}, {"a7", 'P'}}),
            test::moveText({"1517", "7161", "0"}));
    t.click("g1");
    EXPECT_EQ(t.at("g1"), u'q');
    EXPECT_EQ(t.at("h1"), u'r');
    EXPECT_EQ(t.at("a6"), u'P');
    // Only two entries are used here, against three in the castling cases.
    EXPECT_EQ(t.state.moveNumber, 2);
}

TEST(JudgeClick, BlackCastlingMovesTheRookAndSkipsItsEntry)
{
    struct Case
    {
        const char *king, *rookEntry, *kingFrom, *kingTo, *rookFrom, *rookTo, *rookMove;
    };
    // The king on the d-file castles as on a board seen from black's side.
    const Case cases[] = {
        {"8587", "8886", "e8", "g8", "h8", "f8", "movePiece 8,1 6,1 R"},
        {"8583", "8184", "e8", "c8", "a8", "d8", "movePiece 1,1 4,1 R"},
        {"8486", "8885", "d8", "f8", "h8", "e8", "movePiece 8,1 5,1 R"},
        {"8482", "8183", "d8", "b8", "a8", "c8", "movePiece 1,1 3,1 R"},
    };
    for (const auto &c : cases) {
        Table t(test::positionText({{c.kingFrom, 'C'}, {"a8", 'R'}, {"h8", 'R'}, {"a2", 'p'}}),
                test::moveText({"2131", c.king, c.rookEntry, "3141", "0"}));
        t.click("a3");
        EXPECT_EQ(t.at(c.kingFrom), u'*') << c.king;
        EXPECT_EQ(t.at(c.kingTo), u'C') << c.king;
        EXPECT_EQ(t.at(c.rookTo), u'R') << c.king;
        EXPECT_EQ(t.at(c.rookFrom), u'*') << c.king;
        EXPECT_EQ(t.state.moveNumber, 3) << c.king;
        EXPECT_FALSE(t.state.pieceMoving) << c.king;
        EXPECT_EQ(t.screen.moves().last(), QString::fromLatin1(c.rookMove)) << c.king;
        t.click("a4"); // white's next entry follows the skipped rook entry
        EXPECT_EQ(t.at("a4"), u'p') << c.king;
        EXPECT_TRUE(t.state.puzzleOver) << c.king;
    }
}

TEST(JudgeClick, PawnsReachingTheLastRankBecomeQueens)
{
    // White's "7282" is b7 to b8 and black's "2717" is g2 to g1, so each side's pawn reaches its
    // last rank.
    for (const char *square : {"b8", "b7"}) {
        Table t(test::positionText({{"b7", 'p'}, {"g2", 'P'}}),
                test::moveText({"7282", "2717", "0"}));
        t.click(square);
        EXPECT_EQ(t.at("b8"), u'q') << square;
        EXPECT_EQ(t.at("g1"), u'Q') << square;
    }
}

TEST(JudgeClick, ACaptureReplacesWhatStoodThere)
{
    Table t(test::positionText({{"d1", 'q'}, {"d7", 'P'}, {"h8", 'C'}, {"h7", 'P'}}),
            test::moveText({"1474", "8887", "0"}));
    t.click("d7");
    EXPECT_EQ(t.at("d7"), u'q');
    EXPECT_EQ(t.at("g8"), u'C');
}

} // namespace
