// SPDX-License-Identifier: GPL-3.0-or-later
#include "common/gamestate.h"
#include "score/playsummary.h"
#include "score/scorepanel.h"

#include <gtest/gtest.h>

using namespace plv;

namespace plv {
// Lets Google Test print a mark in a failed comparison as its column, row and numeric tone; it
// sits in plv so argument-dependent lookup finds it.
void PrintTo(const PlaySummary::SquareMark &mark, std::ostream *os)
{
    *os << "(" << mark.col << ", " << mark.row << ") tone " << int(mark.tone);
}
} // namespace plv

namespace {

using Tone = PlaySummary::Tone;
using Mark = PlaySummary::SquareMark;

// A puzzle of "pieces1", book 2, puzzle 3 of 10, target "80", nothing played yet.
GameState freshPuzzle()
{
    GameState state;
    state.bookFile = QStringLiteral("pieces1");
    state.bookNumber = 2;
    state.puzzleNumber = 3;
    // The place text counts one puzzle fewer than this slot: 11 gives "of 10" below, and 4 gives
    // "of 3" in the next test.
    state.nextPuzzleSlot = 11;
    state.targetScore = QStringLiteral("80");
    return state;
}

// Each case starts from the same fresh puzzle and changes only what its moment sets, so the place
// line must stay the same while status, tone, hit rate and marks follow the moment.
TEST(PlaySummary, TheMomentsOfALine)
{
    struct Case
    {
        const char *name;
        std::function<void(GameState &)> moment;
        QString status;
        Tone tone;
        QString hitRate;
        std::vector<Mark> marks;
    };
    const QString toMove =
        QStringLiteral("White to move: click the square white moves to, or the piece that moves.");
    const QString miss = QStringLiteral("Miss. The right move is shown: play on.");
    const QString solved =
        QStringLiteral("Solved. Click the board or press Enter for the next puzzle.");
    const QString over =
        QStringLiteral("Line over. Click the board or press Enter for the next puzzle.");
    // With no try counted the hit rate shows the target alone; once tryCount is set it leads with
    // hitPercent, e.g. 50 gives "50 % · target 80 %".
    const Case cases[] = {
        {"before the first click",
         [](GameState &) {},
         toMove,
         Tone::Plain,
         QStringLiteral("target 80 %"),
         {}},
        {"after a hit",
         [](GameState &s) {
             s.tryCount = 1;
             s.hitPercent = 100;
         },
         toMove,
         Tone::Plain,
         QStringLiteral("100 % · target 80 %"),
         {}},
        {"after a miss, the line going on",
         [](GameState &s) {
             s.tryCount = 1;
             s.missCount = 1;
             // The shown answer with a miss square gives one Bad mark on that square, column 1,
             // row 6.
             s.answerShown = true;
             s.missColumn = 1;
             s.missRow = 6;
         },
         miss,
         Tone::Bad,
         QStringLiteral("0 % · target 80 %"),
         {{1, 6, Tone::Bad}}},
        {"a solved line",
         [](GameState &s) {
             s.tryCount = 2;
             s.hitPercent = 100;
             // A solved line marks the last destination square Good and turns the status Good.
             s.puzzleOver = true;
             s.lastToColumn = 8;
             s.lastToRow = 4;
         },
         solved,
         Tone::Good,
         QStringLiteral("100 % · target 80 %"),
         {{8, 4, Tone::Good}}},
        {"a line over after a miss",
         [](GameState &s) {
             s.tryCount = 2;
             s.missCount = 1;
             s.hitPercent = 50;
             s.answerShown = true;
             s.missColumn = 1;
             s.missRow = 6;
             // Once the line is over after a miss, both squares are marked: the miss stays Bad,
             // the last destination is Plain rather than Good, and the status tone stays Bad.
             s.puzzleOver = true;
             s.lastToColumn = 8;
             s.lastToRow = 4;
         },
         over,
         Tone::Bad,
         QStringLiteral("50 % · target 80 %"),
         {{1, 6, Tone::Bad}, {8, 4, Tone::Plain}}},
    };
    for (const Case &c : cases) {
        GameState state = freshPuzzle();
        c.moment(state);
        EXPECT_EQ(PlaySummary::place(state), u"Ploverly I · Book 2 · Puzzle 3 of 10") << c.name;
        EXPECT_EQ(PlaySummary::status(state), c.status) << c.name;
        EXPECT_EQ(PlaySummary::statusTone(state), c.tone) << c.name;
        EXPECT_EQ(PlaySummary::hitRate(state), c.hitRate) << c.name;
        EXPECT_EQ(PlaySummary::squareMarks(state), c.marks) << c.name;
    }
}

TEST(PlaySummary, PlacesAndTargetsOfOtherBooks)
{
    GameState state = freshPuzzle();
    state.bookFile = QStringLiteral("pieces2");
    state.bookNumber = 4;
    state.puzzleNumber = 0;
    state.nextPuzzleSlot = 1;
    // Puzzle number 0 leaves the puzzle part out, and "pieces2" is shown as "Ploverly II" where
    // "pieces1" gave "Ploverly I".
    EXPECT_EQ(PlaySummary::place(state), u"Ploverly II · Book 4") << "a book without puzzles";

    state.bookFile = QStringLiteral("mine");
    state.bookNumber = 1;
    state.puzzleNumber = 2;
    state.nextPuzzleSlot = 4;
    state.targetScore = QStringLiteral("82.5");
    // A book file name other than those two is shown as it stands.
    EXPECT_EQ(PlaySummary::place(state), u"mine · Book 1 · Puzzle 2 of 3");
    EXPECT_EQ(PlaySummary::hitRate(state), u"target 82.5 %");
    state.targetScore = QStringLiteral("none");
    // A target that is not a number counts as 0 instead of being shown as typed.
    EXPECT_EQ(PlaySummary::hitRate(state), u"target 0 %") << "read as the game reads it";
    EXPECT_EQ(PlaySummary::bookFileFinished(freshPuzzle()),
              u"Every puzzle in Ploverly I is solved. They start again, all open.");
}

TEST(PlaySummary, TheHitRateTakesThePanelsColourOnceCounted)
{
    GameState state = freshPuzzle();
    ScorePanel panel;
    // One attempt then one miss leaves 0 of 1, which takes LightBlue; the second, right attempt
    // makes 1 of 2, i.e. 50 %, which takes LightRed against the target 80.
    panel.countAttempt(state);
    panel.countMiss(state);
    EXPECT_EQ(PlaySummary::hitRateColor(state, panel), LightBlue);
    panel.countAttempt(state);
    EXPECT_EQ(PlaySummary::hitRateColor(state, panel), LightRed) << "50 is below 80";
    // Clearing leaves no attempt counted, and the colour falls back to Black.
    panel.clearCounters(state);
    EXPECT_EQ(PlaySummary::hitRateColor(state, panel), Black) << "nothing counted, no colour";
}

TEST(PlaySummary, EveryCellOfTheGridIsOneMarkAndTheTallyCountsPuzzles)
{
    ScorePanel panel;
    GameState state;
    for (int book = 1; book <= 5; ++book) {
        for (int puzzle = 1; puzzle <= 10; ++puzzle)
            state.puzzleStatus[puzzle][book] = QStringLiteral("0");
    }
    // One character per puzzle of book 1: four spaces are solved, the two "x" and the "?" are
    // open, the two "X" are missed, and the "0" has no puzzle; so the tally reads 4, 3 and 2, with
    // books 2 to 5 adding nothing.
    const char *book1 = " X xx?0  X";
    for (int puzzle = 1; puzzle <= 10; ++puzzle)
        state.puzzleStatus[puzzle][1] = QString(QChar::fromLatin1(book1[puzzle - 1]));
    panel.fillScoreGrid(state);
    EXPECT_EQ(PlaySummary::tally(panel), (PlaySummary::Tally{4, 3, 2}))
        << "\"?\" from a hand-edited file is open; \"0\" has no puzzle";
    EXPECT_EQ(PlaySummary::markOf(QStringLiteral(" ")), PlaySummary::Mark::Solved);
    EXPECT_EQ(PlaySummary::markOf(QStringLiteral("X")), PlaySummary::Mark::Missed);
    EXPECT_EQ(PlaySummary::markOf(QStringLiteral("x")), PlaySummary::Mark::Open);
    EXPECT_EQ(PlaySummary::markOf(QStringLiteral("0")), PlaySummary::Mark::NoPuzzle);
}

} // namespace
