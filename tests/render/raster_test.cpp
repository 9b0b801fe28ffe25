// SPDX-License-Identifier: GPL-3.0-or-later
#include "render/raster.h"

#include <gtest/gtest.h>
#include <vector>

namespace plv {
namespace {

// Every pixel of the surface different, so a pixel taken from the wrong place shows.
QImage numbered(int width, int height, int seed)
{
    // RGB32 keeps every pixel opaque, which the xor reference below relies on.
    QImage image(width, height, QImage::Format_RGB32);
    for (int y = 0; y < height; ++y) {
        for (int x = 0; x < width; ++x)
            image.setPixel(x, y, qRgb(seed + 16 * x + y, 255 - 11 * x - 3 * y, 37 * x ^ 5 * y));
    }
    return image;
}

// The reference result of one pixel for each operation, used to check copyBlock pixel by pixel.
QRgb combined(QRgb dest, QRgb source, RasterOp op)
{
    switch (op) {
    case CopySource:
        return source;
    case AndSource:
        return dest & source;
    case XorSource:
        // Xor of two opaque pixels clears the alpha byte, so it is set again to keep the result
        // opaque.
        return (dest ^ source) | 0xff000000u;
    }
    // Reached only for a value outside the three operations.
    return dest;
}

// A block of width by height placed with its top-left at (x, y) in the destination and taken from
// (sourceX, sourceY) in the source.
struct BlitCase
{
    const char *name;
    int x, y, width, height, sourceX, sourceY;
};

// Destination 9 x 7 and source 5 x 6: blocks that overhang each edge of either surface.
const BlitCase BlitCases[] = {
    {"inside", 2, 1, 3, 4, 1, 1},
    {"whole source", 0, 0, 5, 6, 0, 0},
    {"left of destination", -2, 1, 4, 3, 0, 0},
    {"right of destination", 7, 1, 4, 3, 0, 0},
    {"above destination", 1, -3, 3, 5, 0, 0},
    {"below destination", 1, 5, 3, 5, 0, 0},
    {"source point left of source", 3, 2, 4, 3, -2, 1},
    {"source point above source", 3, 2, 2, 4, 1, -2},
    {"past source right and bottom", 0, 0, 9, 7, 2, 3},
    {"larger than both", -1, -1, 20, 20, -1, 0},
    {"all corners cut", -1, -2, 46, 54, 1, 1},
    {"wholly outside destination", 9, 0, 3, 3, 0, 0},
    {"wholly outside source", 0, 0, 3, 3, 5, 0},
    {"no width", 1, 1, 0, 3, 0, 0},
    {"negative height", 1, 1, 3, -2, 0, 0},
};

// Each of the fifteen blocks is run with each of the three operations.
class CopyBlockTest : public ::testing::TestWithParam<std::tuple<BlitCase, RasterOp>>
{
};

TEST_P(CopyBlockTest, TransfersExactlyThePixelsInsideBothSurfaces)
{
    const auto &[c, op] = GetParam();
    const QImage source = numbered(5, 6, 1);
    const QImage before = numbered(9, 7, 100);
    QImage dest = before;
    copyBlock(dest, c.x, c.y, c.width, c.height, source, c.sourceX, c.sourceY, op);

    // Pixel by pixel from the definition: offset (i, j) of the block is transferred when
    // it lies inside both surfaces.
    QImage expected = before;
    for (int j = 0; j < c.height; ++j) {
        for (int i = 0; i < c.width; ++i) {
            // An offset counts only when it is inside both images; for "left of destination" (x
            // -2, width 4) offsets 0 and 1 fall at x -2 and -1 and are skipped, while offsets 2
            // and 3 land at x 0 and 1 from source columns 2 and 3.
            if (expected.valid(c.x + i, c.y + j) && source.valid(c.sourceX + i, c.sourceY + j))
                expected.setPixel(c.x + i, c.y + j,
                                  combined(before.pixel(c.x + i, c.y + j),
                                           source.pixel(c.sourceX + i, c.sourceY + j), op));
        }
    }
    EXPECT_EQ(dest, expected);
    // Clipping or combining must not change the surface's pixel format.
    EXPECT_EQ(dest.format(), QImage::Format_RGB32);
}

// Test names may not hold blanks, so "no width" with XorSource becomes "no_width_Invert"; ops is
// indexed by the RasterOp value.
std::string blitCaseName(const ::testing::TestParamInfo<std::tuple<BlitCase, RasterOp>> &info)
{
    static const char *const ops[] = {"Copy", "And", "Invert"};
    std::string name = std::get<0>(info.param).name;
    for (char &ch : name) {
        if (ch == ' ')
            ch = '_';
    }
    return name + "_" + ops[std::get<1>(info.param)];
}

INSTANTIATE_TEST_SUITE_P(Blocks, CopyBlockTest,
                         ::testing::Combine(::testing::ValuesIn(BlitCases),
                                            ::testing::Values(CopySource, AndSource, XorSource)),
                         blitCaseName);

// Worked per channel: and gives 0xf0 & 0x3c = 0x30, 0x0f & 0xff = 0x0f, 0xaa & 0x0f = 0x0a; xor of
// that with the source gives 0x0c, 0xf0 and 0x05.
TEST(CopyBlock, OperationsCombineEachColourBit)
{
    QImage dest = makeSurface({1, 1}, qRgb(0xf0, 0x0f, 0xaa));
    const QImage source = makeSurface({1, 1}, qRgb(0x3c, 0xff, 0x0f));
    copyBlock(dest, 0, 0, 1, 1, source, 0, 0, AndSource);
    EXPECT_EQ(dest.pixel(0, 0), qRgb(0x30, 0x0f, 0x0a));
    copyBlock(dest, 0, 0, 1, 1, source, 0, 0, XorSource);
    EXPECT_EQ(dest.pixel(0, 0), qRgb(0x0c, 0xf0, 0x05));
    // An image xor-ed with itself gives black, not a transparent pixel.
    copyBlock(dest, 0, 0, 1, 1, dest.copy(), 0, 0, XorSource);
    EXPECT_EQ(dest.pixel(0, 0), qRgb(0, 0, 0));
}

// Placed at (-2, -1), block offset (2, 1) lands on destination (0, 0) and takes source pixel (2,
// 1); destination (1, 0) would need offset 3, past the block's width, so it keeps its fill.
TEST(CopyBlock, BlockOverTheTopLeftCornerLandsShifted)
{
    const QImage source = numbered(5, 6, 1);
    QImage dest = makeSurface({4, 4}, qRgb(1, 2, 3));
    copyBlock(dest, -2, -1, 3, 3, source, 0, 0, CopySource);
    EXPECT_EQ(dest.pixel(0, 0), source.pixel(2, 1));
    EXPECT_EQ(dest.pixel(0, 1), source.pixel(2, 2));
    EXPECT_EQ(dest.pixel(1, 0), qRgb(1, 2, 3));
}

// A null source has no pixel inside it, so nothing is transferred.
TEST(CopyBlock, NullSourceLeavesDestination)
{
    QImage dest = numbered(4, 4, 9);
    const QImage before = dest;
    copyBlock(dest, 0, 0, 4, 4, QImage(), 0, 0, CopySource);
    EXPECT_EQ(dest, before);
}

// Corners may come in either order and both are filled: (4, 3)-(1, 1) covers x 1..4, y 1..3, and
// (5, -2)-(9, 0) is cut to the single pixel (5, 0).
TEST(FillBox, BothCornersIncludedAndClipped)
{
    QImage surface = makeSurface({6, 5}, qRgb(0, 0, 0));
    fillBox(surface, 4, 3, 1, 1, qRgb(9, 9, 9));
    fillBox(surface, 5, -2, 9, 0, qRgb(7, 7, 7));
    for (int y = 0; y < 5; ++y) {
        for (int x = 0; x < 6; ++x) {
            const bool inFirst = x >= 1 && x <= 4 && y >= 1 && y <= 3;
            const bool inSecond = x == 5 && y == 0;
            const QRgb expected =
                inFirst ? qRgb(9, 9, 9) : (inSecond ? qRgb(7, 7, 7) : qRgb(0, 0, 0));
            EXPECT_EQ(surface.pixel(x, y), expected) << x << "," << y;
        }
    }
}

// Going from 4 by 3 to 6 by 2 keeps columns 0..3 of rows 0..1 and fills the new columns 4 and 5.
TEST(ResizeSurface, KeepsSharedPartAndFillsTheRest)
{
    QImage surface = numbered(4, 3, 5);
    const QImage before = surface;
    resizeSurface(surface, {6, 2}, qRgb(1, 1, 1));
    ASSERT_EQ(surface.size(), QSize(6, 2));
    EXPECT_EQ(surface.pixel(3, 1), before.pixel(3, 1));
    EXPECT_EQ(surface.pixel(4, 0), qRgb(1, 1, 1));
}

// copyChanges makes its first image equal to the second and returns the bounding box of the pixels
// that differed; identical images give an empty rectangle.
TEST(CopyChanges, CopiesAndBoundsEveryChangedPixel)
{
    const QImage a = makeSurface({30, 20}, qRgb(1, 2, 3));
    QImage same = a.copy();
    EXPECT_TRUE(copyChanges(same, a).isEmpty());
    const struct
    {
        std::vector<QPoint> changed;
        QRect expected;
    } cases[] = {
        {{{0, 0}}, {0, 0, 1, 1}},
        {{{29, 19}}, {29, 19, 1, 1}},
        {{{5, 7}, {12, 3}}, {5, 3, 8, 5}},
        {{{29, 0}, {0, 19}}, {0, 0, 30, 20}},
    };
    // For (5, 7) and (12, 3) the box spans x 5..12 and y 3..7, hence width 8 and height 5.
    for (const auto &c : cases) {
        QImage b = a.copy();
        // Only the blue channel changes, by one, so even the smallest difference must be caught.
        for (const QPoint p : c.changed)
            b.setPixel(p, qRgb(1, 2, 4));
        QImage shown = a.copy();
        EXPECT_EQ(copyChanges(shown, b), c.expected) << c.expected.x() << "," << c.expected.y();
        EXPECT_EQ(shown, b);
    }
}

// 10079436 is 0x99CCCC: the lowest byte 0xCC is red, the next 0xCC green and 0x99 blue; 65535
// gives red and green 255 with blue 0.
TEST(ToRgb, RedIsTheLowestByte)
{
    EXPECT_EQ(toRgb(10079436), qRgb(204, 204, 153));
    EXPECT_EQ(toRgb(65535), qRgb(255, 255, 0));
}

} // namespace
} // namespace plv
