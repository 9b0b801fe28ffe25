// SPDX-License-Identifier: GPL-3.0-or-later
#include "chess/positionproblems.h"

#include <algorithm>
#include <array>

namespace plv::chess {

QList<PositionProblem> positionProblems(const Position &position)
{
    QList<PositionProblem> problems;
    // Each colour is scanned over all 64 squares on its own, so white's problems come before
    // black's and each side's square problems follow square order.
    for (const Colour colour : {White, Black}) {
        const QString side = colour == White ? QStringLiteral("white") : QStringLiteral("black");
        int kings = 0;
        int pieces = 0;
        std::array<int, King + 1> count{};
        for (int square = 0; square < 64; ++square) {
            const Position::Piece piece = position.at(square);
            if (piece == 0 || Position::colourOf(piece) != colour)
                continue;
            const PieceType type = Position::typeOf(piece);
            ++pieces;
            ++count[type];
            // Only the second king found in square order is reported; a third king adds no further
            // problem.
            if (type == King && ++kings == 2) {
                problems.append(
                    {square,
                     QStringLiteral("%1 has a second king on %2").arg(side, squareName(square)),
                     false});
            }
            // Rank 0 and rank 7 are the first and last ranks.
            if (type == Pawn && (rankOf(square) == 0 || rankOf(square) == 7)) {
                problems.append({square,
                                 QStringLiteral("the %1 pawn on %2 stands on rank %3, where no "
                                                "pawn can be")
                                     .arg(side, squareName(square))
                                     .arg(rankOf(square) + 1),
                                 false});
            }
        }
        // A missing or second king is unplayable, which later keeps the check test from running
        // without a single king of each side.
        if (kings == 0)
            problems.append({-1, QStringLiteral("%1 has no king").arg(side), false});
        const int pawns = count[Pawn];
        // Every piece beyond the starting set is a promoted pawn.
        const int promoted = std::max(0, count[Queen] - 1) + std::max(0, count[Rook] - 2) +
                             std::max(0, count[Bishop] - 2) + std::max(0, count[Knight] - 2);
        // The else-if chain reports at most one count problem per side, and these problems keep
        // the default playable value of true.
        if (pieces > 16) {
            problems.append({-1, QStringLiteral("%1 has %2 pieces; a side has 16 at the most")
                                     .arg(side)
                                     .arg(pieces)});
        } else if (pawns > 8) {
            problems.append(
                {-1,
                 QStringLiteral("%1 has %2 pawns; a side has 8 at the most").arg(side).arg(pawns)});
        } else if (promoted > 8 - pawns) {
            problems.append({-1, QStringLiteral("%1 has %2 pieces beyond its starting set but "
                                                "only %3 pawns missing to have become them")
                                     .arg(side)
                                     .arg(promoted)
                                     .arg(8 - pawns)});
        }
    }
    // The check test runs only when every problem so far is playable, so each side has exactly one
    // king here.
    if (!std::all_of(problems.cbegin(), problems.cend(),
                     [](const PositionProblem &problem) { return problem.playable; }))
        return problems;
    const Colour waiting = position.sideToMove() == White ? Black : White;
    const int king = position.kingSquare(waiting);
    // The side not to move must not stand in check from the side to move, whose turn it would then
    // be to take the king.
    if (position.isAttacked(king, position.sideToMove())) {
        problems.append({king,
                         QStringLiteral("%1's king on %2 is in check, but %3 is to move")
                             .arg(waiting == White ? u"white" : u"black", squareName(king),
                                  position.sideToMove() == White ? u"white" : u"black"),
                         false});
    }
    return problems;
}

} // namespace plv::chess
