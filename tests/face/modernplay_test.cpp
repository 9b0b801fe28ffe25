// SPDX-License-Identifier: GPL-3.0-or-later
// Playing in the modern window: what the panel says, what the board marks, what a screen
// reader hears, and its menus.
#include "book/puzzlekey.h"
#include "desktop/trayicon.h"
#include "face/commands.h"
#include "face/modern/markgridwidget.h"
#include "face/modern/modernpanel.h"
#include "face/modern/modernwindow.h"
#include "game/gametable.h"
#include "game/matepuzzles.h"
#include "game/windowtable.h"
#include "history/practicehistory.h"
#include "render/boardscale.h"

#include <QAction>
#include <QApplication>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QMenu>
#include <QMenuBar>
#include <QRegularExpression>
#include <QToolButton>
#include <gtest/gtest.h>

using namespace plv;

namespace {

using test::WindowTable;

// These status texts are matched whole, both in the panel's label and in what the board announces.
const QString ToMove =
    QStringLiteral("White to move: click the square white moves to, or the piece that moves.");
const QString Miss = QStringLiteral("Miss. The right move is shown: play on.");
const QString Solved =
    QStringLiteral("Solved. Click the board or press Enter for the next puzzle.");
const QString LineOver =
    QStringLiteral("Line over. Click the board or press Enter for the next puzzle.");
// Red marks a miss, green the solved line's last move, and grey the book's move shown at the end
// of a line with a miss.
const QColor Red(208, 0, 0), Green(0, 160, 0), Grey(128, 128, 128);

WindowTable modernTable(const std::vector<test::BookRecord> &records = test::tenPuzzleBook())
{
    // A stored speed of 0.001 s keeps each move's wait short.
    return WindowTable(records, {{QStringLiteral("speed"), QStringLiteral("0.001")}}, Face::Modern);
}

QString text(const ModernWindow *window, const char *name)
{
    // The name must match a label in the panel, since the text is read without checking for null.
    return window->panel()->findChild<QLabel *>(QString::fromLatin1(name))->text();
}

// What a screen reader is told: the board's name, looked at in every round of events from
// now on (each wait of a move is one) and whenever asked.
struct Announcements
{
    // The listener starts at once, so every round of events after construction is heard.
    explicit Announcements(WindowTable &table) : w(table) { keepListening(); }

    void listen()
    {
        // Only a change is kept: a name equal to the last one heard, whether from the posted
        // listener or an explicit call, is dropped, which is why a status heard twice counts once.
        const QString name = w.trainer->window()->board()->accessibleName();
        if (heard.isEmpty() || heard.last() != name)
            heard << name;
    }
    // The status lines among them, in order; a status may follow the move that brought it.
    QStringList statuses() const
    {
        QStringList result;
        for (const QString &name : heard) {
            // The text after the first ": " is kept: "Chess board: White to move: click …" gives
            // "White to move: click …", which equals ToMove.
            const QString said = name.section(QStringLiteral(": "), 1);
            for (const QString &status : {ToMove, Miss, Solved, LineOver}) {
                // A status that follows a move ends the name after ". ", as in "… to f3. Solved.
                // Click …".
                if (said == status || said.endsWith(u". " + status))
                    result << status;
            }
        }
        return result;
    }

    // The table must outlive these announcements, since the posted work reaches it through this
    // reference.
    WindowTable &w;
    QStringList heard;

private:
    void keepListening()
    {
        // Each posted task listens and posts the next, so the platform runs one listen per round
        // of events for as long as it keeps running posted work.
        w.platform.post([this] {
            listen();
            keepListening();
        });
    }
};

TEST(ModernPlay, TheStatusAndTheMarksOfAHitAMissAndALinesEnd)
{
    WindowTable w = modernTable();
    w.start();
    ModernWindow *window = w.trainer->modernWindow();
    Announcements announcements(w);
    // Each step pairs an action with the status and marks that must follow it; the name labels
    // failures.
    struct Step
    {
        const char *name;
        std::function<void()> act;
        QString status;
        QList<BoardWidget::Mark> marks;
    };
    // The puzzles: e2-e4, e7-e5, then a last move to b1 ends the line. Columns and rows
    // from the top left: e4 is (5, 5), b1 (2, 8), a8 (1, 1).
    const Step steps[] = {
        {"a new puzzle", [] {}, ToMove, {}},
        {"a hit", [&] { w.clickSquare(5, 5); }, ToMove, {}},
        {"the solved line's last move", [&] { w.clickSquare(2, 8); }, Solved, {{{2, 8}, Green}}},
        {"the click after it", [&] { w.clickSquare(3, 3); }, ToMove, {}},
        {"a miss, the line going on", [&] { w.clickSquare(1, 1); }, Miss, {{{1, 1}, Red}}},
        {"the end of a line with a miss",
         [&] { w.clickSquare(2, 8); },
         LineOver,
         {{{1, 1}, Red}, {{2, 8}, Grey}}},
        {"Enter after it, without the cursor",
         [&] { QTest::keyClick(window->board(), Qt::Key_Return); },
         ToMove,
         {}},
    };
    QStringList statuses;
    for (const Step &step : steps) {
        step.act();
        // Listening here, as well as in the posted rounds, catches a status shown without a wait.
        announcements.listen();
        EXPECT_EQ(window->panel()->statusLabel()->text(), step.status) << step.name;
        EXPECT_EQ(window->board()->marks(), step.marks) << step.name;
        // Repeats are collapsed the way listen() collapses them: the steps' ToMove, ToMove,
        // Solved, ToMove, Miss, LineOver, ToMove give six entries, not seven.
        if (statuses.isEmpty() || statuses.last() != step.status)
            statuses << step.status;
    }
    // The click after Solved and the Enter after LineOver each move on one puzzle, so puzzle 1
    // becomes 3.
    EXPECT_EQ(w.trainer->state().puzzleNumber, 3);
    // Each status was said as it was shown.
    EXPECT_EQ(announcements.statuses(), statuses);
    // A line's last move and its end are said together: a screen reader reads the name
    // when it gets to the change, and by then the status would have replaced the move.
    EXPECT_TRUE(announcements.heard.contains(
        QRegularExpression(QStringLiteral("^Chess board: \\w+ played .+ to b1\\. ") +
                           QRegularExpression::escape(Solved) + u'$')))
        << announcements.heard.join(u'\n').toStdString();
}

TEST(ModernPlay, WhatTheRulesAndTheHintsSayIsInTheStatusLineAndSaid)
{
    // The leading space joins this to "Also mate: solved." in the expected texts.
    const QString next = QStringLiteral(" Click the board or press Enter for the next puzzle.");
    {
        // The first puzzle has two mates in one; the click plays the one the book does not give.
        WindowTable w = modernTable({test::twoMatesInOne({"5424", "0"}), test::shortPuzzle(1, 2)});
        w.start();
        ModernWindow *window = w.trainer->modernWindow();
        Announcements announcements(w);
        w.clickSquare(6, 6); // Qf3, another mate
        announcements.listen();
        EXPECT_EQ(window->panel()->statusLabel()->text(),
                  QStringLiteral("Also mate: solved.") + next);
        EXPECT_EQ(window->board()->marks(), (QList<BoardWidget::Mark>{{{6, 6}, Green}}));
        // Said after the move that mated, as any status a move brings.
        EXPECT_EQ(
            announcements.heard.filter(QRegularExpression(u"Solved\\.|solved\\."_qs)),
            QStringList{u"Chess board: White played queen d5 to f3. Also mate: solved."_qs + next})
            << announcements.heard.join(u'\n').toStdString();
    }
    {
        WindowTable w = modernTable({test::twoMatesInTwo(), test::shortPuzzle(1, 2)});
        w.start();
        ModernWindow *window = w.trainer->modernWindow();
        Announcements announcements(w);
        // A mate as fast as the book's is neither a hit nor a miss: no red mark, and play stays on
        // the same move.
        w.clickSquare(2, 2); // Rb7, a mate as fast as the line's
        announcements.listen();
        const QString alsoWins = QStringLiteral("That also wins. Find the book's move.");
        EXPECT_EQ(window->panel()->statusLabel()->text(), alsoWins);
        EXPECT_EQ(window->board()->marks(), QList<BoardWidget::Mark>{}) << "no miss to mark";
        // Said once, though both the posted listener and the explicit listen() see it.
        EXPECT_EQ(announcements.heard.filter(alsoWins).size(), 1) << "said once";
    }
    {
        WindowTable w = modernTable();
        w.start();
        ModernWindow *window = w.trainer->modernWindow();
        Announcements announcements(w);
        QToolButton *hint = window->panel()->hintButton();
        // The button and the H key share one action, so each press raises the same hint level.
        EXPECT_EQ(hint->defaultAction(), w.trainer->commands().hint);
        hint->click();
        announcements.listen();
        EXPECT_EQ(window->panel()->statusLabel()->text(), u"Hint: the pawn on e2");
        w.trainer->commands().hint->trigger(); // the H key or Play → Hint
        announcements.listen();
        // The second hint adds the destination to the first; hintLevel counts the presses: 2.
        EXPECT_EQ(window->panel()->statusLabel()->text(), u"Hint: the pawn on e2 moves to e4");
        EXPECT_EQ(announcements.heard.filter(u"Hint:"_qs),
                  (QStringList{u"Chess board: Hint: the pawn on e2"_qs,
                               u"Chess board: Hint: the pawn on e2 moves to e4"_qs}));
        EXPECT_EQ(w.trainer->state().hintLevel, 2);
    }
}

TEST(ModernPlay, AMissLeavesRedOnTheClickedSquareAtTheFirstSize)
{
    WindowTable w = modernTable();
    w.start();
    ModernWindow *window = w.trainer->modernWindow();
    // (2, 2) is not the first puzzle's move, so this is a miss.
    w.clickSquare(2, 2);
    ASSERT_EQ(window->panel()->statusLabel()->text(), Miss);
    const QImage shown = window->board()->grab().toImage();
    // The grab is in device pixels, so the board's zoom is multiplied by the image's pixel ratio
    // to map board squares onto it.
    const BoardScale scale(window->board()->zoom() * shown.devicePixelRatio());
    const QRect square = scale.toDevice(BoardGeometry::squareRect({2, 2}));
    // Inside the square's edge, half way down its left side.
    EXPECT_EQ(QColor(shown.pixel(square.left() + 2, square.center().y())), Red);
    // Only the red channel is compared, so any colour other than the mark's red in the middle
    // passes.
    EXPECT_EQ(QColor(shown.pixel(square.center())).red() == 208, false)
        << "the square's middle keeps its own colour";
}

TEST(ModernPlay, ThePanelsCaptionsAndFigures)
{
    std::vector<test::BookRecord> records = test::tenPuzzleBook();
    // Book 2 holds one puzzle, missed before.
    records.push_back({2, 1, records[0].position, records[0].moves, QStringLiteral("X")});
    WindowTable w = modernTable(records);
    w.start();
    ModernWindow *window = w.trainer->modernWindow();
    EXPECT_EQ(text(window, "placeLabel"), u"Ploverly I · Book 1 · Puzzle 1 of 10");
    EXPECT_EQ(text(window, "hitsCaption"), u"Hits");
    EXPECT_EQ(text(window, "attemptsCaption"), u"Attempts");
    EXPECT_EQ(text(window, "hitRateCaption"), u"Hit rate");
    EXPECT_EQ(text(window, "hitRateValue"), u"target 80 %");
    // No caption or figure may still hold a placeholder's text.
    for (QLabel *label : window->panel()->findChildren<QLabel *>()) {
        for (const char *placeholder : {"Label", "lbl", "On1"})
            EXPECT_FALSE(label->text().contains(QLatin1String(placeholder)))
                << label->objectName().toStdString();
    }
    // A hit on e4 on the first try gives 1 hit in 1 attempt, 100 %.
    w.clickSquare(5, 5);
    EXPECT_EQ(text(window, "hitsValue"), u"1");
    EXPECT_EQ(text(window, "attemptsValue"), u"1");
    EXPECT_EQ(text(window, "hitRateValue"), u"100 % · target 80 %");

    MarkGridWidget *grid = window->panel()->grid();
    EXPECT_EQ(grid->cellText(2, 1), u"Book 2, puzzle 1: missed");
    // Book 2 has one record, so its second cell has no puzzle; books 3 to 5 have none at all, as
    // the description lists.
    EXPECT_EQ(grid->cellText(2, 2), u"Book 2, puzzle 2: no puzzle");
    EXPECT_EQ(grid->cellText(1, 1), u"Book 1, puzzle 1: open");
    EXPECT_EQ(grid->accessibleDescription(),
              u"Book 1: 1 open, 2 open, 3 open, 4 open, 5 open, 6 open, 7 open, 8 open, 9 open, "
              u"10 open. Book 2: 1 missed. Book 3: no puzzles. Book 4: no puzzles. Book 5: no "
              u"puzzles.");
    EXPECT_EQ(std::pair(grid->currentBook(), grid->currentPuzzle()), std::pair(1, 1));
    EXPECT_EQ(
        window->panel()->findChild<QWidget *>(QStringLiteral("legend"))->accessibleDescription(),
        u"Solved, Open, Missed, No puzzle");

    // A press on book 2's row plays it; so does Enter on it.
    QTest::mouseClick(grid, Qt::LeftButton, {}, grid->cellRect(2, 5).center());
    EXPECT_EQ(w.trainer->state().bookNumber, 2);
    EXPECT_EQ(window->focusWidget(), window->board()) << "Enter still reaches the board";
    EXPECT_EQ(std::pair(grid->currentBook(), grid->currentPuzzle()), std::pair(2, 1));
    // The arrow keys move along the rows and Enter plays the row under the cursor.
    QTest::keyClick(grid, Qt::Key_Up);
    QTest::keyClick(grid, Qt::Key_Return);
    EXPECT_EQ(w.trainer->state().bookNumber, 1);
    QTest::keyClick(grid, Qt::Key_Down);
    QTest::keyClick(grid, Qt::Key_Return);
    EXPECT_EQ(w.trainer->state().bookNumber, 2);
    EXPECT_EQ(text(window, "placeLabel"), u"Ploverly I · Book 2 · Puzzle 1 of 1");
}

// The count of reviews due is read once the window is up, not before, and again after a
// review; without a history there is nothing due and no history is made to say so; a
// damaged one is said once and play goes on.
TEST(ModernPlay, ThePanelCountsTheReviewsDueToday)
{
    WindowTable w = modernTable();
    // The first table's history path, to compare with the later tables' paths.
    const QString historyPath = QDir::current().filePath(PracticeHistory::fileName());
    {
        // The book's puzzle and one of another book, both missed nine days ago.
        const test::BookRecord record = test::tenPuzzleBook()[0];
        PracticeHistory history(QDir::currentPath(), {});
        // The wall clock is set back nine days, so both misses are due today.
        history.setWallClock([] { return QDateTime::currentDateTime().addDays(-9); });
        for (const quint64 key : {puzzleKey(record.position, record.moves), quint64(99)}) {
            PracticeAttempt miss;
            miss.puzzleKey = key;
            history.attemptJudged(miss);
        }
        // Nothing is left waiting when this history goes out of scope.
        ASSERT_EQ(history.waitingCount(), 0);
    }
    w.start();
    QLabel *due = w.trainer->modernWindow()->panel()->findChild<QLabel *>(u"dueLabel"_qs);
    ASSERT_NE(due, nullptr);
    // The count is read only once events run after start(), so the label is still hidden here.
    EXPECT_TRUE(due->isHidden()) << "read before the window showed";
    QCoreApplication::processEvents();
    EXPECT_FALSE(due->isHidden());
    EXPECT_EQ(due->text(), u"Reviews due today: 2");

    w.clickSquare(5, 5);
    w.clickSquare(2, 8); // solved: the day's review of the book's puzzle
    // Solving the book's puzzle is its review for the day, leaving the other one due: 2 becomes 1.
    EXPECT_EQ(due->text(), u"Reviews due today: 1");
    EXPECT_TRUE(w.platform.messages.isEmpty()) << w.platform.messages.join(u'\n').toStdString();

    WindowTable fresh = modernTable();
    // The fresh table has a folder of its own, so it finds no history.
    ASSERT_NE(QDir::current().filePath(PracticeHistory::fileName()), historyPath);
    fresh.start();
    QCoreApplication::processEvents();
    EXPECT_EQ(fresh.trainer->modernWindow()->panel()->findChild<QLabel *>(u"dueLabel"_qs)->text(),
              u"Reviews due today: 0");
    // Reading a count of 0 wrote no history file.
    EXPECT_FALSE(QFile::exists(QDir::current().filePath(PracticeHistory::fileName())));

    // A damaged history is said once, set aside, and play goes on.
    WindowTable damaged = modernTable();
    QFile file(QDir::current().filePath(PracticeHistory::fileName()));
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    // The history file is 8192 repeated bytes, not the history's form.
    file.write(QByteArray(8192, '\x5a'));
    file.close();
    damaged.start();
    QCoreApplication::processEvents();
    ASSERT_EQ(damaged.platform.messages.size(), 1);
    EXPECT_TRUE(damaged.platform.messages[0].contains(u"was damaged"))
        << damaged.platform.messages[0].toStdString();
    damaged.clickSquare(5, 5);
    damaged.clickSquare(2, 8);
    EXPECT_EQ(damaged.trainer->modernWindow()->panel()->findChild<QLabel *>(u"dueLabel"_qs)->text(),
              u"Reviews due today: 0");
    // Still one message after a solved puzzle: the damage is not reported again, and the count
    // reads 0.
    EXPECT_EQ(damaged.platform.messages.size(), 1);
}

TEST(ModernPlay, AFinishedBookFileSaysSoBeforeItStartsAgain)
{
    for (const Face face : {Face::Modern, Face::Classic}) {
        std::vector<test::BookRecord> records = test::tenPuzzleBook();
        // Every record but the first is marked solved, so solving puzzle 1 finishes the whole
        // book.
        for (size_t i = 1; i < records.size(); ++i)
            records[i].score = QStringLiteral(" ");
        WindowTable w(records, {{QStringLiteral("speed"), QStringLiteral("0.001")}}, face);
        w.start();
        // e4 then b1 solves puzzle 1, and the click on a8 moves on.
        w.clickSquare(5, 5);
        w.clickSquare(2, 8);
        w.clickSquare(1, 1);
        const QStringList said =
            face == Face::Modern
                ? QStringList{QStringLiteral(
                      "Every puzzle in Ploverly I is solved. They start again, all open.")}
                : QStringList();
        // Only the modern face says so; the classic face starts again without a message.
        EXPECT_EQ(w.platform.messages, said) << (face == Face::Modern ? "modern" : "classic");
        // The file holds 'x' at that offset again, the mark of an open puzzle.
        EXPECT_EQ(w.dir.read(QStringLiteral("pieces1.txt")).at(4 + 598), 'x')
            << "and every puzzle is open again";
    }
}

QStringList titles(const QList<QAction *> &actions)
{
    QStringList result;
    for (const QAction *action : actions)
        result << (action->isSeparator() ? QStringLiteral("-") : action->text());
    return result;
}

TEST(ModernPlay, MenusAndKeys)
{
    WindowTable w = modernTable();
    // With no tray, the hide command is expected to read "&Minimize", as the File menu checks.
    w.platform.trayAvailable = false;
    w.start();
    ModernWindow *window = w.trainer->modernWindow();
    const QList<QAction *> bar = window->menuBar()->actions();
    EXPECT_EQ(titles(bar), (QStringList{QStringLiteral("&File"), QStringLiteral("&Play"),
                                        QStringLiteral("&View"), QStringLiteral("&Help")}));
    EXPECT_EQ(titles(bar[0]->menu()->actions()),
              (QStringList{QStringLiteral("Ploverly I"), QStringLiteral("Ploverly II"),
                           QStringLiteral("New Books from Library…"), QStringLiteral("-"),
                           QStringLiteral("Progress…"), QStringLiteral("&Reset…"),
                           QStringLiteral("-"), QStringLiteral("&Options…"), QStringLiteral("-"),
                           QStringLiteral("&Minimize"), QStringLiteral("E&xit")}))
        << "without a tray, \"Hide to Tray\" minimizes";
    EXPECT_EQ(titles(bar[1]->menu()->actions()), QStringList{QStringLiteral("&Hint")});
    EXPECT_EQ(titles(bar[2]->menu()->actions()),
              (QStringList{QStringLiteral("&Classic Layout"), QStringLiteral("-"),
                           QStringLiteral("Zoom &In"), QStringLiteral("Zoom &Out"),
                           QStringLiteral("&Actual Size")}));
    // Classic Layout is a checkable toggle, unchecked while the modern face is shown.
    EXPECT_TRUE(bar[2]->menu()->actions().front()->isCheckable());
    EXPECT_FALSE(bar[2]->menu()->actions().front()->isChecked());
    EXPECT_EQ(titles(bar[3]->menu()->actions()),
              (QStringList{QStringLiteral("&Help"), QStringLiteral("&About")}));
    const Commands &commands = w.trainer->commands();
    EXPECT_EQ(commands.help->shortcut(), QKeySequence(Qt::Key_F1));
    EXPECT_EQ(commands.hint->shortcut(), QKeySequence(Qt::Key_H));
    EXPECT_EQ(commands.exit->shortcut(), QKeySequence(Qt::CTRL | Qt::Key_Q));
    EXPECT_EQ(commands.progress->shortcut(), QKeySequence(Qt::CTRL | Qt::Key_P));

    commands.hideToTray->trigger();
    EXPECT_TRUE(window->isMinimized());
    window->showNormal();
    w.platform.trayAvailable = true;
    // activate() sees the tray that became available, and the command takes its tray name.
    w.trainer->activate();
    EXPECT_EQ(commands.hideToTray->text(), u"&Hide to Tray") << "a tray that came later";
    commands.hideToTray->trigger();
    EXPECT_FALSE(window->isVisible());
    // Hidden to the tray, the window has exactly one tray icon.
    EXPECT_EQ(w.trainer->tray()->iconCount(), 1);

    commands.help->trigger();
    ASSERT_EQ(w.platform.messages.size(), 1);
    // Help comes as a platform message: it opens with the board's instruction and names the
    // Classic Layout.
    EXPECT_TRUE(w.platform.messages.front().startsWith(
        QStringLiteral("Click on the square where white should move.\n\n")));
    EXPECT_TRUE(w.platform.messages.front().contains(u"Classic Layout"));
}

} // namespace
