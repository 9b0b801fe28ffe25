// SPDX-License-Identifier: GPL-3.0-or-later
#include "board/boarddescription.h"
#include "common/gamestate.h"

#include <gtest/gtest.h>
#include <initializer_list>
#include <utility>

using namespace plv;

namespace {

// A board with pieces on squares named like "e4", "*" elsewhere.
GameState boardWith(std::initializer_list<std::pair<const char *, char>> pieces)
{
    GameState state;
    for (auto &file : state.board)
        file.fill(u'*');
    for (const auto &[square, letter] : pieces)
        state.board[square[0] - 'a' + 1][square[1] - '0'] = QChar::fromLatin1(letter);
    return state;
}

GridSquare at(const char *square)
{
    // GridSquare rows count from the top, so "e2" gives {5, 7} and "a8" gives {1, 1}, which
    // squareName() turns back into "a8".
    return {qint16(square[0] - 'a' + 1), qint16(9 - (square[1] - '0'))};
}

TEST(BoardDescription, NamesEveryPieceWithItsSquare)
{
    struct Case
    {
        GameState state;
        const char *words;
    };
    GameState finished = boardWith({{"h7", 'q'}, {"e1", 'c'}, {"e8", 'C'}});
    finished.puzzleOver = true;
    // Within a side, the cases expect the king first, then the other kinds, each kind's squares
    // sorted whatever order they were placed in ("pawns e2, f2") and plural when there are
    // several; puzzleOver replaces "White to move" with "Puzzle finished".
    const Case cases[] = {
        {boardWith({{"e1", 'c'}, {"d1", 'q'}, {"f2", 'p'}, {"e2", 'p'}, {"e8", 'C'}, {"e7", 'P'}}),
         "White to move. White: king e1, queen d1, pawns e2, f2. Black: king e8, pawn e7."},
        // "k" is the knight and "c" the king; letters of no piece are empty squares.
        {boardWith({{"g1", 'k'},
                    {"b1", 'k'},
                    {"a1", 'r'},
                    {"c3", 'n'},
                    {"d4", 'x'},
                    {"g8", 'K'},
                    {"c8", 'B'},
                    {"h8", 'C'}}),
         "White to move. White: rook a1, knights b1, g1. Black: king h8, bishop c8, knight g8."},
        {boardWith({}), "White to move. White: no pieces. Black: no pieces."},
        {finished, "Puzzle finished. White: king e1, queen h7. Black: king e8."},
    };
    for (const auto &c : cases)
        EXPECT_EQ(BoardDescription::position(c.state), QString::fromLatin1(c.words));
}

TEST(BoardDescription, NamesOneSquareAMoveAndAHint)
{
    GameState state = boardWith({{"e2", 'p'}, {"g8", 'K'}, {"a1", 'c'}});
    state.board[4][4] = u' '; // a blank cell, as a short position text leaves
    EXPECT_EQ(BoardDescription::square(state, at("e2")), u"e2, white pawn");
    EXPECT_EQ(BoardDescription::square(state, at("g8")), u"g8, black knight");
    EXPECT_EQ(BoardDescription::square(state, at("a1")), u"a1, white king");
    EXPECT_EQ(BoardDescription::square(state, at("e4")), u"e4, empty");
    // d4 holds the blank cell set above, which is named "empty" just as a '*' square like e4 is.
    EXPECT_EQ(BoardDescription::square(state, at("d4")), u"d4, empty");
    // squareName() reads its column and top-counted row directly: {8, 8} is h1.
    EXPECT_EQ(BoardDescription::squareName({1, 1}), u"a8");
    EXPECT_EQ(BoardDescription::squareName({8, 8}), u"h1");

    // The letter's case picks the side, lowercase white and uppercase black, and 'K' names the
    // knight.
    EXPECT_EQ(BoardDescription::move(u'p', at("e2"), at("e4")), u"White played pawn e2 to e4.");
    EXPECT_EQ(BoardDescription::move(u'K', at("g8"), at("f6")), u"Black played knight g8 to f6.");
    EXPECT_EQ(BoardDescription::move(u'R', at("h8"), at("f8")), u"Black played rook h8 to f8.");

    // With one square the hint names only the piece; with a target it adds "moves to" and that
    // square.
    EXPECT_EQ(BoardDescription::hint(u'k', at("f3")), u"Hint: the knight on f3");
    EXPECT_EQ(BoardDescription::hint(u'c', at("e1"), at("g1")),
              u"Hint: the king on e1 moves to g1");
}

} // namespace
