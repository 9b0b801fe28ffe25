// SPDX-License-Identifier: GPL-3.0-or-later
#include "common/error.h"
#include "gametable.h"

#include <gtest/gtest.h>

using namespace plv;
using plv::test::Book;
using plv::test::GameTable;

namespace {

TEST(Sequencing, StartsAtTheFirstOpenPuzzleOfTheFirstOpenBook)
{
    struct Case
    {
        const char *name;
        std::vector<test::BookRecord> records;
        qint16 book, puzzle;
    };
    const Case cases[] = {
        {"first open puzzle", Book(1, "   xX     "), 1, 4},
        {"done book gives way", Book(1, "          ") + Book(2, "  x       "), 2, 3},
        {"eight solved records make a done book", Book(1, "        ") + Book(2, " x"), 2, 2},
        {"records missing before the open one", Book(1, "") + Book(2, "x"), 2, 1},
        {"missing records are not open", Book(1, "          ") + Book(3, "         x"), 3, 10},
    };
    for (const auto &c : cases) {
        GameTable t;
        t.start(c.records);
        EXPECT_EQ(t.state.BookNo, c.book) << c.name;
        EXPECT_EQ(t.state.PuzzleNo, c.puzzle) << c.name;
        EXPECT_TRUE(t.platform.messages.isEmpty()) << c.name;
    }
}

TEST(Sequencing, AfterPuzzleTenComesPuzzleOneOfTheSameBook)
{
    GameTable t;
    t.start(Book(1, "x        x") + Book(2, "xxxxxxxxxx"));
    t.state.PuzzleNo = 10;
    t.game.player().LoadChess();
    t.solve();
    EXPECT_EQ(t.state.BookNo, 1);
    EXPECT_EQ(t.state.PuzzleNo, 1);
}

TEST(Sequencing, ASolvedBookLeadsToTheFirstBookWithAnOpenPuzzle)
{
    GameTable t;
    t.start(Book(1, "         x") + Book(2, "          ") + Book(3, " xxxxxxxxx"));
    ASSERT_EQ(t.state.PuzzleNo, 10);
    t.solve();
    EXPECT_EQ(t.state.BookNo, 3);
    EXPECT_EQ(t.state.PuzzleNo, 2);
    EXPECT_EQ(t.state.Board[5][2], u'p');
}

TEST(Sequencing, ASolvedFileIsResetAtStartWithoutAQuestion)
{
    GameTable t;
    t.start(Book(1, "          ") + Book(2, "    "));
    EXPECT_TRUE(t.platform.messages.isEmpty());
    EXPECT_GE(t.platform.waitedSeconds, 2.0);
    for (int i = 0; i < 14; ++i)
        EXPECT_EQ(t.scoreOnDisk(i), 'x') << i;
    EXPECT_EQ(t.state.BookNo, 1);
    EXPECT_EQ(t.state.PuzzleNo, 1);
    EXPECT_FALSE(t.state.ResetBusy);
    EXPECT_TRUE(
        t.screen.calls.contains(QStringLiteral("bSay Re-setting all moves. Please wait...")));
}

TEST(Sequencing, ASolvedBookWhileAResetRunsDoesNotHang)
{
    GameTable t;
    t.start(Book(1, "x         "));
    t.state.ResetBusy = true;
    t.dir.write(QStringLiteral("pieces1.txt"),
                test::BookBytes(QStringLiteral("80"), Book(1, "          ")));
    t.game.CheckForBookDone();
    t.game.CheckForOpenPuzzle();
    EXPECT_EQ(t.state.PuzzleNo, 1);
}

TEST(BookMenu, ChoosingTheFileStartsAtItsFirstBook)
{
    GameTable t;
    t.start(Book(1, "x         ") + Book(3, "xxxxxxxxxx"));
    t.game.GridMouseDown(3);
    ASSERT_EQ(t.state.BookNo, 3);
    t.game.PlayBookFile(QStringLiteral("pieces1"));
    EXPECT_EQ(t.state.BookNo, 1);
    EXPECT_EQ(t.state.PuzzleNo, 1);
    EXPECT_FALSE(t.state.ResetBusy);
}

TEST(BookMenu, AMissingFileKeepsTheGameInPlay)
{
    GameTable t;
    t.start(Book(1, "  xxxxxxxx"));
    t.click("e4");
    const GameState before = t.state;
    t.game.PlayBookFile(QStringLiteral("pieces2"));
    ASSERT_EQ(t.platform.messages.size(), 1);
    EXPECT_TRUE(t.platform.messages.front().contains(u"pieces2.txt"));
    EXPECT_EQ(t.state.BookFile, u"pieces1");
    EXPECT_EQ(t.state.PuzzleNo, before.PuzzleNo);
    EXPECT_EQ(t.state.MoveNo, 2);
    EXPECT_EQ(t.state.Board, before.Board);
    t.click("h5"); // and play goes on where it was
    EXPECT_TRUE(t.state.PuzzleOver);
}

TEST(ScoreGridClick, StartsTheBookAtItsFirstUnsolvedPuzzle)
{
    GameTable t;
    t.start(Book(1, "xxxxxxxxxx") + Book(2, "  x       "));
    t.game.GridMouseDown(2);
    EXPECT_EQ(t.state.BookNo, 2);
    EXPECT_EQ(t.state.PuzzleNo, 3);
    EXPECT_EQ(t.panel.gridCurrentRow, 2);
    EXPECT_EQ(t.panel.gridCurrentCol, 3);
}

TEST(ScoreGridClick, ABookWithoutRecords)
{
    GameTable t;
    t.start(Book(1, "xxxxxxxxxx") + Book(2, "xxxxxxxxxx"));
    const auto board = t.state.Board;
    t.game.GridMouseDown(4);
    EXPECT_EQ(t.platform.messages,
              QStringList{QStringLiteral("No puzzles. Load a different book")});
    EXPECT_EQ(t.state.BookNo, 4);
    EXPECT_EQ(t.state.PuzzleNo, 0);
    EXPECT_EQ(t.state.Board, board);
    EXPECT_EQ(t.panel.grid[4][0], u" 4");
    EXPECT_EQ(t.panel.grid[4][5], u"0");
}

TEST(Reset, AnsweredNo)
{
    GameTable t;
    t.start(Book(1, " X xxxxxxx"));
    const QByteArray before = t.book();
    t.platform.answers = {false};
    t.game.ResetCommand();
    EXPECT_EQ(t.platform.messages,
              (QStringList{QStringLiteral("Reset?"), QStringLiteral("Reset Cancelled")}));
    EXPECT_EQ(t.book(), before);
}

TEST(Reset, AnsweredYes)
{
    GameTable t;
    t.start(Book(1, " X        ") + Book(2, "   xxxxxxx") + Book(3, "xxxxxxxxxx"));
    t.game.GridMouseDown(3);
    t.platform.answers = {true};
    t.game.ResetCommand();
    for (int i = 0; i < 30; ++i)
        EXPECT_EQ(t.scoreOnDisk(i), 'x') << i;
    EXPECT_EQ(t.state.BookNo, 1);
    EXPECT_EQ(t.state.PuzzleNo, 1);
    EXPECT_EQ(t.panel.grid[2][4], u"x");
    EXPECT_EQ(t.panel.grid[4][1], u"0");
    EXPECT_EQ(t.panel.scoreBar,
              (std::vector<ScoreBox>{{0, 0, 200, 205, Black}, {0, 0, 200, 205, LightGreen}}));
}

TEST(Reset, ASecondResetDuringTheWaitIsRefusedWithoutAQuestion)
{
    GameTable t;
    t.start(Book(1, "xxxxxxxxxx"));
    t.platform.answers = {true, true};
    int bannerCount = 0;
    t.platform.post([&] { t.game.ResetCommand(); }); // runs inside the first reset's wait
    t.game.ResetCommand();
    for (const QString &call : t.screen.calls)
        bannerCount += call.startsWith(u"bSay Re-setting") ? 1 : 0;
    EXPECT_EQ(bannerCount, 1);
    EXPECT_EQ(t.platform.messages, QStringList{QStringLiteral("Reset?")});
    EXPECT_FALSE(t.state.ResetBusy);
    EXPECT_FALSE(t.game.isBusy());
}

TEST(Reset, AFailedAutomaticResetLeavesLaterResetsWorking)
{
    GameTable t;
    t.start(Book(1, "x         "));
    // Solving the last open puzzle starts the reset, which fails as a failed write would.
    t.screen.onCall = [](const QString &call) {
        if (call.startsWith(u"bSay Re-setting"))
            throw Error(Error::Kind::FileAccess, QStringLiteral("cannot write pieces1.txt"));
    };
    t.solve();
    EXPECT_EQ(t.platform.messages, QStringList{QStringLiteral("cannot write pieces1.txt")});
    EXPECT_FALSE(t.state.ResetBusy);

    t.screen.onCall = nullptr;
    t.platform.answers = {true};
    t.game.ResetCommand();
    for (int i = 0; i < 10; ++i)
        EXPECT_EQ(t.scoreOnDisk(i), 'x') << i;
}

} // namespace
