// SPDX-License-Identifier: GPL-3.0-or-later
#include "lichessrows.h"

#include <algorithm>

namespace test {

namespace {

using plv::chess::Move;
using plv::chess::MoveList;
using plv::chess::Position;

// Also steps every random stream here: feeding each result back in gives a repeatable sequence, so
// one seed always rebuilds the same bases and rows.
quint64 mixed(quint64 x)
{
    // splitmix64: every bit of the index moves every bit of the result.
    x += 0x9e3779b97f4a7c15ULL;
    x = (x ^ (x >> 30)) * 0xbf58476d1ce4e5b9ULL;
    x = (x ^ (x >> 27)) * 0x94d049bb133111ebULL;
    return x ^ (x >> 31);
}

// Tactical themes, the more common ones first, with a weight out of 1000.
const std::pair<const char *, int> Tactics[] = {
    {"advantage", 300},
    {"crushing", 280},
    {"fork", 120},
    {"kingsideAttack", 80},
    {"pin", 70},
    {"sacrifice", 70},
    {"defensiveMove", 60},
    {"discoveredAttack", 50},
    {"hangingPiece", 50},
    {"attraction", 40},
    {"deflection", 40},
    {"advancedPawn", 35},
    {"quietMove", 35},
    {"skewer", 30},
    {"trappedPiece", 25},
    {"exposedKing", 25},
    {"intermezzo", 20},
    {"queensideAttack", 20},
    {"capturingDefender", 20},
    {"clearance", 15},
    {"promotion", 15},
    {"backRankMate", 15},
    {"xRayAttack", 10},
    {"interference", 10},
    {"doubleCheck", 8},
    {"zugzwang", 8},
    {"smotheredMate", 4},
    {"attackingF2F7", 4},
    {"hookMate", 3},
    {"arabianMate", 3},
    {"anastasiaMate", 2},
    {"bodenMate", 1},
    {"doubleBishopMate", 1},
    {"dovetailMate", 1},
    {"master", 40},
    {"masterVsMaster", 8},
    {"superGM", 2},
    {"rookEndgame", 30},
    {"pawnEndgame", 15},
    {"queenEndgame", 8},
    {"bishopEndgame", 6},
    {"knightEndgame", 5},
    {"queenRookEndgame", 5},
    {"equality", 20},
    {"castling", 1},
};

// Each entry is the whole OpeningTags field; row() picks one only for bases under 24 plies.
const char *const Openings[] = {
    "Sicilian_Defense Sicilian_Defense_Najdorf_Variation",
    "Sicilian_Defense Sicilian_Defense_Alapin_Variation",
    "French_Defense French_Defense_Advance_Variation",
    "Italian_Game Italian_Game_Classical_Variation",
    "Ruy_Lopez Ruy_Lopez_Berlin_Defense",
    "Queens_Gambit_Declined",
    "Caro-Kann_Defense Caro-Kann_Defense_Classical_Variation",
    "Scandinavian_Defense",
    "English_Opening",
    "Kings_Indian_Defense",
    "Philidor_Defense",
    "Scotch_Game",
    "Pirc_Defense",
    "Queens_Pawn_Game",
    "Vienna_Game",
    "Kings_Gambit_Accepted",
};

// A check or a capture when there is one: a puzzle's line is forcing.
Move forcing(const Position &position, const MoveList &moves, quint64 pick)
{
    QList<Move> forcingMoves;
    for (const Move &move : moves) {
        Position after = position;
        after.play(move);
        if (move.isCapture() || after.isInCheck())
            forcingMoves.append(move);
    }
    // Falls back to all legal moves when none is forcing; the list must be non-empty, or the
    // modulo divides by zero.
    if (!forcingMoves.isEmpty())
        return forcingMoves[qsizetype(pick % quint64(forcingMoves.size()))];
    return moves.moves[pick % quint64(moves.size)];
}

} // namespace

QByteArray LichessRows::header()
{
    return "PuzzleId,FEN,Moves,Rating,RatingDeviation,Popularity,NbPlays,Themes,GameUrl,"
           "OpeningTags\n";
}

// Draws random games until exactly bases of them qualify; row() divides by that count, so bases
// must be above zero.
LichessRows::LichessRows(quint64 seed, int bases) : m_seed(seed)
{
    m_bases.reserve(size_t(bases));
    quint64 state = mixed(seed);
    while (int(m_bases.size()) < bases) {
        Position position = Position::startPosition();
        // Length 8 to 57 plies.
        const int plies = 8 + int((state = mixed(state)) % 50);
        bool alive = true;
        for (int ply = 0; ply < plies && alive; ++ply) {
            MoveList moves;
            position.legalMoves(moves);
            alive = moves.size > 0;
            if (alive)
                position.play(moves.moves[(state = mixed(state)) % quint64(moves.size)]);
        }
        MoveList moves;
        position.legalMoves(moves);
        // A game is kept only if play never ran out of moves and a legal move remains, since row()
        // plays a set-up move from it.
        if (alive && moves.size > 0)
            m_bases.push_back({position, plies});
    }
}

// With 20000 bases, index 20003 uses base 3 with turn 1, so its set-up move differs from index 3's
// whenever the base has more than one legal move.
QByteArray LichessRows::row(qint64 index) const
{
    const Base &base = m_bases[size_t(index) % m_bases.size()];
    const quint64 turn = quint64(index) / m_bases.size();
    quint64 random = mixed(m_seed ^ mixed(quint64(index)));
    const auto next = [&] { return random = mixed(random); };

    Position position = base.position;
    // Taken before the set-up move, so the FEN is the position the line's first move starts from.
    const QString fen = position.fen();
    QStringList line;
    MoveList moves;
    position.legalMoves(moves);
    const Move setUp = moves.moves[turn % quint64(moves.size)];
    line << setUp.uci();
    position.play(setUp);
    // One solver's move, sometimes two or three with the replies between.
    const int solverMoves = next() % 10 < 6 ? 1 : (next() % 3 == 0 ? 3 : 2);
    bool mate = false;
    // Plays 2×solverMoves−1 plies, solver first; the first solver move also depends on the turn.
    for (int i = 0; i < solverMoves * 2 - 1; ++i) {
        position.legalMoves(moves);
        if (moves.size == 0)
            break;
        const Move move =
            i == 0 ? moves.moves[(turn / quint64(moves.size) + next()) % quint64(moves.size)]
                   : forcing(position, moves, next());
        line << move.uci();
        position.play(move);
        mate = position.isCheckmate();
    }
    // A complete line has an even length; an odd one means the loop stopped at the solver's turn,
    // e.g. set-up, solver, reply gives 3 and the reply goes.
    if (line.size() % 2 == 1) {
        // The opponent has no reply: the line ends with the solver's move before it.
        line.removeLast();
    }

    // Three draws of 0 to 1000 centred on 1500, stretched by 1.4 and clamped, e.g. 1000, 1000,
    // 1000 gives 3600, clamped to 3200.
    const int rating = std::clamp(
        int(1500 + (int(next() % 1001) + int(next() % 1001) + int(next() % 1001) - 1500) * 1.4),
        400, 3200);
    QStringList themes;
    // E.g. 4 moves make 2 solver moves, themed "long".
    const int solver = int(line.size()) / 2;
    themes << (solver == 1 ? "short" : solver == 2 ? "long" : "veryLong");
    themes << (base.plies < 20 ? "opening" : base.plies < 45 ? "middlegame" : "endgame");
    if (mate)
        themes << "mate" << QStringLiteral("mateIn%1").arg(solver);
    // The weights total 1610 against picks of 0 to 1799, so a pick of 1610 or more adds nothing;
    // with repeats skipped, a row gets zero to three tactics.
    const int tactics = 1 + int(next() % 3);
    for (int t = 0; t < tactics; ++t) {
        int pick = int(next() % 1800);
        for (const auto &[name, weight] : Tactics) {
            pick -= weight;
            if (pick < 0) {
                if (!themes.contains(QLatin1String(name)))
                    themes << QLatin1String(name);
                break;
            }
        }
    }
    // These draws run only for bases under 24 plies; two times in three they give a tag.
    const QByteArray opening =
        base.plies < 24 && next() % 3 != 0
            ? QByteArray(Openings[next() % (sizeof(Openings) / sizeof(*Openings))])
            : QByteArray();

    // Base 36, padded to at least five characters, e.g. 35 becomes 0000z.
    QByteArray row = QByteArray::number(index, 36).rightJustified(5, '0');
    // Deviation 74 to 103, popularity −100 to 99, plays 0 to 4999; the link ends in the base's ply
    // count.
    row += ',' + fen.toLatin1() + ',' + line.join(u' ').toLatin1() + ',' +
           QByteArray::number(rating) + ',' + QByteArray::number(74 + next() % 30) + ',' +
           QByteArray::number(int(next() % 200) - 100) + ',' + QByteArray::number(next() % 5000) +
           ',' + themes.join(u' ').toLatin1() + ",https://lichess.org/" +
           QByteArray::number(next() % 2821109907456ULL, 36) + '#' +
           QByteArray::number(base.plies) + ',' + opening + '\n';
    return row;
}

} // namespace test
