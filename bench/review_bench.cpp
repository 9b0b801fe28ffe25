// SPDX-License-Identifier: GPL-3.0-or-later
// The review schedule's and the rating's costs, each printed against what it must stay
// under and a floor measured in the same run: what they add to a judged click (median,
// against the same click recorded without them), the due list over a history of a million
// attempts, and the parameter fit over 10,000 reviews.
#include "benchclock.h"
#include "history/practicehistory.h"
#include "history/reviewstore.h"
#include "review/parameterfit.h"

#include <QCoreApplication>
#include <QSqlDatabase>
#include <QSqlQuery>
#include <QTemporaryDir>
#include <QVariant>
#include <algorithm>
#include <benchmark/benchmark.h>
#include <chrono>
#include <cstdio>
#include <map>
#include <random>
#include <string>
#include <vector>

namespace {

using bench::Clock;
using bench::median;
using bench::secondsSince;

std::map<std::string, double> g_results;

// Median seconds of recording a judged click. With `reviewed`, every click ends a line of a
// puzzle not yet reviewed that day, with a rating in the library: each one is a review and
// a rated game, the most a click can cost. Without, the same click has no puzzle key, so
// the schedule and the rating are left out.
double clickMedian(bool reviewed, int clicks)
{
    QTemporaryDir dir;
    QDateTime now(QDate(2026, 3, 10), QTime(9, 0));
    plv::PracticeHistory history(dir.path(), [](const QString &text) {
        std::fprintf(stderr, "history: %s\n", qPrintable(text));
    });
    history.setWallClock([&now] { return now; });
    history.setPuzzleRatings([](quint64 key) -> std::optional<plv::PuzzleRating> {
        return plv::PuzzleRating{1200.0 + double(key % 800), 80.0};
    });
    history.open();
    plv::PracticeAttempt attempt{
        u"pieces1"_qs,
        1,
        1,
        4,
        u"rkbqcbkrpppppppp********************************PPPPPPPPRKBQCBKR"_qs,
        true,
        u"e4"_qs,
        1500,
        0.01,
        u"Standard"_qs};
    attempt.lineEnded = true;
    std::vector<double> times;
    for (int i = 0; i < clicks; ++i) {
        // Puzzles that already have a state (one review the day before), as in steady use.
        attempt.puzzleKey = reviewed ? quint64(1000 + i % 200) : 0;
        now = now.addSecs(i % 200 == 0 ? 86400 : 30);
        attempt.hit = i % 5 != 0;
        const auto start = Clock::now();
        history.attemptJudged(attempt);
        times.push_back(secondsSince(start));
    }
    return median(times);
}

void BM_ClickRecorded(benchmark::State &bench)
{
    for (auto _ : bench)
        g_results["click"] = clickMedian(false, 1000);
    bench.counters["median_ms"] = g_results["click"] * 1000.0;
}
BENCHMARK(BM_ClickRecorded)->Iterations(1)->Unit(benchmark::kMillisecond);

void BM_ClickReviewedAndRated(benchmark::State &bench)
{
    for (auto _ : bench)
        g_results["reviewed click"] = clickMedian(true, 1000);
    bench.counters["median_ms"] = g_results["reviewed click"] * 1000.0;
}
BENCHMARK(BM_ClickReviewedAndRated)->Iterations(1)->Unit(benchmark::kMillisecond);

constexpr int MillionAttempts = 1000000;
constexpr int Puzzles = 50000;

// A million attempts over two years at 50,000 puzzles, each puzzle reviewed: the attempts
// written straight into the table (the running totals' trigger, which the due list does not
// read, is dropped first so that the fill takes seconds, not minutes).
void fillHistory(plv::PracticeHistory &history, const QDate &today)
{
    QSqlDatabase db = history.database();
    QSqlQuery query(db);
    query.exec(u"DROP TRIGGER attempts_totals"_qs);
    db.transaction();
    query.prepare(u"INSERT INTO attempts (at_ms, day, session, book_file, book, puzzle, move,"
                  " position, hit, square, millis, speed, piece_set)"
                  " VALUES (?, ?, 0, 'pieces1', 1, 1, 0, 'p', ?, 'e4', 1000, 0.01, 'Standard')"_qs);
    const QDateTime start(today.addDays(-730), QTime(9, 0));
    for (int i = 0; i < MillionAttempts; ++i) {
        const QDateTime at = start.addSecs(qint64(i) * 63);
        query.addBindValue(at.toMSecsSinceEpoch());
        query.addBindValue(at.date().toString(Qt::ISODate));
        query.addBindValue(i % 4 != 0 ? 1 : 0);
        query.exec();
    }
    std::mt19937_64 random(1);
    query.prepare(u"INSERT INTO review_states VALUES (?, ?, ?, ?, ?, ?, ?)"_qs);
    for (int i = 0; i < Puzzles; ++i) {
        const double stability = 0.5 + double(random() % 20000) / 100.0;
        const qint64 lastDay = today.toJulianDay() - qint64(random() % 400);
        const qint64 dueDay = lastDay + qint64(stability);
        for (const QVariant &value :
             {QVariant(qint64(random())), QVariant(stability), QVariant(5.0),
              QVariant(lastDay * 86400000), QVariant(lastDay), QVariant(dueDay * 86400000),
              QVariant(dueDay)})
            query.addBindValue(value);
        query.exec();
    }
    db.commit();
}

void BM_DueList(benchmark::State &bench)
{
    QTemporaryDir dir;
    const QDate today(2026, 6, 30);
    plv::PracticeHistory history(dir.path(), {});
    history.open();
    fillHistory(history, today);
    std::vector<double> due, bare;
    qsizetype count = 0;
    for (auto _ : bench) {
        auto start = Clock::now();
        count = plv::ReviewStore::dueReviews(history.database(), history.schedule(), today).size();
        due.push_back(secondsSince(start));
        // The floor: reading every puzzle's state once, with nothing worked out.
        start = Clock::now();
        QSqlQuery query(history.database());
        query.setForwardOnly(true);
        query.exec(u"SELECT puzzle_key, stability, last_day, due_day FROM review_states"_qs);
        double sum = 0;
        while (query.next())
            sum += query.value(1).toDouble();
        benchmark::DoNotOptimize(sum);
        bare.push_back(secondsSince(start));
    }
    g_results["due list"] = median(due);
    g_results["state scan"] = median(bare);
    g_results["due count"] = double(count);
    bench.counters["due_ms"] = g_results["due list"] * 1000.0;
    bench.counters["scan_ms"] = g_results["state scan"] * 1000.0;
}
BENCHMARK(BM_DueList)->Iterations(9)->Unit(benchmark::kMillisecond);

// 2,000 puzzles of five reviews each, from a memory a little unlike the defaults.
std::vector<plv::ReviewTrace> tenThousandReviews()
{
    std::mt19937_64 random(10);
    const auto uniform = [&] { return double(random() >> 11) * 0x1.0p-53; };
    plv::fsrs::Parameters truth = plv::fsrs::DefaultParameters;
    truth[8] = 1.4;
    const plv::MemoryModel<double> memory(truth);
    const plv::ReviewSchedule schedule;
    std::vector<plv::ReviewTrace> traces;
    for (int p = 0; p < 2000; ++p) {
        plv::ReviewTrace trace;
        bool pass = uniform() < 0.7;
        auto state = memory.first(pass ? plv::fsrs::Grade::Good : plv::fsrs::Grade::Again);
        qint64 day = qint64(uniform() * 60);
        trace.push_back({day, pass});
        for (int r = 1; r < 5; ++r) {
            const qint64 next =
                day + schedule.intervalDays(state.stability) + qint64(uniform() * 4);
            const double recall = memory.forgettingCurve(double(next - day), state.stability);
            pass = uniform() < recall;
            state = memory.next(state, double(next - day),
                                pass ? plv::fsrs::Grade::Good : plv::fsrs::Grade::Again, recall);
            day = next;
            trace.push_back({day, pass});
        }
        traces.push_back(trace);
    }
    return traces;
}

void BM_Fit(benchmark::State &bench)
{
    const auto traces = tenThousandReviews();
    plv::ParameterFit::Result result;
    for (auto _ : bench) {
        auto start = Clock::now();
        result = plv::ParameterFit::fit(traces);
        g_results["fit"] = secondsSince(start);
        // The floor: predicting every review once with the defaults.
        start = Clock::now();
        benchmark::DoNotOptimize(
            plv::ParameterFit::predictions(traces, plv::fsrs::DefaultParameters));
        g_results["one pass"] = secondsSince(start);
    }
    g_results["fit loss"] = result.logLoss;
    g_results["default loss"] = result.defaultLogLoss;
    bench.counters["fit_s"] = g_results["fit"];
}
BENCHMARK(BM_Fit)->Iterations(1)->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();

    const auto &r = g_results;
    if (r.count("click") && r.count("reviewed click"))
        std::printf("the schedule and the rating add %.3f ms to a judged click (median %.3f ms "
                    "against %.3f ms recorded without them: %.2f times; target at most 1 ms "
                    "added)\n",
                    (r.at("reviewed click") - r.at("click")) * 1000.0,
                    r.at("reviewed click") * 1000.0, r.at("click") * 1000.0,
                    r.at("reviewed click") / r.at("click"));
    if (r.count("due list"))
        std::printf("due list of %d puzzles over %d attempts and %d puzzle states: %.1f ms, %.2f "
                    "of the 100 ms target (a bare read of every state: %.1f ms, ratio %.2f)\n",
                    int(r.at("due count")), MillionAttempts, Puzzles, r.at("due list") * 1000.0,
                    r.at("due list") / 0.1, r.at("state scan") * 1000.0,
                    r.at("due list") / r.at("state scan"));
    if (r.count("fit"))
        std::printf("fit over 10000 reviews: %.2f s, %.2f of the 10 s target (one prediction "
                    "pass: %.1f ms, ratio %.0f); log loss %.4f against %.4f with the defaults\n",
                    r.at("fit"), r.at("fit") / 10.0, r.at("one pass") * 1000.0,
                    r.at("fit") / r.at("one pass"), r.at("fit loss"), r.at("default loss"));
    return 0;
}
