// SPDX-License-Identifier: GPL-3.0-or-later
#include "history/practicestats.h"

#include "common/plainfile.h"

#include <QHash>
#include <QIODevice>
#include <QSqlError>
#include <QSqlQuery>
#include <QThread>
#include <QVariant>
#include <algorithm>
#include <limits>
#include <tuple>

namespace plv {

namespace {

// Days are stored as ISO dates, which sort as text; the empty text comes before every day
// (and, unlike a null text, is not bound as NULL, which would match nothing).
QString fromDay(PracticePeriod period, QDate today)
{
    const QDate first = PracticeStats::firstDay(period, today);
    return first.isValid() ? first.toString(Qt::ISODate) : QStringLiteral("");
}

bool run(QSqlQuery &query, const QString &sql, const QString &bookFile, const QString &from,
         QString *error)
{
    query.setForwardOnly(true);
    query.prepare(sql);
    query.bindValue(QStringLiteral(":file"), bookFile);
    if (sql.contains(u":from"))
        query.bindValue(QStringLiteral(":from"), from);
    if (query.exec())
        return true;
    if (error)
        *error = query.lastError().text();
    return false;
}

// A text cell of the CSV. One that begins with =, +, - or @ (or a tab or carriage return,
// which spreadsheets skip before looking) would run as a formula when the file is opened in
// a spreadsheet, so it begins with an apostrophe, the usual guard; then it is quoted where
// RFC 4180 needs it.
QByteArray csvText(const QString &value)
{
    QString text = value;
    if (!text.isEmpty() && QStringView(u"=+-@\t\r").contains(text.front()))
        text.prepend(u'\'');
    if (text.contains(u',') || text.contains(u'"') || text.contains(u'\n') ||
        text.contains(u'\r')) {
        text.replace(u'"', QStringLiteral("\"\""));
        text = u'"' + text + u'"';
    }
    return text.toUtf8();
}

// Instants as ISO 8601 local times of a zone, with their offset. The offset is looked up
// again only when an instant leaves the stretch between the two transitions last found:
// the attempts come in order, and a look-up per line would cost more than the rest.
class ZoneTimes
{
public:
    explicit ZoneTimes(const QTimeZone &zone) : m_zone(zone) {}

    QByteArray text(qint64 ms)
    {
        if (ms < m_from || ms >= m_until) {
            const QDateTime at = QDateTime::fromMSecsSinceEpoch(ms, Qt::UTC);
            m_offset = m_zone.offsetFromUtc(at);
            const auto before = m_zone.previousTransition(at.addMSecs(1));
            const auto after = m_zone.nextTransition(at);
            m_from = before.atUtc.isValid() ? before.atUtc.toMSecsSinceEpoch()
                                            : std::numeric_limits<qint64>::min();
            m_until = after.atUtc.isValid() ? after.atUtc.toMSecsSinceEpoch()
                                            : std::numeric_limits<qint64>::max();
        }
        return QDateTime::fromMSecsSinceEpoch(ms, Qt::OffsetFromUTC, m_offset)
            .toString(Qt::ISODateWithMs)
            .toLatin1();
    }

private:
    QTimeZone m_zone;
    qint64 m_from = 0;
    qint64 m_until = 0;
    int m_offset = 0;
};

} // namespace

QDate PracticeStats::firstDay(PracticePeriod period, QDate today)
{
    switch (period) {
    case PracticePeriod::LastWeek:
        return today.addDays(-6);
    case PracticePeriod::LastMonth:
        return today.addDays(-29);
    case PracticePeriod::All:
        break;
    }
    return {};
}

PracticeFigures PracticeStats::figures(const QSqlDatabase &db, const QString &bookFile,
                                       const BookKeys &keys, PracticePeriod period, QDate today,
                                       QString *error)
{
    PracticeFigures figures;
    QHash<quint64, std::pair<int, int>> places; // the puzzles in the book now, by key
    for (int book = 0; book < 5; ++book) {
        for (int puzzle = 0; puzzle < 10; ++puzzle) {
            const quint64 key = keys[book][puzzle];
            figures.grid[book][puzzle] = {book + 1, puzzle + 1, 0, 0, {}, key, key != 0};
            if (key != 0 && !places.contains(key))
                places.insert(key, {book, puzzle});
        }
    }
    const QString from = fromDay(period, today);
    QSqlQuery query(db);

    // One pass over the days gives both their hits and their first-click medians (kept up to
    // date as first clicks are recorded).
    if (!run(query,
             QStringLiteral("SELECT day, attempts, hits, first_click_median, first_clicks"
                            " FROM day_totals WHERE book_file = :file AND day >= :from"
                            " ORDER BY day"),
             bookFile, from, error))
        return figures;
    while (query.next()) {
        const QDate day = QDate::fromString(query.value(0).toString(), Qt::ISODate);
        figures.perDay.append(
            {QDateTime(day, QTime(0, 0)), query.value(1).toInt(), query.value(2).toInt()});
        if (const int clicks = query.value(4).toInt(); clicks > 0)
            figures.firstClickPerDay.append({day, query.value(3).toDouble(), clicks});
    }

    // A session belongs to the period it began in. Its start is kept in UTC: turning
    // a thousand instants into local time would cost more than all the rest here.
    if (!run(query,
             QStringLiteral("SELECT start_ms, attempts, hits FROM session_totals"
                            " WHERE book_file = :file AND day >= :from ORDER BY session"),
             bookFile, from, error))
        return figures;
    while (query.next()) {
        figures.perSession.append(
            {QDateTime::fromMSecsSinceEpoch(query.value(0).toLongLong(), Qt::UTC),
             query.value(1).toInt(), query.value(2).toInt()});
    }

    // Over all days the puzzles' own totals serve; a period sums its days, and then looks
    // up the positions and numbers once a puzzle.
    const QString totals =
        period == PracticePeriod::All
            ? QStringLiteral("SELECT puzzle_key, book, puzzle, attempts, misses, position"
                             " FROM puzzles WHERE book_file = :file")
            : QStringLiteral("SELECT t.puzzle_key, p.book, p.puzzle, t.attempts, t.misses,"
                             " p.position FROM ("
                             " SELECT book_file, puzzle_key, SUM(attempts) AS attempts,"
                             " SUM(misses) AS misses FROM puzzle_totals"
                             " WHERE book_file = :file AND day >= :from"
                             " GROUP BY book_file, puzzle_key) AS t"
                             " LEFT JOIN puzzles AS p ON p.book_file = t.book_file"
                             " AND p.puzzle_key = t.puzzle_key");
    if (!run(query, totals, bookFile, from, error))
        return figures;
    QList<PuzzleMisses> missed;
    while (query.next()) {
        PuzzleMisses counts{query.value(1).toInt(),
                            query.value(2).toInt(),
                            query.value(3).toInt(),
                            query.value(4).toInt(),
                            query.value(5).toString(),
                            quint64(query.value(0).toLongLong()),
                            false};
        if (const auto place = places.constFind(counts.key); place != places.cend()) {
            counts.book = place->first + 1;
            counts.puzzle = place->second + 1;
            counts.inBook = true;
            figures.grid[place->first][place->second] = counts;
        }
        if (counts.misses > 0)
            missed.append(counts);
    }
    std::sort(missed.begin(), missed.end(), [](const PuzzleMisses &a, const PuzzleMisses &b) {
        if (a.misses != b.misses)
            return a.misses > b.misses;
        if (a.attempts != b.attempts)
            return a.attempts < b.attempts;
        if (a.inBook != b.inBook)
            return a.inBook;
        return std::tuple(a.book, a.puzzle, a.key) < std::tuple(b.book, b.puzzle, b.key);
    });
    figures.mostMissed = missed.mid(0, MostMissedCount);
    return figures;
}

bool PracticeStats::writeAttemptsCsv(const QSqlDatabase &db, const QString &bookFile,
                                     PracticePeriod period, QDate today, const QTimeZone &zone,
                                     QIODevice &out, QString *error, const Progress &progress)
{
    const QString from = fromDay(period, today);
    QSqlQuery query(db);
    qint64 total = 0;
    if (progress) {
        if (!run(query,
                 QStringLiteral("SELECT COUNT(*) FROM attempts"
                                " WHERE book_file = :file AND day >= :from"),
                 bookFile, from, error))
            return false;
        total = query.next() ? query.value(0).toLongLong() : 0;
    }
    if (!run(query,
             QStringLiteral("SELECT at_ms, session, book_file, book, puzzle, move, position, hit,"
                            " square, millis, speed, piece_set, puzzle_key, alternative, undecided,"
                            " hint_level FROM attempts"
                            " WHERE book_file = :file AND day >= :from ORDER BY id"),
             bookFile, from, error))
        return false;
    const auto send = [&](QByteArray &text) {
        if (out.write(text) == text.size()) {
            text.clear();
            return true;
        }
        if (error)
            *error = out.errorString();
        return false;
    };
    // Written a piece at a time, so that the whole file is never held in memory.
    constexpr qsizetype PieceSize = 64 * 1024;
    QByteArray text =
        "time,session,book file,book,puzzle,move,position,result,square,"
        "milliseconds,speed,piece set,puzzle key,alternative,undecided,hint level\r\n";
    ZoneTimes times(zone);
    qint64 written = 0;
    const auto number = [&query](int column) { return query.value(column).toString().toLatin1(); };
    while (query.next()) {
        // The key as puzzleKeyText writes it.
        const QByteArray key =
            QByteArray::number(quint64(query.value(12).toLongLong()), 16).rightJustified(16, '0');
        text += times.text(query.value(0).toLongLong()) + ',' +
                times.text(query.value(1).toLongLong()) + ',' + csvText(query.value(2).toString()) +
                ',' + number(3) + ',' + number(4) + ',' + number(5) + ',' +
                csvText(query.value(6).toString()) + ',' +
                (query.value(7).toInt() != 0 ? "hit" : "miss") + ',' +
                csvText(query.value(8).toString()) + ',' + number(9) + ',' + number(10) + ',' +
                csvText(query.value(11).toString()) + ',' + key + ',' +
                csvText(query.value(13).toString()) + ',' + number(14) + ',' + number(15) + "\r\n";
        ++written;
        if (text.size() >= PieceSize) {
            if (!send(text))
                return false;
            if (progress && !progress(written, total)) {
                if (error)
                    *error = QStringLiteral("stopped");
                return false;
            }
        }
    }
    if (query.lastError().isValid()) {
        if (error)
            *error = query.lastError().text();
        return false;
    }
    if (!send(text))
        return false;
    if (progress)
        progress(written, std::max(total, written));
    return true;
}

bool PracticeStats::exportAttempts(const QString &database, const QString &bookFile,
                                   PracticePeriod period, QDate today, const QTimeZone &zone,
                                   const QString &path, QString *error, const Progress &progress)
{
    // A connection belongs to the thread that made it.
    const QString connection =
        QStringLiteral("ploverly-export-%1").arg(quintptr(QThread::currentThreadId()));
    bool written = false;
    {
        QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), connection);
        db.setDatabaseName(database);
        db.setConnectOptions(QStringLiteral("QSQLITE_OPEN_READONLY"));
        if (!db.open()) {
            *error = db.lastError().text();
        } else {
            written = PlainFile::write(
                path,
                [&](QIODevice &out, QString *problem) {
                    return writeAttemptsCsv(db, bookFile, period, today, zone, out, problem,
                                            progress);
                },
                error);
            db.close();
        }
    }
    QSqlDatabase::removeDatabase(connection);
    return written;
}

} // namespace plv
