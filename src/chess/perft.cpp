// SPDX-License-Identifier: GPL-3.0-or-later
#include "chess/perft.h"

namespace plv::chess {

std::uint64_t perft(const Position &position, int depth)
{
    if (depth <= 0)
        return 1;
    MoveList moves;
    position.legalMoves(moves);
    // The last ply needs no moves played: its count is the number of legal moves.
    if (depth == 1)
        return std::uint64_t(moves.size);
    std::uint64_t nodes = 0;
    for (const Move &move : moves) {
        Position next = position;
        next.play(move);
        nodes += perft(next, depth - 1);
    }
    return nodes;
}

QList<QPair<QString, std::uint64_t>> perftDivide(const Position &position, int depth)
{
    QList<QPair<QString, std::uint64_t>> split;
    if (depth <= 0)
        return split;
    MoveList moves;
    position.legalMoves(moves);
    for (const Move &move : moves) {
        Position next = position;
        next.play(move);
        split.append({move.uci(), perft(next, depth - 1)});
    }
    return split;
}

} // namespace plv::chess
