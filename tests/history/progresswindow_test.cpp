// SPDX-License-Identifier: GPL-3.0-or-later
#include "book/puzzlekey.h"
#include "face/classic/classicwindow.h"
#include "game/gametable.h"
#include "game/trainer.h"
#include "history/ui/progresswindow.h"
#include "historyfixture.h"
#include "render/boardwidget.h"

#include <QApplication>
#include <QComboBox>
#include <QFile>
#include <QFileInfo>
#include <QImage>
#include <QListWidget>
#include <QMenuBar>
#include <QSettings>
#include <QSignalSpy>
#include <QTableWidget>
#include <QTemporaryDir>
#include <QTest>
#include <QtCharts/QLineSeries>
#include <gtest/gtest.h>
#include <sys/stat.h>

using namespace plv;
using namespace plv::test;

namespace {

// Collects the y value of each point in order, so a whole plotted series can be compared against
// one expected list. An empty series gives an empty list.
QList<qreal> ys(const QLineSeries *series)
{
    QList<qreal> values;
    for (const QPointF &point : series->points())
        values << point.y();
    return values;
}

// Reads each point's x as milliseconds since the epoch and turns it into month-day text in local
// time. The tests then check which days a series has points on, ignoring the year and the hour.
QStringList dates(const QLineSeries *series)
{
    QStringList texts;
    for (const QPointF &point : series->points())
        texts << QDateTime::fromMSecsSinceEpoch(qint64(point.x())).toString(u"MM-dd"_qs);
    return texts;
}

// Joins each row's lines with " | ", so a two-line entry compares as one string, as in "Book 2,
// puzzle 5 | 2 misses in 2 attempts".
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
    // Field order matters here: members are destroyed in reverse order. The window, which holds a
    // reference to *history, goes first, then the history, and the folder last.
    QTemporaryDir dir;
    std::unique_ptr<PracticeHistory> history;
    std::unique_ptr<ProgressWindow> window;

    // Writes the known history into the temporary folder, then opens it with an empty reporter.
    // The clock is pinned to the known day, and the window is built over the history with a
    // callable that returns the scope: book file, target 80, colour, set name and place keys.
    Progress()
    {
        recordKnownHistory(dir.path());
        history = std::make_unique<PracticeHistory>(dir.path(), PracticeHistory::Reporter{});
        // Without a fixed clock, the periods such as "last week" would be counted back from
        // whatever day the test runs.
        history->setWallClock([] { return knownToday(); });
        window = std::make_unique<ProgressWindow>(*history, [] {
            return ProgressWindow::Scope{u"pieces1"_qs, 80.0, DefaultBoardColor, u"Standard"_qs,
                                         placeKeys()};
        });
    }
};

// One row of expectations for a period and grouping, covering the hit-percentage series, the
// first-click times, one grid cell and the most-missed list.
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
    // Period and grouping are set before show, so the first drawing already uses them.
    p.window->setPeriod(c.period);
    p.window->setPerSession(c.perSession);
    p.window->show();

    EXPECT_EQ(dates(p.window->hitSeries()), c.hitDates);
    EXPECT_EQ(ys(p.window->hitSeries()), c.hitPercents);
    // The target series is two points, both at the scope's 80, drawn as a flat line across the
    // plot.
    EXPECT_EQ(ys(p.window->targetSeries()), (QList<qreal>{80.0, 80.0}));
    EXPECT_EQ(ys(p.window->firstClickSeries()), c.firstClickSeconds);
    // Grid rows are books and columns are puzzles, both counted from zero. So (0, 2) is book 1,
    // puzzle 3, as its tooltip says.
    QTableWidgetItem *cell = p.window->missGrid()->item(0, 2);
    EXPECT_EQ(cell->text(), c.book1Puzzle3);
    // Last week holds only one attempt at book 1, puzzle 3, while the longer periods hold all
    // three.
    EXPECT_EQ(cell->toolTip(), c.period == PracticePeriod::LastWeek
                                   ? u"Book 1, puzzle 3: 1 miss in 1 attempt"_qs
                                   : u"Book 1, puzzle 3: 2 misses in 3 attempts"_qs);
    // Cell (4, 9) is book 5, puzzle 10. A puzzle with no attempts shows empty text rather than 0.
    EXPECT_EQ(p.window->missGrid()->item(4, 9)->text(), u"") << "no attempts, no number";
    EXPECT_EQ(items(p.window->mostMissedList()), c.mostMissed);
    for (int i = 0; i < p.window->mostMissedList()->count(); ++i)
        EXPECT_FALSE(p.window->mostMissedList()->item(i)->icon().isNull());
}

// Each case is named after its name field. The longer periods add earlier days: last month adds
// 02-20, and All also adds 02-01.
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

// A new miss is judged after the window is shown. Today's hit percentage then drops from 100 to
// 50, so today held one hit before and now holds one hit in two attempts.
TEST(ProgressWindow, FollowsTheHistoryWhileShown)
{
    Progress p;
    p.window->setPeriod(PracticePeriod::LastWeek);
    p.window->show();
    EXPECT_EQ(ys(p.window->hitSeries()), (QList<qreal>{25.0, 100.0}));

    // A miss on book 3, puzzle 1, keyed by keyAt(3, 1), so it lands on grid cell (2, 0).
    p.history->attemptJudged(
        {u"pieces1"_qs, 3, 1, 2, QString(), false, u"a1"_qs, 10, 0.0, u"Standard"_qs, keyAt(3, 1)});
    // The window updates through the event loop, so queued work must run before the plots are
    // read.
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
    // A non-null picture wider than 300 pixels shows the export drew the plots at a usable size.
    EXPECT_GT(picture.width(), 300);

    const QString csv = out.filePath(u"attempts.csv"_qs);
    ASSERT_TRUE(p.window->exportAttempts(csv, &error)) << error.toStdString();
    QFile file(csv);
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    const QList<QByteArray> lines = file.readAll().split('\n');
    EXPECT_TRUE(lines[0].startsWith("time,session,book file,book,puzzle,move,position,result"));
    // The file ends with a line break, so splitting on '\n' leaves one empty last element.
    EXPECT_EQ(lines.size(), 1 + 5 + 1) << "header, five attempts of the week, final line end";

    // A path through folders that do not exist must fail and fill in the error text.
    EXPECT_FALSE(p.window->exportAttempts(out.filePath(u"no/such/folder/a.csv"_qs), &error));
    EXPECT_FALSE(error.isEmpty());
}

// The export runs off the window's thread: here it writes into a named pipe that nobody
// reads yet, and the window is free all the same.
TEST(ProgressWindow, ExportsTheAttemptsOffTheWindowsThread)
{
    Progress p;
    p.window->setPeriod(PracticePeriod::All);
    p.window->show();
    QTemporaryDir out;
    const QString pipe = out.filePath(u"attempts.pipe"_qs);
    // A writer that opens a named pipe blocks until some reader opens it. The export therefore
    // cannot finish until the pipe is opened for reading below.
    ASSERT_EQ(::mkfifo(QFile::encodeName(pipe).constData(), 0600), 0);
    QSignalSpy done(p.window.get(), &ProgressWindow::attemptsExported);
    ASSERT_TRUE(p.window->startExportingAttempts(pipe));
    // While the first export is still blocked on the pipe, a second one is refused.
    EXPECT_FALSE(p.window->startExportingAttempts(pipe)) << "one export at a time";
    QApplication::processEvents();
    // Nothing has read the pipe yet, so no completion signal can have come, even after events are
    // processed.
    EXPECT_TRUE(done.isEmpty());

    QFile reader(pipe);
    // Opening the pipe for reading releases the writer. readAll then returns once the writer
    // closes its end.
    ASSERT_TRUE(reader.open(QIODevice::ReadOnly));
    const QList<QByteArray> lines = reader.readAll().split('\n');
    ASSERT_TRUE(done.wait(10000));
    // The signal's second argument is checked to be an empty string.
    EXPECT_EQ(done.first().at(1).toString(), QString());
    EXPECT_EQ(lines.size(), 1 + 9 + 1) << "header, the nine attempts of pieces1, final line end";
    // A named pipe is not a regular file, so this shows the export wrote into the pipe and did not
    // replace it with a new file.
    EXPECT_EQ(QFileInfo(pipe).isFile(), false) << "the pipe is still a pipe";
}

// Two books of ten puzzles, each puzzle its own: the short line from a position with a
// black pawn on a square of its own.
std::vector<BookRecord> distinctBooks()
{
    // Records 0 to 9 are book 1 and records 10 to 19 are book 2. The loop puts a pawn at index 16
    // + 2i, for example 16 for record 0 and 46 for record 15. No two positions are then the same,
    // and so neither are their keys.
    std::vector<BookRecord> records = scoredBook(1, "xxxxxxxxxx") + scoredBook(2, "xxxxxxxxxx");
    for (size_t i = 0; i < records.size(); ++i)
        records[i].position[int(16 + 2 * i)] = u'P';
    return records;
}

quint64 keyOf(const BookRecord &record)
{
    // Both texts are padded to their fixed widths before the key is computed.
    return puzzleKey(record.position.leftJustified(PositionWidth),
                     record.moves.leftJustified(MovesWidth));
}

// The real main window over two books; the history beside them already holds misses.
struct MainWithProgress
{
    WorkingDirectory dir;
    FakePlatform platform;
    std::vector<BookRecord> records = distinctBooks();
    std::unique_ptr<Trainer> trainer;
    ClassicWindow *window = nullptr;

    MainWithProgress()
    {
        // Clears every setting stored under this organisation and application name, so nothing
        // from earlier runs leaks in, then stores the startup speed.
        QSettings settings(u"Ploverly"_qs, u"Ploverly"_qs);
        settings.clear();
        settings.setValue(u"Startup/speed"_qs, u"0.001"_qs);
        settings.sync();
        dir.write(u"pieces1.txt"_qs, bookBytes(u"80"_qs, records));
        // Ten records to a book, counted from zero: records[15] is book 2, puzzle 6, and
        // records[3] is book 1, puzzle 4.
        const quint64 at2x6 = keyOf(records[15]), at1x4 = keyOf(records[3]);
        // Two misses on 2.6 and one on 1.4. These give the two most-missed rows the tests expect:
        // 2 in 2, and 1 in 1.
        recordRun(dir.path(), {{utc(3, 9, 10), 2, 6, 0, false, 900, u"pieces1"_qs, at2x6},
                               {utc(3, 9, 10, 5), 2, 6, 0, false, 900, u"pieces1"_qs, at2x6},
                               {utc(3, 9, 11), 1, 4, 0, false, 900, u"pieces1"_qs, at1x4}});
        trainer = std::make_unique<Trainer>(platform, Face::Classic);
        window = trainer->classicWindow();
        trainer->history().setWallClock([] { return knownToday(); });
    }
    // The trainer is destroyed before the settings are cleared, so no setting from this test is
    // left for the next.
    ~MainWithProgress()
    {
        trainer.reset();
        QSettings(u"Ploverly"_qs, u"Ploverly"_qs).clear();
    }
};

void doubleClick(QListWidget *list, int row)
{
    // The click lands on the centre of the row's rectangle, in viewport coordinates.
    const QRect place = list->visualItemRect(list->item(row));
    // A double click as the desktop delivers it: a click, then the second press.
    QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, place.center());
    QTest::mouseDClick(list->viewport(), Qt::LeftButton, {}, place.center());
}

TEST(ProgressWindow, ADoubleClickPlaysThatPuzzleInTheMainWindow)
{
    MainWithProgress m;
    ASSERT_TRUE(m.trainer->startUp());
    m.window->show();
    m.trainer->activate();

    QAction *progress = nullptr;
    // Only the first menu of the menu bar is searched for the Progress action.
    for (QAction *action : m.window->menuBar()->actions().front()->menu()->actions()) {
        if (action->text() == u"Progress…")
            progress = action;
    }
    ASSERT_NE(progress, nullptr);
    EXPECT_EQ(progress->shortcut(), QKeySequence(Qt::CTRL | Qt::Key_P));
    progress->trigger();
    // Triggering the action makes the trainer create the window and show it as a top-level window
    // of its own.
    ProgressWindow *window = m.trainer->progressWindow();
    ASSERT_NE(window, nullptr);
    EXPECT_TRUE(window->isVisible());
    EXPECT_TRUE(window->isWindow());

    QListWidget *list = window->mostMissedList();
    ASSERT_EQ(items(list), (QStringList{u"Book 2, puzzle 6 | 2 misses in 2 attempts"_qs,
                                        u"Book 1, puzzle 4 | 1 miss in 1 attempt"_qs}));
    // Double-clicking the top row, 2.6, moves play to that puzzle's first move and its grid row.
    doubleClick(list, 0);

    const GameState &state = m.trainer->state();
    EXPECT_EQ(std::tuple(state.bookNumber, state.puzzleNumber, state.moveNumber),
              std::tuple(qint16(2), qint16(6), qint16(0)));
    EXPECT_EQ(m.trainer->panel().gridCurrentRow, 2);

    // Playing on in the main window shows up in the Progress window.
    QTest::mouseClick(m.window->board(), Qt::LeftButton, {}, QPoint(13, 24 * 5 + 13)); // a3: wrong
    QApplication::processEvents();
    // The wrong click adds a miss, so 2.6 now reads 3 misses in 3 attempts and stays at the top.
    EXPECT_EQ(items(list).first(), u"Book 2, puzzle 6 | 3 misses in 3 attempts"_qs);
}

// After the book file is replaced, a puzzle is found where it stands now, and one that is
// gone is said to be so rather than another played in its place.
TEST(ProgressWindow, ADoubleClickFindsThePuzzleByWhatItIs)
{
    MainWithProgress m;
    ASSERT_TRUE(m.trainer->startUp());
    m.window->show();
    m.trainer->activate();
    // The new book: what was 2.6 is now 1.1, and 1.4 is gone.
    std::vector<BookRecord> replaced = m.records;
    // Swapping the positions makes book 1, puzzle 1 hold record 15's position. Changing index 60
    // of record 3 gives it a position the history has never seen.
    std::swap(replaced[0].position, replaced[15].position);
    replaced[3].position[60] = u'P';
    m.dir.write(u"pieces1.txt"_qs, bookBytes(u"80"_qs, replaced));
    m.trainer->showProgress();
    QListWidget *list = m.trainer->progressWindow()->mostMissedList();
    // Rows are named by where each puzzle's key is found in the current book. A key that is found
    // nowhere keeps its old number and is marked as gone.
    ASSERT_EQ(items(list),
              (QStringList{u"Book 1, puzzle 1 | 2 misses in 2 attempts"_qs,
                           u"Book 1, puzzle 4 (no longer in the book) | 1 miss in 1 attempt"_qs}));

    // The gone puzzle brings exactly one message, and play stays at 1.1.
    doubleClick(list, 1);
    ASSERT_EQ(m.platform.messages.size(), 1);
    EXPECT_TRUE(m.platform.messages[0].contains(u"no longer in pieces1.txt"_qs))
        << m.platform.messages[0].toStdString();
    const GameState &state = m.trainer->state();
    EXPECT_EQ(std::pair(state.bookNumber, state.puzzleNumber), std::pair(qint16(1), qint16(1)));

    doubleClick(list, 0);
    EXPECT_EQ(std::pair(state.bookNumber, state.puzzleNumber), std::pair(qint16(1), qint16(1)));
    // Record 15's pawn was at index 46. Reading the index as 8 × (rank − 1) + file gives g6, so
    // the board shows the moved puzzle and not record 0's old position.
    EXPECT_EQ(state.board[7][6], u'P') << "the pawn of the puzzle pictured, on g6";
    // Going to a puzzle that is found brings no further message.
    EXPECT_EQ(m.platform.messages.size(), 1);
}

} // namespace
