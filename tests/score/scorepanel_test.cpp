// SPDX-License-Identifier: GPL-3.0-or-later
#include "common/gamestate.h"
#include "score/scorepanel.h"

#include <gtest/gtest.h>

using namespace plv;

namespace plv {
// Lets Google Test print a label in a failed comparison as its quoted caption and colour number.
void PrintTo(const LabelText &label, std::ostream *os)
{
    *os << '"' << label.caption.toStdString() << "\" colour " << label.color;
}
} // namespace plv

namespace {

// One sequence of attempts with the four labels and the rounded percent expected after it;
// captions are compared exactly, leading space included.
struct Attempts
{
    const char *name;
    const char *target;
    std::vector<bool> right; // one entry per attempt
    LabelText hit, count, average, status;
    qint16 percent;
};

// Plays a sequence of attempts as the click handler does: every attempt is counted,
// a wrong one is counted as a miss right after.
void play(ScorePanel &panel, GameState &state, const std::vector<bool> &attempts)
{
    for (bool right : attempts) {
        panel.countAttempt(state);
        if (!right)
            panel.countMiss(state);
    }
}

// The average label keeps a decimal when needed (1 of 8 shows " 12.5") while hitPercent holds the
// rounded whole number 12; 2 of 3 shows "67". The status stays "Go" in green after every sequence,
// even one ending in a miss.
TEST(ScorePanel, LabelsAfterAttempts)
{
    const Attempts cases[] = {
        {"first right",
         "80",
         {true},
         {"1", Black},
         {" 1/1", Black},
         {"100", LightGreen},
         {"Go", LightGreen},
         100},
        // The attempt showed "Go" before it was judged wrong; the miss leaves it.
        {"first wrong",
         "80",
         {false},
         {"0", Black},
         {" 0/1", Black},
         {" 0", LightBlue},
         {"Go", LightGreen},
         0},
        {"four of five",
         "80",
         {true, true, false, true, true},
         {"4", Black},
         {" 4/5", Black},
         {"80", LightGreen},
         {"Go", LightGreen},
         80},
        {"three of four",
         "80",
         {true, true, true, false},
         {"3", Black},
         {" 3/4", Black},
         {" 75", LightBlue},
         {"Go", LightGreen},
         75},
        {"two of three",
         "80",
         {true, false, true},
         {"2", Black},
         {" 2/3", Black},
         {"67", LightRed},
         {"Go", LightGreen},
         67},
        {"one of eight",
         "0",
         {true, false, false, false, false, false, false, false},
         {"1", Black},
         {" 1/8", Black},
         {" 12.5", LightBlue},
         {"Go", LightGreen},
         12},
        {"no target number",
         "abc",
         {false},
         {"0", Black},
         {" 0/1", Black},
         {" 0", LightBlue},
         {"Go", LightGreen},
         0},
    };
    for (const auto &c : cases) {
        GameState state;
        // A target such as "abc" that is no number yields the same labels as the "first wrong"
        // case under target 80.
        state.targetScore = QString::fromLatin1(c.target);
        ScorePanel panel;
        play(panel, state, c.right);
        EXPECT_EQ(panel.hitLabel, c.hit) << c.name;
        EXPECT_EQ(panel.countLabel, c.count) << c.name;
        EXPECT_EQ(panel.averageLabel, c.average) << c.name;
        EXPECT_EQ(panel.statusLabel, c.status) << c.name;
        EXPECT_EQ(state.hitPercent, c.percent) << c.name;
    }
}

TEST(ScorePanel, PercentRoundsHalvesToEven)
{
    // Each hit count over 8 tries lands on a half: 1/8 is 12.5 and gives 12, 3/8 is 37.5 and gives
    // 38, 5/8 is 62.5 and gives 62, 7/8 is 87.5 and gives 88, so each rounds to the even
    // neighbour.
    const std::pair<int, qint16> cases[] = {{1, 12}, {3, 38}, {5, 62}, {7, 88}};
    for (const auto &[hits, percent] : cases) {
        GameState state;
        ScorePanel panel;
        std::vector<bool> attempts(8, false);
        std::fill_n(attempts.begin(), hits, true);
        for (bool right : attempts) {
            panel.countAttempt(state);
            if (!right)
                state.missCount += 1; // count without the unrounded label
        }
        // Only showAverage sets hitPercent here, since countMiss never ran.
        panel.showAverage(state);
        EXPECT_EQ(state.hitPercent, percent) << hits;
    }
}

TEST(ScorePanel, StatusWordFollowsTheLastWrittenScore)
{
    const std::tuple<const char *, const char *, int> cases[] = {
        {" ", "Done", LightGreen}, {"X", "Miss", LightRed}, {"", "before", Black}};
    for (const auto &[score, word, color] : cases) {
        GameState state;
        state.bookNumber = 2;
        state.puzzleStatus[3][2] = QStringLiteral("X");
        state.newScore = QString::fromLatin1(score);
        ScorePanel panel;
        panel.statusLabel = {QStringLiteral("before"), Black};
        panel.showStatus(state);
        EXPECT_EQ(panel.statusLabel, (LabelText{QString::fromLatin1(word), color})) << score;
        // Whatever the new score, showStatus copies it to moveMark and fills the status row from
        // puzzleStatus, which holds "X" for book 2 in every case.
        EXPECT_EQ(state.moveMark, state.newScore);
        EXPECT_EQ(panel.statusRow[2], u"X");
    }
}

TEST(ScorePanel, NoAttemptCountedOnlyRightAfterClearing)
{
    GameState state;
    ScorePanel panel;
    // At start-up the panel's labels do not read as nothing counted; only clearCounters makes the
    // check true, and any attempt after it makes it false again.
    EXPECT_FALSE(panel.noAttemptCounted()); // "hitLabel" against "countLabel" at start-up
    panel.clearCounters(state);
    EXPECT_TRUE(panel.noAttemptCounted());
    for (int i = 0; i < 3; ++i) {
        panel.countAttempt(state);
        EXPECT_FALSE(panel.noAttemptCounted()) << i;
    }
    panel.clearCounters(state);
    // A second clear after three attempts resets tryCount to 0 and the average caption to "0".
    EXPECT_EQ(state.tryCount, 0);
    EXPECT_EQ(panel.averageLabel.caption, u"0");
}

TEST(ScorePanel, ScoreGridShowsEveryBook)
{
    GameState state;
    for (int book = 1; book <= 5; ++book) {
        for (int puzzle = 1; puzzle <= 10; ++puzzle)
            state.puzzleStatus[puzzle][book] = QStringLiteral("0");
    }
    state.puzzleStatus[1][1] = QStringLiteral(" ");
    state.puzzleStatus[10][2] = QStringLiteral("X");
    ScorePanel panel;
    panel.fillScoreGrid(state);
    // Row 0 and column 0 are headers ("On ", "10 ", " 4"); the other cells are transposed from
    // puzzleStatus, so puzzleStatus[10][2] appears at grid[2][10].
    EXPECT_EQ(panel.grid[0][0], u"On ");
    EXPECT_EQ(panel.grid[0][10], u"10 ");
    EXPECT_EQ(panel.grid[4][0], u" 4");
    EXPECT_EQ(panel.grid[4][7], u"0");
    EXPECT_EQ(panel.grid[1][1], u" ");
    EXPECT_EQ(panel.grid[2][10], u"X");
}

TEST(ScorePanel, ScoreBarBoxes)
{
    struct Case
    {
        const char *name;
        int solved, missed, open;
        std::vector<ScoreBox> boxes;
    };
    // The black box is the full 200 by 205 bar; the green box is 4 pixels narrower per solved cell
    // (12 solved: 200 − 48 = 152), and the red box is 4 pixels wide per missed cell (3 missed: 12)
    // and is left out when none is missed.
    const Case cases[] = {
        {"all solved", 50, 0, 0, {{0, 0, 200, 205, Black}, {0, 0, 0, 205, LightGreen}}},
        {"none solved", 0, 0, 50, {{0, 0, 200, 205, Black}, {0, 0, 200, 205, LightGreen}}},
        {"12 solved, 3 missed",
         12,
         3,
         35,
         {{0, 0, 200, 205, Black}, {0, 0, 152, 205, LightGreen}, {0, 0, 12, 205, LightRed}}},
        {"two books only", 20, 0, 0, {{0, 0, 200, 205, Black}, {0, 0, 120, 205, LightGreen}}},
    };
    for (const auto &c : cases) {
        GameState state;
        ScorePanel panel;
        // Cells are filled row by row across all 50: solved first, then missed, then open, the
        // rest "0"; with only 20 solved and no open cells the green width is still 200 − 80 = 120,
        // so cells without a puzzle do not change the scale.
        int cell = 0;
        for (int row = 1; row <= 5; ++row) {
            for (int col = 1; col <= 10; ++col, ++cell) {
                QString text = QStringLiteral("0");
                if (cell < c.solved)
                    text = QStringLiteral(" ");
                else if (cell < c.solved + c.missed)
                    text = QStringLiteral("X");
                else if (cell < c.solved + c.missed + c.open)
                    text = QStringLiteral("x");
                panel.grid[row][col] = text;
            }
        }
        panel.updateScoreBar(state);
        EXPECT_EQ(panel.scoreBar, c.boxes) << c.name;
        EXPECT_EQ(state.solvedTotal, c.solved) << c.name;
        EXPECT_EQ(state.missedTotal, c.missed) << c.name;
        // updateScoreBar also leaves the bar's size in workX and workY.
        EXPECT_EQ(state.workX, 200) << c.name;
        EXPECT_EQ(state.workY, 205) << c.name;
    }
}

} // namespace
