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
};

// Fills a book file from the library: five books of ten puzzles, each book easier than the
// next. The matching puzzles are cut by rating into five bands of as many puzzles each, and
// each book draws its ten at random from its band, the same ones for the same seed and
// library; within a book they go from the easiest. With fewer than fifty puzzles to deal,
// every one is dealt and the last book stays short.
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

// The keys of the puzzles in the book file `path`; none when there is no such file or it
// cannot be read (a book the trainer cannot read holds nothing to keep apart).
QSet<quint64> bookFileKeys(const QString &path);

} // namespace plv
