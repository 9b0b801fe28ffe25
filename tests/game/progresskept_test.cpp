// SPDX-License-Identifier: GPL-3.0-or-later
// Progress recorded right on the real window, on the virtual clock: a book replaced while
// the trainer plays, a finished puzzle left by any way but the next board click, the end
// of the program in the middle of a judged click, and the time of the first click.
#include "book/puzzleplaces.h"
#include "desktop/trayicon.h"
#include "gametable.h"
#include "history/practicelog.h"
#include "windowtable.h"

#include <gtest/gtest.h>

using namespace plv;
using test::bookBytes;
using test::command;
using test::WindowTable;

namespace {

const QString Book1 = QStringLiteral("pieces1.txt");

struct RecordingLog : PracticeLog
{
    std::vector<PracticeAttempt> attempts;
    void attemptJudged(const PracticeAttempt &attempt) override { attempts.push_back(attempt); }
    void hintRaised(int) override {}
    void scoresReset(const QString &) override {}
    void bookChanged(const QString &, int) override {}
};

char scoreOnDisk(const WindowTable &w, int index)
{
    return w.dir.read(Book1).at(4 + 650 * index + 598);
}

// Another book of ten puzzles, as an import installs it: Qd1-h5 ends each line, so its
// puzzles show a queen where the window's first book has none.
std::vector<test::BookRecord> importedBook()
{
    std::vector<test::BookRecord> records;
    for (int puzzle = 1; puzzle <= 10; ++puzzle)
        records.push_back(test::shortPuzzle(1, puzzle));
    return records;
}

bool showsImportedPuzzle(const GameState &state)
{
    return state.board[4][1] == u'q';
}

TEST(BookReplaced, TheNextPuzzleComesFromTheBookAsItIsNow)
{
    WindowTable w;
    w.start();
    const GameState &state = w.trainer->state();
    w.clickSquare(1, 1); // a miss; the game plays e4 and the reply itself
    w.clickSquare(2, 8); // the last move ends the line
    ASSERT_TRUE(state.puzzleOver);
    ASSERT_EQ(scoreOnDisk(w, 0), 'X');

    // The book tool installs another book before the click that goes on.
    const auto imported = importedBook();
    w.dir.write(Book1, bookBytes(QStringLiteral("80"), imported));
    w.clickSquare(4, 4);
    ASSERT_EQ(state.puzzleNumber, 2);
    EXPECT_TRUE(showsImportedPuzzle(state)) << "puzzle 2 of the book as it is now";
    w.clickSquare(1, 1); // a miss of the puzzle shown
    auto expected = imported;
    expected[1].score = QStringLiteral("X");
    EXPECT_EQ(w.dir.read(Book1), bookBytes(QStringLiteral("80"), expected));
    EXPECT_TRUE(w.platform.messages.isEmpty()) << w.platform.messages.join(u'|').toStdString();
}

TEST(BookReplaced, AMissOfAPuzzleNoLongerInTheBookIsSaidAndPlayGoesOn)
{
    WindowTable w;
    w.start();
    const GameState &state = w.trainer->state();
    const QByteArray imported = bookBytes(QStringLiteral("80"), importedBook());
    w.dir.write(Book1, imported);
    w.clickSquare(1, 1);
    ASSERT_EQ(w.platform.messages.size(), 1);
    EXPECT_TRUE(w.platform.messages[0].contains(
        u"puzzle 1 of book 1 was played, and that puzzle is no longer in it"))
        << w.platform.messages[0].toStdString();
    EXPECT_FALSE(w.platform.quitCalled);
    EXPECT_TRUE(w.window->isVisible());
    EXPECT_EQ(w.dir.read(Book1), imported);
    EXPECT_EQ(state.moveNumber, 2) << "the expected move and its reply are played";

    w.clickSquare(2, 8);
    w.clickSquare(4, 4);
    EXPECT_TRUE(showsImportedPuzzle(state));
    EXPECT_EQ(w.platform.messages.size(), 1);
}

// A finished line is written when play leaves it, by any way; the next board click still
// writes it only when it comes.
TEST(LeavingAFinishedPuzzle, WritesItAsTheNextBoardClickWould)
{
    const struct
    {
        const char *name;
        std::function<void(WindowTable &)> leave;
    } ways[] = {
        {"a press on the score grid", [](WindowTable &w) { test::pressGridRow(*w.window, 2); }},
        {"Ploverly I",
         [](WindowTable &w) { command(*w.window, QStringLiteral("Ploverly I"))->trigger(); }},
        {"Ploverly II",
         [](WindowTable &w) { command(*w.window, QStringLiteral("Ploverly II"))->trigger(); }},
        {"a double-click in Progress into the other book file",
         [](WindowTable &w) {
             w.trainer->playPuzzle(QStringLiteral("pieces2"),
                                   puzzlePlaces(QStringLiteral("pieces2.txt")).at(2).key);
         }},
        {"E&xit", [](WindowTable &w) { command(*w.window, QStringLiteral("E&xit"))->trigger(); }},
        {"the tray's Exit", [](WindowTable &w) { Q_EMIT w.trainer->tray()->exitChosen(); }},
        {"closing the window", [](WindowTable &w) { w.window->close(); }},
    };
    for (const bool missed : {false, true}) {
        SCOPED_TRACE(missed ? "a missed line" : "a solved line");
        const auto playToTheEnd = [missed](WindowTable &w) {
            w.clickSquare(missed ? 1 : 5, missed ? 1 : 5);
            w.clickSquare(2, 8);
            ASSERT_TRUE(w.trainer->state().puzzleOver);
            EXPECT_EQ(scoreOnDisk(w, 0), missed ? 'X' : 'x') << "written only when left";
        };
        QByteArray expected;
        {
            WindowTable w(test::twoBooks());
            w.start();
            playToTheEnd(w);
            w.clickSquare(4, 4);
            expected = w.dir.read(Book1);
            ASSERT_EQ(scoreOnDisk(w, 0), missed ? 'X' : ' ');
        }
        for (const auto &way : ways) {
            SCOPED_TRACE(way.name);
            WindowTable w(test::twoBooks());
            w.dir.write(QStringLiteral("pieces2.txt"),
                        bookBytes(QStringLiteral("80"), test::tenPuzzleBook()));
            w.start();
            playToTheEnd(w);
            way.leave(w);
            EXPECT_EQ(w.dir.read(Book1), expected);
            EXPECT_TRUE(w.platform.messages.isEmpty())
                << w.platform.messages.join(u'|').toStdString();
        }
    }
}

// The history gets every judged click the book got, also when the program ends in the
// middle of the moves that follow it.
TEST(ExitDuringAJudgedClick, TheHistoryGetsTheAttempt)
{
    const struct
    {
        const char *name;
        int col, row;
        bool hit;
        std::function<bool(const GameState &)> when;
        char score;
    } cases[] = {
        {"a miss, once its \"X\" is written", 1, 1, false,
         [](const GameState &s) { return s.answerShown; }, 'X'},
        {"a right click, while its move glides", 5, 5, true,
         [](const GameState &s) { return s.floating; }, 'x'},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        RecordingLog log;
        WindowTable w;
        w.trainer->game().setPracticeLog(&log);
        w.start();
        bool exited = false;
        w.during([&] { return c.when(w.trainer->state()); },
                 [&] {
                     exited = true;
                     command(*w.window, QStringLiteral("E&xit"))->trigger();
                 });
        w.clickSquare(c.col, c.row);
        ASSERT_TRUE(exited);
        EXPECT_TRUE(w.platform.quitCalled);
        ASSERT_EQ(log.attempts.size(), 1u);
        EXPECT_EQ(log.attempts[0].hit, c.hit);
        EXPECT_EQ(scoreOnDisk(w, 0), c.score);
        w.trainer->game().setPracticeLog(nullptr);
    }
}

// The time of a click counts from the moment its position can be played: not from start-up
// while the window was still to show, nor through the calibration's test moves.
TEST(FirstClickTime, CountsFromTheMomentThePositionCanBePlayed)
{
    const struct
    {
        const char *name;
        bool speedStored;
        std::function<void(WindowTable &)> before; // up to the position being playable
    } cases[] = {
        {"a first run, which calibrates first", false, [](WindowTable &w) { w.start(); }},
        {"a window that shows a while after start-up", true,
         [](WindowTable &w) {
             ASSERT_TRUE(w.trainer->startUp());
             w.platform.advance(1.0);
             w.trainer->show();
             w.trainer->activate();
         }},
        {"a calibration asked for in the middle of a puzzle", true,
         [](WindowTable &w) {
             w.start();
             w.platform.advance(5.0);
             w.trainer->game().calibrateSpeed();
         }},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        RecordingLog log;
        WindowTable w(test::tenPuzzleBook(),
                      c.speedStored
                          ? std::vector<std::pair<QString, QString>>{{QStringLiteral("speed"),
                                                                      QStringLiteral("0.001")}}
                          : std::vector<std::pair<QString, QString>>{});
        w.trainer->game().setPracticeLog(&log);
        c.before(w);
        w.platform.advance(2.5);
        w.clickSquare(5, 5);
        ASSERT_EQ(log.attempts.size(), 1u);
        EXPECT_EQ(log.attempts[0].millis, 2500);
        w.trainer->game().setPracticeLog(nullptr);
    }
}

} // namespace
