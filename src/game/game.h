// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "board/playhost.h"
#include "board/puzzleplayer.h"
#include "game/fairjudge.h"
#include "history/practicelog.h"
#include "score/scorepanel.h"

#include <QString>
#include <functional>
#include <optional>

namespace plv {

class Platform;
class Screen;
struct GameState;

// The game flow of the main window: setting up a book, the board click, moving from
// puzzle to puzzle and book to book, the score grid click, the reset and the speed
// calibration. It acts on the window's GameState and ScorePanel and reaches the screen
// and the desktop through the two seams only. Book-file errors (plv::Error) propagate to
// the caller unless an operation below says it handles them.
class Game : public PlayHost
{
public:
    Game(GameState &state, ScorePanel &panel, Screen &screen, Platform &platform);

    // Stores a calibrated animation pause (the settings' saveDragSpeed).
    void setSpeedSaver(std::function<void(float)> saver) { m_saveSpeed = std::move(saver); }

    // True while a board click, a grid press, a book change, a reset or an activation
    // (with its speed calibration) is handled, waits and animations included. These
    // commands let pending events run in their middle; one that arrives meanwhile takes
    // no effect, so two puzzles never mix on the board.
    bool isBusy() const { return m_busy; }
    // Called with true when the game becomes busy and with false when it is free again,
    // so that the window can show the commands that would be refused as disabled.
    void setBusyListener(std::function<void(bool)> listener)
    {
        m_busyChanged = std::move(listener);
    }

    PuzzlePlayer &player() { return m_player; }

    // Where judged clicks, resets and book changes are reported; none by default. The log
    // must outlive the game or be unset first.
    void setPracticeLog(PracticeLog *log) { m_log = log; }

    // What judges by the rules a click the stored line calls a miss; FairJudge::judge by
    // default. Tests put another in its place to see when it is asked.
    using OtherWinsJudge = std::function<FairJudge::Judgement(const GameState &, GridSquare)>;
    void setOtherWinsJudge(OtherWinsJudge judge) { m_otherWinsJudge = std::move(judge); }

    // Start-up and activation
    void setUpGame();
    void selectCurrentGridCell();
    void checkPartnerEdition();
    // The activation steps that belong to the game, in order: the marker file, surface
    // sizes, the grid's current cell, "Go", the calibration while no speed is stored,
    // the board and the score bar. Does nothing while the game is busy.
    void activate();

    // Books and puzzles
    void loadCurrentBook();
    // "Ploverly I" / "Ploverly II": plays `bookFile` from book 1. When the file cannot be
    // read, shows the error and keeps playing what was in play, state unchanged. Does
    // nothing while the game is busy.
    void playBookFile(const QString &bookFile);
    // A new book written over `bookFile` (a deal from the library), then played from book 1.
    // A finished line is written first, into the book it was played from; then `install`
    // replaces the file (false with a text for the user when it could not: play goes on
    // as it was). Does nothing while the game is busy.
    void playNewBook(const QString &bookFile, const std::function<bool(QString *error)> &install);
    void changeBook();
    void setNextPuzzle();
    void checkForBookDone();
    void checkForOpenPuzzle();
    void checkForAllDone();
    void startAfterReset();

    // The board click, in board pixels. Ignored while the game is busy, for instance
    // while an earlier click is still being handled. A click the stored line judges a miss
    // is first judged by the rules (FairJudge) while acceptOtherWins is on: a move that
    // mates at once is played and ends the line as solved ("Also mate: solved."); one that
    // mates as fast as the line is no miss and counts as no attempt ("That also wins. Find
    // the book's move."), and the user clicks again.
    void handleBoardClick(double x, double y);
    // The "Hint" command, one step at white's move each time: the first frames the piece
    // that moves and costs what a miss costs (an attempt and a miss counted, "X" written at
    // once, so the puzzle comes back); the second frames its target square too; the third
    // plays the move and black's reply, as a right click does, without counting. Each is
    // said to screen readers. Ignored while the game is busy, while a piece moves, once the
    // line is over, and when the line has no move for white.
    void giveHint();
    void drawBox();
    // Writes a finished puzzle as solved, as the next board click would, before play leaves
    // it another way: a grid press, a book file chosen, a puzzle from the Progress window,
    // the end of the program. Nothing for a puzzle not finished or missed.
    void saveFinishedPuzzle();

    // Scoring
    void countAttempt();
    void countMiss() override;
    void showStatus() override;
    void recordMiss() override;
    void recordHit(bool endsLine) override;
    void showHits() override;
    void showGo();
    void checkForGoodScore();
    void loadScores();
    void updateScoreBar();
    // A press on row `row` of the score grid (1..5 for the books). When the book file
    // cannot be read, shows the error and keeps playing what was in play. Does nothing
    // while the game is busy.
    void handleGridPress(int row);
    // Plays puzzle `puzzle` of book `book` of the current book file at once, as asked from
    // the Progress window. A finished puzzle is recorded first as the click after it would;
    // the counters start again. Ignored while the game is busy (a click, an animation, a
    // reset).
    // When the book file cannot be read or has no such puzzle, shows why and keeps playing
    // what was in play.
    void playPuzzle(int book, int puzzle);

    // Reset
    // The "&Reset" command; does nothing while the game is busy.
    void askToResetScores();
    QString confirm(const QString &message);
    // Clears resetBusy when it ends, also by an error.
    void resetAllScores();

    // Shows the calibration banner, finds the lowest pause step whose test move takes half
    // a second (SpeedCalibration) and stores it through the speed saver. When no step can,
    // sets pauseTime to 0.001 and stores nothing.
    void calibrateSpeed();
    // True while calibrateSpeed makes its test moves, which are no moves of the game.
    bool isCalibrating() const { return m_calibrating; }

private:
    // Marks the game busy for its lifetime and tells the listener. Only taken while the
    // game is free: every command returns at once while it is busy.
    class BusyScope
    {
    public:
        explicit BusyScope(Game &game);
        ~BusyScope();
        BusyScope(const BusyScope &) = delete;
        BusyScope &operator=(const BusyScope &) = delete;

    private:
        Game &m_game;
    };

    void moveOnToNextPuzzle();
    // checkForAllDone's move to the first book with an open puzzle. When that book cannot
    // be read, shows the error and leaves the book and puzzle in play as they were.
    void openBook(qint16 book);
    // The end of a book change and of a reset: book 1 set up, shown and scored afresh.
    void restartAtBookOne();
    // Runs a book change; on a book-file error restores the state and panel as they were
    // before, redraws, and shows the error.
    void keepPlayingOnError(const std::function<void()> &change);
    // The position awaiting the user's click is on the board from now on.
    void positionShown();
    // Plays another mate found by the rules for the click being judged and ends the line.
    void playOtherMate(const FairJudge::Judgement &judgement);
    // Shows `text` in place of the status word and says it to screen readers; clearNote puts
    // the status word back.
    void showNote(const QString &text, int color);
    void clearNote();
    // saveScore for the puzzle in play. When the book was changed so that the puzzle is no
    // longer in it, says so (once for that puzzle) and goes on: the next puzzle comes from
    // the book as it is now. Other book-file errors propagate.
    void saveScoreOfPuzzle(const QString &score);
    // Reports the click being judged to the practice log, once: when its verdict is known
    // and, for a miss, written to the book. `lineEnded`: the click played the line's last
    // white move.
    void reportAttempt(bool hit, bool lineEnded);

    GameState &m_state;
    ScorePanel &m_panel;
    Screen &m_screen;
    Platform &m_platform;
    PuzzlePlayer m_player;
    std::function<void(float)> m_saveSpeed;
    std::function<void(bool)> m_busyChanged;
    bool m_busy = false;
    PracticeLog *m_log = nullptr;
    OtherWinsJudge m_otherWinsJudge = [](const GameState &state, GridSquare square) {
        return FairJudge::judge(state, square);
    };
    double m_positionShownAt = 0.0;
    // The status word a note took the place of.
    std::optional<LabelText> m_statusBeforeNote;
    bool m_calibrating = false;
    bool m_activatedOnce = false;
    // The user's click being judged, until it is reported.
    std::optional<PracticeAttempt> m_attempt;
    // The puzzle (book file, numbers, position and moves) whose score could not be saved
    // because it is gone from its book, once that was said.
    QString m_goneSaidFor;
};

} // namespace plv
