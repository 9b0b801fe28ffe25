// SPDX-License-Identifier: GPL-3.0-or-later
#include "score/scorepanel.h"

#include "common/gamestate.h"
#include "common/numbers.h"

#include <QCoreApplication>

namespace plv {

namespace {

// The count is narrowed to qint16, the width of the game state's counters.
qint16 hits(const GameState &state)
{
    return qint16(state.tryCount - state.missCount);
}

double hitQuotient(const GameState &state)
{
    // Divides by tryCount, so it is called only after an attempt has been counted; 3 hits of 4
    // tries give 75.0.
    return double(hits(state)) * 100.0 / double(state.tryCount);
}

QString countText(const GameState &state)
{
    // The hits go through numberText and the tries through integerText, which gives the fraction
    // the form " 3/4".
    return numberText(hits(state)) + u'/' + integerText(state.tryCount);
}

} // namespace

// All four labels start black. The headers are filled at once so the grid shows them before any
// score is loaded.
ScorePanel::ScorePanel()
    : hitLabel{QStringLiteral("hitLabel"), Black}, countLabel{QStringLiteral("countLabel"), Black},
      averageLabel{QStringLiteral("averageLabel"), Black}, statusLabel{QString(), Black}
{
    fillGridHeaders();
}

void ScorePanel::countAttempt(GameState &state)
{
    // The attempt is counted first so that the hits, the fraction and the percentage below all use
    // the new total.
    state.tryCount += 1;
    countLabel.color = Black;
    hitLabel = {integerText(hits(state)), Black};
    state.hitPercent = qint16(roundHalfEven(hitQuotient(state)));
    countLabel.caption = countText(state);
    showAverage(state);
}

void ScorePanel::countMiss(GameState &state)
{
    // A miss follows the attempt it belongs to, so tryCount already counts it. With 3 tries and 1
    // miss, the average shows 67 and is then replaced by 66.67 in light blue.
    state.missCount += 1;
    hitLabel = {integerText(hits(state)), Black};
    countLabel.caption = countText(state);
    showAverage(state);
    // The unrounded quotient in light blue replaces the rounded percentage just shown.
    averageLabel = {numberText(hitQuotient(state)), LightBlue};
}

void ScorePanel::showAverage(GameState &state)
{
    // Rounds half to even: 82.5 becomes 82 and 83.5 becomes 84.
    state.hitPercent = qint16(roundHalfEven(hitQuotient(state)));
    averageLabel.caption = integerText(state.hitPercent);
    const double target = parseLeadingNumber(state.targetScore);
    // The label turns red only while the target is above the percentage; at or above it, it is
    // green and the status reads "Go". The status is left as it was when the percentage is below
    // the target.
    averageLabel.color = target > state.hitPercent ? LightRed : LightGreen;
    if (state.hitPercent >= target)
        statusLabel = {QCoreApplication::translate("ScorePanel", "Go"), LightGreen};
}

void ScorePanel::showGo()
{
    statusLabel = {QCoreApplication::translate("ScorePanel", "Go"), LightGreen};
}

void ScorePanel::showStatus(GameState &state)
{
    fillStatusRow(state);
    // Only " " and "X" change the status word; any other score leaves the previous word showing.
    state.moveMark = state.newScore;
    if (state.newScore == u" ")
        statusLabel = {QCoreApplication::translate("ScorePanel", "Done"), LightGreen};
    else if (state.newScore == u"X")
        statusLabel = {QCoreApplication::translate("ScorePanel", "Miss"), LightRed};
}

void ScorePanel::showHits(const GameState &state)
{
    hitLabel = {integerText(hits(state)), Black};
}

bool ScorePanel::noAttemptCounted() const
{
    // Once an attempt is counted the fraction (" 3/3") never equals the plain hit count
    // ("3"); both are "0" only right after the counters were cleared.
    return hitLabel.caption == countLabel.caption;
}

void ScorePanel::clearCounters(GameState &state)
{
    // Only the captions are reset; the label colours stay as they were.
    state.tryCount = 0;
    state.hitPercent = 0;
    state.missCount = 0;
    averageLabel.caption = QStringLiteral("0");
    hitLabel.caption = QStringLiteral("0");
    countLabel.caption = QStringLiteral("0");
}

void ScorePanel::fillScoreGrid(const GameState &state)
{
    // The grid is indexed [book][puzzle] but puzzleStatus is indexed [puzzle][book], so the copy
    // transposes it for 5 books of 10 puzzles each.
    for (int book = 1; book <= 5; ++book) {
        grid[book][0] = numberText(book);
        for (int puzzle = 1; puzzle <= 10; ++puzzle)
            grid[book][puzzle] = state.puzzleStatus[puzzle][book];
    }
    fillGridHeaders();
}

void ScorePanel::fillGridHeaders()
{
    // The headers of the format string "<On |<1 |<2 |...|<10 ".
    grid[0][0] = QStringLiteral("On ");
    for (int puzzle = 1; puzzle <= 10; ++puzzle)
        grid[0][puzzle] = integerText(puzzle) + u' ';
}

void ScorePanel::fillStatusRow(const GameState &state)
{
    // Slots 0..9 take puzzles 1..10 of the current book.
    for (int i = 0; i < 10; ++i)
        statusRow[i] = state.puzzleStatus[i + 1][state.bookNumber];
}

void ScorePanel::countSolved(GameState &state) const
{
    state.solvedTotal = 0;
    for (int row = 1; row <= 5; ++row) {
        for (int col = 1; col <= 10; ++col)
            state.solvedTotal += grid[row][col] == u" " ? 1 : 0;
    }
}

void ScorePanel::countMissed(GameState &state) const
{
    state.missedTotal = 0;
    for (int row = 1; row <= 5; ++row) {
        for (int col = 1; col <= 10; ++col)
            state.missedTotal += grid[row][col] == u"X" ? 1 : 0;
    }
}

void ScorePanel::updateScoreBar(GameState &state)
{
    // Both totals are recounted from the grid, so the grid must be filled before the bar is
    // updated.
    countMissed(state);
    countSolved(state);
    const int width = int(roundHalfEven(ScoreBarWidth));
    state.workY = qint16(width);
    // 50 puzzles at 4 pixels each give 200 pixels. The boxes all start at x = 0 and later ones
    // paint over earlier ones: with 10 solved and 3 missed, black spans 0..200, green 0..160 and
    // red 0..12.
    state.workX = 50 * 4;
    // The boxes reach down to y = width, below the bar, so each covers its full height.
    scoreBar = {{0, 0, state.workX, width, Black},
                {0, 0, 4 * (50 - state.solvedTotal), width, LightGreen}};
    // The red box is added only when at least one puzzle is missed.
    if (4 * state.missedTotal != 0)
        scoreBar.push_back({0, 0, 4 * state.missedTotal, width, LightRed});
}

} // namespace plv
