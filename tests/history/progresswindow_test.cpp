// SPDX-License-Identifier: GPL-3.0-or-later
#include "game/gametable.h"
#include "game/mainwindow.h"
#include "history/ui/progresswindow.h"
#include "historyfixture.h"
#include "render/boardwidget.h"

#include <QApplication>
#include <QComboBox>
#include <QFile>
#include <QImage>
#include <QListWidget>
#include <QMenuBar>
#include <QSettings>
#include <QTableWidget>
#include <QTemporaryDir>
#include <QTest>
#include <QtCharts/QLineSeries>
#include <gtest/gtest.h>

using namespace plv;
using namespace plv::test;

namespace {

QList<qreal> ys(const QLineSeries *series)
{
    QList<qreal> values;
    for (const QPointF &point : series->points())
        values << point.y();
    return values;
}

QStringList dates(const QLineSeries *series)
{
    QStringList texts;
    for (const QPointF &point : series->points())
        texts << QDateTime::fromMSecsSinceEpoch(qint64(point.x())).toString(u"MM-dd"_qs);
    return texts;
}

QStringList items(const QListWidget *list)
{
    QStringList texts;
    for (int i = 0; i < list->count(); ++i)
        texts << list->item(i)->text().replace(u'\n', u" | "_qs);
    return texts;
}

// The Progress window over the known history, seen on 10 March, for a book with target 80.
struct Progress
{
    QTemporaryDir dir;
    std::unique_ptr<PracticeHistory> history;
    std::unique_ptr<ProgressWindow> window;

    Progress()
    {
        recordKnownHistory(dir.path());
        history = std::make_unique<PracticeHistory>(dir.path(), PracticeHistory::Reporter{});
        history->setWallClock([] { return knownToday(); });
        window = std::make_unique<ProgressWindow>(*history, [] {
            return ProgressWindow::Scope{u"pieces1"_qs, 80.0, DefaultBoardColor, u"Standard"_qs};
        });
    }
};

struct WindowCase
{
    const char *name;
    PracticePeriod period;
    bool perSession;
    QStringList hitDates;
    QList<qreal> hitPercents;
    QList<qreal> firstClickSeconds;
    QString book1Puzzle3; // the grid cell's text
    QStringList mostMissed;
};

class ProgressNumbers : public ::testing::TestWithParam<WindowCase>
{
};

TEST_P(ProgressNumbers, ShowTheKnownHistory)
{
    const WindowCase &c = GetParam();
    Progress p;
    p.window->setPeriod(c.period);
    p.window->setPerSession(c.perSession);
    p.window->show();

    EXPECT_EQ(dates(p.window->hitSeries()), c.hitDates);
    EXPECT_EQ(ys(p.window->hitSeries()), c.hitPercents);
    EXPECT_EQ(ys(p.window->targetSeries()), (QList<qreal>{80.0, 80.0}));
    EXPECT_EQ(ys(p.window->firstClickSeries()), c.firstClickSeconds);
    QTableWidgetItem *cell = p.window->missGrid()->item(0, 2);
    EXPECT_EQ(cell->text(), c.book1Puzzle3);
    EXPECT_EQ(cell->toolTip(), c.period == PracticePeriod::LastWeek
                                   ? u"Book 1, puzzle 3: 1 miss in 1 attempt"_qs
                                   : u"Book 1, puzzle 3: 2 misses in 3 attempts"_qs);
    EXPECT_EQ(p.window->missGrid()->item(4, 9)->text(), u"") << "no attempts, no number";
    EXPECT_EQ(items(p.window->mostMissedList()), c.mostMissed);
    for (int i = 0; i < p.window->mostMissedList()->count(); ++i)
        EXPECT_FALSE(p.window->mostMissedList()->item(i)->icon().isNull());
}

INSTANTIATE_TEST_SUITE_P(
    Cases, ProgressNumbers,
    ::testing::Values(WindowCase{"LastWeekPerDay",
                                 PracticePeriod::LastWeek,
                                 false,
                                 {u"03-05"_qs, u"03-10"_qs},
                                 {25.0, 100.0},
                                 {4.0, 1.5},
                                 u"1"_qs,
                                 {u"Book 2, puzzle 5 | 2 misses in 2 attempts"_qs,
                                  u"Book 1, puzzle 3 | 1 miss in 1 attempt"_qs}},
                      WindowCase{"LastMonthPerSession",
                                 PracticePeriod::LastMonth,
                                 true,
                                 {u"02-20"_qs, u"03-05"_qs, u"03-10"_qs},
                                 {50.0, 25.0, 100.0},
                                 {1.0, 4.0, 1.5},
                                 u"2"_qs,
                                 {u"Book 2, puzzle 5 | 2 misses in 2 attempts"_qs,
                                  u"Book 1, puzzle 3 | 2 misses in 3 attempts"_qs}},
                      WindowCase{"AllPerDay",
                                 PracticePeriod::All,
                                 false,
                                 {u"02-01"_qs, u"02-20"_qs, u"03-05"_qs, u"03-10"_qs},
                                 {50.0, 50.0, 25.0, 100.0},
                                 {4.0, 1.0, 4.0, 1.5},
                                 u"2"_qs,
                                 {u"Book 2, puzzle 5 | 2 misses in 2 attempts"_qs,
                                  u"Book 1, puzzle 3 | 2 misses in 3 attempts"_qs,
                                  u"Book 1, puzzle 1 | 1 miss in 2 attempts"_qs}}),
    [](const ::testing::TestParamInfo<WindowCase> &info) { return std::string(info.param.name); });

TEST(ProgressWindow, FollowsTheHistoryWhileShown)
{
    Progress p;
    p.window->setPeriod(PracticePeriod::LastWeek);
    p.window->show();
    EXPECT_EQ(ys(p.window->hitSeries()), (QList<qreal>{25.0, 100.0}));

    p.history->attemptJudged(
        {u"pieces1"_qs, 3, 1, 2, QString(), false, u"a1"_qs, 10, 0.0, u"Standard"_qs, {}, 0});
    QApplication::processEvents();
    EXPECT_EQ(ys(p.window->hitSeries()), (QList<qreal>{25.0, 50.0}));
    EXPECT_EQ(p.window->missGrid()->item(2, 0)->text(), u"1");
}

TEST(ProgressWindow, ExportsThePlotsAndTheAttempts)
{
    Progress p;
    p.window->setPeriod(PracticePeriod::LastWeek);
    p.window->show();
    QTemporaryDir out;
    QString error;
    const QString png = out.filePath(u"plots.png"_qs);
    ASSERT_TRUE(p.window->exportPlots(png, &error)) << error.toStdString();
    const QImage picture(png);
    EXPECT_FALSE(picture.isNull());
    EXPECT_GT(picture.width(), 300);

    const QString csv = out.filePath(u"attempts.csv"_qs);
    ASSERT_TRUE(p.window->exportAttempts(csv, &error)) << error.toStdString();
    QFile file(csv);
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    const QList<QByteArray> lines = file.readAll().split('\n');
    EXPECT_TRUE(lines[0].startsWith("time,session,book file,book,puzzle,move,position,result"));
    EXPECT_EQ(lines.size(), 1 + 5 + 1) << "header, five attempts of the week, final line end";

    EXPECT_FALSE(p.window->exportAttempts(out.filePath(u"no/such/folder/a.csv"_qs), &error));
    EXPECT_FALSE(error.isEmpty());
}

// The real main window over two books; the history beside them already holds misses.
struct MainWithProgress
{
    WorkingDirectory dir;
    FakePlatform platform;
    std::unique_ptr<MainWindow> window;

    MainWithProgress()
    {
        QSettings settings(u"Ploverly"_qs, u"Ploverly"_qs);
        settings.clear();
        settings.setValue(u"Startup/speed"_qs, u"0.001"_qs);
        settings.sync();
        dir.write(u"pieces1.txt"_qs,
                  bookBytes(u"80"_qs, scoredBook(1, "xxxxxxxxxx") + scoredBook(2, "xxxxxxxxxx")));
        recordRun(dir.path(), {{utc(3, 9, 10), 2, 6, 0, false, 900},
                               {utc(3, 9, 10, 5), 2, 6, 0, false, 900},
                               {utc(3, 9, 11), 1, 4, 0, false, 900}});
        window = std::make_unique<MainWindow>(platform);
        window->history().setWallClock([] { return knownToday(); });
    }
    ~MainWithProgress() { QSettings(u"Ploverly"_qs, u"Ploverly"_qs).clear(); }
};

TEST(ProgressWindow, ADoubleClickPlaysThatPuzzleInTheMainWindow)
{
    MainWithProgress m;
    ASSERT_TRUE(m.window->startUp());
    m.window->show();
    m.window->activate();

    QAction *progress = nullptr;
    for (QAction *action : m.window->menuBar()->actions().front()->menu()->actions()) {
        if (action->text() == u"Progress…")
            progress = action;
    }
    ASSERT_NE(progress, nullptr);
    EXPECT_EQ(progress->shortcut(), QKeySequence(Qt::CTRL | Qt::Key_P));
    progress->trigger();
    ProgressWindow *window = m.window->progressWindow();
    ASSERT_NE(window, nullptr);
    EXPECT_TRUE(window->isVisible());
    EXPECT_TRUE(window->isWindow());

    QListWidget *list = window->mostMissedList();
    ASSERT_EQ(items(list), (QStringList{u"Book 2, puzzle 6 | 2 misses in 2 attempts"_qs,
                                        u"Book 1, puzzle 4 | 1 miss in 1 attempt"_qs}));
    const QRect place = list->visualItemRect(list->item(0));
    // A double click as the desktop delivers it: a click, then the second press.
    QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, place.center());
    QTest::mouseDClick(list->viewport(), Qt::LeftButton, {}, place.center());

    const GameState &state = m.window->state();
    EXPECT_EQ(std::tuple(state.bookNumber, state.puzzleNumber, state.moveNumber),
              std::tuple(qint16(2), qint16(6), qint16(0)));
    EXPECT_EQ(m.window->panel().gridCurrentRow, 2);

    // Playing on in the main window shows up in the Progress window.
    QTest::mouseClick(m.window->board(), Qt::LeftButton, {}, QPoint(13, 24 * 5 + 13)); // a3: wrong
    QApplication::processEvents();
    EXPECT_EQ(items(list).first(), u"Book 2, puzzle 6 | 3 misses in 3 attempts"_qs);
}

} // namespace
