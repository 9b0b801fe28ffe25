// SPDX-License-Identifier: GPL-3.0-or-later
#include "book/newbook.h"

#include "common/gamestate.h"
#include "common/numbers.h"

namespace plv {

// Records follow the target line in list order, and their numbers come from the index: puzzle
// numbers run from 1 to HighestPuzzleNumber, then the book number goes up by one and the puzzle
// number starts again at 1.
QByteArray newBookText(const QList<NewBookPuzzle> &puzzles)
{
    QByteArray text = "80\r\n";
    for (qsizetype i = 0; i < puzzles.size(); ++i) {
        const QString record =
            fixedText(QString::number(i / HighestPuzzleNumber + 1), BookNumberWidth) +
            fixedText(QString::number(i % HighestPuzzleNumber + 1), PuzzleNumberWidth) +
            fixedText(puzzles[i].position, PositionWidth) +
            fixedText(puzzles[i].moves, MovesWidth) + fixedText(u"x", ScoreWidth);
        // Each line ends in CR LF, the target line too, because BookReader refuses a file whose
        // lines end in LF alone.
        text += record.toLatin1() + "\r\n";
    }
    return text;
}

} // namespace plv
