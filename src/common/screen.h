// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QChar>
#include <QString>

namespace plv {

// What the game asks of the screen: the board renderer and its animation, and the
// score widgets. Squares are grid coordinates: column 1..8 from the left, row 1..8
// from the top. The main window implements it; tests record the calls.
class Screen
{
public:
    virtual ~Screen() = default;

    // Composes the position in GameState::board off-screen and shows it.
    virtual void showBoard() = 0;
    // Shows the last composition again without composing.
    virtual void redrawBoard() = 0;
    // Gives the off-screen surfaces the visible board's size.
    virtual void setBoardSize() = 0;
    // Paints the empty squares (and the dotted grid on the background).
    virtual void drawEmptyBoard() = 0;
    // Glides `piece` from one square to another; returns when the move is over.
    virtual void movePiece(qint16 startColumn, qint16 startRow, qint16 endColumn, qint16 endRow,
                           QChar piece) = 0;
    // Lets pending events run, then frames a square in grey on the visible board until it
    // is next drawn.
    virtual void drawBox(qint16 col, qint16 row) = 0;
    // Draws a banner with a text on the visible board.
    virtual void showBanner(const QString &text) = 0;
    // Every puzzle of the book file is solved, and the game is about to mark them all open
    // again. A window may say so; it returns once the user has seen it. Nothing by default.
    virtual void bookFileFinished() {}

    // The score labels, grids or score bar of the model changed: show them.
    virtual void showScores() = 0;
    virtual void setScoreBarVisible(bool visible) = 0;
};

} // namespace plv
