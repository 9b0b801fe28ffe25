// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "board/boardgeometry.h"
#include "board/moveentry.h"

#include <QChar>
#include <QtGlobal>
#include <optional>

namespace plv {

class PlayHost;
class Platform;
class Screen;
struct GameState;

// Sets up a puzzle from the current-book table and plays its stored line: judges the
// user's squares against white's entries, plays white's moves and black's replies with
// their animation, and recognises the end of the line.
class PuzzlePlayer
{
public:
    PuzzlePlayer(GameState &state, Screen &screen, Platform &platform, PlayHost &host);

    // Starts puzzle `puzzleNumber` of the current-book table from its stored position and
    // first entry, and draws it.
    void loadPuzzle();

    // Puts the target square of the entry after `moveNumber` into answerColumn/answerRow.
    // Leaves them alone when that entry is no move.
    void findAnswerSquare();

    // White's move the stored line expects next (the entry after `moveNumber`), or nothing
    // when that entry is no move.
    std::optional<MoveEntry> expectedMove() const;
    // Whether judgeClick would judge clickColumn/clickRow a miss: the expected entry is a
    // move and the click is on neither of its squares.
    bool clickMissesLine() const;

    // Judges clickColumn/clickRow against white's next entry. Right: records the hit, then
    // plays the move, the castling rook or promotion if any, then black's reply, or finishes
    // the puzzle when no reply follows. Wrong: counts and records the miss and leaves board
    // and moveNumber as they were. An entry that is no move finishes the puzzle, like the 0
    // entry does.
    void judgeClick();

    // Plays `move`, a move of white's other than the stored one that mates, and ends the
    // line there: the castling rook moves with a castling king, and a pawn reaching the last
    // rank becomes `promotedTo`. Nothing is counted or recorded here.
    void playOtherMate(const MoveEntry &move, QChar promotedTo);

private:
    // The click is on neither square of `entry`: the one test of a miss, shared by the
    // judging and by those who must know before it (the rules are asked only then).
    bool clickMisses(const MoveEntry &entry) const;
    // White's move with its animation, the castling rook if any, and a pawn on the last rank
    // made `promotedTo`.
    void playWhite(const MoveEntry &move, const std::optional<MoveEntry> &rook, QChar promotedTo);
    void playBlack();

    GameState &m_state;
    Screen &m_screen;
    Platform &m_platform;
    PlayHost &m_host;
};

} // namespace plv
