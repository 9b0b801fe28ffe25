// SPDX-License-Identifier: GPL-3.0-or-later
#include "board/boardgeometry.h"

#include <gtest/gtest.h>

using namespace plv;

namespace {

// From the cases, column c is the open range from 24(c-1)+1 to 24c+1, and rows likewise: 1 and 25
// lie on no square, 1.5 and 24 are in the first, 168.9 is still in column 7 but 169 is in none,
// and 49 falls between rows 2 and 3.
TEST(BoardGeometry, SquareAtHasStrictBounds)
{
    struct Case
    {
        double x, y;
        int col, row; // 0: no square
    };
    const Case cases[] = {
        {2, 2, 1, 1},    {24, 24, 1, 1},  {26, 2, 2, 1},     {192, 192, 8, 8}, {25, 10, 0, 0},
        {10, 200, 0, 0}, {1, 10, 0, 0},   {0, 10, 0, 0},     {169, 10, 0, 0},  {193, 10, 0, 0},
        {10, 49, 0, 0},  {1.5, 10, 1, 1}, {168.9, 30, 7, 2}, {-5, 10, 0, 0},
    };
    for (const auto &c : cases) {
        const auto square = BoardGeometry::squareAt(c.x, c.y);
        if (c.col == 0) {
            EXPECT_FALSE(square) << c.x << "," << c.y;
        } else {
            ASSERT_TRUE(square) << c.x << "," << c.y;
            EXPECT_EQ(*square, (GridSquare{qint16(c.col), qint16(c.row)})) << c.x << "," << c.y;
        }
    }
}

TEST(BoardGeometry, EverySquareMapsBackFromItsMiddleAndCorners)
{
    for (qint16 col = 1; col <= 8; ++col) {
        for (qint16 row = 1; row <= 8; ++row) {
            const GridSquare square{col, row};
            const QRect rect = BoardGeometry::squareRect(square);
            // Each rect is 25 pixels wide on a 24-pixel pitch, so neighbours share an edge pixel:
            // column 1 spans 0 to 24, column 2 spans 24 to 48.
            EXPECT_EQ(rect, QRect(24 * (col - 1), 24 * (row - 1), 25, 25));
            const QPoint middle = BoardGeometry::squareMiddle(square);
            EXPECT_EQ(BoardGeometry::squareAt(middle.x(), middle.y()), square);
            // The two lines next to its top-left corner are no square's; the pixel inside
            // them and the last one before the next square's are this square's.
            EXPECT_EQ(BoardGeometry::squareAt(rect.left() + 2, rect.top() + 2), square);
            // right() is 24·col, below the open upper bound 24·col+1, so it still belongs to this
            // square.
            EXPECT_EQ(BoardGeometry::squareAt(rect.right(), rect.bottom()), square);
            // left()+1 equals the open lower bound 24(col-1)+1, so it is excluded.
            EXPECT_FALSE(BoardGeometry::squareAt(rect.left() + 1, middle.y()));
        }
    }
}

} // namespace
