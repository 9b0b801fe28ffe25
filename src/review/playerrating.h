// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>

namespace plv {

// The puzzle ratings, from `low` to `high`, both included.
struct RatingBand
{
    int low = 0;
    int high = 0;
};

// The user's own Glicko-2 rating, kept against the ratings of the puzzles played. Each
// rated attempt is one game against the puzzle in a rating period of its own; the puzzle's
// rating does not move. It agrees with the npm package glicko2 1.2.2 set up with τ 0.5,
// 1500, RD 350 and volatility 0.06, called once per game.
struct PlayerRating
{
    static constexpr double Tau = 0.5;
    static constexpr double DefaultSuccess = 0.85;
    static constexpr double LeastSuccess = 0.70;
    static constexpr double MostSuccess = 0.95;
    static constexpr int BandHalfWidth = 150;
    // What the deviation of a puzzle's rating usually is, for choosing puzzles whose own
    // deviation is not known yet.
    static constexpr double TypicalPuzzleDeviation = 80.0;

    double rating = 1500.0;
    double deviation = 350.0;
    double volatility = 0.06;

    // The rating after one game against a puzzle rated `puzzleRating` with deviation
    // `puzzleDeviation` (more than 0), won when the puzzle was solved.
    PlayerRating afterGame(double puzzleRating, double puzzleDeviation, bool won) const;

    // The chance of solving a puzzle rated `puzzleRating`, with the uncertainty of both
    // ratings taken into account.
    double expectedSuccess(double puzzleRating,
                           double puzzleDeviation = TypicalPuzzleDeviation) const;

    // The puzzle rating at which the expected success is `success` (held to
    // LeastSuccess..MostSuccess), ± BandHalfWidth.
    RatingBand band(double success = DefaultSuccess,
                    double puzzleDeviation = TypicalPuzzleDeviation) const;

    // The success target of the setting "success" from its text: a share ("0.85") or a
    // percentage ("85", "85 %"); DefaultSuccess for an empty text. A text that is no number
    // gives DefaultSuccess, one outside LeastSuccess..MostSuccess the nearest end; either
    // way `problem` says what was wrong and what is used.
    static double successTarget(const QString &text, QString *problem = nullptr);
};

} // namespace plv
