// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>

namespace plv {

// Progress in a book file as the trainer reads it, one line per book that has records:
// "book 1: 3 solved, 2 missed, 5 open", then the same for all books. Raises the errors of
// loadScoreTable.
QString bookStatsText(const QString &fileName);

} // namespace plv
