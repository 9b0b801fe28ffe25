// SPDX-License-Identifier: GPL-3.0-or-later
// Hints: the piece, its target square, then the move; the first costs a miss.
#include "gametable.h"

#include <gtest/gtest.h>

using namespace plv;
using plv::test::GameTable;

namespace {

TEST(Hint, EachLevelShowsMoreAndOnlyTheFirstCosts)
{
    GameTable t;
    // There are two short puzzles, and only the first is played.
    t.start(test::scoredBook(1, "xx"));
    struct Step
    {
        const char *said;     // the status and what screen readers hear; empty for none
        QStringList boxes;    // the squares framed
        QStringList moves;    // the moves played
        const char *counters; // the hits over the attempts
    };
    // Three hints climb one ladder for e2-e4: first the pawn's square (5,7), then its target (5,5)
    // as well, then the move itself with black's reply. The fourth hint starts a new ladder for
    // the queen's move. The attempts count rises only at the first hint of each ladder.
    const Step steps[] = {
        {"Hint: the pawn on e2", {QStringLiteral("drawBox 5,7")}, {}, " 0/1"},
        {"Hint: the pawn on e2 moves to e4",
         {QStringLiteral("drawBox 5,7"), QStringLiteral("drawBox 5,5")},
         {},
         " 0/1"},
        {"",
         {},
         {QStringLiteral("movePiece 5,7 5,5 p"), QStringLiteral("movePiece 5,2 5,4 P")},
         " 0/1"},
        // A new move, a new ladder, and another miss.
        {"Hint: the queen on d1", {QStringLiteral("drawBox 4,8")}, {}, " 0/2"},
    };
    const QByteArray before = t.book();
    char scoreWhenShown = 0;
    // The on-disk score is read when the first box is drawn, which shows the miss is written
    // before the hint is seen.
    t.screen.onCall = [&](const QString &call) {
        if (call.startsWith(u"drawBox") && scoreWhenShown == 0)
            scoreWhenShown = t.scoreOnDisk(0);
    };
    for (const Step &step : steps) {
        SCOPED_TRACE(step.said);
        // The calls are cleared so each step's filters see only that hint's calls.
        t.screen.calls.clear();
        t.game.giveHint();
        const QString said = QString::fromLatin1(step.said);
        EXPECT_EQ(t.screen.calls.filter(QStringLiteral("drawBox")), step.boxes);
        EXPECT_EQ(t.screen.moves(), step.moves);
        EXPECT_EQ(t.panel.countLabel.caption, QString::fromLatin1(step.counters));
        EXPECT_EQ(std::pair(t.state.missColumn, t.state.missRow), (std::pair<qint16, qint16>(0, 0)))
            << "a hint is no wrong click to mark";
        if (!said.isEmpty()) {
            EXPECT_EQ(t.panel.statusLabel.caption, said);
            EXPECT_EQ(t.state.note, said);
            EXPECT_EQ(t.screen.calls.filter(QStringLiteral("announce")),
                      QStringList{QStringLiteral("announce ") + said});
        } else {
            // The third level speaks no note, so the status shows the miss instead.
            EXPECT_EQ(t.panel.statusLabel, (LabelText{QStringLiteral("Miss"), LightRed}));
        }
    }
    EXPECT_EQ(scoreWhenShown, 'X') << "the first hint is written as a miss before it shows";
    EXPECT_EQ(t.state.tryCount, 2);
    EXPECT_EQ(t.state.missCount, 2);

    // After two hinted tries, h5 is the third try and the first hit, giving 1/3.
    t.click("h5"); // the right move after a hint is a hit, and the line ends
    EXPECT_EQ(t.panel.countLabel.caption, u" 1/3");
    EXPECT_TRUE(t.state.note.isEmpty());
    ASSERT_TRUE(t.state.puzzleOver);
    // The puzzle is over, so this hint adds no try.
    t.game.giveHint(); // nothing left to hint at
    EXPECT_EQ(t.state.tryCount, 3);
    t.game.handleBoardClick(300, 300);
    EXPECT_EQ(t.scoreOnDisk(0), 'X') << "a puzzle with a hint comes back";
    EXPECT_NE(t.book(), before);
}

TEST(Hint, AClickAfterAHintEndsItsLadder)
{
    GameTable t;
    t.start(test::scoredBook(1, "xx"));
    t.game.giveHint();
    // The click plays the right move after one hint. That try was already counted as a miss, so
    // the counters read 1 of 2 and the ladder resets.
    t.click("e4");
    EXPECT_EQ(t.state.hintLevel, 0);
    EXPECT_EQ(t.panel.countLabel.caption, u" 1/2");
    EXPECT_EQ(t.panel.statusLabel.caption, u"Miss") << "the note gives way to the status word";
    t.screen.calls.clear();
    t.game.giveHint();
    EXPECT_EQ(t.state.note, u"Hint: the queen on d1") << "the next move starts from the piece";
}

TEST(Hint, NothingIsHintedWhileTheGameIsBusy)
{
    GameTable t;
    t.start(test::scoredBook(1, "xx"));
    // Each animation of e4 asks for a hint. None is taken, so there is no hint level and no miss.
    t.screen.onMovePiece = [&] { t.game.giveHint(); };
    t.click("e4");
    EXPECT_EQ(t.state.hintLevel, 0);
    EXPECT_EQ(t.state.missCount, 0);
}

} // namespace
