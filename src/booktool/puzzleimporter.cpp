// SPDX-License-Identifier: GPL-3.0-or-later
#include "booktool/puzzleimporter.h"

#include "common/gamestate.h"
#include "common/numbers.h"

#include <QRegularExpression>

namespace plv {

namespace {

constexpr int BookCount = 5;
constexpr int PuzzlesPerBook = 10;
constexpr int MostPuzzles = BookCount * PuzzlesPerBook;
// The trainer is only sure to read the first 300 characters of a move line: 60 entries.
constexpr int MostEntries = 60;

// The trainer's letter for a piece in Forsyth-Edwards notation, or 0: white (upper case
// in FEN) is lower case for the trainer, and its knight is "k", its king "c".
QChar trainerLetter(QChar fen)
{
    static const QString fenLetters = QStringLiteral("KQRBNPkqrbnp");
    static const QString trainerLetters = QStringLiteral("cqrbkpCQRBKP");
    const qsizetype i = fenLetters.indexOf(fen);
    return i < 0 ? QChar() : trainerLetters[i];
}

QChar ofSide(QChar letter, bool white)
{
    return white ? letter.toLower() : letter.toUpper();
}

bool isOwn(QChar piece, bool white)
{
    return white ? TrainerBoard::isWhitePiece(piece) : TrainerBoard::isBlackPiece(piece);
}

QString pieceName(char16_t promotion)
{
    switch (promotion) {
    case u'r':
        return QStringLiteral("rook");
    case u'b':
        return QStringLiteral("bishop");
    case u'n':
        return QStringLiteral("knight");
    default:
        return QStringLiteral("queen");
    }
}

// Colours swapped and ranks turned over; files stay. A puzzle black solves becomes one
// white solves, with castling still on the same wing.
TrainerBoard mirrored(const TrainerBoard &board)
{
    TrainerBoard result;
    for (int rank = 1; rank <= 8; ++rank) {
        for (int file = 1; file <= 8; ++file) {
            const QChar piece = board.at(file, 9 - rank);
            result.set(file, rank, piece.isUpper() ? piece.toLower() : piece.toUpper());
        }
    }
    return result;
}

} // namespace

void PuzzleImporter::read(const QByteArray &input)
{
    const QList<QByteArray> lines = input.split('\n');
    for (qsizetype i = 0; i < lines.size(); ++i)
        readLine(qint32(i + 1), QString::fromUtf8(lines[i]));
    if (m_leftOut > 0) {
        m_notes.append({m_firstLeftOut,
                        QStringLiteral("%1 puzzles from this line on are left out: a book file "
                                       "holds five books of ten")
                            .arg(m_leftOut)});
    }
    if (m_puzzles.isEmpty() && m_errors.isEmpty())
        m_errors.append({0, QStringLiteral("the input holds no puzzle that can be stored")});
    if (const int rest = puzzleCount() % PuzzlesPerBook; rest != 0 && m_errors.isEmpty()) {
        // The trainer plays puzzles 1 to 10 of every book; those without a record come up
        // as empty boards, and such a book is never done.
        m_notes.append({0, QStringLiteral("book %1 holds %2 of ten puzzles; the trainer shows "
                                          "the missing ones as empty boards")
                               .arg(puzzleCount() / PuzzlesPerBook + 1)
                               .arg(rest)});
    }
}

QByteArray PuzzleImporter::bookText() const
{
    QByteArray text = "80\r\n";
    for (qsizetype i = 0; i < m_puzzles.size(); ++i) {
        const QString record = FixedText(QString::number(i / PuzzlesPerBook + 1), BookNoWidth) +
                               FixedText(QString::number(i % PuzzlesPerBook + 1), PuzzleNoWidth) +
                               FixedText(m_puzzles[i].position, PositionWidth) +
                               FixedText(m_puzzles[i].moves, MovesWidth) +
                               FixedText(u"x", ScoreWidth);
        text += record.toLatin1() + "\r\n";
    }
    return text;
}

void PuzzleImporter::readLine(qint32 line, const QString &rawText)
{
    QString text = rawText;
    // Files saved by some editors begin with a byte-order mark.
    if (line == 1 && text.startsWith(QChar(0xfeff)))
        text.remove(0, 1);
    if (text.endsWith(u'\r'))
        text.chop(1);
    const QString trimmed = text.trimmed();
    if (trimmed.isEmpty() || trimmed.startsWith(u'#'))
        return;

    // Lichess rows name their puzzle; a FEN line is known by its line number alone.
    QString id;
    QString fen;
    QStringList moves;
    bool setUpMove = false;
    if (text.contains(u',')) {
        const QStringList fields = text.split(u',');
        if (fields[0].trimmed() == QLatin1String("PuzzleId"))
            return;
        if (fields.size() < 3) {
            m_errors.append({line, QStringLiteral("a CSV row needs the columns PuzzleId, FEN and "
                                                  "Moves; this one has %1")
                                       .arg(fields.size())});
            return;
        }
        id = fields[0].trimmed();
        fen = fields[1].trimmed();
        moves = fields[2].split(u' ', Qt::SkipEmptyParts);
        setUpMove = true;
    } else {
        static const QRegularExpression blanks(QStringLiteral("\\s+"));
        const QStringList tokens = text.left(text.indexOf(u'#')).split(blanks, Qt::SkipEmptyParts);
        // Placement and side, then up to four more FEN fields; the moves begin at the first
        // token that reads as a move.
        qsizetype fenFields = std::min<qsizetype>(2, tokens.size());
        while (fenFields < tokens.size() && fenFields < 6 && !parseStep(tokens[fenFields]))
            ++fenFields;
        fen = tokens.mid(0, fenFields).join(u' ');
        moves = tokens.mid(fenFields);
    }

    Puzzle puzzle;
    if (const auto refusal = importPuzzle(fen, moves, setUpMove, &puzzle)) {
        const QString name =
            id.isEmpty() ? QStringLiteral("puzzle") : QStringLiteral("puzzle ") + id;
        if (!refusal->error)
            m_notes.append({line, name + QStringLiteral(" left out: ") + refusal->text});
        else if (id.isEmpty())
            m_errors.append({line, refusal->text});
        else
            m_errors.append({line, name + QStringLiteral(": ") + refusal->text});
        return;
    }
    if (m_puzzles.size() == MostPuzzles) {
        if (m_leftOut++ == 0)
            m_firstLeftOut = line;
        return;
    }
    m_puzzles.append(puzzle);
}

std::optional<PuzzleImporter::Refusal> PuzzleImporter::importPuzzle(const QString &fen,
                                                                    const QStringList &moves,
                                                                    bool setUpMove,
                                                                    Puzzle *puzzle) const
{
    const auto error = [](const QString &text) { return Refusal{true, text}; };
    const auto skip = [](const QString &text) { return Refusal{false, text}; };

    const QStringList fields = fen.split(u' ', Qt::SkipEmptyParts);
    if (fields.size() < 2 || fields.size() > 6) {
        return error(QStringLiteral("a FEN needs the piece placement and the side to move, and "
                                    "has at most six fields: \"%1\"")
                         .arg(fen));
    }
    TrainerBoard board;
    const QStringList ranks = fields[0].split(u'/');
    if (ranks.size() != 8)
        return error(
            QStringLiteral("the piece placement \"%1\" does not have 8 ranks").arg(fields[0]));
    for (int i = 0; i < 8; ++i) {
        const int rank = 8 - i;
        int file = 1;
        for (const QChar c : ranks[i]) {
            if (c >= u'1' && c <= u'8') {
                file += c.unicode() - u'0';
                continue;
            }
            const QChar letter = trainerLetter(c);
            if (letter.isNull())
                return error(QStringLiteral("\"%1\" in the piece placement is no piece").arg(c));
            if (file > 8)
                break;
            board.set(file++, rank, letter);
        }
        if (file != 9) {
            return error(QStringLiteral("rank %1 of the piece placement, \"%2\", does not hold 8 "
                                        "squares")
                             .arg(rank)
                             .arg(ranks[i]));
        }
    }
    if (fields[1] != QLatin1String("w") && fields[1] != QLatin1String("b"))
        return error(
            QStringLiteral("the side to move must be \"w\" or \"b\", not \"%1\"").arg(fields[1]));
    bool white = fields[1] == QLatin1String("w");
    static const QRegularExpression castlingField(QStringLiteral("^(-|[KQkqA-Ha-h]+)$"));
    if (fields.size() > 2 && !castlingField.match(fields[2]).hasMatch())
        return error(QStringLiteral("\"%1\" is no castling field of a FEN").arg(fields[2]));
    std::optional<Step> enPassant;
    if (fields.size() > 3 && fields[3] != QLatin1String("-")) {
        static const QRegularExpression square(QStringLiteral("^[a-h][36]$"));
        if (!square.match(fields[3]).hasMatch())
            return error(QStringLiteral("\"%1\" is no en passant field of a FEN").arg(fields[3]));
        enPassant = Step{
            0, 0, fields[3][0].unicode() - u'a' + 1, fields[3][1].unicode() - u'0', 0, fields[3]};
    }
    for (qsizetype i = 4; i < fields.size(); ++i) {
        static const QRegularExpression digits(QStringLiteral("^\\d+$"));
        if (!digits.match(fields[i]).hasMatch())
            return error(QStringLiteral("\"%1\" is no move counter of a FEN").arg(fields[i]));
    }

    QList<Step> steps;
    for (const QString &text : moves) {
        const auto step = parseStep(text);
        if (!step) {
            return error(QStringLiteral("\"%1\" is no move in coordinate notation such as e2e4 "
                                        "or e7e8q")
                             .arg(text));
        }
        steps.append(*step);
    }
    // Moves are counted as the input lists them, the set-up move included.
    int number = 1;
    const auto atMove = [&](const Step &step, const Refusal &refusal) {
        return Refusal{refusal.error,
                       QStringLiteral("move %1 (%2): %3").arg(number).arg(step.text, refusal.text)};
    };
    if (setUpMove) {
        if (steps.isEmpty())
            return error(QStringLiteral("the Moves column is empty"));
        if (const auto refusal = playStep(board, steps[0], white, enPassant, false, nullptr))
            return atMove(steps[0], *refusal);
        steps.removeFirst();
        white = !white;
        ++number;
    }
    if (steps.isEmpty())
        return error(QStringLiteral("there is no move for the solver"));
    if (steps.size() % 2 == 0) {
        return error(QStringLiteral("the solution has %1 moves; it must end with a move of the "
                                    "solver's, so their number must be odd")
                         .arg(steps.size()));
    }

    if (!white) {
        board = mirrored(board);
        for (Step &step : steps) {
            step.fromRank = 9 - step.fromRank;
            step.toRank = 9 - step.toRank;
        }
    }
    const TrainerBoard start = board;
    // The trainer replays the entries in its own way; after every move its board must be
    // the board of the real game, or the puzzle would not show what its author meant.
    TrainerBoard trainer = board;
    QStringList entries;
    for (qsizetype i = 0; i < steps.size(); ++i, ++number) {
        const bool whiteMove = i % 2 == 0;
        QStringList stepEntries;
        if (const auto refusal =
                playStep(board, steps[i], whiteMove, std::nullopt, true, &stepEntries)) {
            return atMove(steps[i], *refusal);
        }
        const auto move = TrainerBoard::Move::parse(stepEntries.front());
        const auto rook = whiteMove ? trainer.playWhite(*move) : trainer.playBlack(*move);
        const bool rookAsStored =
            stepEntries.size() == 2 ? rook && rook->entry() == stepEntries[1] : !rook;
        if (!rookAsStored || trainer != board) {
            return atMove(steps[i], skip(QStringLiteral("the trainer would not play this move "
                                                        "as written")));
        }
        entries += stepEntries;
    }
    if (entries.size() > MostEntries) {
        return skip(QStringLiteral("the solution needs %1 entries; the trainer is only sure to "
                                   "read %2")
                        .arg(entries.size())
                        .arg(MostEntries));
    }
    puzzle->position = start.position();
    // Five-character slots: each entry and a blank; the 0 entry ends the line.
    puzzle->moves = (entries + QStringList{QStringLiteral("0")}).join(u' ');
    return std::nullopt;
}

std::optional<PuzzleImporter::Step> PuzzleImporter::parseStep(const QString &text)
{
    static const QRegularExpression move(QStringLiteral("^([a-h])([1-8])([a-h])([1-8])([qrbn]?)$"));
    const auto match = move.match(text);
    if (!match.hasMatch())
        return std::nullopt;
    const auto number = [&](int group, char16_t base) {
        return match.capturedView(group).front().unicode() - base + 1;
    };
    const QStringView promotion = match.capturedView(5);
    return Step{number(1, u'a'),
                number(2, u'1'),
                number(3, u'a'),
                number(4, u'1'),
                promotion.isEmpty() ? char16_t(0) : promotion.front().unicode(),
                text};
}

std::optional<PuzzleImporter::Refusal>
PuzzleImporter::playStep(TrainerBoard &board, const Step &step, bool white,
                         const std::optional<Step> &enPassant, bool stored, QStringList *entries)
{
    const auto error = [](const QString &text) { return Refusal{true, text}; };
    const auto skip = [](const QString &text) { return Refusal{false, text}; };
    const auto store = [&](int fromFile, int fromRank, int toFile, int toRank) {
        if (entries)
            entries->append(TrainerBoard::Move{fromFile, fromRank, toFile, toRank}.entry());
    };

    const QChar piece = board.at(step.fromFile, step.fromRank);
    const QChar target = board.at(step.toFile, step.toRank);
    if (!isOwn(piece, white)) {
        return error(QStringLiteral("the square it starts from holds no piece of the side to "
                                    "move"));
    }
    const bool king = piece.toLower() == u'c';
    const bool pawn = piece.toLower() == u'p';
    const int fileStep = step.toFile - step.fromFile;

    // Castling: the king goes two files along its first rank, or onto its own rook in a
    // corner of it.
    const QChar rook = ofSide(u'r', white);
    const int homeRank = white ? 1 : 8;
    const bool alongHomeRank = king && step.fromRank == homeRank && step.toRank == homeRank;
    const bool ontoOwnRook = target == rook && (step.toFile == 1 || step.toFile == 8);
    if (alongHomeRank && (std::abs(fileStep) == 2 || ontoOwnRook)) {
        if (step.fromFile != 5)
            return skip(
                QStringLiteral("castling by a king that is not on the e-file cannot be stored"));
        const bool kingside = fileStep > 0;
        const int rank = step.fromRank;
        const int rookFrom = kingside ? 8 : 1;
        const int rookTo = kingside ? 6 : 4;
        const int kingTo = kingside ? 7 : 3;
        if (board.at(rookFrom, rank) != rook)
            return error(QStringLiteral("the king castles, but no rook stands in the corner"));
        board.set(5, rank, u'*');
        board.set(rookFrom, rank, u'*');
        board.set(kingTo, rank, piece);
        board.set(rookTo, rank, rook);
        store(5, rank, kingTo, rank);
        store(rookFrom, rank, rookTo, rank);
        return std::nullopt;
    }
    if (isOwn(target, white))
        return error(QStringLiteral("it takes a piece of its own side"));

    const int lastRank = white ? 8 : 1;
    QChar placed = piece;
    if (step.promotion != 0) {
        if (!pawn || step.toRank != lastRank)
            return error(QStringLiteral("only a pawn reaching the last rank is promoted"));
        if (stored && step.promotion != u'q') {
            return skip(QStringLiteral("a promotion to a %1 cannot be stored: the trainer always "
                                       "makes a queen")
                            .arg(pieceName(step.promotion)));
        }
        placed = ofSide(trainerLetter(QChar(step.promotion).toUpper()), white);
    } else if (pawn && step.toRank == lastRank) {
        return error(QStringLiteral("the pawn reaches the last rank, but the move names no piece "
                                    "for it (q, r, b or n)"));
    }

    // A pawn moving sideways onto an empty square takes en passant.
    if (pawn && fileStep != 0 && target == u'*') {
        if (stored) {
            return skip(QStringLiteral("an en passant capture cannot be stored: the trainer would "
                                       "leave the taken pawn on the board"));
        }
        const int forward = white ? 1 : -1;
        const bool allowed = enPassant && enPassant->toFile == step.toFile &&
                             enPassant->toRank == step.toRank && std::abs(fileStep) == 1 &&
                             step.toRank - step.fromRank == forward &&
                             board.at(step.toFile, step.fromRank) == ofSide(u'p', !white);
        if (!allowed) {
            return skip(QStringLiteral("it takes en passant, which the FEN's en passant field "
                                       "does not allow"));
        }
        board.set(step.toFile, step.fromRank, u'*');
    }
    board.set(step.fromFile, step.fromRank, u'*');
    board.set(step.toFile, step.toRank, placed);
    store(step.fromFile, step.fromRank, step.toFile, step.toRank);
    return std::nullopt;
}

} // namespace plv
