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

// Each test starts from a cleared board with the standard set and default colour, and the empty
// board already drawn, so backgroundSurface holds the board without pieces.
class ShowBoardTest : public ::testing::Test
{
protected:
    ShowBoardTest()
    {
        test::clearBoard(m_state);
        m_state.chessSet = QStringLiteral("Standard");
        m_state.boardColor = DefaultBoardColor;
        m_renderer.drawEmptyBoard();
    }

    // The pixels of the visible board that differ from the empty board.
    QList<QPoint> changedPixels() const
    {
        // Compares the shown board with the background pixel by pixel, so a piece's footprint is
        // exactly this list.
        QList<QPoint> changed;
        const QImage &board = m_renderer.boardSurface();
        for (int y = 0; y < board.height(); ++y) {
            for (int x = 0; x < board.width(); ++x) {
                if (board.pixel(x, y) != m_renderer.backgroundSurface().pixel(x, y))
                    changed << QPoint(x, y);
            }
        }
        return changed;
    }

    GameState m_state;
    test::FakePlatform m_platform;
    BoardRenderer m_renderer{m_state, m_platform};
};

// A renderer that has never drawn still has both surfaces at 369 by 367, filled light grey.
TEST_F(ShowBoardTest, BoardStartsLightGreyAtItsDesignedSize)
{
    GameState fresh;
    const BoardRenderer untouched(fresh, m_platform);
    EXPECT_EQ(untouched.boardSurface().size(), QSize(369, 367));
    EXPECT_EQ(untouched.boardSurface().pixel(200, 300), qRgb(192, 192, 192));
    EXPECT_EQ(untouched.backgroundSurface().size(), QSize(369, 367));
}

// With no pieces, showBoard leaves both the shown and the work surface equal to the background and
// signals the change exactly once.
TEST_F(ShowBoardTest, EmptyBoardShowsTheBackgroundUnchanged)
{
    m_renderer.setPieceSets(test::uniformSet(test::solidPiece(qRgb(1, 2, 3))), {});
    QSignalSpy changed(&m_renderer, &BoardRenderer::boardSurfaceChanged);
    m_renderer.showBoard();
    EXPECT_EQ(m_renderer.boardSurface(), m_renderer.backgroundSurface());
    EXPECT_EQ(m_renderer.workSurface(), m_renderer.backgroundSurface());
    EXPECT_EQ(changed.count(), 1);
}

struct CornerCase
{
    const char *name;
    int file, rank;
    // For file f and rank r this is (24 * (f - 1), 24 * (8 - r) - 4): Middle at file 4, rank 5
    // gives (72, 68).
    int left, top; // where picture pixel (0, 0) would land
};

class KingPlacementTest : public ShowBoardTest, public ::testing::WithParamInterface<CornerCase>
{
};

// 'c' is the king letter; its picture is placed four pixels above its square's top, so on rank 8
// the top rows fall off the surface.
TEST_P(KingPlacementTest, PicturePixelsLandLevelWithTheSquareAndFourHigher)
{
    const CornerCase &c = GetParam();
    m_renderer.setPieceSets(test::uniformSet(test::numberedPiece()), {});
    m_state.board[c.file][c.rank] = QLatin1Char('c');
    m_renderer.showBoard();

    // Columns 1..25 and rows 1..31 of the picture are drawn (the mask is black all over,
    // so each drawn pixel shows the image); column 0 and row 0 never are.
    QImage expected = m_renderer.backgroundSurface();
    for (int v = 1; v < 32; ++v) {
        for (int u = 1; u < 26; ++u) {
            // The validity check drops the picture rows that land above the surface for TopRight,
            // whose top is -4.
            if (expected.valid(c.left + u, c.top + v))
                expected.setPixel(c.left + u, c.top + v, test::numberedColour(u, v));
        }
    }
    EXPECT_EQ(m_renderer.boardSurface(), expected);
}

INSTANTIATE_TEST_SUITE_P(Corners, KingPlacementTest,
                         ::testing::Values(CornerCase{"BottomLeft", 1, 1, 0, 164},
                                           CornerCase{"TopRight", 8, 8, 168, -4},
                                           CornerCase{"Middle", 4, 5, 72, 68}),
                         [](const auto &info) { return std::string(info.param.name); });

// Letter i goes to file 1 + i % 8, rank 1 + i / 8, and its square's centre must show its own
// colour 10 * i + 5; for i = 9 that is file 2, rank 2, centre (36, 156).
TEST_F(ShowBoardTest, EachLetterDrawsItsOwnPicture)
{
    // Each letter's picture in a colour of its own, one letter per square of a column.
    PieceSet set;
    for (int i = 0; PieceLetters[i]; ++i)
        set.setPicture(QLatin1Char(PieceLetters[i]), test::solidPiece(qRgb(10 * i + 5, 40, 90)));
    m_renderer.setPieceSets(set, {});
    for (int i = 0; PieceLetters[i]; ++i)
        m_state.board[1 + i % 8][1 + i / 8] = QLatin1Char(PieceLetters[i]);
    m_renderer.showBoard();

    for (int i = 0; PieceLetters[i]; ++i) {
        const int column = 1 + i % 8, row = 9 - (1 + i / 8);
        const QPoint centre(24 * (column - 1) + 12, 24 * (row - 1) + 12);
        EXPECT_EQ(m_renderer.boardSurface().pixel(centre), qRgb(10 * i + 5, 40, 90))
            << PieceLetters[i];
    }
}

// Lower-case letters name white pieces and upper-case black; 'c' is the king and 'k' the knight,
// and letters without a picture give an empty name.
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
    m_renderer.setPieceSets(test::uniformSet(test::solidPiece(qRgb(1, 2, 3))), {});
    // Indexed by (file + rank) % 5, so every square gets one of these picture-less letters before
    // the pawn goes on file 3, rank 3.
    const char others[] = "nx* N";
    for (int file = 1; file <= 8; ++file) {
        for (int rank = 1; rank <= 8; ++rank)
            m_state.board[file][rank] = QLatin1Char(others[(file + rank) % 5]);
    }
    m_state.board[3][3] = QLatin1Char('p');
    m_renderer.showBoard();

    // Only the pawn's square changed.
    const QList<QPoint> changed = changedPixels();
    ASSERT_FALSE(changed.isEmpty());
    for (const QPoint &p : changed) {
        // File 3, rank 3 starts at x 48 and y 120, so its inside without the grid lines is x
        // 49..71, y 121..143.
        EXPECT_TRUE(p.x() > 48 && p.x() < 72 && p.y() > 120 && p.y() < 144)
            << p.x() << "," << p.y();
    }
}

TEST_F(ShowBoardTest, AnUnknownSetNameDrawsTheStandardSet)
{
    m_renderer.setPieceSets(test::uniformSet(test::solidPiece(qRgb(1, 2, 3))),
                            test::uniformSet(test::framedPiece(qRgb(4, 5, 6))));
    // Every square holds a queen, so the two sets' pictures would show differently across the
    // whole board.
    for (auto &file : m_state.board)
        file.fill(QLatin1Char('q'));
    m_state.chessSet = QStringLiteral("Standard");
    m_renderer.showBoard();
    const QImage standard = m_renderer.boardSurface();
    ASSERT_NE(standard, m_renderer.backgroundSurface());
    // Names match exactly, so a name that differs in case or blanks is not the framed set.
    for (const char *name : {"standard", "vistaglen", "", "Standard ", "Staunton"}) {
        m_state.chessSet = QLatin1String(name);
        m_renderer.showBoard();
        EXPECT_EQ(m_renderer.boardSurface(), standard) << name;
    }
}

// The work position after showBoard is 169, -3 whatever it was before and whether or not the set
// name is known.
TEST_F(ShowBoardTest, LeavesTheLastSquaresDrawingPosition)
{
    for (const char *set : {"Standard", "none"}) {
        m_state.chessSet = QLatin1String(set);
        m_state.workX = 5;
        m_state.workY = 7;
        m_renderer.showBoard();
        EXPECT_EQ(m_state.workX, 169);
        EXPECT_EQ(m_state.workY, -3);
    }
}

// redrawBoard brings back what showBoard last drew, even after the board has changed and a banner
// covered it, so it does not read the board again.
TEST_F(ShowBoardTest, RedrawShowsThePreviousComposition)
{
    m_renderer.setPieceSets(test::uniformSet(test::solidPiece(qRgb(1, 2, 3))), {});
    m_state.board[2][2] = QLatin1Char('r');
    m_renderer.showBoard();
    const QImage shown = m_renderer.boardSurface();

    m_state.board[2][2] = QLatin1Char('*');
    m_state.board[6][6] = QLatin1Char('R');
    m_renderer.showBanner(QStringLiteral("Re-setting all moves. Please wait..."));
    ASSERT_NE(m_renderer.boardSurface(), shown);
    m_renderer.redrawBoard();
    EXPECT_EQ(m_renderer.boardSurface(), shown);
}

TEST_F(ShowBoardTest, DrawingTwiceGivesTheSamePixels)
{
    m_renderer.setPieceSets(test::uniformSet(test::numberedPiece()), {});
    // Files 1..8 get letters PieceLetters[1..8] on ranks 2, 3, 1 in turn.
    for (int file = 1; file <= 8; ++file)
        m_state.board[file][1 + file % 3] = QLatin1Char(PieceLetters[file]);
    m_renderer.showBoard();
    const QImage first = m_renderer.boardSurface();
    m_renderer.showBoard();
    EXPECT_EQ(m_renderer.boardSurface(), first);

    // Nothing of a piece stays behind once it has gone.
    test::clearBoard(m_state);
    m_renderer.showBoard();
    EXPECT_EQ(m_renderer.boardSurface(), m_renderer.backgroundSurface());
}

// Resizing keeps the drawn background and brings both work surfaces to the shown board's size.
TEST_F(ShowBoardTest, SetBoardSizeKeepsTheDrawnBoard)
{
    const QImage back = m_renderer.backgroundSurface();
    m_renderer.setBoardSize();
    EXPECT_EQ(m_renderer.backgroundSurface(), back);
    EXPECT_EQ(m_renderer.workSurface().size(), m_renderer.boardSurface().size());
    EXPECT_EQ(m_renderer.workBoardSurface().size(), m_renderer.boardSurface().size());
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

// A piece that fills its whole box in the piece's colour shows exactly where the fitted picture
// lands; for Middle, file 5, rank 4, that is x 98..119 and y 97..118.
TEST_P(VistaglenPlacementTest, PieceTakesTheStandardPiecesPlaceInItsSquare)
{
    // A piece filling its whole box: the largest the set can hold.
    m_renderer.setPieceSets({}, test::uniformSet(test::framedPiece(qRgb(250, 10, 10))));
    m_state.chessSet = QStringLiteral("Vistaglen");
    const SquareCase &c = GetParam();
    m_state.board[c.file][c.rank] = QLatin1Char('B');
    m_renderer.showBoard();

    // Columns 2..23 and rows 1..22 of its square, in the piece's colour, and nothing else.
    const QRect box(24 * (c.file - 1) + 2, 24 * (8 - c.rank) + 1, 22, 22);
    const QList<QPoint> changed = changedPixels();
    // 22 * 22 changed pixels means the whole box is drawn and nothing outside it.
    EXPECT_EQ(changed.size(), 22 * 22);
    for (const QPoint &p : changed) {
        EXPECT_TRUE(box.contains(p)) << p.x() << "," << p.y();
        EXPECT_EQ(m_renderer.boardSurface().pixel(p), qRgb(250, 10, 10));
    }
}

// The four corner squares and one middle square cover the placement at every edge of the board.
INSTANTIATE_TEST_SUITE_P(Squares, VistaglenPlacementTest,
                         ::testing::Values(SquareCase{"TopLeft", 1, 8},
                                           SquareCase{"TopRight", 8, 8},
                                           SquareCase{"BottomLeft", 1, 1},
                                           SquareCase{"BottomRight", 8, 1},
                                           SquareCase{"Middle", 5, 4}),
                         [](const auto &info) { return std::string(info.param.name); });

} // namespace
} // namespace plv
