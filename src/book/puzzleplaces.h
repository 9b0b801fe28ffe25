// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QList>
#include <QString>
#include <QtGlobal>

namespace plv {

// A puzzle of a book file where the trainer plays it, with its stable key (puzzleKey).
struct PuzzlePlace
{
    int book = 0;   // 1..5
    int puzzle = 0; // 1..10
    quint64 key = 0;
    // The 64 cells the board is set up from: the position column without the blanks around
    // it, blank cells after it where it is short.
    QString position;
};

// The puzzles of the book file at `path` as the trainer plays them: the k-th record of book b
// in file order is puzzle k of book b. Only books 1 to 5 and puzzles 1 to 10 are played, so
// only they are listed. Raises the book reader's errors (BookError).
QList<PuzzlePlace> puzzlePlaces(const QString &path);

} // namespace plv
