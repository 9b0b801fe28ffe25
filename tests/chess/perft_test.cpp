// SPDX-License-Identifier: GPL-3.0-or-later
// The move generator against the published perft tables, to depths that stay quick; the
// deeper rows run in test_chess_slow.
#include "chess/perft.h"
#include "perftcases.h"

#include <QStringList>
#include <gtest/gtest.h>

namespace {

using namespace plv::chess;

// Rows up to this many positions run here.
constexpr std::uint64_t QuickLimit = 700000;

TEST(Perft, MatchesThePublishedTablesAtShallowDepths)
{
    for (const PerftCase &c : perftCases()) {
        const auto position = Position::fromFen(QLatin1String(c.fen));
        ASSERT_TRUE(position) << c.name;
        for (std::size_t depth = 1; depth <= c.nodes.size(); ++depth) {
            if (c.nodes[depth - 1] > QuickLimit)
                break;
            EXPECT_EQ(perft(*position, int(depth)), c.nodes[depth - 1])
                << c.name << " depth " << depth;
        }
    }
}

TEST(Perft, DivideSumsToTheTotal)
{
    const auto kiwipete = Position::fromFen(QLatin1String(perftCases()[1].fen));
    const auto split = perftDivide(*kiwipete, 2);
    ASSERT_EQ(split.size(), 48);
    std::uint64_t sum = 0;
    for (const auto &entry : split)
        sum += entry.second;
    EXPECT_EQ(sum, 2039u);
    EXPECT_TRUE(std::any_of(split.begin(), split.end(), [](const auto &entry) {
        return entry.first == QLatin1String("e1g1");
    }));
}

// checkingMoves() skips the moves that cannot check without playing them; over every
// position two plies into the perft cases (castling, en passant, promotions, discovered
// checks and pins among them) it must find exactly the legal moves that check.
TEST(Perft, CheckingMovesAreTheLegalMovesThatCheck)
{
    const auto compare = [](const Position &position) {
        MoveList legal;
        position.legalMoves(legal);
        QStringList expected;
        for (const Move &move : legal) {
            Position after = position;
            after.play(move);
            if (after.isInCheck())
                expected << move.uci();
        }
        MoveList checks;
        position.checkingMoves(checks);
        QStringList found;
        for (const Move &move : checks)
            found << move.uci();
        expected.sort();
        found.sort();
        EXPECT_EQ(found.join(u' ').toStdString(), expected.join(u' ').toStdString())
            << position.fen().toStdString();
    };
    for (const PerftCase &c : perftCases()) {
        const Position start = *Position::fromFen(QLatin1String(c.fen));
        MoveList first;
        start.legalMoves(first);
        for (const Move &move : first) {
            Position next = start;
            next.play(move);
            compare(next);
            MoveList second;
            next.legalMoves(second);
            for (const Move &reply : second) {
                Position after = next;
                after.play(reply);
                compare(after);
            }
        }
    }
}

TEST(Perft, DepthZeroIsOnePosition)
{
    EXPECT_EQ(perft(Position::startPosition(), 0), 1u);
    EXPECT_TRUE(perftDivide(Position::startPosition(), 0).isEmpty());
}

} // namespace
