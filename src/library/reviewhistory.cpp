// SPDX-License-Identifier: GPL-3.0-or-later
#include "library/reviewhistory.h"

#include "history/practicehistory.h"

#include <QDir>
#include <QFileInfo>
#include <QSqlDatabase>
#include <QSqlError>
#include <QSqlQuery>

namespace plv {

ReviewHistory::ReviewHistory(const QString &folder, QDate day, QString *problem)
{
    const QString path = QDir(folder).filePath(PracticeHistory::fileName());
    if (!QFileInfo(path).isFile())
        return;
    const QString connection = QStringLiteral("ploverly-reviews-%1").arg(quintptr(this));
    {
        QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), connection);
        db.setDatabaseName(path);
        db.setConnectOptions(QStringLiteral("QSQLITE_OPEN_READONLY"));
        QString error;
        QSqlQuery query(db);
        if (!db.open()) {
            error = db.lastError().text();
        } else if (!query.exec(QStringLiteral(
                       "SELECT 1 FROM sqlite_master WHERE name = 'review_states'"))) {
            error = query.lastError().text();
        } else if (query.next()) {
            // The order by chance of recall depends on the parameters, not on the retention.
            const ReviewSchedule schedule(
                ReviewStore::fittedParameters(db).value_or(fsrs::DefaultParameters));
            m_due = ReviewStore::dueReviews(db, schedule, day, &error);
            if (error.isEmpty())
                m_rating = ReviewStore::currentRating(db);
        }
        // Else a history from before the schedule: the trainer adds its tables when it next
        // records, and nothing is due yet.
        query.finish();
        if (!error.isEmpty() && problem) {
            *problem = QStringLiteral("the practice history %1 cannot be read (%2); no review "
                                      "counts as due")
                           .arg(QDir::toNativeSeparators(path), error);
        }
    }
    QSqlDatabase::removeDatabase(connection);
}

QList<quint64> ReviewHistory::dueKeys() const
{
    QList<quint64> keys;
    keys.reserve(m_due.size());
    for (const DueReview &review : m_due)
        keys.append(review.key);
    return keys;
}

} // namespace plv
