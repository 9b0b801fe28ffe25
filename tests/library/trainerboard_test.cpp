// SPDX-License-Identifier: GPL-3.0-or-later
#include "library/trainerboard.h"
#include "qtprinters.h"

#include <gtest/gtest.h>

using namespace plv;

namespace {

TEST(TrainerBoard, PositionTextFillsTheBoardFromRankOne)
{
    // Eight pieces, eight pawns, 32 blanks and the same two ranks in capitals make exactly 64
    // characters. Square (column, rank) is at index (rank - 1) * 8 + (column - 1), so the fifth
    // character is at(5, 1) and character 60 is at(4, 8).
    const QString start = QStringLiteral("rkbqcbkr") + QString(8, u'p') + QString(32, u'*') +
                          QString(8, u'P') + QStringLiteral("RKBQCBKR");
    const TrainerBoard board = TrainerBoard::fromPosition(start);
    EXPECT_EQ(board.at(1, 1), u'r');
    EXPECT_EQ(board.at(8, 1), u'r');
    EXPECT_EQ(board.at(5, 1), u'c');
    EXPECT_EQ(board.at(4, 8), u'Q');
    EXPECT_EQ(board.at(5, 8), u'C');
    EXPECT_EQ(board.position(), start);

    // Short texts leave blanks; blanks in front are dropped, which shifts the squares.
    EXPECT_EQ(TrainerBoard::fromPosition(start.left(63)).at(8, 8), u' ');
    EXPECT_EQ(TrainerBoard::fromPosition(u"  c").at(1, 1), u'c');
}

TEST(TrainerBoard, PlaysEntriesAsTheTrainerDoes)
{
    const struct
    {
        const char *name;
        const char *position; // squares from a1, the rest empty
        bool white;
        // Four digits: rank then column of the square left, then rank then column of the square
        // reached. So 1525 moves the piece on column 5 from rank 1 to rank 2.
        const char *entry;
        const char *rook; // the rook move returned, or ""
        const char *after;
    } cases[] = {
        {"capture replaces",
         "****q***"
         "****P",
         true, "1525", "",
         "********"
         "****q"},
        {"white castles short", "****c**r", true, "1517", "1816", "*****rc*"},
        {"white castles long", "r***c***", true, "1513", "1114", "**cr****"},
        {"castling entry of another piece", "****q**r", true, "1517", "", "******qr"},
        {"white pawn becomes a queen",
         "********"
         "********"
         "********"
         "********"
         "********"
         "********"
         "p*******",
         true, "7181", "",
         "********"
         "********"
         "********"
         "********"
         "********"
         "********"
         "********"
         "q"},
        {"black pawn becomes a queen",
         "********"
         "P",
         false, "2111", "", "Q*******"},
        {"black castles short",
         "********"
         "********"
         "********"
         "********"
         "********"
         "********"
         "********"
         "****C**R",
         false, "8587", "8886",
         "********"
         "********"
         "********"
         "********"
         "********"
         "********"
         "********"
         "*****RC*"},
        {"entry onto its own square makes the piece vanish", "****c", true, "1515", "", "*****"},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        // Padding with stars to 64 lets each case spell out only its first ranks and leaves the
        // rest of the board empty.
        TrainerBoard board =
            TrainerBoard::fromPosition(QString::fromLatin1(c.position).leftJustified(64, u'*'));
        const auto move = TrainerBoard::Move::parse(QString::fromLatin1(c.entry));
        ASSERT_TRUE(move.has_value());
        // In these cases lower-case letters move with playWhite and capitals with playBlack. A
        // rook move comes back only when c moves two columns towards a rook, and not when q makes
        // the same move.
        const auto rook = c.white ? board.playWhite(*move) : board.playBlack(*move);
        EXPECT_EQ(rook ? rook->entry() : QString(), QString::fromLatin1(c.rook));
        EXPECT_EQ(board.position(), QString::fromLatin1(c.after).leftJustified(64, u'*'));
    }
}

TEST(TrainerBoard, EntriesAreFourDigitsOneToEight)
{
    // Accepted entries are exactly four characters, each a digit from 1 to 8. The rejects cover
    // wrong lengths, 0, 9, a space and a letter.
    for (const char *entry : {"1517", "8888", "1111"})
        EXPECT_TRUE(TrainerBoard::Move::parse(QString::fromLatin1(entry))) << entry;
    for (const char *entry : {"", "0", "151", "15170", "1509", "15 7", "a517", "9111"})
        EXPECT_FALSE(TrainerBoard::Move::parse(QString::fromLatin1(entry))) << entry;
    const auto move = TrainerBoard::Move::parse(u"2545");
    ASSERT_TRUE(move);
    // The fields put the column before the rank, so 2545 gives column 5 rank 2 to column 5 rank 4.
    EXPECT_EQ(*move, (TrainerBoard::Move{5, 2, 5, 4}));
}

} // namespace
