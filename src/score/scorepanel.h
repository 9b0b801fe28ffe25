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
    static constexpr int GridCols = 11;
    static constexpr int ScoreBarWidth = 205;
    static constexpr int ScoreBarHeight = 17;

    ScorePanel();

    LabelText lblHit, lblCount, lblAverage, lblStatus;

    // Score grid: row 0 holds the headers, column 0 the book numbers.
    std::array<std::array<QString, GridCols>, GridRows> grid;
    int gridCurrentRow = 1;
    int gridCurrentCol = 1;
    // Grows each time the grid should take the keyboard focus.
    int gridFocusRequests = 0;
    std::array<QString, 10> statusRow;
    std::vector<ScoreBox> scoreBar;

    // Counting (hits are TryCount - MissCount).
    void CountAttempt(GameState &state);
    void CountMiss(GameState &state);
    void SayAverage(GameState &state);
    void SayGo();
    // Refreshes the status row and shows the status word of the score written last.
    void SetStatus(GameState &state);
    // The hits label after a right move.
    void ShowHits(const GameState &state);
    // True when no attempt was counted since the counters were last cleared.
    bool NoAttemptCounted() const;
    // Clears the counters and shows "0" in the three number labels.
    void ClearCounters(GameState &state);

    // Grids and score bar.
    void FillScoreGrid(const GameState &state);
    void SetGameGrid();
    void FillStatusRow(const GameState &state);
    void GetHitCount(GameState &state) const;
    void GetMissCount(GameState &state) const;
    void UpdateScoreBar(GameState &state);
};

} // namespace plv
