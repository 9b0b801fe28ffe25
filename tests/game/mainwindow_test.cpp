// SPDX-License-Identifier: GPL-3.0-or-later
#include "desktop/aboutdialog.h"
#include "desktop/trayicon.h"
#include "face/classic/classicwindow.h"
#include "game/trainer.h"
#include "history/practicehistory.h"
#include "library/bookdeal.h"
#include "library/libraryimport.h"
#include "library/puzzlelibrary.h"
#include "render/boardwidget.h"
#include "score/ui/scorebarwidget.h"
#include "score/ui/scoregridwidget.h"
#include "windowtable.h"

#include <QAccessible>
#include <QApplication>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QMenu>
#include <QMenuBar>
#include <QMessageBox>
#include <QPushButton>
#include <QSettings>
#include <QSqlDatabase>
#include <QSqlQuery>
#include <QSystemTrayIcon>
#include <QTableWidget>
#include <QTest>
#include <QWheelEvent>
#include <gtest/gtest.h>
#include <initializer_list>

using namespace plv;

namespace {

using Window = test::WindowTable;

TEST(MainWindow, MenuBarAsDesigned)
{
    Window w;
    QStringList bar;
    for (QAction *action : w.window->menuBar()->actions())
        bar << action->text();
    // These are the top-level menus in order, where & marks each mnemonic letter.
    EXPECT_EQ(bar, (QStringList{QStringLiteral("&File"), QStringLiteral("&Options"),
                                QStringLiteral("&Reset"), QStringLiteral("&Help"),
                                QStringLiteral("&About")}));
    QStringList file;
    for (QAction *action : w.window->menuBar()->actions().front()->menu()->actions())
        file << action->text();
    EXPECT_EQ(file, (QStringList{QStringLiteral("Ploverly I"), QStringLiteral("Ploverly II"),
                                 QStringLiteral("New Books from Library…"),
                                 QStringLiteral("Progress…"), QStringLiteral("E&xit")}));
    EXPECT_EQ(w.window->windowTitle(), u"Ploverly");
    w.window->show();
    // This is the designed client size at 100% zoom. The zoom test doubles it and then restores
    // it.
    EXPECT_EQ(w.window->centralWidget()->size(), QSize(220, 265));
    // The window offers no maximize button.
    EXPECT_FALSE(w.window->windowFlags() & Qt::WindowMaximizeButtonHint);
}

// A book dealt from the library replaces the chosen file, keeps the old one beside it, and
// is played from its first puzzle even when another file was being played.
TEST(MainWindow, ADealtBookIsPlayedFromItsFirstPuzzle)
{
    Window w;
    // A second book file gives the deal an existing file to replace and back up.
    w.dir.write(QStringLiteral("pieces2.txt"),
                test::bookBytes(QStringLiteral("80"), test::tenPuzzleBook()));
    w.start();
    // Playing pieces1 first checks that the deal switches the game to another file.
    w.trainer->playBookFile(QStringLiteral("pieces1"));
    // The dealt puzzle has kings on g1 and g8, a white rook on d1 and a black pawn on f7. 1484
    // moves d1 to d8 in the rank-then-file digits that the short puzzle uses for e2-e4 (2545), and
    // 0 ends the line.
    const std::vector<test::BookRecord> dealt = {
        {1, 1, test::positionText({{"g1", 'c'}, {"d1", 'r'}, {"g8", 'C'}, {"f7", 'P'}}),
         test::moveText({"1484", "0"})}};
    // Book number 2 selects pieces2. The state then plays that file's book 1, puzzle 1, with the
    // rook on d1 (board[4][1]), and the old text is kept as pieces2.txt.bak.
    w.trainer->playDealtBook(2, test::bookBytes(QStringLiteral("80"), dealt));
    EXPECT_TRUE(w.platform.messages.isEmpty()) << w.platform.messages.join(u'\n').toStdString();
    EXPECT_EQ(w.trainer->state().bookFile, u"pieces2");
    EXPECT_EQ(w.trainer->state().bookNumber, 1);
    EXPECT_EQ(w.trainer->state().puzzleNumber, 1);
    EXPECT_EQ(w.trainer->state().board[4][1], u'r');
    EXPECT_TRUE(QFile::exists(QDir(w.dir.path()).filePath(QStringLiteral("pieces2.txt.bak"))));
    // The dealt puzzle plays: the rook's move ends it.
    w.clickSquare(4, 8);
    // Column 4, top-down row 8 is d1, the rook's own square. A click on the piece to move plays
    // its move, so the rook ends on d8.
    EXPECT_EQ(w.trainer->state().board[4][8], u'r');
}

// A puzzle dealt from the library is a game for the user's rating, against the library's
// rating and deviation of that puzzle.
TEST(MainWindow, ALibraryPuzzleSolvedIsAGameAgainstItsRating)
{
    Window w;
    // This is one CSV row in the library's import format, with rating 1234 and deviation 81, the
    // numbers the rated game must carry.
    w.dir.write(QStringLiteral("rows.csv"),
                "PuzzleId,FEN,Moves,Rating,RatingDeviation,Popularity,NbPlays,Themes,GameUrl,"
                "OpeningTags\n"
                "bk001,3r2k1/5ppp/8/8/8/8/5PPP/4R1K1 w - - 0 1,e1e2 d8d1,1234,81,90,100,mate,,\n");
    QList<LibraryPuzzle> dealt;
    {
        // The library is built and dealt inside a block, so it goes out of scope before the window
        // starts on the same directory.
        PuzzleLibrary library(w.dir.path());
        library.open(PuzzleLibrary::Mode::Write);
        LibraryImport reading(library);
        reading.importFile(QDir(w.dir.path()).filePath(QStringLiteral("rows.csv")));
        reading.finish();
        // Dealing with an empty option set from this single row gives one puzzle.
        dealt = BookDeal(library).deal({});
    }
    ASSERT_EQ(dealt.size(), 1);
    w.start();
    w.trainer->playDealtBook(1, BookDeal::bookText(dealt));
    // Black's back-rank mate, turned over: the rook from d1 to d8.
    w.clickSquare(4, 8);
    ASSERT_TRUE(w.trainer->state().puzzleOver);

    // A separate named connection opens the practice history file that the trainer wrote.
    QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), QStringLiteral("rated"));
    db.setDatabaseName(QDir(w.dir.path()).filePath(PracticeHistory::fileName()));
    ASSERT_TRUE(db.open());
    {
        QSqlQuery query(db);
        ASSERT_TRUE(query.exec(QStringLiteral(
            "SELECT puzzle_key, puzzle_rating, puzzle_deviation, won FROM ratings")));
        ASSERT_TRUE(query.next()) << "no rated game";
        // The rated game belongs to the dealt puzzle's key, carries its rating and deviation, and
        // has won set to 1 for the solve.
        EXPECT_EQ(quint64(query.value(0).toLongLong()), dealt[0].playable.key);
        EXPECT_EQ(query.value(1).toDouble(), 1234.0);
        EXPECT_EQ(query.value(2).toDouble(), 81.0);
        EXPECT_EQ(query.value(3).toInt(), 1);
        // There is exactly one rated game.
        EXPECT_FALSE(query.next());
    }
    // The query is already out of scope, and the handle is reset before removeDatabase, which
    // expects no live copy of the connection.
    db.close();
    db = QSqlDatabase();
    QSqlDatabase::removeDatabase(QStringLiteral("rated"));
}

TEST(MainWindow, WithoutATrayPlaysAndItsTrayButtonsMinimize)
{
    Window w;
    // The platform reports no system tray before start-up.
    w.platform.trayAvailable = false;
    ASSERT_TRUE(w.trainer->startUp());
    w.window->show();
    w.trainer->activate();
    EXPECT_TRUE(w.platform.messages.isEmpty());
    // e4 is played as usual, and board[5][4] holds the white pawn.
    w.clickSquare(5, 5);
    EXPECT_EQ(w.trainer->state().board[5][4], u'p');

    // Without a tray, both buttons fall back to minimizing, say so in their tooltips and create no
    // icon.
    for (const char *name : {"sendToTrayButton", "trayButton"}) {
        auto *button = w.window->findChild<QPushButton *>(QString::fromLatin1(name));
        EXPECT_TRUE(button->toolTip().contains(u"minimized")) << name;
        button->click();
        EXPECT_TRUE(w.window->isMinimized()) << name;
        EXPECT_EQ(w.trainer->tray()->iconCount(), 0) << name;
        EXPECT_EQ(w.trainer->state().trayIconId, 0) << name;
        // The window is restored before the next button is tried.
        w.window->showNormal();
    }

    // A tray host that comes later is used from the next activation on. The window was
    // minimized once more, and its restore from the task bar never reached the window's
    // state (as under a window manager that only maps it again): the tray's restore must
    // still show it normal and active.
    w.window->findChild<QPushButton *>(QStringLiteral("sendToTrayButton"))->click();
    ASSERT_TRUE(w.window->isMinimized());
    w.platform.trayAvailable = true;
    // This activation finds the tray, and both tooltips lose their note about minimizing.
    w.trainer->activate();
    for (const char *name : {"sendToTrayButton", "trayButton"})
        EXPECT_EQ(w.window->findChild<QPushButton *>(QString::fromLatin1(name))->toolTip(), u"")
            << name;
    // The window is sent to the tray while it is still minimized.
    w.trainer->sendToTray();
    EXPECT_FALSE(w.window->isVisible());
    EXPECT_EQ(w.trainer->tray()->iconCount(), 1);
    // A Trigger activation of icon 1 must show the window normal and active, not leave it
    // minimized.
    Q_EMIT w.trainer->tray()->trayIcon(1)->activated(QSystemTrayIcon::Trigger);
    EXPECT_TRUE(w.window->isVisible());
    EXPECT_FALSE(w.window->isMinimized());
    EXPECT_TRUE(QTest::qWaitForWindowActive(w.window));
}

TEST(MainWindow, KeysForExitAndHelp)
{
    Window w;
    ASSERT_TRUE(w.trainer->startUp());
    w.window->show();
    w.window->activateWindow();
    // Shortcuts reach the window only while it is the active one.
    ASSERT_TRUE(QTest::qWaitForWindowActive(w.window));
    QTest::keyClick(w.window, Qt::Key_F1);
    // F1 opens the help as exactly one message.
    ASSERT_EQ(w.platform.messages.size(), 1);
    EXPECT_TRUE(w.platform.messages.front().startsWith(
        QStringLiteral("Click on the square where white should move.")));
    // Ctrl+Q exits, which hides the window.
    QTest::keyClick(w.window, Qt::Key_Q, Qt::ControlModifier);
    EXPECT_FALSE(w.window->isVisible());
}

TEST(MainWindow, TrayMenuRestoresAndExits)
{
    Window w;
    ASSERT_TRUE(w.trainer->startUp());
    w.window->show();
    w.trainer->sendToTray();
    QSystemTrayIcon *icon = w.trainer->tray()->trayIcon(1);
    ASSERT_NE(icon, nullptr);
    ASSERT_NE(icon->contextMenu(), nullptr);
    const QList<QAction *> items = icon->contextMenu()->actions();
    // The tray menu holds only Restore and Exit.
    ASSERT_EQ(items.size(), 2);
    EXPECT_EQ(items[0]->text(), u"&Restore");
    EXPECT_EQ(items[1]->text(), u"E&xit");

    items[0]->trigger();
    EXPECT_TRUE(w.window->isVisible());
    w.trainer->sendToTray();
    // Exit from the tray hides the window and removes the icon.
    items[1]->trigger();
    EXPECT_FALSE(w.window->isVisible());
    EXPECT_EQ(w.trainer->tray()->iconCount(), 0);
}

TEST(MainWindow, EveryBookRowOfTheScoreGridCanBeSeenAndPressed)
{
    Window w;
    ASSERT_TRUE(w.trainer->startUp());
    w.window->show();
    // The window is made larger, and each cell checked must still be fully visible.
    w.window->resize(720, 420);
    w.trainer->activate();
    ScoreGridWidget *grid = w.window->scoreGrid();
    QWidget *client = w.window->centralWidget();
    for (int row = 1; row <= 5; ++row) {
        // These are the first, second and eleventh columns of book rows 1 to 5.
        for (int col : {0, 1, 10}) {
            const QRect cell = grid->visualRect(grid->model()->index(row, col));
            EXPECT_TRUE(grid->viewport()->rect().contains(cell)) << row << "," << col;
            // Nothing lies on top of the cell: the window finds the grid under its corners.
            for (const QPoint &corner : {cell.topLeft(), cell.bottomRight()}) {
                const QPoint inClient = grid->viewport()->mapTo(client, corner);
                // childAt must find the viewport at both corners, which shows that no other widget
                // covers the cell.
                EXPECT_EQ(client->childAt(inClient), grid->viewport()) << row << "," << col;
            }
        }
    }

    // Book 2 has no records: a press on its row says so and leaves bookNumber there.
    QTest::mousePress(grid->viewport(), Qt::LeftButton, {},
                      grid->visualRect(grid->model()->index(5, 3)).center());
    // A press on row 5 selects book 5. That book has no records, so the platform shows exactly one
    // message.
    EXPECT_EQ(w.trainer->state().bookNumber, 5);
    EXPECT_EQ(w.platform.messages,
              QStringList{QStringLiteral("No puzzles. Load a different book")});

    // Back on book 1; a press on the header row keeps the current cell off the header.
    QTest::mousePress(grid->viewport(), Qt::LeftButton, {},
                      grid->visualRect(grid->model()->index(1, 4)).center());
    // A press on row 1 selects book 1 again.
    ASSERT_EQ(w.trainer->state().bookNumber, 1);
    const int row = grid->currentRow(), col = grid->currentColumn();
    QTest::mousePress(grid->viewport(), Qt::LeftButton, {},
                      grid->visualRect(grid->model()->index(0, 6)).center());
    // A press on header row 0 leaves both the current cell and the book where they were.
    EXPECT_EQ(grid->currentRow(), row);
    EXPECT_EQ(grid->currentColumn(), col);
    EXPECT_EQ(w.trainer->state().bookNumber, 1);
    // Nor does the Up key from book 1.
    QTest::keyClick(grid, Qt::Key_Up);
    // Up from book 1 would land on the header, so the row stays 1.
    EXPECT_EQ(grid->currentRow(), 1);
}

TEST(MainWindow, RefusesToStartWithoutItsBook)
{
    Window w;
    // Without pieces1.txt, start-up fails and names the missing file in a single message.
    QFile::remove(w.dir.path() + QStringLiteral("/pieces1.txt"));
    EXPECT_FALSE(w.trainer->startUp());
    ASSERT_EQ(w.platform.messages.size(), 1);
    EXPECT_TRUE(w.platform.messages.front().contains(u"pieces1.txt"));
}

TEST(MainWindow, PlaysAPuzzleWithTheMouse)
{
    Window w;
    ASSERT_TRUE(w.trainer->startUp());
    w.window->show();
    w.trainer->activate();
    EXPECT_EQ(w.window->label("statusLabel")->text(), u"Go");

    // Column 5, top-down row 5 is e4, and the answer puts the white pawn there.
    w.clickSquare(5, 5);
    EXPECT_EQ(w.trainer->state().board[5][4], u'p');
    EXPECT_EQ(w.window->label("countLabel")->text(), u" 1/1");
    // Column 2, top-down row 8 is b1, where the line's last move goes.
    w.clickSquare(2, 8);
    EXPECT_TRUE(w.trainer->state().puzzleOver);
    // Any click leaves the finished puzzle, and record 0's score byte at 4 + 598 becomes a blank.
    w.clickSquare(1, 1);
    EXPECT_EQ(w.dir.read(QStringLiteral("pieces1.txt")).at(4 + 598), ' ');
    EXPECT_EQ(w.trainer->state().puzzleNumber, 2);
}

// Presses keys on the board, one after another.
void keys(QWidget *board, std::initializer_list<Qt::Key> presses,
          Qt::KeyboardModifiers modifiers = Qt::NoModifier)
{
    for (const Qt::Key key : presses)
        QTest::keyClick(board, key, modifiers);
}

TEST(MainWindow, PlaysAPuzzleFromTheKeyboardAndTellsScreenReaders)
{
    Window w;
    ASSERT_TRUE(w.trainer->startUp());
    w.window->show();
    ASSERT_TRUE(QTest::qWaitForWindowActive(w.window));
    w.trainer->activate();
    BoardWidget *board = w.window->board();
    ASSERT_TRUE(board->hasFocus()) << "the board takes the keys from the start";
    QAccessibleInterface *reader = QAccessible::queryAccessibleInterface(board);
    ASSERT_NE(reader, nullptr);
    EXPECT_EQ(reader->text(QAccessible::Name), u"Chess board");
    // The description gives the side to move, then each side's pieces with their squares.
    EXPECT_EQ(reader->text(QAccessible::Description),
              u"White to move. White: king e1, pawn e2. Black: king e8, pawn e7.");

    // The first key shows the cursor on the top-left square; e4 is four right, four down.
    keys(board, {Qt::Key_Right, Qt::Key_Right, Qt::Key_Right, Qt::Key_Right, Qt::Key_Right,
                 Qt::Key_Down, Qt::Key_Down, Qt::Key_Down, Qt::Key_Down});
    EXPECT_EQ(reader->text(QAccessible::Name), u"Chess board: e4, empty");
    // Return plays at the cursor just as a click there would.
    keys(board, {Qt::Key_Return});
    EXPECT_EQ(w.trainer->state().board[5][4], u'p');
    EXPECT_EQ(w.window->label("countLabel")->text(), u" 1/1") << "counted like a click";
    // After the move, the accessible name reports black's reply instead of the square.
    EXPECT_EQ(reader->text(QAccessible::Name), u"Chess board: Black played pawn e7 to e5.");
    EXPECT_EQ(reader->text(QAccessible::Description),
              u"White to move. White: king e1, pawn e4. Black: king e8, pawn e5.");

    // b1, where the last move goes, with Shift+Enter.
    keys(board,
         {Qt::Key_Left, Qt::Key_Left, Qt::Key_Left, Qt::Key_Down, Qt::Key_Down, Qt::Key_Down});
    // Three Lefts from e4 reach b4 and three Downs reach b1. Shift+Enter plays there as well.
    keys(board, {Qt::Key_Return}, Qt::ShiftModifier);
    EXPECT_TRUE(w.trainer->state().puzzleOver);
    EXPECT_TRUE(reader->text(QAccessible::Description).startsWith(u"Puzzle finished."));

    // Space leaves the finished puzzle like a click does.
    keys(board, {Qt::Key_Space});
    EXPECT_EQ(w.dir.read(QStringLiteral("pieces1.txt")).at(4 + 598), ' ');
    EXPECT_EQ(w.trainer->state().puzzleNumber, 2);
    EXPECT_TRUE(board->hasFocus()) << "the keys still reach the board for the next puzzle";
    EXPECT_TRUE(board->isCursorShown());
}

TEST(MainWindow, TheCalibrationsTestMovesAreNotAnnounced)
{
    Window w;
    // A stored speed of 0 makes start-up run a calibration.
    QSettings(QStringLiteral("Ploverly"), QStringLiteral("Ploverly"))
        .setValue(QStringLiteral("Startup/speed"), QStringLiteral("0"));
    ASSERT_TRUE(w.trainer->startUp());
    w.window->show();
    w.trainer->activate();
    // The calibration set a nonzero drag speed, yet its test moves left the board's accessible
    // name plain.
    EXPECT_NE(w.trainer->state().dragSpeed, 0.0f) << "a calibration ran";
    EXPECT_EQ(QAccessible::queryAccessibleInterface(w.window->board())->text(QAccessible::Name),
              u"Chess board");
}

TEST(MainWindow, ZoomScalesTheWholeClientAreaAndIsKept)
{
    Window w;
    ASSERT_TRUE(w.trainer->startUp());
    w.window->show();
    w.trainer->activate();
    const QWidget *client = w.window->centralWidget();
    // This records the geometry of every direct child of the client at 100%, in findChildren
    // order, for the comparison after zooming back.
    const auto designed = [client] {
        QList<QRect> places;
        for (const QWidget *child : client->findChildren<QWidget *>(Qt::FindDirectChildrenOnly))
            places << child->geometry();
        return places;
    }();
    const int labelFont = w.window->label("statusLabel")->fontInfo().pixelSize();
    const int gridColumn = w.window->scoreGrid()->columnWidth(1);
    const int gridRow = w.window->scoreGrid()->rowHeight(1);
    // Keys reach the window's shortcuts only while it is the active one.
    QApplication::setActiveWindow(w.window);
    ASSERT_TRUE(QTest::qWaitForWindowActive(w.window));

    // Ctrl+Plus steps the zoom from 100 to 125, a step of 25.
    QTest::keyClick(w.window, Qt::Key_Plus, Qt::ControlModifier);
    EXPECT_EQ(w.window->zoom(), 125);
    // setZoom stores the value as text under Startup/zoom.
    w.window->setZoom(200);
    EXPECT_EQ(QSettings(QStringLiteral("Ploverly"), QStringLiteral("Ploverly"))
                  .value(QStringLiteral("Startup/zoom")),
              QStringLiteral("200"));
    // At 200% the designed 220 × 265 client is doubled.
    EXPECT_EQ(client->size(), QSize(440, 530));
    // 738 × 734 is twice a 369 × 367 board. The 300% test expects 1107 × 1101, three times the
    // same size.
    EXPECT_EQ(w.window->board()->size(), QSize(738, 734));
    EXPECT_EQ(w.window->scoreBar()->geometry(),
              QRect(16, 8, 2 * designed[0].width(), 2 * designed[0].height()));
    // The grid at (1000,104) and the status label at (1088,440) are twice (500,52) and (544,220).
    // At 300% the grid is at (1500,156).
    EXPECT_EQ(w.window->scoreGrid()->pos(), QPoint(1000, 104));
    EXPECT_EQ(w.window->scoreGrid()->columnWidth(1), 2 * gridColumn);
    EXPECT_EQ(w.window->scoreGrid()->rowHeight(1), 2 * gridRow);
    EXPECT_EQ(w.window->label("statusLabel")->pos(), QPoint(1088, 440));
    EXPECT_EQ(w.window->label("statusLabel")->fontInfo().pixelSize(), 2 * labelFont);

    // A press in the middle of a square plays as at the designed size.
    QTest::mouseClick(w.window->board(), Qt::LeftButton, {},
                      QPoint(2 * (4 * 24 + 13), 2 * (4 * 24 + 13)));
    // The click at pixel 218 is twice 109 (24 × 4 + 13, the middle of e4 at design size), and it
    // still plays e4.
    EXPECT_EQ(w.trainer->state().board[5][4], u'p');

    // Another activation sets the status row's designed widths; they stay zoomed.
    w.trainer->activate();
    // The last QTableWidget among the client's descendants is taken as the status row.
    const auto *statusRow = client->findChildren<QTableWidget *>().back();
    EXPECT_EQ(statusRow->columnWidth(0), 42);

    // Ctrl with the wheel over any control, one step a turn.
    QWheelEvent wheel(QPointF(5, 5), w.window->board()->mapToGlobal(QPointF(5, 5)), {}, {0, -120},
                      Qt::NoButton, Qt::ControlModifier, Qt::NoScrollPhase, false);
    // One wheel notch down, -120 with Ctrl, sent to the score grid's viewport, steps the zoom from
    // 200 to 175.
    QApplication::sendEvent(w.window->scoreGrid()->viewport(), &wheel);
    EXPECT_EQ(w.window->zoom(), 175);
    // Ctrl+0 returns the zoom to 100%.
    QTest::keyClick(w.window, Qt::Key_0, Qt::ControlModifier);
    EXPECT_EQ(w.window->zoom(), 100);
    QList<QRect> places;
    for (const QWidget *child : client->findChildren<QWidget *>(Qt::FindDirectChildrenOnly))
        places << child->geometry();
    // Text labels have taken the size of their new texts meanwhile.
    const auto children = client->findChildren<QWidget *>(Qt::FindDirectChildrenOnly);
    // Children are compared by index with the designed list. Labels without a pixmap hold text, so
    // only their top-left corners must come back.
    for (int i = 0; i < designed.size(); ++i) {
        const auto *label = qobject_cast<const QLabel *>(children[i]);
        if (label && label->pixmap().isNull())
            EXPECT_EQ(places[i].topLeft(), designed[i].topLeft()) << i;
        else
            EXPECT_EQ(places[i], designed[i]) << i;
    }
    EXPECT_EQ(client->size(), QSize(220, 265));
}

TEST(MainWindow, StartsAtTheStoredZoom)
{
    Window w;
    QSettings(QStringLiteral("Ploverly"), QStringLiteral("Ploverly"))
        .setValue(QStringLiteral("Startup/zoom"), QStringLiteral("300"));
    ASSERT_TRUE(w.trainer->startUp());
    w.window->show();
    w.trainer->activate();
    EXPECT_EQ(w.window->zoom(), 300);
    // The stored 300 is applied at start-up: three times the designed board size and grid
    // position.
    EXPECT_EQ(w.window->board()->size(), QSize(1107, 1101));
    EXPECT_EQ(w.window->scoreGrid()->pos(), QPoint(1500, 156));
}

TEST(MainWindow, HelpAndTray)
{
    Window w;
    ASSERT_TRUE(w.trainer->startUp());
    w.window->show();
    w.trainer->showHelp();
    ASSERT_EQ(w.platform.messages.size(), 1);
    EXPECT_TRUE(w.platform.messages.front().startsWith(
        QStringLiteral("Click on the square where white should move.\n\n")));
    // The help must name each zoom and keyboard control.
    for (const char *key :
         {"Ctrl+Plus", "Ctrl+Minus", "Ctrl+0", "mouse wheel", "arrow keys", "Enter", "Space"})
        EXPECT_TRUE(w.platform.messages.front().contains(QLatin1String(key))) << key;

    // Two rounds check that sending to the tray again reuses icon id 1.
    for (int round = 0; round < 2; ++round) {
        w.window->findChild<QPushButton *>(QStringLiteral("sendToTrayButton"))->click();
        EXPECT_FALSE(w.window->isVisible()) << round;
        EXPECT_EQ(w.trainer->tray()->iconCount(), 1) << round;
        EXPECT_EQ(w.trainer->state().trayIconId, 1) << round;
        // A Context activation, which asks for the menu, leaves the window hidden. Only Trigger
        // restores it.
        Q_EMIT w.trainer->tray()->trayIcon(1)->activated(QSystemTrayIcon::Context);
        EXPECT_FALSE(w.window->isVisible()) << round;
        Q_EMIT w.trainer->tray()->trayIcon(1)->activated(QSystemTrayIcon::Trigger);
        EXPECT_TRUE(w.window->isVisible()) << round;
    }
    // Closing the window removes the tray icon.
    w.window->close();
    EXPECT_EQ(w.trainer->tray()->iconCount(), 0);
}

TEST(MainWindow, ComingBackFromAnotherWindowActivatesIt)
{
    Window w;
    ASSERT_TRUE(w.trainer->startUp());
    w.window->show();
    w.trainer->activate();
    // partnerEdition is false before the marker file exists.
    EXPECT_FALSE(w.trainer->state().partnerEdition);
    AboutDialog *about = AboutDialog::showAbout(false, w.window);
    QMessageBox box;
    box.show();
    // The offscreen platform moves no focus between windows; tell the application as the
    // window system would.
    const auto focus = [](QWidget *widget) {
        // This tells the application that the focus window changed. Null means no window of the
        // program has focus.
        Q_EMIT qApp->focusWindowChanged(widget ? widget->windowHandle() : nullptr);
    };

    // A marker file made while the program runs counts from the next activation on.
    w.dir.write(QStringLiteral("Tolvan.dat"), QByteArray());
    struct Step
    {
        const char *name;
        QWidget *from;
        bool activates;
    };
    // Only a return from the About box activates. A return from a message box or another program
    // does not.
    const Step steps[] = {
        {"back from the About box", about, true},
        {"back from a message box", &box, false},
        {"back from another program", nullptr, false},
        {"back from the About box through another program", about, true},
    };
    for (const auto &step : steps) {
        // The status and the flag are reset before each step, so Go and partnerEdition show
        // whether this return ran an activation that saw the marker.
        w.trainer->panel().statusLabel = {QStringLiteral("Miss"), LightRed};
        w.trainer->state().partnerEdition = false;
        focus(step.from);
        // Both About steps pass through having no focus window on the way back.
        if (step.from == about)
            focus(nullptr);
        focus(w.window);
        EXPECT_EQ(w.trainer->state().partnerEdition, step.activates) << step.name;
        EXPECT_EQ(w.trainer->panel().statusLabel.caption == u"Go", step.activates) << step.name;
    }
    about->close();
}

} // namespace
