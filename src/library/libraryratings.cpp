// SPDX-License-Identifier: GPL-3.0-or-later
#include "library/libraryratings.h"

#include "common/error.h"
#include "review/playerrating.h"

namespace plv {

LibraryRatings::LibraryRatings(std::function<QString()> folder) : m_folder(std::move(folder)) {}

LibraryRatings::~LibraryRatings() = default;

std::optional<PuzzleRating> LibraryRatings::ratingOf(quint64 key)
{
    if (m_leftAlone)
        return std::nullopt;
    try {
        if (!m_library) {
            auto library = std::make_unique<PuzzleLibrary>(m_folder());
            library->open(PuzzleLibrary::Mode::Read);
            // Assigned only once open succeeds, so a failed open leaves no library and the next
            // call tries again.
            m_library = std::move(library);
        }
        const LibraryPuzzle puzzle = m_library->puzzleWithKey(key);
        // An id of 0 means the key matched no row; a rating of 0 or less is treated as unrated.
        if (puzzle.id == 0 || puzzle.rating <= 0)
            return std::nullopt;
        // A deviation of 0 or less falls back to the typical puzzle deviation rather than being
        // used as given.
        return PuzzleRating{double(puzzle.rating), puzzle.ratingDeviation > 0
                                                       ? double(puzzle.ratingDeviation)
                                                       : PlayerRating::TypicalPuzzleDeviation};
    } catch (const Error &error) {
        // A damaged library is the dialog's to report; here it only means no rated game.
        m_leftAlone = error.kind() != Error::Kind::FileNotFound;
        // Dropped so that after a FileNotFound the file is looked for again at the next call.
        m_library.reset();
        return std::nullopt;
    }
}

} // namespace plv
