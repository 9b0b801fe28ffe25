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
constexpr int BookNoWidth = 11;
constexpr int PuzzleNoWidth = 11;
constexpr int PositionWidth = 64;
constexpr int MovesWidth = 512;
constexpr int ScoreWidth = 50;

// The main window's game state: one record, owned by the window, alive as long as it.
// Field names are the ones the rest of the code and its documentation use. Flags that
// were -1/0 or 1/0 are bools; 16-bit counters stay 16-bit because their overflow and
// the texts they produce are part of the behaviour.
struct GameState
{
    // Book and progress
    QString BookFile;
    QString BookPath;
    qint16 BookNo = 0;
    qint16 PuzzleNo = 0;
    QString TargetScore;
    qint16 RecordCount = 0;
    qint16 PuzzleSlot = 0;
    // The whole-file table: every record of the book file, in file order.
    std::array<QString, TableCapacity> FileBookNo, FilePuzzleNo, FilePosition, FileMoves, FileScore;
    // The line of the book file on which each record of the whole-file table begins (the
    // target line is line 1), so that an error found after loading can point into the file.
    std::array<qint32, TableCapacity> fileLine{};
    // The current-book table: the records of the current book, from index 1.
    std::array<QString, TableCapacity> PuzzleBookNo, PuzzleId, PuzzlePosition, PuzzleMoves,
        PuzzleScore;
    // Score character per puzzle (0..10) and book (0..5): " ", "X", "x" or "0".
    std::array<std::array<QString, 6>, 11> PuzzleStatus;
    QString NewScore;
    // The book file as the last LoadScores read it or the last write left it, with its
    // name: a write compares the file with it to notice a change made by someone else.
    QString loadedBookPath;
    QByteArray loadedBookContent;
    // The file began with a UTF-8 byte-order mark; the writer puts it back.
    bool bookHasByteOrderMark = false;
    bool ResetBusy = false;
    bool TolvanVersion = false;

    // Board and play. Board[file][rank], both 1..8; '*' marks an empty square.
    std::array<std::array<QChar, 9>, 9> Board{};
    std::array<QString, MoveListSize> MoveList;
    QString MoveText;
    qint16 MoveNo = 0;
    qint16 ClickCol = 0, ClickRow = 0;
    qint16 AnswerCol = 0, AnswerRow = 0;
    qint16 LastToCol = 0, LastToRow = 0;
    bool CastlePending = false;
    bool PuzzleOver = false;
    bool AnswerShown = false;
    QString MoveMark;

    // Scoring
    qint16 TryCount = 0;
    qint16 MissCount = 0;
    qint16 HitPercent = 0;
    int SolvedTotal = 0;
    qint16 MissedTotal = 0;

    // Drawing, animation and preferences
    bool Floating = false;
    bool PieceMoving = false;
    std::array<qint16, PathSize> PathX{}, PathY{};
    qint16 PathCount = 0, PathIndex = 0;
    qint16 PieceX = 0, PieceY = 0, TargetX = 0, TargetY = 0, DeltaX = 0, DeltaY = 0;
    qint16 WorkX = 0, WorkY = 0;
    qint32 SquareShade = 0;
    qint32 BoardColor = 0;
    QString ChessSet;
    float DragSpeed = 0.0f;
    float Pausetime = 0.0f;
    qint16 TalkFlag = 0;
    qint32 TrayIconIndex = 0;
    qint32 TrayIconId = 0;
};

} // namespace plv
