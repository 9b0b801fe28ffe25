// SPDX-License-Identifier: GPL-3.0-or-later
#include "score/playsummary.h"

#include "common/gamestate.h"
#include "common/numbers.h"
#include "score/scorepanel.h"

#include <QCoreApplication>
#include <cmath>

namespace plv {

namespace {

// Joins the parts of place() and hitRate().
const QString Separator = QStringLiteral(" · ");

// A target of 80 reads "80", one of 82.5 "82.5": no leading blank, no trailing zeros.
QString percentText(double value)
{
    // Whole values below 1e15 go through the integer formatter, where the qint64 cast stays in
    // range; any other value uses numberText with its padding trimmed.
    return value == std::floor(value) && std::abs(value) < 1e15 ? integerText(qint64(value))
                                                                : numberText(value).trimmed();
}

} // namespace

// Matches exact, case-sensitive names only.
QString PlaySummary::bookFileTitle(const QString &bookFile)
{
    if (bookFile == u"pieces1")
        return QStringLiteral("Ploverly I");
    if (bookFile == u"pieces2")
        return QStringLiteral("Ploverly II");
    return bookFile;
}

QString PlaySummary::place(const GameState &state)
{
    QString text =
        bookFileTitle(state.bookFile) + Separator +
        QCoreApplication::translate("PlaySummary", "Book %1").arg(integerText(state.bookNumber));
    // nextPuzzleSlot is one past the book's last puzzle, so a slot of 11 means 10 puzzles. The
    // puzzle part is added only when the puzzle number lies in 1..puzzles.
    const int puzzles = state.nextPuzzleSlot - 1;
    if (puzzles > 0 && state.puzzleNumber >= 1 && state.puzzleNumber <= puzzles)
        text += Separator + QCoreApplication::translate("PlaySummary", "Puzzle %1 of %2")
                                .arg(state.puzzleNumber)
                                .arg(puzzles);
    return text;
}

QString PlaySummary::status(const GameState &state)
{
    // puzzleOver is checked first; answerShown then tells a line that had a miss ("Line over")
    // from a clean solve.
    if (state.puzzleOver) {
        return state.answerShown
                   ? QCoreApplication::translate(
                         "PlaySummary",
                         "Line over. Click the board or press Enter for the next puzzle.")
                   : QCoreApplication::translate(
                         "PlaySummary",
                         "Solved. Click the board or press Enter for the next puzzle.");
    }
    if (state.answerShown)
        return QCoreApplication::translate("PlaySummary",
                                           "Miss. The right move is shown: play on.");
    return QCoreApplication::translate(
        "PlaySummary", "White to move: click the square white moves to, or the piece that "
                       "moves.");
}

PlaySummary::Tone PlaySummary::statusTone(const GameState &state)
{
    // answerShown outranks puzzleOver, so a finished line that had a miss reads as Bad even though
    // its text is "Line over".
    if (state.answerShown)
        return Tone::Bad;
    return state.puzzleOver ? Tone::Good : Tone::Plain;
}

QString PlaySummary::hits(const GameState &state)
{
    // Hits are counted the same way as in ScorePanel: attempts minus misses.
    return integerText(state.tryCount - state.missCount);
}

QString PlaySummary::attempts(const GameState &state)
{
    return integerText(state.tryCount);
}

QString PlaySummary::hitRate(const GameState &state)
{
    // The target is the number at the start of targetScore, so "80" and "82.5" both parse.
    const QString target = QCoreApplication::translate("PlaySummary", "target %1 %")
                               .arg(percentText(parseLeadingNumber(state.targetScore)));
    if (state.tryCount <= 0)
        return target;
    // hitPercent is the rounded percentage that ScorePanel last stored in the state.
    return QStringLiteral("%1 %").arg(state.hitPercent) + Separator + target;
}

int PlaySummary::hitRateColor(const GameState &state, const ScorePanel &panel)
{
    // After the first attempt the colour is whatever showAverage or countMiss last gave the
    // average label.
    return state.tryCount <= 0 ? Black : panel.averageLabel.color;
}

QString PlaySummary::bookFileFinished(const GameState &state)
{
    return QCoreApplication::translate("PlaySummary",
                                       "Every puzzle in %1 is solved. They start again, all open.")
        .arg(bookFileTitle(state.bookFile));
}

PlaySummary::Mark PlaySummary::markOf(const QString &status)
{
    // Only exact one-character strings match, so "x" and any other text fall through to Open,
    // while an empty cell counts as no puzzle.
    if (status == u" ")
        return Mark::Solved;
    if (status == u"X")
        return Mark::Missed;
    if (status == u"0" || status.isEmpty())
        return Mark::NoPuzzle;
    return Mark::Open;
}

PlaySummary::Tally PlaySummary::tally(const ScorePanel &panel)
{
    Tally tally;
    // Both loops start at 1, which skips the header row and the book-number column.
    for (int book = 1; book < ScorePanel::GridRows; ++book) {
        for (int puzzle = 1; puzzle < ScorePanel::GridColumns; ++puzzle) {
            switch (markOf(panel.grid[book][puzzle])) {
            case Mark::Solved:
                ++tally.solved;
                break;
            case Mark::Open:
                ++tally.open;
                break;
            case Mark::Missed:
                ++tally.missed;
                break;
            case Mark::NoPuzzle:
                break;
            }
        }
    }
    return tally;
}

std::vector<PlaySummary::SquareMark> PlaySummary::squareMarks(const GameState &state)
{
    std::vector<SquareMark> marks;
    // Column 0 means there is no square. The miss comes first in the vector, then the last move's
    // target.
    if (state.missColumn > 0)
        marks.push_back({state.missColumn, state.missRow, Tone::Bad});
    if (state.puzzleOver && state.lastToColumn > 0)
        marks.push_back(
            {state.lastToColumn, state.lastToRow, state.answerShown ? Tone::Plain : Tone::Good});
    return marks;
}

} // namespace plv
