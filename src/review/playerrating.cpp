// SPDX-License-Identifier: GPL-3.0-or-later
#include "review/playerrating.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace plv {

namespace {

// Glicko-2 works on its own scale: μ = (r - 1500) / 173.7178, φ = RD / 173.7178.
constexpr double Scale = 173.7178;
// A rating of 1500 sits at μ 0; one of 1673.7178 sits at μ 1.
constexpr double Centre = 1500.0;
// Where the volatility's iteration stops, as in the reference.
constexpr double Epsilon = 0.0000001;

// The weight of a game against an opponent of deviation φ: 1 at φ 0, falling as φ grows, so that
// an uncertain puzzle moves the rating less.
double g(double phi)
{
    return 1.0 / std::sqrt(1.0 + 3.0 * std::pow(phi, 2) / std::pow(std::numbers::pi, 2));
}

// The logistic chance of winning; equal μ gives 0.5 whatever the deviation.
double expected(double mu, double opponentMu, double opponentPhi)
{
    return 1.0 / (1.0 + std::exp(-1.0 * g(opponentPhi) * (mu - opponentMu)));
}

// The new volatility by the Illinois method of Glickman's step 5.
double newVolatility(double sigma, double phi, double v, double delta)
{
    constexpr double Tau = PlayerRating::Tau;
    // The search runs over x = ln σ², starting from the current volatility; f is the function
    // whose root is the new x.
    double a = std::log(std::pow(sigma, 2));
    const double alpha = a;
    const auto f = [&](double x) {
        return std::exp(x) * (std::pow(delta, 2) - std::pow(phi, 2) - v - std::exp(x)) /
                   (2 * std::pow(std::pow(phi, 2) + v + std::exp(x), 2)) -
               (x - alpha) / std::pow(Tau, 2);
    };
    double b = 0.0;
    // Bracketing the root: when the surprise δ² exceeds φ² + v the upper end comes straight from
    // it; otherwise b steps down by τ until f is no longer negative.
    if (std::pow(delta, 2) > std::pow(phi, 2) + v) {
        b = std::log(std::pow(delta, 2) - std::pow(phi, 2) - v);
    } else {
        int k = 1;
        while (f(a - k * Tau) < 0)
            k = k + 1;
        b = a - k * Tau;
    }
    double fa = f(a);
    double fb = f(b);
    // Regula falsi, with f(a) halved whenever the new point stays on the same side, so that one
    // end cannot stall the iteration.
    while (std::abs(b - a) > Epsilon) {
        const double c = a + (a - b) * fa / (fb - fa);
        const double fc = f(c);
        if (fc * fb <= 0) {
            a = b;
            fa = fb;
        } else {
            fa = fa / 2;
        }
        b = c;
        fb = fc;
    }
    // a holds ln σ'², so exp(a/2) is σ'.
    return std::exp(a / 2);
}

} // namespace

PlayerRating PlayerRating::afterGame(double puzzleRating, double puzzleDeviation, bool won) const
{
    const double mu = (rating - Centre) / Scale;
    const double phi = deviation / Scale;
    const double opponentMu = (puzzleRating - Centre) / Scale;
    const double opponentPhi = puzzleDeviation / Scale;
    const double score = won ? 1.0 : 0.0;

    const double e = expected(mu, opponentMu, opponentPhi);
    // The estimated variance of the rating from this single game.
    const double v = 1.0 / (std::pow(g(opponentPhi), 2) * e * (1 - e));
    const double delta = v * (g(opponentPhi) * (score - e));
    const double sigma = newVolatility(volatility, phi, v, delta);
    // The deviation grows by the new volatility before the game's information shrinks it again.
    const double phiBefore = std::sqrt(std::pow(phi, 2) + std::pow(sigma, 2));
    const double phiAfter = 1.0 / std::sqrt(1.0 / std::pow(phiBefore, 2) + 1.0 / v);
    // A win at an expected 0.5 raises μ; a win that was nearly certain raises it little.
    const double muAfter = mu + std::pow(phiAfter, 2) * (g(opponentPhi) * (score - e));
    return {muAfter * Scale + Centre, phiAfter * Scale, sigma};
}

double PlayerRating::expectedSuccess(double puzzleRating, double puzzleDeviation) const
{
    // Both deviations are merged into one φ: 350 and 80 give about 359.
    const double phi = std::hypot(deviation, puzzleDeviation) / Scale;
    return expected((rating - Centre) / Scale, (puzzleRating - Centre) / Scale, phi);
}

RatingBand PlayerRating::band(double success, double puzzleDeviation) const
{
    const double p = std::clamp(success, LeastSuccess, MostSuccess);
    // expectedSuccess solved for the puzzle's rating.
    const double phi = std::hypot(deviation, puzzleDeviation) / Scale;
    // At rating 1500 with deviations 350 and 80, p 0.85 gives a centre about 457 below, so the
    // band is 893 to 1193; p 0.5 centres it on the player's own rating.
    const double centre = rating - Scale * std::log(p / (1.0 - p)) / g(phi);
    const int middle = int(std::lround(centre));
    return {middle - BandHalfWidth, middle + BandHalfWidth};
}

double PlayerRating::successTarget(const QString &text, QString *problem)
{
    const auto percent = [](double share) { return QString::number(std::lround(share * 100)); };
    QString number = text.trimmed();
    if (number.isEmpty())
        return DefaultSuccess;
    // A trailing "%" forces the number to be read as a percentage.
    const bool percentSign = number.endsWith(u'%');
    if (percentSign)
        number.chop(1);
    bool ok = false;
    double success = number.trimmed().toDouble(&ok);
    if (!ok || !std::isfinite(success)) {
        if (problem)
            *problem = QStringLiteral("The setting \"success\" is \"%1\", which is no share of "
                                      "puzzles solved; %2 % is used.")
                           .arg(text, percent(DefaultSuccess));
        return DefaultSuccess;
    }
    // A number above 1 is taken as a percentage: "85" gives 0.85, while "1" stays 1.0 and is then
    // held to 0.95.
    if (percentSign || success > 1.0)
        success /= 100.0;
    const double held = std::clamp(success, LeastSuccess, MostSuccess);
    // `problem` is only written when something was wrong, and is left as it was otherwise.
    if (held != success && problem)
        *problem = QStringLiteral("The setting \"success\" is \"%1\", outside %2 to %3 %; %4 % "
                                  "is used.")
                       .arg(text, percent(LeastSuccess), percent(MostSuccess), percent(held));
    return held;
}

} // namespace plv
