// SPDX-License-Identifier: GPL-3.0-or-later
// The speed calibration on the real clock: after it, the test move should take half a
// second. Printed as the mean measured time over 0.5 s (target 1 +/- 0.1), beside the wall
// time the calibration itself took over its 2 s allowance (target at most 1).
#include "common/gamestate.h"
#include "common/palette.h"
#include "common/screen.h"
#include "game/desktopplatform.h"
#include "game/game.h"
#include "render/boardrenderer.h"
#include "render/boardwidget.h"
#include "score/scorepanel.h"

#include <QApplication>
#include <benchmark/benchmark.h>
#include <chrono>
#include <cstdio>

namespace {

// The board side of the screen; the calibration draws nothing else.
class BoardScreen : public plv::Screen
{
public:
    // Holds the renderer by reference, so the renderer must outlive this screen; in
    // BM_CalibratedTestMove the renderer is declared first and so destroyed last.
    explicit BoardScreen(plv::BoardRenderer &renderer) : m_renderer(renderer) {}
    void showBoard() override { m_renderer.showBoard(); }
    void redrawBoard() override { m_renderer.redrawBoard(); }
    void setBoardSize() override { m_renderer.setBoardSize(); }
    void drawEmptyBoard() override { m_renderer.drawEmptyBoard(); }
    void movePiece(qint16 startCol, qint16 startRow, qint16 endCol, qint16 endRow,
                   QChar piece) override
    {
        m_renderer.movePiece(startCol, startRow, endCol, endRow, piece);
    }
    void drawBox(qint16 col, qint16 row) override { m_renderer.drawBox(col, row); }
    void showBanner(const QString &text) override { m_renderer.showBanner(text); }
    // The calls that are not about the board are empty, so any the game makes while calibrating
    // cost nothing and draw nothing.
    void announce(const QString &) override {}
    void showScores() override {}
    void setScoreBarVisible(bool) override {}

private:
    plv::BoardRenderer &m_renderer;
};

// Set inside the benchmark and read by main once every benchmark has run; both stay 0 if the
// benchmark is filtered out.
double g_ratio = 0.0;
double g_calibrationSeconds = 0.0;

void BM_CalibratedTestMove(benchmark::State &bench)
{
    plv::GameState state;
    plv::ScorePanel panel;
    DesktopPlatform platform;
    plv::BoardRenderer renderer(state, platform);
    BoardWidget widget(renderer);
    widget.show();
    BoardScreen screen(renderer);
    plv::Game game(state, panel, screen, platform);
    state.boardColor = plv::DefaultBoardColor;
    state.chessSet = QStringLiteral("Standard");
    renderer.drawEmptyBoard();
    renderer.showBoard();
    // Here the calibrated pause reaches only state.dragSpeed.
    game.setSpeedSaver([&state](float pause) { state.dragSpeed = pause; });
    const auto calibrationStart = std::chrono::steady_clock::now();
    game.calibrateSpeed();
    // Wall time of the whole calibration; main divides it by the 2 s allowance.
    g_calibrationSeconds =
        std::chrono::duration<double>(std::chrono::steady_clock::now() - calibrationStart).count();

    double total = 0.0;
    for (auto _ : bench) {
        const auto start = std::chrono::steady_clock::now();
        // One rook move from column 1 to column 8 along row 1, timed by hand so that only the move
        // counts.
        renderer.movePiece(1, 1, 8, 1, u'r');
        const double seconds =
            std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
        bench.SetIterationTime(seconds);
        total += seconds;
    }
    // Mean move time over the 0.5 s target: for example, 1.62 s over 3 moves is 0.54 s a move, a
    // ratio of 1.08.
    g_ratio = total / double(bench.iterations()) / 0.5;
    bench.counters["pause_ms"] = 1000.0 * state.pauseTime;
    bench.counters["calibration_s"] = g_calibrationSeconds;
}
// UseManualTime reports the times passed to SetIterationTime rather than the loop's own wall time.
BENCHMARK(BM_CalibratedTestMove)->Iterations(3)->UseManualTime()->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char **argv)
{
    // Offscreen only when the variable is empty or unset, so no display is needed but a chosen
    // platform is kept.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    // Comes after QApplication, which removes the Qt options it knows from argc and argv, so the
    // benchmark library sees only the rest.
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    std::printf("calibrated test move / 0.5 s: %.3f (target 0.9 to 1.1)\n", g_ratio);
    std::printf("calibration wall time / 2 s: %.3f (%.2f s; target at most 1)\n",
                g_calibrationSeconds / 2.0, g_calibrationSeconds);
    return 0;
}
