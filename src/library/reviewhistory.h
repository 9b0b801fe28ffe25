// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "history/reviewstore.h"
#include "review/playerrating.h"

#include <QDate>
#include <QList>
#include <QString>

namespace plv {

// What the review schedule and the rating know, read once and read-only from the practice
// history of a folder: the puzzles due for review on a day, the lowest chance of recall
// first, and the user's rating. A folder without a history has nothing due and the starting
// rating; so does one whose history cannot be read, which `problem` then names.
class ReviewHistory
{
public:
    ReviewHistory(const QString &folder, QDate day, QString *problem = nullptr);

    const QList<DueReview> &due() const { return m_due; }
    QList<quint64> dueKeys() const;
    const PlayerRating &rating() const { return m_rating; }

private:
    QList<DueReview> m_due;
    PlayerRating m_rating;
};

} // namespace plv
