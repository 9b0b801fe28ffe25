// SPDX-License-Identifier: GPL-3.0-or-later
#include "chess/trainerline.h"

namespace plv::chess {

namespace {

// The chess square of an entry's digits, or -1 for anything but 1 to 8.
int square(QChar rank, QChar file)
{
    // The rank digit comes first in an entry and the file digit second; both become 0-based.
    // Example: "1517" gives rank 1 file 5 (e1) to rank 1 file 7 (g1).
    if (rank < u'1' || rank > u'8' || file < u'1' || file > u'8')
        return -1;
    return squareOf(file.unicode() - u'1', rank.unicode() - u'1');
}

} // namespace

Position TrainerLine::position(QStringView letters)
{
    // The trainer's letters by piece type: "p" pawn, "k" knight, ... "c" king.
    static constexpr QStringView WhiteLetters = u"pkbrqc";
    static constexpr QStringView BlackLetters = u"PKBRQC";
    Position position;
    // Letters past the 64th are ignored; a shorter string leaves the remaining squares empty.
    for (int i = 0; i < 64 && i < letters.size(); ++i) {
        // A letter's index in the string plus one is its piece type, so "p" at index 0 gives type
        // 1; "*" and any other letter match neither string and leave the square empty.
        if (const qsizetype type = WhiteLetters.indexOf(letters[i]); type >= 0)
            position.setPiece(i, Position::makePiece(White, PieceType(type + 1)));
        else if (const qsizetype type = BlackLetters.indexOf(letters[i]); type >= 0)
            position.setPiece(i, Position::makePiece(Black, PieceType(type + 1)));
    }
    // True grants castling wherever the kings and rooks stand at home.
    position.finishSetup(true);
    return position;
}

Position TrainerLine::position(const std::array<std::array<QChar, 9>, 9> &board)
{
    QString letters;
    for (int rank = 1; rank <= 8; ++rank) {
        for (int file = 1; file <= 8; ++file)
            letters += board[std::size_t(file)][std::size_t(rank)];
    }
    return position(letters);
}

std::optional<Move> TrainerLine::entryMove(const Position &position, QStringView entry)
{
    entry = entry.trimmed();
    // Only exactly four characters after trimming can make an entry.
    const int from = entry.size() == 4 ? square(entry[0], entry[1]) : -1;
    const int to = entry.size() == 4 ? square(entry[2], entry[3]) : -1;
    if (from < 0 || to < 0)
        return std::nullopt;
    const bool promotes =
        Position::typeOf(position.at(from)) == Pawn && (rankOf(to) == 0 || rankOf(to) == 7);
    return position.findMove(from, to, promotes ? Queen : NoType);
}

std::optional<int> TrainerLine::movesToMate(const Position &position, const QStringList &entries)
{
    Position game = position;
    int whiteMoves = 0;
    for (qsizetype i = 0; i < entries.size(); ++i) {
        const QStringView entry = QStringView(entries[i]).trimmed();
        // The first entry that is not four digits 1 to 8, such as the closing "0", ends the line
        // without error.
        if (entry.size() != 4 || square(entry[0], entry[1]) < 0 || square(entry[2], entry[3]) < 0)
            break;
        const auto move = entryMove(game, entry);
        // A well-formed entry that is not a legal move rejects the whole line.
        if (!move)
            return std::nullopt;
        if (game.sideToMove() == White)
            ++whiteMoves;
        game.play(*move);
        // The trainer plays the rook itself and skips its entry.
        if (move->isCastling())
            ++i;
    }
    // The line must end in mate with black to move, meaning white's last move gave it.
    if (whiteMoves == 0 || game.sideToMove() != Black || !game.isCheckmate())
        return std::nullopt;
    return whiteMoves;
}

MoveList TrainerLine::movesMeantBy(const Position &position, int square)
{
    MoveList legal;
    position.legalMoves(legal);
    MoveList meant;
    for (const Move &move : legal) {
        // Only the side to move's legal moves are searched, so a click on its piece gives that
        // piece's moves and a click on any square gives every move landing there.
        if (move.from == square || move.to == square)
            meant.append(move);
    }
    return meant;
}

} // namespace plv::chess
