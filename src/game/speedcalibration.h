// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <functional>
#include <optional>

namespace plv {

// The search behind the speed calibration. The animation pause is looked for on a ladder
// of steps: step 0 is 0.0001 s and every step adds 0.0005 s, up to step 1000. The
// calibrated pause is the lowest step whose test move takes at least half a second.
// Climbing the ladder one test move at a time takes 15-20 s on a usual machine; this
// search times a few moves, fits a line through them and closes in on that same step.
class SpeedCalibration
{
public:
    static constexpr int LastStep = 1000;

    // The pause of `step` (0..LastStep): the float nearest to 0.0001 + step * 0.0005, so
    // that its shortest text is that decimal ("0.0306" for step 61).
    static float pauseAtStep(int step);

    // `timeTestMove(pause)` makes one test move with that pause and returns the seconds
    // it took. Returns the lowest step's pause whose test move took half a second or
    // more, or nothing when no step up to LastStep can reach it (a clock that does not
    // move, for instance).
    //
    // Assumes that a test move takes longer with a longer pause. It makes at most
    // MaxTestMoves moves; once 1.4 s have been spent it settles for the lowest
    // step seen to reach half a second, so a machine whose timings jump about does not
    // keep the user waiting.
    static std::optional<float> find(const std::function<double(float pause)> &timeTestMove);

    static constexpr int MaxTestMoves = 12;
};

} // namespace plv
