// SPDX-License-Identifier: GPL-3.0-or-later
// The rating against traces made with the npm package glicko2 1.2.2 (tools/review-vectors),
// and against simulated solvers of known strength.
#include "review/playerrating.h"
#include "reviewvectors.h"

#include <cmath>
#include <gtest/gtest.h>
#include <random>

namespace {

TEST(PlayerRating, AgreesWithTheReference)
{
    for (const char *name : {"rating-streaks", "rating-random-1000"}) {
        const auto input = test::vectorRows(QLatin1String(name) + u".csv");
        const auto expected = test::vectorRows(QLatin1String(name) + u".expected.csv");
        ASSERT_EQ(input.size(), expected.size());
        ASSERT_FALSE(input.isEmpty());
        plv::PlayerRating rating;
        for (qsizetype i = 0; i < input.size(); ++i) {
            SCOPED_TRACE(
                qPrintable(QStringLiteral("%1 line %2").arg(QLatin1String(name)).arg(i + 1)));
            rating = rating.afterGame(input[i][0].toDouble(), input[i][1].toDouble(),
                                      input[i][2] == u"win");
            ASSERT_NEAR(rating.rating, expected[i][0].toDouble(), 1e-6);
            ASSERT_NEAR(rating.deviation, expected[i][1].toDouble(), 1e-6);
            ASSERT_NEAR(rating.volatility, expected[i][2].toDouble(), 1e-6);
        }
    }
}

// A solver who solves a puzzle rated R with the Elo chance 1 / (1 + 10^((R - strength) / 400)).
class Solver
{
public:
    Solver(double strength, std::uint64_t seed) : m_strength(strength), m_random(seed) {}

    bool solves(double puzzleRating)
    {
        return uniform() < 1.0 / (1.0 + std::pow(10.0, (puzzleRating - m_strength) / 400.0));
    }
    // A puzzle rating drawn evenly from the band.
    double puzzleIn(const plv::RatingBand &band)
    {
        return band.low + uniform() * (band.high - band.low);
    }

private:
    double uniform() { return double(m_random() >> 11) * 0x1.0p-53; }

    double m_strength;
    std::mt19937_64 m_random;
};

constexpr double PuzzleDeviation = 80.0;

// Plays `attempts` puzzles dealt from the rating's band; returns the share solved.
double play(Solver &solver, plv::PlayerRating &rating, int attempts, double success)
{
    int solved = 0;
    for (int i = 0; i < attempts; ++i) {
        const double puzzle = solver.puzzleIn(rating.band(success, PuzzleDeviation));
        const bool won = solver.solves(puzzle);
        solved += won;
        rating = rating.afterGame(puzzle, PuzzleDeviation, won);
    }
    return double(solved) / attempts;
}

// One run's estimate wanders by about its own deviation (some 60 to 70 points once settled,
// with one game per rating period), so the strength is judged over twenty solvers: their
// mean estimate within 50 points, each one's deviation below 80 and their errors no wider
// than those deviations claim.
TEST(PlayerRating, FindsTheStrengthOfASimulatedSolverIn200Attempts)
{
    for (const double strength : {1000.0, 1500.0, 2000.0}) {
        SCOPED_TRACE(strength);
        constexpr int Solvers = 20;
        double sum = 0.0;
        double squares = 0.0;
        for (int seed = 1; seed <= Solvers; ++seed) {
            Solver solver(strength, std::uint64_t(seed) * 1000 + std::uint64_t(strength));
            plv::PlayerRating rating;
            play(solver, rating, 200, plv::PlayerRating::DefaultSuccess);
            EXPECT_LT(rating.deviation, 80.0);
            sum += rating.rating - strength;
            squares += std::pow(rating.rating - strength, 2);
        }
        EXPECT_NEAR(sum / Solvers, 0.0, 50.0);
        EXPECT_LT(std::sqrt(squares / Solvers), 80.0);
    }
}

TEST(PlayerRating, DealingAtTheBandGivesTheSuccessAskedFor)
{
    const struct
    {
        double strength;
        double success;
    } cases[] = {{1000, 0.85}, {1500, 0.85}, {2000, 0.85}, {1500, 0.70}, {1800, 0.95}};
    for (const auto &c : cases) {
        SCOPED_TRACE(testing::Message() << c.strength << " at " << c.success);
        Solver solver(c.strength, 85);
        plv::PlayerRating rating; // from scratch: the first attempts count too
        EXPECT_NEAR(play(solver, rating, 500, c.success), c.success, 0.05);
    }
}

TEST(PlayerRating, BandIsCentredWhereTheExpectedSuccessIsAskedFor)
{
    const plv::PlayerRating rating{1600.0, 60.0, 0.06};
    for (const double success : {0.70, 0.85, 0.95}) {
        const plv::RatingBand band = rating.band(success, 75.0);
        EXPECT_EQ(band.high - band.low, 300);
        EXPECT_NEAR(rating.expectedSuccess((band.low + band.high) / 2.0, 75.0), success, 0.002);
    }
    // Outside the setting's range the nearest end is used.
    EXPECT_EQ(rating.band(0.99).low, rating.band(0.95).low);
    EXPECT_EQ(rating.band(0.2).low, rating.band(0.70).low);
}

// The setting's text: a share or a percentage, held to 70 to 95 % with a message that says
// what was read and what is used.
TEST(PlayerRating, SuccessTargetFromTheSetting)
{
    const struct
    {
        const char *text;
        double success;
        const char *problem; // empty: none
    } cases[] = {
        {"", 0.85, ""},
        {"0.8", 0.80, ""},
        {"80", 0.80, ""},
        {" 90 % ", 0.90, ""},
        {"0.5", 0.70, "The setting \"success\" is \"0.5\", outside 70 to 95 %; 70 % is used."},
        {"99", 0.95, "The setting \"success\" is \"99\", outside 70 to 95 %; 95 % is used."},
        {"1", 0.95, "The setting \"success\" is \"1\", outside 70 to 95 %; 95 % is used."},
        {"most", 0.85,
         "The setting \"success\" is \"most\", which is no share of puzzles solved; 85 % is "
         "used."},
        {"nan", 0.85,
         "The setting \"success\" is \"nan\", which is no share of puzzles solved; 85 % is "
         "used."},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.text);
        QString problem;
        EXPECT_DOUBLE_EQ(plv::PlayerRating::successTarget(QString::fromUtf8(c.text), &problem),
                         c.success);
        EXPECT_EQ(problem.toStdString(), c.problem);
    }
}

} // namespace
