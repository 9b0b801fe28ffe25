// SPDX-License-Identifier: GPL-3.0-or-later
// What judging another move by the rules would cost a click: at every white move of the
// bundled books' lines that end in mate, and of 10,000 mate puzzles made in the run, every
// click the stored line judges a miss is searched for a mate no slower than the line's
// (each legal move the click can mean, until one mates). Printed: the 99th percentile and
// the longest click against 50 ms, and the 99th percentile against a miss click without the
// search (its score "X" written to a copy of a bundled book), measured in the same run. The
// searches are timed in the processor time of their thread, so that other programs on the
// machine do not count; the miss click in wall time, most of it waiting for the disk.
#include "book/bookfile.h"
#include "book/bookreader.h"
#include "chess/matesearch.h"
#include "chess/positionproblems.h"
#include "chess/trainerline.h"
#include "common/gamestate.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <algorithm>
#include <benchmark/benchmark.h>
#include <chrono>
#include <cstdio>
#include <ctime>
#include <map>
#include <random>
#include <string>
#include <vector>

namespace {

using namespace plv::chess;
using Clock = std::chrono::steady_clock;

double secondsSince(Clock::time_point start)
{
    return std::chrono::duration<double>(Clock::now() - start).count();
}

// The processor time of this thread: a search's cost whatever else the machine runs.
double threadSeconds()
{
    timespec now{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &now);
    return double(now.tv_sec) + double(now.tv_nsec) / 1e9;
}

// One position a user is asked to solve: white to move, the stored move, and how many
// white moves the stored line still takes to mate.
struct Question
{
    Position position;
    Move stored;
    int moves = 0;
};

// What the clicks of a set of questions cost.
struct Clicks
{
    std::vector<double> seconds;
    int questions = 0;
    std::map<int, int> questionsByLength; // by the line's moves to mate
    int accepted = 0;                     // clicks whose search found another mate
    int unknown = 0;                      // clicks whose search ran out of nodes
};

// Every white move of the lines of `fileName` that end in mate.
std::vector<Question> bookQuestions(const QString &fileName)
{
    std::vector<Question> questions;
    plv::BookReader reader = plv::BookReader::fromFile(fileName);
    reader.readTargetLine();
    while (!reader.atEnd()) {
        const plv::BookRecord record = reader.readRecord();
        QStringList entries;
        for (qsizetype at = 0; at + 4 <= record.moves.size(); at += 5)
            entries << record.moves.mid(at, 4);
        Position position = TrainerLine::position(record.position);
        qsizetype next = 0;
        while (const auto moves = TrainerLine::movesToMate(position, entries.mid(next))) {
            // The line keeps to the rules up to its mate, so every entry on the way is a move.
            const Move white = *TrainerLine::entryMove(position, entries[next]);
            questions.push_back({position, white, *moves});
            if (*moves == 1)
                break;
            position.play(white);
            next += white.isCastling() ? 2 : 1;
            const Move black = *TrainerLine::entryMove(position, entries[next]);
            position.play(black);
            next += black.isCastling() ? 2 : 1;
        }
    }
    return questions;
}

// The shortest mate of the side to move within `longest` moves: the move and its length;
// nothing when there is none, or when the search cannot tell.
std::optional<std::pair<Move, int>> shortestMate(const Position &position, int longest)
{
    MoveList legal;
    position.legalMoves(legal);
    MateSearch search(1'000'000);
    for (int moves = 1; moves <= longest; ++moves) {
        for (const Move &move : legal) {
            const MateSearch::Answer answer = search.forcesMate(position, move, moves);
            if (answer == MateSearch::Answer::Mates)
                return std::pair(move, moves);
            if (answer == MateSearch::Answer::Unknown)
                return std::nullopt;
        }
    }
    return std::nullopt;
}

// Mate puzzles made from random positions, the same in every run: a white king with two or
// three pieces and some pawns against a black king with up to two pieces and some pawns,
// kept when white mates in at most three moves. The line goes on with black's first reply
// and white's shortest mate from there.
std::vector<Question> generatedQuestions(int puzzles)
{
    static constexpr PieceType Pieces[] = {Queen, Rook, Rook, Bishop, Knight};
    std::mt19937_64 random(20250101);
    const auto below = [&random](int n) { return int(random() % std::uint64_t(n)); };
    std::vector<Question> questions;
    int made = 0;
    while (made < puzzles) {
        Position position;
        std::vector<int> free(64);
        for (int square = 0; square < 64; ++square)
            free[std::size_t(square)] = square;
        std::shuffle(free.begin(), free.end(), random);
        auto place = [&](Colour colour, PieceType type) {
            for (auto square = free.begin(); square != free.end(); ++square) {
                if (type == Pawn && (rankOf(*square) == 0 || rankOf(*square) == 7))
                    continue;
                position.setPiece(*square, Position::makePiece(colour, type));
                free.erase(square);
                return;
            }
        };
        place(Black, King);
        place(White, King);
        for (int n = 2 + below(2); n > 0; --n)
            place(White, Pieces[below(std::size(Pieces))]);
        for (int n = below(2); n > 0; --n)
            place(Black, Pieces[1 + below(std::size(Pieces) - 1)]);
        for (int n = below(4); n > 0; --n)
            place(White, Pawn);
        for (int n = below(4); n > 0; --n)
            place(Black, Pawn);
        position.finishSetup(false);
        if (!positionProblems(position).isEmpty())
            continue;
        const auto mate = shortestMate(position, 3);
        if (!mate)
            continue;
        ++made;
        // The stored line: the mate found, black's first reply, white's shortest mate again.
        Question question{position, mate->first, mate->second};
        while (true) {
            questions.push_back(question);
            Position next = question.position;
            next.play(question.stored);
            MoveList replies;
            next.legalMoves(replies);
            if (replies.size == 0)
                break;
            next.play(replies.moves[0]);
            const auto again = shortestMate(next, question.moves - 1);
            if (!again)
                break;
            question = {next, again->first, again->second};
        }
    }
    return questions;
}

// Every click on a square that the stored move's squares are not, and that means a legal
// move: searched as the judge would search it.
void judgeClicks(const std::vector<Question> &questions, Clicks &clicks)
{
    for (const Question &question : questions) {
        ++clicks.questions;
        ++clicks.questionsByLength[question.moves];
        for (int square = 0; square < 64; ++square) {
            if (square == question.stored.from || square == question.stored.to)
                continue;
            const MoveList meant = TrainerLine::movesMeantBy(question.position, square);
            if (meant.size == 0)
                continue;
            const double start = threadSeconds();
            MateSearch search;
            MateSearch::Answer answer = MateSearch::Answer::NoMate;
            for (const Move &move : meant) {
                answer = search.forcesMate(question.position, move, question.moves);
                if (answer == MateSearch::Answer::Mates)
                    break;
            }
            clicks.seconds.push_back(threadSeconds() - start);
            clicks.accepted += answer == MateSearch::Answer::Mates;
            clicks.unknown += answer == MateSearch::Answer::Unknown;
        }
    }
}

double percentile(std::vector<double> values, double fraction)
{
    if (values.empty())
        return 0.0;
    std::sort(values.begin(), values.end());
    return values[std::min(values.size() - 1, std::size_t(fraction * double(values.size())))];
}

std::map<std::string, Clicks> g_clicks;
double g_missClick = 0.0;

void report(benchmark::State &bench, const Clicks &clicks)
{
    bench.counters["questions"] = clicks.questions;
    bench.counters["clicks"] = double(clicks.seconds.size());
    bench.counters["p99_ms"] = 1000.0 * percentile(clicks.seconds, 0.99);
    bench.counters["max_ms"] = 1000.0 * percentile(clicks.seconds, 1.0);
    bench.counters["accepted"] = clicks.accepted;
    bench.counters["unknown"] = clicks.unknown;
    for (const auto &[moves, count] : clicks.questionsByLength)
        bench.counters["mate_in_" + std::to_string(moves)] = count;
}

void BM_BundledBooks(benchmark::State &bench)
{
    Clicks &clicks = g_clicks["bundled books"];
    for (auto _ : bench) {
        for (const char *book : {"pieces1.txt", "pieces2.txt"})
            judgeClicks(bookQuestions(QStringLiteral(PLOVERLY_BOOKS_DIR "/") + QLatin1String(book)),
                        clicks);
    }
    report(bench, clicks);
}
BENCHMARK(BM_BundledBooks)->Iterations(1)->Unit(benchmark::kMillisecond);

void BM_GeneratedPuzzles(benchmark::State &bench)
{
    const int puzzles = qEnvironmentVariableIntValue("PLOVERLY_MATE_PUZZLES") > 0
                            ? qEnvironmentVariableIntValue("PLOVERLY_MATE_PUZZLES")
                            : 10000;
    Clicks &clicks = g_clicks[std::to_string(puzzles) + " generated puzzles"];
    for (auto _ : bench) {
        bench.PauseTiming();
        const std::vector<Question> questions = generatedQuestions(puzzles);
        bench.ResumeTiming();
        judgeClicks(questions, clicks);
    }
    report(bench, clicks);
}
BENCHMARK(BM_GeneratedPuzzles)->Iterations(1)->Unit(benchmark::kMillisecond);

// A miss click as the stored line alone judges it: its "X" written to the book file.
void BM_MissClickWithoutSearch(benchmark::State &bench)
{
    QTemporaryDir folder;
    QFile::copy(QStringLiteral(PLOVERLY_BOOKS_DIR "/pieces1.txt"),
                folder.filePath(QStringLiteral("pieces1.txt")));
    QFile(folder.filePath(QStringLiteral("pieces1.txt")))
        .setPermissions(QFile::ReadOwner | QFile::WriteOwner);
    const QString previous = QDir::currentPath();
    QDir::setCurrent(folder.path());
    plv::GameState state;
    state.bookFile = QStringLiteral("pieces1");
    state.bookNumber = 1;
    state.puzzleNumber = 1;
    plv::loadBook(state);
    plv::loadScoreTable(state);
    std::vector<double> seconds;
    for (auto _ : bench) {
        const auto start = Clock::now();
        plv::saveScore(state, seconds.size() % 2 == 0 ? QStringLiteral("X") : QStringLiteral("x"));
        seconds.push_back(secondsSince(start));
    }
    QDir::setCurrent(previous);
    g_missClick = percentile(seconds, 0.5);
    bench.counters["median_ms"] = 1000.0 * g_missClick;
}
BENCHMARK(BM_MissClickWithoutSearch)->Iterations(200)->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    for (const auto &[name, clicks] : g_clicks) {
        if (clicks.seconds.empty())
            continue;
        const double p99 = percentile(clicks.seconds, 0.99);
        std::printf("%s: %zu clicks at %d positions; 99th percentile %.2f ms / 50 ms: %.3f "
                    "(target at most 1); longest %.2f ms; %d other mates found, %d searches "
                    "out of nodes\n",
                    name.c_str(), clicks.seconds.size(), clicks.questions, 1000.0 * p99, p99 / 0.05,
                    1000.0 * percentile(clicks.seconds, 1.0), clicks.accepted, clicks.unknown);
        if (g_missClick > 0.0)
            std::printf("%s: 99th percentile click with search / miss click without it "
                        "(%.2f ms, its score written): %.3f\n",
                        name.c_str(), 1000.0 * g_missClick, p99 / g_missClick);
    }
    return 0;
}
