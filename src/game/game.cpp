// SPDX-License-Identifier: GPL-3.0-or-later
#include "game/game.h"

#include "book/bookfile.h"
#include "common/error.h"
#include "common/gamestate.h"
#include "common/numbers.h"
#include "common/platform.h"
#include "common/screen.h"
#include "game/speedcalibration.h"
#include "history/practicelog.h"
#include "score/scorepanel.h"

#include <QFile>
#include <QScopedValueRollback>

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
            position += state.Board[file][rank];
    }
    const QString name = QChar(u'a' + square.col - 1) + QString::number(9 - square.row);
    return {state.BookFile, state.BookNo, state.PuzzleNo, state.MoveNo,    position,
            false,          name,         millis,         state.Pausetime, state.ChessSet};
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

void Game::SetGame()
{
    m_screen.drawRollUpBoard();
    m_state.BookNo = 1;
    m_state.PuzzleNo = 1;
    OpenGameRecordSet();
    CheckForBookDone();
    CheckForOpenPuzzle();
    m_player.LoadChess();
    m_panel.SetGameGrid();
    m_screen.showScores();
    positionShown();
}

void Game::ActivateGame()
{
    m_panel.gridCurrentRow = m_state.BookNo;
    m_panel.gridCurrentCol = m_state.PuzzleNo;
    m_screen.showScores();
    m_platform.processPendingEvents();
}

void Game::CheckForTolvanVersion()
{
    // A marker that exists but cannot be opened still marks the partner edition; only a
    // missing file clears it.
    m_state.TolvanVersion = QFile::exists(QStringLiteral("Tolvan.dat"));
}

void Game::Activate()
{
    // Coming back from the About box while a move is played must not draw the board or
    // start a calibration in its middle.
    if (m_busy)
        return;
    BusyScope busy(*this);
    CheckForTolvanVersion();
    m_screen.setBoardSize();
    ActivateGame();
    SayGo();
    if (m_state.DragSpeed == 0.0f)
        SetGameSpeed();
    m_screen.showCBoard();
    UpdateScoreBar();
}

void Game::positionShown()
{
    m_positionShownAt = m_platform.clockSeconds();
}

void Game::OpenGameRecordSet()
{
    LoadBookRS(m_state);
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
        m_screen.drawRollUpBoard();
        m_screen.showCBoard();
        m_screen.showScores();
        m_platform.showMessage(error.text());
    }
}

void Game::PlayBookFile(const QString &bookFile)
{
    if (m_busy)
        return;
    BusyScope busy(*this);
    keepPlayingOnError([&] {
        m_state.BookFile = bookFile;
        ChangeBook();
        if (m_log)
            m_log->bookChanged(m_state.BookFile, m_state.BookNo);
    });
    m_platform.processPendingEvents();
    UpdateScoreBar();
}

void Game::ChangeBook()
{
    m_state.MoveNo = 0;
    restartAtBookOne();
}

void Game::SetNextPuzzle()
{
    CheckForGoodScore();
    if (m_state.PuzzleNo == 10) {
        m_platform.processPendingEvents();
        m_state.PuzzleNo = 1;
    } else {
        m_state.PuzzleNo += 1;
    }
    m_state.MoveNo = 0;
}

void Game::CheckForBookDone()
{
    m_platform.processPendingEvents();
    LoadScores();
    m_platform.processPendingEvents();
    // A puzzle without a record cannot be played, so it cannot keep its book open: a book
    // of fewer than ten records is done when those it has are solved.
    for (int puzzle = 1; puzzle <= 10; ++puzzle) {
        if (isOpen(m_state.PuzzleStatus[puzzle][m_state.BookNo]))
            return;
    }
    CheckForAllDone();
}

void Game::CheckForOpenPuzzle()
{
    // A done book reaches here only when a reset was refused because another one is
    // running; ten steps bring the loop back to where it started instead of spinning.
    for (int step = 0; step < 10 && !isOpen(m_state.PuzzleStatus[m_state.PuzzleNo][m_state.BookNo]);
         ++step) {
        m_state.PuzzleNo += 1;
        if (m_state.PuzzleNo > 10)
            m_state.PuzzleNo = 1;
    }
}

void Game::CheckForAllDone()
{
    bool anyRecord = false;
    for (int book = 1; book <= 5; ++book) {
        for (int puzzle = 1; puzzle <= 10; ++puzzle) {
            const QString &status = m_state.PuzzleStatus[puzzle][book];
            anyRecord = anyRecord || status != NoRecord;
            if (isOpen(status)) {
                openBook(qint16(book));
                return;
            }
        }
    }
    // A reset of a file without a single puzzle would only rewrite it and wait.
    if (!anyRecord) {
        m_platform.showMessage(QStringLiteral("No puzzles. Load a different book"));
        return;
    }
    try {
        ResetAllScores();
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
    const qint16 bookBefore = m_state.BookNo;
    const qint16 puzzleBefore = m_state.PuzzleNo;
    const qint16 slotBefore = m_state.PuzzleSlot;
    const auto bookNos = m_state.PuzzleBookNo;
    const auto ids = m_state.PuzzleId;
    const auto positions = m_state.PuzzlePosition;
    const auto moves = m_state.PuzzleMoves;
    const auto scores = m_state.PuzzleScore;
    try {
        m_state.BookNo = book;
        m_state.PuzzleNo = 1;
        LoadBookRS(m_state);
        m_state.MoveNo = 0;
    } catch (const Error &error) {
        m_state.BookNo = bookBefore;
        m_state.PuzzleNo = puzzleBefore;
        m_state.PuzzleSlot = slotBefore;
        m_state.PuzzleBookNo = bookNos;
        m_state.PuzzleId = ids;
        m_state.PuzzlePosition = positions;
        m_state.PuzzleMoves = moves;
        m_state.PuzzleScore = scores;
        m_platform.showMessage(error.text());
    }
}

void Game::StartAfterReset()
{
    m_platform.processPendingEvents();
    Delay(m_platform, 1.0f);
    m_platform.processPendingEvents();
    Delay(m_platform, 1.0f);
    restartAtBookOne();
}

void Game::restartAtBookOne()
{
    SetGame();
    ActivateGame();
    m_player.LoadChess();
    LoadScores();
    m_screen.showScores();
    m_state.ResetBusy = false;
}

void Game::BoardMouseDown(double x, double y)
{
    if (m_state.Floating || m_state.PieceMoving)
        return;
    // Between white's move and black's reply neither flag is set, yet the board is being
    // redrawn with events running; a click judged then would be compared with black's
    // entry. No click is judged while another is handled, nor during a reset's wait or
    // the calibration's test moves.
    if (m_busy)
        return;
    BusyScope busy(*this);

    if (m_state.PuzzleOver) {
        moveOnToNextPuzzle();
        positionShown();
        return;
    }
    const auto square = BoardGeometry::squareAt(x, y);
    if (!square)
        return;
    PracticeAttempt attempt = attemptAt(
        m_state, *square, qRound64((m_platform.clockSeconds() - m_positionShownAt) * 1000.0));
    m_state.MoveMark.clear();
    m_state.ClickCol = square->col;
    m_state.ClickRow = square->row;
    CountAttempt();
    for (bool judged = false;; judged = true) {
        m_player.dochessmove();
        if (!judged && m_log) {
            attempt.hit = m_state.MoveMark != u"X";
            m_log->attemptJudged(attempt);
        }
        m_screen.showCBoard();
        if (m_state.PuzzleOver)
            DrawBox();
        if (m_state.MoveMark != u"X")
            break;
        // The miss is recorded; now play the expected move as if it had been clicked,
        // without counting another attempt.
        m_player.GetRightMove();
        m_state.ClickCol = m_state.AnswerCol;
        m_state.ClickRow = m_state.AnswerRow;
        m_state.MoveMark.clear();
    }
    m_state.MoveMark.clear();
    UpdateScoreBar();
    positionShown();
}

void Game::moveOnToNextPuzzle()
{
    m_state.PuzzleOver = false;
    if (!m_state.AnswerShown)
        SaveScoreToFile(m_state, Solved);
    SetNextPuzzle();
    if (!isOpen(m_state.PuzzleStatus[m_state.PuzzleNo][m_state.BookNo])) {
        CheckForBookDone();
        CheckForOpenPuzzle();
    }
    m_player.LoadChess();
    m_platform.processPendingEvents();
    LoadScores();
    m_panel.gridCurrentRow = m_state.BookNo;
    m_panel.gridCurrentCol = m_state.PuzzleNo;
    m_panel.gridFocusRequests += 1;
    m_screen.showScores();
    m_platform.processPendingEvents();
    m_panel.FillStatusRow(m_state);
    SayGo();
    UpdateScoreBar();
}

void Game::DrawBox()
{
    m_screen.drawBox(m_state.LastToCol, m_state.LastToRow);
}

void Game::CountAttempt()
{
    m_panel.CountAttempt(m_state);
    m_screen.showScores();
}

void Game::CountMiss()
{
    m_panel.CountMiss(m_state);
    m_screen.showScores();
}

void Game::SetStatus()
{
    m_panel.SetStatus(m_state);
    m_screen.showScores();
}

void Game::SetXStatus()
{
    m_state.AnswerShown = true;
    SaveScoreToFile(m_state, QStringLiteral("X"));
    m_platform.processPendingEvents();
    SetStatus();
}

void Game::ShowHits()
{
    m_panel.ShowHits(m_state);
    m_screen.showScores();
}

void Game::SayGo()
{
    m_panel.SayGo();
    m_screen.showScores();
}

void Game::CheckForGoodScore()
{
    if (m_panel.NoAttemptCounted())
        SaveScoreToFile(m_state, Solved);
    m_panel.ClearCounters(m_state);
    m_screen.showScores();
}

void Game::LoadScores()
{
    plv::LoadScores(m_state);
    m_panel.FillScoreGrid(m_state);
    m_screen.showScores();
    m_platform.processPendingEvents();
}

void Game::UpdateScoreBar()
{
    m_panel.UpdateScoreBar(m_state);
    m_screen.showScores();
}

void Game::GridMouseDown(int row)
{
    if (m_busy || row < 1 || row > 5)
        return;
    BusyScope busy(*this);
    keepPlayingOnError([&] {
        m_state.BookNo = qint16(row);
        m_state.PuzzleNo = 0;
        LoadBookRS(m_state);
        if (m_state.PuzzleSlot == 1) {
            m_platform.showMessage(QStringLiteral("No puzzles. Load a different book"));
            return;
        }
        SetNextPuzzle();
        CheckForBookDone();
        CheckForOpenPuzzle();
        m_player.LoadChess();
        m_panel.gridCurrentRow = m_state.BookNo;
        m_panel.gridCurrentCol = m_state.PuzzleNo;
        m_screen.showScores();
        positionShown();
        if (m_log)
            m_log->bookChanged(m_state.BookFile, m_state.BookNo);
    });
}

void Game::playPuzzle(int book, int puzzle)
{
    if (book < 1 || book > 5 || puzzle < 1 || puzzle > 10)
        return;
    if (m_busy || m_state.Floating || m_state.PieceMoving || m_state.ResetBusy)
        return;
    BusyScope busy(*this);
    keepPlayingOnError([&] {
        // A finished puzzle is only written as solved by the click after it; leaving it
        // from here must not lose that.
        if (m_state.PuzzleOver && !m_state.AnswerShown)
            SaveScoreToFile(m_state, Solved);
        m_state.PuzzleOver = false;
        m_state.BookNo = qint16(book);
        LoadBookRS(m_state);
        if (puzzle >= m_state.PuzzleSlot) {
            throw Error(Error::Kind::IndexOutOfRange,
                        QStringLiteral("Book %1 of %2 has no puzzle %3.")
                            .arg(book)
                            .arg(m_state.BookPath)
                            .arg(puzzle));
        }
        m_panel.ClearCounters(m_state);
        m_state.PuzzleNo = qint16(puzzle);
        m_state.MoveNo = 0;
        m_player.LoadChess();
        LoadScores();
        m_panel.gridCurrentRow = m_state.BookNo;
        m_panel.gridCurrentCol = m_state.PuzzleNo;
        m_panel.FillStatusRow(m_state);
        SayGo();
        UpdateScoreBar();
        positionShown();
    });
}

void Game::ResetCommand()
{
    if (m_busy)
        return;
    BusyScope busy(*this);
    if (Confirm(QStringLiteral("Reset?")) == u"No") {
        m_platform.showMessage(QStringLiteral("Reset Cancelled"));
        return;
    }
    ResetAllScores();
    m_platform.processPendingEvents();
    UpdateScoreBar();
}

QString Game::Confirm(const QString &InMsg)
{
    return m_platform.confirm(InMsg) ? QStringLiteral("Yes") : QStringLiteral("No");
}

void Game::ResetAllScores()
{
    if (m_state.ResetBusy)
        return;
    m_state.ResetBusy = true;
    // A reset that fails (the book cannot be written) must not leave the flag set, or
    // every later reset would return at once.
    struct Clear
    {
        bool &flag;
        ~Clear() { flag = false; }
    } clear{m_state.ResetBusy};
    m_screen.bSay(QStringLiteral("Re-setting all moves. Please wait..."));
    resetScoresInFile(m_state);
    if (m_log)
        m_log->scoresReset(m_state.BookFile);
    StartAfterReset();
}

void Game::SetGameSpeed()
{
    m_screen.bSay(QStringLiteral("Setting piece move speed..."));
    const QScopedValueRollback<bool> calibrating(m_calibrating, true);
    const auto pause = SpeedCalibration::find([this](float testPause) {
        m_state.Pausetime = testPause;
        const double t0 = m_platform.clockSeconds();
        m_screen.movePiece(1, 1, 8, 1, u'r');
        const double took = m_platform.clockSeconds() - t0;
        m_platform.processPendingEvents();
        return took;
    });
    if (!pause) {
        m_state.Pausetime = 0.001f;
        return;
    }
    m_state.Pausetime = *pause;
    if (m_saveSpeed)
        m_saveSpeed(*pause);
}

} // namespace plv
