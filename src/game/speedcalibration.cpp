// SPDX-License-Identifier: GPL-3.0-or-later
#include "game/speedcalibration.h"

#include <algorithm>
#include <cmath>
#include <map>

namespace plv {

namespace {

constexpr double Threshold = 0.5;
constexpr double FirstPause = 0.0001;
constexpr double StepSeconds = 0.0005;
// Past this the search stops at the lowest step known to reach the threshold: each further
// move near the threshold costs another half second.
constexpr double BudgetSeconds = 1.4;
// Used only to aim the second test move (the test move shows 16 frames, each followed by
// one pause); the answer comes from what the moves measure.
constexpr double GuessedPausesPerMove = 16.0;

// The step-by-step search compared the seconds in single precision; a move that takes a
// hair under half a second in double precision may still count.
bool reachesThreshold(double seconds)
{
    return float(seconds) >= float(Threshold);
}

} // namespace

float SpeedCalibration::pauseAtStep(int step)
{
    // Worked out from the step, not summed step by step in single precision: the sum
    // drifts off the ladder (step 61 became 0.030599976), and the Options dialog and the
    // settings file then show the drift instead of the step's own short decimal.
    return float(FirstPause + step * StepSeconds);
}

std::optional<float> SpeedCalibration::find(const std::function<double(float pause)> &timeTestMove)
{
    std::map<int, double> seconds; // step -> how long its test move took
    double spent = 0.0;
    int moves = 0;
    int below = -1;              // the highest step seen short of the threshold
    int reaching = LastStep + 1; // the lowest step seen to reach it
    const auto measure = [&](int step) {
        const double took = timeTestMove(pauseAtStep(step));
        ++moves;
        spent += took;
        seconds[step] = took;
        if (reachesThreshold(took))
            reaching = std::min(reaching, step);
        else
            below = std::max(below, step);
    };

    measure(0);
    if (reaching == 0)
        return pauseAtStep(0);
    // The second move aims halfway between the first one's time and the threshold: far
    // enough from the first for a slope, short enough not to cost a whole extra second.
    const double halfway = (Threshold - seconds[0]) / 2.0 / GuessedPausesPerMove / StepSeconds;
    measure(int(std::clamp(std::round(halfway), 1.0, double(LastStep))));

    while (reaching - below > 1 && moves < MaxTestMoves) {
        const bool bracketed = reaching <= LastStep;
        if (bracketed && spent >= BudgetSeconds)
            break;
        // A line through the nearest steps on either side of the threshold; while none has
        // reached it, through the first and the highest step, whose distance evens out the
        // small stairs that waits ending on timer ticks make.
        const int low = bracketed ? below : 0;
        const int high = bracketed ? reaching : below;
        const double slope = (seconds[high] - seconds[low]) / double(high - low);
        if (slope <= 0.0)
            return std::nullopt; // a longer pause made the move no longer
        const double next = std::ceil(low + (Threshold - seconds[low]) / slope - 1e-9);
        if (!bracketed && next > LastStep)
            return std::nullopt;
        measure(int(std::clamp(next, double(below + 1), double(reaching - 1))));
    }
    if (reaching > LastStep)
        return std::nullopt;
    return pauseAtStep(reaching);
}

} // namespace plv
