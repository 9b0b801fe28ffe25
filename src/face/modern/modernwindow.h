// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "face/facewindow.h"

class BoardPanelLayout;
class ModernPanel;

// The modern face of the main window: the board as the largest square the window allows,
// with a panel that says in words what is going on beside it (or below it in a window
// taller than wide), laid out by Qt layouts at any size; ordinary menus (File, View, Help)
// in the desktop's font. Over the board it frames the square of a wrong click in red until
// the line ends, and a solved line's last move in green. The zoom keys size the panel's
// text, and the window with it. At its first start it opens centred with a board of about
// 60 % of the screen's height; later it opens where it was left, maximized or not.
class ModernWindow : public FaceWindow
{
    Q_OBJECT
public:
    explicit ModernWindow(Trainer &trainer);
    ~ModernWindow() override;

    BoardWidget *board() const override { return m_board; }
    ModernPanel *panel() const { return m_sidePanel; }
    BoardPanelLayout *boardLayout() const { return m_layout; }

    void showFirstTime() override;
    void prepareActivation() override;
    void runOptionsDialog() override;
    // The panel's text size in percent (100 to 200), stored as "panelZoom".
    void setZoom(int percent) override;
    int zoom() const override { return m_zoom; }
    void restoreZoom() override;
    int largestZoom() const override;
    QString helpNotes() const override;
    void setGameBusy(bool busy) override;
    // Keeps the window's place and size for the next start.
    void leaving() override;

    // plv::Screen: the board with its marks and banner, the panel.
    void showBoard() override;
    void redrawBoard() override;
    void drawBox(qint16 col, qint16 row) override;
    void showBanner(const QString &text) override;
    void bookFileFinished() override;
    void showScores() override;
    void setScoreBarVisible(bool visible) override;

    // The size the window opens at the first time on a screen of `available` pixels: a
    // board of 60 % of its height beside the panel, no larger than the screen.
    QSize firstSize(const QRect &available) const;

private:
    void buildMenus();
    void applyZoom();
    // The marks and the status line from the game state; the status is announced when it
    // changes, after the move that brought it when that was announced just before.
    void showPlay();

    BoardWidget *m_board = nullptr;
    ModernPanel *m_sidePanel = nullptr;
    BoardPanelLayout *m_layout = nullptr;
    QFont m_panelFont;
    int m_zoom = 100;
    QString m_announcedStatus;
    bool m_iconSet = false;
};
