// SPDX-License-Identifier: GPL-3.0-or-later
// The move generator's speed: perft 5 of the start position against Stockfish's own
// "go perft 5" in the same run (scripts/install-deps.sh bench installs it). Both are timed
// on the wall clock from the request to the count, Stockfish without its start-up.
#include "chess/perft.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QProcess>
#include <QStandardPaths>
#include <benchmark/benchmark.h>
#include <cstdio>
#include <map>
#include <string>

namespace {

constexpr int Depth = 5;
// Perft 5 of the start position is 4,865,609; any other count marks the run as an error instead of
// timing a wrong generator.
constexpr std::uint64_t StartNodes = 4865609;

void BM_PerftStart(benchmark::State &bench)
{
    const plv::chess::Position start = plv::chess::Position::startPosition();
    for (auto _ : bench) {
        if (plv::chess::perft(start, Depth) != StartNodes)
            bench.SkipWithError("wrong node count");
    }
}
// The options form the run's name ("BM_PerftStart/min_time:2.000/real_time"), which main looks up;
// changing them without changing main stops the ratio from printing.
BENCHMARK(BM_PerftStart)->Unit(benchmark::kMillisecond)->UseRealTime()->MinTime(2.0);

// Waits for a line of Stockfish's that starts with `prefix`.
bool awaitLine(QProcess &engine, const QByteArray &prefix)
{
    // Reads every complete line already buffered, dropping lines without the prefix, then waits up
    // to 60 s for more. It returns false on that timeout or when the engine exits.
    for (;;) {
        while (engine.canReadLine()) {
            if (engine.readLine().startsWith(prefix))
                return true;
        }
        if (!engine.waitForReadyRead(60000))
            return false;
    }
}

void BM_StockfishPerftStart(benchmark::State &bench)
{
    // Debian installs the engine among the games, which not every PATH holds.
    QString program = QStandardPaths::findExecutable(QStringLiteral("stockfish"));
    if (program.isEmpty())
        program = QStandardPaths::findExecutable(QStringLiteral("stockfish"),
                                                 {QStringLiteral("/usr/games")});
    QProcess engine;
    engine.start(program, {});
    // The engine is started even when no program was found; the failed start is then caught here
    // together with the empty path.
    if (program.isEmpty() || !engine.waitForStarted()) {
        bench.SkipWithError("stockfish is not installed (scripts/install-deps.sh bench)");
        return;
    }
    engine.write("uci\n");
    if (!awaitLine(engine, "uciok")) {
        bench.SkipWithError("stockfish does not answer");
        return;
    }
    // The position is set once, and every "go perft" below reuses it.
    engine.write("position startpos\n");
    for (auto _ : bench) {
        QElapsedTimer timer;
        // The timer starts before the request is written, and the engine was started and answered
        // "uci" before the loop, so only the perft itself is timed.
        timer.start();
        engine.write(QByteArray("go perft ") + QByteArray::number(Depth) + '\n');
        if (!awaitLine(engine, "Nodes searched")) {
            bench.SkipWithError("stockfish gave no count");
            break;
        }
        // With UseManualTime this time, not the loop's, is what the benchmark reports.
        bench.SetIterationTime(double(timer.nsecsElapsed()) / 1e9);
    }
    engine.write("quit\n");
    engine.waitForFinished();
}
BENCHMARK(BM_StockfishPerftStart)->Unit(benchmark::kMillisecond)->UseManualTime()->MinTime(2.0);

class RecordingReporter : public benchmark::ConsoleReporter
{
public:
    void ReportRuns(const std::vector<Run> &runs) override
    {
        for (const Run &run : runs) {
            // Only iteration runs without error are recorded, so aggregates and skipped runs never
            // enter the ratio. Both benchmarks use milliseconds, so the units cancel.
            if (run.run_type == Run::RT_Iteration && !run.error_occurred)
                realTime[run.benchmark_name()] = run.GetAdjustedRealTime();
        }
        ConsoleReporter::ReportRuns(runs);
    }

    std::map<std::string, double> realTime;
};

} // namespace

int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    RecordingReporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    const auto &t = reporter.realTime;
    const auto ours = t.find("BM_PerftStart/min_time:2.000/real_time");
    const auto theirs = t.find("BM_StockfishPerftStart/min_time:2.000/manual_time");
    // The ratio is printed only when both benchmarks ran without error.
    if (ours != t.end() && theirs != t.end())
        std::printf("perft %d of the start position / Stockfish's: %.2f (target at most 10)\n",
                    Depth, ours->second / theirs->second);
    benchmark::Shutdown();
    return 0;
}
