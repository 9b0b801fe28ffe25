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
// (ShowCBoard), the empty board with its dotted grid (DrawRollUpBoard), banners (BSay),
// the frame of a finished puzzle's last target (DrawBox) and the gliding piece
// (MovePiece). Surfaces are Format_RGB32 images that keep their pixels; board pixels have
// their origin at the top-left, 24 per square. Squares passed in are grid coordinates:
// column 1..8 from the left, row 1..8 from the top.
//
// Reads and writes the drawing and animation fields of the game state, which must outlive
// the renderer. Calls that wait or yield run pending events through `platform`, so other
// handlers can run inside them. Every change of PicBoard's pixels emits picBoardChanged().
class BoardRenderer : public QObject
{
    Q_OBJECT

public:
    static constexpr int BoardWidth = 369;
    static constexpr int BoardHeight = 367;
    static constexpr int ClipSize = 48;

    BoardRenderer(GameState &state, Platform &platform, QObject *parent = nullptr);

    // The visible board (PicBoard), 369 x 367, light grey until drawn on.
    const QImage &picBoard() const { return m_picBoard; }
    // The off-screen surfaces: the empty board, the composition or current frame, the
    // background of an animation, and the moving piece's image (0) and mask (1).
    const QImage &picBack() const { return m_picBack; }
    const QImage &picWork() const { return m_picWork; }
    const QImage &picWorkBoard() const { return m_picWorkBoard; }
    const QImage &picPieceClip(int element) const { return m_picPieceClip.at(element); }
    // What PicBoard shows, as drawing steps that can be drawn at any size; it changes
    // together with PicBoard's pixels.
    const BoardScene &boardScene() const { return m_boardScene; }
    // The board pixels the last change of PicBoard touched: all of it, or after a
    // composition or an animation frame the smallest rectangle around the pixels that
    // changed (empty when none did).
    QRect changedArea() const { return m_changedArea; }
    // The font banners are written in.
    const QFont &boardFont() const { return m_boardFont; }

    // Draws with these pictures instead of the bundled ones ("Standard", "Vistaglen");
    // `vistaglen` holds the framed 48 x 48 pictures and is fitted to the squares here.
    void setPieceSets(const PieceSet &standard, const PieceSet &vistaglen);

    // Composes the position in Board from picBack and the set named by ChessSet
    // ("Vistaglen"; any other name draws the standard set) into picWork and copies
    // it to PicBoard. Leaves WorkX = 169 and WorkY = -3.
    void ShowCBoard();
    // Copies picWork to PicBoard: the last composition or animation frame, as it was.
    void RedrawBoard();
    // Gives picWork, picWorkBoard and picBack the size of PicBoard, keeping their pixels.
    void SetBoardSize();
    // Runs pending events, then paints the 64 squares on PicBoard, picWorkBoard, picWork
    // and picBack (light squares yellow, dark ones BoardColor, top-left square light) and
    // the dotted grid on picBack. Advances SquareShade 72 times.
    void DrawRollUpBoard();
    // Draws a banner with `TextToSay` on PicBoard, then runs pending events. It lasts until
    // the next ShowCBoard or RedrawBoard.
    void BSay(const QString &TextToSay);
    // Runs pending events, then outlines square (col, row) in grey on PicBoard only.
    void DrawBox(qint16 col, qint16 row);
    // Glides `mPiece` from square (StartX, StartY) to square (endx, endy): fills PathX,
    // PathY and PathCount, shows every tenth point as a frame on PicBoard with a wait of
    // Pausetime seconds after each (none when Pausetime <= 0), and returns when the move
    // is over with Floating and PieceMoving false. The moving piece is drawn from the
    // clip surfaces: a letter without a picture leaves the previous move's piece there.
    void MovePiece(qint16 StartX, qint16 StartY, qint16 endx, qint16 endy, QChar mPiece);

Q_SIGNALS:
    // PicBoard's pixels changed: a view of it must repaint.
    void picBoardChanged();

private:
    const PieceSet &pieceSet();
    void ChangeRollSquareColor();
    void DrawDottedLines();
    void getnew();
    void CopyPieceToClip(QChar chrPiece);
    void FloatPiece();
    // Shows the frame composed in picWork, whose moving piece covers `block` with its
    // picture's pixel (0, 0) at `pieceOrigin`.
    void showFrame(const QRect &block, QPoint pieceOrigin);

    GameState &m_state;
    Platform &m_platform;
    QImage m_picBoard;
    QImage m_picBack;
    QImage m_picWork;
    QImage m_picWorkBoard;
    std::array<QImage, 2> m_picPieceClip;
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
