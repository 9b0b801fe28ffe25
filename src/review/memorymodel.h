// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <array>
#include <cmath>
#include <type_traits>

namespace plv {

// FSRS-6's memory model: how a puzzle's stability (days until the chance of recall falls to
// 90 %) and difficulty (1..10) change with each review, and the forgetting curve between
// reviews. Written over a number type so that the schedule runs it on doubles and the
// parameter fit on numbers that carry their gradient (`Dual`).
//
// Every step is done as ts-fsrs 6.0.1 does it, down to the order of the operations and the
// rounding of its results to eight decimals, so that a schedule computed here agrees with
// one computed there.
namespace fsrs {

constexpr int ParameterCount = 21;
using Parameters = std::array<double, ParameterCount>;

// FSRS-6's published defaults.
constexpr Parameters DefaultParameters = {0.212,  1.2931, 2.3065, 8.2956, 6.4133, 0.8334, 3.0194,
                                          0.001,  1.8722, 0.1666, 0.796,  1.4835, 0.0614, 0.2629,
                                          1.6483, 0.6014, 1.8729, 0.5425, 0.0912, 0.0658, 0.1542};

// The range each parameter may take, for the fit.
constexpr std::array<std::array<double, 2>, ParameterCount> ParameterBounds = {{
    {0.001, 100},  {0.001, 100},  {0.001, 100}, {0.001, 100}, {1, 10},      {0.001, 4},
    {0.001, 4},    {0.001, 0.75}, {0, 4.5},     {0, 0.8},     {0.001, 3.5}, {0.001, 5},
    {0.001, 0.25}, {0.001, 0.9},  {0, 4},       {0, 1},       {1, 6},       {0, 2},
    {0, 2},        {0.01, 0.8},   {0.1, 0.8},
}};

constexpr double LeastStability = 0.001;
constexpr double MostStability = 36500;

enum class Grade
{
    Again = 1,
    Hard = 2,
    Good = 3,
    Easy = 4,
};

// JavaScript's Math.round: to the nearest integer, halves upwards.
inline double roundHalfUp(double x)
{
    const double whole = std::floor(x);
    return x - whole >= 0.5 ? whole + 1.0 : whole;
}

} // namespace fsrs

template<typename Number> class MemoryModel
{
public:
    struct State
    {
        Number stability;
        Number difficulty;
    };

    // Same-day reviews change the stability by the short-term formula (as with ts-fsrs's
    // enable_short_term).
    explicit MemoryModel(const std::array<Number, fsrs::ParameterCount> &weights)
        : m_w(weights), m_decay(-weights[20])
    {
        using std::exp;
        using std::log;
        m_factor = roundTo(exp(1.0 / m_decay * std::log(0.9)) - 1.0);
    }

    const Number &weight(int index) const { return m_w[size_t(index)]; }
    const Number &decay() const { return m_decay; }
    const Number &factor() const { return m_factor; }

    // The chance of recall `elapsedDays` after a review that left `stability`.
    Number forgettingCurve(double elapsedDays, const Number &stability) const
    {
        using std::pow;
        return roundTo(pow(1.0 + m_factor * elapsedDays / stability, m_decay));
    }

    // The state after a puzzle's first review.
    State first(fsrs::Grade grade) const
    {
        const int g = int(grade);
        return {clamp(m_w[size_t(g - 1)], fsrs::LeastStability, fsrs::MostStability),
                clamp(initialDifficulty(g), 1.0, 10.0)};
    }

    // The state after a review `elapsedDays` (calendar days) after the last one, given the
    // chance of recall the forgetting curve gave it.
    State next(const State &state, double elapsedDays, fsrs::Grade grade,
               const Number &recall) const
    {
        using std::exp;
        const int g = int(grade);
        const Number &s = state.stability;
        const Number &d = state.difficulty;
        Number stability;
        if (elapsedDays == 0) {
            stability = shortTermStability(s, g);
        } else if (grade == fsrs::Grade::Again) {
            const Number afterFail = forgetStability(d, s, recall);
            const Number least = s / exp(m_w[17] * m_w[18]);
            stability = clamp(roundTo(least), Number(fsrs::LeastStability), afterFail);
        } else {
            stability = recallStability(d, s, recall, g);
        }
        return {stability, nextDifficulty(d, g)};
    }

    static Number roundTo(const Number &x)
    {
        if constexpr (std::is_floating_point_v<Number>)
            return fsrs::roundHalfUp(x * 1e8) / 1e8;
        else
            return x.withValue(fsrs::roundHalfUp(x.value() * 1e8) / 1e8);
    }

private:
    // JavaScript's Math.min(Math.max(x, low), high), which the reference uses throughout.
    static Number clamp(const Number &x, const Number &low, const Number &high)
    {
        const Number &atLeast = x < low ? low : x;
        return high < atLeast ? high : atLeast;
    }

    Number initialDifficulty(int g) const
    {
        using std::exp;
        return roundTo(m_w[4] - exp(double(g - 1) * m_w[5]) + 1.0);
    }

    Number nextDifficulty(const Number &d, int g) const
    {
        const Number change = -m_w[6] * double(g - 3);
        // Changes slow down as the difficulty nears 10.
        const Number damped = roundTo(change * (10.0 - d) / 9.0);
        const Number next = d + damped;
        const Number reverted = roundTo(m_w[7] * initialDifficulty(4) + (1.0 - m_w[7]) * next);
        return clamp(reverted, 1.0, 10.0);
    }

    Number recallStability(const Number &d, const Number &s, const Number &r, int g) const
    {
        using std::exp;
        using std::pow;
        const Number hardPenalty = g == int(fsrs::Grade::Hard) ? m_w[15] : Number(1.0);
        const Number easyBonus = g == int(fsrs::Grade::Easy) ? m_w[16] : Number(1.0);
        return roundTo(
            clamp(s * (1.0 + exp(m_w[8]) * (11.0 - d) * pow(s, -m_w[9]) *
                                 (exp((1.0 - r) * m_w[10]) - 1.0) * hardPenalty * easyBonus),
                  fsrs::LeastStability, fsrs::MostStability));
    }

    Number forgetStability(const Number &d, const Number &s, const Number &r) const
    {
        using std::exp;
        using std::pow;
        return roundTo(clamp(m_w[11] * pow(d, -m_w[12]) * (pow(s + 1.0, m_w[13]) - 1.0) *
                                 exp((1.0 - r) * m_w[14]),
                             fsrs::LeastStability, fsrs::MostStability));
    }

    Number shortTermStability(const Number &s, int g) const
    {
        using std::exp;
        using std::pow;
        const Number increase = pow(s, -m_w[19]) * exp(m_w[17] * (double(g - 3) + m_w[18]));
        // A passed review on the same day never lowers the stability.
        const Number kept = g >= int(fsrs::Grade::Hard) && increase < 1.0 ? Number(1.0) : increase;
        return roundTo(clamp(s * kept, fsrs::LeastStability, fsrs::MostStability));
    }

    std::array<Number, fsrs::ParameterCount> m_w;
    Number m_decay;
    Number m_factor;
};

} // namespace plv
