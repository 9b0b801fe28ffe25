// SPDX-License-Identifier: GPL-3.0-or-later
#include "common/palette.h"
#include "render/boardrenderer.h"
#include "render/raster.h"
#include "support/fakeplatform.h"
#include "testpictures.h"

#include <QSignalSpy>
#include <gtest/gtest.h>

namespace plv {
namespace {

using test::PieceLetters;

class ShowBoardTest : public ::testing::Test
{
protected:
    ShowBoardTest()
    {
        test::clearBoard(state);
        state.chessSet = QStringLiteral("Standard");
        state.boardColor = DefaultBoardColor;
        renderer.drawEmptyBoard();
    }

    // The pixels of the visible board that differ from the empty board.
    QList<QPoint> changedPixels() const
    {
        QList<QPoint> changed;
        const QImage &board = renderer.boardSurface();
        for (int y = 0; y < board.height(); ++y) {
            for (int x = 0; x < board.width(); ++x) {
                if (board.pixel(x, y) != renderer.backgroundSurface().pixel(x, y))
                    changed << QPoint(x, y);
            }
        }
        return changed;
    }

    GameState state;
    test::FakePlatform platform;
    BoardRenderer renderer{state, platform};
};

TEST_F(ShowBoardTest, BoardStartsLightGreyAtItsDesignedSize)
{
    GameState fresh;
    const BoardRenderer untouched(fresh, platform);
    EXPECT_EQ(untouched.boardSurface().size(), QSize(369, 367));
    EXPECT_EQ(untouched.boardSurface().pixel(200, 300), qRgb(192, 192, 192));
    EXPECT_EQ(untouched.backgroundSurface().size(), QSize(369, 367));
}

TEST_F(ShowBoardTest, EmptyBoardShowsTheBackgroundUnchanged)
{
    renderer.setPieceSets(test::uniformSet(test::solidPiece(qRgb(1, 2, 3))), {});
    QSignalSpy changed(&renderer, &BoardRenderer::boardSurfaceChanged);
    renderer.showBoard();
    EXPECT_EQ(renderer.boardSurface(), renderer.backgroundSurface());
    EXPECT_EQ(renderer.workSurface(), renderer.backgroundSurface());
    EXPECT_EQ(changed.count(), 1);
}

struct CornerCase
{
    const char *name;
    int file, rank;
    int left, top; // where picture pixel (0, 0) would land
};

class KingPlacementTest : public ShowBoardTest, public ::testing::WithParamInterface<CornerCase>
{
};

TEST_P(KingPlacementTest, PicturePixelsLandLevelWithTheSquareAndFourHigher)
{
    const CornerCase &c = GetParam();
    renderer.setPieceSets(test::uniformSet(test::numberedPiece()), {});
    state.board[c.file][c.rank] = QLatin1Char('c');
    renderer.showBoard();

    // Columns 1..25 and rows 1..31 of the picture are drawn (the mask is black all over,
    // so each drawn pixel shows the image); column 0 and row 0 never are.
    QImage expected = renderer.backgroundSurface();
    for (int v = 1; v < 32; ++v) {
        for (int u = 1; u < 26; ++u) {
            if (expected.valid(c.left + u, c.top + v))
                expected.setPixel(c.left + u, c.top + v, test::numberedColour(u, v));
        }
    }
    EXPECT_EQ(renderer.boardSurface(), expected);
}

INSTANTIATE_TEST_SUITE_P(Corners, KingPlacementTest,
                         ::testing::Values(CornerCase{"BottomLeft", 1, 1, 0, 164},
                                           CornerCase{"TopRight", 8, 8, 168, -4},
                                           CornerCase{"Middle", 4, 5, 72, 68}),
                         [](const auto &info) { return std::string(info.param.name); });

TEST_F(ShowBoardTest, EachLetterDrawsItsOwnPicture)
{
    // Each letter's picture in a colour of its own, one letter per square of a column.
    PieceSet set;
    for (int i = 0; PieceLetters[i]; ++i)
        set.setPicture(QLatin1Char(PieceLetters[i]), test::solidPiece(qRgb(10 * i + 5, 40, 90)));
    renderer.setPieceSets(set, {});
    for (int i = 0; PieceLetters[i]; ++i)
        state.board[1 + i % 8][1 + i / 8] = QLatin1Char(PieceLetters[i]);
    renderer.showBoard();

    for (int i = 0; PieceLetters[i]; ++i) {
        const int column = 1 + i % 8, row = 9 - (1 + i / 8);
        const QPoint centre(24 * (column - 1) + 12, 24 * (row - 1) + 12);
        EXPECT_EQ(renderer.boardSurface().pixel(centre), qRgb(10 * i + 5, 40, 90))
            << PieceLetters[i];
    }
}

TEST(PieceTable, LettersNameTheirPictures)
{
    const struct
    {
        char letter;
        const char *name;
    } cases[] = {
        {'c', "white-king"},
        {'k', "white-knight"},
        {'C', "black-king"},
        {'K', "black-knight"},
        {'q', "white-queen"},
        {'R', "black-rook"},
        {'b', "white-bishop"},
        {'P', "black-pawn"},
        {'*', ""},
        {'n', ""},
        {'x', ""},
        {' ', ""},
    };
    for (const auto &c : cases)
        EXPECT_EQ(PieceSet::pictureName(QLatin1Char(c.letter)), QLatin1String(c.name)) << c.letter;
}

TEST_F(ShowBoardTest, LettersWithoutPictureDrawNothing)
{
    renderer.setPieceSets(test::uniformSet(test::solidPiece(qRgb(1, 2, 3))), {});
    const char others[] = "nx* N";
    for (int file = 1; file <= 8; ++file) {
        for (int rank = 1; rank <= 8; ++rank)
            state.board[file][rank] = QLatin1Char(others[(file + rank) % 5]);
    }
    state.board[3][3] = QLatin1Char('p');
    renderer.showBoard();

    // Only the pawn's square changed.
    const QList<QPoint> changed = changedPixels();
    ASSERT_FALSE(changed.isEmpty());
    for (const QPoint &p : changed) {
        EXPECT_TRUE(p.x() > 48 && p.x() < 72 && p.y() > 120 && p.y() < 144)
            << p.x() << "," << p.y();
    }
}

TEST_F(ShowBoardTest, AnUnknownSetNameDrawsTheStandardSet)
{
    renderer.setPieceSets(test::uniformSet(test::solidPiece(qRgb(1, 2, 3))),
                          test::uniformSet(test::framedPiece(qRgb(4, 5, 6))));
    for (auto &file : state.board)
        file.fill(QLatin1Char('q'));
    state.chessSet = QStringLiteral("Standard");
    renderer.showBoard();
    const QImage standard = renderer.boardSurface();
    ASSERT_NE(standard, renderer.backgroundSurface());
    // Names match exactly, so a name that differs in case or blanks is not the framed set.
    for (const char *name : {"standard", "vistaglen", "", "Standard ", "Staunton"}) {
        state.chessSet = QLatin1String(name);
        renderer.showBoard();
        EXPECT_EQ(renderer.boardSurface(), standard) << name;
    }
}

TEST_F(ShowBoardTest, LeavesTheLastSquaresDrawingPosition)
{
    for (const char *set : {"Standard", "none"}) {
        state.chessSet = QLatin1String(set);
        state.workX = 5;
        state.workY = 7;
        renderer.showBoard();
        EXPECT_EQ(state.workX, 169);
        EXPECT_EQ(state.workY, -3);
    }
}

TEST_F(ShowBoardTest, RedrawShowsThePreviousComposition)
{
    renderer.setPieceSets(test::uniformSet(test::solidPiece(qRgb(1, 2, 3))), {});
    state.board[2][2] = QLatin1Char('r');
    renderer.showBoard();
    const QImage shown = renderer.boardSurface();

    state.board[2][2] = QLatin1Char('*');
    state.board[6][6] = QLatin1Char('R');
    renderer.showBanner(QStringLiteral("Re-setting all moves. Please wait..."));
    ASSERT_NE(renderer.boardSurface(), shown);
    renderer.redrawBoard();
    EXPECT_EQ(renderer.boardSurface(), shown);
}

TEST_F(ShowBoardTest, DrawingTwiceGivesTheSamePixels)
{
    renderer.setPieceSets(test::uniformSet(test::numberedPiece()), {});
    for (int file = 1; file <= 8; ++file)
        state.board[file][1 + file % 3] = QLatin1Char(PieceLetters[file]);
    renderer.showBoard();
    const QImage first = renderer.boardSurface();
    renderer.showBoard();
    EXPECT_EQ(renderer.boardSurface(), first);

    // Nothing of a piece stays behind once it has gone.
    test::clearBoard(state);
    renderer.showBoard();
    EXPECT_EQ(renderer.boardSurface(), renderer.backgroundSurface());
}

TEST_F(ShowBoardTest, SetBoardSizeKeepsTheDrawnBoard)
{
    const QImage back = renderer.backgroundSurface();
    renderer.setBoardSize();
    EXPECT_EQ(renderer.backgroundSurface(), back);
    EXPECT_EQ(renderer.workSurface().size(), renderer.boardSurface().size());
    EXPECT_EQ(renderer.workBoardSurface().size(), renderer.boardSurface().size());
}

struct SquareCase
{
    const char *name;
    int file, rank;
};

class VistaglenPlacementTest : public ShowBoardTest,
                               public ::testing::WithParamInterface<SquareCase>
{
};

TEST_P(VistaglenPlacementTest, PieceTakesTheStandardPiecesPlaceInItsSquare)
{
    // A piece filling its whole box: the largest the set can hold.
    renderer.setPieceSets({}, test::uniformSet(test::framedPiece(qRgb(250, 10, 10))));
    state.chessSet = QStringLiteral("Vistaglen");
    const SquareCase &c = GetParam();
    state.board[c.file][c.rank] = QLatin1Char('B');
    renderer.showBoard();

    // Columns 2..23 and rows 1..22 of its square, in the piece's colour, and nothing else.
    const QRect box(24 * (c.file - 1) + 2, 24 * (8 - c.rank) + 1, 22, 22);
    const QList<QPoint> changed = changedPixels();
    EXPECT_EQ(changed.size(), 22 * 22);
    for (const QPoint &p : changed) {
        EXPECT_TRUE(box.contains(p)) << p.x() << "," << p.y();
        EXPECT_EQ(renderer.boardSurface().pixel(p), qRgb(250, 10, 10));
    }
}

INSTANTIATE_TEST_SUITE_P(Squares, VistaglenPlacementTest,
                         ::testing::Values(SquareCase{"TopLeft", 1, 8},
                                           SquareCase{"TopRight", 8, 8},
                                           SquareCase{"BottomLeft", 1, 1},
                                           SquareCase{"BottomRight", 8, 1},
                                           SquareCase{"Middle", 5, 4}),
                         [](const auto &info) { return std::string(info.param.name); });

} // namespace
} // namespace plv
