// SPDX-License-Identifier: GPL-3.0-or-later
// What the fair judge costs a click. At every white move of every line of the bundled
// books, of 10,000 puzzles imported from made-up Lichess rows (the rows the library's
// benchmark imports) and of 10,000 mate puzzles made here (the rows seldom end in mate, and
// only a line that ends in mate is searched), every click that the stored line judges a miss
// and that means a legal move is judged as the game judges it (FairJudge::judge on the game
// state: the position read from the board's letters, the line's mate counted, the search
// within its node budget). Printed per set: the judge's 99th percentile and longest in the
// processor time of this thread, so that other programs on the machine do not count,
// against the 50 ms it may take; how often the search ran out of nodes (the click then
// stays the line's miss); and the judge's 99th percentile against the floor measured in the
// same run, the miss click as the game runs it without the judge (Game::handleBoardClick
// over a copy of a bundled book file, its "X" written and the answer played on a screen that
// draws nothing) at the first white move of every bundled puzzle. Last, those clicks with
// the judge against without it.
#include "board/playhost.h"
#include "board/puzzleplayer.h"
#include "book/bookreader.h"
#include "chess/matesearch.h"
#include "chess/positionproblems.h"
#include "chess/trainerline.h"
#include "common/gamestate.h"
#include "common/platform.h"
#include "common/screen.h"
#include "game/fairjudge.h"
#include "game/game.h"
#include "library/playablepuzzle.h"
#include "library/puzzlereader.h"
#include "quietgame.h"
#include "score/scorepanel.h"
#include "support/lichessrows.h"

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
using bench::Clock;
using bench::QuietPlatform;
using bench::QuietScreen;
using bench::secondsSince;

// The processor time of this thread: a judgement's cost whatever else the machine runs.
double threadSeconds()
{
    timespec now{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &now);
    return double(now.tv_sec) + double(now.tv_nsec) / 1e9;
}

double percentile(std::vector<double> values, double fraction)
{
    if (values.empty())
        return 0.0;
    std::sort(values.begin(), values.end());
    return values[std::min(values.size() - 1, std::size_t(fraction * double(values.size())))];
}

class QuietHost : public plv::PlayHost
{
public:
    void showStatus() override {}
    void countMiss() override {}
    void recordMiss() override {}
    void recordHit(bool) override {}
    void showHits() override {}
};

// A puzzle as a book record holds it: the board's 64 letters and the move text.
struct Line
{
    QString position;
    QString moves;
};

QStringList entriesOf(const QString &moves)
{
    QStringList entries;
    for (qsizetype at = 0; at + 4 <= moves.size(); at += 5)
        entries << moves.mid(at, 4);
    return entries;
}

bool endsInMate(const Line &line)
{
    return TrainerLine::movesToMate(TrainerLine::position(line.position), entriesOf(line.moves))
        .has_value();
}

std::vector<Line> bookLines(const QString &fileName)
{
    std::vector<Line> lines;
    plv::BookReader reader = plv::BookReader::fromFile(fileName);
    reader.readTargetLine();
    while (!reader.atEnd()) {
        const plv::BookRecord record = reader.readRecord();
        lines.push_back({record.position, record.moves});
    }
    return lines;
}

// Puzzles as the library imports them from made-up Lichess rows, the same in every run.
std::vector<Line> libraryLines(int puzzles)
{
    const test::LichessRows rows(20250101);
    const std::unique_ptr<plv::PuzzleReader> reader =
        plv::PuzzleReader::create(plv::PuzzleReader::Format::Lichess);
    plv::SourcePuzzle puzzle;
    plv::Refusal refusal;
    reader->readLine(test::LichessRows::header().trimmed(), {}, &puzzle, &refusal);
    std::vector<Line> lines;
    for (qint64 index = 0; int(lines.size()) < puzzles; ++index) {
        const QByteArray row = rows.row(index).trimmed();
        if (reader->readLine(row, {}, &puzzle, &refusal) != plv::PuzzleReader::Outcome::Puzzle)
            continue;
        const auto playable = plv::makePlayable(puzzle);
        if (const auto *made = std::get_if<plv::PlayablePuzzle>(&playable))
            lines.push_back({made->position, made->moves()});
    }
    return lines;
}

// The board's letters of a position: "pkbrqc" for white's pawn to king, upper case black.
QString trainerLetters(const Position &position)
{
    static constexpr QStringView Letters = u"pkbrqc";
    QString letters(64, u'*');
    for (int square = 0; square < 64; ++square) {
        if (const Position::Piece piece = position.at(square)) {
            const QChar letter = Letters[Position::typeOf(piece) - 1];
            letters[square] = Position::colourOf(piece) == White ? letter : letter.toUpper();
        }
    }
    return letters;
}

// A move's entry: from rank, from file, to rank, to file (the puzzles made here neither
// castle nor promote to anything but a queen, so one entry is the whole move).
QString entryOf(const Move &move)
{
    return QStringLiteral("%1%2%3%4 ")
        .arg(rankOf(move.from) + 1)
        .arg(fileOf(move.from) + 1)
        .arg(rankOf(move.to) + 1)
        .arg(fileOf(move.to) + 1);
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
// kept when white mates in at most three moves. The line: the mate found, black's first
// reply, white's shortest mate from there, and so on to the mate.
std::vector<Line> generatedLines(int puzzles)
{
    static constexpr PieceType Pieces[] = {Queen, Rook, Rook, Bishop, Knight};
    std::mt19937_64 random(20250101);
    const auto below = [&random](int n) { return int(random() % std::uint64_t(n)); };
    std::vector<Line> lines;
    while (int(lines.size()) < puzzles) {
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
        auto mate = shortestMate(position, 3);
        if (!mate)
            continue;
        Line line{trainerLetters(position), QString()};
        Position game = position;
        while (true) {
            line.moves += entryOf(mate->first);
            game.play(mate->first);
            MoveList replies;
            game.legalMoves(replies);
            if (replies.size == 0)
                break;
            line.moves += entryOf(replies.moves[0]);
            game.play(replies.moves[0]);
            mate = shortestMate(game, mate->second - 1);
            if (!mate)
                break;
        }
        line.moves += QStringLiteral("0");
        // A line that lost its mate on the way (the search could not tell), or that the
        // board reads otherwise (castling where a king and a rook stand at home), is no
        // puzzle for the judge.
        if (endsInMate(line))
            lines.push_back(line);
    }
    return lines;
}

// The squares of the board's position whose click the stored line judges a miss and that
// mean a legal move.
std::vector<plv::GridSquare> missSquares(plv::GameState &state, const plv::PuzzlePlayer &player)
{
    const Position position = TrainerLine::position(state.board);
    std::vector<plv::GridSquare> squares;
    for (qint16 col = 1; col <= 8; ++col) {
        for (qint16 row = 1; row <= 8; ++row) {
            state.clickColumn = col;
            state.clickRow = row;
            if (player.clickMissesLine() &&
                TrainerLine::movesMeantBy(position, squareOf(col - 1, 8 - row)).size > 0)
                squares.push_back({col, row});
        }
    }
    return squares;
}

// What the judge's clicks cost over a set of lines.
struct Judgements
{
    std::vector<double> seconds;
    int lines = 0;
    int mateLines = 0; // lines that end in mate: the only ones searched
    int positions = 0;
    int accepted = 0;  // the judge found another win
    int undecided = 0; // the judge's search ran out of nodes
};

// Walks each line as the game plays it and, at every white move, judges every click the
// line calls a miss that means a legal move.
void judgeLines(const std::vector<Line> &lines, Judgements &judgements)
{
    plv::GameState state;
    QuietScreen screen(state);
    QuietPlatform platform;
    QuietHost host;
    plv::PuzzlePlayer player(state, screen, platform, host);
    for (const Line &line : lines) {
        ++judgements.lines;
        judgements.mateLines += endsInMate(line);
        state.puzzleNumber = 1;
        state.puzzlePositions[1] = line.position;
        state.puzzleMoves[1] = line.moves;
        player.loadPuzzle();
        while (!state.puzzleOver) {
            ++judgements.positions;
            for (const plv::GridSquare square : missSquares(state, player)) {
                const double start = threadSeconds();
                const plv::FairJudge::Judgement judgement = plv::FairJudge::judge(state, square);
                judgements.seconds.push_back(threadSeconds() - start);
                judgements.accepted += judgement.verdict != plv::FairJudge::Verdict::Miss;
                judgements.undecided += judgement.undecided;
            }
            player.findAnswerSquare();
            state.clickColumn = state.answerColumn;
            state.clickRow = state.answerRow;
            player.judgeClick();
        }
    }
}

std::map<std::string, Judgements> g_judgements;
// The miss click as the game runs it, with the judge on and off.
std::map<bool, std::vector<double>> g_missClicks;

void report(benchmark::State &bench, const Judgements &judgements)
{
    bench.counters["lines"] = judgements.lines;
    bench.counters["mate_lines"] = judgements.mateLines;
    bench.counters["positions"] = judgements.positions;
    bench.counters["clicks"] = double(judgements.seconds.size());
    bench.counters["p99_ms"] = 1000.0 * percentile(judgements.seconds, 0.99);
    bench.counters["max_ms"] = 1000.0 * percentile(judgements.seconds, 1.0);
    bench.counters["accepted"] = judgements.accepted;
    bench.counters["undecided"] = judgements.undecided;
}

void BM_BundledBooks(benchmark::State &bench)
{
    Judgements &judgements = g_judgements["bundled books"];
    for (auto _ : bench) {
        for (const char *book : {"pieces1.txt", "pieces2.txt"})
            judgeLines(bookLines(QStringLiteral(PLOVERLY_BOOKS_DIR "/") + QLatin1String(book)),
                       judgements);
    }
    report(bench, judgements);
}
BENCHMARK(BM_BundledBooks)->Iterations(1)->Unit(benchmark::kMillisecond);

int puzzleCount()
{
    const int set = qEnvironmentVariableIntValue("PLOVERLY_MATE_PUZZLES");
    return set > 0 ? set : 10000;
}

void BM_LibraryPuzzles(benchmark::State &bench)
{
    const int puzzles = puzzleCount();
    Judgements &judgements = g_judgements[std::to_string(puzzles) + " library puzzles"];
    for (auto _ : bench) {
        bench.PauseTiming();
        const std::vector<Line> lines = libraryLines(puzzles);
        bench.ResumeTiming();
        judgeLines(lines, judgements);
    }
    report(bench, judgements);
}
BENCHMARK(BM_LibraryPuzzles)->Iterations(1)->Unit(benchmark::kMillisecond);

void BM_GeneratedPuzzles(benchmark::State &bench)
{
    const int puzzles = puzzleCount();
    Judgements &judgements = g_judgements[std::to_string(puzzles) + " mate puzzles made here"];
    for (auto _ : bench) {
        bench.PauseTiming();
        const std::vector<Line> lines = generatedLines(puzzles);
        bench.ResumeTiming();
        judgeLines(lines, judgements);
    }
    report(bench, judgements);
}
BENCHMARK(BM_GeneratedPuzzles)->Iterations(1)->Unit(benchmark::kMillisecond);

// Every miss click that means a legal move at the first white move of every puzzle of the
// bundled books, through Game::handleBoardClick over copies of their files.
void missClicks(bool acceptOtherWins, std::vector<double> &seconds)
{
    QTemporaryDir folder;
    const QString previous = QDir::currentPath();
    QDir::setCurrent(folder.path());
    for (const QString &bookFile : {QStringLiteral("pieces1"), QStringLiteral("pieces2")}) {
        const QString copy = folder.filePath(bookFile + QStringLiteral(".txt"));
        QFile::copy(QStringLiteral(PLOVERLY_BOOKS_DIR "/") + bookFile + QStringLiteral(".txt"),
                    copy);
        QFile(copy).setPermissions(QFile::ReadOwner | QFile::WriteOwner);
        plv::GameState state;
        plv::ScorePanel panel;
        QuietScreen screen(state);
        QuietPlatform platform;
        plv::Game game(state, panel, screen, platform);
        state.bookFile = bookFile;
        state.chessSet = QStringLiteral("Standard");
        state.acceptOtherWins = acceptOtherWins;
        game.setUpGame();
        for (int book = 1; book <= plv::HighestBookNumber; ++book) {
            for (int puzzle = 1; puzzle <= plv::HighestPuzzleNumber; ++puzzle) {
                game.playPuzzle(book, puzzle);
                if (state.bookNumber != book || state.puzzleNumber != puzzle)
                    continue;
                for (const plv::GridSquare square : missSquares(state, game.player())) {
                    const QPoint middle = plv::BoardGeometry::squareMiddle(square);
                    const auto start = Clock::now();
                    game.handleBoardClick(middle.x(), middle.y());
                    seconds.push_back(secondsSince(start));
                    game.playPuzzle(book, puzzle);
                }
            }
        }
    }
    QDir::setCurrent(previous);
}

void BM_MissClickWithoutJudge(benchmark::State &bench)
{
    std::vector<double> &seconds = g_missClicks[false];
    for (auto _ : bench)
        missClicks(false, seconds);
    bench.counters["clicks"] = double(seconds.size());
    bench.counters["p99_ms"] = 1000.0 * percentile(seconds, 0.99);
}
BENCHMARK(BM_MissClickWithoutJudge)->Iterations(1)->Unit(benchmark::kMillisecond);

void BM_MissClickWithJudge(benchmark::State &bench)
{
    std::vector<double> &seconds = g_missClicks[true];
    for (auto _ : bench)
        missClicks(true, seconds);
    bench.counters["clicks"] = double(seconds.size());
    bench.counters["p99_ms"] = 1000.0 * percentile(seconds, 0.99);
}
BENCHMARK(BM_MissClickWithJudge)->Iterations(1)->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    const std::vector<double> &without = g_missClicks[false];
    const std::vector<double> &with = g_missClicks[true];
    for (const auto &[name, judgements] : g_judgements) {
        if (judgements.seconds.empty())
            continue;
        const double p99 = percentile(judgements.seconds, 0.99);
        std::printf("%s: %d lines (%d end in mate), %zu miss clicks at %d white moves; the "
                    "judge's 99th percentile %.3f ms / 50 ms: %.4f (target at most 1); longest "
                    "%.2f ms; %d other wins found; %d searches out of nodes (%.3f%% of the "
                    "clicks)\n",
                    name.c_str(), judgements.lines, judgements.mateLines, judgements.seconds.size(),
                    judgements.positions, 1000.0 * p99, p99 / 0.05,
                    1000.0 * percentile(judgements.seconds, 1.0), judgements.accepted,
                    judgements.undecided,
                    100.0 * judgements.undecided / double(judgements.seconds.size()));
        if (!without.empty())
            std::printf("%s: the judge's 99th percentile / the miss click's without it (%.3f "
                        "ms): %.3f\n",
                        name.c_str(), 1000.0 * percentile(without, 0.99),
                        p99 / percentile(without, 0.99));
    }
    if (!without.empty() && !with.empty())
        std::printf("miss click as the game runs it, %zu clicks: without the judge median %.2f "
                    "ms, 99th percentile %.2f ms; with it median %.2f ms, 99th percentile %.2f "
                    "ms; 99th percentile with / without: %.3f\n",
                    with.size(), 1000.0 * percentile(without, 0.5),
                    1000.0 * percentile(without, 0.99), 1000.0 * percentile(with, 0.5),
                    1000.0 * percentile(with, 0.99),
                    percentile(with, 0.99) / percentile(without, 0.99));
    return 0;
}
