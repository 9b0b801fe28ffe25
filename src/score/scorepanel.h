// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "common/palette.h"

#include <QString>
#include <array>
#include <vector>

namespace plv {

struct GameState;

// A label's caption and its text colour (an index into the 16-colour table).
struct LabelText
{
    QString caption;
    int color = Black;
    friend bool operator==(const LabelText &, const LabelText &) = default;
};

// A filled box of the score bar, from one corner to the other, in bar pixels.
struct ScoreBox
{
    int x1 = 0, y1 = 0, x2 = 0, y2 = 0;
    int color = Black;
    friend bool operator==(const ScoreBox &, const ScoreBox &) = default;
};

// What the score widgets show: the four labels, the score grid (one row per book), the
// status row of the current book and the score bar. The game changes it through the
// operations below; the window's widgets only display it.
class ScorePanel
{
public:
    static constexpr int GridRows = 6;
    static constexpr int GridColumns = 11;
    static constexpr int ScoreBarWidth = 205;
    static constexpr int ScoreBarHeight = 17;

    ScorePanel();

    LabelText hitLabel, countLabel, averageLabel, statusLabel;

    // Score grid: row 0 holds the headers, column 0 the book numbers.
    std::array<std::array<QString, GridColumns>, GridRows> grid;
    int gridCurrentRow = 1;
    int gridCurrentCol = 1;
    // Grows each time the grid should take the keyboard focus.
    int gridFocusRequests = 0;
    std::array<QString, 10> statusRow;
    std::vector<ScoreBox> scoreBar;

    // Counting (hits are tryCount - missCount).
    void countAttempt(GameState &state);
    void countMiss(GameState &state);
    void showAverage(GameState &state);
    void showGo();
    // Refreshes the status row and shows the status word of the score written last.
    void showStatus(GameState &state);
    // The hits label after a right move.
    void showHits(const GameState &state);
    // True when no attempt was counted since the counters were last cleared.
    bool noAttemptCounted() const;
    // Clears the counters and shows "0" in the three number labels.
    void clearCounters(GameState &state);

    // Grids and score bar.
    void fillScoreGrid(const GameState &state);
    void fillGridHeaders();
    void fillStatusRow(const GameState &state);
    void countSolved(GameState &state) const;
    void countMissed(GameState &state) const;
    void updateScoreBar(GameState &state);
};

} // namespace plv
