// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "chess/position.h"

#include <QList>
#include <QString>

namespace plv::chess {

// One thing that keeps a position from being one a game of chess can reach.
struct PositionProblem
{
    int square = -1;      // where it stands, or -1 when it concerns the whole position
    QString text;         // in chess words: "white has a second king on e1"
    bool playable = true; // false when no legal move can be judged from the position
};

// What is wrong with `position` as a puzzle: each side has one king, no pawn stands on the
// first or last rank, no side has more pieces than a game can give it, and the side not to
// move is not in check. White's problems come before black's, each side's in the order of
// their squares, and the check last (it is only looked at when every earlier problem is
// playable). Empty for a sound position.
QList<PositionProblem> positionProblems(const Position &position);

} // namespace plv::chess
