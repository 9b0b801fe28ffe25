// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "history/practicehistory.h"
#include "history/practicestats.h"

#include <QDateTime>
#include <QFileInfo>
#include <QSqlQuery>
#include <QVariant>
#include <csignal>
#include <sys/resource.h>
#include <vector>

namespace plv::test {

inline QDateTime utc(int month, int day, int hour, int minute = 0)
{
    return QDateTime(QDate(2026, month, day), QTime(hour, minute), Qt::UTC);
}

// The day the known history is looked at from.
inline QDateTime knownToday()
{
    return utc(3, 10, 18);
}

// A judged click at a given time; the position names the puzzle and whether it was the
// first click, so that tests can tell which one was kept.
struct Click
{
    QDateTime at;
    int book;
    int puzzle;
    int move;
    bool hit;
    qint64 millis;
    QString bookFile = QStringLiteral("pieces1");
    quint64 key = 0; // the puzzle's key; by default that of the puzzle at its place (keyAt)
};

// The key of the puzzle at `book` and `puzzle` in the book file that the known histories are
// looked at with.
inline quint64 keyAt(int book, int puzzle)
{
    return quint64(1000 + 100 * book + puzzle);
}

// The keys of that book file: a puzzle at every place.
inline BookKeys placeKeys()
{
    BookKeys keys{};
    for (int book = 1; book <= 5; ++book)
        for (int puzzle = 1; puzzle <= 10; ++puzzle)
            keys[size_t(book - 1)][size_t(puzzle - 1)] = keyAt(book, puzzle);
    return keys;
}

inline QString positionOf(const Click &click)
{
    return QStringLiteral("%1-%2-%3")
        .arg(click.book)
        .arg(click.puzzle)
        .arg(click.move == 0 ? QStringLiteral("start") : QStringLiteral("later"));
}

// Records `clicks` as one run of the trainer, hence one session, into the history file in
// `folder`.
inline void recordRun(const QString &folder, const std::vector<Click> &clicks)
{
    QDateTime now;
    PracticeHistory history(folder, {});
    history.setWallClock([&now] { return now; });
    for (const Click &click : clicks) {
        now = click.at;
        history.attemptJudged({click.bookFile, click.book, click.puzzle, click.move,
                               positionOf(click), click.hit, QStringLiteral("e4"), click.millis,
                               0.01, QStringLiteral("Standard"),
                               click.key != 0 ? click.key : keyAt(click.book, click.puzzle)});
    }
}

// Four runs: 1 February and 20 February (outside the last week, the first outside the
// last month too), 5 March and 10 March (within the last week of 10 March). One click of
// "pieces2" that no figure of "pieces1" may count.
inline void recordKnownHistory(const QString &folder)
{
    recordRun(folder,
              {{utc(2, 1, 9), 1, 1, 0, false, 4000}, {utc(2, 1, 9, 1), 1, 1, 2, true, 1000}});
    recordRun(folder,
              {{utc(2, 20, 9), 1, 3, 0, false, 1000}, {utc(2, 20, 9, 1), 1, 3, 2, true, 500}});
    recordRun(folder, {{utc(3, 5, 9), 1, 2, 0, true, 2000},
                       {utc(3, 5, 9, 1), 1, 3, 0, false, 6000},
                       {utc(3, 5, 9, 2), 2, 5, 0, false, 3000},
                       {utc(3, 5, 9, 3), 2, 5, 0, false, 5000},
                       {utc(3, 5, 9, 4), 2, 5, 0, false, 100, QStringLiteral("pieces2")}});
    recordRun(folder, {{utc(3, 10, 9), 3, 1, 0, true, 1500}});
}

// While it lives, no file of this process can grow past the size `path` has now: a write
// beyond that fails as on a full disk, for an administrator too, whom neither permissions
// nor a read-only folder stop. The signal that would end the process is ignored meanwhile.
class FileSizeLimit
{
public:
    explicit FileSizeLimit(const QString &path)
    {
        getrlimit(RLIMIT_FSIZE, &m_before);
        m_signal = std::signal(SIGXFSZ, SIG_IGN);
        rlimit limit = m_before;
        limit.rlim_cur = rlim_t(QFileInfo(path).size());
        m_applied = setrlimit(RLIMIT_FSIZE, &limit) == 0;
    }
    ~FileSizeLimit()
    {
        setrlimit(RLIMIT_FSIZE, &m_before);
        std::signal(SIGXFSZ, m_signal);
    }
    FileSizeLimit(const FileSizeLimit &) = delete;
    FileSizeLimit &operator=(const FileSizeLimit &) = delete;

    bool applied() const { return m_applied; }

private:
    rlimit m_before{};
    void (*m_signal)(int) = SIG_DFL;
    bool m_applied = false;
};

// The first column of every row a query gives, as text.
inline QStringList column(const QSqlDatabase &db, const QString &sql)
{
    QStringList values;
    QSqlQuery query(db);
    query.exec(sql);
    while (query.next())
        values << query.value(0).toString();
    return values;
}

} // namespace plv::test
