// SPDX-License-Identifier: GPL-3.0-or-later
#include "library/trainerboard.h"

#include "board/moveentry.h"
#include "chess/trainerline.h"

namespace plv {

namespace {

// The trainer's own reading of entries and its castling tables, so that the tool can
// never disagree with what the trainer plays.
TrainerBoard::Move toMove(const MoveEntry &entry)
{
    return {entry.from.file, entry.from.rank, entry.to.file, entry.to.rank};
}

MoveEntry toEntry(const TrainerBoard::Move &move)
{
    return {{move.fromFile, move.fromRank}, {move.toFile, move.toRank}};
}

std::optional<TrainerBoard::Move> toMove(const std::optional<MoveEntry> &entry)
{
    return entry ? std::optional(toMove(*entry)) : std::nullopt;
}

} // namespace

std::optional<TrainerBoard::Move> TrainerBoard::Move::parse(QStringView entry)
{
    // An entry is its slot's first four characters; a blank among them makes it no move.
    if (entry.size() != 4)
        return std::nullopt;
    return toMove(MoveEntry::parse(entry.toString()));
}

QString TrainerBoard::Move::entry() const
{
    // Built by hand: an import makes millions of these.
    const char16_t digits[] = {char16_t(u'0' + fromRank), char16_t(u'0' + fromFile),
                               char16_t(u'0' + toRank), char16_t(u'0' + toFile)};
    return QString(reinterpret_cast<const QChar *>(digits), 4);
}

bool TrainerBoard::isPieceLetter(QChar c)
{
    return c == u'*' || isWhitePiece(c) || isBlackPiece(c);
}

bool TrainerBoard::isWhitePiece(QChar c)
{
    return QStringView(u"cqrbkp").contains(c);
}

bool TrainerBoard::isBlackPiece(QChar c)
{
    return QStringView(u"CQRBKP").contains(c);
}

TrainerBoard::TrainerBoard()
{
    m_squares.fill(u'*');
}

chess::Position TrainerBoard::chessPosition() const
{
    return chess::TrainerLine::position(position());
}

TrainerBoard TrainerBoard::fromPosition(QStringView position)
{
    // Only blanks are dropped, and so a position that starts with blanks is shifted; that
    // is how the trainer reads it.
    while (!position.isEmpty() && position.front() == u' ')
        position = position.mid(1);
    while (!position.isEmpty() && position.back() == u' ')
        position.chop(1);
    TrainerBoard board;
    for (int i = 0; i < 64; ++i)
        board.m_squares[i] = i < position.size() ? position[i] : QChar(u' ');
    return board;
}

QString TrainerBoard::position() const
{
    return QString(m_squares.data(), m_squares.size());
}

std::optional<TrainerBoard::Move> TrainerBoard::playWhite(const Move &move)
{
    const QChar piece = at(move.fromFile, move.fromRank);
    const auto rook = piece == u'c' ? toMove(whiteCastlingRook(toEntry(move))) : std::nullopt;
    set(move.fromFile, move.fromRank, u'*');
    set(move.toFile, move.toRank, piece);
    if (piece == u'p' && move.toRank == 8)
        set(move.toFile, move.toRank, u'q');
    // Cleared once more after the piece is put down: an entry whose squares are the same
    // makes the piece vanish.
    set(move.fromFile, move.fromRank, u'*');
    if (rook)
        moveRook(*rook, u'r');
    return rook;
}

std::optional<TrainerBoard::Move> TrainerBoard::playBlack(const Move &move)
{
    const QChar piece = at(move.fromFile, move.fromRank);
    set(move.fromFile, move.fromRank, u'*');
    set(move.toFile, move.toRank, piece);
    set(move.fromFile, move.fromRank, u'*');
    if ((move.toRank == 1 || move.toRank == 8) && at(move.toFile, move.toRank) == u'P')
        set(move.toFile, move.toRank, u'Q');
    const auto rook = piece == u'C' ? toMove(blackCastlingRook(toEntry(move))) : std::nullopt;
    if (rook)
        moveRook(*rook, u'R');
    return rook;
}

void TrainerBoard::moveRook(const Move &rook, QChar piece)
{
    set(rook.fromFile, rook.fromRank, u'*');
    set(rook.toFile, rook.toRank, piece);
}

} // namespace plv
