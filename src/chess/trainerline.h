// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "chess/position.h"

#include <QChar>
#include <QStringList>
#include <QStringView>
#include <array>
#include <optional>

namespace plv::chess {

// The trainer's puzzles in the rules of chess. The trainer keeps a board of letters ("c"
// king, "q" queen, "r" rook, "b" bishop, "k" knight, "p" pawn; lower case white, upper case
// black, "*" empty) and a line of four-digit move entries "d1d2d3d4" (the piece on file d2
// of rank d1 goes to file d4 of rank d3), white's and black's by turns, a castling king's
// entry followed by its rook's, a 0 entry at the end. White is always to move.
class TrainerLine
{
public:
    // `board[file][rank]`, both 1..8, as the game holds it. White to move; castling where a
    // king and a rook stand at home (the king on the e- or d-file); no en passant. Any other
    // letter is an empty square.
    static Position position(const std::array<std::array<QChar, 9>, 9> &board);
    // The same from a record's position column: 64 letters, rank 1 first, each from file 1.
    static Position position(QStringView letters);

    // The legal move of the entry `entry` ("1517"; blanks around it allowed) in `position`,
    // a pawn reaching the last rank becoming a queen as in the trainer; nothing when the
    // entry is not four digits 1 to 8 or breaks the rules. A castling king's entry gives
    // the castling move; the rook's entry after it is the trainer's to skip.
    static std::optional<Move> entryMove(const Position &position, QStringView entry);

    // How many of white's moves the line `entries` still plays to mate from `position`,
    // white to move there: the move list from white's next entry on ("1517", "1816",
    // "7565", ..., "0"; blanks around an entry are allowed). Nothing when an entry breaks
    // the rules or the line ends (at its first entry that is not four digits 1 to 8) in
    // anything but mate after a move of white's. A pawn reaching the last rank becomes a
    // queen, as in the trainer.
    static std::optional<int> movesToMate(const Position &position, const QStringList &entries);

    // Every legal move a click on `square` can mean: the moves of the side to move's piece
    // standing there, and every move onto it.
    static MoveList movesMeantBy(const Position &position, int square);
};

} // namespace plv::chess
