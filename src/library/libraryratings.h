// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "history/reviewstore.h"
#include "library/puzzlelibrary.h"

#include <QString>
#include <functional>
#include <memory>
#include <optional>

namespace plv {

// The library's ratings of the puzzles played, by key, for the history's rated games. The
// library is opened read-only at the first question, not at start-up; a library that is
// missing is looked for again at the next question (one may be imported meanwhile), one that
// cannot be opened is left alone for the rest of the run. A puzzle the library does not
// hold, or holds without a rating, has none; nothing here raises.
class LibraryRatings
{
public:
    // `folder` tells where the library is, asked when it is opened.
    explicit LibraryRatings(std::function<QString()> folder);
    ~LibraryRatings();

    std::optional<PuzzleRating> ratingOf(quint64 key);

private:
    std::function<QString()> m_folder;
    std::unique_ptr<PuzzleLibrary> m_library;
    bool m_leftAlone = false;
};

} // namespace plv
