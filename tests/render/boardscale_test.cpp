// SPDX-License-Identifier: GPL-3.0-or-later
#include "render/boardscale.h"

#include <gtest/gtest.h>

namespace plv {
namespace {

TEST(BoardScale, DevicePixelsAndBoardPixelsAgreeBothWays)
{
    for (const qreal scale : {1.0, 1.25, 1.5, 1.75, 2.0, 2.5, 3.0, 3.5, 4.0, 5.0, 7.0, 8.0}) {
        const BoardScale geometry(scale);
        EXPECT_EQ(geometry.toDevice(0), 0) << scale;
        // The board is 369 pixels across. At 1.25, for example, each board pixel takes 1 or 2
        // device pixels, never 0 or 3.
        for (int board = 0; board < 369; ++board) {
            // Every board pixel covers at least one device pixel, and no more than the
            // scale rounded up: nothing is skipped and nothing drawn twice.
            const int width = geometry.toDevice(board + 1) - geometry.toDevice(board);
            ASSERT_GE(width, 1) << scale << " " << board;
            ASSERT_LE(width, int(std::ceil(scale))) << scale << " " << board;
        }
        // boardPixelOf inverts toDevice: a device pixel belongs to board pixel b when toDevice(b)
        // <= device < toDevice(b + 1).
        for (int device = 0; device < int(369 * scale); ++device) {
            const int board = geometry.boardPixelOf(device);
            ASSERT_LE(geometry.toDevice(board), device) << scale << " " << device;
            ASSERT_GT(geometry.toDevice(board + 1), device) << scale << " " << device;
        }
    }
}

TEST(BoardScale, SquareEdgesFallOnWholeDevicePixels)
{
    const struct
    {
        qreal scale;
        int col, row;
        QRect device;
    } cases[] = {
        {1.0, 1, 1, {0, 0, 24, 24}},         {1.0, 8, 8, {168, 168, 24, 24}},
        {2.0, 2, 3, {48, 96, 48, 48}},       {4.0, 8, 1, {672, 0, 96, 96}},
        {1.25, 2, 1, {30, 0, 30, 30}},       {1.5, 5, 5, {144, 144, 36, 36}},
        {8.0, 8, 8, {1344, 1344, 192, 192}},
    };
    for (const auto &c : cases) {
        // A square's 24-pixel rectangle maps to whole device pixels. At 1.25, column 2 starts at
        // board x 24, which maps to device x 30, and is 30 pixels wide.
        EXPECT_EQ(BoardScale(c.scale).toDevice(QRect(24 * (c.col - 1), 24 * (c.row - 1), 24, 24)),
                  c.device)
            << c.scale << " " << c.col << "," << c.row;
    }
}

TEST(BoardScale, PressesNameTheSameBoardPixelAtEveryZoom)
{
    const struct
    {
        qreal zoom, ratio;
        QPointF logical;
        QPointF board;
    } cases[] = {
        {1.0, 1.0, {25, 200}, {25, 200}},   {2.0, 1.0, {51, 401}, {25, 200}},
        {2.0, 1.0, {50, 400}, {25, 200}},   {2.0, 1.0, {49.9, 399}, {24, 199}},
        {4.0, 1.0, {103, 803}, {25, 200}},  {4.0, 2.0, {100.25, 800.5}, {25, 200}},
        {1.5, 1.0, {37.5, 300}, {25, 200}}, {3.0, 1.5, {76, 601}, {25, 200}},
    };
    for (const auto &c : cases) {
        // The scale is zoom times device ratio, and every case fits logical times ratio as the
        // device point. At zoom 4 and ratio 2, (100.25, 800.5) becomes (200.5, 1601), which lies
        // inside board pixel (25, 200) at scale 8. At zoom 2, 49.9 falls before 50, where board
        // pixel 25 begins, so it names 24.
        EXPECT_EQ(BoardScale(c.zoom * c.ratio).boardPixelAt(c.logical, c.ratio), c.board)
            << c.zoom << " " << c.ratio << " " << c.logical.x() << "," << c.logical.y();
    }
}

} // namespace
} // namespace plv
