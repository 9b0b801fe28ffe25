// SPDX-License-Identifier: GPL-3.0-or-later
#include "board/puzzleplayer.h"

#include "board/moveentry.h"
#include "board/playhost.h"
#include "common/gamestate.h"
#include "common/numbers.h"
#include "common/platform.h"
#include "common/screen.h"

namespace plv {

namespace {

// What a square holds once its piece has left. pieceName() knows no '*', so the description reads
// it as empty.
constexpr QChar Empty = u'*';

// Board squares are [file][rank]; grid coordinates reach the same cells as [col][9 - row].
QChar &at(GameState &state, BoardSquare square)
{
    return state.board[square.file][square.rank];
}

// The 0 entry ends the line; so does a reply that is no move, rather than playing squares
// off the board.
bool endsLine(const QString &blackEntry)
{
    // parseLeadingNumber() returning 0 covers the "0" entry. The parse test also ends the line on
    // anything else that is not four digits 1 to 8.
    return parseLeadingNumber(blackEntry) == 0 || !MoveEntry::parse(blackEntry);
}

} // namespace

// Only references are held, so the state, screen, platform and host must outlive the player.
PuzzlePlayer::PuzzlePlayer(GameState &state, Screen &screen, Platform &platform, PlayHost &host)
    : m_state(state), m_screen(screen), m_platform(platform), m_host(host)
{
}

void PuzzlePlayer::loadPuzzle()
{
    // The per-puzzle fields are reset before showStatus() so the status row shows the new puzzle,
    // not the last one.
    m_state.answerShown = false;
    m_state.missColumn = 0;
    m_state.missRow = 0;
    m_state.moveNumber = 0;
    m_state.puzzleOver = false;
    m_host.showStatus();

    // Slot i is the four characters from 5i - 5, padded to five: slot 1 is characters 0..3, slot 2
    // is characters 5..8.
    m_state.moveText = fixedText(m_state.puzzleMoves[m_state.puzzleNumber], MovesWidth);
    for (int i = 1; i <= 150; ++i)
        m_state.moveList[i] = fixedText(QStringView(m_state.moveText).mid(5 * i - 5, 4), 5);

    // A short position leaves blank cells, which draw as empty squares and are no piece.
    const QString position = m_state.puzzlePositions[m_state.puzzleNumber].trimmed();
    for (int rank = 1; rank <= 8; ++rank) {
        for (int file = 1; file <= 8; ++file) {
            // The position string runs rank 1 first, files a to h: index 0 is a1, 7 is h1, 8 is
            // a2.
            const int index = 8 * (rank - 1) + file - 1;
            m_state.board[file][rank] = index < position.size() ? position.at(index) : QChar(u' ');
        }
    }
    m_screen.showBoard();
}

void PuzzlePlayer::findAnswerSquare()
{
    // Looks one slot ahead without moving moveNumber, so repeated calls show the same answer.
    const auto entry = MoveEntry::parse(m_state.moveList[m_state.moveNumber + 1]);
    if (!entry)
        return;
    m_state.answerColumn = qint16(entry->toCol());
    m_state.answerRow = qint16(entry->toRow());
}

void PuzzlePlayer::judgeClick()
{
    // Advanced first so the slot judged is the next one; a miss steps it back.
    m_state.moveNumber += 1;
    const auto entry = MoveEntry::parse(m_state.moveList[m_state.moveNumber]);
    if (!entry) {
        // A line without a move for white (or that stops after black's reply) has nothing
        // left to judge: it ends here, as the 0 entry would.
        m_state.puzzleOver = true;
        return;
    }
    std::optional<MoveEntry> rook;
    // Castling is considered only when white's king 'c' stands on the entry's from square. A
    // matching king move sets castlePending.
    if (at(m_state, entry->from) == u'c') {
        rook = whiteCastlingRook(*entry);
        if (rook)
            m_state.castlePending = true;
    }

    const bool onTarget =
        m_state.clickColumn == entry->toCol() && m_state.clickRow == entry->toRow();
    // Clicking either the piece's square or its target counts as right.
    const bool onPiece =
        m_state.clickColumn == entry->fromCol() && m_state.clickRow == entry->fromRow();
    if (!onTarget && !onPiece) {
        // The same entry is expected again; castlePending may stay set, since the click
        // handler judges the expected move right away, which sets it again.
        m_state.moveNumber -= 1;
        m_host.countMiss();
        m_host.recordMiss();
        return;
    }
    // A castling line holds the king and the rook in two slots, so black's reply is two slots on,
    // not one.
    m_host.recordHit(endsLine(m_state.moveList[m_state.moveNumber + (rook ? 2 : 1)]));

    m_state.lastToColumn = qint16(entry->toCol());
    m_state.lastToRow = qint16(entry->toRow());
    const QChar piece = at(m_state, entry->from);
    // The from square is emptied before the animation, so the moving piece is not drawn twice.
    at(m_state, entry->from) = Empty;
    m_screen.showBoard();
    m_platform.processPendingEvents();
    m_screen.movePiece(qint16(entry->fromCol()), qint16(entry->fromRow()), qint16(entry->toCol()),
                       qint16(entry->toRow()), piece);
    m_host.showHits();
    at(m_state, entry->to) = piece;
    m_screen.showBoard();
    m_platform.processPendingEvents();
    // A white pawn is drawn arriving as a pawn and only then becomes a queen.
    if (at(m_state, entry->to) == u'p' && entry->to.rank == 8)
        at(m_state, entry->to) = u'q';
    at(m_state, entry->from) = Empty;
    m_screen.showBoard();

    if (m_state.castlePending && rook) {
        m_state.castlePending = false;
        at(m_state, rook->from) = Empty;
        m_screen.showBoard();
        m_screen.movePiece(qint16(rook->fromCol()), qint16(rook->fromRow()), qint16(rook->toCol()),
                           qint16(rook->toRow()), u'r');
        at(m_state, rook->to) = u'r';
        m_screen.showBoard();
        // Skips the rook's slot so that playBlack() reads black's reply.
        m_state.moveNumber += 1;
    }
    m_state.castlePending = false;

    playBlack();
}

void PuzzlePlayer::playBlack()
{
    m_state.moveNumber += 1;
    const QString &slot = m_state.moveList[m_state.moveNumber];
    // Tested before parsing, so the entry parsed below is always a move.
    if (endsLine(slot)) {
        m_state.puzzleOver = true;
        return;
    }
    const auto entry = MoveEntry::parse(slot);
    m_platform.processPendingEvents();
    m_state.lastToColumn = qint16(entry->toCol());
    m_state.lastToRow = qint16(entry->toRow());
    const QChar piece = at(m_state, entry->from);
    at(m_state, entry->from) = Empty;
    m_screen.showBoard();
    m_platform.processPendingEvents();
    // The piece is placed at its target before the animation runs.
    at(m_state, entry->to) = piece;
    m_state.pieceMoving = true;
    m_screen.movePiece(qint16(entry->fromCol()), qint16(entry->fromRow()), qint16(entry->toCol()),
                       qint16(entry->toRow()), piece);
    at(m_state, entry->from) = Empty;
    m_screen.showBoard();
    // A black pawn becomes a queen on rank 1 or rank 8.
    if ((entry->to.rank == 1 || entry->to.rank == 8) && at(m_state, entry->to) == u'P')
        at(m_state, entry->to) = u'Q';

    // Only black's king 'C' may bring a rook along; any other piece ends the reply here.
    if (piece != u'C')
        return;
    if (const auto rook = blackCastlingRook(*entry)) {
        m_state.pieceMoving = true;
        at(m_state, rook->from) = Empty;
        m_screen.showBoard();
        m_screen.movePiece(qint16(rook->fromCol()), qint16(rook->fromRow()), qint16(rook->toCol()),
                           qint16(rook->toRow()), u'R');
        at(m_state, rook->from) = Empty;
        at(m_state, rook->to) = u'R';
        m_screen.showBoard();
        m_state.pieceMoving = false;
        // As for white, the rook's slot is skipped so the next judgeClick() reads white's next
        // entry.
        m_state.moveNumber += 1;
    }
}

} // namespace plv
