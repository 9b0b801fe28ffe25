// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "library/puzzlelibrary.h"

#include <QByteArray>
#include <QList>
#include <QSet>
#include <functional>

namespace plv {

// What the deal is asked for.
struct DealRequest
{
    LibraryCriteria criteria;
    quint64 seed = 0;
    // Puzzles never to deal: those in the other book file, those the user has solved.
    std::function<bool(const LibraryPuzzle &)> excluded;
    // Puzzles dealt first, in this order, whatever the criteria: the reviews due. Only the
    // first fifty fit; the deal fills the rest.
    QList<LibraryPuzzle> first;
};

// Fills a book file from the library: five books of ten puzzles, each book easier than the
// next. The matching puzzles are cut by rating into five bands of as many puzzles each, and
// each book draws its share at random from its band, the same ones for the same seed and
// library; within a book they go from the easiest. With fewer than fifty puzzles to deal,
// every one is dealt and the last book stays short. Puzzles asked for first (the reviews
// due) take the first places, and the bands share what is left.
class BookDeal
{
public:
    static constexpr int Books = 5;
    static constexpr int PuzzlesPerBook = 10;

    explicit BookDeal(const PuzzleLibrary &library) : m_library(library) {}

    // The puzzles dealt, in book order (ten to a book). Raises the library's errors.
    QList<LibraryPuzzle> deal(const DealRequest &request);
    // How many puzzles matched the criteria in the last deal (before exclusions).
    qint64 matching() const { return m_matching; }

    // The book file of `puzzles` in order: book n / 10 + 1, puzzle n mod 10 + 1, each open.
    static QByteArray bookText(const QList<LibraryPuzzle> &puzzles);

private:
    const PuzzleLibrary &m_library;
    qint64 m_matching = 0;
};

// The puzzles of the book file `path` (id 0, source "book file"), in file order; none when
// there is no such file, and those before the fault when it cannot be read in full (a book
// the trainer cannot read holds nothing more to keep apart).
QList<LibraryPuzzle> bookFilePuzzles(const QString &path);
// Their keys.
QSet<quint64> bookFileKeys(const QString &path);

// The puzzles due for review, as a deal puts them first: each found in the library by its
// key, else among `bookPuzzles` (the book file the deal replaces, so that its reviews stay),
// in the order of `due`; those `excluded` or found nowhere are left out. Raises the
// library's errors.
QList<LibraryPuzzle> duePuzzles(const PuzzleLibrary &library, const QList<quint64> &due,
                                const QList<LibraryPuzzle> &bookPuzzles,
                                const std::function<bool(const LibraryPuzzle &)> &excluded);

} // namespace plv
