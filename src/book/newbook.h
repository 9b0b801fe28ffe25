// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QByteArray>
#include <QList>
#include <QString>

namespace plv {

// One puzzle of a new book file: its 64-character position and its move column.
struct NewBookPuzzle
{
    QString position;
    QString moves;
};

// A new book file: the target line "80", then the puzzles in order as records of book
// n / 10 + 1 and puzzle n mod 10 + 1, each open ("x"), every line ending in CR LF.
QByteArray newBookText(const QList<NewBookPuzzle> &puzzles);

} // namespace plv
