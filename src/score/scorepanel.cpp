// SPDX-License-Identifier: GPL-3.0-or-later
#include "score/scorepanel.h"

#include "common/gamestate.h"
#include "common/numbers.h"

namespace plv {

namespace {

qint16 hits(const GameState &state)
{
    return qint16(state.TryCount - state.MissCount);
}

double hitQuotient(const GameState &state)
{
    return double(hits(state)) * 100.0 / double(state.TryCount);
}

QString countText(const GameState &state)
{
    return NumberText(hits(state)) + u'/' + IntegerText(state.TryCount);
}

} // namespace

ScorePanel::ScorePanel()
    : lblHit{QStringLiteral("lblHit"), Black}, lblCount{QStringLiteral("lblCount"), Black},
      lblAverage{QStringLiteral("lblAverage"), Black}, lblStatus{QString(), Black}
{
    SetGameGrid();
}

void ScorePanel::CountAttempt(GameState &state)
{
    state.TryCount += 1;
    lblCount.color = Black;
    lblHit = {IntegerText(hits(state)), Black};
    state.HitPercent = qint16(RoundHalfEven(hitQuotient(state)));
    lblCount.caption = countText(state);
    SayAverage(state);
}

void ScorePanel::CountMiss(GameState &state)
{
    state.MissCount += 1;
    lblHit = {IntegerText(hits(state)), Black};
    lblCount.caption = countText(state);
    SayAverage(state);
    // The unrounded quotient in light blue replaces the rounded percentage just shown.
    lblAverage = {NumberText(hitQuotient(state)), LightBlue};
}

void ScorePanel::SayAverage(GameState &state)
{
    state.HitPercent = qint16(RoundHalfEven(hitQuotient(state)));
    lblAverage.caption = IntegerText(state.HitPercent);
    const double target = ParseLeadingNumber(state.TargetScore);
    lblAverage.color = target > state.HitPercent ? LightRed : LightGreen;
    if (state.HitPercent >= target)
        lblStatus = {QStringLiteral("Go"), LightGreen};
}

void ScorePanel::SayGo()
{
    lblStatus = {QStringLiteral("Go"), LightGreen};
}

void ScorePanel::SetStatus(GameState &state)
{
    FillStatusRow(state);
    state.MoveMark = state.NewScore;
    if (state.NewScore == u" ")
        lblStatus = {QStringLiteral("Done"), LightGreen};
    else if (state.NewScore == u"X")
        lblStatus = {QStringLiteral("Miss"), LightRed};
}

void ScorePanel::ShowHits(const GameState &state)
{
    lblHit = {IntegerText(hits(state)), Black};
}

bool ScorePanel::NoAttemptCounted() const
{
    // Once an attempt is counted the fraction (" 3/3") never equals the plain hit count
    // ("3"); both are "0" only right after the counters were cleared.
    return lblHit.caption == lblCount.caption;
}

void ScorePanel::ClearCounters(GameState &state)
{
    state.TryCount = 0;
    state.HitPercent = 0;
    state.MissCount = 0;
    lblAverage.caption = QStringLiteral("0");
    lblHit.caption = QStringLiteral("0");
    lblCount.caption = QStringLiteral("0");
}

void ScorePanel::FillScoreGrid(const GameState &state)
{
    for (int book = 1; book <= 5; ++book) {
        grid[book][0] = NumberText(book);
        for (int puzzle = 1; puzzle <= 10; ++puzzle)
            grid[book][puzzle] = state.PuzzleStatus[puzzle][book];
    }
    SetGameGrid();
}

void ScorePanel::SetGameGrid()
{
    // The headers of the format string "<On |<1 |<2 |...|<10 ".
    grid[0][0] = QStringLiteral("On ");
    for (int puzzle = 1; puzzle <= 10; ++puzzle)
        grid[0][puzzle] = IntegerText(puzzle) + u' ';
}

void ScorePanel::FillStatusRow(const GameState &state)
{
    for (int i = 0; i < 10; ++i)
        statusRow[i] = state.PuzzleStatus[i + 1][state.BookNo];
}

void ScorePanel::GetHitCount(GameState &state) const
{
    state.SolvedTotal = 0;
    for (int row = 1; row <= 5; ++row) {
        for (int col = 1; col <= 10; ++col)
            state.SolvedTotal += grid[row][col] == u" " ? 1 : 0;
    }
}

void ScorePanel::GetMissCount(GameState &state) const
{
    state.MissedTotal = 0;
    for (int row = 1; row <= 5; ++row) {
        for (int col = 1; col <= 10; ++col)
            state.MissedTotal += grid[row][col] == u"X" ? 1 : 0;
    }
}

void ScorePanel::UpdateScoreBar(GameState &state)
{
    GetMissCount(state);
    GetHitCount(state);
    const int width = int(RoundHalfEven(ScoreBarWidth));
    state.WorkY = qint16(width);
    state.WorkX = 50 * 4;
    // The boxes reach down to y = width, below the bar, so each covers its full height.
    scoreBar = {{0, 0, state.WorkX, width, Black},
                {0, 0, 4 * (50 - state.SolvedTotal), width, LightGreen}};
    if (4 * state.MissedTotal != 0)
        scoreBar.push_back({0, 0, 4 * state.MissedTotal, width, LightRed});
}

} // namespace plv
