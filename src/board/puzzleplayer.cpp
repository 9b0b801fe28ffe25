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

constexpr QChar Empty = u'*';

QChar &at(GameState &state, BoardSquare square)
{
    return state.Board[square.file][square.rank];
}

} // namespace

PuzzlePlayer::PuzzlePlayer(GameState &state, Screen &screen, Platform &platform, PlayHost &host)
    : m_state(state), m_screen(screen), m_platform(platform), m_host(host)
{
}

void PuzzlePlayer::LoadChess()
{
    m_state.AnswerShown = false;
    m_state.MoveNo = 0;
    m_state.PuzzleOver = false;
    m_host.SetStatus();

    m_state.MoveText = FixedText(m_state.PuzzleMoves[m_state.PuzzleNo], MovesWidth);
    for (int i = 1; i <= 150; ++i)
        m_state.MoveList[i] = FixedText(QStringView(m_state.MoveText).mid(5 * i - 5, 4), 5);

    // A short position leaves blank cells, which draw as empty squares and are no piece.
    const QString position = m_state.PuzzlePosition[m_state.PuzzleNo].trimmed();
    for (int rank = 1; rank <= 8; ++rank) {
        for (int file = 1; file <= 8; ++file) {
            const int index = 8 * (rank - 1) + file - 1;
            m_state.Board[file][rank] = index < position.size() ? position.at(index) : QChar(u' ');
        }
    }
    m_screen.showCBoard();
}

void PuzzlePlayer::GetRightMove()
{
    const auto entry = MoveEntry::parse(m_state.MoveList[m_state.MoveNo + 1]);
    if (!entry)
        return;
    m_state.AnswerCol = qint16(entry->toCol());
    m_state.AnswerRow = qint16(entry->toRow());
}

void PuzzlePlayer::dochessmove()
{
    m_state.MoveNo += 1;
    const auto entry = MoveEntry::parse(m_state.MoveList[m_state.MoveNo]);
    if (!entry) {
        // A line without a move for white (or that stops after black's reply) has nothing
        // left to judge: it ends here, as the 0 entry would.
        m_state.PuzzleOver = true;
        return;
    }
    std::optional<MoveEntry> rook;
    if (at(m_state, entry->from) == u'c') {
        rook = WhiteCastlingRook(*entry);
        if (rook)
            m_state.CastlePending = true;
    }

    const bool onTarget = m_state.ClickCol == entry->toCol() && m_state.ClickRow == entry->toRow();
    const bool onPiece =
        m_state.ClickCol == entry->fromCol() && m_state.ClickRow == entry->fromRow();
    if (!onTarget && !onPiece) {
        // The same entry is expected again; CastlePending may stay set, since the click
        // handler judges the expected move right away, which sets it again.
        m_state.MoveNo -= 1;
        m_host.CountMiss();
        m_host.SetXStatus();
        return;
    }

    m_state.LastToCol = qint16(entry->toCol());
    m_state.LastToRow = qint16(entry->toRow());
    const QChar piece = at(m_state, entry->from);
    at(m_state, entry->from) = Empty;
    m_screen.showCBoard();
    m_platform.processPendingEvents();
    m_screen.movePiece(qint16(entry->fromCol()), qint16(entry->fromRow()), qint16(entry->toCol()),
                       qint16(entry->toRow()), piece);
    m_host.ShowHits();
    at(m_state, entry->to) = piece;
    m_screen.showCBoard();
    m_platform.processPendingEvents();
    if (at(m_state, entry->to) == u'p' && entry->to.rank == 8)
        at(m_state, entry->to) = u'q';
    at(m_state, entry->from) = Empty;
    m_screen.showCBoard();

    if (m_state.CastlePending && rook) {
        m_state.CastlePending = false;
        at(m_state, rook->from) = Empty;
        m_screen.showCBoard();
        m_screen.movePiece(qint16(rook->fromCol()), qint16(rook->fromRow()), qint16(rook->toCol()),
                           qint16(rook->toRow()), u'r');
        at(m_state, rook->to) = u'r';
        m_screen.showCBoard();
        m_state.MoveNo += 1;
    }
    m_state.CastlePending = false;

    playBlack();
}

void PuzzlePlayer::playBlack()
{
    m_state.MoveNo += 1;
    const QString &slot = m_state.MoveList[m_state.MoveNo];
    const auto entry = MoveEntry::parse(slot);
    if (ParseLeadingNumber(slot) == 0 || !entry) {
        // The 0 entry ends the line; so does a reply that is no move, rather than playing
        // squares off the board.
        m_state.PuzzleOver = true;
        return;
    }
    m_platform.processPendingEvents();
    m_state.LastToCol = qint16(entry->toCol());
    m_state.LastToRow = qint16(entry->toRow());
    const QChar piece = at(m_state, entry->from);
    at(m_state, entry->from) = Empty;
    m_screen.showCBoard();
    m_platform.processPendingEvents();
    at(m_state, entry->to) = piece;
    m_state.PieceMoving = true;
    m_screen.movePiece(qint16(entry->fromCol()), qint16(entry->fromRow()), qint16(entry->toCol()),
                       qint16(entry->toRow()), piece);
    at(m_state, entry->from) = Empty;
    m_screen.showCBoard();
    if ((entry->to.rank == 1 || entry->to.rank == 8) && at(m_state, entry->to) == u'P')
        at(m_state, entry->to) = u'Q';

    if (piece != u'C')
        return;
    if (const auto rook = BlackCastlingRook(*entry)) {
        m_state.PieceMoving = true;
        at(m_state, rook->from) = Empty;
        m_screen.showCBoard();
        m_screen.movePiece(qint16(rook->fromCol()), qint16(rook->fromRow()), qint16(rook->toCol()),
                           qint16(rook->toRow()), u'R');
        at(m_state, rook->from) = Empty;
        at(m_state, rook->to) = u'R';
        m_screen.showCBoard();
        m_state.PieceMoving = false;
        m_state.MoveNo += 1;
    }
}

} // namespace plv
