// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QPoint>
#include <QRect>
#include <QtGlobal>
#include <optional>

namespace plv {

// A square in grid coordinates: column 1..8 from the left, row 1..8 from the top.
struct GridSquare
{
    qint16 col = 0;
    qint16 row = 0;
    friend bool operator==(GridSquare, GridSquare) = default;
};

// Where the squares lie in board pixels: 24 pixels a square, origin at the board's top-left
// pixel, x to the right and y downward. The one place that turns pixels into squares and
// squares into pixels.
class BoardGeometry
{
public:
    static constexpr int SquareSize = 24;

    // The square under a board pixel. Bounds are strict, so the lines between squares
    // (x or y = 1, 25, 49, ..., 169) and everything from 193 on belong to no square.
    static std::optional<GridSquare> squareAt(double x, double y);

    // The pixels a square is painted over: from its top-left corner to the corner it
    // shares with the next column and row, both edges included (25 x 25).
    static QRect squareRect(GridSquare square);

    // The board pixel in the middle of a square; squareAt() gives that square back.
    static QPoint squareMiddle(GridSquare square);
};

} // namespace plv
