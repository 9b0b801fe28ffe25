// SPDX-License-Identifier: GPL-3.0-or-later
#include "booktool/trainerboard.h"

namespace plv {

namespace {

struct Castling
{
    const char *king;
    const char *rook;
};

// The king entries that castle and the rook moves they bring. Entries from file 4 are
// those of a board seen from black's side.
constexpr Castling WhiteCastling[] = {
    {"1513", "1114"}, {"1517", "1816"}, {"1412", "1113"}, {"1416", "1815"}};
constexpr Castling BlackCastling[] = {
    {"8587", "8886"}, {"8486", "8885"}, {"8482", "8183"}, {"8583", "8184"}};

template<std::size_t N>
std::optional<TrainerBoard::Move> rookMoveOf(const Castling (&table)[N],
                                             const TrainerBoard::Move &king)
{
    const QString entry = king.entry();
    for (const Castling &castling : table) {
        if (entry == QLatin1String(castling.king))
            return TrainerBoard::Move::parse(QString::fromLatin1(castling.rook));
    }
    return std::nullopt;
}

} // namespace

std::optional<TrainerBoard::Move> TrainerBoard::Move::parse(QStringView entry)
{
    if (entry.size() != 4)
        return std::nullopt;
    int digits[4];
    for (int i = 0; i < 4; ++i) {
        const char16_t c = entry[i].unicode();
        if (c < u'1' || c > u'8')
            return std::nullopt;
        digits[i] = c - u'0';
    }
    return Move{digits[1], digits[0], digits[3], digits[2]};
}

QString TrainerBoard::Move::entry() const
{
    return QStringLiteral("%1%2%3%4").arg(fromRank).arg(fromFile).arg(toRank).arg(toFile);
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
    const auto rook = piece == u'c' ? rookMoveOf(WhiteCastling, move) : std::nullopt;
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
    const auto rook = piece == u'C' ? rookMoveOf(BlackCastling, move) : std::nullopt;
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
