// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "chess/move.h"

#include <QString>
#include <QStringList>
#include <QStringView>
#include <array>
#include <cstdint>
#include <optional>

namespace plv::chess {

// A chess position with the rules of play: legal moves, check and mate, Forsyth-Edwards
// notation (FEN) and the two move notations (coordinate "e2e4" and standard algebraic
// "Nf3").
//
// Castling follows one rule for both wings: the king stands on its home square, the rook in
// a corner of the same rank with only empty squares between them; the king goes two squares
// towards the rook and the rook lands on the square the king crossed. The home square is the
// e-file in every FEN; a position built square by square may put it on the d-file (a board
// turned round, as some books store their puzzles).
class Position
{
public:
    // A piece: its type in bits 0-2, its colour in bit 3; 0 is an empty square.
    using Piece = std::uint8_t;
    static constexpr Piece makePiece(Colour colour, PieceType type)
    {
        return Piece(type | (colour << 3));
    }
    static constexpr PieceType typeOf(Piece piece) { return PieceType(piece & 7); }
    static constexpr Colour colourOf(Piece piece) { return Colour(piece >> 3); }

    // Castling rights: a side may castle towards the rook in the h-file or the a-file corner.
    enum CastlingRight : std::uint8_t
    {
        WhiteHSide = 1,
        WhiteASide = 2,
        BlackHSide = 4,
        BlackASide = 8
    };

    // An empty board, white to move, no castling rights.
    Position();

    // The position of a FEN: piece placement and side to move are required; castling
    // rights, en passant square and the two move counters may follow. A castling right
    // whose king is not on the e-file square or whose rook is not in the corner is
    // dropped, and `notes` hears why. The en passant square must be one a pawn has just
    // passed: on the sixth rank with white to move (the third with black), it and the
    // square the pawn came from empty, that pawn on the square beyond it. On failure,
    // nothing and the reason in `error`.
    static std::optional<Position> fromFen(const QString &fen, QString *error = nullptr,
                                           QStringList *notes = nullptr);
    // How many of `tokens` (a line cut at blanks: a FEN, then moves) belong to the FEN.
    // Its fields stand in their order, so a token counts only in its own place: castling
    // after the side to move, en passant after castling, the two counters after en
    // passant. A square in the en passant place that the position does not allow there
    // but that is a legal move ("b6") starts the moves.
    static qsizetype fenFieldCount(const QStringList &tokens);
    static Position startPosition();
    QString fen() const;

    Piece at(int square) const { return m_board[square]; }
    // Puts `piece` (0 to empty) on `square`. Call finishSetup() when the board is complete.
    void setPiece(int square, Piece piece);
    void setSideToMove(Colour side) { m_side = side; }
    void setEnPassantSquare(int square) { m_enPassant = std::int8_t(square); }
    // Grants every castling right the placement allows (each king on its e- or d-file home
    // square, the rook in the corner) and finds the kings. Call once after setPiece().
    void finishSetup(bool impliedCastling);

    Colour sideToMove() const { return m_side; }
    std::uint8_t castlingRights() const { return m_castling; }
    // The square a pawn may capture onto en passant, or -1.
    int enPassantSquare() const { return m_enPassant; }
    // The king of `colour`, or -1 where there is none.
    int kingSquare(Colour colour) const { return m_kingSquare[colour]; }

    // Whether a piece of `by` attacks `square`.
    bool isAttacked(int square, Colour by) const;
    bool isInCheck() const;
    // Every legal move of the side to move.
    void legalMoves(MoveList &moves) const;
    // The legal moves of the side to move that give check: the only ones that can mate.
    // Found without playing the moves that cannot check (off every line to the king).
    void checkingMoves(MoveList &moves) const;
    // Whether the side to move has a legal move at all; cheaper than legalMoves() when
    // only that is asked (mate and stalemate).
    bool hasLegalMove() const;
    bool isCheckmate() const;
    bool isStalemate() const;

    // Plays a legal move of the side to move (from legalMoves() or a parse function).
    void play(const Move &move);

    // The legal move with these squares (a pawn reaching the last rank becomes
    // `promotion`), or nothing.
    std::optional<Move> findMove(int from, int to, PieceType promotion = NoType) const;
    // "e2e4", "e7e8q"; castling also as the king onto its own rook ("e1h1").
    std::optional<Move> parseUci(QStringView text) const;
    // Standard algebraic notation: "Nf3", "exd5", "e8=Q+", "O-O", with or without check
    // marks and annotations.
    std::optional<Move> parseSan(QStringView text) const;

    // Why the piece on `from` may not go to `to` in this position, in words such as "the
    // rook on g1 cannot reach f2"; empty when the move is legal.
    QString whyIllegal(int from, int to) const;

private:
    void dropCastlingWithoutItsPieces(QStringList *notes);
    // Why `field` cannot be the en passant square of this position; empty when it can.
    QString enPassantProblem(QStringView field) const;
    void generatePseudoLegal(MoveList &moves) const;
    // The pseudo-legal moves of the piece on `from` (of the side to move), castling aside.
    void addPieceMoves(int from, MoveList &moves) const;
    void addPawnMoves(int from, MoveList &moves) const;
    void addCastling(MoveList &moves) const;
    bool leavesKingSafe(const Move &move) const;
    // Whether `move`, pseudo-legal, must be played out to see that it keeps the king safe.
    bool needsSafetyTest(const Move &move, bool inCheck) const;
    // Whether `move` might give check: false only when it certainly does not.
    bool mayGiveCheck(const Move &move, int enemyKing) const;
    // Whether the piece on `from` could go to `to` on an otherwise empty board, and whether
    // the squares between are empty.
    bool reaches(int from, int to) const;
    int firstBlocker(int from, int to) const;
    QString pieceOn(int square) const;

    std::array<Piece, 64> m_board{};
    Colour m_side = White;
    std::uint8_t m_castling = 0;
    std::int8_t m_enPassant = -1;
    std::array<std::int8_t, 2> m_kingSquare{{-1, -1}};
    // The file each king castles from: 4 (e) or 3 (d).
    std::array<std::uint8_t, 2> m_kingHome{{4, 4}};
    int m_halfmoveClock = 0;
    int m_fullmoveNumber = 1;
};

} // namespace plv::chess
