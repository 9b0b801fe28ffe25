// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "face/facewindow.h"

#include <QPixmap>
#include <array>
#include <memory>

class BoardWidget;
class ClientZoom;
class QLabel;
class ScoreBarWidget;
class ScoreGridWidget;
class StatusRowWidget;

// The classic face of the main window, as the program always looked: a 220 x 265 client
// area with the board, the score bar and the "&Tray" button in sight, and the score grid,
// the status row, the labels and the picture strip at their fixed places beyond it; "&File"
// on the menu bar with "&Options", "&Reset", "&Help" and "&About" beside it. The zoom keys
// show the whole client area larger.
class ClassicWindow : public FaceWindow
{
    Q_OBJECT
public:
    explicit ClassicWindow(Trainer &trainer);
    ~ClassicWindow() override;

    BoardWidget *board() const override { return m_board; }
    ScoreGridWidget *scoreGrid() const { return m_grid; }
    ScoreBarWidget *scoreBar() const { return m_scoreBar; }
    QLabel *label(const char *name) const;

    // The first activation also builds the controls beyond the window's first size and
    // fills the picture strip.
    void prepareActivation() override;
    void runOptionsDialog() override;
    // Shows the client area at `percent` of its designed size (100 to 400) and stores it.
    void setZoom(int percent) override;
    int zoom() const override { return m_zoom; }
    void restoreZoom() override;
    int largestZoom() const override;
    QString helpNotes() const override;
    void setGameBusy(bool busy) override;

    // plv::Screen: the score widgets.
    void showScores() override;
    void setScoreBarVisible(bool visible) override;

private:
    // The controls in sight at the window's first size.
    void buildControls();
    // The grids, labels and pictures that lie beyond the window's first size: built once
    // the window shows, so that they do not delay it.
    void buildOutOfSightControls();
    void buildMenu();
    void applyZoom();
    void fillGridPictures();
    // The tray buttons say in their tips when they minimize instead.
    void showTrayButtonTips();

    std::unique_ptr<ClientZoom> m_clientZoom;
    int m_zoom = 100;

    BoardWidget *m_board = nullptr;
    ScoreBarWidget *m_scoreBar = nullptr;
    ScoreGridWidget *m_grid = nullptr;
    StatusRowWidget *m_statusRow = nullptr;
    QLabel *m_averageLabel = nullptr, *m_hitLabel = nullptr, *m_countLabel = nullptr,
           *m_statusLabel = nullptr;
    QLabel *m_tryPicture = nullptr, *m_missPicture = nullptr, *m_goodPicture = nullptr;
    std::array<QLabel *, 10> m_gridPictures{};
};
