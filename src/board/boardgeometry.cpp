// SPDX-License-Identifier: GPL-3.0-or-later
#include "board/boardgeometry.h"

namespace plv {

namespace {

// A square's own pixels, for clicks, lie strictly between the line one pixel into its
// left (or top) edge and the same line of the next square.
std::optional<qint16> squareIndex(double pixel)
{
    for (int i = 1; i <= 8; ++i) {
        const int first = BoardGeometry::SquareSize * (i - 1) + 1;
        if (pixel > first && pixel < first + BoardGeometry::SquareSize)
            return qint16(i);
    }
    return std::nullopt;
}

} // namespace

std::optional<GridSquare> BoardGeometry::squareAt(double x, double y)
{
    const auto col = squareIndex(x);
    const auto row = squareIndex(y);
    if (!col || !row)
        return std::nullopt;
    return GridSquare{*col, *row};
}

QRect BoardGeometry::squareRect(GridSquare square)
{
    return {SquareSize * (square.col - 1), SquareSize * (square.row - 1), SquareSize + 1,
            SquareSize + 1};
}

QPoint BoardGeometry::squareMiddle(GridSquare square)
{
    return squareRect(square).topLeft() + QPoint(SquareSize / 2 + 1, SquareSize / 2 + 1);
}

} // namespace plv
