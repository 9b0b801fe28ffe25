// SPDX-License-Identifier: GPL-3.0-or-later
// Every bundled puzzle, played through the game as a user who always clicks the right
// square: it must end without a miss, and castling and promotion must come out right.
#include "board/moveentry.h"
#include "gametable.h"

#include <QFile>
#include <gtest/gtest.h>

using namespace plv;

namespace {

QByteArray bundledBook(const char *name)
{
    // Builds the path from the source tree's books folder; a book that cannot be opened comes back
    // empty, which the assertion in the test turns into a failure before any play.
    QFile file(QStringLiteral(PLOVERLY_SOURCE_DIR "/books/") + QString::fromLatin1(name));
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

class BundledBook : public ::testing::TestWithParam<const char *>
{
};

TEST_P(BundledBook, EveryPuzzlePlaysThroughWithoutAMiss)
{
    const QByteArray bytes = bundledBook(GetParam());
    ASSERT_FALSE(bytes.isEmpty());
    test::GameTable t;
    // Whichever bundled book is under test is written as pieces1.txt and chosen as the book file,
    // so both parameters are loaded through the same name.
    t.dir.write(QStringLiteral("pieces1.txt"), bytes);
    t.state.bookFile = QStringLiteral("pieces1");
    t.game.setUpGame();
    int castlings = 0, promotions = 0, puzzles = 0;
    // Each of the five books is picked with a grid press, and its puzzles run from 1 up to the
    // state's next free puzzle slot.
    for (int book = 1; book <= 5; ++book) {
        t.game.handleGridPress(book);
        for (int puzzle = 1; puzzle < t.state.nextPuzzleSlot; ++puzzle, ++puzzles) {
            t.state.puzzleNumber = qint16(puzzle);
            t.game.player().loadPuzzle();
            // Counters are reset per puzzle so that the miss check below judges that puzzle alone.
            t.state.tryCount = t.state.missCount = 0;
            // The cap of 20 clicks ends a puzzle that never reports itself over, so it fails on
            // the puzzleOver check instead of looping.
            for (int click = 0; click < 20 && !t.state.puzzleOver; ++click) {
                // The move to play is always the one after the current move number; the click goes
                // to its target square.
                const auto entry = MoveEntry::parse(t.state.moveList[t.state.moveNumber + 1]);
                ASSERT_TRUE(entry) << GetParam() << " book " << book << " puzzle " << puzzle;
                const QChar piece = t.state.board[entry->from.file][entry->from.rank];
                castlings += piece == u'c' && whiteCastlingRook(*entry) ? 1 : 0;
                promotions += piece == u'p' && entry->to.rank == 8 ? 1 : 0;
                // Squares are 24 pixels wide and the click lands 13 pixels in: column 1 gives 24 -
                // 11 = 13, column 5 gives 109.
                t.game.handleBoardClick(24.0 * entry->toCol() - 11, 24.0 * entry->toRow() - 11);
            }
            EXPECT_TRUE(t.state.puzzleOver)
                << GetParam() << " book " << book << " puzzle " << puzzle;
            EXPECT_EQ(t.state.missCount, 0)
                << GetParam() << " book " << book << " puzzle " << puzzle;
        }
    }
    // Across the five books each bundled file must hold exactly 50 puzzles.
    EXPECT_EQ(puzzles, 50) << GetParam();
    // Castling and promotion are checked only for pieces1.txt, the one book expected to hold both.
    if (QByteArray(GetParam()) == "pieces1.txt") {
        EXPECT_GE(castlings, 1);
        EXPECT_GE(promotions, 1);
        // Black's short castling: the system moves the rook from h8 to f8 itself.
        EXPECT_TRUE(t.screen.moves().contains(QStringLiteral("movePiece 8,1 6,1 R")));
    }
}

INSTANTIATE_TEST_SUITE_P(Books, BundledBook, ::testing::Values("pieces1.txt", "pieces2.txt"));

} // namespace
