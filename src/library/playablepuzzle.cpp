// SPDX-License-Identifier: GPL-3.0-or-later
#include "library/playablepuzzle.h"

#include "book/puzzlekey.h"
#include "chess/position.h"
#include "chess/positionproblems.h"
#include "common/numbers.h"
#include "library/trainerboard.h"

namespace plv {

namespace {

// The trainer is only sure to read the first 300 characters of a move line: 60 entries.
constexpr int MostEntries = 60;

// A move in coordinate notation: squares as file and rank 1..8, promotion letter or 0.
struct Step
{
    int fromFile = 0;
    int fromRank = 0;
    int toFile = 0;
    int toRank = 0;
    char16_t promotion = 0;
    QString text;
};

QChar ofSide(QChar letter, bool white)
{
    return white ? letter.toLower() : letter.toUpper();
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

// The trainer's letters for a chess position.
TrainerBoard trainerBoard(const chess::Position &position)
{
    static constexpr char16_t PieceLetters[] = u"*pkbrqc";
    TrainerBoard board;
    for (int square = 0; square < 64; ++square) {
        const auto piece = position.at(square);
        const QChar letter(PieceLetters[chess::Position::typeOf(piece)]);
        board.set(chess::fileOf(square) + 1, chess::rankOf(square) + 1,
                  piece && chess::Position::colourOf(piece) == chess::Black ? letter.toUpper()
                                                                            : letter);
    }
    return board;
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

// Whether `text` is a move in coordinate notation: "e2e4", "e7e8q". Checked by hand: a
// regular expression here costs more than the rest of reading a row.
bool isCoordinateMove(QStringView text)
{
    const auto in = [&](qsizetype at, char16_t low, char16_t high) {
        return text[at].unicode() >= low && text[at].unicode() <= high;
    };
    return (text.size() == 4 || (text.size() == 5 && QStringView(u"qrbn").contains(text[4]))) &&
           in(0, u'a', u'h') && in(1, u'1', u'8') && in(2, u'a', u'h') && in(3, u'1', u'8');
}

std::optional<Step> parseStep(const QString &text)
{
    if (!isCoordinateMove(text))
        return std::nullopt;
    return Step{text[0].unicode() - u'a' + 1,
                text[1].unicode() - u'1' + 1,
                text[2].unicode() - u'a' + 1,
                text[3].unicode() - u'1' + 1,
                text.size() == 5 ? text[4].unicode() : char16_t(0),
                text};
}

std::optional<Refusal> playStep(TrainerBoard &board, const Step &step, bool white,
                                QStringList *entries)
{
    // The move is legal (checked before); what is left is how the trainer stores it.
    const bool stored = entries != nullptr;
    const auto store = [&](int fromFile, int fromRank, int toFile, int toRank) {
        if (entries)
            entries->append(TrainerBoard::Move{fromFile, fromRank, toFile, toRank}.entry());
    };
    const QChar piece = board.at(step.fromFile, step.fromRank);
    const QChar target = board.at(step.toFile, step.toRank);
    const bool king = piece.toLower() == u'c';
    const bool pawn = piece.toLower() == u'p';
    const int fileStep = step.toFile - step.fromFile;

    // Castling: the king goes two files along its first rank, from the e-file in every FEN.
    if (king && std::abs(fileStep) == 2) {
        const bool kingside = fileStep > 0;
        const int rank = step.fromRank;
        const int rookFrom = kingside ? 8 : 1;
        const int rookTo = kingside ? 6 : 4;
        const QChar rook = ofSide(u'r', white);
        board.set(5, rank, u'*');
        board.set(rookFrom, rank, u'*');
        board.set(step.toFile, rank, piece);
        board.set(rookTo, rank, rook);
        store(5, rank, step.toFile, rank);
        store(rookFrom, rank, rookTo, rank);
        return std::nullopt;
    }
    QChar placed = piece;
    if (step.promotion != 0) {
        if (stored && step.promotion != u'q') {
            return Refusal{QStringLiteral("a promotion to another piece than a queen"),
                           QStringLiteral("a promotion to a %1 cannot be stored: the trainer "
                                          "always makes a queen")
                               .arg(pieceName(step.promotion))};
        }
        static const QString fenLetters = QStringLiteral("qrbn");
        static const QString trainerLetters = QStringLiteral("qrbk");
        placed = ofSide(trainerLetters[fenLetters.indexOf(QChar(step.promotion))], white);
    }
    // A pawn moving sideways onto an empty square takes en passant.
    if (pawn && fileStep != 0 && target == u'*') {
        if (stored) {
            return Refusal{QStringLiteral("an en passant capture in the solution"),
                           QStringLiteral("an en passant capture cannot be stored: the trainer "
                                          "would leave the taken pawn on the board")};
        }
        board.set(step.toFile, step.fromRank, u'*');
    }
    board.set(step.fromFile, step.fromRank, u'*');
    board.set(step.toFile, step.toRank, placed);
    store(step.fromFile, step.fromRank, step.toFile, step.toRank);
    return std::nullopt;
}

} // namespace

std::variant<PlayablePuzzle, Refusal> makePlayable(const SourcePuzzle &candidate)
{
    QString error;
    QStringList notes;
    const auto start = chess::Position::fromFen(candidate.fen, &error, &notes);
    if (!start) {
        return Refusal{
            QStringLiteral("a FEN that cannot be read"),
            QStringLiteral("%1: \"%2\"").arg(visibleText(error), quotedInput(candidate.fen))};
    }
    // The checker refuses a book with such a position, so the import leaves it out.
    if (const auto problems = chess::positionProblems(*start); !problems.isEmpty()) {
        return Refusal{QStringLiteral("a position that no game can reach"),
                       problems.constFirst().text};
    }
    // Every move in turn must be legal; afterwards they are all in coordinate notation.
    chess::Position game = *start;
    QStringList moves;
    for (qsizetype i = 0; i < candidate.moves.size(); ++i) {
        const QString &text = candidate.moves[i];
        std::optional<chess::Move> move;
        if (isCoordinateMove(text)) {
            move = game.parseUci(text);
            if (!move) {
                const auto square = [&](int at) {
                    return chess::squareOf(text[at].unicode() - u'a',
                                           text[at + 1].unicode() - u'1');
                };
                QString why = game.whyIllegal(square(0), square(2));
                if (why.isEmpty())
                    why = QStringLiteral("a pawn that reaches the last rank names its piece (q, "
                                         "r, b or n), and no other move does");
                return Refusal{QStringLiteral("a move that breaks the rules"),
                               QStringLiteral("move %1 (%2): %3").arg(i + 1).arg(text, why)};
            }
        } else {
            move = game.parseSan(text);
            if (!move) {
                return Refusal{QStringLiteral("a move that breaks the rules or cannot be read"),
                               QStringLiteral("move %1 (%2) is no legal move here, in coordinate "
                                              "notation (e2e4) or algebraic notation (Nf3)")
                                   .arg(i + 1)
                                   .arg(quotedInput(text))};
            }
        }
        moves.append(move->uci());
        game.play(*move);
    }
    if (moves.isEmpty() && !candidate.setUpMove) {
        // A position without moves: its mate in one, when there is exactly one.
        chess::MoveList legal;
        game.legalMoves(legal);
        for (const chess::Move &move : legal) {
            chess::Position after = game;
            after.play(move);
            if (after.isCheckmate())
                moves.append(move.uci());
        }
        if (moves.size() != 1) {
            return Refusal{QStringLiteral("a position without moves and without a single mate in "
                                          "one"),
                           QStringLiteral("there are %1 mates in one").arg(moves.size())};
        }
    }

    TrainerBoard board = trainerBoard(*start);
    bool white = start->sideToMove() == chess::White;
    QList<Step> steps;
    for (const QString &text : moves)
        steps.append(*parseStep(text));
    // Moves are counted as the input lists them, the set-up move included.
    int number = 1;
    const auto atMove = [&](const Step &step, const Refusal &refusal) {
        return Refusal{refusal.reason,
                       QStringLiteral("move %1 (%2): %3").arg(number).arg(step.text, refusal.text)};
    };
    if (candidate.setUpMove) {
        if (steps.isEmpty())
            return Refusal{QStringLiteral("no move for the solver"),
                           QStringLiteral("the Moves column is empty")};
        if (const auto refusal = playStep(board, steps[0], white, nullptr))
            return atMove(steps[0], *refusal);
        steps.removeFirst();
        white = !white;
        ++number;
    }
    if (steps.isEmpty())
        return Refusal{QStringLiteral("no move for the solver"),
                       QStringLiteral("there is no move for the solver")};
    if (steps.size() % 2 == 0) {
        return Refusal{QStringLiteral("a solution that ends with the opponent's move"),
                       QStringLiteral("the solution has %1 moves; it must end with a move of the "
                                      "solver's, so their number must be odd")
                           .arg(steps.size())};
    }

    if (!white) {
        board = mirrored(board);
        for (Step &step : steps) {
            step.fromRank = 9 - step.fromRank;
            step.toRank = 9 - step.toRank;
        }
    }
    const TrainerBoard first = board;
    // The trainer replays the entries in its own way; after every move its board must be
    // the board of the real game, or the puzzle would not show what its author meant.
    TrainerBoard trainer = board;
    QStringList entries;
    for (qsizetype i = 0; i < steps.size(); ++i, ++number) {
        const bool whiteMove = i % 2 == 0;
        QStringList stepEntries;
        if (const auto refusal = playStep(board, steps[i], whiteMove, &stepEntries))
            return atMove(steps[i], *refusal);
        const auto move = TrainerBoard::Move::parse(stepEntries.front());
        const auto rook = whiteMove ? trainer.playWhite(*move) : trainer.playBlack(*move);
        const bool rookAsStored =
            stepEntries.size() == 2 ? rook && rook->entry() == stepEntries[1] : !rook;
        if (!rookAsStored || trainer != board) {
            return atMove(steps[i],
                          Refusal{QStringLiteral("a move the trainer would play otherwise"),
                                  QStringLiteral("the trainer would not play this move as "
                                                 "written")});
        }
        entries += stepEntries;
    }
    if (entries.size() > MostEntries) {
        return Refusal{QStringLiteral("a solution too long for the trainer"),
                       QStringLiteral("the solution needs %1 entries; the trainer is only sure to "
                                      "read %2")
                           .arg(entries.size())
                           .arg(MostEntries)};
    }
    PlayablePuzzle puzzle;
    puzzle.position = first.position();
    puzzle.entries = entries;
    puzzle.key = puzzleKey(puzzle.position, puzzle.moves());
    puzzle.notes = notes;
    return puzzle;
}

QString PlayablePuzzle::moves() const
{
    // Five-character slots: each entry and a blank; the 0 entry ends the line.
    return (entries + QStringList{QStringLiteral("0")}).join(u' ');
}

PlayablePuzzle::FinalMove PlayablePuzzle::finalMove() const
{
    TrainerBoard board = TrainerBoard::fromPosition(position);
    FinalMove last;
    bool white = true;
    for (qsizetype i = 0; i < entries.size(); ++i, white = !white) {
        const auto move = TrainerBoard::Move::parse(entries[i]);
        if (!move)
            break;
        if (white)
            last = {int(i), board.position()};
        // A castling king's entry is followed by its rook's, which the trainer skips.
        if (white ? board.playWhite(*move) : board.playBlack(*move))
            ++i;
    }
    return last;
}

} // namespace plv
