// SPDX-License-Identifier: GPL-3.0-or-later
#include "booktool/bookstats.h"

#include "book/bookfile.h"
#include "common/gamestate.h"

#include <memory>

namespace plv {

QString bookStatsText(const QString &fileName)
{
    // loadScoreTable reads the book file at `bookPath` into the state's puzzle statuses, raising
    // its errors from here.
    auto state = std::make_unique<GameState>();
    state->bookPath = fileName;
    loadScoreTable(*state);

    const auto line = [](const QString &name, int solved, int missed, int open) {
        return QStringLiteral("%1: %2 solved, %3 missed, %4 open\n")
            .arg(name)
            .arg(solved)
            .arg(missed)
            .arg(open);
    };
    QString text;
    int allSolved = 0, allMissed = 0, allOpen = 0;
    for (int book = 1; book <= 5; ++book) {
        int solved = 0, missed = 0, open = 0;
        for (int puzzle = 1; puzzle <= 10; ++puzzle) {
            // The statuses as the trainer counts them: "0" is a puzzle without a record, and
            // any character but " " and "X" is open.
            const QString &status = state->puzzleStatus[puzzle][book];
            if (status == QLatin1String(" "))
                ++solved;
            else if (status == QLatin1String("X"))
                ++missed;
            else if (status != QLatin1String("0"))
                ++open;
        }
        // A book whose ten statuses are all "0" has no records and gets no line.
        if (solved + missed + open == 0)
            continue;
        text += line(QStringLiteral("book %1").arg(book), solved, missed, open);
        allSolved += solved;
        allMissed += missed;
        allOpen += open;
    }
    // The totals line is always added, even when no book has records, and then reads all zeros.
    return text + line(QStringLiteral("all books"), allSolved, allMissed, allOpen);
}

} // namespace plv
