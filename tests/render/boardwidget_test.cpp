// SPDX-License-Identifier: GPL-3.0-or-later
#include "common/palette.h"
#include "render/boardrenderer.h"
#include "render/boardwidget.h"
#include "render/raster.h"
#include "support/fakeplatform.h"

#include <QAccessible>
#include <QApplication>
#include <QKeyEvent>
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
        m_state.boardColor = DefaultBoardColor;
        m_renderer.drawEmptyBoard();
        m_renderer.showBanner(QStringLiteral("Setting piece move speed..."));
        m_renderer.drawBox(5, 6);
    }

    GameState m_state;
    test::FakePlatform m_platform;
    BoardRenderer m_renderer{m_state, m_platform};
    BoardWidget m_widget{m_renderer};
};

TEST_F(BoardWidgetTest, HasTheBoardsSize)
{
    EXPECT_EQ(m_widget.size(), QSize(369, 367));
}

TEST_F(BoardWidgetTest, PaintsTheKeptBoardAsItIs)
{
    // Pixel for pixel; other sizes are drawn from the board's scene (zoomedboard_test).
    QImage painted(369, 367, QImage::Format_RGB32);
    painted.fill(Qt::red);
    m_widget.render(&painted);
    EXPECT_EQ(painted, m_renderer.boardSurface());
}

TEST_F(BoardWidgetTest, AnyButtonPressIsReported)
{
    QSignalSpy pressed(&m_widget, &BoardWidget::pressed);
    QTest::mousePress(&m_widget, Qt::RightButton, {}, QPoint(26, 200));
    QTest::mousePress(&m_widget, Qt::LeftButton, Qt::ShiftModifier, QPoint(2, 24));
    ASSERT_EQ(pressed.count(), 2);
    EXPECT_EQ(pressed[0][0].toDouble(), 26.0);
    EXPECT_EQ(pressed[0][1].toDouble(), 200.0);
    EXPECT_EQ(pressed[1][0].toDouble(), 2.0);
    EXPECT_EQ(pressed[1][1].toDouble(), 24.0);
}

TEST_F(BoardWidgetTest, RepaintShowsTheBannerInsteadOfComposingAgain)
{
    // A paint after a banner must not run showBoard: workX/workY keep their values and
    // the banner is what is painted.
    m_state.workX = 7;
    QImage painted(369, 367, QImage::Format_RGB32);
    m_widget.render(&painted);
    EXPECT_EQ(painted.pixel(0, 0), qRgb(0, 255, 255));
    EXPECT_EQ(m_state.workX, 7);
}

// Whether the cursor's colour shows at board pixel (x, y) of what the widget paints.
bool cursorAt(BoardWidget &widget, int x, int y)
{
    QImage painted(369, 367, QImage::Format_RGB32);
    widget.render(&painted);
    return painted.pixel(x, y) == toRgb(Palette16[LightBlue]);
}

TEST_F(BoardWidgetTest, ArrowKeysMoveACursorThatEnterAndSpacePress)
{
    m_widget.show();
    m_widget.activateWindow();
    m_widget.setFocus();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&m_widget));
    QSignalSpy pressed(&m_widget, &BoardWidget::pressed);
    QSignalSpy moved(&m_widget, &BoardWidget::cursorMoved);

    // The first key shows the cursor where it is and does nothing else.
    EXPECT_FALSE(cursorAt(m_widget, 0, 0));
    QTest::keyClick(&m_widget, Qt::Key_Return);
    EXPECT_TRUE(m_widget.isCursorShown());
    EXPECT_EQ(pressed.count(), 0);
    ASSERT_EQ(moved.count(), 1);
    EXPECT_EQ(m_widget.cursorSquare(), (GridSquare{1, 1}));

    QTest::keyClick(&m_widget, Qt::Key_Left); // at the edge it stays
    QTest::keyClick(&m_widget, Qt::Key_Up);
    EXPECT_EQ(moved.count(), 1);
    for (const auto key :
         {Qt::Key_Right, Qt::Key_Right, Qt::Key_Down, Qt::Key_Down, Qt::Key_Down, Qt::Key_Left})
        QTest::keyClick(&m_widget, key);
    EXPECT_EQ(m_widget.cursorSquare(), (GridSquare{2, 4}));
    EXPECT_EQ(moved.count(), 7);
    QTest::keyClick(&m_widget, Qt::Key_Right, Qt::ControlModifier); // not the board's
    EXPECT_EQ(m_widget.cursorSquare(), (GridSquare{2, 4}));

    // Corner marks on and just outside the square's edges, clear of its inside and of
    // the middle of its edges.
    for (const auto &[x, y] : {std::pair{23, 71}, {24, 72}, {48, 96}, {47, 95}, {30, 72}})
        EXPECT_TRUE(cursorAt(m_widget, x, y)) << x << "," << y;
    for (const auto &[x, y] : {std::pair{24, 84}, {36, 72}, {26, 74}, {25, 84}, {36, 96}})
        EXPECT_FALSE(cursorAt(m_widget, x, y)) << x << "," << y;

    // Enter, Shift+Enter, the keypad's Enter and Space all press the square's middle.
    QTest::keyClick(&m_widget, Qt::Key_Return);
    QTest::keyClick(&m_widget, Qt::Key_Return, Qt::ShiftModifier);
    QTest::keyClick(&m_widget, Qt::Key_Enter, Qt::KeypadModifier);
    QTest::keyClick(&m_widget, Qt::Key_Space);
    QTest::keyClick(&m_widget, Qt::Key_Return, Qt::ControlModifier);
    ASSERT_EQ(pressed.count(), 4);
    // A held key: its repeats move the cursor but press nothing.
    QTest::keyPress(&m_widget, Qt::Key_Return);
    QKeyEvent repeatedEnter(QEvent::KeyPress, Qt::Key_Return, Qt::NoModifier, QString(), true);
    QApplication::sendEvent(&m_widget, &repeatedEnter);
    QKeyEvent repeatedDown(QEvent::KeyPress, Qt::Key_Down, Qt::NoModifier, QString(), true);
    QApplication::sendEvent(&m_widget, &repeatedDown);
    QTest::keyRelease(&m_widget, Qt::Key_Return);
    ASSERT_EQ(pressed.count(), 5);
    EXPECT_EQ(m_widget.cursorSquare(), (GridSquare{2, 5}));
    QTest::keyClick(&m_widget, Qt::Key_Up);
    for (const auto &press : pressed) {
        EXPECT_EQ(press[0].toDouble(), 37.0);
        EXPECT_EQ(press[1].toDouble(), 85.0);
    }
    EXPECT_EQ(BoardGeometry::squareAt(37, 85), (GridSquare{2, 4}));

    m_widget.clearFocus();
    EXPECT_FALSE(cursorAt(m_widget, 24, 72)) << "no cursor without the keyboard focus";
    m_widget.setFocus();
    EXPECT_TRUE(cursorAt(m_widget, 24, 72));
}

TEST_F(BoardWidgetTest, AMousePressHidesTheCursorAndMovesItsStart)
{
    m_widget.show();
    m_widget.activateWindow();
    m_widget.setFocus();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&m_widget));
    QTest::keyClick(&m_widget, Qt::Key_Down);
    ASSERT_TRUE(m_widget.isCursorShown());

    QTest::mousePress(&m_widget, Qt::LeftButton, {}, QPoint(130, 40)); // square (6, 2)
    EXPECT_FALSE(m_widget.isCursorShown());
    EXPECT_FALSE(cursorAt(m_widget, 120, 24));
    QTest::mousePress(&m_widget, Qt::LeftButton, {}, QPoint(25, 300)); // no square
    QTest::keyClick(&m_widget, Qt::Key_Down);
    EXPECT_EQ(m_widget.cursorSquare(), (GridSquare{6, 2})) << "the first key only shows it";
    EXPECT_TRUE(cursorAt(m_widget, 120, 24));
}

TEST_F(BoardWidgetTest, AnnouncesThroughItsAccessibleName)
{
    QAccessibleInterface *board = QAccessible::queryAccessibleInterface(&m_widget);
    ASSERT_NE(board, nullptr);
    EXPECT_EQ(board->text(QAccessible::Name), u"Chess board");
    m_widget.announce(QStringLiteral("White played pawn e2 to e4."));
    EXPECT_EQ(board->text(QAccessible::Name), u"Chess board: White played pawn e2 to e4.");
}

} // namespace
} // namespace plv
