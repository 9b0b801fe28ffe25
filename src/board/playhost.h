// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

namespace plv {

// The scoring steps that playing a puzzle triggers; the game implements them.
class PlayHost
{
public:
    virtual ~PlayHost() = default;

    // Refreshes the status row and shows the status word of the last written score.
    virtual void showStatus() = 0;
    // Counts a wrong attempt.
    virtual void countMiss() = 0;
    // Records the current puzzle as missed, in the book file at once.
    virtual void recordMiss() = 0;
    // A click was judged right; called before its move is played. `endsLine`: no black reply
    // follows it, so the puzzle ends with this move.
    virtual void recordHit(bool endsLine) = 0;
    // Shows the number of hits after a right move.
    virtual void showHits() = 0;
};

} // namespace plv
