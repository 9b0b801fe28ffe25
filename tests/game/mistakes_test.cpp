// SPDX-License-Identifier: GPL-3.0-or-later
// The main window under a user's ordinary mistakes: a double click on the board, commands
// given while a move is played or a wait runs, "E&xit" in the middle of a wait, and the
// stored choice to hide the score bar. Progress must never be recorded wrong.
#include "score/ui/scorebarwidget.h"
#include "windowtable.h"

#include <QApplication>
#include <QTimer>
#include <gtest/gtest.h>

using namespace plv;
using test::command;
using test::pressGridRow;
using test::twoBooks;
using test::WindowTable;

namespace {

const QString Book1 = QStringLiteral("pieces1.txt");

const QStringList GameCommands = {QStringLiteral("Ploverly I"), QStringLiteral("Ploverly II"),
                                  QStringLiteral("&Options"), QStringLiteral("&Reset")};

// A stored speed, or none when the first activation is to calibrate.
std::vector<std::pair<QString, QString>> speedSetting(bool calibrates)
{
    if (calibrates)
        return {};
    return {{QStringLiteral("speed"), QStringLiteral("0.001")}};
}

// Start-up and showing; the first activation too, unless it is to calibrate, which the
// test then starts itself.
void startWithoutCalibrating(WindowTable &w, bool calibrates)
{
    ASSERT_TRUE(w.trainer->startUp());
    w.window->show();
    if (!calibrates)
        w.trainer->activate();
}

char scoreOnDisk(const WindowTable &w, int index)
{
    return w.dir.read(Book1).at(4 + 650 * index + 598);
}

TEST(DoubleClick, TheSecondPressIsNoBoardClick)
{
    WindowTable w;
    w.start();
    const auto doubleClick = [&](int col, int row) {
        QWidget *top = w.window;
        QTest::mouseDClick(top->windowHandle(), Qt::LeftButton, {},
                           w.window->board()->mapTo(top, WindowTable::squareMiddle(col, row)));
    };
    const GameState &state = w.trainer->state();

    w.clickSquare(5, 5);
    w.clickSquare(2, 8);
    ASSERT_TRUE(state.puzzleOver);
    // Its second press lands on a8, a wrong square of the next puzzle.
    doubleClick(1, 1);
    EXPECT_EQ(state.puzzleNumber, 2);
    EXPECT_EQ(state.tryCount, 0);
    EXPECT_EQ(state.board[5][2], u'p') << "the next puzzle waits for its first click";
    EXPECT_EQ(scoreOnDisk(w, 0), ' ');
    EXPECT_EQ(scoreOnDisk(w, 1), 'x') << "no miss for a puzzle never seen";

    doubleClick(5, 5); // a double click on the right square counts once
    EXPECT_EQ(state.tryCount, 1);
    EXPECT_EQ(state.missCount, 0);
    EXPECT_EQ(state.moveNumber, 2);
}

// Every command that changes the game, given at one moment through the window: the menu
// commands (disabled ones ignore a trigger), a press on book 2's row of the score grid,
// and a wrong board click; then the same commands once more straight at the game, which
// must refuse them itself. Records what the window showed enabled at that moment.
struct Meddler
{
    explicit Meddler(WindowTable &table) : w(table) {}

    WindowTable &w;
    QStringList enabledCommands;
    bool gridEnabled = true;
    bool optionsOpened = false;

    void operator()()
    {
        ClassicWindow &window = *w.window;
        Trainer &trainer = *w.trainer;
        for (const QString &text : GameCommands) {
            if (command(window, text)->isEnabled())
                enabledCommands << text;
        }
        gridEnabled = window.scoreGrid()->isEnabled();

        w.platform.answers = {true, true};
        for (const QString &text : {QStringLiteral("Ploverly II"), QStringLiteral("Ploverly I"),
                                    QStringLiteral("&Reset")})
            command(window, text)->trigger();
        pressGridRow(window, 2);
        w.clickSquare(1, 1);

        trainer.game().playBookFile(QStringLiteral("pieces2"));
        trainer.game().handleGridPress(2);
        trainer.game().askToResetScores();
        trainer.game().handleBoardClick(13, 13);
        // Should the dialog open after all, close it at once so the test fails, not hangs.
        QTimer::singleShot(0, &window, [this] {
            if (QWidget *modal = QApplication::activeModalWidget()) {
                optionsOpened = true;
                modal->hide(); // it has no way to be closed from outside
            }
        });
        trainer.showOptions();
        w.platform.answers.clear();
    }
};

TEST(CommandsDuringAMove, TakeNoEffectAndWorkRightAfter)
{
    struct Case
    {
        const char *name;
        bool calibrates;                                 // no speed stored
        std::function<bool(const GameState &)> when;     // the moment to meddle
        std::function<void(WindowTable &)> trigger;      // what makes the moment
        std::function<void(const WindowTable &)> expect; // the outcome as if undisturbed
    };
    const auto clickE4 = [](WindowTable &w) { w.clickSquare(5, 5); };
    const auto e4Played = [](const WindowTable &w) {
        const GameState &s = w.trainer->state();
        EXPECT_EQ(s.board[5][4], u'p');
        EXPECT_EQ(s.board[5][2], u'*');
        EXPECT_EQ(s.board[5][5], u'P');
        EXPECT_EQ(s.board[5][7], u'*');
        EXPECT_EQ(s.moveNumber, 2);
        EXPECT_EQ(s.tryCount, 1);
        EXPECT_EQ(s.missCount, 0);
        EXPECT_TRUE(w.platform.messages.isEmpty()) << w.platform.messages.join(u'|').toStdString();
        EXPECT_EQ(w.dir.read(Book1), test::bookBytes(QStringLiteral("80"), twoBooks()));
    };
    const Case cases[] = {
        {"before white's move", false, [](const GameState &) { return true; }, clickE4, e4Played},
        {"while white's move animates", false,
         [](const GameState &s) { return s.floating && !s.pieceMoving; }, clickE4, e4Played},
        {"while black replies", false, [](const GameState &s) { return s.pieceMoving; }, clickE4,
         e4Played},
        {"during the reset's wait", false, [](const GameState &s) { return s.resetBusy; },
         [](WindowTable &w) {
             w.platform.answers = {true};
             w.trainer->resetScores();
         },
         [](const WindowTable &w) {
             EXPECT_EQ(w.platform.messages, QStringList{QStringLiteral("Reset?")});
             for (int i = 0; i < 20; ++i)
                 EXPECT_EQ(scoreOnDisk(w, i), 'x') << i;
             EXPECT_EQ(w.trainer->state().tryCount, 0);
         }},
        // Between two test moves, when no animation flag is set.
        {"between the calibration's test moves", true,
         [](const GameState &s) { return !s.floating && s.pauseTime > 0.0002f; },
         [](WindowTable &w) { w.trainer->activate(); },
         [](const WindowTable &w) {
             EXPECT_TRUE(w.platform.messages.isEmpty());
             EXPECT_EQ(w.trainer->state().tryCount, 0);
             EXPECT_EQ(w.trainer->state().board[5][2], u'p');
             EXPECT_EQ(w.dir.read(Book1), test::bookBytes(QStringLiteral("80"), twoBooks()));
         }},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        WindowTable w(twoBooks(), speedSetting(c.calibrates));
        w.dir.write(QStringLiteral("pieces2.txt"),
                    test::bookBytes(QStringLiteral("80"), test::tenPuzzleBook()));
        startWithoutCalibrating(w, c.calibrates);
        Meddler meddler(w);
        bool met = false;
        const GameState &state = w.trainer->state();
        w.during([&] { return c.when(state); },
                 [&] {
                     met = true;
                     meddler();
                 });
        c.trigger(w);
        ASSERT_TRUE(met);

        EXPECT_EQ(meddler.enabledCommands, QStringList()) << "shown disabled meanwhile";
        EXPECT_FALSE(meddler.gridEnabled);
        EXPECT_FALSE(meddler.optionsOpened);
        c.expect(w);
        EXPECT_EQ(state.bookFile, u"pieces1");
        EXPECT_EQ(state.bookNumber, 1);
        EXPECT_EQ(state.puzzleNumber, 1);

        // Right after, every command is there again and works.
        for (const QString &text : GameCommands)
            EXPECT_TRUE(command(*w.window, text)->isEnabled()) << text.toStdString();
        pressGridRow(*w.window, 2);
        EXPECT_EQ(state.bookNumber, 2);
        command(*w.window, QStringLiteral("Ploverly II"))->trigger();
        EXPECT_EQ(state.bookFile, u"pieces2");
    }
}

TEST(ExitDuringAWait, EndsAtOnceAndWritesNothingMore)
{
    struct Case
    {
        const char *name;
        bool calibrates;
        std::function<bool(const GameState &)> when;
        std::function<void(WindowTable &)> trigger;
    };
    const Case cases[] = {
        {"the speed calibration", true, [](const GameState &s) { return s.floating; },
         [](WindowTable &w) { w.trainer->activate(); }},
        {"the reset's wait", false, [](const GameState &s) { return s.resetBusy; },
         [](WindowTable &w) {
             w.platform.answers = {true};
             w.trainer->resetScores();
         }},
        {"a move's animation", false, [](const GameState &s) { return s.floating; },
         [](WindowTable &w) { w.clickSquare(1, 1); }},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        WindowTable w(test::tenPuzzleBook(), speedSetting(c.calibrates));
        startWithoutCalibrating(w, c.calibrates);
        const auto settings = [] {
            QSettings store(QStringLiteral("Ploverly"), QStringLiteral("Ploverly"));
            QStringList all;
            for (const QString &key : store.allKeys())
                all << key + u'=' + store.value(key).toString();
            return all;
        };

        QByteArray bookAtExit;
        QStringList settingsAtExit;
        double clockAtExit = 0;
        int waitsAtExit = 0;
        const GameState &state = w.trainer->state();
        w.during([&] { return c.when(state); },
                 [&] {
                     bookAtExit = w.dir.read(Book1);
                     settingsAtExit = settings();
                     clockAtExit = w.platform.clockSeconds();
                     waitsAtExit = w.platform.pendingEventCalls;
                     command(*w.window, QStringLiteral("E&xit"))->trigger();
                 });
        c.trigger(w);

        ASSERT_FALSE(bookAtExit.isEmpty()) << "the moment came";
        EXPECT_TRUE(w.platform.quitCalled);
        EXPECT_FALSE(w.window->isVisible());
        // The handler that was waiting went no further: no more time, no more events.
        EXPECT_EQ(w.platform.clockSeconds(), clockAtExit);
        EXPECT_EQ(w.platform.pendingEventCalls, waitsAtExit);
        EXPECT_EQ(w.dir.read(Book1), bookAtExit);
        EXPECT_EQ(settings(), settingsAtExit) << "no speed stored after the choice";
    }
}

TEST(HideScoringBar, TheStoredChoiceHoldsFromStartUpOn)
{
    for (const char *talk : {"0", "1"}) {
        WindowTable w(test::tenPuzzleBook(), {{QStringLiteral("speed"), QStringLiteral("0.001")},
                                              {QStringLiteral("talk"), QString::fromLatin1(talk)}});
        w.start();
        EXPECT_EQ(w.window->scoreBar()->isHidden(), talk[0] == '1') << "talk=" << talk;
    }
}

} // namespace
