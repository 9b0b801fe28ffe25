// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "library/bookdeal.h"
#include "library/reviewhistory.h"

#include <QDate>
#include <QStringList>

namespace plv {

// A deal into one of the book files of a play folder, as the book tool and the trainer's
// dialog make it. It never deals a puzzle of the other book file, nor, unless `seen`, one
// the history shows solved. With `due`, the puzzles the review schedule brings back come
// first, the lowest chance of recall first, whatever the criteria (a review is due however
// it was found); each is taken from the library by its key, or, when the library does not
// hold it, from the book file being replaced, so that a deal never drops its reviews. The
// history keeps only the positions clicked, not the lines, so it cannot rebuild a puzzle.
class FolderDeal
{
public:
    struct Request
    {
        LibraryCriteria criteria;
        quint64 seed = 0;
        int target = 0; // the book file written, 1 or 2; 0: neither, both are kept apart
        bool seen = false;
        bool due = false;
    };
    struct Result
    {
        QList<LibraryPuzzle> puzzles;
        qint64 matching = 0; // the library's puzzles that match the criteria
        int dueDealt = 0;    // the reviews due that come first
    };

    // Reads the history of `folder` (its reviews due on `today` and the rating) once;
    // `problem` hears why it could not be read, when it exists and cannot.
    FolderDeal(const PuzzleLibrary &library, const QString &folder, QDate today,
               QString *problem = nullptr);

    const ReviewHistory &reviews() const { return m_reviews; }
    // The rating range where the user's expected success is `success`, ± 150.
    RatingBand band(double success) const;

    // Deals; reads the book files and the solved puzzles now, so that a caller holding the
    // folder's write lock keeps apart what the folder holds under it. `problem` hears why
    // the history could not be read, unless the reviews' reading said so already. Raises
    // the library's errors.
    Result deal(const Request &request, QString *problem = nullptr) const;

private:
    const PuzzleLibrary &m_library;
    QString m_folder;
    QString m_reviewsProblem;
    ReviewHistory m_reviews;
};

} // namespace plv
