// SPDX-License-Identifier: GPL-3.0-or-later
#include "library/solvedpuzzles.h"

#include "history/practicehistory.h"

#include <QDir>
#include <QFileInfo>
#include <QSqlDatabase>
#include <QSqlError>
#include <QSqlQuery>

namespace plv {

SolvedPuzzles::SolvedPuzzles(const QString &folder, QString *problem)
{
    const QString path = QDir(folder).filePath(PracticeHistory::fileName());
    // With no history file the set stays empty and no problem is reported, so every puzzle counts
    // as unsolved.
    if (!QFileInfo(path).isFile())
        return;
    // The object's address makes the connection name differ between instances alive at once; the
    // inner block ends db and query before removeDatabase.
    const QString connection = QStringLiteral("ploverly-solved-%1").arg(quintptr(this));
    {
        QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), connection);
        db.setDatabaseName(path);
        db.setConnectOptions(QStringLiteral("QSQLITE_OPEN_READONLY"));
        QSqlQuery query(db);
        query.setForwardOnly(true);
        // Every distinct (key, move) pair with a hit is collected; a failed open or query reports
        // the error of whichever step failed.
        if (db.open() && query.exec(QStringLiteral(
                             "SELECT DISTINCT puzzle_key, move FROM attempts WHERE hit = 1"))) {
            while (query.next())
                m_hits.insert({quint64(query.value(0).toLongLong()), query.value(1).toInt()});
        } else if (problem) {
            *problem = QStringLiteral("the practice history %1 cannot be read (%2); every puzzle "
                                      "counts as unsolved")
                           .arg(QDir::toNativeSeparators(path),
                                db.isOpen() ? query.lastError().text() : db.lastError().text());
        }
    }
    QSqlDatabase::removeDatabase(connection);
}

bool SolvedPuzzles::contains(const PlayablePuzzle &puzzle) const
{
    // A puzzle counts as solved only when a hit matches both its key and its final move's
    // entriesBefore; with no hits, finalMove() is never called.
    return !m_hits.isEmpty() && m_hits.contains({puzzle.key, puzzle.finalMove().entriesBefore});
}

} // namespace plv
