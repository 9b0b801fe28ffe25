// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "support/bookfixture.h"
#include "support/puzzletext.h"

#include <initializer_list>

// Puzzles of book 1 whose lines end in mate and that have other winning moves, checked
// with the rules: each position is one a game can reach, white to move.
namespace plv::test {

// White Qd5, Bc3, Kg2, Rh2 against Ke2, Re1: Qd2 and Qf3 both mate at once, and a click on
// d2 means Qd2 or Bd2.
inline BookRecord twoMatesInOne(std::initializer_list<const char *> line, int puzzle = 1)
{
    return {1, puzzle,
            positionText(
                {{"d5", 'q'}, {"c3", 'b'}, {"g2", 'c'}, {"h2", 'r'}, {"e2", 'C'}, {"e1", 'R'}}),
            moveText(line)};
}

// White Re7, Kc6, Nc2, Ba1 against Ka4: Re3 and Rb7 both mate in two (Ka5 and Ra3 or Ra7),
// nothing mates at once; a click on b7 means Rb7 or Kb7.
inline BookRecord twoMatesInTwo(int puzzle = 1)
{
    return {1, puzzle,
            positionText({{"e7", 'r'}, {"c6", 'c'}, {"c2", 'k'}, {"a1", 'b'}, {"a4", 'C'}}),
            moveText({"7535", "4151", "3531", "0"})};
}

// White Qa4, Rf6, Ka5, Ne5 against Kd8, g2: Qd7 mates at once, Rf7 only in two.
inline BookRecord mateInOneAndInTwo(std::initializer_list<const char *> line)
{
    return {1, 1,
            positionText(
                {{"a4", 'q'}, {"f6", 'r'}, {"a5", 'c'}, {"e5", 'k'}, {"d8", 'C'}, {"g2", 'P'}}),
            moveText(line)};
}

// White e7, Qb4, Bc1, Ka1 against Kg7, Bf8, Ng8, Rh8, f7, g6, h7: e8=N mates at once, no
// other promotion does; the line mates in three with exf8=Q+ Kf6 Qf4+ Ke6 Qxf7.
inline BookRecord knightPromotionMates()
{
    return {1, 1,
            positionText({{"e7", 'p'},
                          {"b4", 'q'},
                          {"c1", 'b'},
                          {"a1", 'c'},
                          {"g7", 'C'},
                          {"f8", 'B'},
                          {"g8", 'K'},
                          {"h8", 'R'},
                          {"f7", 'P'},
                          {"g6", 'P'},
                          {"h7", 'P'}}),
            moveText({"7586", "7766", "4246", "6665", "8676", "0"})};
}

} // namespace plv::test
