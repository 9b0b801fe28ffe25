// SPDX-License-Identifier: GPL-3.0-or-later
// The bundled piece pictures against the conventions the drawing relies on.
#include "common/palette.h"
#include "render/boardrenderer.h"
#include "render/pieceset.h"
#include "support/fakeplatform.h"
#include "testpictures.h"

#include <QRect>
#include <gtest/gtest.h>

namespace plv {
namespace {

// The only colours the bundled pictures may hold; red is allowed only on the frame of a framed
// set.
const QRgb WhiteRgb = qRgb(255, 255, 255);
const QRgb BlackRgb = qRgb(0, 0, 0);
const QRgb RedRgb = qRgb(255, 0, 0);

// One bundled set as the tests take it: where it is loaded from, whether it is fitted first, the
// size every picture must have, and the rectangle its silhouette must stay inside.
struct SetCase
{
    const char *name;
    const char *folder;
    bool fitted; // as drawn: fitted to a square
    QSize size;
    // When set, every pixel of the outermost rows and columns of both mask and image must be red,
    // and those pixels are left out of all other checks.
    bool framed;
    QRect pieceBounds; // where silhouette pixels may be
};

class PieceAssetTest : public ::testing::TestWithParam<SetCase>
{
};

// For every letter in test::PieceLetters a picture must exist at the set's size; inside any frame
// the mask is pure white or pure black, a white mask pixel has a black image pixel, and the black
// mask pixels are the silhouette, which must be non-empty and lie within pieceBounds.
TEST_P(PieceAssetTest, PicturesFollowTheMaskAndImageConventions)
{
    const SetCase &c = GetParam();
    const PieceSet loaded = PieceSet::load(QLatin1String(c.folder));
    // The fitted case checks the pictures after fittedToSquare, as the drawing uses them, rather
    // than the files as loaded.
    const PieceSet set = c.fitted ? loaded.fittedToSquare() : loaded;
    for (const char *letter = test::PieceLetters; *letter; ++letter) {
        SCOPED_TRACE(*letter);
        // ASSERT ends the test at the first letter without a picture, so the dereferences below
        // never see null.
        const PiecePicture *picture = set.picture(QLatin1Char(*letter));
        ASSERT_NE(picture, nullptr);
        ASSERT_EQ(picture->mask.size(), c.size);
        ASSERT_EQ(picture->image.size(), c.size);

        int silhouette = 0;
        QRect used;
        for (int y = 0; y < c.size.height(); ++y) {
            for (int x = 0; x < c.size.width(); ++x) {
                const QRgb mask = picture->mask.pixel(x, y);
                const QRgb image = picture->image.pixel(x, y);
                const bool frame = c.framed && (x == 0 || y == 0 || x == c.size.width() - 1 ||
                                                y == c.size.height() - 1);
                if (frame) {
                    ASSERT_EQ(mask, RedRgb) << x << "," << y;
                    ASSERT_EQ(image, RedRgb) << x << "," << y;
                    continue;
                }
                // Any grey or coloured mask pixel fails, since the mask only works as an
                // all-or-nothing stencil.
                ASSERT_TRUE(mask == WhiteRgb || mask == BlackRgb) << x << "," << y;
                if (mask == WhiteRgb) {
                    // Outside the silhouette the image is black, or it would show by xor.
                    ASSERT_EQ(image, BlackRgb) << x << "," << y;
                    continue;
                }
                ++silhouette;
                // Uniting with a one-pixel rectangle grows the silhouette's bounding box; the
                // first union turns the empty QRect into that pixel's own rectangle.
                used |= QRect(x, y, 1, 1);
            }
        }
        EXPECT_GT(silhouette, 0);
        // For the standard size the bounds {2, 5, 22, 22} allow x 2..23 and y 5..26 of the 26 by
        // 32 picture.
        EXPECT_TRUE(c.pieceBounds.contains(used))
            << used.x() << "," << used.y() << " " << used.width() << "x" << used.height();
    }
}

// The fitted Vistaglen case must come out at the standard 26 by 32 with the standard bounds, so
// either set can be drawn at the same place in a square.
INSTANTIATE_TEST_SUITE_P(
    Sets, PieceAssetTest,
    ::testing::Values(
        SetCase{"Standard", ":/pieces/standard", false, {26, 32}, false, {2, 5, 22, 22}},
        SetCase{"Vistaglen", ":/pieces/vistaglen", false, {48, 48}, true, {8, 8, 31, 31}},
        SetCase{"VistaglenFitted", ":/pieces/vistaglen", true, {26, 32}, false, {2, 5, 22, 22}}),
    [](const auto &info) { return std::string(info.param.name); });

// The first six letters are taken as white pieces and the next six as their black counterparts:
// each pair's images must differ, and no two of the first six may share a mask.
TEST(PieceAssets, WhiteAndBlackPiecesDiffer)
{
    for (const char *folder : {":/pieces/standard", ":/pieces/vistaglen"}) {
        const PieceSet set = PieceSet::load(QLatin1String(folder));
        for (int i = 0; i < 6; ++i) {
            const QChar white = QLatin1Char(test::PieceLetters[i]);
            const QChar black = QLatin1Char(test::PieceLetters[i + 6]);
            EXPECT_NE(set.picture(white)->image, set.picture(black)->image) << folder << i;
            // j < i compares each pair of white masks once.
            for (int j = 0; j < i; ++j)
                EXPECT_NE(set.picture(white)->mask,
                          set.picture(QLatin1Char(test::PieceLetters[j]))->mask)
                    << folder << i << j;
        }
    }
}

class BundledSetsTest : public ::testing::TestWithParam<const char *>
{
};

// One piece on one square at a time, for every letter and every square of both sets, against the
// empty board drawn once at the start.
TEST_P(BundledSetsTest, FullBoardDrawsEveryPieceInItsOwnSquare)
{
    GameState state;
    test::FakePlatform platform;
    BoardRenderer renderer(state, platform);
    state.boardColor = DefaultBoardColor;
    state.chessSet = QLatin1String(GetParam());
    renderer.drawEmptyBoard();

    // Each piece alone on each square changes pixels of that square's inside only.
    for (const char *letter = test::PieceLetters; *letter; ++letter) {
        for (int file = 1; file <= 8; ++file) {
            for (int rank = 1; rank <= 8; ++rank) {
                // Clearing first leaves only the one piece on the board, so every changed pixel
                // belongs to it.
                test::clearBoard(state);
                state.board[file][rank] = QLatin1Char(*letter);
                renderer.showBoard();
                // The square's inside without its grid line; rank 8 is the top row, so file 1 rank
                // 1 gives x 1..23 and y 169..191.
                const QRect inside(24 * (file - 1) + 1, 24 * (8 - rank) + 1, 23, 23);
                int changed = 0;
                const QImage &board = renderer.boardSurface();
                const QImage &back = renderer.backgroundSurface();
                // Only the top-left 200 by 200 pixels are compared, which cover the eight 24-pixel
                // squares.
                for (int y = 0; y < 200; ++y) {
                    const auto *shown = reinterpret_cast<const QRgb *>(board.constScanLine(y));
                    const auto *empty = reinterpret_cast<const QRgb *>(back.constScanLine(y));
                    for (int x = 0; x < 200; ++x) {
                        if (shown[x] == empty[x])
                            continue;
                        ++changed;
                        ASSERT_TRUE(inside.contains(x, y))
                            << *letter << " on " << file << "," << rank << " at " << x << "," << y;
                    }
                }
                // More than 20 changed pixels, so a piece that draws next to nothing still fails.
                ASSERT_GT(changed, 20) << *letter << " on " << file << "," << rank;
            }
        }
    }
}

INSTANTIATE_TEST_SUITE_P(Sets, BundledSetsTest, ::testing::Values("Standard", "Vistaglen"));

} // namespace
} // namespace plv
