// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "library/puzzlereader.h"

#include <QString>
#include <QStringList>
#include <variant>

namespace plv {

// A puzzle as the trainer plays it: white to move at the bottom, the line as move entries.
struct PlayablePuzzle
{
    // The 64-character position column, rank 1 first.
    QString position;
    // The move entries ("7473"), white's and black's in turn; a castling move is the king's
    // entry and then the rook's.
    QStringList entries;
    // The stable key of position and line (puzzleKey).
    quint64 key = 0;
    // What reading the source dropped, such as a castling right without its rook.
    QStringList notes;

    // The move column of a book record: the entries and the 0 that ends the line, each in a
    // slot of five characters.
    QString moves() const;
    // The solver's last move: the entries played before it and the board it is found on.
    struct FinalMove
    {
        int entriesBefore = 0;
        QString position;
    };
    FinalMove finalMove() const;
};

// Makes a source's puzzle one the trainer can play, or says why it cannot be:
// - every move must be legal in turn, and the position one a game can reach;
// - the source's set-up move (Lichess's first move) is played before the position is shown;
// - a position without moves is stored with its mate in one, when there is exactly one;
// - the solver's line must end with the solver's move;
// - a puzzle that black solves is mirrored: colours swapped, ranks turned over, files kept,
//   so that castling stays on the same wing;
// - the trainer must replay the entries to the same boards as the real game: a promotion to
//   another piece than a queen, an en passant capture in the line, and a line longer than
//   60 entries are refused.
std::variant<PlayablePuzzle, Refusal> makePlayable(const SourcePuzzle &puzzle);

} // namespace plv
