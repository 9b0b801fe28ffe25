// SPDX-License-Identifier: GPL-3.0-or-later
#include "common/error.h"
#include "gametable.h"

#include <gtest/gtest.h>

using namespace plv;
using plv::test::GameTable;
using plv::test::scoredBook;

namespace {

// In these records a blank marks a solved puzzle and an 'x' an open one, as the reset tests below
// confirm by expecting 'x' everywhere after a reset. Start-up must land on the first book that has
// an open puzzle, at its first open puzzle, with no message: "   xX     " has blanks at 1 to 3, so
// puzzle 4 is chosen.
TEST(Sequencing, StartsAtTheFirstOpenPuzzleOfTheFirstOpenBook)
{
    // One table row: a label printed on failure, the records written as the book file, and the
    // book and puzzle start-up must land on.
    struct Case
    {
        const char *name;
        std::vector<test::BookRecord> records;
        qint16 book, puzzle;
    };
    // A book with fewer than ten records, or with none, counts as done when every record it has is
    // solved. Book 1 of eight blanks gives way to book 2 at its first 'x' (puzzle 2), and an empty
    // or absent book 2 is passed over for book 3 puzzle 10.
    const Case cases[] = {
        {"first open puzzle", scoredBook(1, "   xX     "), 1, 4},
        {"done book gives way", scoredBook(1, "          ") + scoredBook(2, "  x       "), 2, 3},
        {"eight solved records make a done book", scoredBook(1, "        ") + scoredBook(2, " x"),
         2, 2},
        {"records missing before the open one", scoredBook(1, "") + scoredBook(2, "x"), 2, 1},
        {"missing records are not open", scoredBook(1, "          ") + scoredBook(3, "         x"),
         3, 10},
    };
    for (const auto &c : cases) {
        // A fresh table per case, so no score or state carries from one case into the next.
        GameTable t;
        t.start(c.records);
        EXPECT_EQ(t.state.bookNumber, c.book) << c.name;
        EXPECT_EQ(t.state.puzzleNumber, c.puzzle) << c.name;
        EXPECT_TRUE(t.platform.messages.isEmpty()) << c.name;
    }
}

// Book 1 has open puzzles 1 and 10 and book 2 is wholly open; solving puzzle 10 must wrap round to
// puzzle 1 of the same book instead of moving on to book 2.
TEST(Sequencing, AfterPuzzleTenComesPuzzleOneOfTheSameBook)
{
    GameTable t;
    t.start(scoredBook(1, "x        x") + scoredBook(2, "xxxxxxxxxx"));
    // Setting the number alone does not change the board, so the puzzle is reloaded before solve()
    // plays it.
    t.state.puzzleNumber = 10;
    t.game.player().loadPuzzle();
    t.solve();
    EXPECT_EQ(t.state.bookNumber, 1);
    EXPECT_EQ(t.state.puzzleNumber, 1);
}

TEST(Sequencing, ASolvedBookLeadsToTheFirstBookWithAnOpenPuzzle)
{
    // Only book 1 puzzle 10 is open, so start-up lands there; once it is solved, books 1 and 2 are
    // done and the first open place is book 3 puzzle 2.
    GameTable t;
    t.start(scoredBook(1, "         x") + scoredBook(2, "          ") +
            scoredBook(3, " xxxxxxxxx"));
    ASSERT_EQ(t.state.puzzleNumber, 10);
    t.solve();
    EXPECT_EQ(t.state.bookNumber, 3);
    EXPECT_EQ(t.state.puzzleNumber, 2);
    // One square of the board shows that the new puzzle was loaded, not only renumbered.
    EXPECT_EQ(t.state.board[5][2], u'p');
}

TEST(Sequencing, ASolvedFileIsResetAtStartWithoutAQuestion)
{
    // Book 1 is fully solved and book 2 has four solved records, so nothing is open and the file
    // is reset at once with no dialog. The reset's wait shows on the virtual clock as at least two
    // seconds, and all fourteen records go back to 'x'.
    GameTable t;
    t.start(scoredBook(1, "          ") + scoredBook(2, "    "));
    EXPECT_TRUE(t.platform.messages.isEmpty());
    EXPECT_GE(t.platform.waitedSeconds, 2.0);
    for (int i = 0; i < 14; ++i)
        EXPECT_EQ(t.scoreOnDisk(i), 'x') << i;
    EXPECT_EQ(t.state.bookNumber, 1);
    EXPECT_EQ(t.state.puzzleNumber, 1);
    EXPECT_FALSE(t.state.resetBusy);
    // The screen may say that the file is done before the reset begins.
    const qsizetype said = t.screen.calls.indexOf(QStringLiteral("bookFileFinished"));
    EXPECT_GE(said, 0);
    EXPECT_GT(
        t.screen.calls.indexOf(QStringLiteral("showBanner Re-setting all moves. Please wait...")),
        said);
}

TEST(Sequencing, ASolvedBookWhileAResetRunsDoesNotHang)
{
    // A reset already running, marked by hand, while the file on disk is all solved: both checks
    // must return, leaving the puzzle at 1, without starting another reset or announcing the
    // finished file.
    GameTable t;
    t.start(scoredBook(1, "x         "));
    t.state.resetBusy = true;
    // Only the disk copy is rewritten, so the checks read a solved file while the game state still
    // holds the open puzzle.
    t.dir.write(QStringLiteral("pieces1.txt"),
                test::bookBytes(QStringLiteral("80"), scoredBook(1, "          ")));
    t.game.checkForBookDone();
    t.game.checkForOpenPuzzle();
    EXPECT_EQ(t.state.puzzleNumber, 1);
    EXPECT_FALSE(t.screen.calls.contains(QStringLiteral("bookFileFinished")))
        << "no reset follows, so nothing is said";
}

TEST(BookMenu, ChoosingTheFileStartsAtItsFirstBook)
{
    GameTable t;
    // Moving to book 3 first shows that loading the file starts again from book 1 puzzle 1, not
    // from the book in play.
    t.start(scoredBook(1, "x         ") + scoredBook(3, "xxxxxxxxxx"));
    t.game.handleGridPress(3);
    ASSERT_EQ(t.state.bookNumber, 3);
    t.game.playBookFile(QStringLiteral("pieces1"));
    EXPECT_EQ(t.state.bookNumber, 1);
    EXPECT_EQ(t.state.puzzleNumber, 1);
    EXPECT_FALSE(t.state.resetBusy);
}

TEST(BookMenu, AMissingFileKeepsTheGameInPlay)
{
    GameTable t;
    // Puzzle 3 is the first open one. After e4 the game stands at move 2, and asking for a file
    // that does not exist must leave all of that state as it was.
    t.start(scoredBook(1, "  xxxxxxxx"));
    t.click("e4");
    const GameState before = t.state;
    t.game.playBookFile(QStringLiteral("pieces2"));
    ASSERT_EQ(t.platform.messages.size(), 1);
    // The single message names the missing file with its .txt extension.
    EXPECT_TRUE(t.platform.messages.front().contains(u"pieces2.txt"));
    EXPECT_EQ(t.state.bookFile, u"pieces1");
    EXPECT_EQ(t.state.puzzleNumber, before.puzzleNumber);
    EXPECT_EQ(t.state.moveNumber, 2);
    EXPECT_EQ(t.state.board, before.board);
    t.click("h5"); // and play goes on where it was
    EXPECT_TRUE(t.state.puzzleOver);
}

TEST(ScoreGridClick, StartsTheBookAtItsFirstUnsolvedPuzzle)
{
    GameTable t;
    // Pressing row 2 goes to book 2's first open puzzle, 3, and the grid's current cell follows it
    // at row 2 (the book) and column 3 (the puzzle).
    t.start(scoredBook(1, "xxxxxxxxxx") + scoredBook(2, "  x       "));
    t.game.handleGridPress(2);
    EXPECT_EQ(t.state.bookNumber, 2);
    EXPECT_EQ(t.state.puzzleNumber, 3);
    EXPECT_EQ(t.panel.gridCurrentRow, 2);
    EXPECT_EQ(t.panel.gridCurrentCol, 3);
}

TEST(ScoreGridClick, ABookWithoutRecords)
{
    GameTable t;
    // Only rows 1 and 2 hold books. Pressing row 4, a book without records, gives one message and
    // sets book 4 with puzzle 0, while the board stays as it was.
    t.start(scoredBook(1, "xxxxxxxxxx") + scoredBook(2, "xxxxxxxxxx"));
    const auto board = t.state.board;
    t.game.handleGridPress(4);
    EXPECT_EQ(t.platform.messages,
              QStringList{QStringLiteral("No puzzles. Load a different book")});
    EXPECT_EQ(t.state.bookNumber, 4);
    EXPECT_EQ(t.state.puzzleNumber, 0);
    EXPECT_EQ(t.state.board, board);
    EXPECT_EQ(t.panel.grid[4][0], u" 4");
    EXPECT_EQ(t.panel.grid[4][5], u"0");
}

TEST(Reset, AnsweredNo)
{
    // Answering no shows the cancel message and leaves the file byte for byte unchanged.
    GameTable t;
    t.start(scoredBook(1, " X xxxxxxx"));
    const QByteArray before = t.book();
    t.platform.answers = {false};
    t.game.askToResetScores();
    EXPECT_EQ(t.platform.messages,
              (QStringList{QStringLiteral("Reset?"), QStringLiteral("Reset Cancelled")}));
    EXPECT_EQ(t.book(), before);
}

TEST(Reset, AnsweredYes)
{
    GameTable t;
    // Three books with blanks spread over them and book 3 in play: a yes turns all thirty records
    // back to 'x', returns to book 1 puzzle 1 and redraws the grid and the score bar.
    t.start(scoredBook(1, " X        ") + scoredBook(2, "   xxxxxxx") +
            scoredBook(3, "xxxxxxxxxx"));
    t.game.handleGridPress(3);
    t.platform.answers = {true};
    t.game.askToResetScores();
    for (int i = 0; i < 30; ++i)
        EXPECT_EQ(t.scoreOnDisk(i), 'x') << i;
    EXPECT_EQ(t.state.bookNumber, 1);
    EXPECT_EQ(t.state.puzzleNumber, 1);
    EXPECT_EQ(t.panel.grid[2][4], u"x");
    EXPECT_EQ(t.panel.grid[4][1], u"0");
    EXPECT_EQ(t.panel.scoreBar,
              (std::vector<ScoreBox>{{0, 0, 200, 205, Black}, {0, 0, 200, 205, LightGreen}}));
}

TEST(Reset, ASecondResetDuringTheWaitIsRefusedWithoutAQuestion)
{
    GameTable t;
    t.start(scoredBook(1, "xxxxxxxxxx"));
    // Two yes answers are queued, so a second question would have been answered and would have
    // shown a second banner. One banner and one "Reset?" prove that the posted call was turned
    // away silently.
    t.platform.answers = {true, true};
    int bannerCount = 0;
    t.platform.post([&] { t.game.askToResetScores(); }); // runs inside the first reset's wait
    t.game.askToResetScores();
    for (const QString &call : t.screen.calls)
        bannerCount += call.startsWith(u"showBanner Re-setting") ? 1 : 0;
    EXPECT_EQ(bannerCount, 1);
    EXPECT_EQ(t.platform.messages, QStringList{QStringLiteral("Reset?")});
    EXPECT_FALSE(t.state.resetBusy);
    EXPECT_FALSE(t.game.isBusy());
}

TEST(Reset, AFailedAutomaticResetLeavesLaterResetsWorking)
{
    // Only puzzle 1 is open, so solving it finishes the file and starts the automatic reset; the
    // thrown Error reaches the user as one message carrying its text.
    GameTable t;
    t.start(scoredBook(1, "x         "));
    // Solving the last open puzzle starts the reset, which fails as a failed write would.
    t.screen.onCall = [](const QString &call) {
        if (call.startsWith(u"showBanner Re-setting"))
            throw Error(Error::Kind::FileAccess, QStringLiteral("cannot write pieces1.txt"));
    };
    t.solve();
    EXPECT_EQ(t.platform.messages, QStringList{QStringLiteral("cannot write pieces1.txt")});
    // The flag must be cleared even though the reset threw, or the manual reset below would be
    // refused.
    EXPECT_FALSE(t.state.resetBusy);

    // With the throwing hook removed, a manual reset must write 'x' to all ten records.
    t.screen.onCall = nullptr;
    t.platform.answers = {true};
    t.game.askToResetScores();
    for (int i = 0; i < 10; ++i)
        EXPECT_EQ(t.scoreOnDisk(i), 'x') << i;
}

} // namespace
