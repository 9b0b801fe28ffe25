// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "chess/position.h"

#include <QChar>
#include <QString>
#include <QStringView>
#include <array>
#include <optional>

namespace plv {

// A position in the trainer's letters (lower case white, upper case black, "c" king,
// "k" knight, "*" an empty square) and the trainer's way of playing move entries on it.
// The trainer knows no chess: it moves what an entry says, a capture replaces what stood
// on the target, pawns reaching the last rank become queens, and four king entries per
// side also move a rook. The book tool replays lines with it to see what the trainer
// will show.
class TrainerBoard
{
public:
    // A move entry "d1d2d3d4": the piece on file d2 of rank d1 moves to file d4 of rank d3.
    struct Move
    {
        int fromFile = 0;
        int fromRank = 0;
        int toFile = 0;
        int toRank = 0;

        // Reads exactly four digits from 1 to 8; anything else gives nothing.
        static std::optional<Move> parse(QStringView entry);
        // The four digits.
        QString entry() const;

        friend bool operator==(const Move &, const Move &) = default;
    };

    // The letters a position may hold.
    static bool isPieceLetter(QChar c);
    static bool isWhitePiece(QChar c);
    static bool isBlackPiece(QChar c);

    // Every square empty.
    TrainerBoard();

    // The board the trainer sets up from a record's position column: blanks around the
    // text are dropped, then character 8 (rank - 1) + file gives each square, a blank
    // where the text is too short.
    static TrainerBoard fromPosition(QStringView position);

    // The 64-character position column, rank 1 first, each rank from file 1.
    QString position() const;

    // The same board for the rules of chess: white to move, castling allowed wherever a
    // king and a rook stand at home (the king on the e- or d-file), no en passant.
    chess::Position chessPosition() const;
    // The chess square of file and rank 1..8.
    static int chessSquare(int file, int rank) { return chess::squareOf(file - 1, rank - 1); }

    // Files and ranks count from 1.
    QChar at(int file, int rank) const { return m_squares[index(file, rank)]; }
    void set(int file, int rank, QChar piece) { m_squares[index(file, rank)] = piece; }

    // Play white's move and black's reply as the trainer does. When the move is a castling
    // king move the rook moves too, and its move is returned: the trainer skips the entry
    // after a castling entry, which must be that rook move.
    std::optional<Move> playWhite(const Move &move);
    std::optional<Move> playBlack(const Move &move);

    friend bool operator==(const TrainerBoard &, const TrainerBoard &) = default;

private:
    static int index(int file, int rank) { return (rank - 1) * 8 + file - 1; }
    void moveRook(const Move &rook, QChar piece);

    std::array<QChar, 64> m_squares;
};

} // namespace plv
