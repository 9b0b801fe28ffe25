// SPDX-License-Identifier: GPL-3.0-or-later
// libFuzzer entry point: the trainer's own load-and-play path on any bytes. The input is a
// script and a book file: its first byte says how many script bytes follow (0 to 31), the
// rest is written as pieces1.txt. The game then starts on it as the trainer starts, and the
// script clicks squares, clicks on after a finished puzzle, presses rows of the score grid
// and resets. A book-file error ends the script, as it ends the program. Whatever the game
// wrote must load again with the same number of records. A crash, a hang or a sanitizer
// report is a fault.
#include "book/bookfile.h"
#include "common/error.h"
#include "common/gamestate.h"
#include "common/platform.h"
#include "common/screen.h"
#include "game/game.h"
#include "score/scorepanel.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <memory>

namespace {

// Time passes only when the game waits, so the reset's two seconds cost nothing; every
// question is answered "Yes".
class ScriptPlatform : public plv::Platform
{
public:
    // The script never asks to end the program; the contract is kept all the same.
    void processPendingEvents() override
    {
        if (m_ending)
            throw plv::ProgramEnding{};
    }
    void waitForEvents(double seconds) override
    {
        processPendingEvents();
        m_now += seconds;
    }
    void quit() override { m_ending = true; }
    double clockSeconds() const override { return m_now; }
    void showMessage(const QString &) override {}
    bool confirm(const QString &) override { return true; }
    bool isSystemTrayAvailable() const override { return true; }

private:
    double m_now = 0.0;
    bool m_ending = false;
};

// Draws nothing; a move ends at once, as the renderer's does when its animation is over.
class BlankScreen : public plv::Screen
{
public:
    explicit BlankScreen(plv::GameState &state) : m_state(state) {}
    void showBoard() override {}
    void redrawBoard() override {}
    void setBoardSize() override {}
    void drawEmptyBoard() override {}
    void movePiece(qint16, qint16, qint16, qint16, QChar) override { m_state.pieceMoving = false; }
    void drawBox(qint16, qint16) override {}
    void showBanner(const QString &) override {}
    void announce(const QString &) override {}
    void showScores() override {}
    void setScoreBarVisible(bool) override {}

private:
    plv::GameState &m_state;
};

void require(bool holds, const char *what)
{
    if (holds)
        return;
    std::fprintf(stderr, "play_fuzz: %s\n", what);
    std::abort();
}

QByteArray readFile(const QString &path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// One step of the script: a byte names a square to click, a click after a finished
// puzzle, a row of the score grid, a hint or the reset.
void play(plv::Game &game, std::uint8_t step)
{
    if (step < 64) {
        const int col = step % 8;
        const int row = step / 8;
        game.handleBoardClick(24 * col + 13, 24 * row + 13);
    } else if (step < 160) {
        game.handleBoardClick(300, 300);
    } else if (step < 224) {
        game.handleGridPress(step % 6);
    } else if (step < 240) {
        game.giveHint();
    } else {
        game.askToResetScores();
    }
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size)
{
    // The book's name is given with its folder: libFuzzer reads its corpus by names relative
    // to the working directory, which must stay as it is.
    // Every save syncs the file to the disk; in memory that costs nothing, and the fuzzer
    // runs many times faster.
    static QTemporaryDir folder(QFileInfo(QStringLiteral("/dev/shm")).isWritable()
                                    ? QStringLiteral("/dev/shm/play_fuzz-XXXXXX")
                                    : QDir::tempPath() + QStringLiteral("/play_fuzz-XXXXXX"));
    require(folder.isValid(), "no folder for the book");
    static const QString bookFile = folder.filePath(QStringLiteral("pieces1"));
    static const QString bookPath = bookFile + QStringLiteral(".txt");
    if (size == 0)
        return 0;

    const std::size_t steps = std::min<std::size_t>(data[0] % 32, size - 1);
    const QByteArray book(reinterpret_cast<const char *>(data + 1 + steps),
                          qsizetype(size - 1 - steps));
    {
        QFile file(bookPath);
        require(file.open(QIODevice::WriteOnly | QIODevice::Truncate) &&
                    file.write(book) == book.size(),
                "cannot write the book");
    }

    // What the trainer would make of the book before anything is played.
    int records = -1;
    {
        auto loaded = std::make_unique<plv::GameState>();
        loaded->bookPath = bookPath;
        try {
            plv::loadScoreTable(*loaded);
            records = loaded->recordCount;
        } catch (const plv::Error &) {
        }
    }

    auto state = std::make_unique<plv::GameState>();
    plv::ScorePanel panel;
    ScriptPlatform platform;
    BlankScreen screen(*state);
    plv::Game game(*state, panel, screen, platform);
    state->chessSet = QStringLiteral("Standard");
    state->pauseTime = 0.001f;
    state->dragSpeed = 0.001f;
    state->bookFile = bookFile;
    try {
        game.setUpGame();
        for (std::size_t i = 0; i < steps; ++i)
            play(game, data[1 + i]);
    } catch (const plv::Error &) {
        // The program would show the error and end here.
    }

    const QByteArray written = readFile(bookPath);
    if (written == book)
        return 0;
    require(records >= 0, "a book that does not load was written");
    auto again = std::make_unique<plv::GameState>();
    again->bookFile = bookFile;
    again->bookNumber = 1;
    try {
        plv::loadBook(*again);
        plv::loadScoreTable(*again);
    } catch (const plv::Error &error) {
        std::fprintf(stderr, "play_fuzz: %s\n", error.what());
        require(false, "what the game wrote does not load again");
    }
    require(again->recordCount == records, "a write changed the number of records");
    return 0;
}
