// SPDX-License-Identifier: GPL-3.0-or-later
#include "render/boardrenderer.h"

#include "common/palette.h"
#include "render/raster.h"

#include <QFontMetrics>
#include <QGuiApplication>
#include <QPainter>
#include <algorithm>
#include <cmath>

namespace plv {

namespace {

const QString VistaglenSet = QStringLiteral("Vistaglen");

constexpr int SquareSize = 24;

// Pieces are drawn with one block for both sets: from picture pixel (1, 1), wide and high
// enough for the largest picture.
constexpr int PieceBlockWidth = 46;
constexpr int PieceBlockHeight = 54;
// A frame shows this corner of the clip surfaces.
constexpr int FrameBlockWidth = 24;
constexpr int FrameBlockHeight = 27;

const QRgb Background = toRgb(Palette16[LightGrey]);

QImage initialClip()
{
    // Before the first move the clip shows a red square with a blue edge; it floats along
    // the path when the first moving letter has no picture.
    QImage clip = makeSurface({BoardRenderer::ClipSize, BoardRenderer::ClipSize}, qRgb(0, 0, 255));
    fillBox(clip, 1, 1, BoardRenderer::ClipSize - 2, BoardRenderer::ClipSize - 2, qRgb(255, 0, 0));
    return clip;
}

} // namespace

BoardRenderer::BoardRenderer(GameState &state, Platform &platform, QObject *parent)
    : QObject(parent), m_state(state), m_platform(platform),
      m_boardSurface(makeSurface({BoardWidth, BoardHeight}, Background)),
      // The off-screen surfaces start at the board's size: the empty board is painted on
      // them at start-up, before the first setBoardSize.
      m_backgroundSurface(m_boardSurface.copy()), m_workSurface(m_boardSurface.copy()),
      m_workBoardSurface(m_boardSurface.copy()), m_pieceClip{initialClip(), initialClip()}
{
    // The board writes in the window's font: the application's narrow face, bold. The
    // banner texts were measured in it; a wider face runs them off the visible board.
    m_boardFont = QGuiApplication::font();
    m_boardFont.setBold(true);
}

void BoardRenderer::setPieceSets(const PieceSet &standard, const PieceSet &vistaglen)
{
    m_standardPieces = standard;
    m_vistaglenPieces = vistaglen.fittedToSquare();
}

const PieceSet &BoardRenderer::pieceSet()
{
    // Loaded on first use: a set that is never chosen costs nothing at start-up.
    if (m_state.chessSet == VistaglenSet) {
        if (!m_vistaglenPieces)
            m_vistaglenPieces =
                PieceSet::load(QStringLiteral(":/pieces/vistaglen")).fittedToSquare();
        return *m_vistaglenPieces;
    }
    // Any other name, which only a hand-edited setting holds, draws the standard set: a
    // board without pieces cannot be played.
    if (!m_standardPieces)
        m_standardPieces = PieceSet::load(QStringLiteral(":/pieces/standard"));
    return *m_standardPieces;
}

void BoardRenderer::showBoard()
{
    const int width = m_boardSurface.width(), height = m_boardSurface.height();
    copyBlock(m_workSurface, 0, 0, width, height, m_backgroundSurface, 0, 0, CopySource);
    m_workScene = m_backScene;

    const PieceSet &set = pieceSet();
    for (int file = 1; file <= 8; ++file) {
        for (int row = 8; row >= 1; --row) {
            const QChar letter = m_state.board[file][9 - row];
            // Written for every square: the path stepper starts from the last values.
            m_state.workX = qint16(SquareSize * file - 23);
            m_state.workY = qint16(SquareSize * row - 27);
            const PiecePicture *picture = set.picture(letter);
            if (!picture)
                continue;
            copyBlock(m_workSurface, m_state.workX, m_state.workY, PieceBlockWidth,
                      PieceBlockHeight, picture->mask, 1, 1, AndSource);
            copyBlock(m_workSurface, m_state.workX, m_state.workY, PieceBlockWidth,
                      PieceBlockHeight, picture->image, 1, 1, XorSource);
            // The block starts at picture pixel (1, 1).
            m_workScene.addPiece(
                m_state.chessSet, letter, QPoint(m_state.workX - 1, m_state.workY - 1),
                QRect(m_state.workX, m_state.workY, PieceBlockWidth, PieceBlockHeight));
        }
    }

    redrawBoard();
}

void BoardRenderer::redrawBoard()
{
    // A new composition or animation frame mostly differs from the board shown in a square
    // or two (a piece lifted, put down, or moved on): a view redraws only that much, which
    // counts on a large screen.
    m_changedArea = copyChanges(m_boardSurface, m_workSurface);
    m_boardScene = m_workScene;
    Q_EMIT boardSurfaceChanged();
}

void BoardRenderer::setBoardSize()
{
    const QSize size = m_boardSurface.size();
    resizeSurface(m_workSurface, size, Background);
    resizeSurface(m_workBoardSurface, size, Background);
    resizeSurface(m_backgroundSurface, size, Background);
}

void BoardRenderer::drawEmptyBoard()
{
    m_platform.processPendingEvents();
    for (int column = 1; column <= 8; ++column) {
        // One advance per column besides the one per square: each column starts with the
        // other shade than the one before.
        nextSquareShade();
        for (int row = 1; row <= 8; ++row) {
            nextSquareShade();
            const int x0 = SquareSize * (column - 1), y0 = SquareSize * (row - 1);
            const QRgb shade = toRgb(m_state.squareShade);
            for (QImage *surface :
                 {&m_boardSurface, &m_workBoardSurface, &m_workSurface, &m_backgroundSurface})
                fillBox(*surface, x0, y0, x0 + SquareSize, y0 + SquareSize, shade);
            m_shades[size_t((column - 1) * 8 + row - 1)] = shade;
        }
    }
    drawDottedLines();
    for (BoardScene *scene : {&m_boardScene, &m_workBoardScene, &m_workScene})
        scene->addSquares(m_shades, false);
    m_backScene.addSquares(m_shades, true);
    m_changedArea = m_boardSurface.rect();
    Q_EMIT boardSurfaceChanged();
}

void BoardRenderer::nextSquareShade()
{
    // The shades alternate on a phase of their own. Deciding the next shade by comparing
    // squareShade with boardColor breaks down when the stored colour is yellow (every
    // square light) or equals squareShade's starting value 0 (light and dark swapped).
    // 72 advances per drawing keep the phase, and so the pattern, the same from one
    // drawing to the next.
    m_lightShade = !m_lightShade;
    m_state.squareShade = m_lightShade ? Palette16[Yellow] : m_state.boardColor;
}

void BoardRenderer::drawDottedLines()
{
    const QRgb dot = toRgb(Palette16[Black]);
    for (int column = 1; column <= 8; ++column) {
        for (int row = 1; row <= 8; ++row) {
            const int x0 = SquareSize * (column - 1), y0 = SquareSize * (row - 1);
            for (int step = 0; step <= SquareSize; step += 2) {
                setPoint(m_backgroundSurface, x0 + step, y0, dot);
                setPoint(m_backgroundSurface, x0, y0 + step, dot);
            }
        }
    }
}

void BoardRenderer::showBanner(const QString &text)
{
    fillBox(m_boardSurface, 5, 5, 210, 55, toRgb(Palette16[Black]));
    fillBox(m_boardSurface, 0, 0, 220, 50, toRgb(Palette16[LightCyan]));
    setPoint(m_boardSurface, 5, 20, toRgb(Palette16[White]));
    {
        // The text's cell has its top-left corner at the point just set; the text runs on
        // past the panel when it is long.
        QPainter painter(&m_boardSurface);
        painter.setFont(m_boardFont);
        painter.setPen(toRgb(Palette16[Black]));
        painter.drawText(5, 20 + QFontMetrics(m_boardFont).ascent(), text);
    }
    m_boardScene.addBox(5, 5, 210, 55, toRgb(Palette16[Black]));
    m_boardScene.addBox(0, 0, 220, 50, toRgb(Palette16[LightCyan]));
    m_boardScene.addBox(5, 20, 5, 20, toRgb(Palette16[White]));
    m_boardScene.addText(text, QPoint(5, 20), toRgb(Palette16[Black]), m_boardFont);
    m_changedArea = m_boardSurface.rect();
    Q_EMIT boardSurfaceChanged();
    m_platform.processPendingEvents();
}

void BoardRenderer::drawBox(qint16 col, qint16 row)
{
    m_platform.processPendingEvents();
    const int left = SquareSize * (col - 1), top = SquareSize * (row - 1);
    const int right = left + SquareSize - 1, bottom = top + SquareSize - 1;
    const QRgb grey = toRgb(Palette16[Grey]);
    fillBox(m_boardSurface, left, top, right, top, grey);
    fillBox(m_boardSurface, left, bottom, right, bottom, grey);
    fillBox(m_boardSurface, left, top, left, bottom, grey);
    fillBox(m_boardSurface, right, top, right, bottom, grey);
    m_boardScene.addBox(left, top, right, top, grey);
    m_boardScene.addBox(left, bottom, right, bottom, grey);
    m_boardScene.addBox(left, top, left, bottom, grey);
    m_boardScene.addBox(right, top, right, bottom, grey);
    m_changedArea = m_boardSurface.rect();
    Q_EMIT boardSurfaceChanged();
}

void BoardRenderer::movePiece(qint16 startColumn, qint16 startRow, qint16 endColumn, qint16 endRow,
                              QChar piece)
{
    GameState &s = m_state;
    s.pathX.fill(0);
    s.pathY.fill(0);
    s.pathCount = 0;
    s.pathIndex = 0;
    s.targetX = qint16(SquareSize * endColumn - 20);
    s.targetY = qint16(SquareSize * endRow - 20);
    s.pieceX = qint16(SquareSize * startColumn - 20);
    s.pieceY = qint16(SquareSize * startRow - 20);

    // A counted loop from the start's x up to 1000; at most 997 points for a start on
    // the board. The cap keeps squares far off the board inside the path arrays, one
    // entry spare for the frame loop, which looks at entry pathCount.
    const int steps = std::min(1021 - SquareSize * int(startColumn), PathSize - 1);
    for (int step = 0; step < steps; ++step) {
        stepTowardTarget();
        s.pathX[s.pathCount] = s.pieceX;
        s.pathY[s.pathCount] = s.pieceY;
        ++s.pathCount;
        const double dx = double(s.targetX) - double(s.pieceX);
        const double dy = double(s.targetY) - double(s.pieceY);
        if (std::sqrt(dx * dx + dy * dy) < 10.0)
            break;
    }

    copyPieceToClip(piece);
    floatPiece();
    copyBlock(m_workBoardSurface, 0, 0, m_boardSurface.width(), m_boardSurface.height(),
              m_boardSurface, 0, 0, CopySource);
    m_workBoardScene = m_boardScene;
    s.pieceMoving = false;
}

void BoardRenderer::stepTowardTarget()
{
    // 16-bit arithmetic: every sum is stored back into its 16-bit field, which wraps as
    // the accumulators always have. The accumulators are not reset: a move starts from
    // what showBoard or the previous move left, which bends the first steps of a path.
    GameState &s = m_state;
    s.deltaX = qint16(int(s.targetX) - int(s.pieceX));
    s.deltaY = qint16(int(s.targetY) - int(s.pieceY));
    const int sx = (s.deltaX > 0) - (s.deltaX < 0);
    const int sy = (s.deltaY > 0) - (s.deltaY < 0);
    const int ax = std::abs(int(s.deltaX));
    const int ay = std::abs(int(s.deltaY));
    if (ax < ay) {
        s.workX = qint16(int(s.workX) + ax);
        if (s.workX > ay) {
            s.workX = qint16(int(s.workX) - ay);
            s.pieceX = qint16(int(s.pieceX) + sx);
        }
        s.pieceY = qint16(int(s.pieceY) + sy);
    } else {
        s.workY = qint16(int(s.workY) + ay);
        if (s.workY >= ax) {
            s.workY = qint16(int(s.workY) - ax);
            s.pieceY = qint16(int(s.pieceY) + sy);
        }
        s.pieceX = qint16(int(s.pieceX) + sx);
    }
}

void BoardRenderer::copyPieceToClip(QChar piece)
{
    const PieceSet &set = pieceSet();
    const PiecePicture *picture = set.picture(piece);
    if (!picture)
        return;
    copyBlock(m_pieceClip[1], 1, 1, PieceBlockWidth, PieceBlockHeight, picture->mask, 1, 1,
              CopySource);
    copyBlock(m_pieceClip[0], 1, 1, PieceBlockWidth, PieceBlockHeight, picture->image, 1, 1,
              CopySource);
    m_clipSet = m_state.chessSet;
    m_clipLetter = piece;
}

void BoardRenderer::floatPiece()
{
    GameState &s = m_state;
    s.floating = true;
    const int width = m_boardSurface.width(), height = m_boardSurface.height();
    // The board as shown, without the moving piece, is the background of every frame.
    copyBlock(m_workBoardSurface, 0, 0, width, height, m_boardSurface, 0, 0, CopySource);
    m_workBoardScene = m_boardScene;

    const int count = s.pathCount;
    for (s.pathIndex = 0; s.pathIndex <= count; s.pathIndex = qint16(s.pathIndex + 5)) {
        const int x = s.pathX[s.pathIndex], y = s.pathY[s.pathIndex];
        if (x != 0 && y != 0) {
            copyBlock(m_workSurface, 0, 0, width, height, m_workBoardSurface, 0, 0, CopySource);
            copyBlock(m_workSurface, x - 4, y - 2, FrameBlockWidth, FrameBlockHeight,
                      m_pieceClip[1], 1, 1, AndSource);
            copyBlock(m_workSurface, x - 4, y - 2, FrameBlockWidth, FrameBlockHeight,
                      m_pieceClip[0], 1, 1, XorSource);
            showFrame(QRect(x - 4, y - 2, FrameBlockWidth, FrameBlockHeight), QPoint(x - 5, y - 3));
            // With the step after the wait, only every tenth point is drawn.
            s.pathIndex = qint16(s.pathIndex + 5);
        }
        // The wait sleeps in the event loop rather than spinning on the clock; handlers
        // that run meanwhile (a repaint, a menu command) see floating set.
        delay(m_platform, s.pauseTime);
    }
    s.floating = false;
}

void BoardRenderer::showFrame(const QRect &block, QPoint pieceOrigin)
{
    m_workScene = m_workBoardScene;
    // The clip holds no piece before the first move; its square is not drawn in outline.
    if (!m_clipLetter.isNull())
        m_workScene.addPiece(m_clipSet, m_clipLetter, pieceOrigin, block);
    redrawBoard();
}

} // namespace plv
