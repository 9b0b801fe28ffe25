// SPDX-License-Identifier: GPL-3.0-or-later
#include "review/parameterfit.h"

#include "review/dual.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace plv {

namespace {

using fsrs::ParameterCount;
using Gradient = Dual<ParameterCount>;

// Adam's settings; a rate a little under what FSRS's own optimiser uses, since every step
// here sees all reviews at once.
constexpr int Steps = 200;
constexpr double LearningRate = 0.03;
constexpr double Beta1 = 0.9;
constexpr double Beta2 = 0.999;
constexpr double Epsilon = 1e-8;
constexpr double Margin = 1e-6;

fsrs::Grade gradeOf(bool pass)
{
    return pass ? fsrs::Grade::Good : fsrs::Grade::Again;
}

// Runs each puzzle's reviews through the model and hands every prediction that a review
// tests (one on a later day than the review before it) to `visit`.
template<typename Number, typename Visit>
void walk(const MemoryModel<Number> &model, const std::vector<ReviewTrace> &traces, Visit visit)
{
    for (const ReviewTrace &trace : traces) {
        if (trace.empty())
            continue;
        auto state = model.first(gradeOf(trace.front().pass));
        for (size_t i = 1; i < trace.size(); ++i) {
            const double elapsed = double(std::max<qint64>(trace[i].day - trace[i - 1].day, 0));
            const Number recall = model.forgettingCurve(elapsed, state.stability);
            if (elapsed > 0)
                visit(recall, trace[i].pass);
            state = model.next(state, elapsed, gradeOf(trace[i].pass), recall);
        }
    }
}

// The mean log loss of `parameters` with its gradient.
Gradient lossWithGradient(const fsrs::Parameters &parameters,
                          const std::vector<ReviewTrace> &traces)
{
    std::array<Gradient, ParameterCount> weights;
    for (int i = 0; i < ParameterCount; ++i)
        weights[size_t(i)] = Gradient::variable(parameters[size_t(i)], i);
    const MemoryModel<Gradient> model(weights);
    Gradient sum(0.0);
    int count = 0;
    walk(model, traces, [&](const Gradient &recall, bool pass) {
        const Gradient p = recall < Margin         ? Gradient(Margin)
                           : recall > 1.0 - Margin ? Gradient(1.0 - Margin)
                                                   : recall;
        sum = sum - (pass ? log(p) : log(1.0 - p));
        ++count;
    });
    return count == 0 ? Gradient(0.0) : sum / double(count);
}

} // namespace

std::vector<RecallPrediction> ParameterFit::predictions(const std::vector<ReviewTrace> &traces,
                                                        const fsrs::Parameters &parameters)
{
    std::vector<RecallPrediction> result;
    walk(MemoryModel<double>(parameters), traces, [&](double recall, bool pass) {
        result.push_back({recall, pass});
    });
    return result;
}

ParameterFit::Result ParameterFit::fit(const std::vector<ReviewTrace> &traces,
                                       const std::function<bool()> &cancelled)
{
    Result result;
    const ReviewCalibration defaults(predictions(traces, fsrs::DefaultParameters));
    result.predictions = defaults.count();
    result.defaultLogLoss = defaults.logLoss();
    result.logLoss = result.defaultLogLoss;
    if (result.predictions == 0)
        return result;

    fsrs::Parameters w = fsrs::DefaultParameters;
    std::array<double, ParameterCount> mean{};
    std::array<double, ParameterCount> variance{};
    for (int step = 1; step <= Steps; ++step) {
        if (cancelled && cancelled()) {
            result.cancelled = true;
            break;
        }
        const Gradient loss = lossWithGradient(w, traces);
        // The loss belongs to the parameters before this step's move.
        if (loss.value() < result.logLoss) {
            result.logLoss = loss.value();
            result.parameters = w;
        }
        // The rate falls off along half a cosine, so that the last steps settle.
        const double rate =
            LearningRate * 0.5 * (1.0 + std::cos(std::numbers::pi * (step - 1) / Steps));
        for (size_t i = 0; i < size_t(ParameterCount); ++i) {
            const double g = loss.derivative(int(i));
            mean[i] = Beta1 * mean[i] + (1.0 - Beta1) * g;
            variance[i] = Beta2 * variance[i] + (1.0 - Beta2) * g * g;
            const double meanHat = mean[i] / (1.0 - std::pow(Beta1, step));
            const double varianceHat = variance[i] / (1.0 - std::pow(Beta2, step));
            w[i] -= rate * meanHat / (std::sqrt(varianceHat) + Epsilon);
            w[i] = std::clamp(w[i], fsrs::ParameterBounds[i][0], fsrs::ParameterBounds[i][1]);
        }
    }
    if (!result.cancelled) {
        const double last = ReviewCalibration(predictions(traces, w)).logLoss();
        if (last < result.logLoss) {
            result.logLoss = last;
            result.parameters = w;
        }
    }
    return result;
}

} // namespace plv
