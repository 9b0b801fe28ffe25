// SPDX-License-Identifier: GPL-3.0-or-later
#include "chess/matesearch.h"
#include "chess/trainerline.h"

#include <gtest/gtest.h>

namespace {

using namespace plv::chess;
using Answer = MateSearch::Answer;

Position fen(const char *text)
{
    const auto position = Position::fromFen(QLatin1String(text));
    EXPECT_TRUE(position) << text;
    return position.value_or(Position());
}

const char *answerName(Answer answer)
{
    switch (answer) {
    case Answer::Mates:
        return "mates";
    case Answer::NoMate:
        return "no mate";
    case Answer::Unknown:
        return "unknown";
    }
    return "";
}

TEST(MateSearch, AMoveMatesAsFastAsTheLineOrNot)
{
    // Two rooks a1 and d1 against the back rank: both mate at once.
    const char *backRank = "6k1/5ppp/8/8/8/8/8/R2R2K1 w - - 0 1";
    // Rooks on a2 and b1: Ra7 and Rb7 both mate in two; Rb6, Rg2 and Ra6 in three.
    const char *twoRooks = "7k/8/8/8/8/8/R7/1R4K1 w - - 0 1";
    const struct
    {
        const char *fen;
        const char *move;
        int moves; // the stored line's length from here, in white's moves
        Answer expected;
    } cases[] = {
        {backRank, "a1a8", 1, Answer::Mates},  // a second mate in one beside Rd8
        {backRank, "d1d7", 1, Answer::NoMate}, // check-free and no mate
        {backRank, "a1a8", 2, Answer::Mates},  // faster than the line is fine
        {twoRooks, "b1b7", 2, Answer::Mates},  // a second mate in two beside Ra7
        {twoRooks, "a2a7", 2, Answer::Mates},
        {twoRooks, "b1b6", 2, Answer::NoMate}, // a slower mate
        {twoRooks, "b1b6", 3, Answer::Mates},
        {twoRooks, "a2g2", 3, Answer::Mates},
        {twoRooks, "a2a6", 2, Answer::NoMate},
        {twoRooks, "g1h1", 2, Answer::NoMate},
        // Stalemate is no mate, however long the line.
        {"7k/8/6K1/8/8/8/Q7/8 w - - 0 1", "a2f7", 3, Answer::NoMate},
        // A pawn that becomes a queen and mates.
        {"7k/5P2/6K1/8/8/8/8/8 w - - 0 1", "f7f8q", 1, Answer::Mates},
        // Black to move mates as well.
        {"1r4k1/8/8/8/8/8/5PPP/6K1 b - - 0 1", "b8b1", 1, Answer::Mates},
    };
    for (const auto &c : cases) {
        const Position position = fen(c.fen);
        const auto move = position.parseUci(QString::fromLatin1(c.move));
        ASSERT_TRUE(move) << c.fen << " " << c.move;
        MateSearch search;
        EXPECT_STREQ(answerName(search.forcesMate(position, *move, c.moves)),
                     answerName(c.expected))
            << c.fen << " " << c.move << " in " << c.moves;
    }
}

TEST(MateSearch, AnExhaustedBudgetAnswersUnknownNeverAGuess)
{
    const Position position = fen("7k/8/8/8/8/8/R7/1R4K1 w - - 0 1");
    const Move kingAside = *position.parseUci(u"g1h1");
    MateSearch small(50);
    EXPECT_EQ(small.forcesMate(position, kingAside, 3), Answer::Unknown);
    EXPECT_EQ(small.nodes(), 50u);
    // With room enough the same questions have their answers: Kh1 mates in four, not three.
    MateSearch ample(std::uint64_t(1) << 40);
    EXPECT_EQ(ample.forcesMate(position, kingAside, 3), Answer::NoMate);
    EXPECT_EQ(ample.forcesMate(position, kingAside, 4), Answer::Mates);
}

TEST(TrainerLine, PositionFromTheTrainersLetters)
{
    // The first puzzle of the first bundled book: white castles short and mates.
    const QString letters =
        QStringLiteral("**k*c**r************PCP*****PPP*********************************");
    const Position position = TrainerLine::position(letters);
    EXPECT_EQ(position.fen(), u"8/8/8/8/4ppp1/4pkp1/8/2N1K2R w K - 0 1");

    // The game's board[file][rank] gives the same.
    std::array<std::array<QChar, 9>, 9> board{};
    for (int rank = 1; rank <= 8; ++rank) {
        for (int file = 1; file <= 8; ++file)
            board[file][rank] = letters[(rank - 1) * 8 + file - 1];
    }
    EXPECT_EQ(TrainerLine::position(board).fen(), position.fen());
}

TEST(TrainerLine, MovesStillToMate)
{
    const Position castles =
        TrainerLine::position(u"**k*c**r************PCP*****PPP*********************************");
    const Position twoRooks = fen("7k/8/8/8/8/8/R7/1R4K1 w - - 0 1");
    Position afterFirst = twoRooks;
    afterFirst.play(*afterFirst.parseUci(u"a2a7"));
    afterFirst.play(*afterFirst.parseUci(u"h8g8"));
    const struct
    {
        const char *name;
        Position position;
        QStringList entries;
        std::optional<int> expected;
    } cases[] = {
        {"castling, its rook entry skipped", castles, {"1517", "1816", "0"}, 1},
        {"mate in two", twoRooks, {"2171", "8887", "1282", "0"}, 2},
        {"the same line after its first moves", afterFirst, {" 1282", "0   "}, 1},
        {"a pawn becomes a queen", fen("7k/5P2/6K1/8/8/8/8/8 w - - 0 1"), {"7686", "0"}, 1},
        {"ends after black's reply", twoRooks, {"2171", "8887", "0"}, std::nullopt},
        {"ends without mate", twoRooks, {"2171", "0"}, std::nullopt},
        {"an entry that breaks the rules", twoRooks, {"2131", "8887", "1282", "0"}, std::nullopt},
        {"no entry at all", twoRooks, {"0"}, std::nullopt},
    };
    for (const auto &c : cases)
        EXPECT_EQ(TrainerLine::movesToMate(c.position, c.entries), c.expected) << c.name;
}

TEST(TrainerLine, MovesAClickCanMean)
{
    const Position position = fen("7k/8/8/8/8/8/R7/1R4K1 w - - 0 1");
    const auto uci = [&](const char *square) {
        QStringList moves;
        for (const Move &move :
             TrainerLine::movesMeantBy(position, squareOf(square[0] - 'a', square[1] - '1')))
            moves << move.uci();
        moves.sort();
        return moves.join(u' ');
    };
    EXPECT_EQ(uci("b7"), u"b1b7");
    EXPECT_EQ(uci("g1"), u"g1f1 g1f2 g1g2 g1h1 g1h2");
    EXPECT_EQ(uci("a1"), u"a2a1 b1a1");
    EXPECT_EQ(uci("h8"), u"");
}

} // namespace
