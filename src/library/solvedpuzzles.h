// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "library/playablepuzzle.h"

#include <QPair>
#include <QSet>
#include <QString>

namespace plv {

// The puzzles the practice history shows solved: those whose last move the user found,
// known by their stable key (puzzleKey) and the place of that move in the line, so that
// another puzzle that ends on the same board is not taken for one solved. The history is
// read once, read-only; a folder without one (or with one that cannot be read) has nothing
// solved, since the deal must never fail for want of a history.
class SolvedPuzzles
{
public:
    // Reads the history of `folder` (PracticeHistory's file). `problem` hears why it could
    // not be read, when it exists and cannot.
    explicit SolvedPuzzles(const QString &folder, QString *problem = nullptr);

    bool contains(const PlayablePuzzle &puzzle) const;

private:
    // The hits of the history: the puzzle's key and the entries played before the click.
    QSet<QPair<quint64, int>> m_hits;
};

} // namespace plv
