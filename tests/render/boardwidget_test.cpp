// SPDX-License-Identifier: GPL-3.0-or-later
#include "common/palette.h"
#include "render/boardrenderer.h"
#include "render/boardwidget.h"
#include "support/fakeplatform.h"

#include <QSignalSpy>
#include <QTest>
#include <cmath>
#include <gtest/gtest.h>

namespace plv {
namespace {

struct PixelCase
{
    double ratio;
    QPointF position; // logical
    QPointF expected; // board pixel
};

TEST(BoardWidget, PressMapsToTheBoardPixelShownUnderIt)
{
    const PixelCase cases[] = {
        {1.0, {0, 0}, {0, 0}},
        {1.0, {25, 200}, {25, 200}},
        {1.0, {368, 366}, {368, 366}},
        // Device pixels 2 and 3 show board pixel 1, device pixel 50 board pixel 25.
        {2.0, {1.0, 1.5}, {1, 1}},
        {2.0, {25.0, 0.5}, {25, 0}},
        {2.0, {24.5, 48.5}, {24, 48}},
        // At 1.5 device pixel 1 (position 2/3) already shows board pixel 1.
        {1.5, {2.0 / 3.0, 0}, {1, 0}},
        {1.5, {1.0 / 3.0, 4.0 / 3.0}, {0, 1}},
        {1.5, {36.0, 37.0 + 1.0 / 3.0}, {36, 37}},
    };
    for (const auto &c : cases)
        EXPECT_EQ(BoardWidget::boardPixelAt(c.position, c.ratio), c.expected)
            << c.ratio << " " << c.position.x() << "," << c.position.y();
}

class BoardWidgetTest : public ::testing::Test
{
protected:
    BoardWidgetTest()
    {
        // Square edges, one-pixel outlines and text: a pixel shown one place off shows.
        state.BoardColor = DefaultBoardColor;
        renderer.DrawRollUpBoard();
        renderer.BSay(QStringLiteral("Setting piece move speed..."));
        renderer.DrawBox(5, 6);
    }

    GameState state;
    test::FakePlatform platform;
    BoardRenderer renderer{state, platform};
    BoardWidget widget{renderer};
};

TEST_F(BoardWidgetTest, HasTheBoardsSize)
{
    EXPECT_EQ(widget.size(), QSize(369, 367));
}

TEST_F(BoardWidgetTest, PaintsTheKeptBoardAsItIs)
{
    // Pixel for pixel; other sizes are drawn from the board's scene (zoomedboard_test).
    QImage painted(369, 367, QImage::Format_RGB32);
    painted.fill(Qt::red);
    widget.render(&painted);
    EXPECT_EQ(painted, renderer.picBoard());
}

TEST_F(BoardWidgetTest, AnyButtonPressIsReported)
{
    QSignalSpy pressed(&widget, &BoardWidget::pressed);
    QTest::mousePress(&widget, Qt::RightButton, {}, QPoint(26, 200));
    QTest::mousePress(&widget, Qt::LeftButton, Qt::ShiftModifier, QPoint(2, 24));
    ASSERT_EQ(pressed.count(), 2);
    EXPECT_EQ(pressed[0][0].toDouble(), 26.0);
    EXPECT_EQ(pressed[0][1].toDouble(), 200.0);
    EXPECT_EQ(pressed[1][0].toDouble(), 2.0);
    EXPECT_EQ(pressed[1][1].toDouble(), 24.0);
}

TEST_F(BoardWidgetTest, RepaintShowsTheBannerInsteadOfComposingAgain)
{
    // A paint after a banner must not run ShowCBoard: WorkX/WorkY keep their values and
    // the banner is what is painted.
    state.WorkX = 7;
    QImage painted(369, 367, QImage::Format_RGB32);
    widget.render(&painted);
    EXPECT_EQ(painted.pixel(0, 0), qRgb(0, 255, 255));
    EXPECT_EQ(state.WorkX, 7);
}

} // namespace
} // namespace plv
