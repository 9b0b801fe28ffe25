// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>
#include <cstdint>

namespace plv::chess {

// Squares are numbered 0 to 63: a1 = 0, b1 = 1, ..., h8 = 63.
constexpr int squareOf(int file, int rank)
{
    return rank * 8 + file;
}
constexpr int fileOf(int square)
{
    return square & 7;
}
constexpr int rankOf(int square)
{
    return square >> 3;
}
// "e4" for square 28.
QString squareName(int square);

// Piece types; a piece is a type with a colour (see Piece).
enum PieceType : std::uint8_t
{
    NoType = 0,
    Pawn,
    Knight,
    Bishop,
    Rook,
    Queen,
    King
};
enum Colour : std::uint8_t
{
    White = 0,
    Black = 1
};

// "pawn", "knight", ... for the words of a message.
QString pieceTypeName(PieceType type);

// A move of the side to move: from and to square, the piece a pawn becomes, and what else
// the move does. A castling move is the king's move; the rook moves with it.
struct Move
{
    enum Flag : std::uint8_t
    {
        Quiet = 0,
        Capture = 1,
        DoublePush = 2,
        EnPassant = 4,
        Castling = 8
    };

    std::uint8_t from = 0;
    std::uint8_t to = 0;
    PieceType promotion = NoType;
    std::uint8_t flags = Quiet;

    bool isCapture() const { return flags & (Capture | EnPassant); }
    bool isCastling() const { return flags & Castling; }
    bool isEnPassant() const { return flags & EnPassant; }

    // Coordinate notation: "e2e4", "e7e8q". Castling is the king's two-square move.
    QString uci() const;

    friend bool operator==(const Move &a, const Move &b)
    {
        return a.from == b.from && a.to == b.to && a.promotion == b.promotion;
    }
};

// The moves of one position, without allocating: no position has more than 218.
struct MoveList
{
    Move moves[256];
    int size = 0;

    void append(const Move &move) { moves[size++] = move; }
    const Move *begin() const { return moves; }
    const Move *end() const { return moves + size; }
};

} // namespace plv::chess
