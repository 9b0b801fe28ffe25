// SPDX-License-Identifier: GPL-3.0-or-later
#include "chess/position.h"

#include <QRegularExpression>
#include <QStringList>

namespace plv::chess {

namespace {

// Directions 0-3 are the rook's (north, south, east, west), 4-7 the bishop's.
constexpr int DirectionFile[8] = {0, 0, 1, -1, 1, -1, 1, -1};
// DirectionFile[d] and DirectionRank[d] together give one step in direction d. For example, d = 4
// is (+1, +1), toward h8. The split at 4 is what isAttacked, addPieceMoves, mayGiveCheck and
// reaches rely on when they test d < 4 or direction >= 4.
constexpr int DirectionRank[8] = {1, -1, 0, 0, 1, 1, -1, -1};

// What each square reaches, worked out once: knight and king steps, the rays of the sliders,
// and which direction leads from one square to another.
struct Tables
{
    // Only the first knightCount[square] entries are filled. A corner square such as a1 has two of
    // them.
    std::array<std::array<std::int8_t, 8>, 64> knight{};
    std::array<std::uint8_t, 64> knightCount{};
    std::array<std::array<std::int8_t, 8>, 64> king{};
    std::array<std::uint8_t, 64> kingCount{};
    // ray[square][d] lists the squares outward from `square`, nearest first, and rayLength gives
    // how many there are. Move generation and isAttacked stop at the first occupied entry, and
    // that works only because of this order.
    std::array<std::array<std::array<std::int8_t, 7>, 8>, 64> ray{};
    std::array<std::array<std::uint8_t, 8>, 64> rayLength{};
    // direction[a][b] is the index d of the ray from a that passes through b. It is -1 when b
    // shares no rook or bishop line with a, as for a knight's jump, or when b equals a. For
    // example, direction[e1][e8] is 0, north.
    std::array<std::array<std::int8_t, 64>, 64> direction{};

    // A king's step is the first square of each of the eight rays, so both tables are filled in
    // one pass. The ray loop starts on that same first square.
    Tables()
    {
        static constexpr int KnightSteps[8][2] = {{1, 2},   {2, 1},   {2, -1}, {1, -2},
                                                  {-1, -2}, {-2, -1}, {-2, 1}, {-1, 2}};
        for (int square = 0; square < 64; ++square) {
            const int file = fileOf(square);
            const int rank = rankOf(square);
            for (const auto &step : KnightSteps) {
                const int f = file + step[0];
                const int r = rank + step[1];
                if (f >= 0 && f < 8 && r >= 0 && r < 8)
                    knight[square][knightCount[square]++] = std::int8_t(squareOf(f, r));
            }
            // Filling with -1 first means that squares off every line, and the square itself, read
            // as "no line".
            direction[square].fill(-1);
            for (int d = 0; d < 8; ++d) {
                int f = file + DirectionFile[d];
                int r = rank + DirectionRank[d];
                if (f >= 0 && f < 8 && r >= 0 && r < 8)
                    king[square][kingCount[square]++] = std::int8_t(squareOf(f, r));
                for (; f >= 0 && f < 8 && r >= 0 && r < 8;
                     f += DirectionFile[d], r += DirectionRank[d]) {
                    ray[square][d][rayLength[square][d]++] = std::int8_t(squareOf(f, r));
                    direction[square][squareOf(f, r)] = std::int8_t(d);
                }
            }
        }
    }
};

// The function-local static is built on the first call and shared after that. The language
// guarantees it is initialised only once.
const Tables &tables()
{
    static const Tables instance;
    return instance;
}

// Colours are 0 and 1, so the opponent is the colour XOR 1.
constexpr Colour opponent(Colour colour)
{
    return Colour(colour ^ 1);
}

// Each promotion square produces four moves, in this order, with the queen first.
constexpr PieceType Promotions[4] = {Queen, Rook, Bishop, Knight};

// The letter is read without regard to case. Callers decide what case means: fromFen takes the
// colour from it, and parseUci rejects upper case.
PieceType typeOfLetter(QChar letter)
{
    switch (letter.toLower().unicode()) {
    case u'p':
        return Pawn;
    case u'n':
        return Knight;
    case u'b':
        return Bishop;
    case u'r':
        return Rook;
    case u'q':
        return Queen;
    case u'k':
        return King;
    default:
        return NoType;
    }
}

// The letter table is indexed by PieceType. The letter is upper case for White and lower case for
// Black, as FEN requires.
QChar fenLetter(Position::Piece piece)
{
    static constexpr char16_t PieceLetters[] = u" PNBRQK";
    const QChar letter(PieceLetters[Position::typeOf(piece)]);
    return Position::colourOf(piece) == White ? letter : letter.toLower();
}

QString colourName(Colour colour)
{
    return colour == White ? QStringLiteral("white") : QStringLiteral("black");
}

// Exactly two characters are accepted, 'a' to 'h' and then '1' to '8'. For example, "e4" becomes
// file 4 and rank 3, which is square 28. Anything else gives nullopt.
std::optional<int> parseSquare(QStringView text)
{
    if (text.size() != 2 || text[0] < u'a' || text[0] > u'h' || text[1] < u'1' || text[1] > u'8')
        return std::nullopt;
    return squareOf(text[0].unicode() - u'a', text[1].unicode() - u'1');
}

} // namespace

Position::Position() = default;

// The optional is dereferenced without a check, so this fixed FEN must always parse.
Position Position::startPosition()
{
    return *fromFen(QStringLiteral("rnbqkbnr/pppppppp/8/8/8/8/PPPPPPPP/RNBQKBNR w KQkq - 0 1"));
}

// Fields after the side to move are optional. Any field that is missing keeps the value the
// default constructor gave. The first problem found ends parsing: its message goes to `error` if
// that is given, and nullopt is returned.
std::optional<Position> Position::fromFen(const QString &fen, QString *error, QStringList *notes)
{
    const auto fail = [&](const QString &text) -> std::optional<Position> {
        if (error)
            *error = text;
        return std::nullopt;
    };
    const QList<QStringView> fields = QStringView(fen).split(u' ', Qt::SkipEmptyParts);
    if (fields.size() < 2 || fields.size() > 6)
        return fail(QStringLiteral("a FEN has two to six fields separated by blanks: the piece "
                                   "placement, the side to move, castling, en passant and two "
                                   "move counters"));
    Position position;
    const QList<QStringView> ranks = fields[0].split(u'/');
    if (ranks.size() != 8)
        return fail(QStringLiteral("the piece placement does not have 8 ranks"));
    for (int i = 0; i < 8; ++i) {
        // FEN lists the ranks from the eighth down, so field 0 fills rank index 7.
        const int rank = 7 - i;
        int file = 0;
        for (const QChar c : ranks[i]) {
            if (c >= u'1' && c <= u'8') {
                // A digit skips that many empty squares. For example, "3p4" is 3 empty squares, a
                // pawn on file 3, then 4 more, ending at file 8.
                file += c.unicode() - u'0';
                continue;
            }
            const PieceType type = typeOfLetter(c);
            if (type == NoType)
                return fail(QStringLiteral("\"%1\" in the piece placement is no piece").arg(c));
            // Letters beyond the eighth file are counted but not stored. An overlong rank is
            // therefore reported by the check below instead of being written past the board.
            if (file < 8)
                position.m_board[squareOf(file, rank)] =
                    makePiece(c.isUpper() ? White : Black, type);
            ++file;
        }
        if (file != 8)
            return fail(QStringLiteral("rank %1 of the piece placement does not hold 8 squares")
                            .arg(rank + 1));
    }
    if (fields[1] != u"w" && fields[1] != u"b")
        return fail(QStringLiteral("the side to move is \"w\" or \"b\""));
    position.m_side = fields[1] == u"w" ? White : Black;
    // Passing false records the king squares, sets both king homes to file e and clears
    // m_castling. The castling letters below therefore start from no rights.
    position.finishSetup(false);
    if (fields.size() > 2 && fields[2] != u"-") {
        for (const QChar c : fields[2]) {
            const int letter = QStringView(u"KQkq").indexOf(c);
            if (letter < 0)
                return fail(QStringLiteral("the castling field holds K, Q, k, q or \"-\""));
            // The bit is the letter's index in "KQkq": K is bit 0 and q is bit 3. A repeated
            // letter sets the same bit again, so it does no harm.
            position.m_castling |= std::uint8_t(1 << letter);
        }
        position.dropCastlingWithoutItsPieces(notes);
    }
    if (fields.size() > 3 && fields[3] != u"-") {
        // This check needs m_side and the board, so it comes after both have been read.
        const QString problem = position.enPassantProblem(fields[3]);
        if (!problem.isEmpty())
            return fail(problem);
        position.m_enPassant = std::int8_t(*parseSquare(fields[3]));
    }
    // toInt clears `ok` when the text is not a number. Negative values are rejected as well.
    bool ok = true;
    if (fields.size() > 4)
        position.m_halfmoveClock = fields[4].toInt(&ok);
    if (ok && fields.size() > 5)
        position.m_fullmoveNumber = fields[5].toInt(&ok);
    if (!ok || position.m_halfmoveClock < 0 || position.m_fullmoveNumber < 0)
        return fail(QStringLiteral("the move counters of a FEN are whole numbers"));
    return position;
}

// Counts how many leading tokens make up a FEN, so that text such as moves after it can be told
// apart. Placement and side are always taken, up to two tokens. Castling is taken only when it
// matches its pattern. After that come the en passant field and then digit-only counters, up to
// six tokens in all.
qsizetype Position::fenFieldCount(const QStringList &tokens)
{
    static const QRegularExpression castling(QStringLiteral("^(-|[KQkq]+)$"));
    static const QRegularExpression counter(QStringLiteral("^\\d+$"));
    qsizetype count = std::min<qsizetype>(2, tokens.size());
    // With fewer than two tokens, or nothing after the side, the count stops here. A third token
    // that is not castling also stops it.
    if (count < 2 || count == tokens.size() || !castling.match(tokens[count]).hasMatch())
        return count;
    if (++count == tokens.size())
        return count;
    const QString &enPassant = tokens[count];
    // A square that is invalid as an en passant field but parses as a move (SAN) in the position
    // without it is left uncounted, so it is read as a move. For example, "e3" could be a pawn
    // move.
    if (enPassant != u"-") {
        if (!parseSquare(enPassant))
            return count;
        const QString before = tokens.mid(0, count).join(u' ');
        if (!fromFen(before + u' ' + enPassant)) {
            const auto position = fromFen(before);
            if (position && position->parseSan(enPassant))
                return count;
        }
    }
    // Either "-" or an accepted square counts as the en passant field.
    ++count;
    while (count < tokens.size() && count < 6 && counter.match(tokens[count]).hasMatch())
        ++count;
    return count;
}

// Letters 0 and 2 (K, k) are the h-side, with the rook on file h. Letters 1 and 3 are the a-side.
// The king is always expected on file e here. Each right that is dropped adds one note, if `notes`
// is given.
void Position::dropCastlingWithoutItsPieces(QStringList *notes)
{
    static constexpr char16_t Letters[] = u"KQkq";
    for (int letter = 0; letter < 4; ++letter) {
        const std::uint8_t right = std::uint8_t(1 << letter);
        if (!(m_castling & right))
            continue;
        const Colour colour = letter < 2 ? White : Black;
        const int rank = colour == White ? 0 : 7;
        const int king = squareOf(4, rank);
        const int corner = squareOf(letter % 2 == 0 ? 7 : 0, rank);
        QString missing;
        if (m_board[king] != makePiece(colour, King))
            missing =
                QStringLiteral("%1's king is not on %2").arg(colourName(colour), squareName(king));
        else if (m_board[corner] != makePiece(colour, Rook))
            missing =
                QStringLiteral("%1 has no rook on %2").arg(colourName(colour), squareName(corner));
        if (missing.isEmpty())
            continue;
        // A right without its pieces would move a king or rook that is not there.
        m_castling &= std::uint8_t(~right);
        if (notes)
            notes->append(QStringLiteral("the castling right \"%1\" is dropped: %2")
                              .arg(QChar(Letters[letter]), missing));
    }
}

// Returns an empty string when the field fits the board, and otherwise a message. With White to
// move the square must be on the sixth rank. For e6, the black pawn came from e7 and now stands on
// e5.
QString Position::enPassantProblem(QStringView field) const
{
    const auto square = parseSquare(field);
    if (!square)
        return QStringLiteral("the en passant field is a square such as e6, or \"-\"");
    const int rank = m_side == White ? 5 : 2;
    const QString name = squareName(*square);
    if (rankOf(*square) != rank)
        return QStringLiteral("the en passant square %1 is on rank %2; with %3 to move it is on "
                              "rank %4")
            .arg(name)
            .arg(rankOf(*square) + 1)
            .arg(colourName(m_side))
            .arg(rank + 1);
    // The pawn that just moved two squares belongs to the side that is not to move.
    const Colour mover = opponent(m_side);
    // When Black is the mover, step is +8. For e6 (44), cameFrom is 52 (e7) and standsOn is 36
    // (e5).
    const int step = mover == White ? -8 : 8;
    const int cameFrom = *square + step;
    const int standsOn = *square - step;
    const auto holding = [&](int at) {
        const Piece piece = m_board[at];
        return QStringLiteral("%1 holds the %2 %3")
            .arg(squareName(at), colourName(colourOf(piece)), pieceTypeName(typeOf(piece)));
    };
    if (m_board[*square])
        return QStringLiteral("the en passant square %1 must be empty, but %2")
            .arg(name, holding(*square));
    if (m_board[cameFrom])
        return QStringLiteral("the en passant square %1 needs %2 empty, where the %3 pawn came "
                              "from, but %4")
            .arg(name, squareName(cameFrom), colourName(mover), holding(cameFrom));
    if (m_board[standsOn] != makePiece(mover, Pawn))
        return QStringLiteral("the en passant square %1 needs the %2 pawn that just moved two "
                              "squares on %3, but %4")
            .arg(name, colourName(mover), squareName(standsOn),
                 m_board[standsOn] ? holding(standsOn)
                                   : QStringLiteral("%1 is empty").arg(squareName(standsOn)));
    return QString();
}

QString Position::fen() const
{
    QString text;
    // Empty squares are counted and written as one digit before the next piece or at the end of
    // the rank. A rank holding only a white pawn on e4 becomes "4P3".
    for (int rank = 7; rank >= 0; --rank) {
        int empty = 0;
        for (int file = 0; file < 8; ++file) {
            const Piece piece = m_board[squareOf(file, rank)];
            if (!piece) {
                ++empty;
                continue;
            }
            if (empty)
                text += QString::number(empty);
            empty = 0;
            text += fenLetter(piece);
        }
        if (empty)
            text += QString::number(empty);
        if (rank > 0)
            text += u'/';
    }
    // Castling letters are always written in K, Q, k, q order, and "-" is written when there are
    // none.
    text += m_side == White ? QStringLiteral(" w ") : QStringLiteral(" b ");
    QString castling;
    if (m_castling & WhiteHSide)
        castling += u'K';
    if (m_castling & WhiteASide)
        castling += u'Q';
    if (m_castling & BlackHSide)
        castling += u'k';
    if (m_castling & BlackASide)
        castling += u'q';
    text += castling.isEmpty() ? QStringLiteral("-") : castling;
    text += u' ';
    text += m_enPassant < 0 ? QStringLiteral("-") : squareName(m_enPassant);
    return text + QStringLiteral(" %1 %2").arg(m_halfmoveClock).arg(m_fullmoveNumber);
}

// Only the board changes here. King squares and castling rights are recomputed from the board by
// finishSetup.
void Position::setPiece(int square, Piece piece)
{
    m_board[square] = piece;
}

// Each king square is -1 when that colour has no king, and when there are several kings the last
// one in square order is kept. With impliedCastling, a king on its home rank on file d or e sets
// that file as its home, and gets a right for each corner that holds its own rook.
void Position::finishSetup(bool impliedCastling)
{
    m_kingSquare = {{-1, -1}};
    for (int square = 0; square < 64; ++square) {
        const Piece piece = m_board[square];
        if (typeOf(piece) == King)
            m_kingSquare[colourOf(piece)] = std::int8_t(square);
    }
    m_castling = 0;
    for (const Colour colour : {White, Black}) {
        const int homeRank = colour == White ? 0 : 7;
        const int king = m_kingSquare[colour];
        m_kingHome[colour] = 4;
        if (!impliedCastling || king < 0 || rankOf(king) != homeRank ||
            (fileOf(king) != 4 && fileOf(king) != 3))
            continue;
        m_kingHome[colour] = std::uint8_t(fileOf(king));
        const Piece rook = makePiece(colour, Rook);
        if (m_board[squareOf(7, homeRank)] == rook)
            m_castling |= colour == White ? WhiteHSide : BlackHSide;
        if (m_board[squareOf(0, homeRank)] == rook)
            m_castling |= colour == White ? WhiteASide : BlackASide;
    }
}

// The search works outward from the target square. A white pawn attacks square s from s-9 and from
// s-7. The file tests stop wrap-around: from a3 (16), s-9 would be h1.
bool Position::isAttacked(int square, Colour by) const
{
    const Tables &t = tables();
    const int file = fileOf(square);
    const Piece pawn = makePiece(by, Pawn);
    if (by == White) {
        if (file > 0 && square >= 9 && m_board[square - 9] == pawn)
            return true;
        if (file < 7 && square >= 7 && m_board[square - 7] == pawn)
            return true;
    } else {
        if (file > 0 && square + 7 < 64 && m_board[square + 7] == pawn)
            return true;
        if (file < 7 && square + 9 < 64 && m_board[square + 9] == pawn)
            return true;
    }
    const Piece knight = makePiece(by, Knight);
    for (int i = 0; i < t.knightCount[square]; ++i) {
        if (m_board[t.knight[square][i]] == knight)
            return true;
    }
    const Piece king = makePiece(by, King);
    for (int i = 0; i < t.kingCount[square]; ++i) {
        if (m_board[t.king[square][i]] == king)
            return true;
    }
    const Piece queen = makePiece(by, Queen);
    // Each ray stops at its first piece. Directions 0-3 are attacked along by a rook or queen, and
    // 4-7 by a bishop or queen.
    for (int d = 0; d < 8; ++d) {
        const Piece slider = makePiece(by, d < 4 ? Rook : Bishop);
        const auto &ray = t.ray[square][d];
        for (int i = 0; i < t.rayLength[square][d]; ++i) {
            const Piece piece = m_board[ray[i]];
            if (!piece)
                continue;
            if (piece == slider || piece == queen)
                return true;
            break;
        }
    }
    return false;
}

bool Position::isInCheck() const
{
    // A side without a king is never in check.
    const int king = m_kingSquare[m_side];
    return king >= 0 && isAttacked(king, opponent(m_side));
}

// These moves follow the rules for each piece but may leave the mover's own king attacked.
// legalMoves and hasLegalMove filter them.
void Position::generatePseudoLegal(MoveList &moves) const
{
    for (int from = 0; from < 64; ++from)
        addPieceMoves(from, moves);
    addCastling(moves);
}

void Position::addPieceMoves(int from, MoveList &moves) const
{
    const Piece piece = m_board[from];
    if (!piece || colourOf(piece) != m_side)
        return;
    const Tables &t = tables();
    // An empty square gives a quiet move and an enemy piece gives a capture. A square holding one
    // of the mover's own pieces gives nothing.
    const auto addTo = [&](int to) {
        const Piece target = m_board[to];
        if (!target)
            moves.append(Move{std::uint8_t(from), std::uint8_t(to), NoType, Move::Quiet});
        else if (colourOf(target) != m_side)
            moves.append(Move{std::uint8_t(from), std::uint8_t(to), NoType, Move::Capture});
    };
    switch (const PieceType type = typeOf(piece)) {
    case Pawn:
        addPawnMoves(from, moves);
        break;
    case Knight:
        for (int i = 0; i < t.knightCount[from]; ++i)
            addTo(t.knight[from][i]);
        break;
    case King:
        for (int i = 0; i < t.kingCount[from]; ++i)
            addTo(t.king[from][i]);
        break;
    // This case covers bishops, rooks and queens. Bishops use directions 4-7, rooks 0-3, and
    // queens all eight. Each ray ends after the first occupied square, so a capture is still
    // included.
    default: {
        const int first = type == Bishop ? 4 : 0;
        const int last = type == Rook ? 4 : 8;
        for (int d = first; d < last; ++d) {
            const auto &ray = t.ray[from][d];
            for (int i = 0; i < t.rayLength[from][d]; ++i) {
                addTo(ray[i]);
                if (m_board[ray[i]])
                    break;
            }
        }
        break;
    }
    }
}

// On the last rank, each target square gives four promotion moves through `add`. A double push is
// allowed only from the start rank and only when both squares ahead are empty.
void Position::addPawnMoves(int from, MoveList &moves) const
{
    const int forward = m_side == White ? 8 : -8;
    const int startRank = m_side == White ? 1 : 6;
    const int lastRank = m_side == White ? 7 : 0;
    const auto add = [&](int to, std::uint8_t flags) {
        if (rankOf(to) == lastRank) {
            for (const PieceType promotion : Promotions)
                moves.append(Move{std::uint8_t(from), std::uint8_t(to), promotion, flags});
        } else {
            moves.append(Move{std::uint8_t(from), std::uint8_t(to), NoType, flags});
        }
    };
    const int ahead = from + forward;
    // A pawn on its last rank moves nowhere; the position check reports it.
    if (ahead < 0 || ahead >= 64)
        return;
    if (!m_board[ahead]) {
        add(ahead, Move::Quiet);
        if (rankOf(from) == startRank && !m_board[ahead + forward])
            moves.append(
                Move{std::uint8_t(from), std::uint8_t(ahead + forward), NoType, Move::DoublePush});
    }
    for (const int side : {-1, 1}) {
        const int file = fileOf(from) + side;
        // The file test keeps a capture from wrapping to the other edge of the board. For example,
        // from a2, side -1 would otherwise land on h2.
        if (file < 0 || file > 7)
            continue;
        const int to = ahead + side;
        const Piece target = m_board[to];
        if (target && colourOf(target) != m_side)
            add(to, Move::Capture);
        else if (to == m_enPassant)
            moves.append(Move{std::uint8_t(from), std::uint8_t(to), NoType, Move::EnPassant});
    }
}

// The king starts from its home file, and every square between it and the corner rook must be
// empty. Castling is not allowed while in check, and the king may not pass through an attacked
// square or land on one.
void Position::addCastling(MoveList &moves) const
{
    const std::uint8_t rights =
        m_castling & (m_side == White ? (WhiteHSide | WhiteASide) : (BlackHSide | BlackASide));
    if (!rights || isInCheck())
        return;
    const int rank = m_side == White ? 0 : 7;
    const int king = squareOf(m_kingHome[m_side], rank);
    for (const bool hSide : {true, false}) {
        if (!(rights & (m_side == White ? (hSide ? WhiteHSide : WhiteASide)
                                        : (hSide ? BlackHSide : BlackASide))))
            continue;
        const int step = hSide ? 1 : -1;
        const int corner = squareOf(hSide ? 7 : 0, rank);
        bool clear = true;
        for (int square = king + step; square != corner && clear; square += step)
            clear = !m_board[square];
        if (!clear || isAttacked(king + step, opponent(m_side)) ||
            isAttacked(king + 2 * step, opponent(m_side)))
            continue;
        moves.append(
            Move{std::uint8_t(king), std::uint8_t(king + 2 * step), NoType, Move::Castling});
    }
}

// The move is played on a copy of the position. A side without a king counts as safe.
bool Position::leavesKingSafe(const Move &move) const
{
    Position after = *this;
    after.play(move);
    const int king = after.m_kingSquare[m_side];
    return king < 0 || !after.isAttacked(king, opponent(m_side));
}

// For example, with the king on e1, a knight on b3 shares no line with it and skips the test. A
// knight on b1 does share a line, so it is tested.
bool Position::needsSafetyTest(const Move &move, bool inCheck) const
{
    // Out of check, a piece off every line through its king cannot expose it; only the
    // king itself, en passant (two pieces leave) and pieces on such a line need the test.
    const int king = m_kingSquare[m_side];
    return inCheck || king < 0 || move.from == king || move.isEnPassant() ||
           tables().direction[king][move.from] >= 0;
}

// `moves` is reset first. Any moves already in it are lost.
void Position::legalMoves(MoveList &moves) const
{
    MoveList pseudo;
    generatePseudoLegal(pseudo);
    moves.size = 0;
    const bool inCheck = isInCheck();
    for (const Move &move : pseudo) {
        if (!needsSafetyTest(move, inCheck) || leavesKingSafe(move))
            moves.append(move);
    }
}

// A quick filter that looks only at lines and steps to the enemy king and ignores blockers. It may
// answer true for a move that does not check, so checkingMoves confirms by playing the move. A
// king gives check only by discovery, which the line test on move.from catches. A promotion is
// judged as the new piece.
bool Position::mayGiveCheck(const Move &move, int enemyKing) const
{
    if (move.isCastling() || move.isEnPassant())
        return true;
    const Tables &t = tables();
    // Moving off a line to the king may uncover a slider behind.
    if (t.direction[enemyKing][move.from] >= 0)
        return true;
    const int fileStep = std::abs(fileOf(enemyKing) - fileOf(move.to));
    const int rankStep = rankOf(enemyKing) - rankOf(move.to);
    const int direction = t.direction[enemyKing][move.to];
    switch (move.promotion != NoType ? move.promotion : typeOf(m_board[move.from])) {
    case Pawn:
        // A pawn on move.to checks a king that is one file to either side and one rank further
        // forward. For White that is one rank up.
        return fileStep == 1 && rankStep == (m_side == White ? 1 : -1);
    case Knight:
        // The product is 2 only for a (1, 2) or (2, 1) jump.
        return fileStep * std::abs(rankStep) == 2;
    case Bishop:
        return direction >= 4;
    case Rook:
        return direction >= 0 && direction < 4;
    case Queen:
        return direction >= 0;
    case King:
    case NoType:
        break;
    }
    return false;
}

// Keeps the moves that leave the mover's own king unattacked and attack the enemy king. The result
// is empty when the opponent has no king.
void Position::checkingMoves(MoveList &moves) const
{
    moves.size = 0;
    const int enemyKing = m_kingSquare[opponent(m_side)];
    if (enemyKing < 0)
        return;
    MoveList pseudo;
    generatePseudoLegal(pseudo);
    for (const Move &move : pseudo) {
        if (!mayGiveCheck(move, enemyKing))
            continue;
        Position after = *this;
        after.play(move);
        const int king = after.m_kingSquare[m_side];
        if ((king < 0 || !after.isAttacked(king, opponent(m_side))) &&
            after.isAttacked(enemyKing, m_side))
            moves.append(move);
    }
}

// Uses the same test as legalMoves but stops at the first move that passes.
bool Position::hasLegalMove() const
{
    MoveList pseudo;
    generatePseudoLegal(pseudo);
    const bool inCheck = isInCheck();
    for (const Move &move : pseudo) {
        if (!needsSafetyTest(move, inCheck) || leavesKingSafe(move))
            return true;
    }
    return false;
}

bool Position::isCheckmate() const
{
    return isInCheck() && !hasLegalMove();
}

bool Position::isStalemate() const
{
    return !isInCheck() && !hasLegalMove();
}

// The move is not checked: it must come from the move generator.
void Position::play(const Move &move)
{
    const Piece piece = m_board[move.from];
    const PieceType type = typeOf(piece);
    ++m_halfmoveClock;
    // The target square is read before it is overwritten, so a capture resets the clock. An en
    // passant capture lands on an empty square but is reset as a pawn move.
    if (type == Pawn || m_board[move.to])
        m_halfmoveClock = 0;
    m_board[move.to] = move.promotion != NoType ? makePiece(m_side, move.promotion) : piece;
    m_board[move.from] = 0;
    if (move.isEnPassant())
        m_board[move.to + (m_side == White ? -8 : 8)] = 0;
    if (move.isCastling()) {
        const int step = move.to > move.from ? 1 : -1;
        const int corner = squareOf(step > 0 ? 7 : 0, rankOf(move.from));
        // The rook goes to the square the king crossed. For example, with e1g1, step is +1 and the
        // rook moves from h1 to f1.
        m_board[move.from + step] = m_board[corner];
        m_board[corner] = 0;
    }
    if (type == King)
        m_kingSquare[m_side] = std::int8_t(move.to);
    if (m_castling) {
        // A king or rook that leaves home, or a rook taken at home, ends that castling.
        for (const int square : {int(move.from), int(move.to)}) {
            // The king's home square is tested before the corners. The corner squares are the
            // fixed a1, h1, a8 and h8.
            if (square == squareOf(m_kingHome[White], 0))
                m_castling &= ~(WhiteHSide | WhiteASide);
            else if (square == squareOf(m_kingHome[Black], 7))
                m_castling &= ~(BlackHSide | BlackASide);
            else if (square == 7)
                m_castling &= ~WhiteHSide;
            else if (square == 0)
                m_castling &= ~WhiteASide;
            else if (square == 63)
                m_castling &= ~BlackHSide;
            else if (square == 56)
                m_castling &= ~BlackASide;
        }
    }
    // The en passant square is the midpoint of a double push. For example, e2e4 (12 to 28) gives
    // 20, which is e3.
    m_enPassant = move.flags & Move::DoublePush ? std::int8_t((move.from + move.to) / 2) : -1;
    if (m_side == Black)
        ++m_fullmoveNumber;
    m_side = opponent(m_side);
}

std::optional<Move> Position::findMove(int from, int to, PieceType promotion) const
{
    // Squares and promotion name one pseudo-legal move at most, so only the moves of the
    // piece on `from` are made, and only the one found needs the test of the king's safety
    // (an import checks millions of moves this way).
    MoveList moves;
    addPieceMoves(from, moves);
    // Castling is generated only for a move from the king's square.
    if (from == m_kingSquare[m_side])
        addCastling(moves);
    for (const Move &move : moves) {
        if (move.from == from && move.to == to && move.promotion == promotion) {
            if (needsSafetyTest(move, isInCheck()) && !leavesKingSafe(move))
                return std::nullopt;
            return move;
        }
    }
    return std::nullopt;
}

std::optional<Move> Position::parseUci(QStringView text) const
{
    // The accepted form is "e2e4", or "e7e8q" with a lower-case promotion letter n, b, r or q.
    if (text.size() != 4 && text.size() != 5)
        return std::nullopt;
    const auto from = parseSquare(text.left(2));
    const auto to = parseSquare(text.mid(2, 2));
    if (!from || !to)
        return std::nullopt;
    PieceType promotion = NoType;
    if (text.size() == 5) {
        promotion = typeOfLetter(text[4]);
        if (promotion == NoType || promotion == Pawn || promotion == King || text[4].isUpper())
            return std::nullopt;
    }
    if (auto move = findMove(*from, *to, promotion))
        return move;
    // Some programs write castling as the king taking its own rook.
    const Piece piece = m_board[*from];
    // "e1h1" is read as e1g1, and "e1a1" as e1c1, when the king stands on from and its own rook on
    // to, on the same rank.
    if (typeOf(piece) == King && m_board[*to] == makePiece(m_side, Rook) && promotion == NoType &&
        rankOf(*from) == rankOf(*to))
        return findMove(*from, *from + (*to > *from ? 2 : -2));
    return std::nullopt;
}

std::optional<Move> Position::parseSan(QStringView text) const
{
    // Check, mate and annotation marks at the end are stripped before matching.
    while (!text.isEmpty() && QStringView(u"+#!?").contains(text.back()))
        text.chop(1);
    MoveList moves;
    legalMoves(moves);
    const auto castle = [&](bool longSide) -> std::optional<Move> {
        // The short side is the one with fewer squares between king and rook.
        const bool hSideShort = m_kingHome[m_side] >= 4;
        const bool hSide = longSide ? !hSideShort : hSideShort;
        for (const Move &move : moves) {
            if (move.isCastling() && (move.to > move.from) == hSide)
                return move;
        }
        return std::nullopt;
    };
    if (text == u"O-O" || text == u"0-0")
        return castle(false);
    if (text == u"O-O-O" || text == u"0-0-0")
        return castle(true);

    PieceType promotion = NoType;
    // An upper-case piece letter at the end is a promotion, with or without '='. "e8=Q" leaves
    // "e8" and sets promotion to Queen.
    if (text.size() >= 2 && QStringView(u"QRBN").contains(text.back())) {
        promotion = typeOfLetter(text.back());
        text.chop(1);
        if (text.endsWith(u'='))
            text.chop(1);
    }
    if (text.size() < 2)
        return std::nullopt;
    const auto to = parseSquare(text.right(2));
    if (!to)
        return std::nullopt;
    text.chop(2);
    PieceType type = Pawn;
    // Only upper-case letters name a piece, so "bxc3" is read as a pawn move from the b-file.
    if (!text.isEmpty() && QStringView(u"NBRQK").contains(text.front())) {
        type = typeOfLetter(text.front());
        text = text.mid(1);
    }
    if (text.endsWith(u'x') || text.endsWith(u':'))
        text.chop(1);
    int fromFile = -1;
    int fromRank = -1;
    // What remains may give the from-file, the from-rank, or both. Any other character rejects the
    // text. A repeated file or rank keeps the last one.
    for (const QChar c : text) {
        if (c >= u'a' && c <= u'h')
            fromFile = c.unicode() - u'a';
        else if (c >= u'1' && c <= u'8')
            fromRank = c.unicode() - u'1';
        else
            return std::nullopt;
    }
    if (text.size() > 2)
        return std::nullopt;
    std::optional<Move> found;
    // Moves are matched against the legal moves only. No match gives nullopt, and so does a second
    // match.
    for (const Move &move : moves) {
        if (move.to != *to || typeOf(m_board[move.from]) != type || move.promotion != promotion)
            continue;
        if ((fromFile >= 0 && fileOf(move.from) != fromFile) ||
            (fromRank >= 0 && rankOf(move.from) != fromRank))
            continue;
        if (found)
            return std::nullopt; // ambiguous
        found = move;
    }
    return found;
}

QString Position::pieceOn(int square) const
{
    return QStringLiteral("the %1 on %2")
        .arg(pieceTypeName(typeOf(m_board[square])), squareName(square));
}

// Geometry only: whether the piece could move between these squares on an empty board. Blockers
// and occupancy are not considered. A pawn's double step is counted only from its start rank.
bool Position::reaches(int from, int to) const
{
    const Piece piece = m_board[from];
    const int fileStep = fileOf(to) - fileOf(from);
    const int rankStep = rankOf(to) - rankOf(from);
    const int direction = tables().direction[from][to];
    switch (typeOf(piece)) {
    case Pawn: {
        const int forward = colourOf(piece) == White ? 1 : -1;
        const int startRank = colourOf(piece) == White ? 1 : 6;
        if (fileStep == 0)
            return rankStep == forward || (rankStep == 2 * forward && rankOf(from) == startRank);
        return std::abs(fileStep) == 1 && rankStep == forward;
    }
    case Knight:
        return std::abs(fileStep * rankStep) == 2;
    case Bishop:
        return direction >= 4;
    case Rook:
        return direction >= 0 && direction < 4;
    case Queen:
        return direction >= 0;
    case King:
        return std::max(std::abs(fileStep), std::abs(rankStep)) == 1;
    case NoType:
        break;
    }
    return false;
}

// Returns the first occupied square strictly between from and to along their line. It returns -1
// when there is no line or nothing stands in between.
int Position::firstBlocker(int from, int to) const
{
    const Tables &t = tables();
    const int direction = t.direction[from][to];
    if (direction < 0)
        return -1;
    for (int i = 0; i < t.rayLength[from][direction]; ++i) {
        const int square = t.ray[from][direction][i];
        if (square == to)
            return -1;
        if (m_board[square])
            return square;
    }
    return -1;
}

// Returns an empty string when some legal move joins the two squares, whatever its promotion.
// Otherwise it returns the first reason found, in this order: an empty or enemy square, a null
// move, the mover's own piece on the target, castling, reach, blockers, and then king safety.
QString Position::whyIllegal(int from, int to) const
{
    MoveList moves;
    legalMoves(moves);
    for (const Move &move : moves) {
        if (move.from == from && move.to == to)
            return QString();
    }
    const Piece piece = m_board[from];
    const QString side = colourName(m_side);
    if (!piece)
        return QStringLiteral("there is no piece on %1").arg(squareName(from));
    if (colourOf(piece) != m_side)
        return QStringLiteral("%1 is %2's, but %3 is to move")
            .arg(pieceOn(from), colourName(colourOf(piece)), side);
    const QString mover = pieceOn(from);
    if (from == to)
        return QStringLiteral("%1 does not move").arg(mover);
    const Piece target = m_board[to];
    if (target && colourOf(target) == m_side)
        return QStringLiteral("%1 cannot take its own %2 on %3")
            .arg(mover, pieceTypeName(typeOf(target)), squareName(to));

    const PieceType type = typeOf(piece);
    const int homeRank = m_side == White ? 0 : 7;
    // A king moving two squares along its home rank is judged as a castling attempt.
    if (type == King && rankOf(from) == homeRank && rankOf(to) == homeRank &&
        std::abs(to - from) == 2) {
        const bool hSide = to > from;
        const std::uint8_t right =
            m_side == White ? (hSide ? WhiteHSide : WhiteASide) : (hSide ? BlackHSide : BlackASide);
        const int corner = squareOf(hSide ? 7 : 0, homeRank);
        if (!(m_castling & right) || fileOf(from) != m_kingHome[m_side])
            return QStringLiteral("%1 cannot castle: king and rook must stand at home").arg(mover);
        const int step = hSide ? 1 : -1;
        for (int square = from + step; square != corner; square += step) {
            if (m_board[square])
                return QStringLiteral("%1 cannot castle: %2 stands between king and rook")
                    .arg(mover, pieceOn(square));
        }
        if (isInCheck())
            return QStringLiteral("%1 cannot castle out of check").arg(mover);
        if (isAttacked(from + step, opponent(m_side)))
            return QStringLiteral("%1 cannot castle across %2, which %3 attacks")
                .arg(mover, squareName(from + step), colourName(opponent(m_side)));
        // By this point the path is clear, the king is not in check, and the crossed square is not
        // attacked, so only the landing square is left.
        return QStringLiteral("%1 cannot castle into check on %2").arg(mover, squareName(to));
    }
    const QString reach = QStringLiteral("%1 cannot reach %2").arg(mover, squareName(to));
    if (!reaches(from, to))
        return reach;
    if (type == Pawn) {
        const bool straight = fileOf(from) == fileOf(to);
        if (straight && target)
            return reach + QStringLiteral(": a pawn does not take straight ahead");
        if (straight && std::abs(to - from) == 16 && m_board[(from + to) / 2])
            return reach + QStringLiteral(": %1 is in the way").arg(pieceOn((from + to) / 2));
        if (!straight && !target)
            return reach + (m_enPassant == to ? QString()
                                              : QStringLiteral(": there is nothing to take there"));
    } else if (const int blocker = firstBlocker(from, to); blocker >= 0 && type != Knight) {
        return reach + QStringLiteral(": %1 is in the way").arg(pieceOn(blocker));
    }
    // The move fits the rules for the piece, so the only reason left is the king's safety.
    const int king = m_kingSquare[m_side];
    if (type == King)
        return QStringLiteral("%1 cannot go to %2, which %3 attacks")
            .arg(mover, squareName(to), colourName(opponent(m_side)));
    if (isInCheck())
        return QStringLiteral("%1's king on %2 is in check, and %3 going to %4 does not end it")
            .arg(side, squareName(king), mover, squareName(to));
    return QStringLiteral("%1 cannot go to %2: it would leave %3's king on %4 in check")
        .arg(mover, squareName(to), side, squareName(king));
}

} // namespace plv::chess
