// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "booktool/trainerboard.h"

#include <QByteArray>
#include <QList>
#include <QString>
#include <QStringList>
#include <optional>

namespace plv {

// Builds a book file from puzzles in standard notation. The input holds one puzzle per
// line, in either of two layouts:
//
//   FEN line:  a position in Forsyth-Edwards notation (piece placement and side to move;
//              castling rights, en passant square and move counters may follow), then the
//              solution in coordinate notation, separated by blanks. The side to move is the
//              solver and plays the first move; the solution ends with the solver's move.
//              "#" starts a comment, to the end of the line.
//                  6k1/5ppp/8/8/8/8/5PPP/3R2K1 w - - 0 1 d1d8   # back-rank mate
//   CSV row:   any line with a comma, in the layout of the Lichess puzzle database:
//              PuzzleId,FEN,Moves,... The first move is the opponent's and sets the
//              position up; the solver plays the side to move after it. A header row
//              starting "PuzzleId" is skipped; fields are not quoted.
//
// Blank lines and lines starting with "#" are skipped. The trainer always shows white at
// the bottom, so a puzzle that black solves is mirrored: colours swapped, ranks turned
// over, files kept. Castling is stored as the king's entry followed by the rook's.
// Puzzles the trainer cannot replay as written are skipped with a note: a promotion to
// another piece than a queen, an en passant capture in the solution (or in the set-up move
// when the position does not show it is allowed), a solution longer than 60 entries.
// Up to five books of ten puzzles are filled, in input order.
class PuzzleImporter
{
public:
    // Where each message points: the input line, 0 for the input as a whole.
    struct Message
    {
        qint32 line = 0;
        QString text;
    };

    // Reads every line of `input`. Afterwards errors() lists what could not be read at all;
    // notes() what was left out and why.
    void read(const QByteArray &input);

    const QList<Message> &errors() const { return m_errors; }
    const QList<Message> &notes() const { return m_notes; }
    int puzzleCount() const { return int(m_puzzles.size()); }

    // The book file: target line "80", then each puzzle kept as a record of book
    // (n / 10 + 1), puzzle (n mod 10 + 1), score "x"; every line ends in CR LF.
    QByteArray bookText() const;

private:
    struct Puzzle
    {
        QString position;
        QString moves;
    };
    // A move in coordinate notation: squares as file and rank 1..8, promotion letter or 0.
    struct Step
    {
        int fromFile = 0;
        int fromRank = 0;
        int toFile = 0;
        int toRank = 0;
        char16_t promotion = 0;
        QString text;
    };
    // A reason to leave one puzzle out, or an error in the input.
    struct Refusal
    {
        bool error = false;
        QString text;
    };

    void readLine(qint32 line, const QString &text);
    std::optional<Refusal> importPuzzle(const QString &fen, const QStringList &moves,
                                        bool setUpMove, Puzzle *puzzle) const;
    static std::optional<Step> parseStep(const QString &text);
    static std::optional<Refusal> playStep(TrainerBoard &board, const Step &step, bool white,
                                           const std::optional<Step> &enPassant, bool stored,
                                           QStringList *entries);

    QList<Puzzle> m_puzzles;
    QList<Message> m_errors;
    QList<Message> m_notes;
    qint32 m_firstLeftOut = 0;
    int m_leftOut = 0;
};

} // namespace plv
