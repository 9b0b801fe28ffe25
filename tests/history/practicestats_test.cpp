// SPDX-License-Identifier: GPL-3.0-or-later
#include "history/practicestats.h"
#include "historyfixture.h"

#include <QBuffer>
#include <QTemporaryDir>
#include <QTimeZone>
#include <gtest/gtest.h>
#include <tuple>

using namespace plv;
using namespace plv::test;

namespace {

// Figures as short texts, so that a table states them plainly.
QStringList hitTexts(const QList<HitCount> &counts, bool sessions)
{
    QStringList texts;
    for (const HitCount &count : counts) {
        // A session is shown by its start in UTC down to the minute, so the text is the same on
        // any machine; a day shows only the month and day of the date its start carries.
        texts << QStringLiteral("%1 %2/%3")
                     .arg(sessions ? count.start.toUTC().toString(u"MM-dd hh:mm"_qs)
                                   : count.start.date().toString(u"MM-dd"_qs))
                     .arg(count.hits)
                     .arg(count.attempts);
    }
    return texts;
}

// One text per day: the median of that day's first-click times and how many first clicks it was
// taken from.
QStringList clickTexts(const QList<FirstClickTime> &times)
{
    QStringList texts;
    for (const FirstClickTime &time : times)
        texts << QStringLiteral("%1 %2ms/%3")
                     .arg(time.day.toString(u"MM-dd"_qs))
                     .arg(time.medianMillis)
                     .arg(time.clicks);
    return texts;
}

// "book.puzzle misses/attempts position", the place marked "gone" when the puzzle is no
// longer in the book file.
QStringList missTexts(const QList<PuzzleMisses> &puzzles)
{
    QStringList texts;
    // The " gone" marker sits right after the puzzle number, so a puzzle still in the book adds
    // nothing there and the position still comes last.
    for (const PuzzleMisses &p : puzzles)
        texts << QStringLiteral("%1.%2%3 %4/%5 %6")
                     .arg(p.book)
                     .arg(p.puzzle)
                     .arg(p.inBook ? QString() : QStringLiteral(" gone"))
                     .arg(p.misses)
                     .arg(p.attempts)
                     .arg(p.position);
    return texts;
}

// Every grid cell with attempts, as "book.puzzle misses/attempts".
QStringList gridTexts(const PracticeFigures &figures)
{
    QStringList texts;
    for (const auto &book : figures.grid) {
        for (const PuzzleMisses &p : book) {
            // Cells without attempts are left out, so a table lists only the puzzles played in the
            // period, in the order the grid holds them, book by book.
            if (p.attempts > 0)
                texts << QStringLiteral("%1.%2 %3/%4")
                             .arg(p.book)
                             .arg(p.puzzle)
                             .arg(p.misses)
                             .arg(p.attempts);
        }
    }
    return texts;
}

// One period's expected figures, each list in the text forms made above; the name becomes the
// suffix of the test's name.
struct FiguresCase
{
    const char *name;
    PracticePeriod period;
    QStringList perDay, perSession, firstClicks, grid, mostMissed;
};

// The known history is recorded once for the whole suite and shared by every period. Teardown
// deletes the history before the directory that holds its files.
class KnownHistory : public ::testing::TestWithParam<FiguresCase>
{
protected:
    static void SetUpTestSuite()
    {
        s_dir = new QTemporaryDir;
        recordKnownHistory(s_dir->path());
        s_history = new PracticeHistory(s_dir->path(), {});
    }
    static void TearDownTestSuite()
    {
        delete s_history;
        delete s_dir;
    }
    static QTemporaryDir *s_dir;
    static PracticeHistory *s_history;
};
// Both stay null until SetUpTestSuite runs.
QTemporaryDir *KnownHistory::s_dir = nullptr;
PracticeHistory *KnownHistory::s_history = nullptr;

TEST_P(KnownHistory, Figures)
{
    const FiguresCase &c = GetParam();
    // The shared history is only constructed in setup, so each case opens it before reading.
    ASSERT_TRUE(s_history->open());
    QString error;
    // An empty error after the call means the figures were read without failure.
    const PracticeFigures figures = PracticeStats::figures(
        s_history->database(), u"pieces1"_qs, placeKeys(), c.period, knownToday().date(), &error);
    EXPECT_TRUE(error.isEmpty()) << error.toStdString();
    EXPECT_EQ(hitTexts(figures.perDay, false), c.perDay);
    EXPECT_EQ(hitTexts(figures.perSession, true), c.perSession);
    EXPECT_EQ(clickTexts(figures.firstClickPerDay), c.firstClicks);
    EXPECT_EQ(gridTexts(figures), c.grid);
    EXPECT_EQ(missTexts(figures.mostMissed), c.mostMissed);
}

// In LastWeek, the grid holds 5 attempts and 3 misses, and the day totals of 1/4 and 1/1 give the
// 2 hits out of 5. Puzzles without a miss, such as 1.2 and 3.1, never enter the most-missed list.
// Moving back to a month or to all time adds the days 02-20 and 02-01 and raises 1.3 from 1/1 to
// 2/3.
INSTANTIATE_TEST_SUITE_P(
    Periods, KnownHistory,
    ::testing::Values(
        FiguresCase{"LastWeek",
                    PracticePeriod::LastWeek,
                    {u"03-05 1/4"_qs, u"03-10 1/1"_qs},
                    {u"03-05 09:00 1/4"_qs, u"03-10 09:00 1/1"_qs},
                    // four first clicks: the mean of the middle two, 3000 and 5000
                    {u"03-05 4000ms/4"_qs, u"03-10 1500ms/1"_qs},
                    {u"1.2 0/1"_qs, u"1.3 1/1"_qs, u"2.5 2/2"_qs, u"3.1 0/1"_qs},
                    {u"2.5 2/2 2-5-start"_qs, u"1.3 1/1 1-3-start"_qs}},
        FiguresCase{"LastMonth",
                    PracticePeriod::LastMonth,
                    {u"02-20 1/2"_qs, u"03-05 1/4"_qs, u"03-10 1/1"_qs},
                    {u"02-20 09:00 1/2"_qs, u"03-05 09:00 1/4"_qs, u"03-10 09:00 1/1"_qs},
                    {u"02-20 1000ms/1"_qs, u"03-05 4000ms/4"_qs, u"03-10 1500ms/1"_qs},
                    {u"1.2 0/1"_qs, u"1.3 2/3"_qs, u"2.5 2/2"_qs, u"3.1 0/1"_qs},
                    // as many misses: fewer attempts first
                    {u"2.5 2/2 2-5-start"_qs, u"1.3 2/3 1-3-start"_qs}},
        FiguresCase{"All",
                    PracticePeriod::All,
                    {u"02-01 1/2"_qs, u"02-20 1/2"_qs, u"03-05 1/4"_qs, u"03-10 1/1"_qs},
                    {u"02-01 09:00 1/2"_qs, u"02-20 09:00 1/2"_qs, u"03-05 09:00 1/4"_qs,
                     u"03-10 09:00 1/1"_qs},
                    {u"02-01 4000ms/1"_qs, u"02-20 1000ms/1"_qs, u"03-05 4000ms/4"_qs,
                     u"03-10 1500ms/1"_qs},
                    {u"1.1 1/2"_qs, u"1.2 0/1"_qs, u"1.3 2/3"_qs, u"2.5 2/2"_qs, u"3.1 0/1"_qs},
                    {u"2.5 2/2 2-5-start"_qs, u"1.3 2/3 1-3-start"_qs, u"1.1 1/2 1-1-start"_qs}}),
    [](const ::testing::TestParamInfo<FiguresCase> &info) { return std::string(info.param.name); });

TEST(PracticeStats, OnlyTheTenMostMissedAreListed)
{
    QTemporaryDir dir;
    // Twenty puzzles get one miss each and 2.10 a second one. So 2.10 alone leads with 2/2, and
    // the ties at 1/1 follow book by book: 1.1 and 1.2 come before any puzzle of book 2.
    std::vector<Click> clicks;
    for (int puzzle = 1; puzzle <= 10; ++puzzle)
        for (int book = 1; book <= 2; ++book)
            clicks.push_back({utc(3, 9, 10), book, puzzle, 0, false, 1000});
    clicks.push_back({utc(3, 9, 10), 2, 10, 0, false, 1000});
    recordRun(dir.path(), clicks);
    PracticeHistory history(dir.path(), {});
    ASSERT_TRUE(history.open());
    const PracticeFigures figures = PracticeStats::figures(
        history.database(), u"pieces1"_qs, placeKeys(), PracticePeriod::All, knownToday().date());
    // The list is cut at MostMissedCount even though twenty puzzles have misses.
    ASSERT_EQ(figures.mostMissed.size(), PracticeStats::MostMissedCount);
    EXPECT_EQ(
        missTexts(figures.mostMissed.mid(0, 3)),
        (QStringList{u"2.10 2/2 2-10-start"_qs, u"1.1 1/1 1-1-start"_qs, u"1.2 1/1 1-2-start"_qs}));
}

// After a book file is replaced, one place holds another puzzle and an old puzzle stands
// elsewhere or is gone: each puzzle counts as itself, where it is now.
TEST(PracticeStats, PuzzlesCountByKeyWhereverTheyStand)
{
    QTemporaryDir dir;
    const quint64 gone = 7, moved = 8, replacement = 9;
    // The old book had two misses on 1.2 under the key gone and one miss on 1.5 under the key
    // moved. The new book has one miss and one hit on 1.2 under the key replacement.
    recordRun(dir.path(), {{utc(3, 8, 10), 1, 2, 0, false, 900, u"pieces1"_qs, gone},
                           {utc(3, 8, 10, 1), 1, 2, 0, false, 900, u"pieces1"_qs, gone},
                           {utc(3, 8, 10, 2), 1, 5, 0, false, 900, u"pieces1"_qs, moved}});
    // The new book: another puzzle at 1.2, and the one of 1.5 now at 2.1.
    recordRun(dir.path(), {{utc(3, 9, 10), 1, 2, 0, false, 900, u"pieces1"_qs, replacement},
                           {utc(3, 9, 10, 1), 1, 2, 0, true, 900, u"pieces1"_qs, replacement}});
    // BookKeys counts from zero: keys[0][1] is place 1.2, keys[1][0] is 2.1 and keys[0][4] is 1.5.
    // The key gone is in none of them.
    BookKeys keys{};
    keys[0][1] = replacement;
    keys[1][0] = moved;
    keys[0][4] = 10; // never played

    PracticeHistory history(dir.path(), {});
    ASSERT_TRUE(history.open());
    // Every click falls within the last week, so both periods must give the same figures.
    for (const PracticePeriod period : {PracticePeriod::All, PracticePeriod::LastWeek}) {
        SCOPED_TRACE(int(period));
        const PracticeFigures figures = PracticeStats::figures(history.database(), u"pieces1"_qs,
                                                               keys, period, knownToday().date());
        // Only the replacement's 1/2 counts at 1.2. The miss of moved is shown at 2.1, where its
        // key now stands.
        EXPECT_EQ(gridTexts(figures), (QStringList{u"1.2 1/2"_qs, u"2.1 1/1"_qs}));
        EXPECT_EQ(figures.grid[0][4].attempts, 0) << "the puzzle now at 1.5 was never played";
        // Each entry keeps the position it was played at: moved still reads 1-5-start, even though
        // its grid cell is 2.1.
        EXPECT_EQ(missTexts(figures.mostMissed),
                  (QStringList{u"1.2 gone 2/2 1-2-start"_qs, u"2.1 1/1 1-5-start"_qs,
                               u"1.2 1/2 1-2-start"_qs}));
        // The first entry is the puzzle no longer in the book, found by its key and not by its
        // place.
        EXPECT_EQ(figures.mostMissed[0].key, gone);
    }
}

// Reads the attempts as the Progress window's export writes them.
QByteArray csvOf(const QString &folder, const QTimeZone &zone)
{
    // The export is written into a buffer in memory, limited to the last week and given in the
    // chosen time zone.
    PracticeHistory history(folder, {});
    EXPECT_TRUE(history.open());
    QBuffer out;
    out.open(QIODevice::WriteOnly);
    QString error;
    EXPECT_TRUE(PracticeStats::writeAttemptsCsv(history.database(), u"pieces1"_qs,
                                                PracticePeriod::LastWeek, knownToday().date(), zone,
                                                out, &error))
        << error.toStdString();
    return out.data();
}

TEST(PracticeStats, AttemptsAsCsv)
{
    QTemporaryDir dir;
    // The click in the first month lies outside the last week, so it never reaches the CSV.
    recordRun(dir.path(), {{utc(3, 9, 10), 1, 2, 0, true, 1200},
                           {utc(3, 9, 11), 1, 2, 2, false, 800},
                           {utc(1, 9, 11), 1, 3, 0, false, 800}});
    {
        // Another winning move, a miss the rules could not judge in time, and a hint.
        PracticeHistory history(dir.path(), {});
        // With the clock fixed at 12:00, every attempt judged here is stamped then, and it opens a
        // session of its own, as the session column shows.
        history.setWallClock([] { return utc(3, 9, 12); });
        // The fields line up with the CSV columns from book file through puzzle key. The key 0x44f
        // is written as sixteen hex digits.
        PracticeAttempt other{u"pieces1"_qs, 1,        3,   0,    u"1-3-start"_qs,
                              true,          u"f3"_qs, 900, 0.01, u"Standard"_qs,
                              0x44f};
        other.alternative = u"d5f3"_qs;
        history.attemptJudged(other);
        PracticeAttempt undecided = other;
        undecided.hit = false;
        undecided.square = u"h1"_qs;
        undecided.alternative.clear();
        // An undecided attempt is written with 1 in the undecided column.
        undecided.undecided = true;
        history.attemptJudged(undecided);
        PracticeAttempt hint = undecided;
        hint.square = u"d5"_qs;
        hint.undecided = false;
        hint.hintLevel = 1;
        history.attemptJudged(hint);
        // The hint is raised after the hint attempt was judged, yet the CSV shows level 2 on that
        // row, so the raise reaches the last attempt.
        history.hintRaised(2);
    }
    // The times end in Z in UTC, and every row ends in CRLF. An empty alternative leaves two
    // commas side by side.
    EXPECT_EQ(csvOf(dir.path(), QTimeZone::utc()),
              "time,session,book file,book,puzzle,move,position,result,square,milliseconds,"
              "speed,piece set,puzzle key,alternative,undecided,hint level\r\n"
              "2026-03-09T10:00:00.000Z,2026-03-09T10:00:00.000Z,pieces1,1,2,0,1-2-start,hit,e4,"
              "1200,0.01,Standard,000000000000044e,,0,0\r\n"
              "2026-03-09T11:00:00.000Z,2026-03-09T10:00:00.000Z,pieces1,1,2,2,1-2-later,miss,e4,"
              "800,0.01,Standard,000000000000044e,,0,0\r\n"
              "2026-03-09T12:00:00.000Z,2026-03-09T12:00:00.000Z,pieces1,1,3,0,1-3-start,hit,f3,"
              "900,0.01,Standard,000000000000044f,d5f3,0,0\r\n"
              "2026-03-09T12:00:00.000Z,2026-03-09T12:00:00.000Z,pieces1,1,3,0,1-3-start,miss,h1,"
              "900,0.01,Standard,000000000000044f,,1,0\r\n"
              "2026-03-09T12:00:00.000Z,2026-03-09T12:00:00.000Z,pieces1,1,3,0,1-3-start,miss,d5,"
              "900,0.01,Standard,000000000000044f,,0,2\r\n");
}

// A cell a spreadsheet would run as a formula is written as text; the hour that repeats
// when the clocks go back in autumn is told apart by its offset.
TEST(PracticeStats, CsvCellsAreNoFormulasAndTimesKeepTheirOffset)
{
    QTemporaryDir dir;
    {
        QDateTime now;
        PracticeHistory history(dir.path(), {});
        // The clock reads now by reference, so each pass of the loop sets the time before judging
        // its attempt.
        history.setWallClock([&now] { return now; });
        // Central European summer time ends on 25 October 2026 at 01:00 UTC, when 03:00
        // becomes 02:00 again: 00:30 and 01:30 UTC are both 02:30 on the clock.
        for (const auto &[at, position, square, pieceSet] :
             {std::tuple(QDateTime(QDate(2026, 10, 25), QTime(0, 30), Qt::UTC),
                         u"=HYPERLINK(\"http://x\",\"y\")"_qs, u"@a1"_qs, u"+Standard"_qs),
              std::tuple(QDateTime(QDate(2026, 10, 25), QTime(1, 30), Qt::UTC), u"-2+3"_qs,
                         u"e4"_qs, u"Standard"_qs)}) {
            now = at;
            history.attemptJudged(
                {u"pieces1"_qs, 1, 1, 0, position, true, square, 500, 0.01, pieceSet, 1});
        }
    }
    // The offsets below depend on this zone, so the test stops if the zone is not available.
    const QTimeZone berlin("Europe/Berlin");
    ASSERT_TRUE(berlin.isValid());
    PracticeHistory history(dir.path(), {});
    ASSERT_TRUE(history.open());
    QBuffer out;
    out.open(QIODevice::WriteOnly);
    QString error;
    ASSERT_TRUE(PracticeStats::writeAttemptsCsv(history.database(), u"pieces1"_qs,
                                                PracticePeriod::All, QDate(2026, 10, 26), berlin,
                                                out, &error));
    // Splitting on newline gives the header, two rows and an empty piece after the last CRLF. Each
    // row keeps its trailing \r.
    const QList<QByteArray> lines = out.data().split('\n');
    ASSERT_EQ(lines.size(), 4);
    // 00:30 UTC is 02:30 at +02:00. The position begins with an apostrophe, and because it holds
    // quotes and a comma, it is also quoted with its inner quotes doubled.
    EXPECT_EQ(lines[1], "2026-10-25T02:30:00.000+02:00,2026-10-25T02:30:00.000+02:00,pieces1,1,1,"
                        "0,\"'=HYPERLINK(\"\"http://x\"\",\"\"y\"\")\",hit,'@a1,500,0.01,"
                        "'+Standard,0000000000000001,,0,0\r");
    // 01:30 UTC is 02:30 again, but at +01:00. The session column keeps +02:00, as the session
    // began with the first attempt.
    EXPECT_EQ(lines[2], "2026-10-25T02:30:00.000+01:00,2026-10-25T02:30:00.000+02:00,pieces1,1,1,"
                        "0,'-2+3,hit,e4,500,0.01,Standard,0000000000000001,,0,0\r");
}

} // namespace
