// SPDX-License-Identifier: GPL-3.0-or-later
#include "book/puzzleplaces.h"

#include "book/bookreader.h"
#include "book/puzzlekey.h"
#include "common/gamestate.h"
#include "common/numbers.h"

#include <array>

namespace plv {

// The k-th record of a book in file order becomes puzzle k of that book, whatever its own puzzle
// column says.
QList<PuzzlePlace> puzzlePlaces(const QString &path)
{
    BookReader reader = BookReader::fromFile(path);
    reader.readTargetLine();
    std::array<int, HighestBookNumber + 1> counted{};
    QList<PuzzlePlace> places;
    while (!reader.atEnd()) {
        const BookRecord record = reader.readRecord();
        // As the game picks a book's records: their book column reads as the number itself.
        const double number = parseLeadingNumber(record.bookNumber);
        // At most one book matches, since the number is compared with each whole book number; a
        // record whose number is 0, fractional or out of range is skipped.
        for (int book = 1; book <= HighestBookNumber; ++book) {
            if (number != book)
                continue;
            // Counting goes on past the highest puzzle, so every later record of the book is
            // counted too, just not listed.
            const int puzzle = ++counted[size_t(book)];
            if (puzzle <= HighestPuzzleNumber)
                places.append({book, puzzle, puzzleKey(record.position, record.moves),
                               record.position.trimmed().leftJustified(PositionWidth, u' ', true)});
        }
    }
    return places;
}

} // namespace plv
