// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "common/gamestate.h"
#include "common/screen.h"
#include "game/game.h"
#include "score/scorepanel.h"

#include <QMainWindow>
#include <array>
#include <functional>
#include <memory>
#include <vector>

class BoardWidget;
class ClientZoom;
class ProgressWindow;
class QLabel;
class QPushButton;
class ScoreBarWidget;
class ScoreGridWidget;
class StatusRowWidget;
class TrayIcon;

namespace plv {
class BoardRenderer;
class Error;
class LibraryRatings;
class Platform;
class PracticeHistory;
class Preferences;
class SettingsStore;
} // namespace plv

// The main window: owns the game state and everything that shows it, runs start-up,
// activation and closing, and turns menu commands, board and grid clicks into calls of
// the game. Book-file errors that nothing else handles end the program after a message.
class MainWindow : public QMainWindow, public plv::Screen
{
    Q_OBJECT
public:
    explicit MainWindow(plv::Platform &platform, QWidget *parent = nullptr);
    ~MainWindow() override;

    // The start-up sequence. False when the program must end (a book or setting error
    // already reported).
    bool startUp();
    // The activation sequence; the window runs it when it is first shown and whenever
    // the user comes back to it from another window of the program. The first one also
    // builds the controls beyond the window's first size and fills the picture strip.
    void activate();

    plv::GameState &state() { return m_state; }
    plv::ScorePanel &panel() { return m_panel; }
    plv::Game &game() { return *m_game; }
    const plv::BoardRenderer &renderer() const { return *m_renderer; }
    BoardWidget *board() const { return m_board; }
    ScoreGridWidget *scoreGrid() const { return m_grid; }
    ScoreBarWidget *scoreBar() const { return m_scoreBar; }
    TrayIcon *tray() const { return m_tray.get(); }
    plv::PracticeHistory &history() const { return *m_history; }
    // The Progress window once it was opened, else nullptr.
    ProgressWindow *progressWindow() const { return m_progress.get(); }
    QLabel *label(const char *name) const;

    // plv::Screen
    void showBoard() override;
    void redrawBoard() override;
    void setBoardSize() override;
    void drawEmptyBoard() override;
    void movePiece(qint16 startColumn, qint16 startRow, qint16 endColumn, qint16 endRow,
                   QChar piece) override;
    void drawBox(qint16 col, qint16 row) override;
    void showBanner(const QString &text) override;
    void showScores() override;
    void setScoreBarVisible(bool visible) override;

    // Menu and button commands (also reached by tests).
    void playBookFile(const QString &bookFile);
    void showOptions();
    void resetScores();
    void showHelp();
    void showAbout();
    // Hides the window to the tray; where the desktop has no tray, minimizes it.
    void sendToTray();
    // Shows the client area at `percent` of its designed size (100 to 400) and stores it.
    void setZoom(int percent);
    int zoom() const { return m_zoom; }
    void showProgress();
    // "New Books from Library…": the library's dialog, then the book it dealt is played.
    void dealFromLibrary();
    // Writes `book` as book file `file` (1 or 2), the old one kept as a backup, and plays it
    // from its first puzzle.
    void playDealtBook(int file, const QByteArray &book);
    // Plays the puzzle with `key` chosen in the Progress window, found in `bookFile` as it
    // is now (switching book file first if needed); says so when it is no longer there.
    void playPuzzle(const QString &bookFile, quint64 key);

protected:
    void closeEvent(QCloseEvent *event) override;
    // Ctrl and the mouse wheel over any part of the window zoom it.
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    // The controls in sight at the window's first size.
    void buildControls();
    // The grids, labels and pictures that lie beyond the window's first size: built once
    // the window shows, so that they do not delay it.
    void buildOutOfSightControls();
    const QPixmap &trayPicture();
    void buildMenu();
    void buildZoomActions();
    void applyZoom();
    void fillGridPictures();
    void restoreFromTray();
    // The tray buttons say in their tips when they minimize instead.
    void showTrayButtonTips();
    void onFocusWindowChanged(QWindow *window);
    // Runs a command; a book-file error nothing handled ends the program after a message.
    // A command cut short because the program is ending just stops.
    void guarded(const std::function<void()> &command);
    // Shows the commands that would change the game as disabled while it is busy.
    void onGameBusyChanged(bool busy);
    void fail(const plv::Error &error);

    plv::Platform &m_platform;
    plv::GameState m_state;
    plv::ScorePanel m_panel;
    std::unique_ptr<plv::BoardRenderer> m_renderer;
    std::unique_ptr<plv::SettingsStore> m_store;
    std::unique_ptr<plv::Preferences> m_preferences;
    // Before the game, which reports to it, and the Progress window, which reads it.
    std::unique_ptr<plv::PracticeHistory> m_history;
    // Where the history's rated games find the puzzles' ratings.
    std::unique_ptr<plv::LibraryRatings> m_libraryRatings;
    // An odd "success" setting is reported once a run.
    bool m_successReported = false;
    std::unique_ptr<plv::Game> m_game;
    std::unique_ptr<TrayIcon> m_tray;
    std::unique_ptr<ClientZoom> m_clientZoom;
    int m_zoom = 100;
    std::unique_ptr<ProgressWindow> m_progress;

    BoardWidget *m_board = nullptr;
    ScoreBarWidget *m_scoreBar = nullptr;
    ScoreGridWidget *m_grid = nullptr;
    StatusRowWidget *m_statusRow = nullptr;
    QLabel *m_averageLabel = nullptr, *m_hitLabel = nullptr, *m_countLabel = nullptr,
           *m_statusLabel = nullptr;
    QLabel *m_tryPicture = nullptr, *m_missPicture = nullptr, *m_goodPicture = nullptr;
    std::array<QLabel *, 10> m_gridPictures{};
    // "Ploverly I", "Ploverly II", "&Options" and "&Reset".
    std::vector<QAction *> m_gameCommands;
    QPixmap m_iconPicture;

    bool m_backFromOtherWindow = false;
    bool m_activating = false;
    bool m_closing = false;
};
