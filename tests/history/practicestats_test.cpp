// SPDX-License-Identifier: GPL-3.0-or-later
#include "history/practicestats.h"
#include "historyfixture.h"

#include <QBuffer>
#include <QTemporaryDir>
#include <gtest/gtest.h>

using namespace plv;
using namespace plv::test;

namespace {

// Figures as short texts, so that a table states them plainly.
QStringList hitTexts(const QList<HitCount> &counts, bool sessions)
{
    QStringList texts;
    for (const HitCount &count : counts) {
        texts << QStringLiteral("%1 %2/%3")
                     .arg(sessions ? count.start.toUTC().toString(u"MM-dd hh:mm"_qs)
                                   : count.start.date().toString(u"MM-dd"_qs))
                     .arg(count.hits)
                     .arg(count.attempts);
    }
    return texts;
}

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

QStringList missTexts(const QList<PuzzleMisses> &puzzles)
{
    QStringList texts;
    for (const PuzzleMisses &p : puzzles)
        texts << QStringLiteral("%1.%2 %3/%4 %5")
                     .arg(p.book)
                     .arg(p.puzzle)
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

struct FiguresCase
{
    const char *name;
    PracticePeriod period;
    QStringList perDay, perSession, firstClicks, grid, mostMissed;
};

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
QTemporaryDir *KnownHistory::s_dir = nullptr;
PracticeHistory *KnownHistory::s_history = nullptr;

TEST_P(KnownHistory, Figures)
{
    const FiguresCase &c = GetParam();
    ASSERT_TRUE(s_history->open());
    QString error;
    const PracticeFigures figures = PracticeStats::figures(s_history->database(), u"pieces1"_qs,
                                                           c.period, knownToday().date(), &error);
    EXPECT_TRUE(error.isEmpty()) << error.toStdString();
    EXPECT_EQ(hitTexts(figures.perDay, false), c.perDay);
    EXPECT_EQ(hitTexts(figures.perSession, true), c.perSession);
    EXPECT_EQ(clickTexts(figures.firstClickPerDay), c.firstClicks);
    EXPECT_EQ(gridTexts(figures), c.grid);
    EXPECT_EQ(missTexts(figures.mostMissed), c.mostMissed);
}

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
    std::vector<Click> clicks;
    for (int puzzle = 1; puzzle <= 10; ++puzzle)
        for (int book = 1; book <= 2; ++book)
            clicks.push_back({utc(3, 9, 10), book, puzzle, 0, false, 1000});
    clicks.push_back({utc(3, 9, 10), 2, 10, 0, false, 1000});
    recordRun(dir.path(), clicks);
    PracticeHistory history(dir.path(), {});
    ASSERT_TRUE(history.open());
    const PracticeFigures figures = PracticeStats::figures(
        history.database(), u"pieces1"_qs, PracticePeriod::All, knownToday().date());
    ASSERT_EQ(figures.mostMissed.size(), PracticeStats::MostMissedCount);
    EXPECT_EQ(
        missTexts(figures.mostMissed.mid(0, 3)),
        (QStringList{u"2.10 2/2 2-10-start"_qs, u"1.1 1/1 1-1-start"_qs, u"1.2 1/1 1-2-start"_qs}));
}

TEST(PracticeStats, AttemptsAsCsv)
{
    QTemporaryDir dir;
    recordRun(dir.path(), {{utc(3, 9, 10), 1, 2, 0, true, 1200},
                           {utc(3, 9, 11), 1, 2, 2, false, 800},
                           {utc(1, 9, 11), 1, 3, 0, false, 800}});
    PracticeHistory history(dir.path(), {});
    history.setWallClock([] { return utc(3, 9, 12); });
    history.attemptJudged({u"pieces1"_qs, 1, 3, 0, u"1-3-start"_qs, true, u"f3"_qs, 900, 0.01,
                           u"Standard"_qs, u"d5f3"_qs, 0});
    history.attemptJudged({u"pieces1"_qs,
                           1,
                           4,
                           0,
                           u"1-4-start"_qs,
                           false,
                           u"d5"_qs,
                           700,
                           0.01,
                           u"Standard"_qs,
                           {},
                           1});
    history.hintRaised(2);
    QBuffer out;
    out.open(QIODevice::WriteOnly);
    QString error;
    ASSERT_TRUE(PracticeStats::writeAttemptsCsv(history.database(), u"pieces1"_qs,
                                                PracticePeriod::LastWeek, knownToday().date(), out,
                                                &error));
    const auto time = [](const QDateTime &at) {
        return at.toLocalTime().toString(Qt::ISODateWithMs).toUtf8();
    };
    EXPECT_EQ(out.data(),
              "time,session,book file,book,puzzle,move,position,result,square,milliseconds,"
              "speed,piece set,alternative,hint level\r\n" +
                  time(utc(3, 9, 10)) + "," + time(utc(3, 9, 10)) +
                  ",pieces1,1,2,0,1-2-start,hit,e4,1200,0.01,Standard,,0\r\n" +
                  time(utc(3, 9, 11)) + "," + time(utc(3, 9, 10)) +
                  ",pieces1,1,2,2,1-2-later,miss,e4,800,0.01,Standard,,0\r\n" +
                  time(utc(3, 9, 12)) + "," + time(utc(3, 9, 12)) +
                  ",pieces1,1,3,0,1-3-start,hit,f3,900,0.01,Standard,d5f3,0\r\n" +
                  time(utc(3, 9, 12)) + "," + time(utc(3, 9, 12)) +
                  ",pieces1,1,4,0,1-4-start,miss,d5,700,0.01,Standard,,2\r\n");
}

} // namespace
