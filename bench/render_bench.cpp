// SPDX-License-Identifier: GPL-3.0-or-later
// The board's drawing costs, each printed as a ratio against a floor measured in the same
// run: composing a full position against copying as many bytes, and the processor time an
// animated move takes against the time it lasts; the same for the board as large as the
// modern window shows it maximized on a screen of 1600 x 1200.
#include "common/gamestate.h"
#include "common/palette.h"
#include "game/desktopplatform.h"
#include "render/boardrenderer.h"
#include "render/boardwidget.h"

#include <QApplication>
#include <benchmark/benchmark.h>
#include <chrono>
#include <cmath>
#include <cstring>
#include <ctime>
#include <functional>
#include <map>
#include <string>
#include <tuple>
#include <vector>

namespace {

const char OpeningPosition[] = "rkbqcbkrpppppppp********************************PPPPPPPPRKBQCBKR";

void setOpening(plv::GameState &state)
{
    for (int i = 0; i < 64; ++i)
        state.board[i % 8 + 1][i / 8 + 1] = QLatin1Char(OpeningPosition[i]);
}

// A board at 400 % on a screen of two device pixels per logical one: 8 device pixels a
// board pixel, the whole widget 2952 x 2936 device pixels.
constexpr qreal BigZoom = 4.0, BigRatio = 2.0;
const size_t BigSurfaceBytes =
    size_t(std::ceil(plv::BoardRenderer::BoardWidth * BigZoom * BigRatio)) *
    size_t(std::ceil(plv::BoardRenderer::BoardHeight * BigZoom * BigRatio)) * 4;

// The modern window maximized on a screen of 1600 x 1200: its board is the screen's height
// less the menu bar (about 24 pixels) and the layout's margins (9 above and below).
constexpr int MaximizedSide = 1200 - 24 - 2 * 9;
size_t surfaceBytes(qreal ratio)
{
    const auto side = size_t(std::ceil(MaximizedSide * ratio));
    return side * side * 4;
}

// What one showBoard moves: two whole-surface copies, and two blocks of the drawn part of
// a standard picture (25 x 31) per piece.
constexpr size_t ShowBoardBytes =
    2 * size_t(plv::BoardRenderer::BoardWidth) * plv::BoardRenderer::BoardHeight * 4 +
    32 * 2 * 25 * 31 * 4;

void BM_ShowBoard(benchmark::State &bench)
{
    plv::GameState state;
    DesktopPlatform platform;
    plv::BoardRenderer renderer(state, platform);
    state.boardColor = plv::DefaultBoardColor;
    state.chessSet = QStringLiteral("Standard");
    renderer.drawEmptyBoard();
    setOpening(state);
    renderer.showBoard(); // loads the pictures
    for (auto _ : bench) {
        renderer.showBoard();
        benchmark::DoNotOptimize(renderer.boardSurface().constBits());
    }
}
BENCHMARK(BM_ShowBoard);

// Copying `bytes` from one buffer to another: the floor of the drawing costs.
void surfaceCopy(benchmark::State &bench, size_t bytes)
{
    std::vector<char> from(bytes, 'x'), to(bytes);
    for (auto _ : bench) {
        std::memcpy(to.data(), from.data(), from.size());
        benchmark::DoNotOptimize(to.data());
        benchmark::ClobberMemory();
    }
}

void BM_PlainCopy(benchmark::State &bench)
{
    surfaceCopy(bench, ShowBoardBytes);
}
BENCHMARK(BM_PlainCopy);

double processSeconds()
{
    timespec now{};
    clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &now);
    return double(now.tv_sec) + double(now.tv_nsec) / 1e9;
}

// Sizes the board widget for a run: at a zoom of the whole surface, or fitted to its squares.
using Sizing = std::function<void(BoardWidget &)>;
Sizing zoomed(qreal zoom)
{
    return [zoom](BoardWidget &widget) { widget.setZoom(zoom); };
}
Sizing fitted(int side)
{
    return [side](BoardWidget &widget) {
        widget.fitSquares();
        widget.resize(side, side);
    };
}

// Ten moves as the game plays them (lift, glide, put down), with the board widget shown and
// repainted on a real event loop, at a frame pause of 0.03 seconds.
void animationCpuShare(benchmark::State &bench, const Sizing &size, const char *counter)
{
    plv::GameState state;
    DesktopPlatform platform;
    plv::BoardRenderer renderer(state, platform);
    BoardWidget widget(renderer);
    size(widget);
    widget.show();
    state.boardColor = plv::DefaultBoardColor;
    state.chessSet = QStringLiteral("Standard");
    state.pauseTime = 0.03f;
    renderer.drawEmptyBoard();
    setOpening(state);
    renderer.showBoard();
    platform.processPendingEvents();

    // (file, rank) to (file, rank), as in a game's opening.
    const int moves[10][4] = {{5, 2, 5, 4}, {5, 7, 5, 5}, {7, 1, 6, 3}, {2, 8, 3, 6}, {6, 1, 3, 4},
                              {6, 8, 3, 5}, {4, 2, 4, 3}, {4, 7, 4, 6}, {3, 1, 7, 5}, {3, 8, 7, 4}};
    for (auto _ : bench) {
        const double cpu0 = processSeconds();
        const auto wall0 = std::chrono::steady_clock::now();
        for (const auto &m : moves) {
            const QChar piece = state.board[m[0]][m[1]];
            state.board[m[0]][m[1]] = QLatin1Char('*');
            renderer.showBoard();
            platform.processPendingEvents();
            renderer.movePiece(qint16(m[0]), qint16(9 - m[1]), qint16(m[2]), qint16(9 - m[3]),
                               piece);
            state.board[m[2]][m[3]] = piece;
            renderer.showBoard();
            platform.processPendingEvents();
        }
        const double wall =
            std::chrono::duration<double>(std::chrono::steady_clock::now() - wall0).count();
        bench.counters[counter] = (processSeconds() - cpu0) / wall;
        setOpening(state);
    }
}

void BM_AnimationCpuShare(benchmark::State &bench)
{
    animationCpuShare(bench, zoomed(1.0), "cpu_per_wall");
}
BENCHMARK(BM_AnimationCpuShare)->Iterations(1)->Unit(benchmark::kMillisecond)->UseRealTime();

// The same at 400 % on a 2x screen. The offscreen screen has one device pixel per logical
// one, so the widget is zoomed 8 times: the same device pixels, drawn the same way.
void BM_BigAnimationCpuShare(benchmark::State &bench)
{
    animationCpuShare(bench, zoomed(BigZoom * BigRatio), "big_cpu_per_wall");
}
BENCHMARK(BM_BigAnimationCpuShare)->Iterations(1)->Unit(benchmark::kMillisecond)->UseRealTime();

// The modern window's board maximized on a 1600 x 1200 screen.
void BM_MaximizedAnimationCpuShare(benchmark::State &bench)
{
    animationCpuShare(bench, fitted(MaximizedSide), "maximized_cpu_per_wall");
}
BENCHMARK(BM_MaximizedAnimationCpuShare)
    ->Iterations(1)
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime();

// One animation frame at that size, as the screen gets it: the renderer composes the frame
// and the widget paints what changed into a surface of the screen's device pixels. Timed
// over the frames of one long move.
void BM_BigFrame(benchmark::State &bench)
{
    plv::GameState state;
    DesktopPlatform platform;
    plv::BoardRenderer renderer(state, platform);
    BoardWidget widget(renderer);
    widget.setZoom(BigZoom);
    QImage surface(widget.width() * BigRatio, widget.height() * BigRatio, QImage::Format_RGB32);
    surface.setDevicePixelRatio(BigRatio);
    state.boardColor = plv::DefaultBoardColor;
    state.chessSet = QStringLiteral("Standard");
    state.pauseTime = 0; // frames back to back
    renderer.drawEmptyBoard();
    setOpening(state);
    renderer.showBoard();
    widget.render(&surface); // the pictures of the pieces at this size, once
    int frames = 0;
    QObject::connect(&renderer, &plv::BoardRenderer::boardSurfaceChanged, &widget, [&] {
        const QRect area = renderer.changedArea();
        const QRect logical(int(area.x() * BigZoom) - 1, int(area.y() * BigZoom) - 1,
                            int(area.width() * BigZoom) + 2, int(area.height() * BigZoom) + 2);
        widget.render(&surface, logical.topLeft(), QRegion(logical));
        ++frames;
    });
    for (auto _ : bench) {
        // The queen along the empty fourth rank and back: 16 frames each way.
        renderer.movePiece(1, 5, 8, 5, u'q');
        renderer.movePiece(8, 5, 1, 5, u'q');
        benchmark::DoNotOptimize(surface.constBits());
    }
    bench.counters["frames_per_iteration"] = double(frames) / double(bench.iterations());
}
BENCHMARK(BM_BigFrame);

void BM_BigSurfaceCopy(benchmark::State &bench)
{
    surfaceCopy(bench, BigSurfaceBytes);
}
BENCHMARK(BM_BigSurfaceCopy);

// A board as large as the maximized modern window's, painted into a surface of the screen's
// device pixels at `ratio` device pixels per logical one.
struct MaximizedBoard
{
    plv::GameState state;
    DesktopPlatform platform;
    plv::BoardRenderer renderer{state, platform};
    BoardWidget widget{renderer};
    QImage surface;

    explicit MaximizedBoard(qreal ratio)
        : surface(int(std::ceil(MaximizedSide * ratio)), int(std::ceil(MaximizedSide * ratio)),
                  QImage::Format_RGB32)
    {
        fitted(MaximizedSide)(widget);
        surface.setDevicePixelRatio(ratio);
        state.boardColor = plv::DefaultBoardColor;
        state.chessSet = QStringLiteral("Standard");
        state.pauseTime = 0; // frames back to back
        renderer.drawEmptyBoard();
        setOpening(state);
        renderer.showBoard();
        widget.render(&surface); // the pictures of the pieces at this size, once
    }
    // What the widget repaints of the renderer's last change, as the screen gets it.
    void paintChange()
    {
        const QRect area = renderer.changedArea().adjusted(-2, -2, 2, 2);
        const qreal zoom = widget.zoom();
        const QRect logical =
            QRectF(area.x() * zoom, area.y() * zoom, area.width() * zoom, area.height() * zoom)
                .toAlignedRect();
        widget.render(&surface, logical.topLeft(), QRegion(logical));
    }
};

// One animation frame: the renderer composes it and the widget paints what changed. Timed
// over the frames of one long move.
void maximizedFrame(benchmark::State &bench, qreal ratio, const char *counter)
{
    MaximizedBoard board(ratio);
    int frames = 0;
    QObject::connect(&board.renderer, &plv::BoardRenderer::boardSurfaceChanged, &board.widget, [&] {
        board.paintChange();
        ++frames;
    });
    for (auto _ : bench) {
        board.renderer.movePiece(1, 5, 8, 5, u'q');
        board.renderer.movePiece(8, 5, 1, 5, u'q');
        benchmark::DoNotOptimize(board.surface.constBits());
    }
    bench.counters[counter] = double(frames) / double(bench.iterations());
}

void BM_MaximizedFrame(benchmark::State &bench)
{
    maximizedFrame(bench, 1.0, "maximized_frames");
}
BENCHMARK(BM_MaximizedFrame);

void BM_MaximizedFrameAt2x(benchmark::State &bench)
{
    maximizedFrame(bench, 2.0, "maximized_2x_frames");
}
BENCHMARK(BM_MaximizedFrameAt2x);

// A whole new position: showBoard composes it and the widget paints all of the board.
void maximizedPosition(benchmark::State &bench, qreal ratio)
{
    MaximizedBoard board(ratio);
    for (auto _ : bench) {
        board.renderer.showBoard();
        board.widget.render(&board.surface);
        benchmark::DoNotOptimize(board.surface.constBits());
    }
}

void BM_MaximizedPosition(benchmark::State &bench)
{
    maximizedPosition(bench, 1.0);
}
BENCHMARK(BM_MaximizedPosition);

void BM_MaximizedPositionAt2x(benchmark::State &bench)
{
    maximizedPosition(bench, 2.0);
}
BENCHMARK(BM_MaximizedPositionAt2x);

void BM_MaximizedSurfaceCopy(benchmark::State &bench)
{
    surfaceCopy(bench, surfaceBytes(1.0));
}
BENCHMARK(BM_MaximizedSurfaceCopy);

void BM_MaximizedSurfaceCopyAt2x(benchmark::State &bench)
{
    surfaceCopy(bench, surfaceBytes(2.0));
}
BENCHMARK(BM_MaximizedSurfaceCopyAt2x);

// Keeps each run's processor time per iteration and counters for the ratios printed at the end.
class RecordingReporter : public benchmark::ConsoleReporter
{
public:
    RecordingReporter() : benchmark::ConsoleReporter(OO_Tabular) {}

    void ReportRuns(const std::vector<Run> &runs) override
    {
        for (const Run &run : runs) {
            if (run.run_type != Run::RT_Iteration)
                continue;
            cpuTime[run.benchmark_name()] = run.GetAdjustedCPUTime();
            for (const auto &[name, counter] : run.counters)
                counters[name] = counter.value;
        }
        ConsoleReporter::ReportRuns(runs);
    }

    std::map<std::string, double>
        cpuTime; // per iteration: other load on the machine does not count
    std::map<std::string, double> counters;
};

} // namespace

int main(int argc, char **argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    RecordingReporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);

    const auto &s = reporter.cpuTime;
    if (s.count("BM_ShowBoard") && s.count("BM_PlainCopy"))
        std::printf("showBoard / copy of %zu bytes: %.2f (target at most 3)\n", ShowBoardBytes,
                    s.at("BM_ShowBoard") / s.at("BM_PlainCopy"));
    if (s.count("BM_BigFrame") && s.count("BM_BigSurfaceCopy") &&
        reporter.counters.count("frames_per_iteration"))
        std::printf("one frame at 400 %% on a 2x screen / copy of its %zu-byte surface: %.2f "
                    "(target at most 3)\n",
                    BigSurfaceBytes,
                    s.at("BM_BigFrame") / reporter.counters.at("frames_per_iteration") /
                        s.at("BM_BigSurfaceCopy"));
    const auto &c = reporter.counters;
    for (const auto &[ratio, frame, position, copy, frames] :
         {std::tuple("", "BM_MaximizedFrame", "BM_MaximizedPosition", "BM_MaximizedSurfaceCopy",
                     "maximized_frames"),
          std::tuple(" at scale 2", "BM_MaximizedFrameAt2x", "BM_MaximizedPositionAt2x",
                     "BM_MaximizedSurfaceCopyAt2x", "maximized_2x_frames")}) {
        if (s.count(frame) && s.count(copy) && c.count(frames))
            std::printf("one frame of the maximized board%s / copy of its surface: %.2f (target "
                        "at most 3)\n",
                        ratio, s.at(frame) / c.at(frames) / s.at(copy));
        if (s.count(position) && s.count(copy))
            std::printf("a whole new position on the maximized board%s / copy of its surface: "
                        "%.2f (for comparison: every piece is drawn afresh)\n",
                        ratio, s.at(position) / s.at(copy));
    }
    if (c.count("maximized_cpu_per_wall"))
        std::printf("CPU time / wall time while ten moves animate on the maximized board: %.3f "
                    "(target at most 0.05)\n",
                    c.at("maximized_cpu_per_wall"));
    if (reporter.counters.count("big_cpu_per_wall"))
        std::printf("CPU time / wall time while ten moves animate at 400 %% on a 2x screen: %.3f "
                    "(target at most 0.05)\n",
                    reporter.counters.at("big_cpu_per_wall"));
    if (reporter.counters.count("cpu_per_wall"))
        std::printf("CPU time / wall time while ten moves animate: %.3f (target at most 0.05)\n",
                    reporter.counters.at("cpu_per_wall"));
    benchmark::Shutdown();
    return 0;
}
