// SPDX-License-Identifier: GPL-3.0-or-later
// The board drawn larger than its pixels: at a zoom or on a high-density screen.
#include "common/palette.h"
#include "render/boardrenderer.h"
#include "render/boardscale.h"
#include "render/boardwidget.h"
#include "support/fakeplatform.h"

#include <QSet>
#include <QSignalSpy>
#include <QTest>
#include <cmath>
#include <gtest/gtest.h>

namespace plv {
namespace {

class ZoomedBoardTest : public ::testing::Test
{
protected:
    ZoomedBoardTest()
    {
        m_state.boardColor = DefaultBoardColor;
        m_state.chessSet = QStringLiteral("Standard");
        m_renderer.drawEmptyBoard();
    }

    void place(const char *square, QChar piece)
    {
        m_state.board[square[0] - 'a' + 1][square[1] - '0'] = piece;
    }

    // The widget at `zoom` painted for a screen of `ratio` device pixels per logical one.
    QImage paint(qreal zoom, qreal ratio)
    {
        m_widget.setZoom(zoom);
        const qreal scale = zoom * ratio;
        QImage painted(int(std::ceil(369 * scale)), int(std::ceil(367 * scale)),
                       QImage::Format_RGB32);
        painted.setDevicePixelRatio(ratio);
        painted.fill(Qt::red);
        m_widget.render(&painted);
        return painted;
    }

    GameState m_state;
    test::FakePlatform m_platform;
    BoardRenderer m_renderer{m_state, m_platform};
    BoardWidget m_widget{m_renderer};
};

struct Size
{
    qreal zoom, ratio;
};
const Size Sizes[] = {{1.0, 1.5}, {1.0, 2.0}, {2.0, 1.0}, {1.25, 1.0}, {3.0, 1.0}, {1.5, 2.0}};

TEST_F(ZoomedBoardTest, SquaresGridFrameAndBannerScaleOntoWholeDevicePixels)
{
    m_renderer.showBanner(QStringLiteral("Setting piece move speed..."));
    m_renderer.drawBox(5, 6);
    // The text itself is drawn in a larger font; the panel, its shadow and all the rest
    // show exactly the board pixel under each device pixel.
    const QRect text(5, 20, 210, 16);
    for (const Size &size : Sizes) {
        const QImage painted = paint(size.zoom, size.ratio);
        const BoardScale geometry(size.zoom * size.ratio);
        for (int y = 0; y < painted.height(); ++y) {
            const int row = geometry.boardPixelOf(y);
            for (int x = 0; x < painted.width(); ++x) {
                const QPoint pixel(geometry.boardPixelOf(x), row);
                // Beyond the last board pixel the image is wider than the widget.
                if (text.contains(pixel) || !m_renderer.boardSurface().rect().contains(pixel))
                    continue;
                ASSERT_EQ(painted.pixel(x, y), m_renderer.boardSurface().pixel(pixel))
                    << size.zoom << "x" << size.ratio << ": " << x << "," << y;
            }
        }
    }
}

TEST_F(ZoomedBoardTest, PiecesAreDrawnForTheDevicePixelsWithinTheirSquare)
{
    for (const char *set : {"Standard", "Vistaglen"}) {
        m_state.chessSet = QLatin1String(set);
        place("a1", u'c'); // grid square (1, 8)
        place("d5", u'Q'); // grid square (4, 4)
        m_renderer.showBoard();
        for (const qreal scale : {2.0, 4.0}) {
            const QImage painted = paint(scale, 1.0);
            const BoardScale geometry(scale);
            for (const QPoint square : {QPoint(1, 8), QPoint(4, 4)}) {
                const QRect device =
                    geometry.toDevice(QRect(24 * (square.x() - 1), 24 * (square.y() - 1), 24, 24));
                // The piece stays inside its square: the square's outermost device pixels
                // keep the square's shade (or the grid's dots).
                const QRgb shade =
                    m_renderer.backgroundSurface().pixel(24 * square.x() - 12, 24 * square.y() - 1);
                for (int x = device.left() + 1; x <= device.right(); ++x)
                    EXPECT_TRUE(painted.pixel(x, device.bottom()) == shade ||
                                painted.pixel(x, device.bottom()) == qRgb(0, 0, 0))
                        << set << " " << scale << " " << x;
                // And it is drawn, not enlarged: shades appear that the small picture does
                // not have (the smoothed outline), and the drawing differs from its picture
                // enlarged pixel by pixel.
                QSet<QRgb> painterColours, pictureColours;
                int differing = 0;
                for (int y = device.top(); y <= device.bottom(); ++y) {
                    for (int x = device.left(); x <= device.right(); ++x) {
                        const QRgb small = m_renderer.boardSurface().pixel(
                            geometry.boardPixelOf(x), geometry.boardPixelOf(y));
                        painterColours.insert(painted.pixel(x, y));
                        pictureColours.insert(small);
                        differing += painted.pixel(x, y) != small;
                    }
                }
                EXPECT_GT(painterColours.size(), pictureColours.size() + 4) << set << " " << scale;
                EXPECT_GT(differing, device.width()) << set << " " << scale;
            }
        }
    }
}

TEST_F(ZoomedBoardTest, PressesNameTheSameBoardPixelsAtEveryZoom)
{
    for (const qreal zoom : {1.0, 1.25, 2.0, 4.0}) {
        m_widget.setZoom(zoom);
        EXPECT_EQ(m_widget.size(),
                  QSize(int(std::lround(369 * zoom)), int(std::lround(367 * zoom))));
        QSignalSpy pressed(&m_widget, &BoardWidget::pressed);
        // The middle of board pixel (26, 200), and the first device pixel of (2, 24).
        QTest::mousePress(&m_widget, Qt::LeftButton, {},
                          QPoint(int(26.5 * zoom), int(200.5 * zoom)));
        QTest::mousePress(&m_widget, Qt::LeftButton, {},
                          QPoint(BoardScale(zoom).toDevice(2), BoardScale(zoom).toDevice(24)));
        ASSERT_EQ(pressed.count(), 2) << zoom;
        EXPECT_EQ(QPointF(pressed[0][0].toDouble(), pressed[0][1].toDouble()), QPointF(26, 200))
            << zoom;
        EXPECT_EQ(QPointF(pressed[1][0].toDouble(), pressed[1][1].toDouble()), QPointF(2, 24))
            << zoom;
    }
}

TEST_F(ZoomedBoardTest, AnimationFramesRepaintOnlyWhereThePieceWasAndIs)
{
    place("a1", u'r');
    m_renderer.showBoard();
    QList<QRect> areas;
    QObject::connect(&m_renderer, &BoardRenderer::boardSurfaceChanged,
                     [&] { areas << m_renderer.changedArea(); });
    m_state.board[1][1] = u'*';
    m_renderer.showBoard();
    m_renderer.movePiece(1, 8, 1, 1, u'r'); // grid coordinates: a1 to a8
    ASSERT_GE(areas.size(), 10);
    // Lifting the rook changes its square; each frame only the blocks of its piece and the
    // one before, 24 x 27 each, ten points apart, up the first column.
    EXPECT_TRUE(QRect(0, 168, 24, 24).contains(areas[0])) << areas[0].x();
    for (int i = 1; i < areas.size(); ++i) {
        EXPECT_FALSE(areas[i].isEmpty()) << i;
        // A frame shows its piece a little below where it rests, past the bottom row.
        EXPECT_TRUE(QRect(0, 0, 24, 24 * 8 + 8).contains(areas[i])) << i;
        EXPECT_LE(areas[i].height(), 27 + 10) << i;
    }
}

} // namespace
} // namespace plv
