// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "common/gamestate.h"
#include "common/platform.h"
#include "render/boardscene.h"
#include "render/pieceset.h"

#include <QFont>
#include <QImage>
#include <QObject>
#include <array>
#include <optional>

namespace plv {

// The board's drawing surfaces and everything drawn on them: the composed position
// (showBoard), the empty board with its dotted grid (drawEmptyBoard), banners (showBanner),
// the frame of a finished puzzle's last target (drawBox) and the gliding piece
// (movePiece). Surfaces are Format_RGB32 images that keep their pixels; board pixels have
// their origin at the top-left, 24 per square. Squares passed in are grid coordinates:
// column 1..8 from the left, row 1..8 from the top.
//
// Reads and writes the drawing and animation fields of the game state, which must outlive
// the renderer. Calls that wait or yield run pending events through `platform`, so other
// handlers can run inside them. Every change of boardSurface's pixels emits boardSurfaceChanged().
class BoardRenderer : public QObject
{
    Q_OBJECT

public:
    static constexpr int BoardWidth = 369;
    static constexpr int BoardHeight = 367;
    static constexpr int ClipSize = 48;

    BoardRenderer(GameState &state, Platform &platform, QObject *parent = nullptr);

    // The visible board (boardSurface), 369 x 367, light grey until drawn on.
    const QImage &boardSurface() const { return m_boardSurface; }
    // The off-screen surfaces: the empty board, the composition or current frame, the
    // background of an animation, and the moving piece's image (0) and mask (1).
    const QImage &backgroundSurface() const { return m_backgroundSurface; }
    const QImage &workSurface() const { return m_workSurface; }
    const QImage &workBoardSurface() const { return m_workBoardSurface; }
    const QImage &pieceClip(int element) const { return m_pieceClip.at(element); }
    // What boardSurface shows, as drawing steps that can be drawn at any size; it changes
    // together with boardSurface's pixels.
    const BoardScene &boardScene() const { return m_boardScene; }
    // The board pixels the last change of boardSurface touched: all of it, or after a
    // composition or an animation frame the smallest rectangle around the pixels that
    // changed (empty when none did).
    QRect changedArea() const { return m_changedArea; }
    // The font banners are written in: the application's font when the renderer was made,
    // bold, unless set since.
    const QFont &boardFont() const { return m_boardFont; }
    void setBoardFont(const QFont &font) { m_boardFont = font; }

    // Draws with these pictures instead of the bundled ones ("Standard", "Vistaglen");
    // `vistaglen` holds the framed 48 x 48 pictures and is fitted to the squares here.
    void setPieceSets(const PieceSet &standard, const PieceSet &vistaglen);

    // Composes the position in board from backgroundSurface and the set named by chessSet
    // ("Vistaglen"; any other name draws the standard set) into workSurface and copies
    // it to boardSurface. Leaves workX = 169 and workY = -3.
    void showBoard();
    // Copies workSurface to boardSurface: the last composition or animation frame, as it was.
    void redrawBoard();
    // Gives workSurface, workBoardSurface and backgroundSurface the size of boardSurface, keeping
    // their pixels.
    void setBoardSize();
    // Runs pending events, then paints the 64 squares on boardSurface, workBoardSurface,
    // workSurface and backgroundSurface (light squares yellow, dark ones boardColor, top-left
    // square light) and the dotted grid on backgroundSurface. Advances squareShade 72 times.
    void drawEmptyBoard();
    // Draws a banner with `text` on boardSurface, then runs pending events. It lasts until
    // the next showBoard or redrawBoard.
    void showBanner(const QString &text);
    // Runs pending events, then outlines square (col, row) in grey on boardSurface only.
    void drawBox(qint16 col, qint16 row);
    // Glides `piece` from square (startColumn, startRow) to square (endColumn, endRow): fills
    // pathX, pathY and pathCount, shows every tenth point as a frame on boardSurface with a wait of
    // pauseTime seconds after each (none when pauseTime <= 0), and returns when the move
    // is over with floating and pieceMoving false. The moving piece is drawn from the
    // clip surfaces: a letter without a picture leaves the previous move's piece there.
    void movePiece(qint16 startColumn, qint16 startRow, qint16 endColumn, qint16 endRow,
                   QChar piece);

Q_SIGNALS:
    // boardSurface's pixels changed: a view of it must repaint.
    void boardSurfaceChanged();

private:
    const PieceSet &pieceSet();
    void nextSquareShade();
    void drawDottedLines();
    void stepTowardTarget();
    void copyPieceToClip(QChar piece);
    void floatPiece();
    // Shows the frame composed in workSurface, whose moving piece covers `block` with its
    // picture's pixel (0, 0) at `pieceOrigin`.
    void showFrame(const QRect &block, QPoint pieceOrigin);

    GameState &m_state;
    Platform &m_platform;
    QImage m_boardSurface;
    QImage m_backgroundSurface;
    QImage m_workSurface;
    QImage m_workBoardSurface;
    std::array<QImage, 2> m_pieceClip;
    // Beside each surface what it shows as drawing steps (see BoardScene).
    BoardScene m_boardScene;
    BoardScene m_backScene;
    BoardScene m_workScene;
    BoardScene m_workBoardScene;
    BoardScene::Shades m_shades{};
    // The piece the clip surfaces hold, by set and letter; no letter before the first.
    QString m_clipSet;
    QChar m_clipLetter;
    QRect m_changedArea{0, 0, BoardWidth, BoardHeight};
    std::optional<PieceSet> m_standardPieces;
    std::optional<PieceSet> m_vistaglenPieces;
    bool m_lightShade = true;
    QFont m_boardFont;
};

} // namespace plv
