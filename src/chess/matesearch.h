// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "chess/position.h"

#include <array>
#include <cstdint>
#include <unordered_map>
#include <vector>

namespace plv::chess {

// Forced mates of a bounded length, for judging a move that is not the stored one: does
// it mate as fast as the stored line? The side to move is the attacker; a mate in n is n of
// its moves, the last one mating, whatever the defender replies. Sound both ways: a move
// is said to mate only when every defence has been seen to lose, and not to mate only when
// a defence has been seen to hold. Draws by repetition and the fifty-move rule play no part
// at these lengths.
//
// The search is an AND/OR tree walk: checks before captures before quiet moves for the
// attacker, a mate in one looked for before anything longer, and for the defender first the
// reply that held last time at the same depth. Positions already decided are kept (by a hash
// of the position) for the life of the object, so several moves of one click share them.
// A node budget bounds the work; past it the answer is Unknown, never a guess.
class MateSearch
{
public:
    enum class Answer
    {
        Mates,   // every defence is mated within the moves allowed
        NoMate,  // some defence holds that long
        Unknown, // the node budget ran out first
    };

    // About 50 ms of searching on a usual desktop processor (see bench/matesearch_bench.cpp).
    static constexpr std::uint64_t DefaultNodeBudget = 12000;
    static constexpr int LongestMate = 16;

    explicit MateSearch(std::uint64_t nodeBudget = DefaultNodeBudget);

    // Whether `move`, a legal move of the side to move in `position`, forces mate in at most
    // `moves` moves of that side, `move` included (1: it mates at once). `moves` runs from 1
    // to LongestMate; beyond, NoMate.
    Answer forcesMate(const Position &position, const Move &move, int moves);

    // Positions the search has visited, over every call so far.
    std::uint64_t nodes() const { return m_nodes; }

private:
    // What is known of an attacker-to-move position: mated within `provenWithin` moves
    // (0 when not known to), and no mate within `refutedUpTo` moves.
    struct Known
    {
        std::uint8_t provenWithin = 0;
        std::uint8_t refutedUpTo = 0;
    };

    bool attack(const Position &position, int moves, int ply);
    bool defend(const Position &position, int moves, int ply);
    bool spend();
    static std::uint64_t key(const Position &position);

    std::uint64_t m_budget;
    std::uint64_t m_nodes = 0;
    bool m_exhausted = false;
    std::unordered_map<std::uint64_t, Known> m_known;
    // The defender's reply that last held, and the attacker's move that last mated, at
    // each ply: tried first there.
    std::array<Move, 2 * LongestMate + 2> m_heldLast{};
    std::array<Move, 2 * LongestMate + 2> m_matedLast{};
    // The attacker's positions after each of its moves, one list per ply, kept between
    // calls so that nothing is allocated in the search.
    std::vector<std::vector<Position>> m_children;
};

} // namespace plv::chess
