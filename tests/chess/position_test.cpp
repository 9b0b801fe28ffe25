// SPDX-License-Identifier: GPL-3.0-or-later
#include "chess/perft.h"
#include "chess/position.h"

#include <gtest/gtest.h>

namespace {

using namespace plv::chess;

// Reads a FEN and records a test failure, with the parser's error text, when it is refused; it
// then returns a default Position so the test can go on, and the later expectations on that
// position fail too.
Position fen(const char *text)
{
    QString error;
    const auto position = Position::fromFen(QLatin1String(text), &error);
    EXPECT_TRUE(position) << text << ": " << error.toStdString();
    return position.value_or(Position());
}

TEST(Position, FenRoundTripsAndDropsCastlingWithoutItsPieces)
{
    // A position with castling on both wings and an en passant capture nearby; its FEN must come
    // back unchanged.
    const char *kiwipete = "r3k2r/p1ppqpb1/bn2pnp1/3PN3/1p2P3/2N2Q1p/PPPBBPPP/R3K2R w KQkq - 0 1";
    EXPECT_EQ(fen(kiwipete).fen(), QLatin1String(kiwipete));
    // The h1 rook is gone, so white's h-side right is too.
    EXPECT_EQ(fen("r3k2r/8/8/8/8/8/8/R3K3 w KQkq - 0 1").fen(),
              QLatin1String("r3k2r/8/8/8/8/8/8/R3K3 w Qkq - 0 1"));
    // A FEN cut after the side to move comes back with the missing fields filled in: no castling,
    // no en passant square, halfmove 0 and move 1.
    EXPECT_EQ(fen("4k3/8/8/8/8/8/8/4K3 b").fen(), QLatin1String("4k3/8/8/8/8/8/8/4K3 b - - 0 1"));
}

TEST(Position, RejectsBrokenFens)
{
    // Each text breaks one thing: it is empty, has seven ranks, has a rank nine squares wide, has
    // an unknown piece letter, side, castling letter or halfmove count, or names an en passant
    // square on rank 4.
    for (const char *text :
         {"", "8/8/8/8/8/8/8 w", "9/8/8/8/8/8/8/8 w", "8/8/8/8/8/8/8/7x w", "8/8/8/8/8/8/8/8 x",
          "8/8/8/8/8/8/8/8 w Z", "8/8/8/8/8/8/8/8 w - e4", "8/8/8/8/8/8/8/8 w - - a 1"}) {
        QString error;
        EXPECT_FALSE(Position::fromFen(QLatin1String(text), &error)) << text;
        // A refusal must also say why; an empty error text counts as a failure.
        EXPECT_FALSE(error.isEmpty()) << text;
    }
}

TEST(Position, FenLinesThatNameWhatIsNotThere)
{
    // A FEN, perhaps with moves after it: how many of its tokens the FEN takes, and then
    // either the position it reads as with the note it gives, or why it is refused.
    const struct
    {
        const char *line;
        // How many leading tokens Position::fenFieldCount takes as FEN fields. The rest are moves:
        // in "7k/8/8/KP6/8/8/8/8 w b6" the count is 2, because b6 is a pawn move and not an en
        // passant field.
        qsizetype fields;
        const char *read; // nullptr: refused
        // When the line is read, the notes joined by '|', where empty means no note. When it is
        // refused, the exact error text.
        const char *message;
    } cases[] = {
        // Castling rights whose king or rook is not at home.
        {"4k3/8/8/8/8/8/8/3K3R w K - 0 1", 6, "4k3/8/8/8/8/8/8/3K3R w - - 0 1",
         "the castling right \"K\" is dropped: white's king is not on e1"},
        {"r3k3/8/8/8/8/8/8/4K3 b kq - 0 1", 6, "r3k3/8/8/8/8/8/8/4K3 b q - 0 1",
         "the castling right \"k\" is dropped: black has no rook on h8"},
        // En passant squares no pawn has just passed.
        {"8/8/8/3Pk3/8/8/8/4K3 w - e6 0 1", 6, nullptr,
         "the en passant square e6 needs the black pawn that just moved two squares on e5, but "
         "e5 holds the black king"},
        {"4k3/8/8/8/8/8/8/4K3 w - e6", 4, nullptr,
         "the en passant square e6 needs the black pawn that just moved two squares on e5, but "
         "e5 is empty"},
        {"4k3/8/8/4pP2/8/8/8/4K3 w - e3 0 1", 6, nullptr,
         "the en passant square e3 is on rank 3; with white to move it is on rank 6"},
        {"4k3/4r3/8/4pP2/8/8/8/4K3 w - e6 0 1", 6, nullptr,
         "the en passant square e6 needs e7 empty, where the black pawn came from, but e7 holds "
         "the black rook"},
        {"4k3/8/4N3/4pP2/8/8/8/4K3 w - e6 0 1", 6, nullptr,
         "the en passant square e6 must be empty, but e6 holds the white knight"},
        {"4k3/8/8/8/3pP3/8/8/4K3 b - e3 0 1 d4e3", 6, "4k3/8/8/8/3pP3/8/8/4K3 b - e3 0 1", ""},
        // Moves right after a short FEN: a pawn move to rank 3 or 6 is no en passant field.
        {"7k/8/8/KP6/8/8/8/8 w b6", 2, "7k/8/8/KP6/8/8/8/8 w - - 0 1", ""},
        {"7k/8/8/KP6/8/8/8/8 w - b6 Kg7", 3, "7k/8/8/KP6/8/8/8/8 w - - 0 1", ""},
        {"rnbqkbnr/pppppppp/8/8/8/8/PPPPPPPP/RNBQKBNR w KQkq e4 e5", 3,
         "rnbqkbnr/pppppppp/8/8/8/8/PPPPPPPP/RNBQKBNR w KQkq - 0 1", ""},
        {"4k3/8/8/3pP3/8/8/8/4K3 w - d6 e5d6", 4, "4k3/8/8/3pP3/8/8/8/4K3 w - d6 0 1", ""},
    };
    for (const auto &c : cases) {
        // Splits on single spaces, so the cases keep one blank between tokens.
        const QStringList tokens = QString::fromLatin1(c.line).split(u' ');
        const qsizetype fields = Position::fenFieldCount(tokens);
        EXPECT_EQ(fields, c.fields) << c.line;
        QString error;
        QStringList notes;
        // Only the first fields tokens reach the parser, so the moves after the FEN never do. In
        // the last case the count of 4 keeps d6 as an en passant field, and e5d6 is left out.
        const auto position = Position::fromFen(tokens.mid(0, fields).join(u' '), &error, &notes);
        if (c.read) {
            // If the parser refuses a line it should have read, its error text is compared in
            // place of the FEN, so the failure shows the reason.
            EXPECT_EQ(position ? position->fen().toStdString() : error.toStdString(), c.read)
                << c.line;
            EXPECT_EQ(notes.join(u'|').toStdString(), c.message) << c.line;
        } else {
            EXPECT_FALSE(position) << c.line;
            EXPECT_EQ(error.toStdString(), c.message) << c.line;
        }
    }
    // The king on d1 gets no castling move from the empty e1.
    EXPECT_EQ(perft(fen("4k3/8/8/8/8/8/8/3K3R w K - 0 1"), 1), 15u);
}

TEST(Position, PlaysCastlingEnPassantAndPromotion)
{
    // White pawn e5 next to a black pawn on d5 with d6 as the en passant square, a black pawn on
    // b2 above the a1 rook, and both sides free to castle.
    Position position = fen("r3k2r/8/8/3pP3/8/8/1p6/RN2K2R w KQkq d6 0 1");
    // The en passant capture takes the pawn on d5, and the en passant field clears.
    position.play(*position.parseUci(u"e5d6"));
    EXPECT_EQ(position.fen(), QLatin1String("r3k2r/8/3P4/8/8/8/1p6/RN2K2R b KQkq - 0 1"));
    // Taking the a1 rook costs white its a-side right. The full-move number goes to 2 after
    // black's move, and the halfmove clock stays 0 after a pawn move.
    position.play(*position.parseSan(u"bxa1=Q"));
    EXPECT_EQ(position.fen(), QLatin1String("r3k2r/8/3P4/8/8/8/8/qN2K2R w Kkq - 0 2"));
    // Short castling puts the king on g1 and the rook on f1 and drops white's last right. The
    // quiet move makes the halfmove clock 1.
    position.play(*position.parseSan(u"O-O"));
    EXPECT_EQ(position.fen(), QLatin1String("r3k2r/8/3P4/8/8/8/8/qN3RK1 b kq - 1 2"));
    // Castling written as the king onto its own rook.
    position.play(*position.parseUci(u"e8a8"));
    // The king ends on c8 and the rook on d8, black's rights clear, and the clock counts 2 at move
    // 3.
    EXPECT_EQ(position.fen(), QLatin1String("2kr3r/8/3P4/8/8/8/8/qN3RK1 w - - 2 3"));
}

TEST(Position, ReadsStandardAlgebraicNotation)
{
    // Knights on c3 and g3 both reach e4, so the file has to be given; rooks on a1 and h1 can
    // castle either way.
    const Position position = fen("4k3/8/8/8/8/2N3N1/8/R3K2R w KQ - 0 1");
    const struct
    {
        const char16_t *san;
        const char *uci; // empty: not a move here
    } cases[] = {
        {u"Nce4", "c3e4"},  {u"Nge4", "g3e4"}, {u"Ne4", ""},      {u"N3e4", ""},
        {u"O-O-O", "e1c1"}, {u"0-0", "e1g1"},  {u"Rh8+", "h1h8"}, {u"Kd2!?", "e1d2"},
        {u"Rb2", ""},       {u"e4", ""},       {u"", ""},         {u"Qxx9", ""},
    };
    for (const auto &c : cases) {
        // parseSan gives no move for an ambiguous, unreachable or malformed text. Check and
        // annotation marks such as "+" and "!?" are accepted, and so is castling written with
        // zeros.
        const auto move = position.parseSan(c.san);
        EXPECT_EQ(move ? move->uci().toStdString() : std::string(), c.uci)
            << QString::fromUtf16(c.san).toStdString();
    }
}

TEST(Position, ImpliedCastlingFromAKingOnTheDFile)
{
    // A board turned round: the kings start on the d-file, and castling still brings the
    // rook onto the square the king crossed.
    Position position;
    // squareOf takes a 0-based file, then a rank, so this is the white king on d1.
    position.setPiece(squareOf(3, 0), Position::makePiece(White, King));
    position.setPiece(squareOf(0, 0), Position::makePiece(White, Rook));
    position.setPiece(squareOf(7, 0), Position::makePiece(White, Rook));
    position.setPiece(squareOf(3, 7), Position::makePiece(Black, King));
    // The test then expects both white castling rights and none for black, whose king has no rook
    // on the board.
    position.finishSetup(true);
    EXPECT_EQ(position.castlingRights(), Position::WhiteHSide | Position::WhiteASide);
    Position shortSide = position;
    // The king goes d1 to b1, and the a1 rook lands on c1, the square it crossed; the h1 rook
    // stays.
    shortSide.play(*shortSide.findMove(squareOf(3, 0), squareOf(1, 0)));
    EXPECT_EQ(shortSide.fen(), QLatin1String("3k4/8/8/8/8/8/8/1KR4R b - - 1 1"));
    // The king goes d1 to f1, and the h1 rook lands on e1. Both rights go, and the halfmove clock
    // becomes 1 while the move number stays 1.
    position.play(*position.findMove(squareOf(3, 0), squareOf(5, 0)));
    EXPECT_EQ(position.fen(), QLatin1String("3k4/8/8/8/8/8/8/R3RK2 b - - 1 1"));
}

TEST(Position, MateAndStalemate)
{
    // Back-rank mate: the a8 rook checks the g8 king, whose own pawns block f7, g7 and h7.
    EXPECT_TRUE(fen("R5k1/5ppp/8/8/8/8/8/6K1 b - - 0 1").isCheckmate());
    EXPECT_FALSE(fen("R5k1/5ppp/8/8/8/8/8/6K1 b - - 0 1").isStalemate());
    // The h8 king is not in check, but the f7 queen and the g6 king cover every square it could go
    // to.
    EXPECT_TRUE(fen("7k/5Q2/6K1/8/8/8/8/8 b - - 0 1").isStalemate());
    // The same pawns with the rook on a1 give no check, so this is not mate.
    EXPECT_FALSE(fen("6k1/5ppp/8/8/8/8/8/R5K1 b - - 0 1").isCheckmate());
}

TEST(Position, SaysWhyAMoveIsIllegal)
{
    // Each case pairs a move with the reason whyIllegal must give. An empty reason means the move
    // is legal.
    const struct
    {
        const char *fen;
        const char *from;
        const char *to;
        const char *why;
    } cases[] = {
        {"4k3/8/8/8/8/8/8/4K1R1 w - - 0 1", "g1", "f2", "the rook on g1 cannot reach f2"},
        {"4k3/8/8/8/8/8/6K1/6R1 w - - 0 1", "g1", "g2",
         "the rook on g1 cannot take its own king on g2"},
        {"4k3/8/8/8/4P3/8/8/4K3 w - - 0 1", "e4", "e3", "the pawn on e4 cannot reach e3"},
        {"4k3/8/8/8/4P3/8/8/4K3 w - - 0 1", "e4", "d5",
         "the pawn on e4 cannot reach d5: there is nothing to take there"},
        {"4k3/8/8/8/8/8/P7/R3K3 w - - 0 1", "a1", "a8",
         "the rook on a1 cannot reach a8: the pawn on a2 is in the way"},
        {"4k3/8/8/8/8/8/8/4K3 w - - 0 1", "d4", "d5", "there is no piece on d4"},
        {"4k3/8/8/8/8/8/8/4K3 w - - 0 1", "e8", "d8",
         "the king on e8 is black's, but white is to move"},
        {"4k3/4r3/8/8/8/8/4B3/4K3 w - - 0 1", "e2", "d3",
         "the bishop on e2 cannot go to d3: it would leave white's king on e1 in check"},
        {"4k3/4r3/8/8/8/8/8/3NK3 w - - 0 1", "d1", "c3",
         "white's king on e1 is in check, and the knight on d1 going to c3 does not end it"},
        {"4k3/8/8/8/8/8/8/4K2r w - - 0 1", "e1", "f1",
         "the king on e1 cannot go to f1, which black attacks"},
        {"4k3/8/8/8/8/8/8/4KN1R w K - 0 1", "e1", "g1",
         "the king on e1 cannot castle: the knight on f1 stands between king and rook"},
        {"4k3/8/8/8/8/8/8/4K2R w - - 0 1", "e1", "g1",
         "the king on e1 cannot castle: king and rook must stand at home"},
        {"4kr2/8/8/8/8/8/8/4K2R w K - 0 1", "e1", "g1",
         "the king on e1 cannot castle across f1, which black attacks"},
        {"4k3/8/8/8/8/8/8/4K1NR w - - 0 1", "g1", "f3", ""},
    };
    for (const auto &c : cases) {
        const Position position = fen(c.fen);
        // Turns a name such as "d3" into squareOf(3, 2): file from the letter, rank from the
        // digit, both counted from 0.
        const auto square = [](const char *name) { return squareOf(name[0] - 'a', name[1] - '1'); };
        EXPECT_EQ(position.whyIllegal(square(c.from), square(c.to)).toStdString(), c.why)
            << c.fen << " " << c.from << c.to;
    }
}

} // namespace
