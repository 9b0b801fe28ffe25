// SPDX-License-Identifier: GPL-3.0-or-later
// The library's ratings as the history's rated games ask for them.
#include "library/libraryimport.h"
#include "library/libraryratings.h"

#include <QTemporaryDir>
#include <gtest/gtest.h>

using namespace plv;

namespace {

TEST(LibraryRatings, FromTheLibraryOnceThereIsOne)
{
    QTemporaryDir folder;
    // Counts calls to the folder callback. The closing check expects two: one from the lookup made
    // before any library exists, and one from the first lookup after it is made, with none from
    // the lookups that follow.
    int opened = 0;
    LibraryRatings ratings([&] {
        ++opened;
        return folder.path();
    });
    // The folder is still empty here, so no rating can be found.
    EXPECT_FALSE(ratings.ratingOf(1)) << "no library yet";

    PuzzleLibrary library(folder.path());
    library.open(PuzzleLibrary::Mode::Write);
    LibraryImport reading(library);
    reading.importFile(QStringLiteral(PLOVERLY_TEST_DATA "/import-lichess.csv"));
    reading.importFile(QStringLiteral(PLOVERLY_TEST_DATA "/import-fen.txt"));
    reading.finish();
    LibraryPuzzle rated;
    LibraryPuzzle unrated;
    // Ids run from 1 to the count, and each puzzle overwrites rated or unrated depending on
    // whether its rating is positive, so the last of each kind is kept.
    for (qint64 id = 1; id <= library.puzzleCount(); ++id) {
        const LibraryPuzzle puzzle = library.puzzle(id);
        (puzzle.rating > 0 ? rated : unrated) = puzzle;
    }
    ASSERT_NE(rated.id, 0);
    ASSERT_NE(unrated.id, 0);

    const auto found = ratings.ratingOf(rated.playable.key);
    ASSERT_TRUE(found) << "a library made since is found";
    EXPECT_EQ(found->rating, rated.rating);
    EXPECT_EQ(found->deviation, rated.ratingDeviation);
    EXPECT_GT(found->deviation, 0);
    EXPECT_FALSE(ratings.ratingOf(unrated.playable.key)) << "a FEN line has no rating";
    EXPECT_FALSE(ratings.ratingOf(12345)) << "not in the library";
    EXPECT_EQ(opened, 2) << "opened once it was there";
}

} // namespace
