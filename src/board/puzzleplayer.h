// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "board/boardgeometry.h"

#include <QtGlobal>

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

    // Judges clickColumn/clickRow against white's next entry. Right: records the hit, then
    // plays the move, the castling rook or promotion if any, then black's reply, or finishes
    // the puzzle when no reply follows. Wrong: counts and records the miss and leaves board
    // and moveNumber as they were. An entry that is no move finishes the puzzle, like the 0
    // entry does.
    void judgeClick();

private:
    void playBlack();

    GameState &m_state;
    Screen &m_screen;
    Platform &m_platform;
    PlayHost &m_host;
};

} // namespace plv
