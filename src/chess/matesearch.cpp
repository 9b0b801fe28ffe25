// SPDX-License-Identifier: GPL-3.0-or-later
#include "chess/matesearch.h"

#include <algorithm>

namespace plv::chess {

namespace {

// Random numbers for the position hash, the same in every run.
struct HashKeys
{
    std::array<std::array<std::uint64_t, 16>, 64> piece{};
    std::array<std::uint64_t, 16> castling{};
    std::array<std::uint64_t, 64> enPassant{};
    std::uint64_t blackToMove = 0;

    HashKeys()
    {
        std::uint64_t state = 0x9e3779b97f4a7c15u;
        const auto next = [&state] {
            // splitmix64
            std::uint64_t z = (state += 0x9e3779b97f4a7c15u);
            z = (z ^ (z >> 30)) * 0xbf58476d1ce4e5b9u;
            z = (z ^ (z >> 27)) * 0x94d049bb133111ebu;
            return z ^ (z >> 31);
        };
        for (auto &square : piece)
            std::generate(square.begin(), square.end(), next);
        std::generate(castling.begin(), castling.end(), next);
        std::generate(enPassant.begin(), enPassant.end(), next);
        blackToMove = next();
    }
};

const HashKeys &hashKeys()
{
    static const HashKeys keys;
    return keys;
}

} // namespace

MateSearch::MateSearch(std::uint64_t nodeBudget)
    : m_budget(nodeBudget), m_children(m_heldLast.size())
{
}

MateSearch::Answer MateSearch::forcesMate(const Position &position, const Move &move, int moves)
{
    if (moves < 1 || moves > LongestMate)
        return Answer::NoMate;
    Position after = position;
    after.play(move);
    if (defend(after, moves, 0))
        return Answer::Mates;
    return m_exhausted ? Answer::Unknown : Answer::NoMate;
}

bool MateSearch::spend()
{
    if (m_nodes >= m_budget)
        m_exhausted = true;
    if (m_exhausted)
        return false;
    ++m_nodes;
    return true;
}

std::uint64_t MateSearch::key(const Position &position)
{
    const HashKeys &keys = hashKeys();
    std::uint64_t hash = position.sideToMove() == Black ? keys.blackToMove : 0;
    for (int square = 0; square < 64; ++square) {
        if (const Position::Piece piece = position.at(square))
            hash ^= keys.piece[square][piece];
    }
    hash ^= keys.castling[position.castlingRights()];
    if (position.enPassantSquare() >= 0)
        hash ^= keys.enPassant[position.enPassantSquare()];
    return hash;
}

bool MateSearch::attack(const Position &position, int moves, int ply)
{
    const std::uint64_t hash = key(position);
    Known &known = m_known[hash];
    if (known.provenWithin != 0 && known.provenWithin <= moves)
        return true;
    if (known.refutedUpTo >= moves)
        return false;
    if (!spend())
        return false;

    if (moves == 1) {
        // Only a check can mate, and the checks are found without playing every move.
        MoveList checks;
        position.checkingMoves(checks);
        for (const Move &check : checks) {
            Position child = position;
            child.play(check);
            if (!child.hasLegalMove()) {
                known.provenWithin = 1;
                return true;
            }
        }
        known.refutedUpTo = std::max<std::uint8_t>(known.refutedUpTo, 1);
        return false;
    }

    MoveList legal;
    position.legalMoves(legal);
    std::vector<Position> &children = m_children[std::size_t(ply)];
    children.clear();
    // The order tried: checks, then captures, then the rest. Only a check can mate, and a
    // mate in one among the checks ends the search at once.
    std::array<std::uint8_t, 256> order{};
    int checks = 0;
    int captures = 0;
    int quiet = 0;
    std::array<std::uint8_t, 256> capturing{};
    std::array<std::uint8_t, 256> others{};
    for (int i = 0; i < legal.size; ++i) {
        children.push_back(position);
        Position &child = children.back();
        child.play(legal.moves[i]);
        if (child.isInCheck()) {
            if (!child.hasLegalMove()) {
                known.provenWithin = 1;
                return true;
            }
            order[std::size_t(checks++)] = std::uint8_t(i);
        } else if (legal.moves[i].isCapture()) {
            capturing[std::size_t(captures++)] = std::uint8_t(i);
        } else {
            others[std::size_t(quiet++)] = std::uint8_t(i);
        }
    }
    std::copy_n(capturing.begin(), captures, order.begin() + checks);
    std::copy_n(others.begin(), quiet, order.begin() + checks + captures);
    // The move that mated last time at this depth goes first: after another defence the
    // same move often mates again.
    Move &matedLast = m_matedLast[std::size_t(ply)];
    for (int i = 0; i < legal.size; ++i) {
        if (legal.moves[order[std::size_t(i)]] == matedLast) {
            std::rotate(order.begin(), order.begin() + i, order.begin() + i + 1);
            break;
        }
    }
    bool mates = false;
    for (int i = 0; i < legal.size && !mates && !m_exhausted; ++i) {
        mates = defend(children[order[std::size_t(i)]], moves, ply + 1);
        if (mates)
            matedLast = legal.moves[order[std::size_t(i)]];
    }
    // m_known may have grown in the search below: the reference above is stale.
    Known &result = m_known[hash];
    if (mates)
        result.provenWithin = std::uint8_t(moves);
    else if (!m_exhausted)
        result.refutedUpTo = std::uint8_t(std::max<int>(result.refutedUpTo, moves));
    return mates;
}

bool MateSearch::defend(const Position &position, int moves, int ply)
{
    if (!spend())
        return false;
    MoveList replies;
    position.legalMoves(replies);
    if (replies.size == 0)
        return position.isInCheck();
    if (moves == 1)
        return false;
    // The reply that held last time at this depth is tried first: sibling positions are
    // often held by the same move.
    Move &heldLast = m_heldLast[std::size_t(ply)];
    const auto first = std::find(replies.begin(), replies.end(), heldLast);
    if (first != replies.end())
        std::swap(replies.moves[0], replies.moves[first - replies.begin()]);
    for (const Move &reply : replies) {
        Position next = position;
        next.play(reply);
        if (!attack(next, moves - 1, ply + 1)) {
            if (!m_exhausted)
                heldLast = reply;
            return false;
        }
    }
    return true;
}

} // namespace plv::chess
