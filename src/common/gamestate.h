// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QByteArray>
#include <QChar>
#include <QString>
#include <array>

namespace plv {

constexpr int TableCapacity = 301; // entries 0..300 of the record tables
constexpr int MoveListSize = 241;  // entries 0..240; 1..150 are filled
constexpr int PathSize = 1001;     // animation path points 0..1000

// Column widths of a book record.
constexpr int BookNumberWidth = 11;
constexpr int PuzzleNumberWidth = 11;
constexpr int PositionWidth = 64;
constexpr int MovesWidth = 512;
// Each move entry of the move column stands in a slot of this many characters.
constexpr int MoveSlotWidth = 5;
constexpr int ScoreWidth = 50;

// The highest book and puzzle numbers of a book file: five books of up to ten puzzles.
constexpr int HighestBookNumber = 5;
constexpr int HighestPuzzleNumber = 10;

// The main window's game state: one record, owned by the window, alive as long as it.
// A plain record, so its fields are public and carry no m_ prefix. Flags are bools;
// 16-bit counters stay 16-bit because their overflow and the texts they produce are part
// of the behaviour.
struct GameState
{
    // Book and progress
    QString bookFile;
    QString bookPath;
    qint16 bookNumber = 0;
    qint16 puzzleNumber = 0;
    QString targetScore;
    qint16 recordCount = 0;
    qint16 nextPuzzleSlot = 0;
    // The whole-file table: every record of the book file, in file order.
    std::array<QString, TableCapacity> fileBookNumbers, filePuzzleNumbers, filePositions, fileMoves,
        fileScores;
    // The line of the book file on which each record of the whole-file table begins (the
    // target line is line 1), so that an error found after loading can point into the file.
    std::array<qint32, TableCapacity> fileLines{};
    // The current-book table: the records of the current book, from index 1.
    std::array<QString, TableCapacity> puzzleBookNumbers, puzzleIds, puzzlePositions, puzzleMoves,
        puzzleScores;
    // Score character per puzzle (0..10) and book (0..5): " ", "X", "x" or "0".
    std::array<std::array<QString, 6>, 11> puzzleStatus;
    QString newScore;
    // The book file as the last loadScoreTable read it or the last write left it, with its
    // name: a write compares the file with it to notice a change made by someone else.
    QString loadedBookPath;
    QByteArray loadedBookContent;
    // The book file as the current-book table was read from it: the puzzle in play comes from
    // these bytes, and its score goes to the record it came from.
    QByteArray puzzleTableContent;
    // The file began with a UTF-8 byte-order mark; the writer puts it back.
    bool bookHasByteOrderMark = false;
    bool resetBusy = false;
    // The marker file "Tolvan.dat" was in the working folder at the last activation; the
    // About box then marks the version as the partner edition's.
    bool partnerEdition = false;

    // Board and play. board[file][rank], both 1..8; '*' marks an empty square.
    std::array<std::array<QChar, 9>, 9> board{};
    std::array<QString, MoveListSize> moveList;
    QString moveText;
    qint16 moveNumber = 0;
    qint16 clickColumn = 0, clickRow = 0;
    qint16 answerColumn = 0, answerRow = 0;
    qint16 lastToColumn = 0, lastToRow = 0;
    bool castlePending = false;
    bool puzzleOver = false;
    bool answerShown = false;
    // Hints given at white's move now expected: 0 none, 1 its piece framed, 2 its target
    // square framed too. Back to 0 whenever white moves and when a puzzle is loaded.
    qint16 hintLevel = 0;
    // What the rules or a hint said of the last click or hint ("That also wins. Find the
    // book's move."), shown in place of the status word until the next click or command;
    // empty when nothing was said.
    QString note;
    // The square of the wrong click that showed the answer in the line being played, in
    // the coordinates of clickColumn and clickRow; 0 while the line has had none. Set with
    // answerShown, cleared when a puzzle is loaded.
    qint16 missColumn = 0, missRow = 0;
    // The score written during the click being handled ("X" after a miss): the click
    // handler then plays the expected move itself.
    QString moveMark;

    // Scoring
    qint16 tryCount = 0;
    qint16 missCount = 0;
    qint16 hitPercent = 0;
    int solvedTotal = 0;
    qint16 missedTotal = 0;

    // Drawing, animation and preferences
    bool floating = false;
    bool pieceMoving = false;
    std::array<qint16, PathSize> pathX{}, pathY{};
    qint16 pathCount = 0, pathIndex = 0;
    qint16 pieceX = 0, pieceY = 0, targetX = 0, targetY = 0, deltaX = 0, deltaY = 0;
    // The animation's line-stepping accumulators; they carry over from one move to the next.
    qint16 workX = 0, workY = 0;
    // The shade of the square being painted.
    qint32 squareShade = 0;
    qint32 boardColor = 0;
    QString chessSet;
    // The stored speed setting; 0 asks for a calibration at the next activation.
    float dragSpeed = 0.0f;
    // Seconds between two frames of a move.
    float pauseTime = 0.0f;
    // The "talk" setting: 1 hides the score bar.
    qint16 talkFlag = 0;
    // A click that the stored line judges a miss is first judged by the rules of chess: a
    // move that mates as fast as the line is no miss. Off, only the stored line judges.
    bool acceptOtherWins = true;
    qint32 trayIconIndex = 0;
    qint32 trayIconId = 0;
};

} // namespace plv
