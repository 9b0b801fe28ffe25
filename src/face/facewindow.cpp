// SPDX-License-Identifier: GPL-3.0-or-later
#include "face/facewindow.h"

#include "board/boarddescription.h"
#include "game/game.h"
#include "game/trainer.h"
#include "render/boardrenderer.h"
#include "render/boardwidget.h"

#include <QCloseEvent>

// Each reference is taken once here from the trainer's accessors, so every later call reaches the
// same objects.
FaceWindow::FaceWindow(Trainer &trainer)
    : m_trainer(trainer), m_state(trainer.state()), m_panel(trainer.panel()),
      m_renderer(trainer.renderer()), m_game(trainer.game()), m_platform(trainer.platform())
{
}

void FaceWindow::connectBoard(BoardWidget *board)
{
    connect(board, &BoardWidget::pressed, this, [this](double x, double y) {
        // Any press drops the remembered move, so a status shown after it does not carry an old
        // move along. The game's handling runs inside the trainer's guarded().
        m_moveJustSaid.clear();
        m_trainer.guarded([&] { m_game.handleBoardClick(x, y); });
    });
    connect(board, &BoardWidget::cursorMoved, this, [this, board](qint16 col, qint16 row) {
        m_moveJustSaid.clear();
        // The square under the keyboard cursor is described from the current game state each time
        // the cursor moves.
        board->announce(plv::BoardDescription::square(m_state, {col, row}));
    });
}

void FaceWindow::showBoard()
{
    m_renderer.showBoard();
    // The accessible description is refreshed after every full showing, so it always matches the
    // state just drawn.
    board()->setAccessibleDescription(plv::BoardDescription::position(m_state));
}

void FaceWindow::redrawBoard()
{
    m_renderer.redrawBoard();
}

void FaceWindow::setBoardSize()
{
    m_renderer.setBoardSize();
}

void FaceWindow::drawEmptyBoard()
{
    m_renderer.drawEmptyBoard();
}

void FaceWindow::movePiece(qint16 startColumn, qint16 startRow, qint16 endColumn, qint16 endRow,
                           QChar piece)
{
    m_renderer.movePiece(startColumn, startRow, endColumn, endRow, piece);
    // During calibration, moves are drawn but not announced, and m_moveJustSaid keeps whatever it
    // held.
    if (!m_game.isCalibrating()) {
        m_moveJustSaid =
            plv::BoardDescription::move(piece, {startColumn, startRow}, {endColumn, endRow});
        board()->announce(m_moveJustSaid);
    }
}

void FaceWindow::drawBox(qint16 col, qint16 row)
{
    m_renderer.drawBox(col, row);
}

void FaceWindow::showBanner(const QString &text)
{
    m_renderer.showBanner(text);
}

void FaceWindow::closeEvent(QCloseEvent *event)
{
    // The face's own leaving steps run before the trainer hears of the close, and the close is
    // always accepted.
    leaving();
    m_trainer.windowClosing();
    event->accept();
}
