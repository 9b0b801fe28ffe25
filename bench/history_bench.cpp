// SPDX-License-Identifier: GPL-3.0-or-later
// The practice history's costs, each printed against a floor measured in the same run:
// what recording adds to a judged board click (median, against the same click with the
// history off), and how long the Progress window takes to open over 100,000 recorded
// attempts, against a bare chart showing as many points.
#include "common/gamestate.h"
#include "common/platform.h"
#include "common/screen.h"
#include "game/game.h"
#include "history/practicehistory.h"
#include "history/practicestats.h"
#include "history/ui/progresswindow.h"
#include "quietgame.h"
#include "score/scorepanel.h"

#include <QApplication>
#include <QDir>
#include <QEventLoop>
#include <QFile>
#include <QSqlQuery>
#include <QTemporaryDir>
#include <QTimer>
#include <QVariant>
#include <QtCharts/QChart>
#include <QtCharts/QChartView>
#include <QtCharts/QDateTimeAxis>
#include <QtCharts/QLineSeries>
#include <QtCharts/QValueAxis>
#include <algorithm>
#include <benchmark/benchmark.h>
#include <chrono>
#include <cstdio>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

namespace {

using bench::Clock;
using bench::median;
using bench::QuietPlatform;
using bench::QuietScreen;
using bench::secondsSince;

// One book of one long puzzle: the white rook goes a1-a2-a1... and the black rook h8-h7-h8...
// so that every click on the rook's next square is a hit that plays two moves.
QByteArray longPuzzleBook()
{
    QString position(64, u'*');
    position[0] = u'r';  // a1
    position[63] = u'R'; // h8
    QString moves;
    const char *cycle[] = {"2111", "7888", "1121", "8878"};
    for (int i = 0; i < 100; ++i)
        moves += QString::fromLatin1(cycle[(i + 2) % 4]) + u' ';
    moves += u"0    "_qs;
    const QString record = QStringLiteral("%1%2%3%4%5")
                               .arg(u"1"_qs, -11)
                               .arg(u"1"_qs, -11)
                               .arg(position, -64)
                               .arg(moves.left(512), -512)
                               .arg(u"x"_qs, -50);
    return "80\r\n" + record.toLatin1() + "\r\n";
}

// Median seconds of a hit click, with `log` receiving the attempts (or none).
double clickMedian(plv::PracticeLog *log, int clicks)
{
    plv::GameState state;
    plv::ScorePanel panel;
    QuietScreen screen(state);
    QuietPlatform platform;
    plv::Game game(state, panel, screen, platform);
    game.setPracticeLog(log);
    state.bookFile = u"pieces1"_qs;
    state.chessSet = u"Standard"_qs;
    game.setUpGame();

    std::vector<double> times;
    bool atA2 = false; // where the white rook's next move goes
    while (int(times.size()) < clicks) {
        if (state.puzzleOver) {
            game.player().loadPuzzle();
            atA2 = false;
        }
        // Column 1; row 7 is a2, row 8 a1.
        const double y = 24 * ((atA2 ? 8 : 7) - 1) + 13;
        const auto start = Clock::now();
        const qint16 tries = state.tryCount;
        game.handleBoardClick(13, y);
        times.push_back(secondsSince(start));
        if (state.tryCount != tries + 1 || state.missCount != 0) {
            std::fprintf(stderr, "a click was not judged a hit; the timing means nothing\n");
            return 0.0;
        }
        atA2 = !atA2;
    }
    game.setPracticeLog(nullptr);
    return median(times);
}

std::map<std::string, double> g_results;

void BM_ClickWithoutHistory(benchmark::State &bench)
{
    for (auto _ : bench)
        g_results["click"] = clickMedian(nullptr, 400);
    bench.counters["median_ms"] = g_results["click"] * 1000.0;
}
BENCHMARK(BM_ClickWithoutHistory)->Iterations(1)->Unit(benchmark::kMillisecond);

void BM_ClickWithHistory(benchmark::State &bench)
{
    const QString folder = QDir::currentPath();
    for (auto _ : bench) {
        plv::PracticeHistory history(folder, [](const QString &text) {
            std::fprintf(stderr, "history: %s\n", qPrintable(text));
        });
        history.open();
        g_results["recorded click"] = clickMedian(&history, 400);
    }
    bench.counters["median_ms"] = g_results["recorded click"] * 1000.0;
}
BENCHMARK(BM_ClickWithHistory)->Iterations(1)->Unit(benchmark::kMillisecond);

// Another program holds the history's write lock the whole time: each click waits for it as
// long as the history lets it, and the attempts wait in memory.
void BM_ClickWhileAnotherProgramHoldsTheHistory(benchmark::State &bench)
{
    const QString folder = QDir::currentPath();
    for (auto _ : bench) {
        plv::PracticeHistory history(folder, {});
        history.open();
        {
            QSqlDatabase other = QSqlDatabase::addDatabase(u"QSQLITE"_qs, u"other"_qs);
            other.setDatabaseName(history.filePath());
            other.open();
            QSqlQuery lock(other);
            lock.exec(u"BEGIN IMMEDIATE"_qs);
            g_results["locked click"] = clickMedian(&history, 20);
            lock.exec(u"ROLLBACK"_qs);
            lock.finish();
            other.close();
        }
        QSqlDatabase::removeDatabase(u"other"_qs);
        bench.counters["waiting"] = history.waitingCount();
    }
    bench.counters["median_ms"] = g_results["locked click"] * 1000.0;
}
BENCHMARK(BM_ClickWhileAnotherProgramHoldsTheHistory)->Iterations(1)->Unit(benchmark::kMillisecond);

// The key of the puzzle at a place of the benchmark's book file.
quint64 keyAt(int book, int puzzle)
{
    return quint64(100 * book + puzzle);
}

plv::BookKeys bookKeys()
{
    plv::BookKeys keys{};
    for (int book = 1; book <= 5; ++book)
        for (int puzzle = 1; puzzle <= 10; ++puzzle)
            keys[size_t(book - 1)][size_t(puzzle - 1)] = keyAt(book, puzzle);
    return keys;
}

// `attempts` attempts of "pieces1" over the year before `today`, in one transaction.
void fillHistory(const QString &folder, const QDateTime &today, int attempts)
{
    plv::PracticeHistory history(folder, {});
    history.setWallClock([today] { return today; });
    history.open();
    QSqlDatabase db = history.database();
    db.transaction();
    QSqlQuery query(db);
    query.prepare(u"INSERT INTO attempts (at_ms, day, session, book_file, book, puzzle, move,"
                  " position, hit, square, millis, speed, piece_set, puzzle_key)"
                  " VALUES (?, ?, ?, 'pieces1', ?, ?, ?, ?, ?, 'e4', ?, 0.01, 'Standard', ?)"_qs);
    const QString position = u"rkbqcbkrpppppppp********************************PPPPPPPPRKBQCBKR"_qs;
    for (int i = 0; i < attempts; ++i) {
        // Spread over 365 days, three sessions a day.
        const QDateTime at = today.addSecs(-qint64(365) * 86400 + qint64(i) * 315);
        const qint64 session = at.toMSecsSinceEpoch() / (8 * 3600 * 1000);
        for (const QVariant &value :
             {QVariant(at.toMSecsSinceEpoch()), QVariant(at.date().toString(Qt::ISODate)),
              QVariant(session), QVariant(1 + i % 5), QVariant(1 + (i / 5) % 10),
              QVariant(2 * (i % 3)), QVariant(position), QVariant(i % 4 != 0 ? 1 : 0),
              QVariant(500 + (i * 37) % 4000),
              QVariant(qint64(keyAt(1 + i % 5, 1 + (i / 5) % 10)))})
            query.addBindValue(value);
        query.exec();
    }
    db.commit();
}

// Seconds from creating a window to its first paint having run.
double openSeconds(const std::function<std::unique_ptr<QWidget>()> &make)
{
    const auto start = Clock::now();
    std::unique_ptr<QWidget> window = make();
    window->resize(960, 700);
    window->show();
    QApplication::processEvents();
    window->grab(); // the paint, even where the platform has not asked for one yet
    return secondsSince(start);
}

void BM_ProgressWindowOpen(benchmark::State &bench)
{
    QTemporaryDir dir;
    const QDateTime today(QDate(2026, 6, 30), QTime(18, 0));
    fillHistory(dir.path(), today, 100000);
    plv::PracticeHistory history(dir.path(), {});
    history.setWallClock([today] { return today; });
    history.open();
    int points = 0;
    std::vector<double> progress, bare, figuresOnly;
    for (auto _ : bench) {
        const auto start = Clock::now();
        benchmark::DoNotOptimize(plv::PracticeStats::figures(
            history.database(), u"pieces1"_qs, bookKeys(), plv::PracticePeriod::All, today.date()));
        figuresOnly.push_back(secondsSince(start));
        progress.push_back(openSeconds([&] {
            auto window = std::make_unique<ProgressWindow>(history, [] {
                return ProgressWindow::Scope{u"pieces1"_qs, 80.0, 0, u"Standard"_qs, bookKeys()};
            });
            window->setPeriod(plv::PracticePeriod::All);
            return window;
        }));
        const plv::PracticeFigures figures = plv::PracticeStats::figures(
            history.database(), u"pieces1"_qs, bookKeys(), plv::PracticePeriod::All, today.date());
        points = int(figures.perDay.size() + figures.firstClickPerDay.size() + 2);
        // The floor: one bare chart with as many points, over a date axis.
        bare.push_back(openSeconds([points] {
            auto *series = new QLineSeries;
            QList<QPointF> data;
            for (int i = 0; i < points; ++i)
                data.append({qreal(qint64(i) * 86400000), qreal(i % 100)});
            series->replace(data);
            auto *chart = new QChart;
            chart->addSeries(series);
            auto *x = new QDateTimeAxis;
            auto *y = new QValueAxis;
            chart->addAxis(x, Qt::AlignBottom);
            chart->addAxis(y, Qt::AlignLeft);
            series->attachAxis(x);
            series->attachAxis(y);
            return std::make_unique<QChartView>(chart);
        }));
    }
    g_results["progress open"] = median(progress);
    g_results["bare chart open"] = median(bare);
    g_results["points"] = points;
    bench.counters["progress_ms"] = g_results["progress open"] * 1000.0;
    bench.counters["figures_ms"] = median(figuresOnly) * 1000.0;
    bench.counters["bare_chart_ms"] = g_results["bare chart open"] * 1000.0;
}
BENCHMARK(BM_ProgressWindowOpen)->Iterations(15)->Unit(benchmark::kMillisecond);

// Exporting 120,000 attempts: the longest the window's thread goes without handling its
// events while the export runs beside it, against the same export run on that thread (the
// time the window would freeze).
void BM_ExportAttempts(benchmark::State &bench)
{
    QTemporaryDir dir;
    const QDateTime today(QDate(2026, 6, 30), QTime(18, 0));
    fillHistory(dir.path(), today, 120000);
    plv::PracticeHistory history(dir.path(), {});
    history.setWallClock([today] { return today; });
    history.open();
    ProgressWindow window(history, [] {
        return ProgressWindow::Scope{u"pieces1"_qs, 80.0, 0, u"Standard"_qs, bookKeys()};
    });
    window.setPeriod(plv::PracticePeriod::All);
    window.show();
    QApplication::processEvents();
    const QString path = dir.filePath(u"attempts.csv"_qs);
    std::vector<double> onThread, longestPause;
    for (auto _ : bench) {
        QString error;
        const auto start = Clock::now();
        window.exportAttempts(path, &error);
        onThread.push_back(secondsSince(start));

        // A timer that fires every millisecond shows each pause of the window's thread.
        double longest = 0.0;
        auto last = Clock::now();
        QTimer tick;
        tick.setInterval(1);
        QObject::connect(&tick, &QTimer::timeout, [&] {
            longest = std::max(longest, secondsSince(last));
            last = Clock::now();
        });
        QEventLoop loop;
        QObject::connect(&window, &ProgressWindow::attemptsExported, &loop, &QEventLoop::quit);
        tick.start();
        last = Clock::now();
        window.startExportingAttempts(path);
        loop.exec();
        tick.stop();
        longestPause.push_back(longest);
    }
    g_results["export on thread"] = median(onThread);
    g_results["export pause"] = median(longestPause);
    bench.counters["on_thread_ms"] = g_results["export on thread"] * 1000.0;
    bench.counters["longest_pause_ms"] = g_results["export pause"] * 1000.0;
}
BENCHMARK(BM_ExportAttempts)->Iterations(3)->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char **argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    // The game finds its book in the working directory; the history goes beside it.
    QTemporaryDir dir;
    QDir::setCurrent(dir.path());
    QFile book(u"pieces1.txt"_qs);
    if (!book.open(QIODevice::WriteOnly) || book.write(longPuzzleBook()) < 0)
        return 1;
    book.close();

    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();

    const auto &r = g_results;
    if (r.count("click") && r.count("recorded click"))
        std::printf("recording adds %.3f ms to a click (median %.3f ms against %.3f ms with the "
                    "history off; target at most 1 ms)\n",
                    (r.at("recorded click") - r.at("click")) * 1000.0,
                    r.at("recorded click") * 1000.0, r.at("click") * 1000.0);
    if (r.count("progress open") && r.count("bare chart open"))
        std::printf("Progress window over 100000 attempts / bare chart of %d points: %.2f "
                    "(%.1f ms against %.1f ms; target at most 3)\n",
                    int(r.at("points")), r.at("progress open") / r.at("bare chart open"),
                    r.at("progress open") * 1000.0, r.at("bare chart open") * 1000.0);
    if (r.count("locked click") && r.count("click"))
        std::printf("a click while another program holds the history: median %.1f ms against "
                    "%.3f ms with the history off (target at most about %d ms)\n",
                    r.at("locked click") * 1000.0, r.at("click") * 1000.0,
                    plv::PracticeHistory::LockWaitMillis);
    if (r.count("export pause") && r.count("export on thread"))
        std::printf("exporting 120000 attempts: the window's longest pause / the export on the "
                    "window's thread: %.3f (%.1f ms against %.1f ms; target well under 0.1)\n",
                    r.at("export pause") / r.at("export on thread"), r.at("export pause") * 1000.0,
                    r.at("export on thread") * 1000.0);
    return 0;
}
