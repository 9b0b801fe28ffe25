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

const QRgb Background = ToRgb(Palette16[LightGrey]);

QImage initialClip()
{
    // Before the first move the clip shows a red square with a blue edge; it floats along
    // the path when the first moving letter has no picture.
    QImage clip = MakeSurface({BoardRenderer::ClipSize, BoardRenderer::ClipSize}, qRgb(0, 0, 255));
    FillBox(clip, 1, 1, BoardRenderer::ClipSize - 2, BoardRenderer::ClipSize - 2, qRgb(255, 0, 0));
    return clip;
}

} // namespace

BoardRenderer::BoardRenderer(GameState &state, Platform &platform, QObject *parent)
    : QObject(parent), m_state(state), m_platform(platform),
      m_picBoard(MakeSurface({BoardWidth, BoardHeight}, Background)),
      // The off-screen surfaces start at the board's size: the empty board is painted on
      // them at start-up, before the first SetBoardSize.
      m_picBack(m_picBoard.copy()), m_picWork(m_picBoard.copy()),
      m_picWorkBoard(m_picBoard.copy()), m_picPieceClip{initialClip(), initialClip()}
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
    if (m_state.ChessSet == VistaglenSet) {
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

void BoardRenderer::ShowCBoard()
{
    const int width = m_picBoard.width(), height = m_picBoard.height();
    BitBlt(m_picWork, 0, 0, width, height, m_picBack, 0, 0, SRCCOPY);
    m_workScene = m_backScene;

    const PieceSet &set = pieceSet();
    for (int file = 1; file <= 8; ++file) {
        for (int row = 8; row >= 1; --row) {
            const QChar letter = m_state.Board[file][9 - row];
            // Written for every square: the path stepper starts from the last values.
            m_state.WorkX = qint16(SquareSize * file - 23);
            m_state.WorkY = qint16(SquareSize * row - 27);
            const PiecePicture *picture = set.picture(letter);
            if (!picture)
                continue;
            BitBlt(m_picWork, m_state.WorkX, m_state.WorkY, PieceBlockWidth, PieceBlockHeight,
                   picture->mask, 1, 1, SRCAND);
            BitBlt(m_picWork, m_state.WorkX, m_state.WorkY, PieceBlockWidth, PieceBlockHeight,
                   picture->image, 1, 1, SRCINVERT);
            // The block starts at picture pixel (1, 1).
            m_workScene.addPiece(
                m_state.ChessSet, letter, QPoint(m_state.WorkX - 1, m_state.WorkY - 1),
                QRect(m_state.WorkX, m_state.WorkY, PieceBlockWidth, PieceBlockHeight));
        }
    }

    RedrawBoard();
}

void BoardRenderer::RedrawBoard()
{
    // A new composition or animation frame mostly differs from the board shown in a square
    // or two (a piece lifted, put down, or moved on): a view redraws only that much, which
    // counts on a large screen.
    m_changedArea = CopyChanges(m_picBoard, m_picWork);
    m_boardScene = m_workScene;
    Q_EMIT picBoardChanged();
}

void BoardRenderer::SetBoardSize()
{
    const QSize size = m_picBoard.size();
    ResizeSurface(m_picWork, size, Background);
    ResizeSurface(m_picWorkBoard, size, Background);
    ResizeSurface(m_picBack, size, Background);
}

void BoardRenderer::DrawRollUpBoard()
{
    m_platform.processPendingEvents();
    for (int column = 1; column <= 8; ++column) {
        // One advance per column besides the one per square: each column starts with the
        // other shade than the one before.
        ChangeRollSquareColor();
        for (int row = 1; row <= 8; ++row) {
            ChangeRollSquareColor();
            const int x0 = SquareSize * (column - 1), y0 = SquareSize * (row - 1);
            const QRgb shade = ToRgb(m_state.SquareShade);
            for (QImage *surface : {&m_picBoard, &m_picWorkBoard, &m_picWork, &m_picBack})
                FillBox(*surface, x0, y0, x0 + SquareSize, y0 + SquareSize, shade);
            m_shades[size_t((column - 1) * 8 + row - 1)] = shade;
        }
    }
    DrawDottedLines();
    for (BoardScene *scene : {&m_boardScene, &m_workBoardScene, &m_workScene})
        scene->addSquares(m_shades, false);
    m_backScene.addSquares(m_shades, true);
    m_changedArea = m_picBoard.rect();
    Q_EMIT picBoardChanged();
}

void BoardRenderer::ChangeRollSquareColor()
{
    // The shades alternate on a phase of their own. Deciding the next shade by comparing
    // SquareShade with BoardColor breaks down when the stored colour is yellow (every
    // square light) or equals SquareShade's starting value 0 (light and dark swapped).
    // 72 advances per drawing keep the phase, and so the pattern, the same from one
    // drawing to the next.
    m_lightShade = !m_lightShade;
    m_state.SquareShade = m_lightShade ? Palette16[Yellow] : m_state.BoardColor;
}

void BoardRenderer::DrawDottedLines()
{
    const QRgb dot = ToRgb(Palette16[Black]);
    for (int column = 1; column <= 8; ++column) {
        for (int row = 1; row <= 8; ++row) {
            const int x0 = SquareSize * (column - 1), y0 = SquareSize * (row - 1);
            for (int step = 0; step <= SquareSize; step += 2) {
                SetPoint(m_picBack, x0 + step, y0, dot);
                SetPoint(m_picBack, x0, y0 + step, dot);
            }
        }
    }
}

void BoardRenderer::BSay(const QString &TextToSay)
{
    FillBox(m_picBoard, 5, 5, 210, 55, ToRgb(Palette16[Black]));
    FillBox(m_picBoard, 0, 0, 220, 50, ToRgb(Palette16[LightCyan]));
    SetPoint(m_picBoard, 5, 20, ToRgb(Palette16[White]));
    {
        // The text's cell has its top-left corner at the point just set; the text runs on
        // past the panel when it is long.
        QPainter painter(&m_picBoard);
        painter.setFont(m_boardFont);
        painter.setPen(ToRgb(Palette16[Black]));
        painter.drawText(5, 20 + QFontMetrics(m_boardFont).ascent(), TextToSay);
    }
    m_boardScene.addBox(5, 5, 210, 55, ToRgb(Palette16[Black]));
    m_boardScene.addBox(0, 0, 220, 50, ToRgb(Palette16[LightCyan]));
    m_boardScene.addBox(5, 20, 5, 20, ToRgb(Palette16[White]));
    m_boardScene.addText(TextToSay, QPoint(5, 20), ToRgb(Palette16[Black]), m_boardFont);
    m_changedArea = m_picBoard.rect();
    Q_EMIT picBoardChanged();
    m_platform.processPendingEvents();
}

void BoardRenderer::DrawBox(qint16 col, qint16 row)
{
    m_platform.processPendingEvents();
    const int left = SquareSize * (col - 1), top = SquareSize * (row - 1);
    const int right = left + SquareSize - 1, bottom = top + SquareSize - 1;
    const QRgb grey = ToRgb(Palette16[Grey]);
    FillBox(m_picBoard, left, top, right, top, grey);
    FillBox(m_picBoard, left, bottom, right, bottom, grey);
    FillBox(m_picBoard, left, top, left, bottom, grey);
    FillBox(m_picBoard, right, top, right, bottom, grey);
    m_boardScene.addBox(left, top, right, top, grey);
    m_boardScene.addBox(left, bottom, right, bottom, grey);
    m_boardScene.addBox(left, top, left, bottom, grey);
    m_boardScene.addBox(right, top, right, bottom, grey);
    m_changedArea = m_picBoard.rect();
    Q_EMIT picBoardChanged();
}

void BoardRenderer::MovePiece(qint16 StartX, qint16 StartY, qint16 endx, qint16 endy, QChar mPiece)
{
    GameState &s = m_state;
    s.PathX.fill(0);
    s.PathY.fill(0);
    s.PathCount = 0;
    s.PathIndex = 0;
    s.TargetX = qint16(SquareSize * endx - 20);
    s.TargetY = qint16(SquareSize * endy - 20);
    s.PieceX = qint16(SquareSize * StartX - 20);
    s.PieceY = qint16(SquareSize * StartY - 20);

    // A counted loop from the start's x up to 1000; at most 997 points for a start on
    // the board. The cap keeps squares far off the board inside the path arrays, one
    // entry spare for the frame loop, which looks at entry PathCount.
    const int steps = std::min(1021 - SquareSize * int(StartX), PathSize - 1);
    for (int step = 0; step < steps; ++step) {
        getnew();
        s.PathX[s.PathCount] = s.PieceX;
        s.PathY[s.PathCount] = s.PieceY;
        ++s.PathCount;
        const double dx = double(s.TargetX) - double(s.PieceX);
        const double dy = double(s.TargetY) - double(s.PieceY);
        if (std::sqrt(dx * dx + dy * dy) < 10.0)
            break;
    }

    CopyPieceToClip(mPiece);
    FloatPiece();
    BitBlt(m_picWorkBoard, 0, 0, m_picBoard.width(), m_picBoard.height(), m_picBoard, 0, 0,
           SRCCOPY);
    m_workBoardScene = m_boardScene;
    s.PieceMoving = false;
}

void BoardRenderer::getnew()
{
    // 16-bit arithmetic: every sum is stored back into its 16-bit field, which wraps as
    // the accumulators always have. The accumulators are not reset: a move starts from
    // what ShowCBoard or the previous move left, which bends the first steps of a path.
    GameState &s = m_state;
    s.DeltaX = qint16(int(s.TargetX) - int(s.PieceX));
    s.DeltaY = qint16(int(s.TargetY) - int(s.PieceY));
    const int sx = (s.DeltaX > 0) - (s.DeltaX < 0);
    const int sy = (s.DeltaY > 0) - (s.DeltaY < 0);
    const int ax = std::abs(int(s.DeltaX));
    const int ay = std::abs(int(s.DeltaY));
    if (ax < ay) {
        s.WorkX = qint16(int(s.WorkX) + ax);
        if (s.WorkX > ay) {
            s.WorkX = qint16(int(s.WorkX) - ay);
            s.PieceX = qint16(int(s.PieceX) + sx);
        }
        s.PieceY = qint16(int(s.PieceY) + sy);
    } else {
        s.WorkY = qint16(int(s.WorkY) + ay);
        if (s.WorkY >= ax) {
            s.WorkY = qint16(int(s.WorkY) - ax);
            s.PieceY = qint16(int(s.PieceY) + sy);
        }
        s.PieceX = qint16(int(s.PieceX) + sx);
    }
}

void BoardRenderer::CopyPieceToClip(QChar chrPiece)
{
    const PieceSet &set = pieceSet();
    const PiecePicture *picture = set.picture(chrPiece);
    if (!picture)
        return;
    BitBlt(m_picPieceClip[1], 1, 1, PieceBlockWidth, PieceBlockHeight, picture->mask, 1, 1,
           SRCCOPY);
    BitBlt(m_picPieceClip[0], 1, 1, PieceBlockWidth, PieceBlockHeight, picture->image, 1, 1,
           SRCCOPY);
    m_clipSet = m_state.ChessSet;
    m_clipLetter = chrPiece;
}

void BoardRenderer::FloatPiece()
{
    GameState &s = m_state;
    s.Floating = true;
    const int width = m_picBoard.width(), height = m_picBoard.height();
    // The board as shown, without the moving piece, is the background of every frame.
    BitBlt(m_picWorkBoard, 0, 0, width, height, m_picBoard, 0, 0, SRCCOPY);
    m_workBoardScene = m_boardScene;

    const int count = s.PathCount;
    for (s.PathIndex = 0; s.PathIndex <= count; s.PathIndex = qint16(s.PathIndex + 5)) {
        const int x = s.PathX[s.PathIndex], y = s.PathY[s.PathIndex];
        if (x != 0 && y != 0) {
            BitBlt(m_picWork, 0, 0, width, height, m_picWorkBoard, 0, 0, SRCCOPY);
            BitBlt(m_picWork, x - 4, y - 2, FrameBlockWidth, FrameBlockHeight, m_picPieceClip[1], 1,
                   1, SRCAND);
            BitBlt(m_picWork, x - 4, y - 2, FrameBlockWidth, FrameBlockHeight, m_picPieceClip[0], 1,
                   1, SRCINVERT);
            showFrame(QRect(x - 4, y - 2, FrameBlockWidth, FrameBlockHeight), QPoint(x - 5, y - 3));
            // With the step after the wait, only every tenth point is drawn.
            s.PathIndex = qint16(s.PathIndex + 5);
        }
        // The wait sleeps in the event loop rather than spinning on the clock; handlers
        // that run meanwhile (a repaint, a menu command) see Floating set.
        Delay(m_platform, s.Pausetime);
    }
    s.Floating = false;
}

void BoardRenderer::showFrame(const QRect &block, QPoint pieceOrigin)
{
    m_workScene = m_workBoardScene;
    // The clip holds no piece before the first move; its square is not drawn in outline.
    if (!m_clipLetter.isNull())
        m_workScene.addPiece(m_clipSet, m_clipLetter, pieceOrigin, block);
    RedrawBoard();
}

} // namespace plv
