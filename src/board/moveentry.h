// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>
#include <optional>

namespace plv {

// A square in board indices: file 1..8 from the left, rank 1..8 from the bottom.
struct BoardSquare
{
    int file = 0;
    int rank = 0;
    friend bool operator==(BoardSquare, BoardSquare) = default;
};

// A move entry "d1 d2 d3 d4": the piece on (file d2, rank d1) moves to (file d4, rank d3).
struct MoveEntry
{
    BoardSquare from;
    BoardSquare to;

    // Reads a move-list slot without its surrounding blanks. Anything but four digits
    // 1 to 8 is not a move (the 0 entry that ends a line included).
    static std::optional<MoveEntry> parse(const QString &slot);

    // Grid coordinates: column = file, row = 9 - rank (row 1 at the top).
    int fromCol() const { return from.file; }
    int fromRow() const { return 9 - from.rank; }
    int toCol() const { return to.file; }
    int toRow() const { return 9 - to.rank; }

    friend bool operator==(const MoveEntry &, const MoveEntry &) = default;
};

// The rook's half of a castling king move, or nothing when `king` is no castling entry
// of that side. The caller also checks that a king makes the move.
std::optional<MoveEntry> whiteCastlingRook(const MoveEntry &king);
std::optional<MoveEntry> blackCastlingRook(const MoveEntry &king);

} // namespace plv
