// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "book/bookerror.h"
#include "common/gamestate.h"

#include <QString>

// The book file: a target line, then one record of 648 characters per puzzle (book number
// 11, puzzle number 11, position 64, moves 512, score 50), each line ending in CR LF.
// Every operation opens the file, uses it and closes it before it returns. Failures are
// raised as plv::Error; their texts name the file and, where there is one, the line and
// column at fault (the target line is line 1).

namespace plv {

// Sets every column of entries 0 to 300 of the current-book table to blanks of the
// column's width.
void clearCurrentBookTable(GameState &state);

// Loads the records of one book into the current-book table from index 1, in file order.
// `fileBase` is the base name of the file (bookFile); `bookText` the wanted book number
// as text (numberText(bookNumber)). Sets bookPath to the trimmed base name plus ".txt",
// targetScore, and nextPuzzleSlot to the index after the last record stored.
// Raises FileNotFound / FileAccess when the file cannot be read, InputPastEnd when it is
// empty or ends inside a record, and IndexOutOfRange when the book has more than 300
// records. Entries beyond the records loaded keep their contents.
void loadBookRecords(GameState &state, const QString &fileBase, const QString &bookText);

// clearCurrentBookTable, then loadBookRecords(bookFile, numberText(bookNumber)).
void loadBook(GameState &state);

// Loads the file named by bookPath (not composed again) into targetScore, the whole-file
// table, fileLines, recordCount and puzzleStatus: every cell of puzzles 1 to 10 and books
// 1 to 5 is "0" unless a record names it; the last record for a cell wins. Remembers the
// bytes read (loadedBookPath, loadedBookContent, bookHasByteOrderMark) for the next write.
// The caller refreshes the score grid afterwards.
// Raises the errors of loadBookRecords; IndexOutOfRange for more than 301 records, and for a
// book number outside 0 to 5 or a puzzle number outside 0 to 10. That last error comes
// after the file is closed; the statuses of the records before the faulty one are set.
void loadScoreTable(GameState &state);

// Reads the file named by bookFile once and fills from those bytes both the current-book
// table (as loadBook) and the whole-file table with the statuses (as loadScoreTable), so
// that the puzzle shown next and the scores it is chosen by come from the file as it is now.
// Raises the errors of both.
void reloadBook(GameState &state);

// Raised by saveScore when the book was changed since the puzzle in play was read from it
// (replaced by an import, say) and that puzzle is no longer in it. Nothing was written: play
// can go on, and the next puzzle comes from the file as it is now.
class PuzzleGoneError : public BookError
{
public:
    using BookError::BookError;
};

// Sets newScore to `score` trimmed (" " when nothing remains), composes bookPath again,
// puts the first character of `score` into the score column of every record of the
// whole-file table numbered bookNumber and puzzleNumber, and writes the file.
// The read of the file and its replace are one step under the folder's BookWriteLock, so
// that no writer of ours slips a change in between; the file is looked at once more right
// before the replace, for the programs that take no lock (see writeBookFile).
// When the file is no longer what the puzzle in play was read from (changed, or written by
// someone else), the score goes to the records that held that puzzle there (every column
// but the score alike) in the file as it is now; the table then holds the file as written.
// When that puzzle is no longer in the file, raises PuzzleGoneError and writes nothing.
// Raises TypeMismatch, before the file is touched, when the book or puzzle column of any
// record is not a number; a file that cannot be read again raises its read error with
// the note that the score was not saved; FileAccess when another writer holds the lock for
// seconds, or when another program keeps changing the file while it is written.
void saveScore(GameState &state, const QString &score);

// Sets the score character of every record to "x" and writes the file named by bookPath,
// under the folder's BookWriteLock as saveScore does. When the file is no longer what was
// loaded, it is read again first and all of its records are reset. Raises the errors of a
// read and of writeBookFile, and saveScore's FileAccess errors of the lock and the changes.
void resetScoresInFile(GameState &state);

// Replaces the file named by bookPath with targetScore and the whole-file table, each
// record as its columns at full width followed by CR LF, after a byte-order mark when the
// file began with one, provided that the file still holds `expectedOnDisk` right before the
// replace. False, with nothing written, when it does not: the caller builds on what is there
// now. The file is replaced whole or not at all: when a write fails the old file stays as it
// was and FileAccess is raised. On success remembers what it wrote as loaded.
bool writeBookFile(GameState &state, const QByteArray &expectedOnDisk);

} // namespace plv
