// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "common/gamestate.h"
#include "game/game.h"
#include "score/scorepanel.h"
#include "support/bookfixture.h"
#include "support/fakeplatform.h"
#include "support/puzzletext.h"
#include "support/recordingscreen.h"

#include <vector>

namespace plv::test {

// White plays e2-e4 (entry 2545), black e7-e5 (7555), white Qd1-h5 and the line ends.
inline BookRecord shortPuzzle(int book, int puzzle, const char *score = "x")
{
    return {book, puzzle,
            positionText({{"e1", 'c'}, {"d1", 'q'}, {"e2", 'p'}, {"e8", 'C'}, {"e7", 'P'}}),
            moveText({"2545", "7555", "1458", "0"}), QString::fromLatin1(score)};
}

// Ten records of one book with the given score characters ("x x  X..."), one per puzzle.
inline std::vector<BookRecord> scoredBook(int book, const char *scores)
{
    std::vector<BookRecord> records;
    for (int i = 0; scores[i] != '\0'; ++i) {
        const char score[2] = {scores[i], '\0'};
        records.push_back(shortPuzzle(book, i + 1, score));
    }
    return records;
}

inline std::vector<BookRecord> operator+(std::vector<BookRecord> a,
                                         const std::vector<BookRecord> &b)
{
    a.insert(a.end(), b.begin(), b.end());
    return a;
}

// A game over a temporary working directory, a recording screen and a virtual clock.
struct GameTable
{
    WorkingDirectory dir;
    GameState state;
    ScorePanel panel;
    RecordingScreen screen;
    FakePlatform platform;
    Game game{state, panel, screen, platform};
    std::vector<float> savedSpeeds;

    GameTable()
    {
        screen.state = &state;
        game.setSpeedSaver([this](float pause) { savedSpeeds.push_back(pause); });
    }

    void start(const std::vector<BookRecord> &records)
    {
        dir.write(QStringLiteral("pieces1.txt"), bookBytes(QStringLiteral("80"), records));
        state.bookFile = QStringLiteral("pieces1");
        game.setUpGame();
    }
    QByteArray book() const { return dir.read(QStringLiteral("pieces1.txt")); }
    // The score character of record `index` (0-based) in the book file on disk.
    char scoreOnDisk(int index) const { return book().at(4 + 650 * index + 598); }

    // A click in the middle of a square named like "e4".
    void click(const char *square)
    {
        const int col = square[0] - 'a' + 1;
        const int row = 9 - (square[1] - '0');
        game.handleBoardClick(24 * (col - 1) + 13, 24 * (row - 1) + 13);
    }
    // Plays the short puzzle through without a miss, then clicks on to the next one.
    void solve()
    {
        click("e4");
        click("h5");
        game.handleBoardClick(300, 300);
    }
};

} // namespace plv::test
