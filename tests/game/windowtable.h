// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "face/classic/classicwindow.h"
#include "game/game.h"
#include "game/trainer.h"
#include "render/boardwidget.h"
#include "score/ui/scoregridwidget.h"
#include "support/bookfixture.h"
#include "support/fakeplatform.h"
#include "support/puzzletext.h"

#include <QMenu>
#include <QMenuBar>
#include <QSettings>
#include <QTemporaryDir>
#include <QTest>
#include <functional>
#include <gtest/gtest.h>
#include <memory>
#include <vector>

namespace plv::test {

// Ten puzzles of book 1: e2-e4 (entry 2545), e7-e5 (7555), then Ke1-e2 (1112) ends it.
inline std::vector<BookRecord> tenPuzzleBook()
{
    std::vector<BookRecord> records;
    for (int puzzle = 1; puzzle <= 10; ++puzzle)
        records.push_back({1, puzzle,
                           positionText({{"e1", 'c'}, {"e2", 'p'}, {"e8", 'C'}, {"e7", 'P'}}),
                           moveText({"2545", "7555", "1112", "0"})});
    return records;
}

// Book 1 as tenPuzzleBook, and a book 2 of the same puzzles to switch to.
inline std::vector<BookRecord> twoBooks()
{
    std::vector<BookRecord> records = tenPuzzleBook();
    for (BookRecord record : tenPuzzleBook()) {
        record.book = 2;
        records.push_back(record);
    }
    return records;
}

// A menu command by its text, on the menu bar or in the "&File" menu.
inline QAction *command(const ClassicWindow &window, const QString &text)
{
    QList<QAction *> actions = window.menuBar()->actions();
    actions += actions.front()->menu()->actions();
    for (QAction *action : actions) {
        if (action->text() == text)
            return action;
    }
    ADD_FAILURE() << "no command " << text.toStdString();
    return nullptr;
}

// A press on book `row`'s row of the score grid.
inline void pressGridRow(const ClassicWindow &window, int row)
{
    ScoreGridWidget *grid = window.scoreGrid();
    QTest::mouseClick(grid->viewport(), Qt::LeftButton, {},
                      grid->visualItemRect(grid->item(row, 3)).center());
}

// The real trainer over a temporary book folder and a virtual clock, in the classic face
// unless told otherwise (`window` is the classic window; trainer->window() either). The
// settings hold `settings` (keys of "Startup") and nothing else; by default a stored speed,
// so that no calibration runs. They live in a folder of their own, so that test cases that
// ctest runs side by side do not see each other's.
struct WindowTable
{
    QTemporaryDir settingsFolder;
    WorkingDirectory dir;
    FakePlatform platform;
    std::unique_ptr<Trainer> trainer;
    ClassicWindow *window = nullptr;

    explicit WindowTable(const std::vector<BookRecord> &records = tenPuzzleBook(),
                         const std::vector<std::pair<QString, QString>> &settings =
                             {{QStringLiteral("speed"), QStringLiteral("0.001")}},
                         Face face = Face::Classic)
    {
        // The system scope too: QSettings falls back to it when reading.
        QSettings::setPath(QSettings::NativeFormat, QSettings::UserScope, settingsFolder.path());
        QSettings::setPath(QSettings::NativeFormat, QSettings::SystemScope,
                           settingsFolder.filePath(QStringLiteral("system")));
        QSettings store(QStringLiteral("Ploverly"), QStringLiteral("Ploverly"));
        store.clear();
        for (const auto &[key, value] : settings)
            store.setValue(QStringLiteral("Startup/") + key, value);
        store.sync();
        dir.write(QStringLiteral("pieces1.txt"), bookBytes(QStringLiteral("80"), records));
        trainer = std::make_unique<Trainer>(platform, face);
        window = trainer->classicWindow();
    }
    ~WindowTable()
    {
        trainer.reset();
        QSettings(QStringLiteral("Ploverly"), QStringLiteral("Ploverly")).clear();
    }
    WindowTable(const WindowTable &) = delete;
    WindowTable &operator=(const WindowTable &) = delete;

    // Start-up, showing the window and its first activation, as the program does.
    void start()
    {
        ASSERT_TRUE(trainer->startUp());
        trainer->show();
        trainer->activate();
    }

    // The middle of the square in grid coordinates (column and row 1..8 from the top
    // left), in pixels of the board widget.
    static QPoint squareMiddle(int col, int row)
    {
        return QPoint(24 * (col - 1) + 13, 24 * (row - 1) + 13);
    }
    // The same on a board shown at any size: the middle of board pixel `pixel`.
    static QPoint onBoard(const BoardWidget *board, QPoint pixel)
    {
        return QPointF((pixel.x() + 0.5) * board->zoom(), (pixel.y() + 0.5) * board->zoom())
            .toPoint();
    }
    void clickSquare(int col, int row)
    {
        BoardWidget *board = trainer->window()->board();
        QTest::mouseClick(board, Qt::LeftButton, {},
                          onBoard(board, squareMiddle(col, row) - QPoint(1, 1)));
    }

    // Runs `action` at the first round of pending events, from the next one on, in which
    // `when` holds: the moment a queued click or command would be handled.
    void during(std::function<bool()> when, std::function<void()> action)
    {
        platform.post([this, when = std::move(when), action = std::move(action)]() mutable {
            if (when())
                action();
            else
                during(std::move(when), std::move(action));
        });
    }
};

} // namespace plv::test
