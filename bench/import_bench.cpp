// SPDX-License-Identifier: GPL-3.0-or-later
// The importer on a large Lichess puzzle CSV made here (1 GB unless PLOVERLY_IMPORT_MB says
// otherwise): the whole ploverly-book process against `wc -l` reading the same file in the
// same run, and the importer's peak memory, which must not grow with the input.
#include <QCoreApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>
#include <benchmark/benchmark.h>
#include <cstdio>
#include <map>
#include <string>
#include <sys/resource.h>

namespace {

QString csvPath;
QString bookPath; // where the imported book goes: a file of the run's own folder
qint64 csvBytes = 0;
std::map<std::string, double> seconds;
long importPeakKb = 0;

// Rows in the layout of the Lichess database: mates in one and two, a few illegal ones, with
// ratings and themes spread over the file.
bool writeCsv(const QString &path, qint64 bytes)
{
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly))
        return false;
    file.write("PuzzleId,FEN,Moves,Rating,RatingDeviation,Popularity,NbPlays,Themes,GameUrl,"
               "OpeningTags\n");
    QByteArray block;
    for (qint64 i = 0; file.size() + block.size() < bytes; ++i) {
        const QByteArray id = QByteArray::number(i, 36).rightJustified(6, '0');
        const char *row = i % 97 == 0
                              ? ",6k1/5ppp/8/8/8/8/5PPP/3R2K1 b - - 0 1,g8h8 d1e2,"
                              : (i % 2 ? ",6k1/5ppp/8/8/8/8/5PPP/3R2K1 b - - 0 1,g8h8 d1d8,"
                                       : ",r1bqkbnr/pppp1ppp/2n5/4p3/4P3/5N2/PPPP1PPP/RNBQKB1R w "
                                         "KQkq - 2 3,f1c4 g8f6 f3g5,");
        block += id + row + QByteArray::number(600 + i * 7919 % 2400) + ",75,90,1000," +
                 (i % 3 ? "mate mateIn1 short" : "advantage fork middlegame") +
                 ",https://lichess.org/abcdefgh#" + QByteArray::number(i % 100) +
                 ",Italian_Game Italian_Game_Classical_Variation\n";
        if (block.size() > (1 << 20)) {
            file.write(block);
            block.clear();
        }
    }
    file.write(block);
    return file.error() == QFile::NoError;
}

double runProcess(const QString &program, const QStringList &arguments)
{
    QElapsedTimer timer;
    timer.start();
    QProcess process;
    process.setStandardOutputFile(QProcess::nullDevice());
    process.start(program, arguments);
    if (!process.waitForFinished(-1) || process.exitCode() != 0)
        return -1;
    return double(timer.nsecsElapsed()) / 1e9;
}

void timed(benchmark::State &bench, const std::string &name, const QString &program,
           const QStringList &arguments)
{
    double total = 0;
    for (auto _ : bench) {
        const double elapsed = runProcess(program, arguments);
        if (elapsed < 0) {
            bench.SkipWithError("the command failed");
            return;
        }
        bench.SetIterationTime(elapsed);
        total += elapsed;
    }
    seconds[name] = total / double(bench.iterations());
    bench.counters["MB/s"] = double(csvBytes) / 1e6 / seconds[name];
}

void BM_WcLines(benchmark::State &bench)
{
    timed(bench, "wc", QStringLiteral("wc"), {QStringLiteral("-l"), csvPath});
}
BENCHMARK(BM_WcLines)->Unit(benchmark::kMillisecond)->UseManualTime()->Iterations(3);

void BM_ImportWholeFile(benchmark::State &bench)
{
    // A seeded pick reads every row; the filters make it look at each one's rating and themes.
    timed(bench, "import", QStringLiteral(PLOVERLY_BOOK),
          {QStringLiteral("import"), QStringLiteral("--seed"), QStringLiteral("1"),
           QStringLiteral("--rating"), QStringLiteral("1000-2000"), QStringLiteral("--themes"),
           QStringLiteral("mate,fork"), QStringLiteral("--output"), bookPath, csvPath});
    rusage usage{};
    getrusage(RUSAGE_CHILDREN, &usage);
    importPeakKb = usage.ru_maxrss;
}
BENCHMARK(BM_ImportWholeFile)->Unit(benchmark::kMillisecond)->UseManualTime()->Iterations(3);

} // namespace

int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    QTemporaryDir dir;
    csvPath = dir.filePath(QStringLiteral("puzzles.csv"));
    // Never a device: the tool would stream to one, but a benchmark run as root must not
    // depend on that to leave /dev/null alone.
    bookPath = dir.filePath(QStringLiteral("book.txt"));
    const qint64 megabytes = qEnvironmentVariableIsSet("PLOVERLY_IMPORT_MB")
                                 ? qEnvironmentVariableIntValue("PLOVERLY_IMPORT_MB")
                                 : 1024;
    if (!writeCsv(csvPath, megabytes << 20)) {
        std::fprintf(stderr, "cannot write %s\n", qPrintable(csvPath));
        return 1;
    }
    csvBytes = QFile(csvPath).size();
    std::printf("input: %.0f MB\n", double(csvBytes) / 1e6);
    // Both read the file from the page cache.
    runProcess(QStringLiteral("wc"), {QStringLiteral("-l"), csvPath});
    benchmark::RunSpecifiedBenchmarks();
    if (seconds.count("wc") && seconds.count("import")) {
        std::printf("import speed / wc -l speed: %.2f (target at least 0.2)\n",
                    seconds.at("wc") / seconds.at("import"));
        std::printf("import peak memory: %.1f MB (target at most 64)\n", importPeakKb / 1024.0);
    }
    benchmark::Shutdown();
    return 0;
}
