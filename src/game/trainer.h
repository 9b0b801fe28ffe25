// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "common/gamestate.h"
#include "common/screen.h"
#include "score/scorepanel.h"

#include <QFont>
#include <QObject>
#include <QPixmap>
#include <functional>
#include <memory>
#include <optional>

class ClassicWindow;
class Commands;
class FaceWindow;
class ModernWindow;
class ProgressWindow;
class QWidget;
class QWindow;
class TrayIcon;

namespace plv {
class BoardRenderer;
class Error;
class Game;
class Platform;
class PracticeHistory;
class Preferences;
class PuzzleLibrary;
struct PuzzleRating;
class SettingsStore;
} // namespace plv

// The two faces of the main window: the classic one, laid out to the pixel as the program
// always was, and the modern one, whose board fills the window.
enum class Face
{
    Classic,
    Modern,
};

// The program behind its main window: owns the game state, the score panel, the renderer,
// the preferences, the practice history, the game, the tray icon and the commands, runs
// start-up, activation and closing, and shows all of it in one face of the main window at a
// time. The game reaches the screen through the trainer, which passes every call on to the
// window showing now; a change of face builds the other window around the same game, which
// goes on exactly where it was. Book-file errors that nothing else handles end the program
// after a message.
class Trainer : public QObject, public plv::Screen
{
    Q_OBJECT
public:
    // Shows `face`, or without one the face stored in the settings (the modern one unless
    // the classic one was chosen).
    explicit Trainer(plv::Platform &platform, std::optional<Face> face = std::nullopt);
    ~Trainer() override;

    // The start-up sequence. False when the program must end (a book or setting error
    // already reported).
    bool startUp();
    // Shows the window for the first time: the classic one at its designed size, the modern
    // one where it was left, or centred at its first size.
    void show();
    // The activation sequence; it runs when the window is first shown and whenever the user
    // comes back to it from another window of the program.
    void activate();

    Face face() const { return m_face; }
    // Shows the game in `face` from now on, without storing the choice; nothing when the
    // game is busy. The game, its counters and the book file stay exactly as they were.
    void setFace(Face face);
    FaceWindow *window() const { return m_window.get(); }
    // The window showing now as its own class, or nullptr when the other face shows.
    ClassicWindow *classicWindow() const;
    ModernWindow *modernWindow() const;

    plv::GameState &state() { return m_state; }
    plv::ScorePanel &panel() { return m_panel; }
    plv::Game &game() { return *m_game; }
    plv::BoardRenderer &renderer() const { return *m_renderer; }
    plv::Preferences &preferences() const { return *m_preferences; }
    plv::Platform &platform() const { return m_platform; }
    Commands &commands() const { return *m_commands; }
    TrayIcon *tray() const { return m_tray.get(); }
    plv::PracticeHistory &history() const { return *m_history; }
    // The Progress window once it was opened, else nullptr.
    ProgressWindow *progressWindow() const { return m_progress.get(); }
    // The picture of the tray icon, also the window icon's small size.
    const QPixmap &trayPicture();

    // plv::Screen, passed on to the window showing now.
    void showBoard() override;
    void redrawBoard() override;
    void setBoardSize() override;
    void drawEmptyBoard() override;
    void movePiece(qint16 startColumn, qint16 startRow, qint16 endColumn, qint16 endRow,
                   QChar piece) override;
    void drawBox(qint16 col, qint16 row) override;
    void showBanner(const QString &text) override;
    void announce(const QString &words) override;
    void bookFileFinished() override;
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
    void showProgress();
    // "New Books from Library…": the library's dialog, then the book it dealt is played.
    void dealFromLibrary();
    // Writes `book` as book file `file` (1 or 2), the old one kept as a backup, and plays it
    // from its first puzzle.
    void playDealtBook(int file, const QByteArray &book);
    // Plays the puzzle with `key` chosen in the Progress window, found in `bookFile` as it
    // is now (switching book file first if needed); says so when it is no longer there.
    void playPuzzle(const QString &bookFile, quint64 key);
    // The face's zoom one step larger or smaller, or back to its normal size.
    void zoomIn();
    void zoomOut();
    void zoomToActualSize();

    // Runs a command of the game; a book-file error nothing handled ends the program after
    // a message. A command cut short because the program is ending just stops.
    void guarded(const std::function<void()> &command);
    // The window is closing (by "E&xit", the close box or the tray menu): the closing
    // sequence.
    void windowClosing();

Q_SIGNALS:
    // Another window shows the game from now on (a change of face).
    void windowChanged(QWidget *window);

protected:
    // Ctrl and the mouse wheel over any part of the window zoom it.
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void connectCommands();
    // Counts the reviews due today in the history and shows the count in the modern face.
    void updateDueReviews();
    void showDueReviews();
    // Makes the window of `face`, with the fonts it was laid out for.
    void buildWindow(Face face);
    void onClassicLayoutToggled(bool classic);
    void restoreFromTray();
    void onFocusWindowChanged(QWindow *window);
    // Shows the commands that would change the game as disabled while it is busy.
    void onGameBusyChanged(bool busy);
    void fail(const plv::Error &error);
    // The library's rating of a puzzle, for the history's rating of the user.
    std::optional<plv::PuzzleRating> libraryRating(quint64 key);

    plv::Platform &m_platform;
    plv::GameState m_state;
    plv::ScorePanel m_panel;
    std::unique_ptr<plv::BoardRenderer> m_renderer;
    std::unique_ptr<plv::SettingsStore> m_store;
    std::unique_ptr<plv::Preferences> m_preferences;
    // Before the game, which reports to it, and the Progress window, which reads it.
    std::unique_ptr<plv::PracticeHistory> m_history;
    // Opened when a rating is first asked for.
    std::unique_ptr<plv::PuzzleLibrary> m_ratingLibrary;
    std::unique_ptr<plv::Game> m_game;
    std::unique_ptr<TrayIcon> m_tray;
    std::unique_ptr<Commands> m_commands;
    std::unique_ptr<ProgressWindow> m_progress;
    std::unique_ptr<FaceWindow> m_window;
    Face m_face = Face::Modern;
    QPixmap m_iconPicture;
    // The application's font when the trainer was made, given back when it goes.
    QFont m_applicationFont;

    bool m_backFromOtherWindow = false;
    bool m_activating = false;
    bool m_closing = false;
    bool m_switching = false;
    // An odd "success" setting is reported once a run.
    bool m_successReported = false;
    // The reviews due today, once the history was read after the window showed.
    std::optional<int> m_dueToday;
};
