// SPDX-License-Identifier: GPL-3.0-or-later
#include "game/game.h"

#include "book/bookfile.h"
#include "book/puzzlekey.h"
#include "common/error.h"
#include "common/gamestate.h"
#include "common/numbers.h"
#include "common/platform.h"
#include "common/screen.h"
#include "game/speedcalibration.h"
#include "history/practicelog.h"
#include "score/scorepanel.h"

#include <QCoreApplication>
#include <QFile>
#include <QScopedValueRollback>
#include <utility>

namespace plv {

namespace {

const QString Solved = QStringLiteral(" ");
const QString NoRecord = QStringLiteral("0");

// A puzzle that still waits to be played: it has a record and is not solved.
bool isOpen(const QString &status)
{
    return status != Solved && status != NoRecord;
}

// What the practice log keeps of a click, taken before judging changes the board.
PracticeAttempt attemptAt(const GameState &state, GridSquare square, qint64 millis)
{
    QString position;
    for (int rank = 1; rank <= 8; ++rank) {
        for (int file = 1; file <= 8; ++file)
            position += state.board[file][rank];
    }
    const QString name = QChar(u'a' + square.col - 1) + QString::number(9 - square.row);
    PracticeAttempt attempt{
        state.bookFile, state.bookNumber, state.puzzleNumber, state.moveNumber, position, false,
        name,           millis,           state.pauseTime,    state.chessSet};
    attempt.puzzleKey = puzzleKey(state.puzzlePositions[size_t(state.puzzleNumber)],
                                  state.puzzleMoves[size_t(state.puzzleNumber)]);
    return attempt;
}

} // namespace

Game::Game(GameState &state, ScorePanel &panel, Screen &screen, Platform &platform)
    : m_state(state), m_panel(panel), m_screen(screen), m_platform(platform),
      m_player(state, screen, platform, *this)
{
}

Game::BusyScope::BusyScope(Game &game) : m_game(game)
{
    Q_ASSERT(!game.m_busy);
    m_game.m_busy = true;
    if (m_game.m_busyChanged)
        m_game.m_busyChanged(true);
}

Game::BusyScope::~BusyScope()
{
    m_game.m_busy = false;
    if (m_game.m_busyChanged)
        m_game.m_busyChanged(false);
}

void Game::setUpGame()
{
    m_screen.drawEmptyBoard();
    m_state.bookNumber = 1;
    m_state.puzzleNumber = 1;
    loadCurrentBook();
    checkForBookDone();
    checkForOpenPuzzle();
    m_player.loadPuzzle();
    m_panel.fillGridHeaders();
    m_screen.showScores();
    positionShown();
}

void Game::selectCurrentGridCell()
{
    m_panel.gridCurrentRow = m_state.bookNumber;
    m_panel.gridCurrentCol = m_state.puzzleNumber;
    m_screen.showScores();
    m_platform.processPendingEvents();
}

void Game::checkPartnerEdition()
{
    // A marker that exists but cannot be opened still marks the partner edition; only a
    // missing file clears it.
    m_state.partnerEdition = QFile::exists(QStringLiteral("Tolvan.dat"));
}

void Game::activate()
{
    // Coming back from the About box while a move is played must not draw the board or
    // start a calibration in its middle.
    if (m_busy)
        return;
    BusyScope busy(*this);
    checkPartnerEdition();
    m_screen.setBoardSize();
    selectCurrentGridCell();
    showGo();
    if (m_state.dragSpeed == 0.0f)
        calibrateSpeed();
    m_screen.showBoard();
    updateScoreBar();
    // The position set up at start-up can be played from the first activation on, when the
    // window shows.
    if (!std::exchange(m_activatedOnce, true))
        positionShown();
}

void Game::positionShown()
{
    m_positionShownAt = m_platform.clockSeconds();
}

void Game::loadCurrentBook()
{
    loadBook(m_state);
}

void Game::keepPlayingOnError(const std::function<void()> &change)
{
    const GameState stateBefore = m_state;
    const ScorePanel panelBefore = m_panel;
    try {
        change();
    } catch (const Error &error) {
        m_state = stateBefore;
        m_panel = panelBefore;
        m_screen.drawEmptyBoard();
        m_screen.showBoard();
        m_screen.showScores();
        m_platform.showMessage(error.text());
    }
}

void Game::playBookFile(const QString &bookFile)
{
    if (m_busy)
        return;
    BusyScope busy(*this);
    keepPlayingOnError([&] {
        saveFinishedPuzzle();
        m_state.bookFile = bookFile;
        changeBook();
        if (m_log)
            m_log->bookChanged(m_state.bookFile, m_state.bookNumber);
    });
    m_platform.processPendingEvents();
    updateScoreBar();
}

void Game::playNewBook(const QString &bookFile, const std::function<bool(QString *error)> &install)
{
    if (m_busy)
        return;
    BusyScope busy(*this);
    saveFinishedPuzzle();
    QString error;
    if (!install(&error)) {
        m_platform.showMessage(error);
        return;
    }
    keepPlayingOnError([&] {
        m_state.bookFile = bookFile;
        changeBook();
        if (m_log)
            m_log->bookChanged(m_state.bookFile, m_state.bookNumber);
    });
    m_platform.processPendingEvents();
    updateScoreBar();
}

void Game::changeBook()
{
    m_state.moveNumber = 0;
    restartAtBookOne();
}

void Game::setNextPuzzle()
{
    checkForGoodScore();
    if (m_state.puzzleNumber == 10) {
        m_platform.processPendingEvents();
        m_state.puzzleNumber = 1;
    } else {
        m_state.puzzleNumber += 1;
    }
    m_state.moveNumber = 0;
}

void Game::checkForBookDone()
{
    m_platform.processPendingEvents();
    loadScores();
    m_platform.processPendingEvents();
    // A puzzle without a record cannot be played, so it cannot keep its book open: a book
    // of fewer than ten records is done when those it has are solved.
    for (int puzzle = 1; puzzle <= 10; ++puzzle) {
        if (isOpen(m_state.puzzleStatus[puzzle][m_state.bookNumber]))
            return;
    }
    checkForAllDone();
}

void Game::checkForOpenPuzzle()
{
    // A done book reaches here only when a reset was refused because another one is
    // running; ten steps bring the loop back to where it started instead of spinning.
    for (int step = 0;
         step < 10 && !isOpen(m_state.puzzleStatus[m_state.puzzleNumber][m_state.bookNumber]);
         ++step) {
        m_state.puzzleNumber += 1;
        if (m_state.puzzleNumber > 10)
            m_state.puzzleNumber = 1;
    }
}

void Game::checkForAllDone()
{
    bool anyRecord = false;
    for (int book = 1; book <= 5; ++book) {
        for (int puzzle = 1; puzzle <= 10; ++puzzle) {
            const QString &status = m_state.puzzleStatus[puzzle][book];
            anyRecord = anyRecord || status != NoRecord;
            if (isOpen(status)) {
                openBook(qint16(book));
                return;
            }
        }
    }
    // A reset of a file without a single puzzle would only rewrite it and wait.
    if (!anyRecord) {
        m_platform.showMessage(
            QCoreApplication::translate("Game", "No puzzles. Load a different book"));
        return;
    }
    // Said only where the reset below runs: one already running refuses another.
    if (!m_state.resetBusy)
        m_screen.bookFileFinished();
    try {
        resetAllScores();
    } catch (const Error &error) {
        // A reset that failed is not run again at once: it would fail the same way, and
        // nothing would catch the second error.
        m_platform.showMessage(error.text());
    }
}

void Game::openBook(qint16 book)
{
    // The book to go on with cannot be read: a reset now would mark every puzzle of the
    // file open although the user solved them. Say what is wrong and play on in the book
    // that was in play.
    const qint16 bookBefore = m_state.bookNumber;
    const qint16 puzzleBefore = m_state.puzzleNumber;
    const qint16 slotBefore = m_state.nextPuzzleSlot;
    const auto bookNos = m_state.puzzleBookNumbers;
    const auto ids = m_state.puzzleIds;
    const auto positions = m_state.puzzlePositions;
    const auto moves = m_state.puzzleMoves;
    const auto scores = m_state.puzzleScores;
    try {
        m_state.bookNumber = book;
        m_state.puzzleNumber = 1;
        loadBook(m_state);
        m_state.moveNumber = 0;
    } catch (const Error &error) {
        m_state.bookNumber = bookBefore;
        m_state.puzzleNumber = puzzleBefore;
        m_state.nextPuzzleSlot = slotBefore;
        m_state.puzzleBookNumbers = bookNos;
        m_state.puzzleIds = ids;
        m_state.puzzlePositions = positions;
        m_state.puzzleMoves = moves;
        m_state.puzzleScores = scores;
        m_platform.showMessage(error.text());
    }
}

void Game::startAfterReset()
{
    m_platform.processPendingEvents();
    delay(m_platform, 1.0f);
    m_platform.processPendingEvents();
    delay(m_platform, 1.0f);
    restartAtBookOne();
}

void Game::restartAtBookOne()
{
    setUpGame();
    selectCurrentGridCell();
    m_player.loadPuzzle();
    loadScores();
    m_screen.showScores();
    m_state.resetBusy = false;
}

void Game::handleBoardClick(double x, double y)
{
    if (m_state.floating || m_state.pieceMoving)
        return;
    // Between white's move and black's reply neither flag is set, yet the board is being
    // redrawn with events running; a click judged then would be compared with black's
    // entry. No click is judged while another is handled, nor during a reset's wait or
    // the calibration's test moves.
    if (m_busy)
        return;
    BusyScope busy(*this);

    if (m_state.puzzleOver) {
        moveOnToNextPuzzle();
        positionShown();
        return;
    }
    const auto square = BoardGeometry::squareAt(x, y);
    if (!square)
        return;
    m_attempt = attemptAt(m_state, *square,
                          qRound64((m_platform.clockSeconds() - m_positionShownAt) * 1000.0));
    m_state.moveMark.clear();
    m_state.clickColumn = square->col;
    m_state.clickRow = square->row;
    countAttempt();
    for (;;) {
        m_player.judgeClick();
        // A line with no move left to judge ends without a verdict: the click counts as right.
        reportAttempt(true, m_state.puzzleOver);
        m_screen.showBoard();
        if (m_state.puzzleOver)
            drawBox();
        if (m_state.moveMark != u"X")
            break;
        // The miss is recorded; now play the expected move as if it had been clicked,
        // without counting another attempt.
        m_player.findAnswerSquare();
        m_state.clickColumn = m_state.answerColumn;
        m_state.clickRow = m_state.answerRow;
        m_state.moveMark.clear();
    }
    m_state.moveMark.clear();
    updateScoreBar();
    positionShown();
}

void Game::moveOnToNextPuzzle()
{
    m_state.puzzleOver = false;
    if (!m_state.answerShown)
        saveScoreOfPuzzle(Solved);
    setNextPuzzle();
    // The book may have been replaced or edited since the puzzle in play was read (an import
    // while the trainer plays): the next puzzle is chosen in the file as it is now, and shown
    // as it is there.
    reloadBook(m_state);
    if (!isOpen(m_state.puzzleStatus[m_state.puzzleNumber][m_state.bookNumber])) {
        checkForBookDone();
        checkForOpenPuzzle();
    }
    m_player.loadPuzzle();
    m_platform.processPendingEvents();
    loadScores();
    m_panel.gridCurrentRow = m_state.bookNumber;
    m_panel.gridCurrentCol = m_state.puzzleNumber;
    m_panel.gridFocusRequests += 1;
    m_screen.showScores();
    m_platform.processPendingEvents();
    m_panel.fillStatusRow(m_state);
    showGo();
    updateScoreBar();
}

void Game::drawBox()
{
    m_screen.drawBox(m_state.lastToColumn, m_state.lastToRow);
}

void Game::saveFinishedPuzzle()
{
    if (m_state.puzzleOver && !m_state.answerShown)
        saveScoreOfPuzzle(Solved);
}

void Game::saveScoreOfPuzzle(const QString &score)
{
    try {
        saveScore(m_state, score);
    } catch (const PuzzleGoneError &error) {
        const int slot = m_state.puzzleNumber;
        const QString puzzle =
            QStringLiteral("%1 %2 %3 ").arg(m_state.bookFile).arg(m_state.bookNumber).arg(slot) +
            m_state.puzzlePositions[slot] + m_state.puzzleMoves[slot];
        if (std::exchange(m_goneSaidFor, puzzle) != puzzle)
            m_platform.showMessage(
                QCoreApplication::translate("Game",
                                            "%1. The next puzzle comes from the book as it is now.")
                    .arg(error.text()));
    }
}

void Game::reportAttempt(bool hit, bool lineEnded)
{
    if (!m_attempt)
        return;
    m_attempt->hit = hit;
    m_attempt->lineEnded = lineEnded;
    if (m_log)
        m_log->attemptJudged(*m_attempt);
    m_attempt.reset();
}

void Game::countAttempt()
{
    m_panel.countAttempt(m_state);
    m_screen.showScores();
}

void Game::countMiss()
{
    m_panel.countMiss(m_state);
    m_screen.showScores();
}

void Game::showStatus()
{
    m_panel.showStatus(m_state);
    m_screen.showScores();
}

void Game::recordMiss()
{
    m_state.answerShown = true;
    m_state.missColumn = m_state.clickColumn;
    m_state.missRow = m_state.clickRow;
    saveScoreOfPuzzle(QStringLiteral("X"));
    // With the book written, so that history and book agree even when the program ends
    // during the moves that follow.
    reportAttempt(false, false);
    m_platform.processPendingEvents();
    showStatus();
}

void Game::recordHit(bool endsLine)
{
    reportAttempt(true, endsLine);
}

void Game::showHits()
{
    m_panel.showHits(m_state);
    m_screen.showScores();
}

void Game::showGo()
{
    m_panel.showGo();
    m_screen.showScores();
}

void Game::checkForGoodScore()
{
    if (m_panel.noAttemptCounted())
        saveScoreOfPuzzle(Solved);
    m_panel.clearCounters(m_state);
    m_screen.showScores();
}

void Game::loadScores()
{
    plv::loadScoreTable(m_state);
    m_panel.fillScoreGrid(m_state);
    m_screen.showScores();
    m_platform.processPendingEvents();
}

void Game::updateScoreBar()
{
    m_panel.updateScoreBar(m_state);
    m_screen.showScores();
}

void Game::handleGridPress(int row)
{
    if (m_busy || row < 1 || row > 5)
        return;
    BusyScope busy(*this);
    keepPlayingOnError([&] {
        saveFinishedPuzzle();
        m_state.bookNumber = qint16(row);
        m_state.puzzleNumber = 0;
        loadBook(m_state);
        if (m_state.nextPuzzleSlot == 1) {
            m_platform.showMessage(
                QCoreApplication::translate("Game", "No puzzles. Load a different book"));
            return;
        }
        setNextPuzzle();
        checkForBookDone();
        checkForOpenPuzzle();
        m_player.loadPuzzle();
        m_panel.gridCurrentRow = m_state.bookNumber;
        m_panel.gridCurrentCol = m_state.puzzleNumber;
        m_screen.showScores();
        positionShown();
        if (m_log)
            m_log->bookChanged(m_state.bookFile, m_state.bookNumber);
    });
}

void Game::playPuzzle(int book, int puzzle)
{
    if (book < 1 || book > 5 || puzzle < 1 || puzzle > 10)
        return;
    if (m_busy || m_state.floating || m_state.pieceMoving || m_state.resetBusy)
        return;
    BusyScope busy(*this);
    keepPlayingOnError([&] {
        saveFinishedPuzzle();
        m_state.puzzleOver = false;
        m_state.bookNumber = qint16(book);
        loadBook(m_state);
        if (puzzle >= m_state.nextPuzzleSlot) {
            throw Error(Error::Kind::IndexOutOfRange,
                        QCoreApplication::translate("Game", "Book %1 of %2 has no puzzle %3.")
                            .arg(book)
                            .arg(m_state.bookPath)
                            .arg(puzzle));
        }
        m_panel.clearCounters(m_state);
        m_state.puzzleNumber = qint16(puzzle);
        m_state.moveNumber = 0;
        m_player.loadPuzzle();
        loadScores();
        m_panel.gridCurrentRow = m_state.bookNumber;
        m_panel.gridCurrentCol = m_state.puzzleNumber;
        m_panel.fillStatusRow(m_state);
        showGo();
        updateScoreBar();
        positionShown();
    });
}

void Game::askToResetScores()
{
    if (m_busy)
        return;
    BusyScope busy(*this);
    if (confirm(QCoreApplication::translate("Game", "Reset?")) == u"No") {
        m_platform.showMessage(QCoreApplication::translate("Game", "Reset Cancelled"));
        return;
    }
    resetAllScores();
    m_platform.processPendingEvents();
    updateScoreBar();
}

QString Game::confirm(const QString &message)
{
    return m_platform.confirm(message) ? QStringLiteral("Yes") : QStringLiteral("No");
}

void Game::resetAllScores()
{
    if (m_state.resetBusy)
        return;
    m_state.resetBusy = true;
    // A reset that fails (the book cannot be written) must not leave the flag set, or
    // every later reset would return at once.
    struct Clear
    {
        bool &flag;
        ~Clear() { flag = false; }
    } clear{m_state.resetBusy};
    m_screen.showBanner(
        QCoreApplication::translate("Game", "Re-setting all moves. Please wait..."));
    resetScoresInFile(m_state);
    if (m_log)
        m_log->scoresReset(m_state.bookFile);
    startAfterReset();
}

void Game::calibrateSpeed()
{
    m_screen.showBanner(QCoreApplication::translate("Game", "Setting piece move speed..."));
    const QScopedValueRollback<bool> calibrating(m_calibrating, true);
    const auto pause = SpeedCalibration::find([this](float testPause) {
        m_state.pauseTime = testPause;
        const double t0 = m_platform.clockSeconds();
        m_screen.movePiece(1, 1, 8, 1, u'r');
        const double took = m_platform.clockSeconds() - t0;
        m_platform.processPendingEvents();
        return took;
    });
    // The test moves took the board for a while: the user's time starts again.
    positionShown();
    if (!pause) {
        m_state.pauseTime = 0.001f;
        return;
    }
    m_state.pauseTime = *pause;
    if (m_saveSpeed)
        m_saveSpeed(*pause);
}

} // namespace plv
