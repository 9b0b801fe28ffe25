// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "common/screen.h"

#include <QMainWindow>

class BoardWidget;
class Trainer;

namespace plv {
class BoardRenderer;
class Game;
class Platform;
class ScorePanel;
struct GameState;
} // namespace plv

// What both faces of the main window share: they show the trainer's game (its state, score
// panel and renderer) and hand the board's presses to it. The board itself is drawn by the
// shared renderer, here; each face lays out its own board widget, score widgets and menus
// around it. A face holds no game logic: what it shows comes from the game state and the
// score panel, and what the user does goes to the trainer and the game. The trainer must
// outlive the window.
class FaceWindow : public QMainWindow, public plv::Screen
{
    Q_OBJECT
public:
    explicit FaceWindow(Trainer &trainer);

    virtual BoardWidget *board() const = 0;

    // Shows the window for the first time.
    virtual void showFirstTime() { show(); }
    // The window's own steps of the activation sequence, before the game's.
    virtual void prepareActivation() = 0;
    // The Options dialog of this face, modal; returns when it has closed.
    virtual void runOptionsDialog() = 0;
    // The size the face shows its texts at, in percent (ZoomLevels), stored for the next
    // start; restoreZoom() takes the stored one.
    virtual int zoom() const = 0;
    virtual void setZoom(int percent) = 0;
    virtual void restoreZoom() = 0;
    virtual int largestZoom() const = 0;
    // What the help says about this face's keys, after the first line.
    virtual QString helpNotes() const = 0;
    // The game became busy or free: controls that would be refused show it.
    virtual void setGameBusy(bool busy) { Q_UNUSED(busy) }
    // The window is about to close or to make way for the other face.
    virtual void leaving() {}

    // plv::Screen: the board, through the trainer's renderer. The score widgets are the
    // face's own.
    void showBoard() override;
    void redrawBoard() override;
    void setBoardSize() override;
    void drawEmptyBoard() override;
    void movePiece(qint16 startColumn, qint16 startRow, qint16 endColumn, qint16 endRow,
                   QChar piece) override;
    void drawBox(qint16 col, qint16 row) override;
    void showBanner(const QString &text) override;

protected:
    void closeEvent(QCloseEvent *event) override;
    // Hands the board's presses to the game and says where its keyboard cursor is.
    void connectBoard(BoardWidget *board);

    Trainer &m_trainer;
    plv::GameState &m_state;
    plv::ScorePanel &m_panel;
    plv::BoardRenderer &m_renderer;
    plv::Game &m_game;
    plv::Platform &m_platform;
    // The last move announced, until a press or a key on the board: a screen reader reads
    // the board's name when it gets to the change, so words that replace it at once (the
    // status a move brings) must carry it along or it is never heard.
    QString m_moveJustSaid;
};
