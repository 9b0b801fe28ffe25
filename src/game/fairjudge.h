// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "board/boardgeometry.h"
#include "board/moveentry.h"

#include <QChar>
#include <QString>
#include <cstdint>

namespace plv {

struct GameState;

// Judges by the rules of chess a click that the stored line judges a miss, so that a move
// as good as the stored one is not counted against the user. Only a line that ends in mate
// is judged here; the line stays the puzzle's answer.
//
// The click means every legal move of white's piece on that square and every legal move
// onto it. When one of them mates at once, the click mates; otherwise, when one forces mate
// in no more of white's moves than the stored line still needs from this position, it also
// wins. The search tries checks first and stops at a node budget (about 50 ms); a search
// that cannot tell in that budget leaves the click a miss.
class FairJudge
{
public:
    enum class Verdict
    {
        Miss,     // no move the click can mean is as good: judged by the stored line
        MatesNow, // `move` mates at once
        AlsoWins, // `move` forces mate no slower than the stored line
    };

    struct Judgement
    {
        Verdict verdict = Verdict::Miss;
        // The move found, as the board plays it, and the piece a pawn becomes on the last
        // rank ("q", "r", "b" or "k"; "q" when it does not promote).
        MoveEntry move;
        QChar promotedTo = u'q';
        // The move in coordinate notation ("d5f3", "e7e8n"), for the history.
        QString notation;
        // A Miss because the node budget ran out before any move was seen to win.
        bool undecided = false;
    };

    // Judges a click on `square` in the position on the board, white to move, against the
    // line from the entry after `moveNumber` on. Miss when the line does not end in mate,
    // when the position is none a game can reach, and when the search ran out of nodes.
    static Judgement judge(const GameState &state, GridSquare square);
    // The same with another node budget (tests and benchmarks).
    static Judgement judge(const GameState &state, GridSquare square, std::uint64_t nodeBudget);
};

} // namespace plv
