// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "common/palette.h"

#include <QString>
#include <vector>

namespace plv {

struct GameState;
class ScorePanel;

// The game in words and marks, as the modern window shows it beside the board: where the
// user is, what to do now, the counters with their captions, the state of every puzzle,
// and which squares the board marks. Everything here is read from the game state and the
// score panel as the game leaves them; nothing changes them.
class PlaySummary
{
public:
    // How a text or mark should strike the eye.
    enum class Tone
    {
        Plain,
        Good,
        Bad,
    };

    // One puzzle's state, by its score character: " " solved, "X" missed, "0" no record,
    // anything else (the usual "x") open.
    enum class Mark
    {
        Solved,
        Open,
        Missed,
        NoPuzzle,
    };

    // A square the board marks: the wrong click of the line (Miss) until the next puzzle,
    // and once the line is over its last move's target (Solved, or LineOver when the line
    // had a miss). Squares in grid coordinates.
    struct SquareMark
    {
        qint16 col = 0;
        qint16 row = 0;
        Tone tone = Tone::Plain;
        friend bool operator==(const SquareMark &, const SquareMark &) = default;
    };

    struct Tally
    {
        int solved = 0;
        int open = 0;
        int missed = 0;
        friend bool operator==(const Tally &, const Tally &) = default;
    };

    // The menu's name of a book file: "Ploverly I" for "pieces1", "Ploverly II" for
    // "pieces2", the file name itself for any other.
    static QString bookFileTitle(const QString &bookFile);
    // "Ploverly I · Book 2 · Puzzle 3 of 10"; without the puzzle when the book has none.
    static QString place(const GameState &state);
    // What to do now, in one line, with its tone.
    static QString status(const GameState &state);
    static Tone statusTone(const GameState &state);
    static QString hits(const GameState &state);
    static QString attempts(const GameState &state);
    // "75 % · target 80 %", or only "target 80 %" before the first attempt.
    static QString hitRate(const GameState &state);
    // The colour the hit percentage has in the score panel (an index into the 16-colour
    // table): below the target, at or above it, or right after a miss; black before the
    // first attempt.
    static int hitRateColor(const GameState &state, const ScorePanel &panel);
    // Said before the reset that follows the last solved puzzle of a book file.
    static QString bookFileFinished(const GameState &state);

    static Mark markOf(const QString &status);
    // The puzzles of the file's score grid, by state; puzzles without a record not counted.
    static Tally tally(const ScorePanel &panel);
    static std::vector<SquareMark> squareMarks(const GameState &state);
};

} // namespace plv
