// SPDX-License-Identifier: GPL-3.0-or-later
#include "desktop/basdozu.h"
#include "desktop/frmabout.h"
#include "game/frmploverly.h"
#include "render/boardwidget.h"
#include "support/bookfixture.h"
#include "support/fakeplatform.h"
#include "support/puzzletext.h"

#include <QLabel>
#include <QMenuBar>
#include <QMessageBox>
#include <QPushButton>
#include <QSettings>
#include <QSystemTrayIcon>
#include <QTest>
#include <gtest/gtest.h>

using namespace plv;

namespace {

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

    Window()
    {
        QSettings settings(QStringLiteral("Ploverly"), QStringLiteral("Ploverly"));
        settings.clear();
        settings.setValue(QStringLiteral("Startup/speed"), QStringLiteral("0.001"));
        settings.sync();
        dir.write(QStringLiteral("pieces1.txt"),
                  test::BookBytes(QStringLiteral("80"), TenPuzzles()));
        window = std::make_unique<frmPloverly>(platform);
    }
    ~Window() { QSettings(QStringLiteral("Ploverly"), QStringLiteral("Ploverly")).clear(); }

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
                                 QStringLiteral("Progress…"), QStringLiteral("E&xit")}));
    EXPECT_EQ(w.window->windowTitle(), u"Ploverly");
    w.window->show();
    EXPECT_EQ(w.window->centralWidget()->size(), QSize(220, 265));
    EXPECT_FALSE(w.window->windowFlags() & Qt::WindowMaximizeButtonHint);
}

TEST(MainWindow, RefusesToStartWithoutATray)
{
    Window w;
    w.platform.trayAvailable = false;
    EXPECT_FALSE(w.window->StartUp());
    EXPECT_EQ(w.platform.messages,
              QStringList{QStringLiteral("There is no tray currently available")});
    EXPECT_FALSE(w.window->tray()->isHooked());
}

TEST(MainWindow, RefusesToStartWithoutItsBook)
{
    Window w;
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

    w.clickSquare(5, 5);
    EXPECT_EQ(w.window->state().Board[5][4], u'p');
    EXPECT_EQ(w.window->label("lblCount")->text(), u" 1/1");
    w.clickSquare(2, 8);
    EXPECT_TRUE(w.window->state().PuzzleOver);
    w.clickSquare(1, 1);
    EXPECT_EQ(w.dir.read(QStringLiteral("pieces1.txt")).at(4 + 598), ' ');
    EXPECT_EQ(w.window->state().PuzzleNo, 2);
}

TEST(MainWindow, HelpAndTray)
{
    Window w;
    ASSERT_TRUE(w.window->StartUp());
    w.window->show();
    w.window->showHelp();
    EXPECT_EQ(w.platform.messages,
              QStringList{QStringLiteral("Click on the square where white should move.")});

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
    const Step steps[] = {
        {"back from the About box", about, true},
        {"back from a message box", &box, false},
        {"back from another program", nullptr, false},
        {"back from the About box through another program", about, true},
    };
    for (const auto &step : steps) {
        w.window->panel().lblStatus = {QStringLiteral("Miss"), LightRed};
        w.window->state().TolvanVersion = false;
        focus(step.from);
        if (step.from == about)
            focus(nullptr);
        focus(w.window.get());
        EXPECT_EQ(w.window->state().TolvanVersion, step.activates) << step.name;
        EXPECT_EQ(w.window->panel().lblStatus.caption == u"Go", step.activates) << step.name;
    }
    about->close();
}

} // namespace
