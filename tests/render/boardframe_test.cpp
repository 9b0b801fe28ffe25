// SPDX-License-Identifier: GPL-3.0-or-later
#include "common/palette.h"
#include "render/boardrenderer.h"
#include "render/raster.h"
#include "support/fakeplatform.h"

#include <QSignalSpy>
#include <gtest/gtest.h>

namespace plv {
namespace {

const QRgb YellowRgb = qRgb(255, 255, 0);
const QRgb BlackRgb = qRgb(0, 0, 0);

class BoardFrameTest : public ::testing::Test
{
protected:
    // The empty board is drawn onto these four surfaces, and the pattern test checks them all
    // alike.
    QList<const QImage *> surfaces() const
    {
        return {&m_renderer.boardSurface(), &m_renderer.workBoardSurface(),
                &m_renderer.workSurface(), &m_renderer.backgroundSurface()};
    }

    GameState m_state;
    test::FakePlatform m_platform;
    // m_state and m_platform are declared above m_renderer, so they are built before the
    // renderer's initializer takes them. Moving them below it would hand it unconstructed members.
    BoardRenderer m_renderer{m_state, m_platform};
};

struct PatternCase
{
    // Becomes the suffix of each parameterised test's name through the lambda in the
    // instantiation.
    const char *name;
    qint32 boardColor;
};

class BoardPatternTest : public BoardFrameTest, public ::testing::WithParamInterface<PatternCase>
{
};

TEST_P(BoardPatternTest, LightAndDarkSquaresAlternateFromALightTopLeft)
{
    const qint32 color = GetParam().boardColor;
    m_state.boardColor = color;
    // Three drawings in a row must give the same pattern, so nothing left by one drawing may
    // change the next.
    for (int drawing = 1; drawing <= 3; ++drawing) {
        m_renderer.drawEmptyBoard();
        for (const QImage *surface : surfaces()) {
            for (int column = 1; column <= 8; ++column) {
                for (int row = 1; row <= 8; ++row) {
                    // Squares are 24 pixels apart and are sampled near their middles, e.g. square
                    // (1, 1) at (12, 11). An even column plus row is yellow, so (1, 1) is light,
                    // and every odd sum takes the stored colour, even when that is yellow or
                    // black.
                    const QRgb expected = (column + row) % 2 == 0 ? YellowRgb : toRgb(color);
                    EXPECT_EQ(surface->pixel(24 * column - 12, 24 * row - 13), expected)
                        << "drawing " << drawing << " square " << column << "," << row;
                }
            }
        }
    }
    // The stored colour is left alone, and the last square painted, (8, 8), is light.
    EXPECT_EQ(m_state.boardColor, color);
    // squareShade keeps the shade of that last square, the palette's yellow, not the stored
    // colour.
    EXPECT_EQ(m_state.squareShade, Palette16[Yellow]);
}

// The cases include a stored yellow, where dark squares match the light ones, and 0, which is
// black.
INSTANTIATE_TEST_SUITE_P(Colours, BoardPatternTest,
                         ::testing::Values(PatternCase{"Default", DefaultBoardColor},
                                           PatternCase{"Stored", colorValue(10, 90, 200)},
                                           PatternCase{"Yellow", Palette16[Yellow]},
                                           PatternCase{"Black", 0},
                                           PatternCase{"Green", Palette16[Green]}),
                         [](const auto &info) { return std::string(info.param.name); });

TEST_F(BoardFrameTest, PatternSurvivesAStoredYellowOrBlack)
{
    // Each drawing after another stored colour, as the options dialog gives them.
    const qint32 colours[] = {Palette16[Yellow], 0, DefaultBoardColor, Palette16[Yellow],
                              colorValue(1, 2, 3)};
    // One renderer draws after each stored colour in turn. (12, 12) lies in the light square (1,
    // 1), while (36, 12) and (12, 36) lie in the dark squares (2, 1) and (1, 2).
    for (const qint32 color : colours) {
        m_state.boardColor = color;
        m_renderer.drawEmptyBoard();
        EXPECT_EQ(m_renderer.boardSurface().pixel(12, 12), YellowRgb) << color;
        EXPECT_EQ(m_renderer.boardSurface().pixel(36, 12), toRgb(color)) << color;
        EXPECT_EQ(m_renderer.boardSurface().pixel(12, 36), toRgb(color)) << color;
    }
}

TEST_F(BoardFrameTest, SquaresShareTheirEdgeLinesWithTheLaterSquare)
{
    const qint32 dark = colorValue(10, 20, 30);
    m_state.boardColor = dark;
    m_renderer.drawEmptyBoard();
    const QImage &board = m_renderer.boardSurface();
    const struct
    {
        int x, y;
        QRgb expected;
    } points[] = {
        {24, 12, toRgb(dark)}, // column 2 paints over column 1's right edge
        {12, 24, toRgb(dark)}, // row 2 over row 1's bottom edge
        {48, 48, YellowRgb},   // the corner of (2, 2) and (3, 3): painted last by (3, 3)
        {0, 0, YellowRgb},
        {192, 192, YellowRgb},
        {193, 100, qRgb(192, 192, 192)},
        {100, 193, qRgb(192, 192, 192)},
    };
    // Edges lie on multiples of 24 and each square paints its own edge lines, so the later square
    // wins a shared line. 192 is the outer edge of (8, 8), and 193 is already past the board,
    // where grey shows.
    for (const auto &p : points)
        EXPECT_EQ(board.pixel(p.x, p.y), p.expected) << p.x << "," << p.y;
}

// Only the background surface gets a dotted grid over the same squares.
TEST_F(BoardFrameTest, DottedGridOnTheBackgroundOnly)
{
    const qint32 dark = colorValue(10, 20, 30);
    m_state.boardColor = dark;
    m_renderer.drawEmptyBoard();
    const QImage &back = m_renderer.backgroundSurface();
    const struct
    {
        int x, y;
        QRgb expected;
    } points[] = {
        {24, 0, BlackRgb},     {24, 2, BlackRgb},     {26, 0, BlackRgb},
        {24, 1, toRgb(dark)},  {25, 0, toRgb(dark)},  {0, 192, BlackRgb},
        {192, 0, BlackRgb},    {192, 168, BlackRgb},  {168, 192, BlackRgb},
        {192, 2, toRgb(dark)}, {2, 192, toRgb(dark)}, {191, 192, YellowRgb},
        {192, 191, YellowRgb}, {169, 170, YellowRgb}, {194, 0, qRgb(192, 192, 192)},
    };
    // Dots sit on even pixels along the lines x = 0, 24, ..., 168 and y = 0, 24, ..., 168, running
    // from 0 to 192. There is no line at 192, so (192, 2) is square colour while (192, 168) is the
    // end dot of line y = 168.
    for (const auto &p : points)
        EXPECT_EQ(back.pixel(p.x, p.y), p.expected) << p.x << "," << p.y;

    // 8 dotted lines each way (x, y = 0, 24, ..., 168), 97 dots each, 64 crossings.
    int dots = 0;
    for (int y = 0; y < back.height(); ++y) {
        for (int x = 0; x < back.width(); ++x)
            dots += back.pixel(x, y) == BlackRgb;
    }
    // Each line has 97 dots, from 0 to 192 in steps of 2. Eight lines each way give 1552, and the
    // 64 crossings, which lie on even pixels of both lines, count once: 1488.
    EXPECT_EQ(dots, 8 * 97 * 2 - 64);
    // The other surfaces show the plain dark square where the background has a dot.
    for (const QImage *surface : {&m_renderer.boardSurface(), &m_renderer.workSurface()})
        EXPECT_EQ(surface->pixel(24, 0), toRgb(dark));
}

// The posted call runs when drawEmptyBoard handles pending events, once, before it paints, so it
// still sees (12, 12) unpainted. The change is then signalled once.
TEST_F(BoardFrameTest, DrawingRunsPendingEventsFirstAndShowsTheBoard)
{
    bool boardAtEvent = true;
    m_platform.post([&] { boardAtEvent = m_renderer.boardSurface().pixel(12, 12) == YellowRgb; });
    QSignalSpy changed(&m_renderer, &BoardRenderer::boardSurfaceChanged);
    m_renderer.drawEmptyBoard();
    EXPECT_EQ(m_platform.pendingEventCalls, 1);
    EXPECT_FALSE(boardAtEvent);
    EXPECT_EQ(changed.count(), 1);
}

TEST_F(BoardFrameTest, BannerPanelShadowAndTextPosition)
{
    m_state.boardColor = DefaultBoardColor;
    m_renderer.drawEmptyBoard();
    const QImage before = m_renderer.boardSurface();
    const QImage work = m_renderer.workSurface();
    QSignalSpy changed(&m_renderer, &BoardRenderer::boardSurfaceChanged);

    bool bannerAtEvent = false;
    // Unlike drawEmptyBoard, showBanner lets the posted call see the cyan panel, so its pending
    // events run after the banner is painted.
    m_platform.post(
        [&] { bannerAtEvent = m_renderer.boardSurface().pixel(0, 0) == qRgb(0, 255, 255); });
    m_renderer.showBanner(QString());
    const QImage &board = m_renderer.boardSurface();
    const struct
    {
        int x, y;
        QRgb expected;
    } points[] = {
        {0, 0, qRgb(0, 255, 255)},
        {220, 50, qRgb(0, 255, 255)},
        {5, 20, qRgb(255, 255, 255)},
        {6, 53, BlackRgb},
        {210, 55, BlackRgb},
        {5, 51, BlackRgb},
        {215, 53, before.pixel(215, 53)},
        {4, 53, before.pixel(4, 53)},
        {221, 10, before.pixel(221, 10)},
        {100, 56, before.pixel(100, 56)},
    };
    // The cyan panel covers 0..220 by 0..50, and with no text (5, 20) is white. A black shadow
    // fills rows 51 to 55 between x = 5 and x = 210. Pixels at x = 4, x = 215, row 56 and right of
    // the panel keep the board drawn before.
    for (const auto &p : points)
        EXPECT_EQ(board.pixel(p.x, p.y), p.expected) << p.x << "," << p.y;
    EXPECT_TRUE(bannerAtEvent);
    EXPECT_EQ(changed.count(), 1);
    // The banner touches only the visible board, so the work surface keeps the empty board.
    EXPECT_EQ(m_renderer.workSurface(), work);
}

TEST_F(BoardFrameTest, BannerTextStartsAtTheTextPositionAndRunsOn)
{
    m_renderer.showBanner(QStringLiteral("Setting piece move speed..."));
    const QImage empty = m_renderer.boardSurface();
    GameState otherState;
    // A second renderer with an empty banner gives the panel without text. Any pixel in the 221 by
    // 51 panel that differs from it belongs to the text.
    BoardRenderer other(otherState, m_platform);
    other.showBanner(QString());

    // The text is black on the panel, its first letter near the text position, its cell
    // below y = 20; it changes nothing left of x = 5 or above y = 20.
    int darkest = 255, leftmost = 1000, topmost = 1000;
    for (int y = 0; y < 51; ++y) {
        for (int x = 0; x < 221; ++x) {
            if (empty.pixel(x, y) == other.boardSurface().pixel(x, y))
                continue;
            darkest = std::min(darkest, qGray(empty.pixel(x, y)));
            leftmost = std::min(leftmost, x);
            topmost = std::min(topmost, y);
        }
    }
    EXPECT_EQ(darkest, 0);
    EXPECT_GE(leftmost, 5);
    EXPECT_LE(leftmost, 8);
    EXPECT_GE(topmost, 20);
    EXPECT_LE(topmost, 26);

    // A text longer than the panel is not cut at its edge.
    m_renderer.showBanner(
        QStringLiteral("Re-setting all moves. Please wait... and wait a while longer"));
    bool pastPanel = false;
    // x = 225 and x = 230 lie past the panel's right edge at 220. A grey level under 128 in rows
    // 20 to 34 counts as text reaching there.
    for (int y = 20; y < 35; ++y)
        pastPanel = pastPanel || qGray(m_renderer.boardSurface().pixel(225, y)) < 128 ||
                    qGray(m_renderer.boardSurface().pixel(230, y)) < 128;
    EXPECT_TRUE(pastPanel);
}

TEST_F(BoardFrameTest, BoxOutlinesASquareOnTheVisibleBoardOnly)
{
    m_state.boardColor = DefaultBoardColor;
    const struct
    {
        qint16 col, row;
    } squares[] = {{1, 1}, {8, 8}, {3, 6}};
    const QRgb grey = qRgb(128, 128, 128);
    for (const auto &s : squares) {
        m_renderer.drawEmptyBoard();
        const QImage before = m_renderer.boardSurface();
        const QImage work = m_renderer.workSurface();
        // Reset so that the count covers drawBox alone, which handles pending events once.
        m_platform.pendingEventCalls = 0;
        m_renderer.drawBox(s.col, s.row);
        EXPECT_EQ(m_platform.pendingEventCalls, 1);
        EXPECT_EQ(m_renderer.workSurface(), work);

        // The outline covers the square's own 24 by 24 pixels, without the shared line at +24. For
        // (3, 6), left is 48 and top is 120, so columns 48 and 71 and rows 120 and 143 turn grey;
        // every other pixel matches the board before.
        const int left = 24 * (s.col - 1), top = 24 * (s.row - 1);
        for (int y = 0; y < before.height(); ++y) {
            for (int x = 0; x < before.width(); ++x) {
                const bool inside = x >= left && x <= left + 23 && y >= top && y <= top + 23;
                const bool edge =
                    inside && (x == left || x == left + 23 || y == top || y == top + 23);
                ASSERT_EQ(m_renderer.boardSurface().pixel(x, y), edge ? grey : before.pixel(x, y))
                    << x << "," << y;
            }
        }
    }
}

} // namespace
} // namespace plv
