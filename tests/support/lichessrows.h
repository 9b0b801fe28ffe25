// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "chess/position.h"

#include <QByteArray>
#include <QList>
#include <QString>
#include <vector>

namespace test {

// Rows in the layout of the Lichess puzzle database, made up here: each starts from a
// position reached by random legal play from the start, followed by the opponent's move and
// a short line of the solver's (a check or a capture where there is one), so every move is
// legal. Ratings, themes and opening tags are spread over the rows as in the real file,
// roughly. The same seed and index give the same row; rows of different indexes below
// bases × 50 are different puzzles.
class LichessRows
{
public:
    static QByteArray header();

    explicit LichessRows(quint64 seed, int bases = 20000);

    // The row, ending in "\n".
    QByteArray row(qint64 index) const;

private:
    struct Base
    {
        plv::chess::Position position;
        int plies = 0;
    };
    std::vector<Base> m_bases;
    quint64 m_seed;
};

} // namespace test
