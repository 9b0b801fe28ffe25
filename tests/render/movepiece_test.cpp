// SPDX-License-Identifier: GPL-3.0-or-later
#include "common/palette.h"
#include "render/boardrenderer.h"
#include "support/fakeplatform.h"
#include "testpictures.h"

#include <QList>
#include <QPoint>
#include <gtest/gtest.h>
#include <vector>

namespace plv {
namespace {

// The moving piece is one dot at clip pixel (5, 3), which a frame shows exactly on the
// path point; the board under it never has that colour.
const QRgb Marker = qRgb(255, 0, 255);

class MovePieceTest : public ::testing::Test
{
protected:
    MovePieceTest()
    {
        test::clearBoard(m_state);
        m_state.chessSet = QStringLiteral("Standard");
        m_state.boardColor = DefaultBoardColor;
        m_renderer.setPieceSets(test::uniformSet(test::dotPiece({26, 32}, {5, 3}, Marker)), {});
        m_renderer.drawEmptyBoard();
        // Where the moving piece is, and whether floating was set, at every frame.
        QObject::connect(&m_renderer, &BoardRenderer::boardSurfaceChanged, [this] {
            m_frames.push_back(markerPosition());
            m_floatingAtFrames.push_back(m_state.floating);
        });
    }

    QPoint markerPosition() const
    {
        const QImage &board = m_renderer.boardSurface();
        for (int y = 0; y < board.height(); ++y) {
            for (int x = 0; x < board.width(); ++x) {
                if (board.pixel(x, y) == Marker)
                    return {x, y};
            }
        }
        return {-1, -1};
    }

    QList<QPoint> path() const
    {
        QList<QPoint> points;
        for (int i = 0; i < m_state.pathCount; ++i)
            points << QPoint(m_state.pathX[i], m_state.pathY[i]);
        return points;
    }

    GameState m_state;
    test::FakePlatform m_platform;
    BoardRenderer m_renderer{m_state, m_platform};
    std::vector<QPoint> m_frames;
    std::vector<bool> m_floatingAtFrames;
};

struct PathCase
{
    const char *name;
    qint16 startColumn, startRow, endColumn, endRow;
    int points;
    std::vector<QPoint> firstPoints;
    QPoint last;
    std::vector<QPoint> frames;                  // all of them; none listed: not checked
    std::vector<std::pair<int, QPoint>> further; // index and point
};

std::vector<QPoint> framesAlongRow(int firstX, int lastX, int y)
{
    std::vector<QPoint> points;
    for (int x = firstX; x <= lastX; x += 10)
        points.emplace_back(x, y);
    return points;
}

class PathTest : public MovePieceTest, public ::testing::WithParamInterface<PathCase>
{
};

// Every move of the game starts right after showBoard has left its drawing position in
// the path stepper's accumulators.
TEST_P(PathTest, StoresThePathAndDrawsEveryTenthPoint)
{
    const PathCase &c = GetParam();
    m_renderer.showBoard();
    m_frames.clear();
    m_renderer.movePiece(c.startColumn, c.startRow, c.endColumn, c.endRow, QLatin1Char('r'));

    const QList<QPoint> points = path();
    ASSERT_EQ(points.size(), c.points);
    for (size_t i = 0; i < c.firstPoints.size(); ++i)
        EXPECT_EQ(points[qsizetype(i)], c.firstPoints[i]) << "point " << i;
    EXPECT_EQ(points.last(), c.last);
    for (const auto &[index, point] : c.further)
        EXPECT_EQ(points[index], point) << "point " << index;
    std::vector<QPoint> everyTenth;
    for (qsizetype i = 0; i < points.size(); i += 10)
        everyTenth.push_back(points[i]);
    EXPECT_EQ(m_frames, everyTenth);
    if (!c.frames.empty()) {
        EXPECT_EQ(m_frames, c.frames);
    }
    // Entries past the path are left 0.
    EXPECT_EQ(m_state.pathX[c.points], 0);
    EXPECT_EQ(m_state.pathY[c.points], 0);
}

std::vector<QPoint> diagonalFrames()
{
    // (1, 8) -> (8, 1): one step right, then diagonal: point i is (5 + i, 172 - i) from
    // i = 1 on, frames at 0, 10, ..., 160.
    std::vector<QPoint> points{{5, 172}};
    for (int i = 10; i <= 160; i += 10)
        points.emplace_back(5 + i, 172 - i);
    return points;
}

const PathCase PathCases[] = {
    {"TopRowCornerToCorner",
     1,
     1,
     8,
     1,
     159,
     {{5, 4}, {6, 4}},
     {163, 4},
     framesAlongRow(5, 155, 4),
     {}},
    {"OneSquareRight", 4, 4, 5, 4, 15, {{77, 76}, {78, 76}}, {91, 76}, {{77, 76}, {87, 76}}, {}},
    {"KnightUpRight",
     2,
     8,
     3,
     6,
     39,
     {{29, 171}, {30, 170}, {31, 169}, {32, 168}, {33, 167}, {34, 166}, {35, 165}, {35, 164}},
     {49, 133},
     {{29, 171}, {36, 161}, {41, 151}, {45, 141}},
     {}},
    {"BoardCornerToCorner",
     1,
     8,
     8,
     1,
     162,
     {{5, 172}, {6, 171}, {7, 170}},
     {166, 11},
     diagonalFrames(),
     {}},
    {"SameSquare", 3, 5, 3, 5, 1, {{52, 100}}, {52, 100}, {{52, 100}}, {}},
    // Where an accumulator reaches the distance exactly: a shallow path steps sideways
    // when workY equals it, a steep one only when workX exceeds it.
    {"Shallow",
     1,
     1,
     8,
     3,
     159,
     {{5, 4}, {6, 4}, {7, 4}},
     {163, 50},
     {},
     {{119, {124, 39}}, {143, {148, 45}}}},
    {"ShallowUp", 2, 7, 5, 6, 63, {{29, 148}, {30, 148}}, {91, 127}, {}, {{25, {54, 139}}}},
    {"Steep",
     1,
     1,
     3,
     8,
     159,
     {{5, 5}, {5, 6}, {5, 7}},
     {50, 163},
     {},
     {{13, {8, 18}}, {20, {11, 25}}, {27, {12, 32}}}},
};

INSTANTIATE_TEST_SUITE_P(Moves, PathTest, ::testing::ValuesIn(PathCases),
                         [](const auto &info) { return std::string(info.param.name); });

TEST_F(MovePieceTest, WaitsPausetimeAfterEveryPass)
{
    const struct
    {
        qint16 startColumn, startRow, endColumn, endRow;
        int points, frames, waits;
    } cases[] = {
        {1, 1, 8, 1, 159, 16, 16}, // passes at 0, 10, ..., 150
        {4, 4, 5, 4, 15, 2, 2},
        {3, 5, 3, 5, 1, 1, 1},
        // A multiple of ten: the last pass meets the empty entry, draws nothing and waits.
        {1, 1, 5, 5, 90, 9, 10},
    };
    m_state.pauseTime = 0.03f;
    for (const auto &c : cases) {
        m_renderer.showBoard();
        m_frames.clear();
        m_platform.waitedSeconds = 0.0;
        m_renderer.movePiece(c.startColumn, c.startRow, c.endColumn, c.endRow, QLatin1Char('q'));
        EXPECT_EQ(m_state.pathCount, c.points);
        EXPECT_EQ(int(m_frames.size()), c.frames) << c.points;
        EXPECT_NEAR(m_platform.waitedSeconds, c.waits * double(0.03f), 1e-9) << c.points;
    }
}

TEST_F(MovePieceTest, NoPauseRunsNoEvents)
{
    for (const float pause : {0.0f, -1.0f}) {
        m_state.pauseTime = pause;
        m_platform.pendingEventCalls = 0;
        m_platform.waitedSeconds = 0.0;
        bool ran = false;
        m_platform.post([&ran] { ran = true; });
        m_frames.clear();
        m_renderer.movePiece(1, 1, 8, 1, QLatin1Char('r'));
        EXPECT_EQ(m_frames.size(), 16u);
        EXPECT_EQ(m_platform.pendingEventCalls, 0);
        EXPECT_EQ(m_platform.waitedSeconds, 0.0);
        EXPECT_FALSE(ran);
        m_platform.processPendingEvents();
    }
}

TEST_F(MovePieceTest, FloatsWhileDrawingAndSettlesAfter)
{
    m_state.pauseTime = 0.01f;
    m_state.pieceMoving = true;
    bool floatingDuringWait = false;
    m_platform.post([&] { floatingDuringWait = m_state.floating; });
    m_renderer.movePiece(4, 4, 5, 4, QLatin1Char('R'));

    EXPECT_TRUE(floatingDuringWait);
    EXPECT_EQ(m_floatingAtFrames, std::vector<bool>(2, true));
    EXPECT_FALSE(m_state.floating);
    EXPECT_FALSE(m_state.pieceMoving);
    // The last frame stays on the board and becomes the next move's background.
    EXPECT_EQ(markerPosition(), QPoint(87, 76));
    EXPECT_EQ(m_renderer.workBoardSurface(), m_renderer.boardSurface());
}

TEST_F(MovePieceTest, FramesKeepTheBoardAsShownWhenTheMoveStarted)
{
    // The board shown at the start, a banner included, is the background of every frame;
    // a frame differs from it only where the piece is.
    m_renderer.showBoard();
    m_renderer.showBanner(QStringLiteral("Setting piece move speed..."));
    const QImage shown = m_renderer.boardSurface();
    m_frames.clear();
    QObject::connect(&m_renderer, &BoardRenderer::boardSurfaceChanged, [&] {
        int differing = 0;
        for (int y = 0; y < shown.height(); ++y) {
            for (int x = 0; x < shown.width(); ++x)
                differing += m_renderer.boardSurface().pixel(x, y) != shown.pixel(x, y);
        }
        EXPECT_EQ(differing, 1);
    });
    m_renderer.movePiece(1, 1, 8, 1, QLatin1Char('r'));
    EXPECT_EQ(m_frames.size(), 16u);
}

TEST_F(MovePieceTest, RepaintDuringAWaitIsReplacedByTheNextFrame)
{
    m_state.pauseTime = 0.01f;
    m_renderer.showBoard();
    // A full redraw in the middle of the move, as a handler run during a wait may do.
    m_platform.post([this] { m_renderer.showBoard(); });
    m_frames.clear();
    m_renderer.movePiece(1, 1, 8, 1, QLatin1Char('r'));
    // Frame, redraw without the piece, then the frames go on.
    ASSERT_EQ(m_frames.size(), 17u);
    EXPECT_EQ(m_frames[0], QPoint(5, 4));
    EXPECT_EQ(m_frames[1], QPoint(-1, -1));
    EXPECT_EQ(m_frames[2], QPoint(15, 4));
    EXPECT_EQ(m_frames.back(), QPoint(155, 4));
}

TEST_F(MovePieceTest, ClipTakesThePiecesPictureOrKeepsItsContent)
{
    // Before any move: a red square with a blue edge.
    for (int element : {0, 1}) {
        const QImage &clip = m_renderer.pieceClip(element);
        ASSERT_EQ(clip.size(), QSize(48, 48));
        EXPECT_EQ(clip.pixel(0, 0), qRgb(0, 0, 255));
        EXPECT_EQ(clip.pixel(47, 20), qRgb(0, 0, 255));
        EXPECT_EQ(clip.pixel(1, 1), qRgb(255, 0, 0));
        EXPECT_EQ(clip.pixel(46, 46), qRgb(255, 0, 0));
    }
    const QImage initial = m_renderer.pieceClip(0);

    // A letter without a picture copies nothing.
    for (const char letter : {'*', 'x', 'n'}) {
        m_renderer.movePiece(2, 2, 2, 3, QLatin1Char(letter));
        EXPECT_EQ(m_renderer.pieceClip(0), initial);
    }

    // A standard picture lands with its pixel (u, v) at (u, v) for u 1..25, v 1..31.
    m_renderer.setPieceSets(test::uniformSet(test::numberedPiece()), {});
    m_renderer.movePiece(2, 2, 2, 3, QLatin1Char('K'));
    const QImage &image = m_renderer.pieceClip(0);
    const QImage &mask = m_renderer.pieceClip(1);
    for (int v = 0; v < 48; ++v) {
        for (int u = 0; u < 48; ++u) {
            const bool copied = u >= 1 && u <= 25 && v >= 1 && v <= 31;
            EXPECT_EQ(image.pixel(u, v), copied ? test::numberedColour(u, v) : initial.pixel(u, v))
                << u << "," << v;
            EXPECT_EQ(mask.pixel(u, v), copied ? qRgb(0, 0, 0) : initial.pixel(u, v));
        }
    }

    // With a set name that is neither, the standard piece moves.
    m_state.chessSet = QStringLiteral("standard");
    m_renderer.setPieceSets(test::uniformSet(test::solidPiece(qRgb(1, 2, 3))), {});
    m_renderer.movePiece(2, 2, 2, 3, QLatin1Char('K'));
    EXPECT_EQ(m_renderer.pieceClip(0).pixel(12, 16), qRgb(1, 2, 3));
}

TEST_F(MovePieceTest, VistaglenPieceMovesFittedToASquare)
{
    m_renderer.setPieceSets({}, test::uniformSet(test::framedPiece(qRgb(250, 10, 10))));
    m_state.chessSet = QStringLiteral("Vistaglen");
    m_renderer.showBoard();
    const QImage before = m_renderer.boardSurface();
    m_frames.clear();
    m_renderer.movePiece(3, 5, 3, 5, QLatin1Char('p'));
    ASSERT_EQ(m_frames.size(), 1u);

    // The frame shows the fitted piece whole, one pixel left of and five below where the
    // square shows it, like a standard piece.
    const int left = 24 * 2, top = 24 * 4;
    int changed = 0;
    for (int y = 0; y < before.height(); ++y) {
        for (int x = 0; x < before.width(); ++x) {
            if (m_renderer.boardSurface().pixel(x, y) == before.pixel(x, y))
                continue;
            ++changed;
            EXPECT_TRUE(x >= left + 1 && x <= left + 22 && y >= top + 6 && y <= top + 27)
                << x << "," << y;
        }
    }
    EXPECT_EQ(changed, 22 * 22);
}

TEST_F(MovePieceTest, PathStaysInsideItsArraysForSquaresFarOffTheBoard)
{
    m_renderer.movePiece(-50, 1, 8, 1, QLatin1Char('r'));
    EXPECT_EQ(m_state.pathCount, PathSize - 1);
    // A start so far right that the counted loop never runs.
    m_renderer.movePiece(43, 1, 1, 1, QLatin1Char('r'));
    EXPECT_EQ(m_state.pathCount, 0);
}

TEST_F(MovePieceTest, AccumulatorsWrapInSixteenBits)
{
    // A steep move adds its horizontal distance, 24, to workX at its first step: 32784
    // wraps to -32752, which is not above the vertical distance, so the step goes
    // straight down instead of sideways.
    m_state.workX = 32760;
    m_renderer.movePiece(1, 1, 2, 8, QLatin1Char('r'));
    EXPECT_EQ(m_state.pathX[0], 4);
    EXPECT_EQ(m_state.pathY[0], 5);
    EXPECT_LT(m_state.workX, 0);
}

} // namespace
} // namespace plv
