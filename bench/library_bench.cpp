// SPDX-License-Identifier: GPL-3.0-or-later
// The puzzle library at the size of the Lichess database: 5.5 million rows made here
// (PLOVERLY_LIBRARY_ROWS sets another number), in the Lichess layout, compressed with zstd.
// - import: `ploverly-book library import FILE.zst`, against `zstdcat FILE | wc -l` in the
//   same run, with the import's peak memory;
// - the library file against the CSV;
// - counting the matches of a rating band and one or two themes, 200 random choices;
// - dealing a book;
// - the dialog's count following a move of its rating slider.
// The rows are kept in PLOVERLY_LIBRARY_DATA (default: a folder beside this program), so
// that a second run skips making them.
#include "library/bookdeal.h"
#include "library/puzzlelibrary.h"
#include "library/ui/librarydialog.h"
#include "library/ui/ratingrangeslider.h"
#include "support/lichessrows.h"

#include <QApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QLabel>
#include <QListWidget>
#include <QProcess>
#include <QTemporaryDir>
#include <algorithm>
#include <benchmark/benchmark.h>
#include <cstdio>
#include <map>
#include <random>
#include <string>
#include <sys/resource.h>
#include <zstd.h>

namespace {

// Both paths point into the kept data folder, so makeRows can reuse the files across runs.
QString csvPath;
QString zstPath;
// A fresh temporary folder each run, given to child processes as XDG_DATA_HOME; the library ends
// up in its Ploverly subfolder.
QString libraryFolder;
// Wall seconds keyed "zstdcat" and "import"; main prints the import figures only when both keys
// are present.
std::map<std::string, double> seconds;
// ru_maxrss of waited-for children, in kilobytes as Linux reports it; main divides by 1024 for
// megabytes.
long importPeakKb = 0;
double importCpuSeconds = 0;

// User plus system processor time of every child waited for so far; it only grows, so callers take
// the difference around one run.
double childCpuSeconds()
{
    rusage usage{};
    getrusage(RUSAGE_CHILDREN, &usage);
    return double(usage.ru_utime.tv_sec + usage.ru_stime.tv_sec) +
           double(usage.ru_utime.tv_usec + usage.ru_stime.tv_usec) / 1e6;
}

// Returns at once when the marker file holds the same row count and the compressed file exists;
// otherwise it writes the CSV and its zstd copy block by block in one pass. The marker is written
// last, only after neither file reported a write error.
bool makeRows(qint64 rows)
{
    const QString marker = csvPath + QStringLiteral(".rows");
    QFile done(marker);
    if (done.open(QIODevice::ReadOnly) && done.readAll().trimmed().toLongLong() == rows &&
        QFileInfo::exists(zstPath))
        return true;
    done.close();
    std::printf("making %lld rows (kept for the next run)...\n", rows);
    std::fflush(stdout);
    QFile csv(csvPath);
    QFile zst(zstPath);
    if (!csv.open(QIODevice::WriteOnly) || !zst.open(QIODevice::WriteOnly))
        return false;
    ZSTD_CCtx *context = ZSTD_createCCtx();
    ZSTD_CCtx_setParameter(context, ZSTD_c_compressionLevel, 3);
    // Output buffer of the size zstd suggests for one streaming call; each call may fill it, so
    // the lambda writes it out and reuses it.
    QByteArray compressed(qsizetype(ZSTD_CStreamOutSize()), Qt::Uninitialized);
    // Feeds one block to the stream: with ZSTD_e_continue it loops until all input is taken, and
    // with ZSTD_e_end until the return value, the bytes still to flush, reaches 0 and the frame is
    // closed.
    const auto compress = [&](const QByteArray &block, ZSTD_EndDirective mode) {
        ZSTD_inBuffer input{block.constData(), size_t(block.size()), 0};
        for (;;) {
            ZSTD_outBuffer output{compressed.data(), size_t(compressed.size()), 0};
            const size_t left = ZSTD_compressStream2(context, &output, &input, mode);
            zst.write(compressed.constData(), qint64(output.pos));
            if (mode == ZSTD_e_end ? left == 0 : input.pos == input.size)
                break;
        }
    };
    const test::LichessRows generator(2026, 200000);
    QByteArray block = test::LichessRows::header();
    for (qint64 i = 0; i < rows; ++i) {
        block += generator.row(i);
        // About every mebibyte the block goes to both files and is cleared, so memory stays near 1
        // MiB whatever the row count.
        if (block.size() > (1 << 20)) {
            csv.write(block);
            compress(block, ZSTD_e_continue);
            block.clear();
        }
    }
    csv.write(block);
    // The last partial block ends the zstd frame; when rows is 0 it holds only the header.
    compress(block, ZSTD_e_end);
    ZSTD_freeCCtx(context);
    // Write failures are checked once, through each file's error state.
    if (csv.error() != QFile::NoError || zst.error() != QFile::NoError)
        return false;
    return done.open(QIODevice::WriteOnly) && done.write(QByteArray::number(rows)) > 0;
}

// Children see XDG_DATA_HOME set to libraryFolder, so the tool's library lands in the temporary
// folder, and their output and errors go to the null device. Returns -1 when the process does not
// finish or exits non-zero, otherwise seconds counted from before the launch, so startup is
// included.
double runProcess(const QString &program, const QStringList &arguments)
{
    QElapsedTimer timer;
    timer.start();
    QProcess process;
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(QStringLiteral("XDG_DATA_HOME"), libraryFolder);
    process.setProcessEnvironment(environment);
    process.setStandardOutputFile(QProcess::nullDevice());
    process.setStandardErrorFile(QProcess::nullDevice());
    process.start(program, arguments);
    if (!process.waitForFinished(-1) || process.exitCode() != 0)
        return -1;
    return double(timer.nsecsElapsed()) / 1e9;
}

// The floor: decompressing and counting the lines through a shell pipeline, in one run.
void BM_ZstdcatWcLines(benchmark::State &bench)
{
    for (auto _ : bench) {
        const double elapsed =
            runProcess(QStringLiteral("sh"),
                       {QStringLiteral("-c"), QStringLiteral("zstdcat '%1' | wc -l").arg(zstPath)});
        if (elapsed < 0) {
            bench.SkipWithError("zstdcat | wc -l failed");
            return;
        }
        bench.SetIterationTime(elapsed);
        seconds["zstdcat"] = elapsed;
    }
}
BENCHMARK(BM_ZstdcatWcLines)->Unit(benchmark::kMillisecond)->UseManualTime()->Iterations(1);

void BM_LibraryImport(benchmark::State &bench)
{
    for (auto _ : bench) {
        // Each import starts from an empty library folder.
        QDir(libraryFolder).removeRecursively();
        const double cpuBefore = childCpuSeconds();
        const double elapsed =
            runProcess(QStringLiteral(PLOVERLY_BOOK),
                       {QStringLiteral("library"), QStringLiteral("import"), zstPath});
        if (elapsed < 0) {
            bench.SkipWithError("the import failed");
            return;
        }
        bench.SetIterationTime(elapsed);
        seconds["import"] = elapsed;
        importCpuSeconds = childCpuSeconds() - cpuBefore;
    }
    // RUSAGE_CHILDREN gives the largest peak among all children waited for so far, including the
    // zstdcat pipeline's processes, not only the import.
    rusage usage{};
    getrusage(RUSAGE_CHILDREN, &usage);
    importPeakKb = usage.ru_maxrss;
}
BENCHMARK(BM_LibraryImport)->Unit(benchmark::kMillisecond)->UseManualTime()->Iterations(1);

// The pool that random criteria draw from: 18 names.
const QStringList Themes = {"fork",         "pin",
                            "advantage",    "crushing",
                            "mate",         "short",
                            "long",         "middlegame",
                            "endgame",      "sacrifice",
                            "skewer",       "deflection",
                            "attraction",   "kingsideAttack",
                            "hangingPiece", "discoveredAttack",
                            "quietMove",    "mateIn2"};

// Draws minRating from 600 to 2599 and maxRating 50 to 849 above it. It then draws one or two
// themes with replacement, so both picks can be the same theme, and sets allThemes one time in
// four. For example, random() values 900, 100 and 0 give a band from 1500 to 1650 with one theme.
plv::LibraryCriteria randomCriteria(std::mt19937 &random)
{
    plv::LibraryCriteria criteria;
    criteria.minRating = 600 + int(random() % 2000);
    criteria.maxRating = criteria.minRating + 50 + int(random() % 800);
    const int themes = 1 + int(random() % 2);
    while (criteria.themes.size() < themes)
        criteria.themes << Themes[random() % Themes.size()];
    criteria.allThemes = random() % 4 == 0;
    return criteria;
}

// Per-call milliseconds from the benchmarks below, kept for main's percentiles.
std::vector<double> countTimes;
std::vector<double> dealTimes;

// Reads the library that BM_LibraryImport built earlier in the same process, since libraryFolder
// is new each run. The fixed seed repeats the same 200 choices every run, and only the count
// itself is timed.
void BM_CountRandomChoices(benchmark::State &bench)
{
    plv::PuzzleLibrary library(libraryFolder + QStringLiteral("/Ploverly"));
    library.open(plv::PuzzleLibrary::Mode::Read);
    std::mt19937 random(42);
    for (auto _ : bench) {
        for (int i = 0; i < 200; ++i) {
            const plv::LibraryCriteria criteria = randomCriteria(random);
            QElapsedTimer timer;
            timer.start();
            benchmark::DoNotOptimize(library.count(criteria));
            countTimes.push_back(double(timer.nsecsElapsed()) / 1e6);
        }
    }
}
BENCHMARK(BM_CountRandomChoices)->Unit(benchmark::kMillisecond)->Iterations(1);

void BM_DealABook(benchmark::State &bench)
{
    plv::PuzzleLibrary library(libraryFolder + QStringLiteral("/Ploverly"));
    library.open(plv::PuzzleLibrary::Mode::Read);
    std::mt19937 random(7);
    quint64 seed = 0;
    // Iterations alternate: odd seeds take the fixed 1500 to 1800 fork-and-pin request and even
    // seeds random criteria. The timer covers making the BookDeal, dealing, and turning the deal
    // into book text.
    for (auto _ : bench) {
        // The README's own example, and random choices.
        plv::DealRequest request;
        request.seed = ++seed;
        if (seed % 2 == 1) {
            request.criteria.minRating = 1500;
            request.criteria.maxRating = 1800;
            request.criteria.themes = {QStringLiteral("fork"), QStringLiteral("pin")};
        } else {
            request.criteria = randomCriteria(random);
        }
        QElapsedTimer timer;
        timer.start();
        plv::BookDeal deal(library);
        benchmark::DoNotOptimize(plv::BookDeal::bookText(deal.deal(request)));
        dealTimes.push_back(double(timer.nsecsElapsed()) / 1e6);
    }
}
BENCHMARK(BM_DealABook)->Unit(benchmark::kMillisecond)->Iterations(20);

std::vector<double> sliderTimes;

// Finds the slider and count label by object name; without them there is nothing to measure.
void BM_DialogCountFollowsTheSlider(benchmark::State &bench)
{
    const QString folder = libraryFolder + QStringLiteral("/Ploverly");
    LibraryDialog dialog(folder, folder, 1);
    auto *slider = dialog.findChild<RatingRangeSlider *>(QStringLiteral("ratingSlider"));
    auto *count = dialog.findChild<QLabel *>(QStringLiteral("countLabel"));
    if (!slider || !count) {
        bench.SkipWithError("the dialog has no library");
        return;
    }
    // Two themes ticked, as a user choosing would have.
    dialog.findChild<QListWidget *>(QStringLiteral("themeList"))
        ->findItems(QStringLiteral("fork"), Qt::MatchStartsWith)
        .value(0)
        ->setCheckState(Qt::Checked);
    std::mt19937 random(3);
    for (auto _ : bench) {
        for (int i = 0; i < 100; ++i) {
            // The low end is 0 to 1499 above the slider's lowest value, and the width is 200 to
            // 999.
            const int low = slider->lowest() + int(random() % 1500);
            QElapsedTimer timer;
            timer.start();
            // A drag: the handle moves, the count follows before the next event.
            slider->setRange(low, low + 200 + int(random() % 800));
            // The timer stops only after this pass of the event loop, so any work the dialog
            // queues on the range change falls inside the measurement.
            QCoreApplication::processEvents();
            sliderTimes.push_back(double(timer.nsecsElapsed()) / 1e6);
        }
    }
}
BENCHMARK(BM_DialogCountFollowsTheSlider)->Unit(benchmark::kMillisecond)->Iterations(1);

// Picks index floor(p times n), clamped to the last: p of 1.0 gives the largest, and 0.95 of 200
// values gives index 190. Returns -1 for no values, which main prints as is.
double percentile(std::vector<double> values, double p)
{
    if (values.empty())
        return -1;
    std::sort(values.begin(), values.end());
    return values[std::min(values.size() - 1, size_t(p * double(values.size())))];
}

} // namespace

int main(int argc, char **argv)
{
    // Offscreen unless a platform is already chosen, so no display is needed.
    if (!qEnvironmentVariableIsSet("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    // Text that is not a number reads as 0 rows, and then only the header is made.
    const qint64 rows = qEnvironmentVariableIsSet("PLOVERLY_LIBRARY_ROWS")
                            ? qEnvironmentVariable("PLOVERLY_LIBRARY_ROWS").toLongLong()
                            : 5500000;
    const QString data =
        qEnvironmentVariableIsSet("PLOVERLY_LIBRARY_DATA")
            ? qEnvironmentVariable("PLOVERLY_LIBRARY_DATA")
            : QCoreApplication::applicationDirPath() + QStringLiteral("/library-data");
    // The data folder must exist before makeRows opens its files.
    QDir().mkpath(data);
    csvPath = data + QStringLiteral("/puzzles.csv");
    zstPath = csvPath + QStringLiteral(".zst");
    // Removed when main returns, after every benchmark has used the library in it.
    QTemporaryDir home;
    libraryFolder = home.path();
    if (!makeRows(rows)) {
        std::fprintf(stderr, "cannot write %s\n", qPrintable(csvPath));
        return 1;
    }
    const qint64 csvBytes = QFileInfo(csvPath).size();
    std::printf("input: %lld rows, %.0f MB as CSV, %.0f MB compressed\n", rows,
                double(csvBytes) / 1e6, double(QFileInfo(zstPath).size()) / 1e6);
    benchmark::RunSpecifiedBenchmarks();
    // These figures need both the baseline and the import to have run.
    if (seconds.count("zstdcat") && seconds.count("import")) {
        const QString library = libraryFolder + QStringLiteral("/Ploverly/ploverly-library.sqlite");
        qint64 libraryBytes = 0;
        // Adds the -wal file, since SQLite's write-ahead log can hold pages not yet copied into
        // the main file; a missing file counts as 0 bytes.
        for (const QString &suffix : {QString(), QStringLiteral("-wal")})
            libraryBytes += QFileInfo(library + suffix).size();
        std::printf("import: %.0f s (target at most 300 s); processor time %.0f s\n",
                    seconds.at("import"), importCpuSeconds);
        // Baseline time over import time, so 0.2 means the import takes five times as long as the
        // pipeline.
        std::printf("import speed / (zstdcat | wc -l) speed: %.3f (target at least 0.2)\n",
                    seconds.at("zstdcat") / seconds.at("import"));
        std::printf("import peak memory: %.1f MB (target at most 200)\n", importPeakKb / 1024.0);
        std::printf("library file / CSV: %.2f (target at most 1.5)\n",
                    double(libraryBytes) / double(csvBytes));
    }
    // With no counts, percentile returns -1 and this line prints -1.0.
    std::printf("count, rating band and one or two themes: p95 %.1f ms over %zu choices "
                "(target at most 20)\n",
                percentile(countTimes, 0.95), countTimes.size());
    std::printf("deal a book: median %.0f ms, worst %.0f ms (target at most 200)\n",
                percentile(dealTimes, 0.5), percentile(dealTimes, 1.0));
    std::printf("dialog count after a slider move: p95 %.1f ms, worst %.1f ms over %zu moves "
                "(target at most 50)\n",
                percentile(sliderTimes, 0.95), percentile(sliderTimes, 1.0), sliderTimes.size());
    benchmark::Shutdown();
    return 0;
}
