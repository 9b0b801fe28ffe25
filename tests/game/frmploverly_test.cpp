// SPDX-License-Identifier: GPL-3.0-or-later
#include "desktop/basdozu.h"
#include "desktop/frmabout.h"
#include "game/frmploverly.h"
#include "render/boardwidget.h"
#include "score/ui/scorebarwidget.h"
#include "score/ui/scoregridwidget.h"
#include "support/bookfixture.h"
#include "support/fakeplatform.h"
#include "support/puzzletext.h"

#include <QApplication>
#include <QLabel>
#include <QMenuBar>
#include <QMessageBox>
#include <QPushButton>
#include <QSettings>
#include <QSystemTrayIcon>
#include <QTableWidget>
#include <QTest>
#include <QWheelEvent>
#include <gtest/gtest.h>

using namespace plv;

namespace {

// Ten identical puzzles, numbered 1 to 10 in book 1, so that moving on after the first still finds
// a puzzle.
std::vector<test::BookRecord> TenPuzzles()
{
    std::vector<test::BookRecord> records;
    for (int puzzle = 1; puzzle <= 10; ++puzzle)
        records.push_back({1, puzzle,
                           test::PositionText({{"e1", 'c'}, {"e2", 'p'}, {"e8", 'C'}, {"e7", 'P'}}),
                           test::MoveText({"2545", "7555", "1112", "0"})});
    return records;
}

// The real window over a temporary book folder, with a stored speed so that no
// calibration runs.
struct Window
{
    test::WorkingDirectory dir;
    test::FakePlatform platform;
    std::unique_ptr<frmPloverly> window;

    // Settings are cleared and a speed is stored before the window is built, so each test starts
    // from the same settings.
    Window()
    {
        QSettings settings(QStringLiteral("Ploverly"), QStringLiteral("Ploverly"));
        settings.clear();
        settings.setValue(QStringLiteral("Startup/speed"), QStringLiteral("0.001"));
        settings.sync();
        // The book is written under the name the window looks for, with 80 as its header text.
        dir.write(QStringLiteral("pieces1.txt"),
                  test::BookBytes(QStringLiteral("80"), TenPuzzles()));
        window = std::make_unique<frmPloverly>(platform);
    }
    // Clearing on destruction keeps one test's zoom or speed from reaching the next.
    ~Window() { QSettings(QStringLiteral("Ploverly"), QStringLiteral("Ploverly")).clear(); }

    // Squares are 24 pixels and the press lands 13 pixels in: column 5 row 5 is the point (109,
    // 109).
    void clickSquare(int col, int row)
    {
        QTest::mouseClick(window->board(), Qt::LeftButton, {},
                          QPoint(24 * (col - 1) + 13, 24 * (row - 1) + 13));
    }
};

TEST(MainWindow, MenuBarAsDesigned)
{
    Window w;
    QStringList bar;
    for (QAction *action : w.window->menuBar()->actions())
        bar << action->text();
    EXPECT_EQ(bar, (QStringList{QStringLiteral("&File"), QStringLiteral("&Options"),
                                QStringLiteral("&Reset"), QStringLiteral("&Help"),
                                QStringLiteral("&About")}));
    QStringList file;
    for (QAction *action : w.window->menuBar()->actions().front()->menu()->actions())
        file << action->text();
    EXPECT_EQ(file, (QStringList{QStringLiteral("Ploverly I"), QStringLiteral("Ploverly II"),
                                 QStringLiteral("E&xit")}));
    EXPECT_EQ(w.window->windowTitle(), u"Ploverly");
    w.window->show();
    // 220 by 265 is the client area's designed size at zoom 100.
    EXPECT_EQ(w.window->centralWidget()->size(), QSize(220, 265));
    EXPECT_FALSE(w.window->windowFlags() & Qt::WindowMaximizeButtonHint);
}

TEST(MainWindow, RefusesToStartWithoutATray)
{
    Window w;
    w.platform.trayAvailable = false;
    // Without a tray StartUp fails after one message and leaves the tray unhooked.
    EXPECT_FALSE(w.window->StartUp());
    EXPECT_EQ(w.platform.messages,
              QStringList{QStringLiteral("There is no tray currently available")});
    EXPECT_FALSE(w.window->tray()->isHooked());
}

TEST(MainWindow, RefusesToStartWithoutItsBook)
{
    Window w;
    // With the book removed, StartUp fails and its single message names the missing file.
    QFile::remove(w.dir.path() + QStringLiteral("/pieces1.txt"));
    EXPECT_FALSE(w.window->StartUp());
    ASSERT_EQ(w.platform.messages.size(), 1);
    EXPECT_TRUE(w.platform.messages.front().contains(u"pieces1.txt"));
}

TEST(MainWindow, PlaysAPuzzleWithTheMouse)
{
    Window w;
    ASSERT_TRUE(w.window->StartUp());
    w.window->show();
    w.window->Activate();
    EXPECT_EQ(w.window->label("lblStatus")->text(), u"Go");

    // Column 5 row 5 is e4 on the board, which is indexed by file then rank, so the pawn now
    // stands at [5][4].
    w.clickSquare(5, 5);
    EXPECT_EQ(w.window->state().Board[5][4], u'p');
    EXPECT_EQ(w.window->label("lblCount")->text(), u" 1/1");
    w.clickSquare(2, 8);
    EXPECT_TRUE(w.window->state().PuzzleOver);
    // After the puzzle is over, any further click moves on: the score character is written to the
    // book and puzzle 2 is loaded.
    w.clickSquare(1, 1);
    EXPECT_EQ(w.dir.read(QStringLiteral("pieces1.txt")).at(4 + 598), ' ');
    EXPECT_EQ(w.window->state().PuzzleNo, 2);
}

TEST(MainWindow, ZoomScalesTheWholeClientAreaAndIsKept)
{
    Window w;
    ASSERT_TRUE(w.window->StartUp());
    w.window->show();
    w.window->Activate();
    const QWidget *client = w.window->centralWidget();
    // The client's direct children are recorded at the designed size, for comparison after zooming
    // back to 100.
    const auto designed = [client] {
        QList<QRect> places;
        for (const QWidget *child : client->findChildren<QWidget *>(Qt::FindDirectChildrenOnly))
            places << child->geometry();
        return places;
    }();
    const int labelFont = w.window->label("lblStatus")->fontInfo().pixelSize();
    // Keys reach the window's shortcuts only while it is the active one.
    QApplication::setActiveWindow(w.window.get());
    ASSERT_TRUE(QTest::qWaitForWindowActive(w.window.get()));

    QTest::keyClick(w.window.get(), Qt::Key_Plus, Qt::ControlModifier);
    // Ctrl+Plus takes the zoom from 100 to 125.
    EXPECT_EQ(w.window->zoom(), 125);
    w.window->setZoom(200);
    // The zoom is stored as text under Startup/zoom.
    EXPECT_EQ(QSettings(QStringLiteral("Ploverly"), QStringLiteral("Ploverly"))
                  .value(QStringLiteral("Startup/zoom")),
              QStringLiteral("200"));
    // At 200 the client doubles: 220 by 265 becomes 440 by 530, and the board 369 by 367 becomes
    // 738 by 734.
    EXPECT_EQ(client->size(), QSize(440, 530));
    EXPECT_EQ(w.window->board()->size(), QSize(738, 734));
    EXPECT_EQ(w.window->scoreBar()->geometry(),
              QRect(16, 8, 2 * designed[0].width(), 2 * designed[0].height()));
    EXPECT_EQ(w.window->scoreGrid()->pos(), QPoint(1000, 104));
    EXPECT_EQ(w.window->scoreGrid()->columnWidth(1), 24);
    EXPECT_EQ(w.window->scoreGrid()->rowHeight(1), 32);
    EXPECT_EQ(w.window->label("lblStatus")->pos(), QPoint(1088, 440));
    EXPECT_EQ(w.window->label("lblStatus")->fontInfo().pixelSize(), 2 * labelFont);

    // A press in the middle of a square plays as at the designed size.
    QTest::mouseClick(w.window->board(), Qt::LeftButton, {},
                      QPoint(2 * (4 * 24 + 13), 2 * (4 * 24 + 13)));
    EXPECT_EQ(w.window->state().Board[5][4], u'p');

    // Another activation sets the status row's designed widths; they stay zoomed.
    w.window->Activate();
    const auto *statusRow = client->findChildren<QTableWidget *>().back();
    // 42 is the status row's first column width at zoom 200.
    EXPECT_EQ(statusRow->columnWidth(0), 42);

    // Ctrl with the wheel over any control, one step a turn.
    QWheelEvent wheel(QPointF(5, 5), w.window->board()->mapToGlobal(QPointF(5, 5)), {}, {0, -120},
                      Qt::NoButton, Qt::ControlModifier, Qt::NoScrollPhase, false);
    // A delta of -120 is one wheel step; sent to the score grid's viewport, it takes the zoom down
    // one step from 200 to 175.
    QApplication::sendEvent(w.window->scoreGrid()->viewport(), &wheel);
    EXPECT_EQ(w.window->zoom(), 175);
    // Ctrl+0 goes straight back to 100.
    QTest::keyClick(w.window.get(), Qt::Key_0, Qt::ControlModifier);
    EXPECT_EQ(w.window->zoom(), 100);
    QList<QRect> places;
    for (const QWidget *child : client->findChildren<QWidget *>(Qt::FindDirectChildrenOnly))
        places << child->geometry();
    // Text labels have taken the size of their new texts meanwhile.
    const auto children = client->findChildren<QWidget *>(Qt::FindDirectChildrenOnly);
    // The children are listed in the same order as before; a text label is compared by position
    // only, every other widget by its whole rectangle.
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
    ASSERT_TRUE(w.window->StartUp());
    w.window->show();
    w.window->Activate();
    EXPECT_EQ(w.window->zoom(), 300);
    // At 300 the board is three times 369 by 367, and the score grid sits at three times (500,
    // 52).
    EXPECT_EQ(w.window->board()->size(), QSize(1107, 1101));
    EXPECT_EQ(w.window->scoreGrid()->pos(), QPoint(1500, 156));
}

TEST(MainWindow, HelpAndTray)
{
    Window w;
    ASSERT_TRUE(w.window->StartUp());
    w.window->show();
    w.window->showHelp();
    ASSERT_EQ(w.platform.messages.size(), 1);
    EXPECT_TRUE(w.platform.messages.front().startsWith(
        QStringLiteral("Click on the square where white should move.\n\n")));
    // The help text must name every zoom control.
    for (const char *key : {"Ctrl+Plus", "Ctrl+Minus", "Ctrl+0", "mouse wheel"})
        EXPECT_TRUE(w.platform.messages.front().contains(QLatin1String(key))) << key;

    // Two rounds show that hiding to the tray can be repeated: each round makes one icon with id
    // 1, a context activation leaves the window hidden, and a trigger shows it.
    for (int round = 0; round < 2; ++round) {
        w.window->findChild<QPushButton *>(QStringLiteral("cmdGoToTray"))->click();
        EXPECT_FALSE(w.window->isVisible()) << round;
        EXPECT_EQ(w.window->tray()->iconCount(), 1) << round;
        EXPECT_EQ(w.window->state().TrayIconId, 1) << round;
        Q_EMIT w.window->tray()->trayIcon(1)->activated(QSystemTrayIcon::Context);
        EXPECT_FALSE(w.window->isVisible()) << round;
        Q_EMIT w.window->tray()->trayIcon(1)->activated(QSystemTrayIcon::Trigger);
        EXPECT_TRUE(w.window->isVisible()) << round;
    }
    // Closing the window removes the tray icon.
    w.window->close();
    EXPECT_EQ(w.window->tray()->iconCount(), 0);
}

TEST(MainWindow, ComingBackFromAnotherWindowActivatesIt)
{
    Window w;
    ASSERT_TRUE(w.window->StartUp());
    w.window->show();
    w.window->Activate();
    EXPECT_FALSE(w.window->state().TolvanVersion);
    frmAbout *about = frmAbout::showAbout(false, w.window.get());
    QMessageBox box;
    box.show();
    // The offscreen platform moves no focus between windows; tell the application as the
    // window system would.
    const auto focus = [](QWidget *widget) {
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
    // Only a return from the About box activates the window; a message box or another program does
    // not.
    const Step steps[] = {
        {"back from the About box", about, true},
        {"back from a message box", &box, false},
        {"back from another program", nullptr, false},
        {"back from the About box through another program", about, true},
    };
    for (const auto &step : steps) {
        // Status and marker flag are reset before each step, so a step that activates is seen
        // through both: the flag set and the caption back to Go.
        w.window->panel().lblStatus = {QStringLiteral("Miss"), LightRed};
        w.window->state().TolvanVersion = false;
        focus(step.from);
        // Focus leaving the About box passes through no window at all before it reaches the main
        // window; the About box still counts as the window focus came from.
        if (step.from == about)
            focus(nullptr);
        focus(w.window.get());
        EXPECT_EQ(w.window->state().TolvanVersion, step.activates) << step.name;
        EXPECT_EQ(w.window->panel().lblStatus.caption == u"Go", step.activates) << step.name;
    }
    about->close();
}

} // namespace
