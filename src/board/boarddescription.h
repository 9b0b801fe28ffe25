// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "board/boardgeometry.h"

#include <QChar>
#include <QString>
#include <optional>

namespace plv {

struct GameState;

// The board in words, for screen readers: squares by their chess names ("e4", file a to h
// from the left, rank 1 to 8 from the bottom), pieces by their names. Only the piece
// letters of the board model count as pieces; every other cell is an empty square.
class BoardDescription
{
public:
    // "e4" for column 5, row 5.
    static QString squareName(GridSquare square);

    // Whose move it is and every piece with its square, white's first, e.g. "White to move.
    // White: king e1, queen d1, pawn e2. Black: king e8, pawns e7, f7." A finished puzzle
    // says so instead of whose move it is.
    static QString position(const GameState &state);

    // The square and what stands on it: "e2, white pawn" or "e4, empty".
    static QString square(const GameState &state, GridSquare square);

    // A move that was played: "White played pawn e2 to e4." The piece letter tells the side.
    static QString move(QChar piece, GridSquare from, GridSquare to);

    // A hint at white's move: the piece that moves, "Hint: the knight on f3", and with its
    // target square, "Hint: the knight on f3 moves to e5".
    static QString hint(QChar piece, GridSquare from, std::optional<GridSquare> to = std::nullopt);
};

} // namespace plv
