// SPDX-License-Identifier: GPL-3.0-or-later
// A click the stored line calls a miss, judged by the rules first.
#include "game/fairjudge.h"
#include "gametable.h"
#include "matepuzzles.h"

#include <gtest/gtest.h>

using namespace plv;
using plv::test::GameTable;

namespace {

// The status caption after a click that mates by another route.
const QString AlsoMate = QStringLiteral("Also mate: solved.");
// The status caption after a click that wins by another route but is not the book's move.
const QString AlsoWins = QStringLiteral("That also wins. Find the book's move.");

TEST(FairJudge, AClickIsJudgedByTheRulesOnlyWhereTheLineEndsInMate)
{
    // One row of the table: the puzzle, the option's setting, the clicked square and everything
    // expected afterwards.
    struct Case
    {
        const char *name;
        test::BookRecord puzzle;
        bool acceptOtherWins;
        const char *click;
        QString status;
        // Expected try and miss counts right after the click.
        qint16 attempts, misses;
        char scoreAtOnce;    // in the book file right after the click
        QStringList moves;   // what the click played
        char scoreAfterLine; // after the click that moves on, when the line is over
    };
    const QString miss = QStringLiteral("Miss");
    // In the mate-in-two case the click is answered with AlsoWins and nothing else happens: no
    // try, no miss, no move on the screen and the line not over.
    const Case cases[] = {
        {"another mate in one is played and solves the line",
         test::twoMatesInOne({"5424", "0"}),
         true,
         "f3",
         AlsoMate,
         1,
         0,
         'x',
         {QStringLiteral("movePiece 4,4 6,6 q")},
         ' '},
        {"a click meaning a mate and another move plays the mate",
         test::twoMatesInOne({"5436", "0"}),
         true,
         "d2",
         AlsoMate,
         1,
         0,
         'x',
         {QStringLiteral("movePiece 4,4 4,7 q")},
         ' '},
        {"only the knight a pawn becomes mates",
         test::knightPromotionMates(),
         true,
         "e8",
         AlsoMate,
         1,
         0,
         'x',
         {QStringLiteral("movePiece 5,2 5,1 p")},
         ' '},
        {"another mate in two when the line mates in two is no miss",
         test::twoMatesInTwo(),
         true,
         "b7",
         AlsoWins,
         0,
         0,
         'x',
         {},
         0},
        {"a slower mate is a miss",
         test::mateInOneAndInTwo({"4174", "0"}),
         true,
         "f7",
         miss,
         1,
         1,
         'X',
         {QStringLiteral("movePiece 1,5 4,2 q")},
         'X'},
        {"a line that ends without mate is the line's to judge",
         test::mateInOneAndInTwo({"4142", "0"}),
         true,
         "d7",
         miss,
         1,
         1,
         'X',
         {QStringLiteral("movePiece 1,5 2,5 q")},
         'X'},
        {"with the option off the line alone judges",
         test::twoMatesInOne({"5424", "0"}),
         false,
         "f3",
         miss,
         1,
         1,
         'X',
         {QStringLiteral("movePiece 4,4 4,7 q")},
         'X'},
    };
    // Each case gets a fresh table. A short second puzzle follows the one under test, so moving on
    // must land on puzzle 2.
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        GameTable t;
        t.start({c.puzzle, test::shortPuzzle(1, 2)});
        t.state.acceptOtherWins = c.acceptOtherWins;
        // Calls from starting the game are dropped, so only what the click caused is checked.
        t.screen.calls.clear();

        t.click(c.click);
        EXPECT_EQ(t.panel.statusLabel.caption, c.status);
        EXPECT_EQ(std::pair(t.state.tryCount, t.state.missCount), std::pair(c.attempts, c.misses));
        EXPECT_EQ(t.scoreOnDisk(0), c.scoreAtOnce);
        EXPECT_EQ(t.screen.moves(), c.moves);
        EXPECT_EQ(t.state.puzzleOver, c.scoreAfterLine != 0);
        // Only a non-miss status is announced.
        if (c.status != miss) {
            EXPECT_TRUE(t.screen.calls.contains(QStringLiteral("announce ") + c.status));
        }
        // When the line is over, a box marks the last target square, and the click at (300, 300)
        // moves on, which writes the final score and advances to puzzle 2.
        if (c.scoreAfterLine != 0) {
            EXPECT_TRUE(t.screen.calls.contains(
                QStringLiteral("drawBox %1,%2").arg(t.state.lastToColumn).arg(t.state.lastToRow)));
            t.game.handleBoardClick(300, 300);
            EXPECT_EQ(t.scoreOnDisk(0), c.scoreAfterLine);
            EXPECT_EQ(t.state.puzzleNumber, 2);
        }
    }
}

TEST(FairJudge, AnotherMateLeavesTheBoardAsTheRulesDo)
{
    GameTable t;
    // The promoting pawn's click is e8, file 5 rank 8, which is screen column 5 row 1, matching
    // the last target checked below.
    t.start({test::knightPromotionMates()});
    t.click("e8");
    // The board is indexed by file then rank; e8 now holds the knight and e7, which the pawn left,
    // is empty.
    EXPECT_EQ(t.state.board[5][8], u'k') << "a knight, not the queen a stored line makes";
    EXPECT_EQ(t.state.board[5][7], u'*');
    EXPECT_EQ(std::pair(t.state.lastToColumn, t.state.lastToRow),
              (std::pair<qint16, qint16>(5, 1)));
}

TEST(FairJudge, AfterAnotherWinTheBookMoveStillSolvesThePuzzle)
{
    GameTable t;
    t.start({test::twoMatesInTwo(), test::shortPuzzle(1, 2)});
    t.click("b7");
    // Repeated clicks on the other win change neither count.
    t.click("b7"); // as often as the user likes: nothing is counted
    EXPECT_EQ(t.state.tryCount, 0);
    EXPECT_EQ(t.panel.statusLabel.caption, AlsoWins);

    // The book move counts as the first try and plays both the user's move and the reply shown
    // next.
    t.click("e3");
    EXPECT_EQ(t.state.tryCount, 1);
    EXPECT_NE(t.panel.statusLabel.caption, AlsoWins) << "the note goes with the next click";
    EXPECT_EQ(t.screen.moves(), (QStringList{QStringLiteral("movePiece 5,2 5,6 r"),
                                             QStringLiteral("movePiece 1,5 1,4 C")}));
    t.click("a3");
    ASSERT_TRUE(t.state.puzzleOver);
    // After the last book move the line is over, and moving on writes a blank score for puzzle 1.
    t.game.handleBoardClick(300, 300);
    EXPECT_EQ(t.scoreOnDisk(0), ' ');
}

TEST(FairJudge, IsAskedOnlyOfAClickTheLineCallsAMiss)
{
    // Castling: the king's entry and then the rook's, so that the rook's square is no
    // square of the king's move and a miss.
    const test::BookRecord castles{1, 1,
                                   test::positionText({{"e1", 'c'}, {"h1", 'r'}, {"e8", 'C'}}),
                                   test::moveText({"1517", "1816", "8584", "0"})};
    // e1 and g1 match the king's stored entry, so the judge hook must not run; h1 and a8 are
    // misses, each asked of the judge exactly once.
    for (const char *click : {"e1", "g1", "h1", "a8"}) {
        SCOPED_TRACE(click);
        GameTable t;
        t.start({castles});
        int asked = 0;
        // The hook counts calls and passes each one to the real judge, so the verdict stays the
        // same.
        t.game.setOtherWinsJudge([&](const GameState &state, GridSquare square) {
            ++asked;
            return FairJudge::judge(state, square);
        });
        t.click(click);
        // A substring test on "e1 g1" is enough to tell the two right clicks from h1 and a8.
        const bool right = QByteArrayView("e1 g1").contains(click);
        EXPECT_EQ(asked, right ? 0 : 1);
        EXPECT_EQ(t.state.missCount, right ? 0 : 1);
    }
}

TEST(FairJudge, ASearchThatCannotTellLeavesTheClickAMiss)
{
    GameTable t;
    t.start({test::twoMatesInTwo()});
    // Column 2 row 2 is b7: row 2 from the top is rank 7.
    const GridSquare b7{2, 2};
    const FairJudge::Judgement judgement = FairJudge::judge(t.state, b7);
    EXPECT_EQ(judgement.verdict, FairJudge::Verdict::AlsoWins);
    EXPECT_EQ(judgement.notation, u"e7b7");
    // With 1 as the third argument the search cannot decide, and an undecided judgement comes back
    // as a Miss, never as a win.
    const FairJudge::Judgement undecided = FairJudge::judge(t.state, b7, 1);
    EXPECT_EQ(undecided.verdict, FairJudge::Verdict::Miss);
    EXPECT_TRUE(undecided.undecided);
    EXPECT_FALSE(judgement.undecided);
}

} // namespace
